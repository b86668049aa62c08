// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class NwsStations : public NwsFixture {
protected:
    // The station index is cached under this name in the profile's Cache directory.
    QString IndexFile() const { return Cache() + "NWSStations.xml"; }
    // Counts fetches of the index from the fake web host; each test clears requests before
    // counting.
    int IndexDownloads() const { return RequestCount("NwsWeb", "/data/current_obs/index.xml"); }

    // A cached index that claims to be this many days old and names one made-up station.
    void CacheIndex(int daysOld) {
        // The cached index holds one made-up station, so its name shows whether the cache or a
        // fresh download was used.
        TempProfile::WriteFile(IndexFile(),
                               "<wx_station_index><station><station_id>KZZZ</station_id><state>MA"
                               "</state><station_name>Cached Field</station_name></station>"
                               "</wx_station_index>");
        QFile file(IndexFile());
        // The file is opened because setFileTime works only on an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The age is counted from platform::Now(), so it is measured against the test clock and
        // not the real one.
        const QDateTime stamp = platform::Now().addDays(-daysOld);
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    QStringList Names() const { return service->SearchNames(); }
};

} // namespace

TEST_F(NwsStations, TheIndexIsReusedForThreeDaysThenFetchedAgain) {
    platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    struct Case {
        int daysOld;
        bool downloaded;
    };
    // An index 3 days old is used as it is; at 4 days old it is fetched again.
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.daysOld);
        fake.ClearRequests();
        CacheIndex(c.daysOld);
        service->Search("", "", "", "", "KZZZ");
        EXPECT_EQ(IndexDownloads(), c.downloaded ? 1 : 0);
        // The downloaded index from the fake has no KZZZ, so "Cached Field, MA" is listed only
        // when the cache was used.
        EXPECT_EQ(Names().contains("Cached Field, MA"), !c.downloaded);
    }
    // The downloaded index stays for the next time.
    EXPECT_TRUE(QFileInfo::exists(IndexFile()));
    // ClearCache keeps the station index.
    service->ClearCache();
    EXPECT_TRUE(QFileInfo::exists(IndexFile()));
}

TEST_F(NwsStations, ACachedFileThatIsNoIndexIsFetchedAgainAndNotKept) {
    // Valid index markup padded with 17 << 20 spaces, 17 MiB, inside a comment, so only its size
    // keeps it from being used.
    QByteArray padded = "<wx_station_index><!-- " + QByteArray(17 << 20, ' ') +
                        " --><station><station_id>KZZZ</station_id><state>MA</state>"
                        "<station_name>Cached Field</station_name></station></wx_station_index>";
    const struct {
        const char* name;
        QByteArray cached;
    } cases[] = {
        {"a SOAP fault", "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"urn:x\"><SOAP-ENV:Body><SOAP-ENV:Fault>"
                         "<faultcode>SOAP-ENV:Server</faultcode></SOAP-ENV:Fault></SOAP-ENV:Body>"
                         "</SOAP-ENV:Envelope>"},
        {"another document", "<current_observation><location>Boston</location></current_observation>"},
        {"an index without stations", "<wx_station_index></wx_station_index>"},
        {"an index above the document cap", padded},
    };
    // Each case writes a cached file that is not a usable index; the search must download a fresh
    // index and list its stations in place of the cached one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.ClearRequests();
        TempProfile::WriteFile(IndexFile(), c.cached);
        service->Search("", "", "", "", "KBOS");
        EXPECT_EQ(IndexDownloads(), 1);
        EXPECT_TRUE(Names().contains("Boston, Logan International Airport, MA"))
            << Names().join('|').toStdString();
        EXPECT_FALSE(Names().contains("Cached Field, MA"));
    }
    // Frees the 17 MiB buffer before the rest of the test.
    padded.clear();

    // A server that answers with something else: nothing is kept for the next three days.
    Route("NwsWeb GET /data/current_obs/index.xml body=%3Cwx_station_index/%3E");
    // The cached file is removed first, so the check below shows that nothing was written.
    QFile::remove(IndexFile());
    service->Search("", "", "", "", "KBOS");
    EXPECT_FALSE(QFileInfo::exists(IndexFile()));
}

