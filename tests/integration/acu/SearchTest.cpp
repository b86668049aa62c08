// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcuFixture.h"

#include <QUrl>

namespace {

class AcuSearch : public AcuFixture {
protected:
    // Only requests to the city search script count, so weather-data requests made by
    // GetLocationInfo do not show up here.
    QList<FakeRequest> Searches() const { return FeedRequests("city-find.asp"); }
};

} // namespace

TEST_F(AcuSearch, FindsUsInternationalAndExtraCities) {
    // The arguments are city, county, state, zip and location, in the order of the Case fields
    // below.
    service->Search("Springfield", "", "", "", "");
    EXPECT_EQ(service->SearchNames(),
              QStringList({"Springfield Gardens, New York", "Springfield, Australia (Queensland)",
                           "Springfield, Illinois", "Springfield, Massachusetts", "Springfield, Missouri"}));
    // SearchIDs runs parallel to SearchNames, so index 1 is the ID of the Queensland entry.
    EXPECT_EQ(service->SearchIDs()[1], "OCN|AU|QLD|SPRINGFIELD");
    EXPECT_EQ(
        messages,
        QStringList(
            {"AccuWeather.com: 5 Station(s) found, matching all or some of the information provided."}));
    // One search sends exactly one request, whatever the number of cities found.
    EXPECT_EQ(Searches().size(), 1);
}

TEST_F(AcuSearch, OnlyTheFirstValueGivenIsSent) {
    struct Case {
        const char *city, *county, *state, *zip, *location;
        const char* query;
    };
    // The rows show the order in which a value is chosen: city, then zip, then county, then state,
    // then location. Spaces go as '+', and '&' is percent-encoded; with nothing given, an empty
    // Location is still sent.
    const Case cases[] = {
        {"State College", "Centre", "PA", "16801", "x", "Location=State+College"},
        {"", "Centre", "PA", "16801", "", "Location=16801"},
        {"", "Centre County", "PA", "", "", "Location=Centre+County"},
        {"", "", "P&A", "", "", "Location=P%26A"},
        {"", "", "", "", "EUR|FR|FR012|PARIS", "Location=EUR|FR|FR012|PARIS"},
        {"", "", "", "", "", "Location="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        fake.ClearRequests();
        service->Search(c.city, c.county, c.state, c.zip, c.location);
        ASSERT_EQ(Searches().size(), 1);
        // Both sides are decoded before comparing, so it does not matter which characters the
        // service leaves unencoded.
        EXPECT_EQ(QUrl::fromPercentEncoding(Searches()[0].query.toUtf8()),
                  QUrl::fromPercentEncoding(QByteArray(c.query)));
    }
}

TEST_F(AcuSearch, EmptyAndGarbageAnswersFindNothing) {
    // A search with results runs first, so each case below shows that an empty or broken answer
    // clears the earlier list instead of keeping it.
    service->Search("Springfield", "", "", "", "");
    ASSERT_EQ(service->SearchNames().size(), 5);
    struct Case {
        const char* city;
        const char* failure;
    };
    for (const Case c :
         {Case{"Nowhereville", nullptr}, Case{"Garbage", "not well-formed"}, Case{"Unknown", "404"}}) {
        SCOPED_TRACE(c.city);
        messages.clear();
        failures.clear();
        service->Search(c.city, "", "", "", "");
        EXPECT_TRUE(service->SearchNames().isEmpty());
        EXPECT_EQ(messages, QStringList({"AccuWeather.com: 0 Station(s) found, matching all or some of the "
                                         "information provided."}));
        EXPECT_EQ(failures.size(), c.failure ? 1 : 0);
        if (c.failure) {
            EXPECT_TRUE(failures[0].contains(c.failure)) << failures[0].toStdString();
        }
    }
    // An empty adc_database document finds nothing. A document with another root element is
    // reported as a failure as well.
    fake.Serve("AcuFeed", "/widget/nimbrel/city-find.asp?Location=Weather", "<adc_database/>");
    service->Search("Weather", "", "", "", "");
    EXPECT_TRUE(service->SearchNames().isEmpty());
    fake.Serve("AcuFeed", "/widget/nimbrel/city-find.asp?Location=Other", "<current_observation/>");
    failures.clear();
    service->Search("Other", "", "", "", "");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("not an AccuWeather search document")) << failures[0].toStdString();
}

TEST_F(AcuSearch, ACountBeyondTheListedCitiesStopsAtTheLastOne) {
    // The citylist counts claim far more cities than are listed. Reading stops after the two
    // location elements instead of trusting the counts.
    fake.Serve("AcuFeed", "/widget/nimbrel/city-find.asp?Location=Few",
               "<adc_database><citylist us='2000000000' intl='2000000000' extra_cities='0'>"
               "<location city='A' state='B' location='1'/><location city='C' state='D' location='2'/>"
               "</citylist></adc_database>");
    service->Search("Few", "", "", "", "");
    EXPECT_EQ(service->SearchNames(), QStringList({"A, B", "C, D"}));
}

TEST_F(AcuSearch, ALocationCodeResolvesToItsPlace) {
    TWxLocationRec rec;
    rec.CountyCode = "untouched";
    // GetLocationInfo runs a search for the code and then a weather-data request, and takes the
    // coordinates from that. It fills only the fields checked here; CountyCode keeps the value set
    // above.
    service->GetLocationInfo("16801", rec);
    EXPECT_EQ(rec.Name, "State College, Pennsylvania");
    EXPECT_EQ(rec.Location, "16801");
    EXPECT_EQ(rec.StateCode, "PA");
    EXPECT_EQ(rec.Latitude, "40.79339");
    EXPECT_EQ(rec.Longitude, "-77.86000");
    EXPECT_EQ(rec.CountyCode, "untouched");
    EXPECT_EQ(Searches()[0].query, "Location=16801");
    EXPECT_EQ(FeedRequests("weather-data.asp")[0].query, "location=16801&metric=0");
    // currentLoaded comes from the fixture; it stays 0 because resolving a place does not count as
    // a current-conditions load.
    EXPECT_EQ(currentLoaded, 0); // resolving a place is no refresh

    // By index after a search; an index outside the results leaves the record alone.
    service->Search("Springfield", "", "", "", "");
    TWxLocationRec other;
    // The Springfield search gave five results, so index 7 is out of range and the record stays
    // empty.
    service->GetLocationInfoAt(7, other);
    EXPECT_EQ(other.Name, "");
    failures.clear();
    service->GetLocationInfoAt(2, other); // Illinois: the fake has no weather for it
    EXPECT_EQ(other.Name, "Springfield, Illinois");
    // This result's Location is a "cityId:" form. No weather comes back for it, so StateCode stays
    // empty and one failure is recorded.
    EXPECT_EQ(other.Location, "cityId:328774");
    EXPECT_EQ(other.StateCode, "");
    EXPECT_EQ(failures.size(), 1);
}
