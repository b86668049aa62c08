// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readable GoogleTest output for Qt values.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest uses these overloads when it prints a failed expectation. The quotes show where a
// string begins and ends, so an empty or space-padded value is visible.
inline void PrintTo(const QString& value, std::ostream* os) {
    *os << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QByteArray& value, std::ostream* os) {
    *os << '"' << value.toStdString() << '"';
}
// Items are joined by ", " inside brackets, so an item that itself contains ", " cannot be told
// apart from two items.
inline void PrintTo(const QStringList& value, std::ostream* os) {
    *os << '[' << value.join(QStringLiteral(", ")).toStdString() << ']';
}
// Milliseconds are printed, so two times that differ by less than a second still look different.
inline void PrintTo(const QDateTime& value, std::ostream* os) {
    *os << value.toString(Qt::ISODateWithMs).toStdString();
}
