// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The program on the demo sample set: scripts/demo-data renders the feeds and the profile, fakewx plays them,
// and the program writes its UI snapshot after the first displays and ends.
class DemoSnapshot : public ::testing::Test {
protected:
    void SetUp() override {
        root = profile.Root();
        config = root + "data/Nimbrel/nimbrel.ini";
        QProcess render;
        QProcessEnvironment renderEnv = QProcessEnvironment::systemEnvironment();
        renderEnv.insert("NIMBREL_BIN_DIR", NIMBREL_BIN_DIR);
        render.setProcessEnvironment(renderEnv);
        render.start("bash", {NIMBREL_SOURCE_DIR "/scripts/demo-data", root + "feeds", config, service});
        ASSERT_TRUE(render.waitForFinished(30000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        BeforeServing();
        if (IsSkipped() || HasFatalFailure())
            return;

        fakewx.start(NIMBREL_BIN_DIR "/fakewx",
                     {"--root", root + "feeds", "--port-file", root + "ports.ini", "--config", config});
        ASSERT_TRUE(fakewx.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(root + "ports.ini").size() > 0; }, 10000));
    }
    // A test may change the rendered sample before fakewx serves it.
    virtual void BeforeServing() {}
    void TearDown() override {
        fakewx.kill();
        fakewx.waitForFinished();
    }

    // Runs the program until it ends by itself; its snapshot in root + "snap".
    void RunProgram() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", root + "data");
        env.insert("XDG_RUNTIME_DIR", profile.Runtime());
        env.insert("NIMBREL_SNAPSHOT_DIR", root + "snap");
        env.insert("NIMBREL_SNAPSHOT_QUIT", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(NIMBREL_BIN_DIR "/nimbrel", {});
        ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end after its snapshot";
        EXPECT_EQ(program.exitCode(), 0);
    }

    void ReadSnapshot() {
        QFile file(root + "snap/ui.json");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        snapshot = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_TRUE(snapshot["complete"].toBool());
    }

    QJsonObject Widget(const QString& path) const {
        for (const QJsonValue& w : snapshot["widgets"].toArray()) {
            if (w["path"].toString().endsWith(path))
                return w.toObject();
        }
        ADD_FAILURE() << "no widget " << path.toStdString();
        return {};
    }

    QString service = "nws"; // the sample set
    TempProfile profile;
    QString root;
    QString config;
    QProcess fakewx;
    QJsonObject snapshot;
};

} // namespace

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
    EXPECT_TRUE(Widget("Day13/FOfWeek")["text"].toString().endsWith("Night"));
    EXPECT_TRUE(Widget("nInset/glDetail")["text"].toString().startsWith("Today: "));

    const QJsonArray items = Widget("clbAdvisories")["items"].toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toString(), "Winter Storm Warning");
    EXPECT_EQ(items[1].toString(), "Wind Advisory");

    // The sample site's radar on the Imagery page.
    EXPECT_EQ(Widget("ImageryTab/dbFilters")["text"].toString(), "Local");
    EXPECT_EQ(Widget("ImageryTab/dblImages")["text"].toString(), "Boston, MA");
    EXPECT_EQ(Widget("ImageryGroup/ZoomBar")["geometry"].toArray().size(), 4);
    EXPECT_EQ(Widget("ImageryGroup/iBtnImgOptions")["hint"].toString(), "Options");
    EXPECT_FALSE(Widget("ImageryGroup/Animate")["checked"].toBool());

    for (const char* picture : {"window.png", "CurrentTab.png", "AdvisoryTab.png", "ImageryTab.png"})
        EXPECT_GT(QFileInfo(root + "snap/" + picture).size(), 1000) << picture;
}

namespace {

// The same with The Weather Channel's sample set (scripts/run --demo twc).
class TwcDemoSnapshot : public DemoSnapshot {
protected:
    TwcDemoSnapshot() { service = "twc"; }
};

// The feed's own published document in place of the sample's current conditions and forecast, when the
// collection of published documents is beside the project.
class TwcPublishedSnapshot : public TwcDemoSnapshot {
protected:
    void BeforeServing() override {
        const QString published =
            NIMBREL_SOURCE_DIR "/../shared/external-fixtures/twc-xoap/"
                               "xoap_weather_local_10001_NewYork_cc-dayf_imperial_2013-03-27.xml";
        if (!QFileInfo::exists(published))
            GTEST_SKIP() << "no external fixtures here";
        const QString sample = root + "feeds/TwcFeed/weather/local/USMA0046";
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
    EXPECT_TRUE(first == "This Afternoon" || first == "Tonight") << first.toStdString();
    EXPECT_TRUE(Widget("nInset/glDetail")["text"].toString().startsWith(first + ": "));

    QStringList advisories;
    for (const QJsonValue& item : Widget("clbAdvisories")["items"].toArray())
        advisories << item.toString();
    EXPECT_TRUE(advisories.contains("Wind Advisory")) << advisories.join(", ").toStdString();
    EXPECT_TRUE(advisories.contains("Winter Storm Watch"));
    EXPECT_FALSE(advisories.contains("Flood Watch"));     // cancelled
    EXPECT_FALSE(advisories.contains("Tornado Warning")); // an exercise

    for (const char* picture : {"window.png", "CurrentTab.png", "AdvisoryTab.png"})
        EXPECT_GT(QFileInfo(root + "snap/" + picture).size(), 1000) << picture;
}
