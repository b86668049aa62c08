// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

// A file that cannot be read where the program expects one. Reading a downloaded document back is not a
// network operation: when the file is missing (an empty download leaves none) the error ends the operation
// and reaches the program's handler of unexpected errors, which shows its text.
class EFileError : public std::runtime_error {
public:
    explicit EFileError(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// Text split into lines at "\r\n", "\n" or "\r"; a final line break adds no empty line.
QStringList SplitLines(const QString& text);

// A file's lines, decoded as platform::DecodeText decodes text of unknown encoding (a byte-order mark, else
// UTF-8 with stray bytes read as Windows-1252). Throws EFileError.
QStringList ReadTextLines(const QString& fileName);
