// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "app/wxform/FailureText.h"
#include "controls/GradientLabel.h"
#include "controls/ImageLabel.h"

namespace {

// The failure text the test service reports: a bare HTTP status line for a server error.
const QString Status500 = QStringLiteral("HTTP/1.1 500 Internal Server Error");

} // namespace

TEST_F(WindowTest, AFailureInTheTrayIsOneBalloonAndThePageKeepsItsValues) {
    WriteTestConfig();
    Create();
    form->UpdateCurrent();
    ASSERT_EQ(form->glTemperature->Caption(), "72°");

    // The first update showed 72°. Now the service both changes its temperature and fails, so the
    // page must keep the old value.
    Service()->temperature = 50;
    Service()->failure = Status500;
    form->UpdateCurrent();
    form->UpdateForecast();
    EXPECT_EQ(form->glTemperature->Caption(), "72°");
    EXPECT_TRUE(dialogs.isEmpty());
    // The window is hidden, so each failed update, current and forecast, adds one tray balloon and
    // no dialog; the balloon is a warning shown for 10000 ms.
    ASSERT_EQ(tray->balloons.size(), 2); // one per failure
    EXPECT_EQ(tray->balloons[0].title, "Nimbrel - Connect Failure");
    EXPECT_EQ(tray->balloons[0].text, "Could not connect to Server.");
    EXPECT_EQ(tray->balloons[0].icon, platform::TrayBalloonIcon::Warning);
    EXPECT_EQ(tray->balloons[0].ms, 10000);
}

// Notify=0 turns tray balloons off, so even a hidden window reports the failure as a dialog.
TEST_F(WindowTest, WithTrayNoticesOffAHiddenFailureIsADialog) {
    WriteTestConfig("[Options]\nNotify=0\n");
    Create();
    Service()->failure = Status500;
    form->UpdateCurrent();
    EXPECT_TRUE(tray->balloons.isEmpty());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].caption, "Connect Failure");
}

TEST_F(WindowTest, AFailureInViewIsADialogWhoseDetailsSayWhatTheServerAnswered) {
    WriteTestConfig();
    Create();
    ShowWindow();
    Service()->failure = Status500;
    answer = [this](TMsgDialog&) { return dialogs.size() == 1 ? 2 : 1; }; // "Details", then OK
    form->UpdateCurrent();
    // Answering the first dialog with Details opens a second one. It gives the status without its
    // HTTP version, with the requested address as detail.
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0].caption, "Connect Failure");
    EXPECT_EQ(dialogs[0].message, "Could not connect to the Remote Server.");
    EXPECT_EQ(dialogs[0].detail,
              "It's Possible the Server may be temporarily out of service. Make sure you have "
              "a valid Network connection.");
    EXPECT_EQ(dialogs[0].buttons, QStringList({"&OK", "Details"}));
    EXPECT_EQ(dialogs[1].caption, "Connect Failure");
    EXPECT_EQ(dialogs[1].message, "The Server answered: 500 Internal Server Error");
    EXPECT_EQ(dialogs[1].detail, "http://test.example/current");
    EXPECT_EQ(dialogs[1].buttons, QStringList({"&OK"}));
    EXPECT_TRUE(tray->balloons.isEmpty());
}

TEST(DescribeFailure, TheAnswerOrTheReasonAboveTheWholeAddress) {
    struct Case {
        QString failure;
        QString message;
        QString detail;
    };
    // A full address with port and path, to show that the detail keeps it whole. After " : ", a
    // status line becomes "The Server answered:" with code and reason, and the address alone is
    // the detail. Any other reason gives "No Response from Server." with the reason above the
    // address. Text without that separator is the detail itself, except "Code: 7", which stays the
    // message with no detail. Empty input gives nothing.
    const QString url = QStringLiteral("http://127.0.0.1:8080/data/current_obs/KBOS.xml");
    const Case cases[] = {
        {url + " : HTTP/1.1 404 Not Found", "The Server answered: 404 Not Found", url},
        {url + " : HTTP/1.0 503 Service Unavailable", "The Server answered: 503 Service Unavailable", url},
        {url + " : Connection refused", "No Response from Server.", "Connection refused\n" + url},
        {url + " : No answer from the server.", "No Response from Server.",
         "No answer from the server.\n" + url},
        {"Something went wrong", "No Response from Server.", "Something went wrong"},
        {"Code: 7", "Code: 7", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const FailureDetails details = DescribeFailure(c.failure);
        EXPECT_EQ(details.message, c.message) << c.failure.toStdString();
        EXPECT_EQ(details.detail, c.detail) << c.failure.toStdString();
    }
}

TEST_F(WindowTest, AShortFailureTextIsShownAsReceived) {
    WriteTestConfig();
    Create();
    ShowWindow();
    answer = [this](TMsgDialog&) { return dialogs.size() == 1 ? 2 : 1; };
    // ConnectFailure is called directly, so the text reaches the details dialog without any
    // request and comes out unchanged.
    form->ConnectFailure("Connect Failure", "Code: 7");
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[1].message, "Code: 7");
}

TEST_F(WindowTest, FailuresWhileTheFailureDialogWaitsDoNotPileUp) {
    WriteTestConfig();
    Create();
    ShowWindow();
    Service()->failure = Status500;
    // While the first dialog waits, further forecast and alert updates fail too; the forecast
    // still refreshes once, but neither opens a dialog of its own.
    answer = [this](TMsgDialog&) {
        form->UpdateForecast(); // a timer's failure while the user has not answered yet
        form->UpdateAlerts();
        return 1;
    };
    form->UpdateCurrent();
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_EQ(Service()->forecastRefreshes, 1);
    form->UpdateCurrent(); // answered: the next failure gets its dialog
    EXPECT_EQ(dialogs.size(), 2);
}

TEST_F(WindowTest, TheNextTickRetriesAfterAFailure) {
    WriteTestConfig();
    Create();
    Service()->failure = Status500;
    // A 10 ms interval keeps the wait short. Two refreshes show that a failed tick did not stop
    // the timer, and clearing the failure lets a later tick fill in 72°.
    form->CurrentTimer->SetInterval(10);
    form->CurrentTimer->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Service()->currentRefreshes >= 2; }));
    Service()->failure.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->glTemperature->Caption() == "72°"; }));
}

TEST_F(WindowTest, WithoutAConnectionCurrentConditionsAreSkippedAndTheLightTurnsRed) {
    WriteTestConfig();
    Create();
    Service()->connected = false;
    form->UpdateCurrent();
    // Without a connection the update never asks the service and the light is red; once
    // reconnected, one refresh runs and the light is green, (0, 128, 0).
    EXPECT_EQ(Service()->currentRefreshes, 0);
    EXPECT_EQ(form->iConnected->FontColor(), QColor(0xFF, 0, 0));
    Service()->connected = true;
    form->UpdateCurrent();
    EXPECT_EQ(Service()->currentRefreshes, 1);
    EXPECT_EQ(form->iConnected->FontColor(), QColor(0, 0x80, 0));
}
