// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// URL form encoding of every search request and posted form: letters, digits and ! $ ' ( ) * - . @ _ stay, a
// blank becomes "+", every other byte becomes "%" and two upper-case hexadecimal digits. Text is encoded as
// Windows-1252, the code page the services expect.
QByteArray UrlEncode(const QString& text);

// "key=value" lines as an application/x-www-form-urlencoded body: key and value encoded, pairs joined by "&".
// A line without "=" is a key with an empty value.
QByteArray EncodeForm(const QStringList& lines);

// Percent-encoding of a value placed in an address. Letters, digits and - . _ ~ stay, as does every
// character of keep; every other byte of the value's UTF-8 becomes "%" and two upper-case hexadecimal digits.
// A valid station id or coordinate is sent exactly as written; "/", "?", "#", "&" and "+" can never change
// the address around the value.
QString EncodeUrlPart(const QString& value, const QByteArray& keep = QByteArray());
