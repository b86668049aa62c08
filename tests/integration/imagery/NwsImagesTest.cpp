// SPDX-License-Identifier: GPL-3.0-or-later
// The NWS image loop against the radar fixtures drawn by radargen (build/fixtures/nws-radar): layers, frame
// lists, the advisory filter, regional loops and the compositing rules.
#include "data/DataMod.h"
#include "data/IniFile.h"
#include "fakewx/FakeWx.h"
#include "services/core/HttpClient.h"
#include "services/nws/NWSRxImages.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"
#include "support/TestPictures.h"

#include <QFileInfo>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fake maps each host to a subdirectory here, as the NwsRadar path checked in the first test
// shows.
const QString RadarFixtures = QStringLiteral(NIMBREL_BIN_DIR "/../fixtures/nws-radar");

class NwsImages : public ::testing::Test {
protected:
    // The fake is started and the ini pointed at it before the loop is created, so the loop is
    // built with the fake's addresses. The target picture is where composited images land and
    // where At() reads.
    NwsImages()
        : fake(RadarFixtures) {
        fake.Start();
        fake.PointAt(ini);
        data.SelectService(0);
        loop = TCustomRxImage::CreateImageLoop<TNWSRxImages>(&owner, &ini);
        loop->SetTargetPicture(&target);
    }

    // Chooses a filter and an image by name, as the Imagery page does.
    void Choose(const QString& filter, const QString& image) {
        TTable* filters = data.FilterSet();
        ASSERT_TRUE(filters->Locate("Name", filter));
        data.ImageSet()->SetFilter(filters->AsString("Filter"));
        ASSERT_TRUE(data.ImageSet()->Locate("Name", image));
        loop->SetImageName(image);
    }
    // Only the file names of the cached frame paths are kept, so the checks do not depend on the
    // temporary profile's location.
    QStringList FrameFiles() const {
        QStringList names;
        for (const QString& path : loop->Frames)
            names << QFileInfo(path).fileName();
        return names;
    }
    QStringList LayerFiles() const {
        QStringList names;
        for (const auto& overlay : loop->Overlays)
            names << QFileInfo(overlay.FileName).fileName();
        return names;
    }
    // Only GETs are listed, so the HEAD size probes made before downloads do not count.
    QStringList Paths(const QString& host) const {
        QStringList paths;
        for (const FakeRequest& r : fake.Requests(host))
            if (r.method == "GET")
                paths << r.path;
        return paths;
    }
    QColor At(int x, int y) const { return QColor(target.Image().pixel(x, y)); }

    TempProfile profile;
    TData data;
    FakeWx fake;
    IniFile ini;
    QObject owner;
    TRxPicture target;
    QPointer<TNWSRxImages> loop;
};

// These are the site's layers in the order the loop keeps them in Overlays.
const QStringList SiteLayers = {"BACKGROUND.JPG",       "BOX_Topo_Short.jpg",     "BOX_Rivers_Short.gif",
                                "BOX_County_Short.gif", "BOX_Highways_Short.gif", "BOX_City_Short.gif"};

} // namespace

TEST_F(NwsImages, ALocalSiteShowsItsLatestFrameOverItsLayers) {
    // The fixtures are generated at build time; without them every check below would fail for an
    // unrelated reason.
    ASSERT_TRUE(QFileInfo::exists(RadarFixtures + "/NwsRadar/RadarImg/NCR/BOX_NCR_0.gif"));
    EXPECT_TRUE(loop->Online);
    Choose("Local", "Boston");
    EXPECT_EQ(loop->RegionName, "local");
    EXPECT_EQ(loop->FilterName, "local");
    EXPECT_EQ(LayerFiles(), SiteLayers);
    EXPECT_EQ(FrameFiles(), QStringList({"BOX_NCR_0.gif"}));
    // The composited picture is 600 by 550 pixels.
    EXPECT_EQ(target.Image().size(), QSize(600, 550));
    EXPECT_EQ(loop->GetLinkURL(), loop->Endpoint("NwsRadar") + "/ridge/radar.php?rid=BOX");
    // Every request names the program, the size probe before each download as its download.
    int probes = 0;
    for (const FakeRequest& r : fake.Requests("NwsRadar")) {
        SCOPED_TRACE((r.method + ' ' + r.path).toStdString());
        // HEAD requests are counted to show that a size probe took place.
        probes += r.method == "HEAD" ? 1 : 0;
        if (r.path.startsWith("/Overlays/")) {
            // Overlay layers are fetched with a fixed old browser User-Agent, and radar frames
            // with NimbrelUserAgent.
            EXPECT_EQ(r.Header("User-Agent"), "Mozilla/3.0 (compatible;)");
        } else if (r.path.startsWith("/RadarImg/")) {
            EXPECT_EQ(r.Header("User-Agent"), NimbrelUserAgent.toUtf8());
        }
    }
    EXPECT_GT(probes, 0);

    // Layers are kept for good: another choice of the same site fetches none again.
    const int layerRequests = int(Paths("NwsRadar").filter("/Overlays/").size());
    // Choosing another name first makes the next Boston a new choice; the same name twice in a row
    // is skipped unless Refresh is set.
    loop->SetImageName("Local");
    Choose("Local", "Boston");
    EXPECT_EQ(Paths("NwsRadar").filter("/Overlays/").size(), layerRequests);
}

