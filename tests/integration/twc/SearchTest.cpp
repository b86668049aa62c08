// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwcFixture.h"

namespace {

class TwcSearch : public TwcFixture {
protected:
    // The message every search ends with, naming how many stations matched; it is expected even
    // when none did.
    QString Found(int count) const {
        return QStringLiteral(
                   "The Weather Channel: %1 Station(s) found, matching all or some of the information "
                   "provided.")
            .arg(count);
    }
    QString LastQuery() const { return Requests("TwcFeed").last().query; }
};

} // namespace

TEST_F(TwcSearch, ACityFindsItsPlacesInNameOrder) {
    service->Search("Boston", "", "", "", "");
    // Names come back sorted, and the IDs keep the order of their names, so USMA0046 is second.
    EXPECT_EQ(service->SearchNames(), QStringList({"Boston, GA", "Boston, MA", "Boston, United Kingdom",
                                                   "Boston, VA", "Boston/Logan Intl Arpt, MA"}));
    EXPECT_EQ(service->SearchIDs(),
              QStringList({"USGA0059", "USMA0046", "UKXX0018", "USVA0085", "USMA0045"}));
    EXPECT_EQ(messages, QStringList({Found(5)}));
    EXPECT_EQ(Requests("TwcFeed").last().path, "/search/search");
    EXPECT_EQ(LastQuery(), "where=Boston");
    // The parsed answer is not kept once the search is over.
    EXPECT_EQ(service->SearchRoot, nullptr);
}

// The fields follow each other without a separator: city, post code, county, state, location.
TEST_F(TwcSearch, TheFieldsAreJoinedBehindTheSearchPath) {
    // The fields are listed in Search's argument order (city, county, state, zip, location), while
    // the query joins them as city, zip, county, state, location: "A", "B", "C", "D", "E" gives
    // where=ADBCE.
    struct Case {
        const char *city, *county, *state, *zip, *location;
        const char* query;
        int found;
    };
    const Case cases[] = {
        {"Boston", "", "", "02108", "", "where=Boston02108", 1},
        {"", "", "", "02108", "", "where=02108", 1},
        {"New York", "", "", "", "", "where=New+York", 2},
        {"Xyzzy", "", "", "", "", "where=Xyzzy", 0},
        {"A", "B", "C", "D", "E", "where=ADBCE", 0},
    };
    for (const Case& c : cases) {
        messages.clear();
        service->Search(c.city, c.county, c.state, c.zip, c.location);
        EXPECT_EQ(LastQuery(), c.query);
        EXPECT_EQ(service->SearchNames().size(), c.found) << c.query;
        EXPECT_EQ(messages, QStringList({Found(c.found)})) << c.query;
    }
}

// A garbage answer or a failed request is reported, and the count says none was found.
TEST_F(TwcSearch, BadAnswersFindNothing) {
    // A good search first, so the bad answers below must clear results that are already there.
    service->Search("Boston", "", "", "", "");
    for (const char* city : {"Garbage", "Missing"}) {
        messages.clear();
        failures.clear();
        service->Search(city, "", "", "", "");
        EXPECT_TRUE(service->SearchNames().isEmpty()) << city;
        EXPECT_EQ(messages, QStringList({Found(0)})) << city;
        EXPECT_EQ(failures.size(), 1) << city;
    }
    // A weather document where a search result is expected.
    Route("TwcFeed GET /search/search?where=Weather body=%3Cweather/%3E");
    service->Search("Weather", "", "", "", "");
    EXPECT_TRUE(failures.last().endsWith("not a search result.")) << failures.last().toStdString();

    // Without a server there is no request and no message.
    ini.WriteString("Service2", "httpBase", "");
    messages.clear();
    // With httpBase empty, the search sends nothing and reports no count.
    service->Search("Boston", "", "", "", "");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TwcSearch, AnAnswerOfThousandsOfPlaces) {
    const int cap = TCustomWxService::MaxSearchResults;
    QByteArray many = "<search ver=\"2.0\">";
    for (int i = 0; i < cap + 10; ++i)
        many += QStringLiteral("<loc id=\"USXX%1\" type=\"1\">Springfield %1</loc>")
                    .arg(i, 4, 10, QChar('0'))
                    .toUtf8();
    fake.Serve("TwcFeed", "/search/search?where=Springfield", many + "</search>", "text/xml");
    service->Search("Springfield", "", "", "", "");
    // A search keeps its first results up to the cap and says that more matched.
    ASSERT_EQ(service->SearchNames().size(), cap);
    EXPECT_TRUE(service->SearchResultsCapped());
    EXPECT_EQ(service->SearchNames().first(), "Springfield 0000");
    // The last kept ID is number cap - 1, so the first cap entries of the answer are the ones
    // kept.
    EXPECT_EQ(service->SearchIDs().last(), QStringLiteral("USXX%1").arg(cap - 1, 4, 10, QChar('0')));
}

TEST_F(TwcSearch, ALocationCodeResolvesToItsPlace) {
    TWxLocationRec rec;
    // Fields the record already holds are set to "kept" to show that resolving a code leaves them
    // untouched.
    rec.Place = "kept";
    rec.CountyCode = "kept";
    service->GetLocationInfo("USMA0046", rec);
    EXPECT_EQ(rec.Name, "Boston, MA (02108)");
    EXPECT_EQ(rec.Location, "USMA0046");
    EXPECT_EQ(rec.Latitude, "42.36");
    EXPECT_EQ(rec.Longitude, "-71.06");
    EXPECT_EQ(rec.Place, "kept");
    EXPECT_EQ(rec.CountyCode, "kept");
    // Here the credentials come before link=xoap.
    EXPECT_EQ(Requests("TwcFeed").last().query, "&prod=xoap&par=4718093526&key=3c5e0a9d2f64b817&link=xoap");
    EXPECT_EQ(service->WeatherRoot, nullptr);

    service->Search("New York", "", "", "", "");
    TWxLocationRec second;
    // "New York" matched two places; index 1 is the second, USNY0998.
    service->GetLocationInfoAt(1, second);
    EXPECT_EQ(second.Location, "USNY0998");
    TWxLocationRec none;
    // Indexes 2 and -1 lie outside the two results and leave the record empty.
    service->GetLocationInfoAt(2, none);
    service->GetLocationInfoAt(-1, none);
    EXPECT_TRUE(none.Location.isEmpty());

    failures.clear();
    TWxLocationRec unknown;
    // An unknown code leaves the name empty and reports one failure.
    service->GetLocationInfo("NOWHERE", unknown);
    EXPECT_TRUE(unknown.Name.isEmpty());
    EXPECT_EQ(failures.size(), 1);
}
