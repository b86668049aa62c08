// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LegacyRadar.h"
#include "data/DataMod.h"
#include "data/IniFile.h"
#include "support/TempProfile.h"

#include <gtest/gtest.h>

// Tests ConvertLegacyRadar, which turns a stored Radar image ID into a numeric key, saves the file
// and reports whether it converted anything. With the TData catalogue, an ID matched without case
// for service 0 yields that image's key, and for services 1 and 2 it yields 168. Numbers, empty
// values, unknown IDs and hex text are left as they are. Each run rewrites the file with its
// leading comment intact, and the image set's filter is the same afterwards.
TEST(LegacyRadar, AnImageIdBecomesItsKeyOr168AndTheFileIsRewritten) {
    TempProfile profile;
    TData data;
    data.ImageSet()->SetFilter("Service=2");
    struct Case {
        const char* stored;
        int service;
        const char* expected; // the Radar value afterwards
        bool converted;
    };
    const Case cases[] = {
        {"FTG", 0, "24", true},   {"ftg", 0, "24", true},     {"tyx", 0, "1", true},  {"FTG", 2, "168", true},
        {"FTG", 1, "168", true},  {"24", 0, "24", false},     {"-3", 0, "-3", false}, {"", 0, "", false},
        {"XYZ", 0, "XYZ", false}, {"0x10", 0, "0x10", false},
    };
    for (const Case& c : cases) {
        const QString path = profile.Profile() + "nimbrel.ini";
        TempProfile::WriteFile(path, "; kept\n[Service0]\nName=NWS\nRadar=" + QByteArray(c.stored) + "\n");
        IniFile ini(path);
        EXPECT_EQ(ConvertLegacyRadar(ini, "Service0", c.service), c.converted) << c.stored;
        EXPECT_EQ(ini.ReadString("Service0", "Radar", "?"), c.expected) << c.stored;
        const QByteArray onDisk = TempProfile::ReadFile(path);
        EXPECT_EQ(onDisk.contains("Radar=" + QByteArray(c.expected) + "\n"), true) << c.stored;
        EXPECT_TRUE(onDisk.startsWith("; kept\n"));
    }
    EXPECT_EQ(data.ImageSet()->Filter(), "Service=2") << "the catalogue's filter is not disturbed";
}

// With no TData instance and no table argument nothing changes. Given a table, an ID absent from
// it fails, while its ID column matches without case ('ABC' finds 'abc') and the row's Key is
// written back.
TEST(LegacyRadar, DoesNothingWithoutACatalogue) {
    IniFile ini;
    ini.SetText("[Service0]\nRadar=FTG\n");
    ASSERT_EQ(TData::Instance(), nullptr);
    EXPECT_FALSE(ConvertLegacyRadar(ini, "Service0", 0));
    EXPECT_EQ(ini.ReadString("Service0", "Radar", ""), "FTG");

    TTable images("ImageSet", {{"Key", TFieldType::Integer}, {"ID", TFieldType::String, 12}});
    images.SetRows({{7, "abc"}});
    EXPECT_FALSE(ConvertLegacyRadar(ini, "Service0", 0, &images));
    ini.SetText("[Service0]\nRadar=ABC\n");
    EXPECT_TRUE(ConvertLegacyRadar(ini, "Service0", 0, &images));
    EXPECT_EQ(ini.ReadInteger("Service0", "Radar", 0), 7);
}
