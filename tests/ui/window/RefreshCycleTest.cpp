// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "controls/GradientLabel.h"
#include "controls/nPageControl.h"

#include <QAction>

namespace {

// Timer intervals are in milliseconds.
constexpr int Minute = 60000;

} // namespace

TEST_F(WindowTest, StartingRefreshesEverythingAtOnceAndTheIntervalsComeFromTheOptions) {
    // Only ccInterval is set, giving a 20 minute current timer. Alerts at 2 minutes and the inset
    // at 5 come from the rest of the test config.
    WriteTestConfig("ccInterval=20\n");
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return Service() && Service()->currentRefreshes > 0 && Service()->forecastRefreshes > 0 &&
               Service()->alertRefreshes > 0;
    }));
    EXPECT_EQ(form->glTemperature->Caption(), "72°");
    EXPECT_EQ(form->windowTitle(), "Weather");
    EXPECT_EQ(form->CurrentTimer->Interval(), 20 * Minute);
    EXPECT_EQ(form->AlertTimer->Interval(), 2 * Minute);
    EXPECT_EQ(form->InsetTimer->Interval(), 5 * Minute);
    EXPECT_TRUE(form->AlertTimer->Enabled());
}

TEST_F(WindowTest, ForecastTimerAimsAtFourteenPastTheNextHour) {
    WriteTestConfig("fcInterval=30\n");
    Create();
    struct Case {
        QTime now;
        int minutes;
    };
    // The aim is 14 past the next hour. 10:20 gives 54 minutes and 10:01 gives 73, not 13. From
    // 10:59 and 11:00 the target would be 15 minutes or less away, so the timer falls back to
    // fcInterval plus 15, which is 45.
    for (const Case& c : {Case{QTime(10, 20), 54}, Case{QTime(10, 1), 73}, Case{QTime(10, 58), 16},
                          Case{QTime(10, 59), 30 + 15}, Case{QTime(11, 0), 30 + 15}}) {
        platform::SetNow(QDateTime(QDate(2026, 12, 12), c.now));
        form->AimForecastTimer(15);
        EXPECT_EQ(form->ForecastTimer->Interval(), c.minutes * Minute) << c.now.toString().toStdString();
    }
}

TEST_F(WindowTest, WithAutomaticChecksOffAdvisoriesAreFetchedOnceAndWhenTheirPageOpensStale) {
    // With automatic checks off, the alert timer stays disabled and only the start fetches
    // advisories.
    WriteTestConfig("AlAuto=0\nAlSwitch=0\n");
    platform::SetNow(At(10, 0));
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Service() && Service()->alertRefreshes == 1; }));
    Settle();
    EXPECT_FALSE(form->AlertTimer->Enabled());
    EXPECT_EQ(Service()->alertRefreshes, 1);
    ASSERT_TRUE(form->clPageControl1->TabVisible(1));

    // The staleness limit lies between 86 and 87 seconds: opening the page at 86 s reuses the
    // advisories, at 87 s fetches again.
    platform::SetNow(At(10, 1, 26)); // 86 s later: still fresh
    form->ShowPage(1);
    EXPECT_EQ(Service()->alertRefreshes, 1);
    EXPECT_EQ(form->glTitle->Caption(), "Advisories");

    form->ShowPage(0);
    platform::SetNow(At(10, 1, 27)); // 87 s: stale
    form->ShowPage(1);
    EXPECT_EQ(Service()->alertRefreshes, 2);
}

// A kind the program cannot create gives way to the first service it can, with a message; without any
// service every refresh does nothing.
TEST_F(WindowTest, UnknownServiceKindFallsBackToTheFirstServiceAndWithoutOneNothingRefreshes) {
    // Service7 names a kind the program cannot create, so the window falls back to Service0 with
    // one "Weather Service" dialog. After FreeService every update does nothing: both tabs stay
    // hidden and the forecast time reads "Forecast Unavailable".
    WriteConfig("[Service]\nDefault=Service7\n[Services]\nService0=The Test Service\n"
                "[Service0]\nName=Test\nLocation=TST\n[Service7]\nName=Gopher\nLocation=X\n");
    Create();
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetSectionName(), "Service0");
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].caption, "Weather Service");
    dialogs.clear();

    form->FreeService();
    form->UpdateCurrent();
    form->UpdateForecast();
    form->UpdateAlerts();
    EXPECT_FALSE(form->clPageControl1->TabVisible(1));
    EXPECT_FALSE(form->clPageControl1->TabVisible(2));
    EXPECT_EQ(form->glTemperature->Caption(), "");
    EXPECT_EQ(form->glForecastTime->Caption(), "Forecast Unavailable");
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(WindowTest, TrayLeftClickRestoresTheHiddenWindowAndRefreshesTheForecast) {
    WriteTestConfig();
    Create();
    ASSERT_FALSE(form->isVisible());
    // A right click neither shows the window nor fetches anything.
    tray->OnClick(Qt::RightButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Service()->forecastRefreshes, 0);

    // A left click on the hidden window shows it, fetches the forecast once and counts one cancel
    // on the tray.
    tray->OnClick(Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Service()->forecastRefreshes, 1);
    EXPECT_EQ(tray->cancels, 1);

    tray->OnClick(Qt::LeftButton); // visible: nothing
    EXPECT_EQ(Service()->forecastRefreshes, 1);
}

