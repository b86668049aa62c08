// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"
#include "platform/MessageSink.h"
#include "platform/ProgramFiles.h"
#include "support/TempProfile.h"
#include "support/TestSeams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's files in a build tree sit beside the executable; in an installed prefix they sit in
// <prefix>/share/nimbrel/, beside <prefix>/bin/.
struct Layout {
    const char* name;
    QStringList folders; // made under a fresh temporary folder
    const char* executableFolder;
    const char* programPath;
};

class ProgramPathLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(ProgramPathLayouts, FindTheProgramFiles) {
    const Layout& layout = GetParam();
    QTemporaryDir root;
    for (const QString& folder : layout.folders)
        ASSERT_TRUE(QDir().mkpath(root.filePath(folder)));
    EXPECT_EQ(platform::ProgramPathFor(root.filePath(layout.executableFolder)),
              root.filePath(layout.programPath) + '/');
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ProgramPathLayouts,
    ::testing::Values(
        Layout{"BuildTree", {"build/bin", "build/tests"}, "build/bin", "build/bin"},
        Layout{"Usr",
               {"usr/bin", "usr/share/nimbrel", "usr/share/applications"},
               "usr/bin",
               "usr/share/nimbrel"},
        Layout{"UsrLocal",
               {"usr/local/bin", "usr/local/share/nimbrel"},
               "usr/local/bin",
               "usr/local/share/nimbrel"},
        Layout{"HomeLocal",
               {"home/me/.local/bin", "home/me/.local/share/nimbrel"},
               "home/me/.local/bin",
               "home/me/.local/share/nimbrel"},
        Layout{"PrefixWithSpaces",
               {"My Programs/bin", "My Programs/share/nimbrel"},
               "My Programs/bin",
               "My Programs/share/nimbrel"},
        // A prefix that holds other programs' shared files but not Nimbrel's: the files are beside the
        // program.
        Layout{"SharedPrefixWithoutNimbrel", {"opt/bin", "opt/share/other"}, "opt/bin", "opt/bin"},
        // A trailing separator on the way in changes nothing.
        Layout{"TrailingSeparator", {"p/bin/", "p/share/nimbrel/"}, "p/bin/", "p/share/nimbrel"}),
    [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

TEST(Paths, TheRunningProgramFindsTheBuildTree) {
    // The tests run from the build tree's bin folder, beside the program and its files.
    const QString bin = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + '/';
    EXPECT_EQ(platform::ProgramPath(), bin);
    EXPECT_EQ(platform::ExecutablePath(), QCoreApplication::applicationFilePath());
    platform::SetProgramPath("/somewhere/else");
    EXPECT_EQ(platform::ProgramPath(), "/somewhere/else/");
    platform::SetProgramPath(QString());
    EXPECT_EQ(platform::ProgramPath(), bin);
}

TEST(Paths, TheDesktopsFoldersFollowTheXdgVariables) {
    TempProfile home;
    EXPECT_EQ(platform::ProfilePath(), home.Profile());
    EXPECT_EQ(platform::ConfigHome(), home.ConfigHome());
    // A relative value is not a folder the desktop would use: the default under the home folder instead.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(platform::ConfigHome(), QDir::homePath() + "/.config/");
    qputenv("XDG_CONFIG_HOME", home.ConfigHome().toUtf8());
}

class ProgramFiles : public ::testing::Test {
protected:
    ProgramFiles() {
        seams.Set(platform::SetNoticeHandler,
                  [this](const platform::MessageRequest& request) { notices << request; });
        platform::SetProgramPath(program.path());
    }
    ~ProgramFiles() override { platform::SetProgramPath(QString()); }

    QString Path(const QString& relative) const { return program.filePath(relative); }

    QTemporaryDir program;
    QList<platform::MessageRequest> notices;
    TestSeams seams;
};

// What one event finds missing comes as one notice after it, each path once per run.
TEST_F(ProgramFiles, WhatIsMissingIsToldOnceInOneNoticeAfterTheEvent) {
    TempProfile::WriteFile(Path("Sound/Warning.wav"), "RIFF");
    EXPECT_EQ(platform::FindProgramFile("Sound/Warning.wav", "the sound"), Path("Sound/Warning.wav"));
    EXPECT_EQ(platform::FindProgramFile("Sound", "the sounds"), Path("Sound"));
    EXPECT_TRUE(platform::FindProgramFile("Services.rcc", "the condition pictures").isEmpty());
    EXPECT_TRUE(platform::FindProgramFile("Services.rcc", "the condition pictures").isEmpty());
    EXPECT_TRUE(platform::FindProgramFile("Sound/Gone.wav", "the sound \"Gone\"").isEmpty());
    EXPECT_TRUE(notices.isEmpty()) << "the notice waits until the caller's event is done";
    QCoreApplication::processEvents();

    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].caption, "Nimbrel");
    EXPECT_EQ(notices[0].message, "Nimbrel cannot find the condition pictures and the sound \"Gone\".");
    EXPECT_EQ(notices[0].detail, "It looks for " + Path("Services.rcc") + " and " + Path("Sound/Gone.wav") +
                                     ". Installing Nimbrel again puts them back.");
    EXPECT_EQ(notices[0].type, 48);
    EXPECT_EQ(notices[0].button2, "btnHidden");

    // A later event's new loss is a notice of its own; the known ones are not told again.
    EXPECT_TRUE(platform::FindProgramFile("Services.rcc", "the condition pictures").isEmpty());
    EXPECT_TRUE(platform::FindProgramFile("help", "the help pages").isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[1].message, "Nimbrel cannot find the help pages.");
    EXPECT_EQ(notices[1].detail, "It looks for " + Path("help") + ". Installing Nimbrel again puts it back.");
}

// A file whose whole folder is gone is reported as the folder, and the folder's other files are not told.
TEST_F(ProgramFiles, AMissingFolderIsToldOnceForAllItsFiles) {
    EXPECT_FALSE(platform::PlayProgramSound("Connect"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(platform::PlayProgramSound("Warning"));
    EXPECT_TRUE(platform::FindProgramFile("help/index.html", "the help").isEmpty());
    QCoreApplication::processEvents();

    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0].message, "Nimbrel cannot find its sound files.");
    EXPECT_EQ(notices[0].detail,
              "It looks for " + Path("Sound") + ". Installing Nimbrel again puts it back.");
    EXPECT_EQ(notices[1].message, "Nimbrel cannot find its help pages.");
}

} // namespace
