// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsApiFixture.h"

#include "nimbrel-cli/RunCli.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// nimbrel-cli on the live service, with the configuration the fixture points at fakewx.
class NwsApiCli : public NwsApiFixture {
protected:
    // Writes the fixture's settings to a file in the profile and runs the CLI on that file with
    // both streams captured. It checks the exit code and keeps stderr in lastError. It returns
    // stdout parsed as a JSON object, or an empty object when stdout is not one.
    QJsonObject Run(const QStringList& command, int expectedExit = 0) {
        // Names Service0 as the default, so the CLI uses the section the fixture filled with the
        // NWS settings.
        ini.WriteString("Service", "Default", "Service0");
        const QString file = profile.Root() + "cli.ini";
        // The file is rewritten on every call, so settings a test changes between runs (zone,
        // station, coordinates) reach the next run.
        TempProfile::WriteFile(file, ini.Text());
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int code = RunCli(QStringList({"--config", file}) + command, outStream, errStream);
        // QTextStream buffers, so out and err may be incomplete until both streams are flushed.
        outStream.flush();
        errStream.flush();
        // Printing stderr with the mismatch shows why the CLI chose its exit code.
        EXPECT_EQ(code, expectedExit) << err.toStdString();
        lastError = err;
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }
    // Stderr of the latest Run, kept because Run returns only the parsed stdout.
    QString lastError;
};

} // namespace

TEST_F(NwsApiCli, EveryCommandAnswersWithTheKeysOfTheOtherServices) {
    platform::SetNow(QDateTime()); // --now sets the clock
    // 14:30 at -05:00 is 19:30 UTC, the same instant the fixture's own clock starts at, so the CLI
    // sees the data the other tests see.
    const QStringList now = {"--now", "2024-02-23T14:30:00-05:00"};
    const QJsonObject current = Run(now + QStringList{"current"});
    EXPECT_EQ(current["GetLocationName"].toString(), "Washington, DC - KDCA");
    EXPECT_EQ(current["GetTemperature"].toInt(), 52);
    EXPECT_EQ(current["GetWindSpeed"].toString(), "15.0");
    EXPECT_EQ(current["GetObservationTime"].toString(), "Last Updated on Feb 23 2024, 12:52 pm EST");
    EXPECT_EQ(current["CurrentIconName"].toString(), "few.png");
    EXPECT_EQ(current["GetMoonPhase"].toString(), "Waxing Gibbous");

    const QJsonObject forecast = Run(now + QStringList{"forecast"});
    EXPECT_EQ(forecast["GetForecastTime"].toString(), "2024-02-23T18:40:00+00:00");
    // The whole document is printed on failure, so a wrong count shows what was produced instead.
    ASSERT_EQ(forecast["items"].toArray().size(), 14) << QJsonDocument(forecast).toJson().toStdString();

    const QJsonObject alerts = Run(now + QStringList{"alerts"});
    ASSERT_EQ(alerts["items"].toArray().size(), 2) << QJsonDocument(alerts).toJson().toStdString();
    // Index 1 is the second of the two alerts, in the order the CLI prints them.
    EXPECT_EQ(alerts["items"].toArray()[1].toObject()["GetEvent"].toString(), "Winter Storm Watch");

    // Search and locate take no --now; two stations match Washington in VA, and locate echoes the
    // station it was given.
    const QJsonObject search = Run({"search", "--city", "Washington", "--state", "VA"});
    EXPECT_EQ(search["SearchIDs"].toArray().size(), 2);
    const QJsonObject located = Run({"locate", "KIAD"});
    EXPECT_EQ(located["Location"].toString(), "KIAD");

    // A search by postal code still exits 0; the refusal is only a message on stderr.
    Run({"search", "--zip", "20001"}, 0);
    EXPECT_TRUE(lastError.contains("does not search by postal code")) << lastError.toStdString();
}

