// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwcFixture.h"

#include "nimbrel-cli/RunCli.h"
#include "services/core/XsdDateTime.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// nimbrel-cli with The Weather Channel as the active service, against the configuration the fixture points
// at fakewx.
class TwcCli : public TwcFixture {
protected:
    // Run saves the fixture's ini text to cli.ini, so edits made with ini.WriteString before a
    // call reach the CLI. It runs RunCli in-process with string streams, checks the exit code,
    // keeps stderr in lastError and parses stdout; output that is not JSON gives an empty object.
    QJsonObject Run(const QStringList& command, int expectedExit = 0) {
        const QString file = profile.Root() + "cli.ini";
        TempProfile::WriteFile(file, ini.Text());
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int code = RunCli(QStringList({"--config", file}) + command, outStream, errStream);
        // QTextStream buffers its writes, so both streams are flushed before out and err are read.
        outStream.flush();
        errStream.flush();
        EXPECT_EQ(code, expectedExit) << err.toStdString();
        lastError = err;
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }

    // Plays one of the feed's published documents at `target`, when the collection is beside the project.
    bool ServePublished(const QString& target, const QString& name) {
        // NIMBREL_EXTERNAL_FIXTURES comes from the build; a missing file returns false so the
        // caller can skip.
        QFile file(QStringLiteral(NIMBREL_EXTERNAL_FIXTURES "/twc-xoap/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The document is served with an explicit text/xml type at the exact target, query
        // included.
        fake.Serve("TwcFeed", target, file.readAll(), "text/xml");
        return true;
    }
    QString lastError;
};

} // namespace

TEST_F(TwcCli, CurrentAndForecast) {
    const QJsonObject current = Run({"current"});
    EXPECT_EQ(current["GetLocationName"].toString(), "Boston, MA (02108)");
    EXPECT_EQ(current["GetTemperature"].toInt(), 28);
    EXPECT_EQ(current["GetConditions"].toString(), "Light Snow and Breezy");
    EXPECT_EQ(current["GetWindText"].toString(), "Wind from the NE at 22 mph gusting to 32 mph");
    // The current-conditions document's icon maps to a file named 14.png.
    EXPECT_TRUE(current["CurrentIconName"].toString().endsWith("/14.png"));

    const QJsonObject forecast = Run({"forecast"});
    const QJsonArray items = forecast["items"].toArray();
    ASSERT_EQ(items.size(), 20);
    EXPECT_EQ(items[0].toObject()["Name"].toString(), "Today");
    EXPECT_EQ(items[2].toObject()["Name"].toString(), "Sunday");
    EXPECT_EQ(items[0].toObject()["High"].toInt(), 34);
}

TEST_F(TwcCli, AlertsSearchAndLocate) {
    const QJsonObject alerts = Run({"alerts"});
    const QJsonArray items = alerts["items"].toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toObject()["GetEvent"].toString(), "Severe Weather Alert");
    EXPECT_EQ(items[1].toObject()["GetHeadline"].toString(),
              "WIND ADVISORY IN EFFECT UNTIL DEC 12 2026 11:00 PM EST");

    // lastError holds what the search wrote to stderr, including its station count.
    const QJsonObject search = Run({"search", "--city", "Boston", "--zip", "02108"});
    EXPECT_EQ(search["SearchIDs"].toArray(), QJsonArray({"USMA0046"}));
    EXPECT_TRUE(lastError.contains("1 Station(s) found")) << lastError.toStdString();

    const QJsonObject located = Run({"locate", "USNY0998"});
    EXPECT_EQ(located["Name"].toString(), "New York/Central Park, NY");
    EXPECT_EQ(located["Latitude"].toString(), "40.79");
}

TEST_F(TwcCli, WithoutALocationTheCommandsAskForSetup) {
    ini.WriteString("Service2", "Location", "");
    // With an empty location the command exits with 4 and its error names setup page 0.
    Run({"current"}, 4);
    EXPECT_TRUE(lastError.contains("setup page 0")) << lastError.toStdString();
}

// The documents the feed really published print the values they hold.
TEST_F(TwcCli, ThePublishedDocuments) {
    // Only the first file decides whether to skip; the other two come from the same folder.
    if (!ServePublished("/weather/local/10001",
                        "xoap_weather_local_10001_NewYork_cc-dayf_imperial_2013-03-27.xml"))
        GTEST_SKIP() << "no external fixtures here";
    ServePublished("/weather/local/USNY0998", "xoap_weather_local_USNY0998_cc-dayf10_metric_2005-04-21.xml");
    ServePublished("/search/search?where=New+York", "xoap_search_where-NewYork_2005-04.xml");

    // Location 10001 makes the service request /weather/local/10001, the target served above.
    ini.WriteString("Service2", "Location", "10001");
    const QJsonObject current = Run({"current"});
    EXPECT_EQ(current["GetLocationName"].toString(), "New York, NY (10001)");
    EXPECT_EQ(current["GetTemperature"].toInt(), 47);
    EXPECT_EQ(current["GetApparentTemp"].toInt(), 41);
    EXPECT_EQ(current["GetConditions"].toString(), "Fair");
    EXPECT_EQ(current["GetWindText"].toString(), "Wind from the NW at 14 mph, steady");
    EXPECT_EQ(current["GetSunrise"].toString(), "6:47 AM");
    EXPECT_EQ(current["GetObservationTime"].toString(), "Last Updated on 3/27/13");
    const QJsonArray days = Run({"forecast"})["items"].toArray();
    ASSERT_EQ(days.size(), 10);
    EXPECT_EQ(days[0].toObject()["Summary"].toString(), "Mostly Sunny");
    EXPECT_EQ(days[9].toObject()["Summary"].toString(), "Showers");
    EXPECT_EQ(days[8].toObject()["DisplayName"].toString(), "Sunday");

    // Scale and Speed set to 1 switch to metric units, as the temperature of 14 and the km/h wind
    // text show.
    ini.WriteString("Wx", "Scale", "1");
    ini.WriteString("Wx", "Speed", "1");
    ini.WriteString("Service2", "Location", "USNY0998");
    const QJsonObject metric = Run({"current"});
    EXPECT_EQ(metric["GetTemperature"].toInt(), 14);
    EXPECT_EQ(metric["GetWindText"].toString(), "Wind from the SSE at 19 km/h gusting to 29 km/h");
    EXPECT_EQ(metric["GetVisibility"].toString(), "16.1"); // the document says it measured in kilometres
    const QJsonObject tenDays = Run({"forecast"});
    const QJsonArray periods = tenDays["items"].toArray();
    ASSERT_EQ(periods.size(), 19); // the first day part is over
    EXPECT_EQ(periods[0].toObject()["Name"].toString(), "Tonight");
    EXPECT_EQ(periods[0].toObject()["Summary"].toString(), "Mostly Clear");
    // The forecast time is 2005-04-21 17:03, formatted by FormatXsdDateTime.
    EXPECT_EQ(tenDays["GetForecastTime"].toString(),
              FormatXsdDateTime(QDateTime(QDate(2005, 4, 21), QTime(17, 3))));

    // The city "New York" goes into the query as where=New+York, which matches the served target.
    const QJsonObject search = Run({"search", "--city", "New York"});
    EXPECT_EQ(search["SearchNames"].toArray().size(), 4);
    EXPECT_EQ(search["SearchIDs"].toArray()[1].toString(), "USNY0998");
}
