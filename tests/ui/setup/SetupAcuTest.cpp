// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog on the AccuWeather client, against the AccuWeather sample documents played by fakewx.
#include "SetupFixture.h"

#include "controls/CheckLabel.h"
#include "controls/StripedList.h"
#include "fakewx/FakeWx.h"
#include "platform/MessageSink.h"
#include "services/acu/AcuService.h"
#include "setup/SpinField.h"
#include "support/TestPaths.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class SetupAcuTest : public SetupTest {
protected:
    // The fake is started and the configuration filled before CreateService, which is handed this
    // same ini.
    SetupAcuTest()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/acu")) {
        fake.Start();
        fake.PointAt(ini);
        // Section 1 is the one the service below is created with.
        ini.WriteString("Service", "Default", "Service1");
        InstallMessageDialogSink(); // the service's count message comes as a message dialog
        acu = TCustomWxService::CreateService<TAcuService>(&owner, 1, &ini);
        acu->CheckConnection();
    }
    // Clears the message and notice handlers so the next test does not inherit this test's sink.
    ~SetupAcuTest() override {
        platform::SetMessageHandler(nullptr);
        platform::SetNoticeHandler(nullptr);
    }

    // Keeps only the city-find requests made to AcuFeed, in the order sent; an empty list makes
    // value(0) yield an empty string, so a missing search fails the check without crashing.
    QStringList Searches() const {
        QStringList queries;
        for (const FakeRequest& request : fake.Requests("AcuFeed"))
            if (request.path.endsWith("city-find.asp"))
                queries << request.query;
        return queries;
    }

    // Members are destroyed in reverse order: the QPointer first, then the owner, which deletes
    // the service, and the fake last, so the service never outlives the fake.
    FakeWx fake;
    QObject owner;
    QPointer<TAcuService> acu;
};

} // namespace

TEST_F(SetupAcuTest, ACitySearchListsThePlacesAndTakesTheFirst) {
    OpenOn(acu);
    Type(dialog->CityName, "Springfield");
    Type(dialog->Zipcode, "65801");
    Click(dialog->btnSearch);
    // The post code typed beside the city is not part of the query.
    EXPECT_EQ(Searches().value(0), "Location=Springfield"); // the city only
    ASSERT_EQ(dialog->clLocations->count(), 5);
    EXPECT_EQ(dialog->clLocations->ItemText(2), "Springfield, Illinois");
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first().caption, "AccuWeather.com");
    EXPECT_TRUE(messages.first().message.startsWith("5 Station(s) found"));
    // With no location stored, the first row is selected and its code goes into the Location
    // field.
    EXPECT_EQ(dialog->clLocations->ItemIndex(), 0);
    EXPECT_EQ(dialog->Location->text(), "cityId:2627458");
}

TEST_F(SetupAcuTest, APostCodeResolvesToItsPlace) {
    OpenOn(acu);
    Type(dialog->Zipcode, "16801");
    Click(dialog->btnSearch);
    ASSERT_EQ(dialog->clLocations->count(), 1);
    EXPECT_EQ(dialog->clLocations->ItemText(0), "State College, Pennsylvania");
    // Here the post code itself becomes the stored location, and the state code comes from the
    // record the service resolves.
    EXPECT_EQ(dialog->Location->text(), "16801");
    EXPECT_EQ(IniValue("Service1", "Location"), "16801");
    EXPECT_EQ(IniValue("Service1", "StateCode"), "PA");
    EXPECT_EQ(dialog->Latitude->text(), "40.79339");
}

TEST_F(SetupAcuTest, FiveForecastDaysAndNoForecastSoundOrOffice) {
    OpenOn(acu);
    // Minimum and maximum are both 5, so the days field cannot be moved.
    EXPECT_EQ(dialog->NumDays->Min(), 5);
    EXPECT_EQ(dialog->NumDays->Max(), 5);
    EXPECT_FALSE(dialog->fNotifySound->isEnabled());
    EXPECT_TRUE(dialog->btnWFO->isHidden());
}
