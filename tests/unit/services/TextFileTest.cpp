// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/TextFile.h"
#include "support/TempProfile.h"

#include <gtest/gtest.h>

TEST(TextFile, SplitsAtEveryKindOfLineBreak) {
    // "\r\n", "\n" and "\r" each count as one break. A final break adds no empty line, but only
    // the last one is dropped, so "a\n\n" keeps one empty line. Empty text gives an empty list.
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n"), QStringList({"a"}));
    EXPECT_EQ(SplitLines("a\n\n"), QStringList({"a", ""}));
    EXPECT_EQ(SplitLines(""), QStringList());
}

TEST(TextFile, ReadsUtf8OrWindows1252) {
    const TempProfile profile;
    // The literal is split so that 'F' is not read as part of the preceding hex escape.
    TempProfile::WriteFile(profile.Root() + "utf8.txt", "72\xC2\xB0"
                                                        "F\nline 2\n");
    TempProfile::WriteFile(profile.Root() + "ansi.txt", "72\xB0"
                                                        "F\r\n");
    EXPECT_EQ(ReadTextLines(profile.Root() + "utf8.txt"), QStringList({QString::fromUtf8("72°F"), "line 2"}));
    // The second file is not valid UTF-8 and is read as Windows-1252. Both files give the same
    // text, and the "\r\n" ending leaves no stray '\r'.
    EXPECT_EQ(ReadTextLines(profile.Root() + "ansi.txt"), QStringList({QString::fromUtf8("72°F")}));
}

// The error message starts with the full path in quotes followed by a period.
TEST(TextFile, AMissingFileThrowsAFileErrorNamingIt) {
    const TempProfile profile;
    try {
        ReadTextLines(profile.Root() + "NWSCurrent.xml");
        FAIL() << "no error";
    } catch (const EFileError& error) {
        EXPECT_TRUE(error.Message().startsWith("Cannot open file \"" + profile.Root() + "NWSCurrent.xml\"."))
            << error.Message().toStdString();
    }
}
