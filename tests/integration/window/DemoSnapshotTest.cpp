// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The program on the demo sample set: scripts/demo-data renders the feeds and the profile, fakewx plays them,
// and the program writes its UI snapshot after the first displays and ends.
class DemoSnapshot : public ::testing::Test {
protected:
    // The order is fixed: render the sample set, let a derived fixture alter it in BeforeServing,
    // then start fakewx so it serves the altered files.
    void SetUp() override {
        root = profile.Root();
        config = root + "data/Nimbrel/nimbrel.ini";
        QProcess render;
        QProcessEnvironment renderEnv = QProcessEnvironment::systemEnvironment();
        // The script receives the build folder through its environment, in addition to its
        // arguments.
        renderEnv.insert("NIMBREL_BIN_DIR", NIMBREL_BIN_DIR);
        render.setProcessEnvironment(renderEnv);
        // The last argument is the `service` member. Derived fixtures set it in their
        // constructors, which run before SetUp, so the script renders that service's sample set
        // (for example "twc" or "acu").
        render.start("bash", {NIMBREL_SOURCE_DIR "/scripts/demo-data", root + "feeds", config, service});
        // Drawing the radar loop is slow under the sanitizers; the limit only guards against a hang.
        ASSERT_TRUE(render.waitForFinished(180000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        // A GTEST_SKIP or failed ASSERT inside BeforeServing only returns from BeforeServing
        // itself. SetUp therefore checks IsSkipped and HasFatalFailure and returns before fakewx
        // is started.
        BeforeServing();
        if (IsSkipped() || HasFatalFailure())
            return;

        fakewx.start(NIMBREL_BIN_DIR "/fakewx",
                     {"--root", root + "feeds", "--port-file", root + "ports.ini", "--config", config});
        ASSERT_TRUE(fakewx.waitForStarted());
        // fakewx writes its listening ports into ports.ini. Waiting for the file to be non-empty,
        // up to ten seconds, keeps the program from starting before its servers are up.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(root + "ports.ini").size() > 0; }, 10000));
    }
    // A test may change the rendered sample before fakewx serves it.
    virtual void BeforeServing() {}
    void TearDown() override {
        // Killing and waiting reaps fakewx before the temporary folder it serves from is removed
        // with the profile.
        fakewx.kill();
        fakewx.waitForFinished();
    }

    // Runs the program until it ends by itself; its snapshot in root + "snap".
    void RunProgram() {
        // The program's data and runtime folders are the test's own, its snapshot goes to root +
        // "snap", NIMBREL_SNAPSHOT_QUIT makes it end after the snapshot, and the offscreen
        // platform needs no display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", root + "data");
        env.insert("XDG_RUNTIME_DIR", profile.Runtime());
        env.insert("NIMBREL_SNAPSHOT_DIR", root + "snap");
        env.insert("NIMBREL_SNAPSHOT_QUIT", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(NIMBREL_BIN_DIR "/nimbrel", {});
        // A failed ASSERT returns only from RunProgram, so the calling test goes on. It then reads
        // whatever snapshot exists and reports its own failures too.
        ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end after its snapshot";
        // Standard error is printed only when the exit code is not zero, as a diagnosis.
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }

    // The snapshot it fills is the one Widget searches. It must run after RunProgram and before
    // any Widget call.
    void ReadSnapshot() {
        QFile file(root + "snap/ui.json");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        snapshot = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_TRUE(snapshot["complete"].toBool());
    }

    // Matching by path suffix lets a caller write "ImageryTab/dbFilters" instead of the full
    // widget path. The first matching widget wins.
    QJsonObject Widget(const QString& path) const {
        for (const QJsonValue& w : snapshot["widgets"].toArray()) {
            if (w["path"].toString().endsWith(path))
                return w.toObject();
        }
        // The failure is non-fatal. An empty object is returned, so a field read from it is null
        // and the caller's check fails too.
        ADD_FAILURE() << "no widget " << path.toStdString();
        return {};
    }

    // Runs nimbrel-cli on the sample's configuration; its standard output, parsed.
    QJsonObject Cli(const QStringList& command) {
        QProcess cli;
        // "--config" with the sample's configuration always comes first, followed by the
        // subcommand and its options.
        cli.start(NIMBREL_BIN_DIR "/nimbrel-cli", QStringList({"--config", config}) + command);
        EXPECT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        // cliErrors holds the standard error of the latest Cli call only; each call overwrites it.
        // The search tests read their station messages from it.
        cliErrors = QString::fromUtf8(cli.readAllStandardError());
        // Standard output that is not a JSON object gives an empty object, whose fields all read
        // as null.
        return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    }

    // The default sample set. The derived fixtures below replace it in their constructors, before
    // SetUp uses it.
    QString service = "nws"; // the sample set
    QString cliErrors;
    TempProfile profile;
    QString root;
    QString config;
    QProcess fakewx;
    QJsonObject snapshot;
};

} // namespace

// It reads the snapshot itself, the same way ReadSnapshot does.
TEST_F(DemoSnapshot, TheWindowShowsTheSampleDocuments) {
    RunProgram();
    QFile file(root + "snap/ui.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    snapshot = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_TRUE(snapshot["complete"].toBool());

    EXPECT_EQ(Widget("glTemperature")["text"].toString(), "28°");
    EXPECT_EQ(Widget("glWeather")["text"].toString(), "Light Snow and Breezy");
    EXPECT_EQ(Widget("glHumidity")["text"].toString(), "79%");
    EXPECT_EQ(Widget("HumidityGauge")["value"].toInt(), 79);
    EXPECT_EQ(Widget("Compass")["value"].toInt(), 50);
    EXPECT_EQ(Widget("glLocation")["text"].toString(), "For Boston, Logan International Airport, MA - KBOS");

    EXPECT_EQ(Widget("Day0/FOfWeek")["text"].toString(), "Today");
    EXPECT_EQ(Widget("Day0/FHigh")["text"].toString(), "High: 34°");
    EXPECT_EQ(Widget("Day0/FSummary")["text"].toString(), "Snow Likely");
    EXPECT_EQ(Widget("Day1/FOfWeek")["text"].toString(), "Tonight");
    EXPECT_EQ(Widget("Day1/FLow")["text"].toString(), "Low: 22°");
    // Periods alternate from "Today" (Day0) and "Tonight" (Day1). Day13 is odd, so it is the
    // seventh night and its label ends with "Night".
    EXPECT_TRUE(Widget("Day13/FOfWeek")["text"].toString().endsWith("Night"));
    EXPECT_TRUE(Widget("nInset/glDetail")["text"].toString().startsWith("Today: "));

    const QJsonArray items = Widget("clbAdvisories")["items"].toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toString(), "Winter Storm Warning");
    EXPECT_EQ(items[1].toString(), "Wind Advisory");

    // The sample site's radar on the Imagery page.
    EXPECT_EQ(Widget("ImageryTab/dbFilters")["text"].toString(), "Local");
    EXPECT_EQ(Widget("ImageryTab/dblImages")["text"].toString(), "Boston, MA");
    // The zoom bar's geometry holds four numbers, so this checks that the widget was laid out and
    // recorded.
    EXPECT_EQ(Widget("ImageryGroup/ZoomBar")["geometry"].toArray().size(), 4);
    EXPECT_EQ(Widget("ImageryGroup/iBtnImgOptions")["hint"].toString(), "Options");
    EXPECT_FALSE(Widget("ImageryGroup/Animate")["checked"].toBool());

    // Unlike the other sample sets, this one also draws the Imagery page, so its picture is
    // checked as well.
    for (const char* picture : {"window.png", "CurrentTab.png", "AdvisoryTab.png", "ImageryTab.png"})
        EXPECT_GT(QFileInfo(root + "snap/" + picture).size(), 1000) << picture;
}

// nimbrel-cli on the same configuration has its searches answered by fakewx. It reports the
// station count on standard error and the IDs in its JSON output.
TEST_F(DemoSnapshot, TheLocationSearchIsAnsweredByTheSampleSet) {
    const QJsonObject boston = Cli({"search", "--city", "Boston"});
    EXPECT_TRUE(cliErrors.contains("2 Station(s) found")) << cliErrors.toStdString();
    EXPECT_EQ(boston["SearchIDs"].toArray(), QJsonArray({"20002400", "KBOS"}));

    // Any other search is answered too: no stations, and no failure.
    Cli({"search", "--city", "Springfield", "--state", "IL"});
    // Only the "Station(s) found" message is required here, whatever count it carries. A connect
    // failure message would mean the search was not answered.
    EXPECT_TRUE(cliErrors.contains("Station(s) found")) << cliErrors.toStdString();
    EXPECT_FALSE(cliErrors.contains("Connect Failure")) << cliErrors.toStdString();
    // The zip search must return the nine-character ID that the "locate" command below resolves to
    // "KBOS".
    EXPECT_TRUE(Cli({"search", "--zip", "02128"})["SearchIDs"].toArray().contains("020002400"));

    const QJsonObject logan = Cli({"locate", "020002400"});
    EXPECT_EQ(logan["Location"].toString(), "KBOS");
    EXPECT_EQ(logan["StateCode"].toString(), "MA");
    const QJsonObject bedford = Cli({"locate", "KBED"});
    EXPECT_EQ(bedford["Name"].toString(), "Bedford, Laurence G. Hanscom Field Airport");
}

TEST_F(DemoSnapshot, EveryAddressInTheXmlFeedsSampleSetsIsTheLocalServers) {
    // Names of XML vocabularies and document types, never fetched.
    const QStringList identifiers = {"http://www.w3.org/", "http://www.incident.com/cap/1.0",
                                     "http://www.accuweather.com\"",
                                     "http://www.weather.gov/view/current_observation.xsd",
                                     "http://graphical.weather.gov/xml/DWMLgen/schema/DWML.xsd"};
    const QRegularExpression address(QStringLiteral("https?://[^\\s<>'&]+"));
    // Every file under the rendered feeds is scanned, in every subfolder.
    QDirIterator files(root + "feeds", QDir::Files, QDirIterator::Subdirectories);
    int links = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // The live service's documents name their resources by the API's own addresses, which the service
        // reads as identifiers; its sample set is checked with that service.
        if (path.startsWith(root + "feeds/NwsApi/"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Counting "@fakewx:" across the scanned files checks that the scan saw the rendered
        // feeds. With ten or fewer occurrences the test fails, instead of passing on an empty or
        // wrong folder.
        links += int(text.count(QStringLiteral("@fakewx:")));
        auto found = address.globalMatch(text);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            // The context reaches one character past the match. This lets an identifier also fix
            // the character that follows an address, as the one ending in a quote does.
            const QString context = text.mid(match.capturedStart(), match.capturedLength() + 1);
            // Any http or https address that does not start with one of the listed vocabulary
            // names fails the test, with its file and address shown.
            const bool identifier = std::any_of(identifiers.begin(), identifiers.end(),
                                                [&](const QString& id) { return context.startsWith(id); });
            EXPECT_TRUE(identifier) << path.toStdString() << ": " << match.captured().toStdString();
        }
    }
    EXPECT_GT(links, 10);

    // The history page the current conditions name is served, and lies in the past.
    const QJsonObject current = Cli({"current"});
    // The history address comes from the "current" command's output. It must point at the loopback
    // address where fakewx listens.
    const QString history = current["GetHistoryURL"].toString();
    EXPECT_TRUE(history.startsWith("http://127.0.0.1:")) << history.toStdString();
    QNetworkAccessManager network;
    // The unique_ptr owns the reply, because the network manager leaves deleting it to the caller.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(history))));
    // qWaitFor keeps the event loop running, which the reply needs in order to finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_TRUE(reply->readAll().contains("Observation History"));
}

TEST_F(DemoSnapshot, TheSampleIsConsistentWithItsOwnDates) {
    // The alert document's sent time is read from its cap:sent element as an ISO date.
    const QByteArray cap = TempProfile::ReadFile(root + "feeds/NwsWeb/alerts/ma.cap");
    const QRegularExpression sent(QStringLiteral("<cap:sent>([^<]+)</cap:sent>"));
    const QDateTime issued =
        QDateTime::fromString(sent.match(QString::fromUtf8(cap)).captured(1), Qt::ISODate);
    ASSERT_TRUE(issued.isValid());
    // The sent time must lie within the three hours before now, so the sample's dates follow the
    // moment SetUp rendered it.
    EXPECT_LE(issued, QDateTime::currentDateTime());
    EXPECT_GT(issued, QDateTime::currentDateTime().addSecs(-3 * 3600));

    const QByteArray moon = TempProfile::ReadFile(root + "feeds/Usno/cgi-bin/aa_pap.pl");
    EXPECT_TRUE(moon.contains("waxing crescent")); // three days after the new moon the sample names
    // The rendered configuration itself must carry the Radar=64 setting.
    EXPECT_TRUE(TempProfile::ReadFile(config).contains("Radar=64"));
}

namespace {

// The same with The Weather Channel's sample set (scripts/run --demo twc).
class TwcDemoSnapshot : public DemoSnapshot {
protected:
    // The constructor runs before SetUp, so SetUp renders and serves the twc sample set.
    TwcDemoSnapshot() { service = "twc"; }
};

// The feed's own published document in place of the sample's current conditions and forecast, when the
// collection of published documents is beside the project.
class TwcPublishedSnapshot : public TwcDemoSnapshot {
protected:
    // It runs after rendering and before fakewx starts. The published document therefore takes the
    // place of the sample's feed file.
    void BeforeServing() override {
        const QString published =
            NIMBREL_SOURCE_DIR "/../shared/external-fixtures/twc-xoap/"
                               "xoap_weather_local_10001_NewYork_cc-dayf_imperial_2013-03-27.xml";
        // The skip returns only from BeforeServing. SetUp then sees IsSkipped, leaves fakewx
        // unstarted, and GoogleTest skips the test body.
        if (!QFileInfo::exists(published))
            GTEST_SKIP() << "no external fixtures here";
        const QString sample = root + "feeds/TwcFeed/weather/local/USMA0046";
        // The sample must be removed first, because QFile::copy does not overwrite an existing
        // file.
        ASSERT_TRUE(QFile::remove(sample));
        ASSERT_TRUE(QFile::copy(published, sample));
    }
};

} // namespace

TEST_F(TwcDemoSnapshot, TheWindowShowsTheSampleDocuments) {
    RunProgram();
    ReadSnapshot();
    EXPECT_EQ(Widget("glService")["text"].toString(), "From The Weather Channel");
    EXPECT_EQ(Widget("glTemperature")["text"].toString(), "28°");
    EXPECT_EQ(Widget("glWeather")["text"].toString(), "Light Snow and Breezy");
    EXPECT_EQ(Widget("glHumidity")["text"].toString(), "79%");
    EXPECT_EQ(Widget("Compass")["value"].toInt(), 50);
    EXPECT_EQ(Widget("glLocation")["text"].toString(), "For Boston, MA (02108)");
    EXPECT_EQ(Widget("glWind")["text"].toString(), "Wind from the NE at 22 mph gusting to 32 mph");

    EXPECT_EQ(Widget("Day0/FOfWeek")["text"].toString(), "Today");
    EXPECT_EQ(Widget("Day0/FHigh")["text"].toString(), "High: 34°");
    EXPECT_EQ(Widget("Day0/FSummary")["text"].toString(), "Snow");
    EXPECT_EQ(Widget("Day1/FOfWeek")["text"].toString(), "Night");
    EXPECT_EQ(Widget("Day1/FLow")["text"].toString(), "Low: 22°");
    // This service's detail text has a space before the colon ("Today : "), unlike the "Today: "
    // of the other sample sets.
    EXPECT_TRUE(Widget("nInset/glDetail")["text"].toString().startsWith("Today : "))
        << Widget("nInset/glDetail")["text"].toString().toStdString();

    const QJsonArray items = Widget("clbAdvisories")["items"].toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toString(), "Severe Weather Alert");

    for (const char* picture : {"window.png", "CurrentTab.png", "AdvisoryTab.png"})
        EXPECT_GT(QFileInfo(root + "snap/" + picture).size(), 1000) << picture;
}

TEST_F(TwcPublishedSnapshot, TheWindowShowsThePublishedDocument) {
    RunProgram();
    ReadSnapshot();
    // The expected values are the published document's New York conditions, not the sample's
    // Boston ones. This shows the program displayed the replaced file.
    EXPECT_EQ(Widget("glTemperature")["text"].toString(), "47°");
    EXPECT_EQ(Widget("glWeather")["text"].toString(), "Fair");
    EXPECT_EQ(Widget("glLocation")["text"].toString(), "For New York, NY (10001)");
    EXPECT_EQ(Widget("glWind")["text"].toString(), "Wind from the NW at 14 mph, steady");
    EXPECT_EQ(Widget("Day0/FSummary")["text"].toString(), "Mostly Sunny");
    EXPECT_EQ(Widget("Day9/FSummary")["text"].toString(), "Showers");
}

namespace {

// The same with the live National Weather Service's sample set (scripts/run --demo nwsapi).
class NwsApiDemoSnapshot : public DemoSnapshot {
protected:
    // The constructor runs before SetUp, so the nwsapi sample set is rendered and served.
    NwsApiDemoSnapshot() { service = "nwsapi"; }
};

} // namespace

TEST_F(NwsApiDemoSnapshot, TheWindowShowsTheSampleDocuments) {
    RunProgram();
    ReadSnapshot();
    EXPECT_EQ(Widget("glService")["text"].toString(), "From US National Weather Service (live)");
    EXPECT_EQ(Widget("glLocation")["text"].toString(), "For Washington, DC - KDCA");
    EXPECT_EQ(Widget("glTemperature")["text"].toString(), "52°");
    EXPECT_EQ(Widget("glWeather")["text"].toString(), "A Few Clouds");
    EXPECT_EQ(Widget("glHumidity")["text"].toString(), "30%");
    EXPECT_EQ(Widget("Compass")["value"].toInt(), 320);
    EXPECT_TRUE(Widget("glCurrentTime")["text"].toString().startsWith("Last Updated on "));
    // The afternoon is over in the evening: the forecast then starts with tonight.
    const QString first = Widget("Day0/FOfWeek")["text"].toString();
    // Which label comes first depends on the hour the test runs. The inset's detail must begin
    // with whichever label is shown.
    EXPECT_TRUE(first == "This Afternoon" || first == "Tonight") << first.toStdString();
    EXPECT_TRUE(Widget("nInset/glDetail")["text"].toString().startsWith(first + ": "));

    QStringList advisories;
    for (const QJsonValue& item : Widget("clbAdvisories")["items"].toArray())
        advisories << item.toString();
    EXPECT_TRUE(advisories.contains("Wind Advisory")) << advisories.join(", ").toStdString();
    EXPECT_TRUE(advisories.contains("Winter Storm Watch"));
    // Alerts the sample marks as cancelled or as exercises must not appear among the advisories.
    EXPECT_FALSE(advisories.contains("Flood Watch"));     // cancelled
    EXPECT_FALSE(advisories.contains("Tornado Warning")); // an exercise

    for (const char* picture : {"window.png", "CurrentTab.png", "AdvisoryTab.png"})
        EXPECT_GT(QFileInfo(root + "snap/" + picture).size(), 1000) << picture;
}

namespace {

// The same with AccuWeather's sample set at Buffalo (scripts/run --demo acu).
class AcuDemoSnapshot : public DemoSnapshot {
protected:
    // The same expectations as the standalone fixture for this sample set, reached through
    // RunProgram and ReadSnapshot.
    AcuDemoSnapshot() { service = "acu"; }
};

} // namespace

TEST_F(AcuDemoSnapshot, TheWindowShowsAccuWeather) {
    RunProgram();
    ReadSnapshot();
    EXPECT_EQ(Widget("glService")["text"].toString(), "From AccuWeather.com");
    EXPECT_EQ(Widget("glLocation")["text"].toString(), "For Buffalo, NY - 14201");
    EXPECT_EQ(Widget("glTemperature")["text"].toString(), "25°");
    EXPECT_EQ(Widget("glWeather")["text"].toString(), "Heavy snow");
    EXPECT_EQ(Widget("glBarometer")["text"].toString(), "29.71 and Falling");
    EXPECT_EQ(Widget("Compass")["value"].toInt(), 247);
    EXPECT_EQ(Widget("HumidityGauge")["value"].toInt(), 86);
    EXPECT_EQ(Widget("glWind")["text"].toString(), "Wind from the WSW at 23 mph");

    EXPECT_EQ(Widget("Day0/FOfWeek")["text"].toString(), "Today");
    EXPECT_EQ(Widget("Day0/FHigh")["text"].toString(), "High: 27°");
    EXPECT_EQ(Widget("Day1/FOfWeek")["text"].toString(), "Tonight");
    EXPECT_EQ(Widget("Day2/FOfWeek")["text"].toString(), "Tomorrow");
    EXPECT_TRUE(Widget("nInset/glDetail")["text"].toString().startsWith("Today: Heavy lake-effect snow"));

    const QJsonArray items = Widget("clbAdvisories")["items"].toArray();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1].toString(), "Lake Effect Snow Warning");
    EXPECT_EQ(Widget("glHeadline")["text"].toString(), "URGENT - WINTER WEATHER MESSAGE");
    EXPECT_TRUE(Widget("glAlertLink")["text"].toString().contains("/watches-warnings.asp?"));

    for (const char* picture : {"window.png", "CurrentTab.png", "AdvisoryTab.png"})
        EXPECT_GT(QFileInfo(root + "snap/" + picture).size(), 1000) << picture;
}
