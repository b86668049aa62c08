// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/SafeName.h"

#include <gtest/gtest.h>

// Backslashes become '/'. Segments that are empty, "." or ".." are dropped rather than resolved,
// so "a/../../b.png" keeps "a". A leading '/' is removed. Each space, '?', '*' or non-ASCII letter
// becomes one '_', and names made only of dots become empty.
TEST(SafeName, RelativePathsStayInsideTheirFolder) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"skc.jpg", "skc.jpg"},
        {"large/skc.jpg", "large/skc.jpg"},
        {"large\\skc.jpg", "large/skc.jpg"},
        {"../../x.png", "x.png"},
        {"..\\..\\x.png", "x.png"},
        {"/etc/passwd", "etc/passwd"},
        {"a/./b//c.gif", "a/b/c.gif"},
        {"...", ""},
        {"..", ""},
        {"", ""},
        {"we ird?name*.png", "we_ird_name_.png"},
        {"ünï.png", "_n_.png"},
        {"a/../../b.png", "a/b.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeRelativePath(QString::fromUtf8(c.input)), c.expected) << c.input;
}

// SafeFileName keeps a single component: a separator becomes '_' rather than starting a folder. A
// bare ".." still becomes empty, while dots, hyphens and underscores inside a name are kept.
TEST(SafeName, FileNamesTurnSeparatorsIntoUnderscores) {
    EXPECT_EQ(SafeFileName("../x.png"), ".._x.png");
    EXPECT_EQ(SafeFileName("a\\b"), "a_b");
    EXPECT_EQ(SafeFileName(".."), "");
    EXPECT_EQ(SafeFileName("KBOS-2024.05.01_1200.gif"), "KBOS-2024.05.01_1200.gif");
}

// A name longer than MaxSafeNameLength is cut to exactly that length, keeping at least its first
// 80 characters and its extension. The result is the same on every call, yet two names that differ
// only past the cut still come out different. A name of exactly the limit is unchanged. 200 '?'
// become underscores and are then shortened, and SafeRelativePath shortens each path component the
// same way.
TEST(SafeName, LongNamesAreShortenedKeepingTheirExtension) {
    const QString a = QString(300, 'a') + ".png";
    const QString b = QString(300, 'a') + "b.png";
    const QString shortA = SafeFileName(a);
    EXPECT_EQ(shortA.size(), MaxSafeNameLength);
    EXPECT_TRUE(shortA.startsWith(QString(80, 'a'))) << shortA.toStdString();
    EXPECT_TRUE(shortA.endsWith(".png")) << shortA.toStdString();
    EXPECT_EQ(SafeFileName(a), shortA); // the same name always gives the same file
    EXPECT_NE(SafeFileName(b), shortA);
    EXPECT_EQ(SafeFileName(QString(MaxSafeNameLength, 'x')), QString(MaxSafeNameLength, 'x'));
    EXPECT_EQ(SafeFileName(QString(200, '?')).size(), MaxSafeNameLength);
    EXPECT_EQ(SafeRelativePath("large/" + a), "large/" + shortA);
}