TEST_F(NwsImages, AnimateAddsTheFramesOfTheDirectoryPage) {
    Choose("Local", "Boston");
    // The loop only advances frames while the view reports itself visible, so the test says it
    // always is.
    loop->OnViewVisible = [] { return true; };
    loop->SetOptionChecked("Animate", true);
    EXPECT_TRUE(loop->Animating());
    const QStringList frames = FrameFiles();
    // Ten frames: the latest "_0" first, then nine timestamped frames taken from the site's
    // directory page.
    ASSERT_EQ(frames.size(), 10);
    EXPECT_EQ(frames.first(), "BOX_NCR_0.gif");
    EXPECT_EQ(frames.at(1), "BOX_20240601_1115_NCR.gif");
    EXPECT_EQ(frames.last(), "BOX_20240601_1155_NCR.gif");
    EXPECT_TRUE(Paths("NwsRadar").contains("/RadarImg/NCR/BOX/"));
    EXPECT_TRUE(Paths("NwsRadar").contains("/RadarImg/NCR/BOX/BOX_20240601_1115_NCR.gif"));

    // QTRY_VERIFY runs the event loop until the animation timer has moved at least three frames.
    QTRY_VERIFY(loop->FrameIndex >= 3);
    // The option name is given in lower case and still matches. Turning animation off returns to
    // frame 0.
    loop->SetOptionChecked("animate", false);
    EXPECT_FALSE(loop->Animating());
    EXPECT_EQ(loop->FrameIndex, 0);
}

TEST_F(NwsImages, RegionalAndNationalImagesClearTheLayers) {
    // For each regional or national image, Animate swaps the still GIF for a loop GIF with six
    // frames, kept in Gif().
    const struct {
        const char* filter;
        const char* image;
        bool animate;
        const char* path;
        int frames;
    } cases[] = {
        {"Regional", "Northeast", false, "/ridge/Conus/RadarImg/northeast.gif", 1},
        {"Regional", "Northeast", true, "/Conus/Loop/northeast_loop.gif", 6},
        {"National", "US National Radar", false, "/ridge/Conus/RadarImg/latest.gif", 1},
        {"National", "US National Radar", true, "/Conus/Loop/NatLoop.gif", 6},
        {"National", "US National Radar (small)", true, "/Conus/Loop/NatLoop_Small.gif", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.image) + (c.animate ? " animated" : ""));
        // Each case starts from Boston so Overlays is not empty, and the checks below show that
        // the new choice clears it.
        Choose("Local", "Boston");
        ASSERT_FALSE(loop->Overlays.isEmpty());
        loop->SetOptionChecked("Animate", c.animate);
        // Playback is stopped while the Animate option stays as set, so the timer does not change
        // state during the checks.
        loop->SetAnimating(false);
        // Requests are cleared so Paths shows only those made by the new choice.
        fake.ClearRequests();
        Choose(c.filter, c.image);
        EXPECT_TRUE(loop->Overlays.isEmpty());
        EXPECT_EQ(loop->RegionName, QString(c.filter).toLower());
        EXPECT_TRUE(Paths("NwsRadar").contains(c.path)) << Paths("NwsRadar").join(" ").toStdString();
        ASSERT_NE(loop->Gif(), nullptr);
        EXPECT_EQ(loop->Gif()->FrameCount(), c.frames);
        EXPECT_EQ(loop->GetLinkURL(), loop->Endpoint("NwsRadar") + "/ridge/Conus/");
    }
}

