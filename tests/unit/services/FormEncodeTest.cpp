// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/FormEncode.h"

#include <gtest/gtest.h>

// Spaces become '+', the listed punctuation passes through, and every other character is
// percent-encoded with upper-case hex. Non-ASCII text is encoded from its Windows-1252 byte, and
// empty text gives empty output.
TEST(FormEncode, KeepsTheSafeSetAndEncodesTheRest) {
    const struct {
        QString text;
        QByteArray encoded;
    } cases[] = {
        {"Boston", "Boston"},
        {"State College", "State+College"},
        {"!$'()*-.@_", "!$'()*-.@_"},
        {"a&b=c/d?e~f", "a%26b%3Dc%2Fd%3Fe%7Ef"},
        {"50%+", "50%25%2B"},
        {QString::fromUtf8("Sainte-Anne-des-Plaines é"), "Sainte-Anne-des-Plaines+%E9"}, // Windows-1252
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlEncode(c.text), c.encoded) << c.text.toStdString();
}

// Each line is split at its first '=' and only the value is encoded, so "q=a=b" gives "q=a%3Db". A
// line with no '=' gets an empty value, pairs are joined with '&', and an empty list gives an
// empty string.
TEST(FormEncode, FormLinesBecomePairs) {
    EXPECT_EQ(EncodeForm({"where=State College", "zip=16801", "flag"}),
              "where=State+College&zip=16801&flag=");
    EXPECT_EQ(EncodeForm({"q=a=b"}), "q=a%3Db");
    EXPECT_EQ(EncodeForm({}), "");
}