TEST_F(NwsApiCli, TheClockSettingDecidesExpiryStalenessAndTheSunAndMoon) {
    platform::SetNow(QDateTime());
    // 02:00 EST on the 24th is after one of the two alerts has expired, so one is left.
    const QJsonObject late = Run({"--now", "2024-02-24T02:00:00-05:00", "alerts"});
    EXPECT_EQ(late["items"].toArray().size(), 1); // the wind advisory has ended
    // The --now=value form is accepted too. 23:10Z is 18:10 EST, which is 5 h 18 min after the
    // 12:52 pm observation, so the age shows as 5 hours.
    const QJsonObject stale = Run({"--now=2024-02-23T23:10:00Z", "current"});
    EXPECT_TRUE(stale["GetObservationTime"].toString().endsWith("(5 hours old)"));
    // Computed for the point in its time zone: Washington, 23 February 2024. The zone is asked of the
    // server once; known from an earlier refresh, nothing is asked at all.
    fake.ClearRequests();
    // Noon EST, with sunrise and sunset given in the point's local time.
    QJsonObject sun = Run({"--now", "2024-02-23T12:00:00-05:00", "sunmoon"});
    EXPECT_EQ(sun["GetSunrise"].toString(), "06:50");
    EXPECT_EQ(sun["GetSunset"].toString(), "17:54");
    EXPECT_EQ(sun["GetMoonPhase"].toString(), "Waxing Gibbous");
    EXPECT_EQ(sun["MoonIllumination"].toInt(), 99);
    // The fixture's 38.889444,-77.035278 is rounded to four decimals in the path: exactly one
    // point request, made to learn the zone.
    EXPECT_EQ(Requests("/points/38.8894,-77.0353").size(), 1);
    // With the zone already in the section, the next run needs no point request.
    ini.WriteString("Service0", "TimeZone", "America/New_York");
    fake.ClearRequests();
    sun = Run({"--now", "2024-02-23T12:00:00-05:00", "sunmoon"});
    EXPECT_EQ(sun["GetSunrise"].toString(), "06:50");
    // No request at all: sun and moon are computed locally once the zone is known.
    EXPECT_TRUE(fake.Requests("NwsApi").isEmpty());
    EXPECT_FALSE(platform::Now().date() == QDate(2024, 2, 23)); // given back after the run

    // 30 February does not exist: exit code 2 and a message naming the expected format.
    Run({"--now", "2024-02-30T12:00:00", "sunmoon"}, 2);
    EXPECT_TRUE(lastError.contains("--now wants YYYY-MM-DDTHH:MM:SS")) << lastError.toStdString();
}

// At 71.29 N, north of the Arctic Circle, the sun stays up at the June solstice and stays down at
// the December one.
TEST_F(NwsApiCli, PolarDayAndNightSaySo) {
    platform::SetNow(QDateTime());
    ini.WriteString("Service0", "Latitude", "71.29");
    ini.WriteString("Service0", "Longitude", "-156.79");
    ini.WriteString("Service0", "TimeZone", "America/Anchorage");
    // Each Run rewrites the settings, so both calls use the Alaskan point and zone.
    EXPECT_EQ(Run({"--now", "2024-06-21T12:00:00Z", "sunmoon"})["GetSunrise"].toString(), "Up all day");
    EXPECT_EQ(Run({"--now", "2024-12-21T12:00:00Z", "sunmoon"})["GetSunset"].toString(), "Down all day");
}

