// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "platform/Paths.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A program folder of its own, so seeding and the old radar cache can be staged.
class StartupFiles : public ::testing::Test {
protected:
    // Points the program folder into the temporary home so a seed file and an old radar cache can
    // be written there; TearDown passes a null string to set it back.
    void SetUp() override { platform::SetProgramPath(home.Root() + "program"); }
    void TearDown() override { platform::SetProgramPath(QString()); }

    TempProfile home;
};

} // namespace

TEST_F(StartupFiles, ProfilePathFollowsTheDataHome) {
    EXPECT_EQ(platform::ProfilePath(), home.Profile());
    EXPECT_EQ(platform::ProgramPath(), home.Root() + "program/");
    // A relative XDG_DATA_HOME is not used; the profile falls back to ~/.local/share/Nimbrel/
    // under the home folder.
    qputenv("XDG_DATA_HOME", "relative/not/allowed");
    EXPECT_EQ(platform::ProfilePath(), QDir::homePath() + "/.local/share/Nimbrel/");
}

TEST_F(StartupFiles, SeedIsCopiedOnlyOnTheFirstStart) {
    const QString name = ConfigurationFileName();
    EXPECT_TRUE(name.endsWith(".ini"));
    // The seed lives in the program folder; on a first start with no profile copy it is copied
    // into the profile unchanged.
    TempProfile::WriteFile(platform::ProgramPath() + name, "[Wx]\nNumDays=3\n");
    ASSERT_TRUE(EnsureProfileFolder());
    SeedConfiguration();
    EXPECT_EQ(TempProfile::ReadFile(platform::ProfilePath() + name), "[Wx]\nNumDays=3\n");

    // Once a profile copy exists, seeding again leaves it alone, so the edited NumDays=7 survives.
    TempProfile::WriteFile(platform::ProfilePath() + name, "[Wx]\nNumDays=7\n");
    SeedConfiguration();
    EXPECT_EQ(TempProfile::ReadFile(platform::ProfilePath() + name), "[Wx]\nNumDays=7\n");
}

TEST_F(StartupFiles, MissingSeedLeavesNoFile) {
    ASSERT_TRUE(EnsureProfileFolder());
    SeedConfiguration();
    EXPECT_FALSE(QFileInfo::exists(platform::ProfilePath() + ConfigurationFileName()));
}

TEST_F(StartupFiles, UncreatableProfileFolderIsReported) {
    // A plain file put where the data folder belongs means the profile folder cannot be created,
    // and EnsureProfileFolder reports false.
    QDir(home.Root() + "data").removeRecursively();
    TempProfile::WriteFile(home.Root() + "data", "a file where the data folder should be");
    EXPECT_FALSE(EnsureProfileFolder());
}

TEST_F(StartupFiles, CleanCacheKeepsOnlyTheStationIndex) {
    const QString cache = platform::ProfilePath() + "Cache/";
    for (const char* file : {"NWSCurrent.xml", "NWSStations.xml", ".hidden", "Images/frame1.gif",
                             "Images/frame2.gif", "Nested/keep.txt"})
        TempProfile::WriteFile(cache + file, "x");
    // An empty sub-folder, removed by the clean just like Images, whose files all go.
    QDir().mkpath(cache + "Empty");
    // The old radar cache sits under the program folder, not the profile; the clean removes the
    // whole Cache/Radar folder there.
    TempProfile::WriteFile(platform::ProgramPath() + "Cache/Radar/old.gif", "x");

    CleanCache();

    EXPECT_TRUE(QFileInfo::exists(cache + "NWSStations.xml"));
    EXPECT_FALSE(QFileInfo::exists(cache + "NWSCurrent.xml"));
    EXPECT_FALSE(QFileInfo::exists(cache + ".hidden"));
    EXPECT_FALSE(QFileInfo::exists(cache + "Images"));
    EXPECT_FALSE(QFileInfo::exists(cache + "Empty"));
    // Sub-folders are not descended into; one that still holds files stays.
    EXPECT_TRUE(QFileInfo::exists(cache + "Nested/keep.txt"));
    EXPECT_FALSE(QFileInfo::exists(platform::ProgramPath() + "Cache/Radar"));
}

TEST_F(StartupFiles, CleanCacheWithoutCacheFoldersIsHarmless) {
    // With no cache folders at all the clean must not fail or create any.
    CleanCache();
    EXPECT_FALSE(QFileInfo::exists(platform::ProfilePath() + "Cache/Images"));
}

TEST(ApplicationId, MachineIdAndVersion) {
    const QString id = BuildApplicationId();
    // The id is 12 uppercase hex digits, a space, then the version 1.5.0.4.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{12} 1\\.5\\.0\\.4$").match(id).hasMatch()) << id.toStdString();
}
