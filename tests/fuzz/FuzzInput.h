// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextCodec.h"
#include "services/core/TextFile.h"
#include "services/core/XmlText.h"

#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// What a downloaded document looks like to the readers: its text, decoded as the program decodes files.
inline QString FuzzText(const uint8_t* data, size_t size) {
    return platform::DecodeText(QByteArray(reinterpret_cast<const char*>(data), int(size)));
}

inline QStringList FuzzLines(const uint8_t* data, size_t size) {
    return SplitLines(FuzzText(data, size));
}

// The root of the document, decoded as the program decodes a downloaded document, or a null node when the
// text is not XML the program accepts.
inline pugi::xml_node FuzzRoot(pugi::xml_document& doc, const uint8_t* data, size_t size) {
    const QString text = DecodeXmlText(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    return ParseXmlText(text, doc) ? doc.document_element() : pugi::xml_node();
}
