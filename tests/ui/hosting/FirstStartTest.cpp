// SPDX-License-Identifier: GPL-3.0-or-later
// The very first start on the National Weather Service, every server played by fakewx: the service picker,
// then the setup dialog on its Location page.
#include "HostingFixture.h"

#include "app/SplashScreen.h"
#include "controls/GradientLabel.h"
#include "controls/StripedList.h"
#include "fakewx/FakeWx.h"
#include "platform/MessageSink.h"
#include "support/TestPaths.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// A profile that holds nothing but the addresses of the local servers.
class FirstStartTest : public HostingTest {
protected:
    // fakewx serves the NWS fixture folder. Each route maps a service name, method and path to a
    // fixture file.
    FirstStartTest()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nws")) {
        fake.Start();
        fake.AddRoute("NwsWeb GET /forecasts/xml/SOAP_server/ndfdSOAPclientByDay.php "
                      "file=forecasts/xml/SOAP_server/forecast-12hourly.xml");
        fake.AddRoute("NwsForecast GET /MapClick.php file=MapClick.php");
        // The first station of the search is looked up as soon as it is listed.
        fake.AddRoute("NcdcSearch GET /cgi-win/wwcgi.dll?WWDI~StnSrch~CallSign~KBED "
                      "file=cgi-win/wwcgi.dll?WWDI~StnSrch~CallSign~BED");
        // The ini file is written with the addresses of the fake servers and flushed to disk
        // before the form reads it.
        IniFile ini(IniPath());
        fake.PointAt(ini);
        ini.UpdateFile();
        // Every message the program shows is recorded and answered with 1. The handler that was
        // there before is put back by the destructor.
        previousMessages = platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            messages << r.message;
            return 1;
        });
        // The clock is fixed so that fetched forecasts are read against a known time.
        platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(10, 20)));
    }
    ~FirstStartTest() override { platform::SetMessageHandler(previousMessages); }

    FakeWx fake;
    QStringList messages;
    platform::MessageHandler previousMessages;
};

} // namespace

// The splash must already be hidden when setup appears. Cancelling setup raises Closed, waited for
// up to 20 s, without the window ever showing.
TEST_F(FirstStartTest, CancellingSetupEndsTheProgramWithoutShowingTheWindow) {
    QPointer<TSplashScreen> splash = new TSplashScreen;
    splash->show();
    form = std::make_unique<TWxForm>();
    form->SetSplash(splash);
    QSignalSpy closed(form.get(), &TWxForm::Closed);
    onSetup = [&](TWxSetupDlg& dialog) {
        EXPECT_FALSE(splash && splash->isVisible());
        Show(dialog);
        return Press(dialog, dialog.btnCancel);
    };
    form->AfterConstruction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() > 0; }, 20000));
    // Setup opened once, on the Location page only.
    EXPECT_EQ(setupPages, QList<int>({TWxSetupDlg::LocationPage}));
    EXPECT_TRUE(form->State().ClosingFlag);
    // The form drops the splash, and the QPointer then sees the splash deleted.
    EXPECT_EQ(form->Splash(), nullptr);
    Settle();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(setupShown, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }));

    // Destroying the form writes the configuration. Even a cancelled first start keeps Service0 as
    // NWS and a non-empty PID.
    form.reset(); // the program ends: the configuration is on disk
    const IniFile saved(IniPath());
    EXPECT_EQ(saved.ReadString("Service", "Default", ""), "Service0");
    EXPECT_EQ(saved.ReadString("Service0", "Name", ""), "NWS");
    EXPECT_FALSE(saved.ReadString("Options", "PID", "").isEmpty());
}

// The picker takes the default index 0 (NWS). Setup searches Boston, MA and picks the Logan row,
// which fills Location with KBOS.
TEST_F(FirstStartTest, PickerThenSetupEndWithCurrentConditionsAndTheChoicesSaved) {
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        EXPECT_EQ(dialog.ActivePage(), TWxSetupDlg::LocationPage);
        EXPECT_EQ(dialog.glCurrentService->Caption(), " The US National Weather Service");
        QTest::keyClicks(dialog.CityName, "Boston");
        QTest::keyClicks(dialog.StateCode, "MA");
        QTest::mouseClick(dialog.btnSearch, Qt::LeftButton);
        const auto logan = dialog.clLocations->findItems("Boston, Logan", Qt::MatchStartsWith);
        EXPECT_EQ(logan.size(), 1);
        // The dialog is cancelled instead of indexing an empty list when the row is missing.
        if (logan.isEmpty())
            return int(TWxSetupDlg::ResultCancel);
        // The row is scrolled into view first so that the centre of visualItemRect falls inside
        // the viewport.
        dialog.clLocations->scrollToItem(logan[0]);
        QTest::mouseClick(dialog.clLocations->viewport(), Qt::LeftButton, {},
                          dialog.clLocations->visualItemRect(logan[0]).center());
        EXPECT_EQ(dialog.Location->text(), "KBOS");
        return Press(dialog, dialog.btnOK);
    };
    Start();
    // Current conditions, day panels and advisories arrive separately, so the test waits up to 20
    // s for all three.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return form->glTemperature->Caption() == "28°" && form->DayControlCount() > 0 &&
                   form->clbAdvisories->count() > 0;
        },
        20000));
    EXPECT_EQ(setupShown, 1);
    EXPECT_EQ(form->glLocation->Caption(), "For Boston, Logan International Airport, MA - KBOS");
    EXPECT_EQ(form->glWeather->Caption(), "Light Snow and Breezy");
    // The first recorded message is the station count from the search.
    EXPECT_TRUE(messages.value(0).contains("Station(s) found")) << messages.join('\n').toStdString();
    ASSERT_EQ(dialogs.size(), 1); // the default image, answered "No"
    EXPECT_EQ(dialogs[0].caption, "Setup");

    const IniFile saved(IniPath());
    EXPECT_EQ(saved.ReadString("Service", "Default", ""), "Service0");
    EXPECT_EQ(saved.ReadString("Service0", "Location", ""), "KBOS");
    EXPECT_EQ(saved.ReadString("Service0", "CityName", ""), "Boston");
    EXPECT_EQ(saved.ReadString("Service0", "StateCode", ""), "MA");
    EXPECT_FALSE(saved.ReadString("Service0", "CountyCode", "").isEmpty());
    EXPECT_FALSE(saved.ReadString("Service0", "Latitude", "").isEmpty());
    EXPECT_EQ(saved.ReadString("Service0", "Site", ""), "box");
}
