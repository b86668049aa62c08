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

TEST(ProgramFiles, AMissingFileIsReportedOncePerRunAndPath) {
    QTemporaryDir program;
    TempProfile::WriteFile(program.filePath("Sound/Warning.wav"), "RIFF");
    QList<platform::MessageRequest> messages;
    TestSeams seams;
    seams.Set(platform::SetMessageHandler, [&](const platform::MessageRequest& request) {
        messages << request;
        return 1;
    });
    platform::SetProgramPath(program.path());

    EXPECT_EQ(platform::FindProgramFile("Sound/Warning.wav", "the sound"),
              program.filePath("Sound/Warning.wav"));
    EXPECT_EQ(platform::FindProgramFile("Sound", "the sounds"), program.filePath("Sound"));
    EXPECT_TRUE(platform::FindProgramFile("Services.rcc", "the condition pictures").isEmpty());
    EXPECT_TRUE(platform::FindProgramFile("Services.rcc", "the condition pictures").isEmpty());
    EXPECT_TRUE(platform::FindProgramFile("help", "the help pages").isEmpty());
    // The message waits until the caller's event is done.
    EXPECT_TRUE(messages.isEmpty());
    QCoreApplication::processEvents();
    platform::SetProgramPath(QString());

    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].caption, "Nimbrel");
    EXPECT_EQ(messages[0].message, "Nimbrel cannot find the condition pictures.");
    EXPECT_TRUE(messages[0].detail.contains(program.filePath("Services.rcc")))
        << messages[0].detail.toStdString();
    EXPECT_EQ(messages[0].type, 48);
    EXPECT_EQ(messages[0].button2, "btnHidden");
    EXPECT_EQ(messages[1].message, "Nimbrel cannot find the help pages.");
}

} // namespace
