// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowRegistry.h"
#include "support/TempProfile.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(WindowRegistry, FindsAWindowByClassAndExactCaption) {
    TempProfile home;
    EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
    {
        platform::WindowRecord record("TWxForm", "WxForm");
        EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
        EXPECT_TRUE(platform::FindWindow("TWxForm", "WxForm"));
        record.SetCaption("Weather");
        EXPECT_TRUE(platform::FindWindow("TWxForm", "Weather"));
        EXPECT_FALSE(platform::FindWindow("TOther", "Weather"));
    }
    EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
}

TEST(WindowRegistry, AtomsComeAndGo) {
    TempProfile home;
    const QString name = "0A1B2C3D4E5F 1.5.0.4";
    EXPECT_EQ(platform::FindAtom(name), 0);
    const int atom = platform::AddAtom(name);
    EXPECT_NE(atom, 0);
    EXPECT_NE(platform::FindAtom(name), 0);
    EXPECT_EQ(platform::FindAtom("0A1B2C3D4E5F 1.4.0.0"), 0);
    platform::DeleteAtom(atom);
    EXPECT_EQ(platform::FindAtom(name), 0);
}

TEST(WindowRegistry, RecordsOfEndedProcessesAreIgnoredAndRemoved) {
    TempProfile home;
    // A record left behind by a process that no longer runs (pid 2^22 - 1 is above Linux's pid range
    // default).
    const QString folder = platform::RegistryFolder();
    TempProfile::WriteFile(folder + "windows/4194303-1", "4194303 12345\nTWxForm\nWeather\n");
    TempProfile::WriteFile(folder + "atoms/deadbeef-4194303", "4194303 12345\nSOME ID\n");
    // And one of a live process whose start time does not match: its id was reused.
    TempProfile::WriteFile(folder + "windows/1-1", "1 999999999999\nTWxForm\nWeather\n");
    TempProfile::WriteFile(folder + "windows/garbage", QByteArray("\0\xFF\xFE", 3));

    EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
    EXPECT_EQ(platform::FindAtom("SOME ID"), 0);
    EXPECT_FALSE(QFile::exists(folder + "windows/4194303-1"));
    EXPECT_FALSE(QFile::exists(folder + "atoms/deadbeef-4194303"));
}