// A refetch that brings no index never destroys the old one: it serves on, and the failure is reported.
TEST_F(NwsStations, AnOldIndexServesOnWhenTheNewOneCannotBeHad) {
    platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    // Five ways to get no index: a 500, an empty answer, a cut-off answer, an index with no
    // stations and one whose markup is never closed.
    for (const char* route : {"status=500", "empty", "truncate", "body=%3Cwx_station_index/%3E",
                              "body=%3Cwx_station_index%3E%3Cstation%3E"}) {
        SCOPED_TRACE(route);
        failures.clear();
        fake.ClearRequests();
        // The cache is 4 days old, so every pass tries a refetch.
        CacheIndex(4);
        const QByteArray old = TempProfile::ReadFile(IndexFile());
        Route(QStringLiteral("NwsWeb GET /data/current_obs/index.xml ") + route);
        service->Search("", "", "", "", "KZZZ");
        EXPECT_EQ(IndexDownloads(), 1);
        EXPECT_TRUE(Names().contains("Cached Field, MA")) << Names().join('|').toStdString();
        // The old file is still there, byte for byte.
        EXPECT_EQ(TempProfile::ReadFile(IndexFile()), old);
        EXPECT_FALSE(failures.filter("/data/current_obs/index.xml").isEmpty())
            << failures.join('\n').toStdString();
        // No other file matching NWSStations* is left in the cache.
        EXPECT_EQ(QDir(Cache()).entryList({"NWSStations*"}, QDir::Files), QStringList({"NWSStations.xml"}));
    }
}

TEST_F(NwsStations, AHugeMatchListsTheFirstFiveThousandAndSaysSo) {
    QByteArray index = "<wx_station_index>";
    // 6000 stations in MA, numbered K1000 to K6999, so a state search matches more than the cap.
    for (int i = 0; i < 6000; ++i)
        index += "<station><station_id>K" + QByteArray::number(1000 + i) +
                 "</station_id><state>MA</state>"
                 "<station_name>Field " +
                 QByteArray::number(i) + "</station_name></station>";
    TempProfile::WriteFile(IndexFile(), index + "</wx_station_index>");
    // The NCDC search answers 404, so every name comes from the cached index.
    Route("NcdcSearch GET /cgi-win/wwcgi.dll status=404");
    service->Search("", "", "MA", "", "");
    EXPECT_EQ(Names().size(), 5000);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              "The US National Weather Service: 5000 Station(s) found, matching all or some of the "
              "information provided.\nMore stations match; only the first 5000 are listed. Add "
              "details to narrow the search.");
}

TEST_F(NwsStations, AStateAloneListsEveryStationOfThatState) {
    // Only the state is given; every listed name must end with ", RI".
    service->Search("", "", "RI", "", "");
    ASSERT_FALSE(Names().isEmpty());
    for (const QString& name : Names())
        EXPECT_TRUE(name.endsWith(", RI")) << name.toStdString();
    EXPECT_TRUE(Names().contains("Providence, T. F. Green Airport, RI"));
    // SearchIDs lines up with Names by position, so the ID at a name's index belongs to that name.
    EXPECT_EQ(service->SearchIDs().value(Names().indexOf("Providence, T. F. Green Airport, RI")), "KPVD");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "The US National Weather Service: " + QString::number(Names().size()) +
                               " Station(s) found, matching all or some of the information provided.");
    // The NCDC query for a state: "State~RI~A".
    EXPECT_EQ(fake.Requests("NcdcSearch").value(0).query, "WWDI~StnSrch~State~RI~A");
}

TEST_F(NwsStations, ACityFindsIndexStationsAndTheNcdcList) {
    // A city search merges stations from the index with the NCDC list.
    service->Search("Boston", "", "", "", "");
    EXPECT_TRUE(Names().contains("Boston, Logan International Airport, MA"));
    EXPECT_TRUE(Names().contains("BOSTON LOGAN INTL AP, MA, US,SUFFOLK County"));
    EXPECT_FALSE(Names().join('|').contains("BOSTON CITY WSO"));
    // A station from the NCDC list carries its NCDC number as its ID and not a call sign.
    EXPECT_EQ(service->SearchIDs().value(Names().indexOf("BOSTON LOGAN INTL AP, MA, US,SUFFOLK County")),
              "20002400");
    // Sorted, with matching ids.
    QStringList sorted = Names();
    sorted.sort();
    EXPECT_EQ(Names(), sorted);
    EXPECT_EQ(service->SearchIDs().size(), Names().size());
}

