// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Autostart.h"
#include "platform/Paths.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Tests the autostart desktop entry. SetAutostart writes or removes nimbrel.desktop in the
// autostart folder under the fixture's temporary configuration home, and ReadAutostart reports
// whether the file exists, is the program's own and is enabled. Hand-made entries, folders,
// dangling links and folders that cannot be created are all cases where SetAutostart must fail
// without touching anything. DesktopExecArgument's quoting is checked against expected strings
// and, when it is installed, against desktop-file-validate. Entry names the expected file, and
// FolderEntries lists the folder including hidden files, so a left-over temporary file would show
// up.
class Autostart : public ::testing::Test {
protected:
    QString Entry() const { return home.ConfigHome() + "autostart/nimbrel.desktop"; }
    QStringList FolderEntries() const {
        return QDir(home.ConfigHome() + "autostart")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    TempProfile home;
};

TEST_F(Autostart, TickingWritesTheEntryAndUntickingRemovesIt) {
    // Before any write, the entry path must already point into the temporary profile, and no entry
    // may exist.
    EXPECT_EQ(platform::AutostartFile(), Entry());
    platform::AutostartState state = platform::ReadAutostart();
    EXPECT_FALSE(state.exists);
    EXPECT_FALSE(state.enabled);

    QString error;
    ASSERT_TRUE(platform::SetAutostart(true, &error)) << error.toStdString();
    state = platform::ReadAutostart();
    EXPECT_TRUE(state.exists);
    EXPECT_TRUE(state.ours);
    EXPECT_TRUE(state.enabled);
    const QByteArray text = TempProfile::ReadFile(Entry());
    // The file must equal AutostartEntry byte for byte, and its Exec line must carry the escaped
    // program path.
    EXPECT_EQ(text, platform::AutostartEntry(platform::ExecutablePath()));
    EXPECT_TRUE(
        text.contains("\nExec=" + platform::DesktopExecArgument(platform::ExecutablePath()).toUtf8() + "\n"));
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    // Put in place whole: nothing else is left in the folder.
    EXPECT_EQ(FolderEntries(), QStringList({"nimbrel.desktop"}));

    // Both calls must succeed: enabling an entry that is already there, and disabling one that is
    // absent.
    ASSERT_TRUE(platform::SetAutostart(true, &error)) << "ticking twice changes nothing";
    ASSERT_TRUE(platform::SetAutostart(false, &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(Entry()));
    EXPECT_FALSE(platform::ReadAutostart().exists);
    EXPECT_TRUE(platform::SetAutostart(false, &error)) << "nothing to remove is no failure";
}

TEST_F(Autostart, AnEntryOfAnEarlierPlaceOfTheProgramIsRewritten) {
    // An entry made by AutostartEntry for another program path still counts as ours, so enabling
    // rewrites it with the current path and leaves no other file behind.
    QByteArray old = platform::AutostartEntry("/old/place/nimbrel");
    TempProfile::WriteFile(Entry(), old);
    ASSERT_TRUE(platform::ReadAutostart().ours);
    ASSERT_TRUE(platform::SetAutostart(true));
    EXPECT_EQ(TempProfile::ReadFile(Entry()), platform::AutostartEntry(platform::ExecutablePath()));
    EXPECT_EQ(FolderEntries(), QStringList({"nimbrel.desktop"}));
}

// Entries the user made by hand: read back as they are, never written over or removed.
struct HandMade {
    const char* name;
    QByteArray text;
    bool enabled;
};

class HandMadeAutostart : public Autostart, public ::testing::WithParamInterface<HandMade> {};

// Both enabling and disabling must fail with an error that names the file and says it was not made
// by Nimbrel, and the file's bytes must not change.
TEST_P(HandMadeAutostart, IsReadButNeverChanged) {
    const HandMade& made = GetParam();
    TempProfile::WriteFile(Entry(), made.text);
    const platform::AutostartState state = platform::ReadAutostart();
    EXPECT_TRUE(state.exists);
    EXPECT_FALSE(state.ours);
    EXPECT_EQ(state.enabled, made.enabled);

    for (const bool on : {true, false}) {
        QString error;
        EXPECT_FALSE(platform::SetAutostart(on, &error));
        EXPECT_TRUE(error.contains(Entry())) << error.toStdString();
        EXPECT_TRUE(error.contains("not made by Nimbrel")) << error.toStdString();
        EXPECT_EQ(TempProfile::ReadFile(Entry()), made.text);
    }
}

// Hidden=true and X-GNOME-Autostart-enabled=false read as disabled. Empty or binary files still
// exist and read as enabled. The binary case gives its length so the bytes after its leading zero
// are kept.
INSTANTIATE_TEST_SUITE_P(
    Autostart, HandMadeAutostart,
    ::testing::Values(
        HandMade{"Plain", "[Desktop Entry]\nType=Application\nName=My weather\nExec=nimbrel\n", true},
        HandMade{"Hidden", "[Desktop Entry]\nType=Application\nName=N\nExec=nimbrel\nHidden=true\n", false},
        HandMade{"DisabledInGnome",
                 "[Desktop Entry]\nType=Application\nName=N\nExec=nimbrel\nX-GNOME-Autostart-enabled=false\n",
                 false},
        // Our key in another group, or switched off, does not make it ours.
        HandMade{
            "MarkerElsewhere",
            "[Desktop Entry]\nType=Application\nExec=nimbrel\n[Desktop Action x]\nX-Nimbrel-Autostart=true\n",
            true},
        HandMade{"MarkerFalse", "[Desktop Entry]\nExec=nimbrel\nX-Nimbrel-Autostart=false\n", true},
        HandMade{"Empty", "", true}, HandMade{"Binary", QByteArray("\0\xFF\n[Desktop Entry\n=\n", 20), true}),
    [](const ::testing::TestParamInfo<HandMade>& info) { return info.param.name; });

TEST_F(Autostart, AFolderOrADanglingLinkInItsPlaceIsLeftAlone) {
    // A folder at the entry's path exists but is not enabled, and disabling fails instead of
    // removing it.
    ASSERT_TRUE(QDir().mkpath(Entry()));
    EXPECT_TRUE(platform::ReadAutostart().exists);
    EXPECT_FALSE(platform::ReadAutostart().enabled);
    EXPECT_FALSE(platform::SetAutostart(false));
    EXPECT_TRUE(QFileInfo(Entry()).isDir());
    ASSERT_TRUE(QDir().rmdir(Entry()));

    // A link whose target is missing. Enabling fails, and the target is not created, so the write
    // does not go through the link.
    ASSERT_TRUE(QFile::link(home.Root() + "nowhere.desktop", Entry()));
    EXPECT_TRUE(platform::ReadAutostart().exists);
    EXPECT_FALSE(platform::SetAutostart(true));
    EXPECT_FALSE(QFile::exists(home.Root() + "nowhere.desktop"));
}

TEST_F(Autostart, AFolderThatCannotBeMadeIsAClearFailure) {
    // A file where the configuration folder should be: nothing can be created under it, even as root.
    TempProfile::WriteFile(home.Root() + "blocked", "x");
    // The configuration home is pointed below a plain file, so the autostart folder cannot be
    // made. Enabling fails with that folder in the error; disabling succeeds because there is
    // nothing to remove.
    qputenv("XDG_CONFIG_HOME", (home.Root() + "blocked/config").toUtf8());
    QString error;
    EXPECT_FALSE(platform::SetAutostart(true, &error));
    EXPECT_TRUE(error.contains(home.Root() + "blocked/config/autostart")) << error.toStdString();
    EXPECT_TRUE(platform::SetAutostart(false, &error));
    EXPECT_EQ(TempProfile::ReadFile(home.Root() + "blocked"), "x");
}

struct ExecCase {
    const char* path;
    const char* exec;
};

TEST(DesktopExecArgument, QuotesAndEscapesAsTheDesktopEntryFormatAsks) {
    // Paths with only plain characters stay unquoted. A space or a special character brings double
    // quotes. Under the Desktop Entry Specification's two escaping levels, $, " and ` get two
    // backslashes, and a backslash becomes four. % is doubled in both forms. A newline or an empty
    // path gives an empty result.
    const ExecCase cases[] = {
        {"/usr/bin/nimbrel", "/usr/bin/nimbrel"},
        {"/opt/My Programs/bin/nimbrel", "\"/opt/My Programs/bin/nimbrel\""},
        {"/home/me/$HOME/nimbrel", "\"/home/me/\\\\$HOME/nimbrel\""},
        {"/a \"quoted\" b/nimbrel", "\"/a \\\\\"quoted\\\\\" b/nimbrel\""},
        {"/back\\slash/nimbrel", "\"/back\\\\\\\\slash/nimbrel\""},
        {"/tick`s/nimbrel", "\"/tick\\\\`s/nimbrel\""},
        {"/it's/nimbrel", "\"/it's/nimbrel\""},
        {"/100%/nimbrel", "/100%%/nimbrel"},
        {"/ünïcode/nimbrel", "/ünïcode/nimbrel"},
        {"/new\nline/nimbrel", ""},
        {"", ""},
    };
    for (const ExecCase& c : cases)
        EXPECT_EQ(platform::DesktopExecArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec))
            << c.path;
}

// The desktop's own checker agrees with the entries written for awkward program paths.
TEST(DesktopExecArgument, EntriesPassTheDesktopFileValidator) {
    // The entries written for awkward paths must pass the validator with exit code 0 and print no
    // warnings at all. Each check is given up to 30 seconds.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/setup installs it)";
    TempProfile home;
    for (const char* path : {"/usr/bin/nimbrel", "/opt/My Programs/bin/nimbrel", "/a \"b\" $c\\d `e`/nimbrel",
                             "/100%/nimbrel"}) {
        const QString file = home.Root() + "nimbrel.desktop";
        QFile::remove(file);
        TempProfile::WriteFile(file, platform::AutostartEntry(QString::fromUtf8(path)));
        QProcess check;
        check.start(validator, {file});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << path << "\n" << check.readAllStandardOutput().toStdString();
        EXPECT_TRUE(check.readAllStandardOutput().isEmpty()) << path;
    }
}

} // namespace
