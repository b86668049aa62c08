// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, Windows1252RoundTripsEveryByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = platform::DecodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0xB0), QChar(0x00B0));
    EXPECT_EQ(text.at(0x81), QChar(0x0081));
    EXPECT_EQ(platform::EncodeWindows1252(text), all);
    EXPECT_EQ(platform::EncodeWindows1252(QString::fromUtf8("\u4E2D")), "?");
}

TEST(TextCodec, DecodesByDeclaredEncoding) {
    struct Case {
        QByteArray bytes;
        const char* encoding;
        QString expected;
    };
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
