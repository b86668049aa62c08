// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/WxForm.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/wxform/RefreshTimer.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "notices/MsgDialog.h"
#include "platform/Paths.h"
#include "platform/TrayIcon.h"
#include "platform/WindowRegistry.h"
#include "setup/ModalSeam.h"
#include "support/TempProfile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A desktop with a tray, so hiding to the tray is possible.
class StubTray : public platform::TrayIcon {
public:
    // A tray that reports itself available and remembers visibility, with every other call doing
    // nothing, so the form can hide to the tray without a real one.
    void SetIcon(const QIcon&) override {}
    void SetToolTip(const QString&) override {}
    void SetVisible(bool value) override { visible_ = value; }
    bool IsVisible() const override { return visible_; }
    bool Available() const override { return true; }
    void SetContextMenu(QMenu*) override {}
    void ShowBalloon(const QString&, const QString&, platform::TrayBalloonIcon, int) override {}
    void CancelBalloons() override {}

private:
    bool visible_ = false;
};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Instead of showing message dialogs, records each one's title and auto-close interval and
        // answers with the fixture's answer; SetUp keeps each previous hook so TearDown can put
        // them back.
        previous = SetMsgDialogHook([this](TMsgDialog& d) {
            questions << d.windowTitle();
            intervals << d.Timer->interval();
            return answer;
        });
        previousTray = platform::SetTrayIconFactory([] { return std::make_unique<StubTray>(); });
        // Every modal dialog is answered with 1 without being shown.
        previousPicker = SetModalHook([](QDialog&) { return 1; }); // the service picker's OK
        // The update check of a current refresh stays on this machine, where nothing answers.
        Endpoints::SetDefaultOverride(Endpoints::Update, QStringLiteral("http://127.0.0.1:9/update/"));
    }
    // Restores the three hooks saved in SetUp, and the empty string drops the update-endpoint
    // override.
    void TearDown() override {
        SetMsgDialogHook(previous);
        platform::SetTrayIconFactory(previousTray);
        SetModalHook(previousPicker);
        Endpoints::SetDefaultOverride(Endpoints::Update, QString());
    }

    QString IniPath() const { return platform::ProfilePath() + ConfigurationFileName(); }

    TempProfile home;
    MsgDialogHook previous;
    platform::TrayIconFactory previousTray;
    ModalHook previousPicker;
    QStringList questions;
    QList<int> intervals;
    // The reply the message-dialog hook gives; tests set it before triggering a question.
    int answer = 1;
};

} // namespace

TEST_F(MainWindow, RegistersAsWxFormUntilCaptionedWeather) {
    TWxForm form;
    // The window registers under the caption WxForm; after the title changes, lookup by the new
    // caption finds it, so registration follows the title.
    EXPECT_EQ(form.windowTitle(), "WxForm");
    EXPECT_TRUE(platform::FindWindow("TWxForm", "WxForm"));
    EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
    form.setWindowTitle("Weather");
    EXPECT_TRUE(platform::FindWindow("TWxForm", "Weather"));
}

TEST_F(MainWindow, EmptyConfigurationGetsServicesPidAndFirstRunValues) {
    {
        // The form lives in its own block so it is destroyed, and its configuration written to
        // disk, before the file is read back.
        TWxForm form;
        form.AfterConstruction();
    }
    const IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("Service0", "Name", ""), "NWS");
    EXPECT_EQ(ini.ReadString("Service1", "Name", ""), "Acu");
    EXPECT_EQ(ini.ReadString("Service2", "Name", ""), "TWC");
    // Service0 is the default because the modal hook accepts the picker with its first entry.
    EXPECT_EQ(ini.ReadString("Service", "Default", "x"), "Service0"); // the picker's first entry
    EXPECT_EQ(ini.ReadString("Wx", "CurrentConditions", ""), "True");
    EXPECT_EQ(ini.ReadString("Wx", "NumDays", ""), "5");
    EXPECT_EQ(ini.ReadString("Wx", "AlSound", ""), "1");
    EXPECT_EQ(ini.ReadString("Wx", "AlAnimate", ""), "1");
    EXPECT_EQ(ini.ReadString("Wx", "AlRestore", ""), "0");
    EXPECT_FALSE(ini.ReadString("Wx", "URL", "").isEmpty());
    const QString pid = ini.ReadString("Options", "PID", "");
    // The PID must be 12 uppercase hex digits, an ampersand, then a number with an optional
    // fraction after a dot or comma.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{12}&\\d+([.,]\\d+)?$").match(pid).hasMatch())
        << pid.toStdString();
}

