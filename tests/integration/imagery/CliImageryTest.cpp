// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli imagery against the radar fixtures: the frames and layers the NWS loop chose, as JSON.
#include "data/DataMod.h"
#include "data/IniFile.h"
#include "fakewx/FakeWx.h"
#include "nimbrel-cli/RunCli.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The fake serves the nws-radar fixtures. The ini makes an NWS service the default with StateCode
// MA, and PointAt turns its server addresses to the fake.
class CliImagery : public ::testing::Test {
protected:
    CliImagery()
        : fake(QStringLiteral(NIMBREL_BIN_DIR "/../fixtures/nws-radar")) {
        fake.Start();
        ini.SetText("[Service]\nDefault=Service0\n[Service0]\nName=NWS\nStateCode=MA\nRadar=64\n");
        fake.PointAt(ini);
    }

    // The CLI runs in-process and writes to QTextStreams backed by strings, which are flushed
    // before reading. The exit code is checked against expectedExit, and stderr is kept in
    // lastError. Stdout that is not a JSON object yields an empty QJsonObject.
    QJsonObject Run(const QStringList& command, int expectedExit = 0) {
        const QString file = profile.Root() + "cli.ini";
        // The ini is written out on every call, so changes made in a test, such as WriteString,
        // reach the CLI.
        TempProfile::WriteFile(file, ini.Text());
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int code = RunCli(QStringList({"--config", file}) + command, outStream, errStream);
        outStream.flush();
        errStream.flush();
        EXPECT_EQ(code, expectedExit) << err.toStdString();
        lastError = err;
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }
    // Tails keeps what follows the last '/', or the whole text when there is none (lastIndexOf
    // gives -1, so mid starts at 0). With a key, each element is read as an object and that field
    // is used.
    static QStringList Tails(const QJsonArray& array, const QString& key = QString()) {
        QStringList tails;
        for (const QJsonValue& value : array) {
            const QString text = key.isEmpty() ? value.toString() : value.toObject()[key].toString();
            tails << text.mid(text.lastIndexOf('/') + 1);
        }
        return tails;
    }

    TempProfile profile;
    TData data;
    FakeWx fake;
    IniFile ini;
    QString lastError;
};

} // namespace

TEST_F(CliImagery, TheConfiguredSiteWithItsLayers) {
    // Without options the CLI shows the configured site, Boston, with Topography on and Animate
    // off.
    const QJsonObject imagery = Run({"imagery"});
    EXPECT_EQ(imagery["ImageName"].toString(), "Boston");
    EXPECT_TRUE(imagery["GetLinkURL"].toString().endsWith("/ridge/radar.php?rid=BOX"));
    EXPECT_TRUE(imagery["Options"].toObject()["Topography"].toBool());
    EXPECT_FALSE(imagery["Options"].toObject()["Animate"].toBool());
    EXPECT_EQ(Tails(imagery["Overlays"].toArray()),
              QStringList({"BACKGROUND.JPG", "BOX_Topo_Short.jpg", "BOX_Rivers_Short.gif",
                           "BOX_County_Short.gif", "BOX_Highways_Short.gif", "BOX_City_Short.gif"}));
    const QJsonArray frames = imagery["Frames"].toArray();
    // A still view has one frame: the site's latest image, cached under the profile's
    // Cache/Images.
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].toObject()["URL"].toString(), fake.Url("NwsRadar", "/RadarImg/NCR/BOX_NCR_0.gif"));
    EXPECT_EQ(frames[0].toObject()["File"].toString(), profile.Profile() + "Cache/Images/BOX_NCR_0.gif");
}

TEST_F(CliImagery, AnimateListsTheWholeLoopInPlayOrder) {
    // The site is written in lower case here; the expected files still carry "BOX".
    ini.WriteString("Service0", "Radar", "box");
    const QJsonObject imagery = Run({"imagery", "--animate"});
    const QJsonArray frames = imagery["Frames"].toArray();
    ASSERT_EQ(frames.size(), 10);
    // Play order starts with the latest frame "_0", followed by the timestamped frames in time
    // order.
    EXPECT_EQ(Tails(frames, "File").mid(0, 3),
              QStringList({"BOX_NCR_0.gif", "BOX_20240601_1115_NCR.gif", "BOX_20240601_1120_NCR.gif"}));
    EXPECT_EQ(frames[1].toObject()["URL"].toString(),
              fake.Url("NwsRadar", "/RadarImg/NCR/BOX/BOX_20240601_1115_NCR.gif"));
    EXPECT_TRUE(imagery["Options"].toObject()["Animate"].toBool());
}

TEST_F(CliImagery, OtherImagesFiltersAndMistakes) {
    // A regional image has no layers, and animating it plays the single regional loop GIF.
    QJsonObject imagery = Run({"imagery", "--filter", "regional", "--image", "Northeast", "--animate"});
    EXPECT_EQ(imagery["ImageName"].toString(), "Northeast");
    EXPECT_TRUE(imagery["Overlays"].toArray().isEmpty());
    EXPECT_EQ(Tails(imagery["Frames"].toArray(), "URL"), QStringList({"northeast_loop.gif"}));

    imagery = Run({"imagery", "--image", "US National Radar (small)"});
    EXPECT_EQ(imagery["Frames"].toArray()[0].toObject()["URL"].toString(),
              fake.Url("NwsRadar", "/ridge/Conus/RadarImg/latest_Small.gif"));

    Run({"imagery", "--image", "Atlantis"}, 1);
    EXPECT_TRUE(lastError.contains("no image is named \"Atlantis\""));
    Run({"imagery", "--filter", "Nowhere"}, 1);
    Run({"imagery", "--zoom"}, 2);
    ini.WriteString("Endpoints", "NwsRadar", "http://");
    Run({"imagery"}, 3);
}
