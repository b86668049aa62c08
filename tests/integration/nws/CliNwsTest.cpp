// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsFixture.h"

#include "nimbrel-cli/RunCli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// nimbrel-cli against the NWS fixtures, with the configuration the fixture points at fakewx.
class NwsCli : public NwsFixture {
protected:
    // Sets Service0 as the default service and saves the fixture's configuration to cli.ini, then
    // runs the command-line program in this process with --config pointing at that file.
    QJsonObject Run(const QStringList& command, int expectedExit = 0) {
        ini.WriteString("Service", "Default", "Service0");
        const QString file = profile.Root() + "cli.ini";
        TempProfile::WriteFile(file, ini.Text());
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int code = RunCli(QStringList({"--config", file}) + command, outStream, errStream);
        // Both QTextStreams buffer, so they must be flushed before the strings are read.
        outStream.flush();
        errStream.flush();
        EXPECT_EQ(code, expectedExit) << err.toStdString();
        // stderr is kept for tests that check warnings and counts, which nimbrel-cli prints apart
        // from the JSON on stdout.
        lastError = err;
        // Output that is not a JSON object parses to an empty object, so the key checks fail
        // instead of throwing.
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }
    QString lastError;
};

} // namespace

TEST_F(NwsCli, CurrentPrintsTheObservation) {
    const QJsonObject current = Run({"current"});
    EXPECT_EQ(current["GetLocationName"].toString(), "Boston, Logan International Airport, MA - KBOS");
    EXPECT_EQ(current["GetTemperature"].toInt(), 28);
    EXPECT_EQ(current["GetApparentTemp"].toInt(), 15);
    EXPECT_EQ(current["GetHumidity"].toInt(), 79);
    EXPECT_EQ(current["GetWindSpeed"].toString(), "21.9");
    EXPECT_EQ(current["GetConditions"].toString(), "Light Snow and Breezy");
    EXPECT_EQ(current["CurrentIconName"].toString(), "sn.png");
    EXPECT_EQ(current["GetMoonPhase"].toString(), "waning crescent");
}

TEST_F(NwsCli, ForecastInBothPeriodModes) {
    struct Case {
        const char* periods;
        const char* file;
        int count;
        const char* secondName;
    };
    for (const Case c : {Case{"24", "forecast-24hourly.xml", 7, "Sunday"},
                         Case{"12", "forecast-12hourly.xml", 14, "Tonight"}}) {
        // Each pass sends the forecast request to a different fixture file: the 24-hour file gives
        // 7 daily items, the 12-hour one 14 half-day items.
        Route(QStringLiteral("NwsWeb GET /forecasts/xml/SOAP_server/ndfdSOAPclientByDay.php "
                             "file=forecasts/xml/SOAP_server/") +
              c.file);
        ini.WriteString("Wx", "Periods", c.periods);
        const QJsonObject forecast = Run({"forecast"});
        const QJsonArray items = forecast["items"].toArray();
        ASSERT_EQ(items.size(), c.count) << c.periods;
        EXPECT_EQ(items[1].toObject()["Name"].toString(), c.secondName);
        EXPECT_EQ(items[0].toObject()["High"].toInt(), 34);
        EXPECT_EQ(forecast["GetForecastTime"].toString(), "2026-12-12T14:47:26Z");
    }
}

TEST_F(NwsCli, AlertsOfACountySearchAndLocate) {
    ini.WriteString("Service0", "CountyCode", "Suffolk");
    const QJsonObject alerts = Run({"alerts"});
    const QJsonArray items = alerts["items"].toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toObject()["GetEvent"].toString(), "Winter Storm Warning");
    EXPECT_EQ(items[1].toObject()["GetAreaDesc0"].toString(), "Suffolk");

    const QJsonObject search = Run({"search", "--zip", "02128"});
    EXPECT_EQ(search["SearchNames"].toArray().first().toString(),
              "BOSTON LOGAN INTERNATIONAL AIRPORT, MA, US");
    // The station count goes to stderr, so the JSON on stdout stays parseable.
    EXPECT_TRUE(lastError.contains("1 Station(s) found")) << lastError.toStdString();

    const QJsonObject located = Run({"locate", "BED"});
    EXPECT_EQ(located["Location"].toString(), "KBED");
    EXPECT_EQ(located["CountyCode"].toString(), "MIDDLESEX");
}

TEST_F(NwsCli, SunMoonAndTheMissingStation) {
    const QJsonObject sun = Run({"sunmoon"});
    EXPECT_EQ(sun["GetMoonPhase"].toString(), "waning crescent");
    ini.WriteString("Service0", "Location", "");
    // A missing station makes "current" exit with 4; Run checks the code passed in.
    Run({"current"}, 4);
}

TEST_F(NwsCli, AFailedOptionalRequestIsAWarningWhenTheDataWasPrinted) {
    const struct {
        const char* name;
        QString route;
        QStringList command;
        const char* key; // present in the printed JSON
    } cases[] = {
        {"the worded forecast", "NwsForecast GET /MapClick.php status=404", {"forecast"}, "items"},
        {"the sun and moon page", "Usno POST /cgi-bin/aa_pap.pl status=500", {"current"}, "GetTemperature"},
        {"the station-search page",
         "NcdcSearch GET /cgi-win/wwcgi.dll status=503",
         {"search", "--state", "RI"},
         "SearchNames"},
    };
    // The forecast request is routed to the 12-hour fixture for all the cases below.
    Route("NwsWeb GET /forecasts/xml/SOAP_server/ndfdSOAPclientByDay.php "
          "file=forecasts/xml/SOAP_server/forecast-12hourly.xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Route(c.route);
        const QJsonObject printed = Run(c.command, 0);
        EXPECT_TRUE(printed.contains(c.key));
        // A failed optional page leaves exit code 0 but prints a "warning: Connect Failure: " line
        // on stderr.
        EXPECT_TRUE(lastError.contains("warning: Connect Failure: ")) << lastError.toStdString();
    }
    // What the command is for still fails it.
    Route("NwsWeb GET /data/current_obs/KBOS.xml status=500");
    // When the observation itself fails, "current" exits with 3 and no warning line is printed.
    Run({"current"}, 3);
    EXPECT_FALSE(lastError.contains("warning: ")) << lastError.toStdString();
}
