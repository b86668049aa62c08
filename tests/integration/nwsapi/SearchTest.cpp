// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsApiFixture.h"

#include "services/core/WxLocationRec.h"
#include "support/TestPaths.h"

namespace {

// Adds nothing to NwsApiFixture, so each test here uses the fixture's service, fake server and
// recorded messages exactly as the fixture sets them up.
class NwsApiSearch : public NwsApiFixture {};

} // namespace

TEST_F(NwsApiSearch, ByStateAndCityOverEveryPage) {
    // The state is typed in lowercase, but the queries checked below carry "VA", so the search
    // upper-cases the state before it asks.
    service->Search("washington", "", "va", "", "");
    EXPECT_EQ(service->SearchNames(), QStringList({"Washington/Dulles International Airport, VA (KIAD)",
                                                   "Washington/Reagan National Airport, VA (KDCA)"}));
    EXPECT_EQ(service->SearchIDs(), QStringList({"KIAD", "KDCA"}));
    // Three pages: the third is empty and ends the walk although it names a next one.
    const QList<FakeRequest> pages = Requests("/stations");
    // The walk makes three requests: the first page, the page named by the first answer's cursor,
    // and a third page that is empty and stops the walk.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].query, "state=VA&limit=500");
    // The second query is the first one with the first answer's cursor appended unchanged, so the
    // cursor must be passed on exactly as the server sent it.
    EXPECT_EQ(pages[1].query, "state=VA&limit=500&cursor=eyJzIjo1MDB9");
    EXPECT_TRUE(messages.isEmpty()) << Report().toStdString();

    // Every query carries only state and limit, so the city is not sent. Here the state alone
    // yields five stations, while "washington" above kept two of them; the city filter is applied
    // to the gathered names.
    service->Search("", "", "VA", "", ""); // a state alone lists all its stations
    EXPECT_EQ(service->SearchNames().size(), 5);
}

TEST_F(NwsApiSearch, AStationThatRepeatsItsCursorCannotHoldTheSearch) {
    fake.Serve("NwsApi", "/stations?state=VA&limit=500&cursor=eyJzIjoxMDAwfQ",
               TempProfile::ReadFile(NIMBREL_SOURCE_DIR "/tests/fixtures/nwsapi/NwsApi/"
                                                        "stations?state=VA&limit=500&cursor=eyJzIjo1MDB9"),
               "application/geo+json");
    fake.Serve("NwsApi", "/stations?state=VA&limit=500&cursor=eyJzIjo1MDB9",
               TempProfile::ReadFile(NIMBREL_SOURCE_DIR "/tests/fixtures/nwsapi/NwsApi/"
                                                        "stations?state=VA&limit=500&cursor=eyJzIjo1MDB9")
                   .replace("eyJzIjoxMDAwfQ", "eyJzIjo1MDB9"),
               "application/geo+json");
    service->Search("Washington", "", "VA", "", "");
    EXPECT_EQ(service->SearchIDs().size(), 2);
    EXPECT_EQ(Requests("/stations").size(), 2);
}

TEST_F(NwsApiSearch, ByCoordinatesTheNearestStationsServeThatPoint) {
    // The point is typed with a space after the comma. The points request has no space, so the
    // coordinates are normalised before the request is built.
    service->Search("38.8894, -77.0353", "", "", "", "");
    EXPECT_EQ(Requests("/points/38.8894,-77.0353").size(), 1);
    ASSERT_EQ(service->SearchIDs().size(), 5);
    EXPECT_TRUE(service->SearchIDs().contains("KDCA"));
    TWxLocationRec rec;
    service->GetLocationInfoAt(int(service->SearchIDs().indexOf("KDCA")), rec);
    EXPECT_EQ(rec.Location, "KDCA");
    EXPECT_EQ(rec.Name, "Washington/Reagan National Airport, VA");
    EXPECT_EQ(rec.StateCode, "VA");
    EXPECT_EQ(rec.CountyCode, "VAC013");
    EXPECT_EQ(rec.Latitude, "38.8894"); // the typed point, not the station's
    EXPECT_EQ(rec.Longitude, "-77.0353");

    // A station found otherwise brings its own position.
    service->Search("Washington", "", "VA", "", "");
    // The new search replaces the earlier result list, so the index is looked up again in the
    // fresh SearchIDs.
    service->GetLocationInfoAt(int(service->SearchIDs().indexOf("KIAD")), rec);
    EXPECT_EQ(rec.Location, "KIAD");
    EXPECT_EQ(rec.Latitude, "38.9347");
    EXPECT_EQ(rec.Longitude, "-77.4472");
    EXPECT_TRUE(messages.isEmpty()) << Report().toStdString();
}

TEST_F(NwsApiSearch, AStationByItsIdentifier) {
    // The identifier is given in lowercase and KDCA is found, so identifiers are upper-cased
    // before matching.
    service->Search("", "", "", "", "kdca");
    EXPECT_EQ(service->SearchNames(), QStringList({"Washington/Reagan National Airport, VA (KDCA)"}));
}

TEST_F(NwsApiSearch, APostalCodeAloneGetsAClearMessage) {
    service->Search("", "", "", "20001", "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("does not search by postal code")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("city and state")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("\"lat,lon\"")) << messages[0].toStdString();
    EXPECT_TRUE(fake.Requests("NwsApi").isEmpty());
    EXPECT_TRUE(service->SearchNames().isEmpty());

    messages.clear();
    // A city without a state gets its own message instead of a search.
    service->Search("Springfield", "", "", "", "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("give the state too")) << messages[0].toStdString();
}

TEST_F(NwsApiSearch, NothingFoundSaysSoAndAnUnknownStationResolvesToNothing) {
    service->Search("Atlantis", "", "VA", "", "");
    EXPECT_TRUE(service->SearchNames().isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("No observation station was found")) << messages[0].toStdString();

    TWxLocationRec rec;
    rec.Name = "kept";
    service->GetLocationInfo("KZZZ", rec);
    EXPECT_EQ(rec.Location, "");
    EXPECT_EQ(rec.Name, "kept");
    // A path-like identifier also leaves Location empty.
    service->GetLocationInfo("../../etc", rec);
    EXPECT_EQ(rec.Location, "");
    EXPECT_EQ(Requests("/stations/KZZZ").size(), 1);
}