TEST_F(NwsImages, TheAdvisoryFilterShowsOnlyTheOfficeMap) {
    TTable* filters = data.FilterSet();
    // An Advisory filter row is added with the same expression as Local. FilterName then comes out
    // as the row's name in lower case.
    ASSERT_TRUE(filters->Append());
    filters->SetValue("Key", 40);
    filters->SetValue("Service", 0);
    filters->SetValue("Region", "Local");
    filters->SetValue("Name", "Advisory");
    filters->SetValue("Filter", "Service=0 and Region='Local'");
    ASSERT_TRUE(filters->Post());

    Choose("Advisory", "Boston");
    EXPECT_EQ(loop->FilterName, "advisory");
    // An advisory shows one layer from NwsRegional and one frame from NwsWeb, and fetches none of
    // the radar site's layers.
    EXPECT_EQ(LayerFiles(), QStringList({"box-is.gif"}));
    EXPECT_EQ(FrameFiles(), QStringList({"box.png"}));
    EXPECT_EQ(Paths("NwsRegional"), QStringList({"/erh/wwamaps/box-is.gif"}));
    EXPECT_EQ(Paths("NwsWeb"), QStringList({"/wwamap/png/box.png"}));
    EXPECT_TRUE(Paths("NwsRadar").filter("/Overlays/").isEmpty());
    // The office's warning outline is drawn over its map.
    const QImage overlay = loop->Overlays.first().Picture;
    int outline = 0;
    // Every other pixel of the 600 by 550 picture is sampled, 300 x 275 = 82,500 points. A point
    // counts when the overlay is fully opaque there and the target shows the same colour, so the
    // outline lies on top.
    for (int y = 0; y < 550; y += 2)
        for (int x = 0; x < 600; x += 2)
            outline += qAlpha(overlay.pixel(x, y)) == 255 && At(x, y) == QColor(overlay.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(outline, 100);
}

TEST_F(NwsImages, BaseLayersUncheckedClearThePictureBeforeTheRadar) {
    Choose("Local", "Boston");
    for (const char* layer :
         {"Topography", "BackGround", "Lakes/Rivers", "Counties", "Highways", "Cities", "Radar"})
        loop->SetOptionChecked(layer, false);
    // The target is painted black first, so the white corner below shows that Reload clears it to
    // white and does not leave the old picture.
    target.Image().fill(Qt::black);
    loop->Reload();
    EXPECT_EQ(At(5, 545), QColor(Qt::white));

    // With Radar back on, the corner without echoes stays white and an echo shows at (260, 250).
    loop->SetOptionChecked("Radar", true);
    loop->Reload();
    // The echoes lie on white now.
    EXPECT_EQ(At(5, 545), QColor(Qt::white));
    EXPECT_NE(At(260, 250), QColor(Qt::white));
}

TEST_F(NwsImages, SmallHighwayAndWarningLayersAreNeverDrawn) {
    // Layers of 1024 bytes or less: a red stroke in the top-left corner on white.
    QImage tiny(40, 40, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    QPainter(&tiny).fillRect(QRect(2, 2, 30, 6), Qt::red);
    const QByteArray small = art::EncodeGif({{tiny, 100}});
    ASSERT_LE(small.size(), 1024);
    fake.Serve("NwsRadar", "/Overlays/Highways/Short/BOX_Highways_Short.gif", small);
    fake.Serve("NwsRadar", "/Warnings/Short/BOX_Warnings_0.gif", small);

    Choose("Local", "Boston");
    for (const char* layer : {"Topography", "BackGround", "Lakes/Rivers", "Counties", "Cities", "Radar"})
        loop->SetOptionChecked(layer, false);
    loop->SetOptionChecked("Warnings", true);
    loop->Reload();
    // The small layers are still listed, six site layers plus warnings, with highways at index 4
    // as in SiteLayers; they are simply not drawn.
    ASSERT_EQ(loop->Overlays.size(), 7);
    EXPECT_EQ(loop->WarningsIndex, 6);
    EXPECT_LE(loop->Overlays.at(4).Size, 1024);
    EXPECT_EQ(At(10, 4), QColor(Qt::white));
}

TEST_F(NwsImages, TheWarningsLayerIsFetchedAnewAndReplaced) {
    Choose("Local", "Boston");
    loop->SetOptionChecked("Warnings", true);
    // The warnings layer is appended after the six site layers, at index 6.
    loop->Reload();
    EXPECT_EQ(loop->WarningsIndex, 6);
    ASSERT_EQ(loop->Overlays.size(), 7);
    // A pixel of the tornado warning's red outline.
    EXPECT_EQ(At(280, 150), QColor(255, 0, 0));
    // A second Reload fetches the warnings again, making two GETs, and replaces the layer instead
    // of adding another.
    loop->Reload();
    EXPECT_EQ(loop->Overlays.size(), 7);
    EXPECT_EQ(Paths("NwsRadar").filter("/Warnings/").size(), 2);

    loop->SetOptionChecked("Warnings", false);
    loop->Reload();
    EXPECT_EQ(loop->Overlays.size(), 6);
    EXPECT_EQ(loop->WarningsIndex, -1);

    // When the warnings answer with 404, the layer is left out and WarningsIndex stays -1.
    fake.AddRoute("NwsRadar GET /Warnings/Short/BOX_Warnings_0.gif status=404");
    loop->SetOptionChecked("Warnings", true);
    loop->Reload();
    EXPECT_EQ(loop->Overlays.size(), 6);
    EXPECT_EQ(loop->WarningsIndex, -1);
}

TEST_F(NwsImages, ALayerThatCannotBeFetchedIsSkipped) {
    // A 404 and an HTML body for two layers drop just those two; the other layers keep their order
    // and the frame still loads.
    fake.AddRoute("NwsRadar GET /Overlays/County/Short/BOX_County_Short.gif status=404");
    fake.AddRoute("NwsRadar GET /Overlays/Rivers/Short/BOX_Rivers_Short.gif body=<html>oops</html>");
    Choose("Local", "Boston");
    EXPECT_EQ(LayerFiles(), QStringList({"BACKGROUND.JPG", "BOX_Topo_Short.jpg", "BOX_Highways_Short.gif",
                                         "BOX_City_Short.gif"}));
    EXPECT_EQ(FrameFiles(), QStringList({"BOX_NCR_0.gif"}));
}

TEST_F(NwsImages, AHostileDirectoryPageGivesOnlySafeFramesAndNotTooMany) {
    QByteArray page;
    // Each of the 3000 entries holds a frame link, an image tag and a link whose target and text
    // have "../" parts.
    for (int i = 0; i < 3000; ++i)
        page += QString("<a href=\"x\">BOX_%1_NCR.gif</a>\n<img src=\"a.gif\"> <a "
                        "href=\"../../box.gif\">../../BOX.gif</a>\n")
                    .arg(i, 5, 10, QChar('0'))
                    .toUtf8();
    // This rewrites each frame link's href so it no longer matches the link text.
    page.replace("\"x\">", "f\">");
    fake.Serve("NwsRadar", "/RadarImg/NCR/BOX/", page, "text/html");
    Choose("Local", "Boston");
    loop->OnViewVisible = [] { return true; };
    loop->SetOptionChecked("Animate", true);
    // Playback is stopped at once, so FrameNames can be read as the directory page made it.
    loop->SetAnimating(false);
    const QStringList list = loop->FrameNames;
    // The result is 31 names: the latest "_0" first, and a list ending with the last frame on the
    // page; no name keeps a '/'.
    ASSERT_EQ(list.size(), 31);
    EXPECT_EQ(list.first(), "BOX_NCR_0.gif");
    EXPECT_EQ(list.last(), "BOX_02999_NCR.gif");
    for (const QString& name : list)
        EXPECT_FALSE(name.contains('/'));
    // The listed frames do not exist: the loop plays the one that does.
    EXPECT_EQ(FrameFiles(), QStringList({"BOX_NCR_0.gif"}));
}