TEST_F(NwsStations, APostCodeAloneFindsTheStationPage) {
    // Only the post code is given, and the result is a single station.
    service->Search("", "", "", "02128", "");
    EXPECT_EQ(Names(), QStringList({"BOSTON LOGAN INTERNATIONAL AIRPORT, MA, US"}));
    EXPECT_EQ(service->SearchIDs(), QStringList({"020002400"}));
}

TEST_F(NwsStations, NcdcQueriesTakeTheFirstFieldGiven) {
    struct Case {
        QStringList fields; // city, county, state, zip, location
        const char* query;
    };
    // City wins over county and state; county wins over state; spaces become "+"; with nothing
    // given, the query uses the configured Location, KBOS.
    const Case cases[] = {
        {{"New York", "Kings", "NY", "", ""}, "WWDI~StnSrch~Name~New+York"},
        {{"", "St. Mary's", "MD", "", ""}, "WWDI~StnSrch~County~St.+Mary's"},
        {{"", "", "", "", "KBOS"}, "WWDI~StnSrch~CallSign~KBOS"},
        {{"", "", "", "", ""}, "WWDI~StnSrch~CallSign~KBOS"}, // the configured station
    };
    for (const Case& c : cases) {
        fake.ClearRequests();
        service->Search(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]);
        EXPECT_EQ(fake.Requests("NcdcSearch").value(0).query, c.query);
    }
}

TEST_F(NwsStations, ResolvingAStationCombinesItsPageWithTheIndex) {
    struct Case {
        const char* id;
        TWxLocationRec expected;
    };
    const Case cases[] = {
        // The page's 42 degrees 22 minutes north is 42.3667 degrees.
        {"20002400",
         {"BOSTON LOGAN INTERNATIONAL AIRPORT, MA, US", "KBOS", "42.3667", "-71.0167",
          "BOSTON LOGAN INTERNATIONAL AIRPORT", "SUFFOLK", "MA"}},
        // A three-letter call sign from the page finds the four-letter station.
        {"BED",
         {"BEDFORD HANSCOM FIELD, MA, US", "KBED", "42.47", "-71.29", "BEDFORD HANSCOM FIELD", "MIDDLESEX",
          "MA"}},
        // No page: the four-letter id is the call sign; everything comes from the index.
        {"KORD", {"Chicago O'Hare International Airport", "KORD", "41.98", "-87.9", "", "", "IL"}},
        // A page that breaks off is dropped: nothing is known.
        {"ACK", {"", "", "", "", "", "", ""}},
    };
    // Each ID is resolved into a record and all seven fields are compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TWxLocationRec rec;
        service->GetLocationInfo(c.id, rec);
        EXPECT_EQ(rec.Name, c.expected.Name);
        EXPECT_EQ(rec.Location, c.expected.Location);
        EXPECT_EQ(rec.Latitude, c.expected.Latitude);
        EXPECT_EQ(rec.Longitude, c.expected.Longitude);
        EXPECT_EQ(rec.Place, c.expected.Place);
        EXPECT_EQ(rec.CountyCode, c.expected.CountyCode);
        EXPECT_EQ(rec.StateCode, c.expected.StateCode);
    }
    // Even the page that breaks off shows no message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(NwsStations, ResolvingBySearchPosition) {
    // The post-code search lists one station, at position 0.
    service->Search("", "", "", "02128", "");
    TWxLocationRec rec;
    // Position 5 is past the one result, so the record's Location stays empty.
    service->GetLocationInfoAt(5, rec);
    EXPECT_TRUE(rec.Location.isEmpty());
    service->GetLocationInfoAt(0, rec);
    EXPECT_EQ(rec.Location, "KBOS");
}

TEST_F(NwsStations, AnEmptySearchPageEndsTheSearchWithAMessage) {
    Route("NcdcSearch GET /cgi-win/wwcgi.dll empty");
    // The index still finds Rhode Island stations before the empty NCDC answer.
    service->Search("", "", "RI", "", "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("empty answer")) << messages[0].toStdString();
    // The empty NCDC answer ends the search with a message, but the names already found from the
    // index are kept.
    EXPECT_FALSE(Names().isEmpty()); // what the index found stays
}