// The real documents the API published (when the shared reference set is there), played by fakewx at
// their own time: what they hold is what nimbrel-cli prints.
TEST_F(NwsApiCli, PublishedDocumentsPrintTheValuesTheyHold) {
    // A build-time path; when the folder is absent the test is skipped, not failed.
    const QString shared = QStringLiteral(NIMBREL_EXTERNAL_FIXTURES) + "/nws-api/";
    if (!QDir(shared).exists())
        GTEST_SKIP() << "no reference set at " << shared.toStdString();
    // fakewx serves only below its root: the documents go into a folder of this test, under the paths asked.
    const QString root = profile.Root() + "published/";
    // Each pair names a document in the reference set and the request path, query included, at
    // which fakewx is to answer with it.
    const QList<QPair<QString, QString>> files = {
        {"points/points_33.211,-87.566_TuscaloosaAL_BMX-32-69_2024-02-23_recorder-added-@bundle.json",
         "points/33.211,-87.566"},
        {"forecast/gridpoints_BMX_32,69_forecast_2024-02-23.json", "gridpoints/BMX/32,69/forecast"},
        {"stations/gridpoints_BMX_32,69_stations_2024-02-23.json", "gridpoints/BMX/32,69/stations"},
        {"observations/"
         "stations_KTCL_observations_limit1_2024-02-23_wind-null-QC-Z-while-METAR-has-31013KT.json",
         "stations/KTCL/observations?limit=5"},
        {"observations/stations_KFLL_observations_latest_2022-03-02_Feature_precip-unit-m.json",
         "stations/KFLL/observations?limit=5"},
        {"alerts/alerts_active_status-actual_point_36.18N-87.80W_2024-01-08_empty-collection.json",
         "alerts/active?point=33.211,-87.566"},
        {"alerts/alerts_active_zone_ORZ004_2019-12-20_FloodWatch-Update_old-id-format.json",
         "alerts/active?point=45,-123"},
    };
    // Each document goes to NwsApi/ followed by its request path; a failed copy stops the test and
    // names the file.
    for (const auto& [from, to] : files) {
        const QString target = root + "NwsApi/" + to;
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(shared + from, target)) << from.toStdString();
    }
    // One route line that serves every NwsApi path of this folder as application/geo+json.
    TempProfile::WriteFile(root + "fakewx.routes", "NwsApi * /* type=application/geo+json\n");
    // A second server on this folder; PointAt below makes the settings use it instead of the
    // fixture's server.
    FakeWx published(root);
    ASSERT_TRUE(published.Start());
    ini.WriteString("Service0", "Latitude", "33.211");
    ini.WriteString("Service0", "Longitude", "-87.566");
    ini.WriteString("Service0", "Location", "KTCL");
    ini.WriteString("Service0", "PointFor", "");
    published.PointAt(ini);
    // Clears the fixture's clock, so the --now value alone sets the time in each run.
    platform::SetNow(QDateTime());
    // 19:30Z is 1:30 pm CST, after the 12:53 pm observation and inside the afternoon period of the
    // forecast.
    const QStringList at = {"--now", "2024-02-23T19:30:00Z"};

    const QJsonObject current = Run(at + QStringList{"current"});
    EXPECT_EQ(current["GetLocationName"].toString(), "Tuscaloosa, AL - KTCL");
    // 21.1 °C x 9/5 + 32 = 69.98, which rounds to 70.
    EXPECT_EQ(current["GetTemperature"].toInt(), 70); // 21.1 °C
    EXPECT_EQ(current["GetHumidity"].toInt(), 29);
    EXPECT_EQ(current["GetDewPoint"].toString(), "36.0 F (2.2 C)");
    EXPECT_EQ(current["GetPressure"].toString(), "29.81 in (1009.5 mb)");
    EXPECT_EQ(current["GetVisibility"].toString(), "10.00");
    // A null speed prints "0" and no wind text; the METAR string in the document is not used
    // instead.
    EXPECT_EQ(current["GetWindSpeed"].toString(), "0"); // null, though the METAR says 13 knots
    EXPECT_EQ(current["GetWindText"].toString(), "Wind Not Available");
    EXPECT_EQ(current["GetConditions"].toString(), "Clear");
    EXPECT_EQ(current["GetObservationTime"].toString(), "Last Updated on Feb 23 2024, 12:53 pm CST");
    EXPECT_EQ(current["CurrentIconName"].toString(), "skc.png");

    const QJsonObject forecast = Run(at + QStringList{"forecast"});
    const QJsonArray items = forecast["items"].toArray();
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items[0].toObject()["Name"].toString(), "This Afternoon");
    EXPECT_EQ(items[0].toObject()["High"].toInt(), 69);
    EXPECT_EQ(items[0].toObject()["Precip"].toString(), "Precip. :0%");
    EXPECT_EQ(items[1].toObject()["Low"].toInt(), 44);
    EXPECT_EQ(items[10].toObject()["Name"].toString(), "Wednesday");
    // Both halves of the period are scattered thunderstorms (30 % and 50 %), and that gives the
    // scttsra icon.
    EXPECT_EQ(items[10].toObject()["IconName"].toString(), "scttsra.png"); // tsra_sct,30/tsra_sct,50
    EXPECT_EQ(forecast["GetForecastTime"].toString(), "2024-02-23T18:40:54+00:00");

    // An empty collection of alerts gives a null Alerts key, not an empty list.
    EXPECT_TRUE(Run(at + QStringList{"alerts"})["Alerts"].isNull());

    // Only the station changes, so the Tuscaloosa point and its grid stay in use.
    ini.WriteString("Service0", "Location", "KFLL"); // a single observation, precipitation in metres
    const QJsonObject florida = Run(at + QStringList{"current"});
    EXPECT_EQ(florida["GetTemperature"].toInt(), 73);
    EXPECT_EQ(florida["GetApparentTemp"].toInt(), 74); // its heat index
    EXPECT_EQ(florida["GetWindSpeed"].toString(), "4.7");
    EXPECT_EQ(florida["GetConditions"].toString(), "Mostly Cloudy");
    EXPECT_EQ(florida["CurrentIconName"].toString(), "nbkn.png");

    // These coordinates make the alerts path point=45,-123, where the Oregon document was placed.
    ini.WriteString("Service0", "Latitude", "45.0");
    ini.WriteString("Service0", "Longitude", "-123.0");
    // A 2019 clock, so the Flood Watch is still in force when expiry is judged.
    const QJsonObject oregon = Run({"--now", "2019-12-20T22:00:00Z", "alerts"});
    const QJsonArray watches = oregon["items"].toArray();
    ASSERT_EQ(watches.size(), 1) << QJsonDocument(oregon).toJson().toStdString();
    EXPECT_EQ(watches[0].toObject()["GetEvent"].toString(), "Flood Watch");
    EXPECT_EQ(watches[0].toObject()["GetSeverity"].toString(), "Severe");
    // The web link ends with the alert id in the old format, taken from the document.
    EXPECT_TRUE(watches[0].toObject()["GetWeb"].toString().endsWith("/alerts/NWS-IDP-PROD-3965873-3369046"));
}
