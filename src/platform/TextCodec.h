// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

bool IsValidUtf8(const QByteArray& bytes);

// Windows-1252, the single-byte code page of the feeds and of older configuration files. The five bytes
// the code page leaves undefined map to the C1 control characters of the same value, so nothing is lost.
QString DecodeWindows1252(const QByteArray& bytes);
QByteArray EncodeWindows1252(const QString& text);

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped), else Windows-1252.
QString DecodeUtf8OrWindows1252(const QByteArray& bytes);

// Decodes by a declared encoding name: UTF-8, ISO-8859-1 / Latin-1, Windows-1252 / US-ASCII
// (case-insensitive). An unknown or empty name falls back to DecodeUtf8OrWindows1252.
QString DecodeDeclared(const QByteArray& bytes, const QString& encoding);

} // namespace platform
