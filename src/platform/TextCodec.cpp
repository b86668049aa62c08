// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <array>

namespace platform {
namespace {

// 0x80..0x9F of Windows-1252; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> high1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// Stateless decoding of the whole array: any invalid or cut-off sequence sets the error flag,
// which is all the result depends on.
bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes 0x80..0x9F go through the table by offset, e.g. 0x85 reads high1252[5]; every
        // other byte becomes the code point of the same value.
        text += (b >= 0x80 && b <= 0x9F) ? QChar(high1252[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray EncodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // ASCII and U+00A0..U+00FF map to themselves; the rest are searched in the table, where
        // index i stands for byte 0x80 + i. A character not found becomes '?', and one outside the
        // BMP gives two, one per UTF-16 unit.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += char(u);
            continue;
        }
        char mapped = '?';
        for (size_t i = 0; i < high1252.size(); ++i) {
            if (high1252[i] == u) {
                mapped = char(0x80 + i);
                break;
            }
        }
        bytes += mapped;
    }
    return bytes;
}

namespace {

QChar Windows1252Char(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? QChar(high1252[b - 0x80]) : QChar(b);
}

// The length of the valid UTF-8 sequence that starts at data[i], or 0 when none starts there (overlong
// forms, surrogates and code points above U+10FFFF are not valid).
int Utf8SequenceLength(const unsigned char* data, qsizetype i, qsizetype size) {
    const unsigned char b = data[i];
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes 0xC0, 0xC1 and 0xF5..0xFF never start a valid sequence, and neither do
    // continuation bytes 0x80..0xBF, so all of them reach the final branch.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        // Narrowing the second byte's range rules out overlong forms after 0xE0 (second byte at
        // least 0xA0) and surrogates after 0xED (at most 0x9F).
        low = b == 0xE0 ? 0xA0 : 0x80;
        high = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        // Likewise 0xF0 needs 0x90 or more to avoid overlong forms, and 0xF4 at most 0x8F so that
        // nothing passes U+10FFFF.
        low = b == 0xF0 ? 0x90 : 0x80;
        high = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence reaching past the end is invalid: E2 82 at the end of the data gives 0, and each
    // of the two bytes then decodes alone.
    if (i + length > size || data[i + 1] < low || data[i + 1] > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (data[i + k] < 0x80 || data[i + k] > 0xBF)
            return 0;
    }
    return length;
}

// UTF-8 with every byte outside a valid sequence read as Windows-1252.
QString DecodeUtf8Mixed(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString text;
    text.reserve(size);
    for (qsizetype i = 0; i < size;) {
        if (data[i] < 0x80) {
            text += QChar(data[i++]);
            continue;
        }
        // Example: 41 E9 42 gives "A", then E9 read alone as U+00E9, then "B"; E2 82 AC is valid
        // in one piece and decodes as one UTF-8 character.
        const int length = Utf8SequenceLength(data, i, size);
        if (length == 0) {
            text += Windows1252Char(data[i++]);
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return text;
}

QString DecodeUtf16(const QByteArray& bytes, QStringDecoder::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

QString ByteOrderMarkEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF-8");
    if (bytes.startsWith("\xFF\xFE"))
        return QStringLiteral("UTF-16LE");
    if (bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16BE");
    return {};
}

QString DecodeUtf8OrWindows1252(const QByteArray& bytes) {
    // Only the UTF-8 mark is dropped here; the whole-array decode runs when everything is valid,
    // the byte-by-byte one otherwise.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    return IsValidUtf8(body) ? QString::fromUtf8(body) : DecodeUtf8Mixed(body);
}

QString DecodeText(const QByteArray& bytes) {
    // A UTF-8 mark is left in place for DecodeUtf8OrWindows1252 to drop.
    const QString mark = ByteOrderMarkEncoding(bytes);
    if (mark == QLatin1String("UTF-16LE"))
        return DecodeUtf16(bytes.mid(2), QStringDecoder::Utf16LE);
    if (mark == QLatin1String("UTF-16BE"))
        return DecodeUtf16(bytes.mid(2), QStringDecoder::Utf16BE);
    return DecodeUtf8OrWindows1252(bytes);
}

QString DecodeDeclared(const QByteArray& bytes, const QString& encoding) {
    // Any mark, even one that contradicts the name, sends the bytes to DecodeText.
    if (!ByteOrderMarkEncoding(bytes).isEmpty())
        return DecodeText(bytes);
    // Surrounding spaces and case are ignored, so " UTF-8 " matches.
    const QString name = encoding.trimmed().toLower();
    if (name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
        return DecodeUtf8OrWindows1252(bytes);
    // UTF-16 without a mark: the byte order shows in where the zero bytes of ASCII characters fall.
    const bool bigEndian = !bytes.isEmpty() && bytes.at(0) == '\0';
    if (name == QLatin1String("utf-16"))
        return DecodeUtf16(bytes, bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    if (name == QLatin1String("utf-16le"))
        return DecodeUtf16(bytes, QStringDecoder::Utf16LE);
    if (name == QLatin1String("utf-16be"))
        return DecodeUtf16(bytes, QStringDecoder::Utf16BE);
    // Latin-1 maps every byte to the same code point, unlike Windows-1252 in 0x80..0x9F.
    if (name == QLatin1String("iso-8859-1") || name == QLatin1String("latin1") ||
        name == QLatin1String("latin-1") || name == QLatin1String("iso8859-1"))
        return QString::fromLatin1(bytes);
    // The ASCII names decode as Windows-1252, so bytes above 0x7F still give characters.
    if (name == QLatin1String("windows-1252") || name == QLatin1String("cp1252") ||
        name == QLatin1String("us-ascii") || name == QLatin1String("ascii"))
        return DecodeWindows1252(bytes);
    return DecodeText(bytes);
}

} // namespace platform
