// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsFixture.h"

#include "services/core/XsdDateTime.h"
#include "services/nws/NWSAlerts.h"

namespace {

// Alerts() is null whenever the service holds no list, so Events() tests it on every pass and
// returns an empty list in that case.
class NwsAlerts : public NwsFixture {
protected:
    TAlerts* Alerts() const { return service->Alerts(); }
    QStringList Events() const {
        QStringList events;
        for (int i = 0; Alerts() && i < Alerts()->Count(); ++i)
            events << Alerts()->Items(i)->GetEvent();
        return events;
    }
};

} // namespace

TEST_F(NwsAlerts, ACountyKeepsTheAdvisoriesWhoseFirstAreaNamesIt) {
    // A fixed clock lets the test compare LastUpdate with Now() exactly.
    platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(9, 45)));
    ini.WriteString("Service0", "CountyCode", "Suffolk");
    service->RefreshAlerts();
    // alertsLoaded counts the loaded events, so 1 shows that a single refresh raised exactly one.
    ASSERT_EQ(alertsLoaded, 1);
    // The wind advisory names Suffolk only in its second area; "TOR" is too short to be an advisory.
    EXPECT_EQ(Events(), QStringList({"Winter Storm Warning", "Special Weather Statement"}));
    EXPECT_EQ(Alerts()->LastUpdate, platform::Now());
    EXPECT_EQ(Alerts()->GetSent(), ParseXsdDateTime("2026-12-12T09:40:00-05:00"));
    EXPECT_EQ(Alerts()->GetReferences(), "http://www.weather.gov/alerts/ma.html");
    EXPECT_EQ(
        Alerts()->GetNote(),
        "Current Watches, Warnings and Advisories for Massachusetts Issued by the National Weather Service");
    EXPECT_EQ(Alerts()->GetStatus(), "Actual");

    const TCustomAlertItem* warning = Alerts()->Items(0);
    EXPECT_EQ(warning->GetHeadline(), "WINTER STORM WARNING IN EFFECT UNTIL 7 PM EST SUNDAY");
    EXPECT_EQ(warning->GetCategory(1), "Transport");
    // Indexes past the end read as "", not as an error.
    EXPECT_EQ(warning->GetCategory(5), "");
    EXPECT_EQ(warning->GetAreaDesc(1), "Essex");
    EXPECT_EQ(warning->GetAreaDesc(2), "");
    EXPECT_EQ(warning->GetGeocode(0), "025025");
    EXPECT_EQ(warning->GetEffective(), ParseXsdDateTime("2026-12-12T09:40:00-05:00"));
    EXPECT_EQ(warning->GetExpires(), ParseXsdDateTime("2026-12-13T19:00:00-05:00"));
    EXPECT_EQ(warning->GetWeb(), "http://www.weather.gov/alerts/ma.html#MAZ015.BOXWSWBOX.094000");
    // The item's Timestamp equals the list's Sent time, not its own Effective time.
    EXPECT_EQ(warning->Timestamp, Alerts()->GetSent());
    EXPECT_EQ(static_cast<const TNWSAlertItem*>(Alerts()->Items(1))->InfoIndex, 4);
}

TEST_F(NwsAlerts, TheCountyMatchesWhateverItsCase) {
    // The station search stores the county as the station index spells it: in capitals.
    ini.WriteString("Service0", "CountyCode", "SUFFOLK");
    service->RefreshAlerts();
    EXPECT_EQ(Events(), QStringList({"Winter Storm Warning", "Special Weather Statement"}));
}

TEST_F(NwsAlerts, WithoutACountyEveryRealAdvisoryIsKept) {
    service->RefreshAlerts();
    EXPECT_EQ(Events(), QStringList({"Winter Storm Warning", "Wind Advisory", "Flood Watch",
                                     "Special Weather Statement"}));
    // A date written with a blank reads as none.
    EXPECT_FALSE(Alerts()->Items(2)->GetEffective().isValid());
    EXPECT_EQ(service->GetAlertURL(), service->GetHttpBase() + "/alerts/ma.cap");
}

// A refresh that keeps no advisory clears the list to null and still counts as loaded, so
// alertsLoaded reaches 2.
TEST_F(NwsAlerts, NothingKeptOrNothingFetchedLeavesNoAdvisories) {
    service->RefreshAlerts();
    ASSERT_TRUE(Alerts());
    ini.WriteString("Service0", "StateCode", "ct"); // only a too-short event
    service->RefreshAlerts();
    EXPECT_EQ(Alerts(), nullptr);
    EXPECT_EQ(alertsLoaded, 2);

    ini.WriteString("Service0", "StateCode", "vt"); // no such feed
    // A failed fetch also leaves no list, but it raises no loaded event; the count stays 2 and it
    // adds one failure instead.
    service->RefreshAlerts();
    EXPECT_EQ(Alerts(), nullptr);
    EXPECT_EQ(alertsLoaded, 2);
    EXPECT_EQ(failures.size(), 1);
}

// The RI feed makes the refresh stop with a message, so alertsLoaded stays 1 and the four
// advisories from the first refresh remain.
TEST_F(NwsAlerts, AnAdvisoryWithoutAreaEndsTheRefreshAndKeepsTheLastList) {
    service->RefreshAlerts();
    ASSERT_EQ(Events().size(), 4);
    ini.WriteString("Service0", "StateCode", "RI");
    service->RefreshAlerts();
    EXPECT_EQ(alertsLoaded, 1);
    EXPECT_EQ(Events().size(), 4);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Nimbrel: The advisory \"Coastal Flood Advisory\" names no area.");
}

TEST_F(NwsAlerts, MissingStateAsksForSetup) {
    ini.WriteString("Service0", "StateCode", "");
    service->RefreshAlerts();
    // An empty state makes the service ask for setup twice, with 0 each time, and send nothing to
    // NwsWeb.
    EXPECT_EQ(setupRequests, QList<int>({0, 0}));
    EXPECT_TRUE(fake.Requests("NwsWeb").isEmpty());
}

TEST(NwsAlertItem, ReadsNothingWithoutInfoAndShortHeadlinesAreEmpty) {
    // An item without Info reads as empty everywhere rather than dereferencing nothing.
    TNWSAlertItem item;
    EXPECT_EQ(item.GetEvent(), "");
    EXPECT_EQ(item.GetGeocode(0), "");
    EXPECT_FALSE(item.GetExpires().isValid());
    struct Case {
        const char* headline;
        const char* shown;
    };
    // Quotes around a headline are stripped: "\"X\"" shows as X, while one or two bare quote marks
    // leave nothing. The same item is reused and its Info replaced on each pass.
    for (const Case c : {Case{"", ""}, Case{"\"", ""}, Case{"\"\"", ""}, Case{"\"X\"", "X"}}) {
        auto info = std::make_shared<NwsCapInfo>();
        info->headline = c.headline;
        info->areas.push_back({"Kent", {}});
        item.Info = info;
        EXPECT_EQ(item.GetHeadline(), c.shown) << c.headline;
        EXPECT_EQ(item.GetGeocode(0), ""); // an area without a code
    }
}
