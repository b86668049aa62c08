// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog on the National Weather Service client, against the recorded NWS pages played by fakewx.
#include "SetupFixture.h"

#include "controls/StripedList.h"
#include "fakewx/FakeWx.h"
#include "platform/MessageSink.h"
#include "services/nws/NWxService.h"
#include "support/TestPaths.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test starts the fake server on the recorded NWS pages and points the ini at it. It then
// creates an NWS service in section 0 of that ini and checks its connection, so a test can open
// the dialog on it at once.
class SetupNwsTest : public SetupTest {
protected:
    SetupNwsTest()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nws")) {
        fake.Start();
        fake.PointAt(ini);
        InstallMessageDialogSink(); // the service's count message comes as a message dialog
        nws = TCustomWxService::CreateService<TNWxService>(&owner, 0, &ini);
        nws->CheckConnection();
    }
    // Clears both platform handlers so that messages raised after this fixture is gone are not
    // delivered into its sinks.
    ~SetupNwsTest() override {
        platform::SetMessageHandler(nullptr);
        platform::SetNoticeHandler(nullptr);
    }

    // Collects the query string of every request the fake recorded under NcdcSearch, in order.
    // Tests read value(0), which yields an empty string when no search was sent.
    QStringList NcdcQueries() const {
        QStringList queries;
        for (const FakeRequest& request : fake.Requests("NcdcSearch"))
            queries << request.query;
        return queries;
    }

    FakeWx fake;
    QObject owner;
    // A QPointer becomes null if owner destroys the service, rather than dangling.
    QPointer<TNWxService> nws;
};

} // namespace

// A search by zip code alone sends one NcdcSearch query, lists a single station and reports the
// count. It adopts that station along with its state and county, and the zip code itself never
// reaches the ini.
TEST_F(SetupNwsTest, APostCodeAloneFindsTheStationAndIsNotStored) {
    OpenOn(nws);
    Type(dialog->Zipcode, "02128");
    Click(dialog->btnSearch);
    EXPECT_EQ(NcdcQueries().value(0), "WWDI~StnSrch~Zipcode~02128");
    ASSERT_EQ(dialog->clLocations->count(), 1);
    EXPECT_EQ(dialog->clLocations->ItemText(0), "BOSTON LOGAN INTERNATIONAL AIRPORT, MA, US");
    // The count message arrives through the message dialog sink and carries the service's title as
    // its caption.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first().caption, nws->GetTitle());
    EXPECT_TRUE(messages.first().message.startsWith("1 Station(s) found"));
    // The only result is taken over: the station and its details.
    EXPECT_EQ(dialog->Location->text(), "KBOS");
    EXPECT_EQ(IniValue("Service0", "Location"), "KBOS");
    EXPECT_EQ(IniValue("Service0", "StateCode"), "MA");
    EXPECT_FALSE(IniValue("Service0", "CountyCode").isEmpty());
    EXPECT_FALSE(ini.Text().contains("02128"));
}

// A city and state search lists several stations. The first row is selected, stored as the
// location together with the office site, and marks the location edited, which enables OK.
TEST_F(SetupNwsTest, ACityAndStateSearchTakesTheFirstStationAndItsOffice) {
    OpenOn(nws);
    Type(dialog->CityName, "Boston");
    Type(dialog->StateCode, "MA");
    Click(dialog->btnSearch);
    ASSERT_GT(dialog->clLocations->count(), 1);
    EXPECT_EQ(dialog->clLocations->ItemIndex(), 0);
    EXPECT_FALSE(dialog->Location->text().isEmpty());
    EXPECT_EQ(IniValue("Service0", "Location"), dialog->Location->text());
    EXPECT_EQ(IniValue("Service0", "Site"), "box");
    EXPECT_TRUE(dialog->LocationEdited);
    EXPECT_TRUE(dialog->btnOK->isEnabled());
}

// When a stored station is already set, the dialog selects its row when it opens and writes
// nothing. ItemIndex indexes the service's SearchIDs, and Cancel clears the names the search left.
TEST_F(SetupNwsTest, ReopeningWithAStationSelectsItWithoutWriting) {
    ini.WriteString("Service0", "Location", "KBOS");
    ini.WriteString("Service0", "CityName", "Boston");
    ini.WriteString("Service0", "StateCode", "MA");
    OpenOn(nws);
    const int selected = dialog->clLocations->ItemIndex();
    ASSERT_GE(selected, 0);
    EXPECT_EQ(nws->SearchIDs().value(selected), "KBOS");
    EXPECT_TRUE(dialog->WrittenValues().isEmpty());
    Click(dialog->btnCancel);
    EXPECT_TRUE(nws->SearchNames().isEmpty());
}
