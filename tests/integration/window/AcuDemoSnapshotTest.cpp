// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The program on the AccuWeather demo sample set (scripts/demo-data … acu), played by fakewx; it writes its
// UI snapshot after the first displays and ends.
class AcuDemoSnapshot : public ::testing::Test {
protected:
    // SetUp renders the sample set and then starts fakewx on it. The program itself is started
    // later, by the test. When an assertion here fails, GoogleTest skips the test body.
    void SetUp() override {
        root = profile.Root();
        // The configuration is written under root + "data". The test later passes that same folder
        // to the program as XDG_DATA_HOME, so the program reads the profile the script wrote.
        config = root + "data/Nimbrel/nimbrel.ini";
        QProcess render;
        render.start("bash", {NIMBREL_SOURCE_DIR "/scripts/demo-data", root + "feeds", config, "acu"});
        // waitForFinished returns false if the script has not ended after thirty seconds. The
        // assertion then ends SetUp before fakewx is started.
        ASSERT_TRUE(render.waitForFinished(30000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        fakewx.start(NIMBREL_BIN_DIR "/fakewx",
                     {"--root", root + "feeds", "--port-file", root + "ports.ini", "--config", config});
        ASSERT_TRUE(fakewx.waitForStarted());
        // The port file is only non-empty once fakewx has written the ports it listens on. Waiting
        // up to ten seconds for it ensures the program starts only after that.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(root + "ports.ini").size() > 0; }, 10000));
    }
    void TearDown() override {
        // Killing and then waiting lets fakewx end while its rendered feeds still exist, before
        // the fixture's members are destroyed.
        fakewx.kill();
        fakewx.waitForFinished();
    }

    QJsonObject Widget(const QString& path) const {
        // A widget matches when its path ends with the given one, so "Day0/FHigh" is enough. When
        // several paths end that way, the first in the snapshot's order is returned.
        for (const QJsonValue& w : snapshot["widgets"].toArray()) {
            if (w["path"].toString().endsWith(path))
                return w.toObject();
        }
        // ADD_FAILURE is non-fatal. The empty object it leaves makes every field read from it
        // null, so the expectation that uses it fails as well, without stopping the test.
        ADD_FAILURE() << "no widget " << path.toStdString();
        return {};
    }

    TempProfile profile;
    QString root;
    QString config;
    QProcess fakewx;
    QJsonObject snapshot;
};

} // namespace

TEST_F(AcuDemoSnapshot, TheWindowShowsAccuWeather) {
    // The environment sends the program to the temporary data and runtime folders and has it write
    // its snapshot to root + "snap" and quit. It also selects Qt's offscreen platform, so no
    // display is needed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", root + "data");
    env.insert("XDG_RUNTIME_DIR", profile.Runtime());
    env.insert("NIMBREL_SNAPSHOT_DIR", root + "snap");
    env.insert("NIMBREL_SNAPSHOT_QUIT", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(NIMBREL_BIN_DIR "/nimbrel", {});
    // The sixty-second limit turns a program that never quits after its snapshot into a failure
    // instead of a hung test.
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end after its snapshot";
    EXPECT_EQ(program.exitCode(), 0);

    QFile file(root + "snap/ui.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An unreadable or malformed file gives a null document whose object is empty. That surfaces
    // as the "complete" check failing and as every widget lookup failing.
    snapshot = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_TRUE(snapshot["complete"].toBool());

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

    // A missing file has size 0. Requiring more than 1000 bytes checks that each picture was
    // actually drawn and saved.
    for (const char* picture : {"window.png", "CurrentTab.png", "AdvisoryTab.png"})
        EXPECT_GT(QFileInfo(root + "snap/" + picture).size(), 1000) << picture;
}
