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

// UTF-8 (a leading UTF-8 byte-order mark is dropped), where each byte that is not part of a valid UTF-8
// sequence reads as the Windows-1252 character of that byte: one stray byte changes only itself, and
// Windows-1252 text reads as Windows-1252.
QString DecodeUtf8OrWindows1252(const QByteArray& bytes);

// Text of unknown encoding, such as a downloaded page: a byte-order mark decides (UTF-8, UTF-16 in either
// byte order; the mark is dropped), else DecodeUtf8OrWindows1252.
QString DecodeText(const QByteArray& bytes);

// Decodes by a declared encoding name: UTF-8, UTF-16 (LE, BE), ISO-8859-1 / Latin-1, Windows-1252 / US-ASCII
// (case-insensitive). A byte-order mark wins over the name; an unknown or empty name falls back to
// DecodeText.
QString DecodeDeclared(const QByteArray& bytes, const QString& encoding);

// The encoding a byte-order mark names ("UTF-8", "UTF-16LE", "UTF-16BE"), empty without one.
QString ByteOrderMarkEncoding(const QByteArray& bytes);

} // namespace platform
