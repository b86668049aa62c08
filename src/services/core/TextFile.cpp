// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/TextFile.h"

#include "platform/TextCodec.h"

#include <QFile>
#include <QRegularExpression>

EFileError::EFileError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

QStringList SplitLines(const QString& text) {
    // "\r\n" comes first in the alternation so a Windows break counts as one break, not two with
    // an empty line between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // Only one trailing empty entry goes: "a\n\n" gives "a" and "". Empty text splits into one
    // empty string, which is removed, giving an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList ReadTextLines(const QString& fileName) {
    QFile file(fileName);
    // The message carries both the file name and Qt's reason for the failure.
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    return SplitLines(platform::DecodeText(file.readAll()));
}
