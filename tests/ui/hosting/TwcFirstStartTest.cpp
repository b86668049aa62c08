// SPDX-License-Identifier: GPL-3.0-or-later
// The very first start with The Weather Channel picked, every server played by fakewx: the service picker,
// the setup dialog on its Location page, then the window.
#include "HostingFixture.h"

#include "controls/GradientLabel.h"
#include "controls/StripedList.h"
#include "fakewx/FakeWx.h"
#include "platform/MessageSink.h"
#include "setup/SpinField.h"
#include "support/TestPaths.h"

#include <QLineEdit>

namespace {

class TwcFirstStartTest : public HostingTest {
protected:
    // The fake server serves the stored answers, and the profile's ini is pointed at it and
    // written to disk before any window starts.
    TwcFirstStartTest()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/twc")) {
        fake.Start();
        IniFile ini(IniPath());
        fake.PointAt(ini);
        ini.UpdateFile();
        // Every message box is captured by its text and answered with 1, so the start never blocks
        // on a box.
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& r) {
            messages << r.message;
            return 1;
        });
        // The clock is fixed so that anything depending on the date is the same on every run.
        platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(10, 20)));
        pick = 2;
    }

    FakeWx fake;
    QStringList messages;
};

} // namespace

TEST_F(TwcFirstStartTest, PickerThenSetupEndWithTheServicesConditions) {
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        EXPECT_EQ(dialog.ActivePage(), TWxSetupDlg::LocationPage);
        EXPECT_EQ(dialog.glCurrentService->Caption(), " The Weather Channel");
        EXPECT_EQ(dialog.NumDays->Max(), 5);
        EXPECT_FALSE(dialog.WebImages->isHidden());
        QTest::keyClicks(dialog.Zipcode, "02108");
        // The search goes to the fake server and must find exactly one station, whose post code
        // then fills the location field.
        QTest::mouseClick(dialog.btnSearch, Qt::LeftButton);
        EXPECT_EQ(dialog.clLocations->count(), 1);
        EXPECT_EQ(dialog.Location->text(), "02108");
        return Press(dialog, dialog.btnOK);
    };
    Start();
    // The first refresh may take some time, so the test waits up to 20 seconds for the
    // temperature, the forecast days and the advisories to appear together.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return form->glTemperature->Caption() == "28°" && form->DayControlCount() > 0 &&
                   form->clbAdvisories->count() > 0;
        },
        20000));
    EXPECT_EQ(setupShown, 1);
    EXPECT_EQ(form->glService->Caption(), "From The Weather Channel");
    EXPECT_EQ(form->glLocation->Caption(), "For Boston, MA (02108)");
    EXPECT_EQ(form->DayControlCount(), 20); // the sample answer's ten days, two periods each
    // The captured search message comes first among the boxes.
    EXPECT_EQ(messages.value(0), "1 Station(s) found, matching all or some of the information provided.");
    ASSERT_EQ(dialogs.size(), 1); // the default image, answered "No"
    EXPECT_EQ(dialogs[0].caption, "Setup");

    const IniFile saved(IniPath());
    EXPECT_EQ(saved.ReadString("Service", "Default", ""), "Service2");
    EXPECT_EQ(saved.ReadString("Service2", "Name", ""), "TWC");
    EXPECT_EQ(saved.ReadString("Service2", "Location", ""), "02108");
    EXPECT_EQ(saved.ReadString("Service2", "Latitude", ""), "42.36");
    EXPECT_EQ(saved.ReadString("Service2", "Longitude", ""), "-71.06");
    EXPECT_FALSE(saved.ReadString("Service2", "CityName", "").contains("02108")); // a post code is not kept
}

// An image key that only the NWS has (a local radar, 24) does not count as the service's image.
TEST_F(TwcFirstStartTest, AnNwsImageAsksForTheServicesImage) {
    // This configuration replaces the one written in the constructor, so it is pointed at the fake
    // server again and saved.
    WriteConfig("[Service]\nDefault=Service2\n[Services]\nService2=The Weather Channel\n"
                "[Service2]\nName=TWC\nXML=/weather/local\nLocation=USMA0046\nRadar=24\n[Wx]\nNumDays=5\n");
    IniFile ini(IniPath());
    fake.PointAt(ini);
    ini.UpdateFile();
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        Tick(dialog.Tray);
        return Press(dialog, dialog.btnOK);
    };
    Create();
    // Ticking Tray and pressing OK is enough to make the window check the stored image key.
    form->OpenSetup(TWxSetupDlg::OptionsPage);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].caption, "Setup");
    EXPECT_EQ(dialogs[0].message,
              "You should also pick a Weather Image default from the Weather Options. Choose one now?");
    // The saved image key is expected to have changed from 24 to a value of at least 100.
    EXPECT_GE(form->Configuration()->ReadInteger("Service2", "Radar", 0), 100);
}