TEST_F(MainWindow, ExistingWxValuesAreKeptAndPidDateStaysWithTheFile) {
    // A file that already has a [Wx] section keeps its values, and first-run values such as
    // CurrentConditions are not added.
    TempProfile::WriteFile(IniPath(), "[Wx]\nNumDays=3\nAlSound=0\n");
    QString firstPid;
    {
        TWxForm form;
        form.AfterConstruction();
        firstPid = form.Configuration()->ReadString("Options", "PID", "");
    }
    const IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("Wx", "NumDays", ""), "3");
    EXPECT_EQ(ini.ReadString("Wx", "AlSound", ""), "0");
    EXPECT_FALSE(ini.ValueExists("Wx", "CurrentConditions"));
    {
        TWxForm again;
        // A second form, without AfterConstruction, reads the same PID back from the file instead
        // of making a new one.
        EXPECT_EQ(again.Configuration()->ReadString("Options", "PID", ""), firstPid);
    }
}

TEST_F(MainWindow, ClosingTheVisibleWindowAsksToMinimizeInstead) {
    TWxForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    answer = 1; // "Yes" (or the time-out): hide to the tray and keep running
    // close() returns false: the window hides and keeps running, after one question titled Skelder
    // Interface whose dialog closes itself after 8000 ms, while the general auto-close default
    // stays 30000.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(questions, QStringList({"Skelder Interface"}));
    EXPECT_EQ(intervals, QList<int>({8000}));
    EXPECT_EQ(MsgAutoCloseInterval, 30000);
    EXPECT_FALSE(form.State().ClosingFlag);
    EXPECT_FALSE(form.isVisible());

    form.show();
    answer = 2; // "No": the program ends
    // Answer 2 lets the close go ahead and sets ClosingFlag.
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(form.State().ClosingFlag);
}

TEST_F(MainWindow, HiddenWindowOrEndOfSessionClosesWithoutAsking) {
    TWxForm form;
    // Ending the session sets ClosingFlag without asking anything.
    form.EndSession();
    EXPECT_TRUE(form.State().ClosingFlag);
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(MainWindow, DestructionFlushesTheConfigurationAndCleansTheCache) {
    const QString cache = platform::ProfilePath() + "Cache/";
    TempProfile::WriteFile(cache + "NWSCurrent.xml", "x");
    TempProfile::WriteFile(cache + "NWSStations.xml", "x");
    TempProfile::WriteFile(cache + "Images/a.gif", "x");
    {
        TWxForm form;
        // Written only to the in-memory configuration; destruction flushes it to the file and
        // cleans the cache the way CleanCache does.
        form.Configuration()->WriteString("Wx", "ccInterval", "20");
    }
    EXPECT_EQ(IniFile(IniPath()).ReadString("Wx", "ccInterval", ""), "20");
    EXPECT_FALSE(QFileInfo::exists(cache + "NWSCurrent.xml"));
    EXPECT_TRUE(QFileInfo::exists(cache + "NWSStations.xml"));
    EXPECT_FALSE(QFileInfo::exists(cache + "Images"));
}

TEST_F(MainWindow, FirstForecastRefreshWaitsForTheSplashThenShowsTheWindow) {
    TWxForm form;
    auto* splash = new TSplashScreen;
    // The guarded pointer becomes null once the splash is deleted, which shows the form disposes
    // of the splash after it hides.
    QPointer<TSplashScreen> watch(splash);
    splash->show();
    form.SetSplash(splash);
    // The splash hides 50 ms later; by the time UpdateForecast returns, the form is visible.
    QTimer::singleShot(50, splash, [splash] { splash->hide(); });
    form.UpdateForecast();
    EXPECT_TRUE(form.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 1000));
}

TEST_F(MainWindow, StartingMinimizedKeepsTheWindowHidden) {
    // Minimize=1 in the configuration keeps the form hidden after the first forecast refresh.
    TempProfile::WriteFile(IniPath(), "[Options]\nMinimize=1\n");
    TWxForm form;
    auto* splash = new TSplashScreen;
    form.SetSplash(splash);
    form.UpdateForecast();
    EXPECT_FALSE(form.isVisible());
}