TEST_F(WindowTest, HiddenInTheTrayTheForecastIsFetchedOnlyWhileNoneWasShown) {
    WriteTestConfig();
    Create();
    form->UpdateForecast();
    EXPECT_EQ(Service()->forecastRefreshes, 1);
    // While hidden, the forecast is only fetched when none was shown yet. With forecastTime set
    // the call is skipped, and once the window shows it fetches again.
    Service()->forecastTime = "2026-12-12T10:14:00";
    form->UpdateForecast();
    EXPECT_EQ(Service()->forecastRefreshes, 1);
    ShowWindow();
    form->UpdateForecast();
    EXPECT_EQ(Service()->forecastRefreshes, 2);
}

TEST_F(WindowTest, MinimizeQuestionHidesToTheTrayAndTheTimersKeepRunning) {
    WriteTestConfig();
    Start();
    ShowWindow();
    // The dialog's own timer runs for 8000 ms, separate from MsgAutoCloseInterval. Answering Yes
    // makes close return false and hides the window while the current timer stays enabled.
    answer = [](TMsgDialog& dialog) {
        EXPECT_EQ(dialog.Timer->interval(), 8000);
        return 1; // "Yes", as the time-out answers
    };
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].caption, "Skelder Interface");
    EXPECT_EQ(dialogs[0].buttons, QStringList({"Yes", "No"}));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->CurrentTimer->Enabled());
    EXPECT_EQ(MsgAutoCloseInterval, 30000);
}

TEST_F(WindowTest, ExitFromTheTrayMenuEndsWithoutAsking) {
    WriteTestConfig();
    Create();
    ShowWindow();
    // Exit raises no question: it sets the closing flag and hides the window.
    form->mExit->trigger();
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(form->State().ClosingFlag);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, TheMinimizeBoxHidesToTheTrayOnlyWhenThereIsATray) {
    WriteTestConfig();
    Create();
    ShowWindow();
    form->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));

    // With a tray, minimizing hides the window until a tray click brings it back. Once available
    // is false, minimizing leaves it visible.
    tray->OnClick(Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    tray->available = false;
    form->showMinimized();
    Settle();
    EXPECT_TRUE(form->isVisible()); // no tray to come back from: it stays on the taskbar
}

TEST_F(WindowTest, TrayMenuNamesMinimizeOrRestore) {
    WriteTestConfig();
    Create();
    // For a hidden window the menu offers Restore and marks itself open. Triggering Restore shows
    // the window and clears MenuOpen, so the next popup offers Minimize.
    form->PopupMenuPopup();
    EXPECT_EQ(form->mMinMax->text(), "Restore");
    EXPECT_TRUE(form->State().MenuOpen);
    form->mMinMax->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->State().MenuOpen);
    form->PopupMenuPopup();
    EXPECT_EQ(form->mMinMax->text(), "Minimize");
}

TEST_F(WindowTest, AnErrorEscapingARefreshIsShownAndTheProgramGoesOn) {
    WriteTestConfig();
    Create();
    // An exception thrown inside a refresh is caught and shown as a Nimbrel OK dialog carrying its
    // message text.
    Service()->duringRefresh = [] { throw std::runtime_error("The document holds no temperature."); };
    form->CurrentTimer->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.isEmpty(); }));
    EXPECT_EQ(dialogs[0].caption, "Nimbrel");
    EXPECT_EQ(dialogs[0].message, "The document holds no temperature.");
    EXPECT_EQ(dialogs[0].buttons, QStringList({"&OK"}));

    Service()->duringRefresh = nullptr;
    // With the throw removed and a 10 ms interval, the next tick refreshes normally, showing the
    // program went on.
    form->CurrentTimer->SetInterval(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->glTemperature->Caption() == "72°"; }));
}
