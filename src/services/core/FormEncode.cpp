// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/FormEncode.h"

#include "platform/TextCodec.h"

#include <QUrl>

namespace {

// On a platform where char is signed, a byte of 0x80 and above is negative and falls outside these
// ranges, so it is percent-encoded.
bool KeptAsIs(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           QByteArray("!$'()*-.@_").contains(c);
}

} // namespace

QByteArray UrlEncode(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray encoded;
    for (const char c : platform::EncodeWindows1252(text)) {
        if (KeptAsIs(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // Unsigned so that the shift and the mask index 0 to 255; for example é, 0xE9 in
            // Windows-1252, becomes "%E9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

QByteArray EncodeForm(const QStringList& lines) {
    QList<QByteArray> pairs;
    for (const QString& line : lines) {
        // The split is at the first "=", so "q=a=b" gives key "q" and value "a=b", sent as
        // "q=a%3Db".
        const int eq = line.indexOf('=');
        const QString key = eq < 0 ? line : line.left(eq);
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        pairs.append(UrlEncode(key) + '=' + UrlEncode(value));
    }
    return pairs.join('&');
}

QString EncodeUrlPart(const QString& value, const QByteArray& keep) {
    // The percent-encoded result is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}
