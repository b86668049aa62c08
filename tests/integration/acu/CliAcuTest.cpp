// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcuFixture.h"

#include "nimbrel-cli/RunCli.h"
#include "services/core/XmlText.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// nimbrel-cli with a configuration whose active service is AccuWeather, pointed at fakewx.
class AcuCli : public AcuFixture {
protected:
    // Makes Service1 the default so the client uses AccuWeather, writes the whole ini anew to
    // cli.ini and runs the client in-process; stdout is parsed as one JSON object, and stderr is
    // kept in lastError.
    QJsonObject Run(const QStringList& command, int expectedExit = 0) {
        ini.WriteString("Service", "Default", "Service1");
        const QString file = profile.Root() + "cli.ini";
        TempProfile::WriteFile(file, ini.Text());
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // The streams must be flushed before the strings are read, or output still buffered would
        // be lost.
        const int code = RunCli(QStringList({"--config", file}) + command, outStream, errStream);
        outStream.flush();
        errStream.flush();
        EXPECT_EQ(code, expectedExit) << err.toStdString();
        lastError = err;
        // Output that is not a JSON object gives an empty object, so lookups on it fail the
        // checks.
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }
    QString lastError;
};

// A file among the published answers, under the external fixtures folder.
QString Published(const QString& name) {
    return QStringLiteral(NIMBREL_EXTERNAL_FIXTURES "/accuweather-adc/") + name;
}

} // namespace

TEST_F(AcuCli, CurrentForecastAlertsSearchAndLocate) {
    const QJsonObject current = Run({"current"});
    EXPECT_EQ(current["GetLocationName"].toString(), "State College, PA - 16801");
    EXPECT_EQ(current["GetTemperature"].toInt(), 33);
    EXPECT_EQ(current["GetHumidity"].toInt(), 65);
    // The pressure text is the value and its state joined by " and ".
    EXPECT_EQ(current["GetPressure"].toString(), "30.07 and Steady");
    EXPECT_EQ(current["GetWindDirection"].toInt(), 337);
    EXPECT_EQ(current["CurrentIconName"].toString(), "PNG/07.png");

    const QJsonArray items = Run({"forecast"})["items"].toArray();
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items[2].toObject()["Name"].toString(), "Tomorrow");

    // No advisory is active at State College; Buffalo's weather document names its advisory page.
    EXPECT_EQ(Run({"alerts"})["Alerts"].type(), QJsonValue::Null);
    // Run writes the ini again each time, so the new location takes effect on the next run.
    ini.WriteString("Service1", "Location", "14201");
    const QJsonObject alerts = Run({"alerts"});
    ASSERT_EQ(alerts["items"].toArray().size(), 4);
    EXPECT_EQ(alerts["items"][1]["GetEvent"].toString(), "Lake Effect Snow Warning");
    // The expiry is printed in ISO form without an offset.
    EXPECT_EQ(alerts["items"][1]["GetExpires"].toString(), "2026-12-15T10:53:00");

    const QJsonObject search = Run({"search", "--city", "Springfield", "--zip", "65801"});
    EXPECT_EQ(search["SearchNames"].toArray().size(), 5);
    // The station count is reported on stderr, not in the JSON.
    EXPECT_TRUE(lastError.contains("5 Station(s) found")) << lastError.toStdString();

    const QJsonObject place = Run({"locate", "16801"});
    EXPECT_EQ(place["StateCode"].toString(), "PA");
    EXPECT_EQ(place["Latitude"].toString(), "40.79339");
}

// The feed's own published answers, played by fakewx: the client prints what they hold.
TEST_F(AcuCli, PrintsWhatThePublishedDocumentsHold) {
    const QDir folder(QStringLiteral(NIMBREL_EXTERNAL_FIXTURES "/accuweather-adc"));
    // The published answers live outside the source tree; without them the test is skipped, not
    // failed.
    if (!folder.exists())
        GTEST_SKIP() << "no published documents here";
    // Every weather-data file is served in turn under location 350127, and the expected values are
    // read from the same bytes.
    for (const QString& name : folder.entryList({"adc_database_weather-data*.xml"})) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = TempProfile::ReadFile(folder.filePath(name));
        fake.Serve("AcuFeed", "/widget/nimbrel/weather-data.asp?location=350127&metric=0", bytes);
        ini.WriteString("Service1", "Location", "350127");
        pugi::xml_document doc;
        ASSERT_TRUE(ParseXmlText(DecodeXmlText(bytes), doc));
        const pugi::xml_node cc = doc.document_element().child("currentconditions");
        // Expected texts are trimmed, as the client's printed values are compared with them.
        const auto text = [&](const char* element) { return xml::ChildText(cc, element).trimmed(); };

        const QJsonObject current = Run({"current"});
        EXPECT_EQ(current["GetLocationName"].toString(),
                  xml::ChildText(doc.document_element().child("local"), "city") + " - 350127");
        EXPECT_EQ(current["GetTemperature"].toInt(), text("temperature").toInt());
        EXPECT_EQ(current["GetApparentTemp"].toInt(), text("realfeel").toInt());
        // The last character of the humidity text is dropped before it is converted.
        EXPECT_EQ(current["GetHumidity"].toInt(), text("humidity").chopped(1).toInt());
        EXPECT_EQ(current["GetConditions"].toString(), text("weathertext"));
        EXPECT_EQ(current["GetWindSpeed"].toString(), text("windspeed"));
        EXPECT_EQ(current["GetVisibility"].toString(), text("visibility"));
        EXPECT_EQ(current["GetPressure"].toString(),
                  text("pressure") + " and " + xml::Attribute(cc.child("pressure"), "state"));
        EXPECT_EQ(current["CurrentIconName"].toString(), "PNG/" + text("weathericon") + ".png");
        // Only the end is compared, because the client puts something before the feed's
        // observation time.
        EXPECT_TRUE(current["GetObservationTime"].toString().endsWith(" " + text("observationtime")));

        const QJsonObject forecast = Run({"forecast"});
        const QJsonArray items = forecast["items"].toArray();
        // Forecast items alternate day and night, so index 4 is the third day's daytime and is
        // named by its daycode.
        EXPECT_EQ(items.size(), 30); // 15 days and nights
        const pugi::xml_node day = doc.document_element().child("forecast").child("day");
        EXPECT_EQ(items[0].toObject()["Name"].toString(), "Today");
        EXPECT_EQ(items[0].toObject()["High"].toInt(),
                  xml::ChildText(day.child("daytime"), "hightemperature").toInt());
        // The client's summary is txtshort with "around" taken out.
        EXPECT_EQ(items[0].toObject()["Summary"].toString(),
                  xml::ChildText(day.child("daytime"), "txtshort").remove("around"));
        EXPECT_EQ(items[4].toObject()["Name"].toString(),
                  xml::ChildText(day.next_sibling("day").next_sibling("day"), "daycode"));
        // The sunrise printed with current conditions is the first forecast day's.
        EXPECT_EQ(current["GetSunrise"].toString(), xml::ChildText(day, "sunrise"));
    }

    // The city search is served from the published Cleveland answer.
    fake.Serve("AcuFeed", "/widget/nimbrel/city-find.asp?Location=Cleveland",
               TempProfile::ReadFile(Published("adc_database_city-find.asp-Cleveland.xml")));
    const QJsonObject search = Run({"search", "--city", "Cleveland"});
    EXPECT_TRUE(search["SearchNames"].toArray().contains(QJsonValue("Cleveland, Ohio")));
    // Search IDs carry the cityId: prefix before the number.
    EXPECT_TRUE(search["SearchIDs"].toArray().contains(QJsonValue("cityId:350127")));
}
