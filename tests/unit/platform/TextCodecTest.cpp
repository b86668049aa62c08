// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, Windows1252RoundTripsEveryByte) {
    QByteArray all;
    // Every byte value from 0 to 255 is included once.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = platform::DecodeWindows1252(all);
    // Each byte decodes to one character.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0xB0), QChar(0x00B0));
    // A byte that Windows-1252 leaves undefined maps to the control character with the same
    // number, so every byte survives the round trip below.
    EXPECT_EQ(text.at(0x81), QChar(0x0081));
    EXPECT_EQ(platform::EncodeWindows1252(text), all);
    // A character outside the code page encodes as "?".
    EXPECT_EQ(platform::EncodeWindows1252(QString::fromUtf8("\u4E2D")), "?");
}

TEST(TextCodec, DecodesByDeclaredEncoding) {
    struct Case {
        QByteArray bytes;
        const char* encoding;
        QString expected;
    };
    // The encoding name is matched without regard to case. Bytes labelled UTF-8 that are not valid
    // UTF-8 fall back to the byte-wise reading. An empty label with a UTF-8 mark drops the mark.
    // An unknown label reads as Windows-1252.
    const Case cases[] = {
        {"72\xC2\xB0", "UTF-8", QString::fromUtf8("72°")},
        {"72\xB0", "utf-8", QString::fromUtf8("72°")}, // mislabelled: falls back rather than losing the byte
        {"72\xB0", "ISO-8859-1", QString::fromUtf8("72°")},
        {"\x93quoted\x94", "windows-1252", QString::fromUtf8("“quoted”")},
        {"\xEF\xBB\xBFplain", "", "plain"},
        {"\x93x\x94", "unknown-charset", QString::fromUtf8("“x”")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::DecodeDeclared(c.bytes, c.encoding), c.expected) << c.encoding;
}

// Valid UTF-8 sequences decode as UTF-8. Each byte of an invalid sequence is read alone as
// Windows-1252, so the overlong C0 80 becomes the two characters "À€". A leading UTF-8 mark is
// dropped.
TEST(TextCodec, OnlyTheBytesThatAreNotUtf8ReadAsWindows1252) {
    struct Case {
        QByteArray bytes;
        QString expected;
    };
    const Case cases[] = {
        {"Z\xC3\xBCrich 72\xB0", QString::fromUtf8("Zürich 72°")},
        {"\xF0\x9F\x98\x80 \x93x\x94", QString::fromUtf8("😀 “x”")},
        {"\xC0\x80.", QString::fromUtf8("À€.")},              // an overlong form
        {"\xED\xA0\x80.", QString::fromUtf8("í\u00A0€.")},    // a surrogate
        {"\xE2\x82", QString::fromUtf8("â‚")},                // cut short
        {"\xF4\x90\x80\x80", QString::fromUtf8("ô\u0090€€")}, // above U+10FFFF
        {"\xEF\xBB\xBFok \xE9", QString::fromUtf8("ok é")},
        {"Caf\xE9", QString::fromUtf8("Café")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::DecodeUtf8OrWindows1252(c.bytes), c.expected) << c.bytes.toHex().constData();
}

// The mark FF FE or FE FF chooses UTF-16 in that byte order, even over a declared ISO-8859-1. A
// UTF-16 label without a mark reads both byte orders correctly, and a UTF-8 mark overrides
// ISO-8859-1 too.
TEST(TextCodec, AByteOrderMarkDecidesTheEncoding) {
    const QString text = QString::fromUtf8("72° ok");
    QByteArray le("\xFF\xFE", 2);
    QByteArray be("\xFE\xFF", 2);
    // Every character of this text is a single UTF-16 unit, so two bytes per character build the
    // encoded form.
    for (const QChar c : text) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    EXPECT_EQ(platform::DecodeText(le), text);
    EXPECT_EQ(platform::DecodeText(be), text);
    EXPECT_EQ(platform::DecodeDeclared(le, "ISO-8859-1"), text);
    EXPECT_EQ(platform::DecodeDeclared(le.mid(2), "UTF-16"), text);
    EXPECT_EQ(platform::DecodeDeclared(be.mid(2), "UTF-16"), text);
    EXPECT_EQ(platform::DecodeDeclared("\xEF\xBB\xBF\xC3\xA9", "ISO-8859-1"), QString::fromUtf8("é"));
}
