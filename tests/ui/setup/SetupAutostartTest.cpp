// SPDX-License-Identifier: GPL-3.0-or-later
// The Options page's "Start Nimbrel when I log in" and the setup windows in an installation that lacks its
// own files.
#include "SetupFixture.h"

#include "controls/CheckLabel.h"
#include "platform/Autostart.h"
#include "platform/MessageSink.h"
#include "platform/Paths.h"
#include "setup/SetupCombos.h"
#include "setup/WFOForm.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

QString Entry() {
    return platform::ConfigHome() + "autostart/nimbrel.desktop";
}

} // namespace

TEST_F(SetupTest, TheLogInBoxWritesTheAutostartEntryAndRemovesIt) {
    Open(0, TWxSetupDlg::OptionsPage);
    TgCheckLabel* box = dialog->Autostart;
    EXPECT_EQ(box->Caption().trimmed(), "Start Nimbrel when I log in");
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->Checked());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(QFile::exists(Entry())) << "nothing is written unless the user ticks it";

    Tick(box);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(TempProfile::ReadFile(Entry()), platform::AutostartEntry(platform::ExecutablePath()));
    EXPECT_TRUE(dialog->btnOK->isEnabled());
    // The entry belongs to the desktop, not to the configuration: nothing there to refresh or save.
    EXPECT_FALSE(dialog->AnyChange());
    EXPECT_TRUE(dialog->WrittenValues().isEmpty());

    Tick(box);
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(QFile::exists(Entry()));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SetupTest, TheLogInBoxShowsTheEntryAsItIsWhenSetupOpens) {
    ASSERT_TRUE(platform::SetAutostart(true));
    Open(0, TWxSetupDlg::OptionsPage);
    EXPECT_TRUE(dialog->Autostart->Checked());
    EXPECT_TRUE(dialog->Autostart->isEnabled());
    EXPECT_TRUE(dialog->Autostart->toolTip().contains(Entry()));
}

TEST_F(SetupTest, AnAutostartEntryMadeByHandIsShownButNeverChanged) {
    const QByteArray byHand = "[Desktop Entry]\nType=Application\nName=Weather\nExec=nimbrel\nHidden=true\n";
    TempProfile::WriteFile(Entry(), byHand);
    Open(0, TWxSetupDlg::OptionsPage);
    TgCheckLabel* box = dialog->Autostart;
    EXPECT_FALSE(box->Checked()); // hidden: the desktop does not start it
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->toolTip().contains(Entry()));
    EXPECT_TRUE(box->toolTip().contains("leaves it as it is"));
    Tick(box);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(TempProfile::ReadFile(Entry()), byHand);
}

TEST_F(SetupTest, AnAutostartEntryThatCannotBeWrittenIsReported) {
    // A file where the configuration folder should be: nothing can be made under it, even as root.
    TempProfile::WriteFile(profile.Root() + "blocked", "x");
    qputenv("XDG_CONFIG_HOME", (profile.Root() + "blocked/config").toUtf8());
    Open(0, TWxSetupDlg::OptionsPage);
    Tick(dialog->Autostart);
    qputenv("XDG_CONFIG_HOME", profile.ConfigHome().toUtf8());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].caption, "Setup");
    EXPECT_EQ(messages[0].message, "Nimbrel could not change whether it starts when you log in.");
    EXPECT_FALSE(dialog->Autostart->Checked());
    EXPECT_TRUE(dialog->isVisible());
}

// Without the program's help pages and sounds, the setup windows say what is missing where it is needed.
TEST_F(SetupTest, MissingHelpAndSoundsAreNamedWhereTheyAreNeeded) {
    QTemporaryDir empty;
    QStringList told;
    TestSeams local;
    // Notices go straight to the list, whatever message sink an earlier test left installed.
    local.Set(platform::SetNoticeHandler, [&](const platform::MessageRequest& request) {
        told << request.message + " " + request.detail;
    });
    platform::SetProgramPath(empty.path());
    Open(0, TWxSetupDlg::WeatherPage);

    Click(dialog->btnHelp);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].caption, "Help");
    EXPECT_EQ(messages[0].message, "The help pages are not installed.");
    TWFOForm offices(dialog.get());
    offices.btnHelp->click();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(opened.isEmpty());

    dialog->tvWeather->setCurrentItem(dialog->tvWeather->topLevelItem(1));
    dialog->cbSoundFile->showPopup();
    dialog->cbSoundFile->hidePopup();
    Click(dialog->btnPlaySound);
    QTest::qWait(10);
    platform::SetProgramPath(QString());

    // Only the desktop's sounds are offered, and the choice made before.
    EXPECT_EQ(dialog->cbSoundFile->findText("Alarm"), -1);
    EXPECT_EQ(dialog->cbSoundFile->currentText(), "Warning");
    EXPECT_TRUE(sounds.isEmpty());
    // The sound that was to play is in the folder already named.
    EXPECT_EQ(told, QStringList({"Nimbrel cannot find its sound files. It looks for " + empty.path() +
                                 "/Sound. Installing Nimbrel again puts it back."}));
}
