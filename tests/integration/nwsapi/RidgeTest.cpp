// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsApiFixture.h"

#include "art/GifWriter.h"
#include "imagery/core/RxPicture.h"
#include "services/catalog/ServiceCatalog.h"
#include "services/nwsapi/NWSAPIRxImages.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// A loop of frames of one colour each, as the radar server's animated GIFs are (only smaller).
QByteArray Loop(const QList<QColor>& colours) {
    QList<art::GifFrame> frames;
    for (const QColor& colour : colours) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        frames.append({image, 250});
    }
    return art::EncodeGif(frames);
}

// The live service's image loop, made by the service catalogue, its radar server played by fakewx.
class NwsApiRidge : public NwsApiFixture {
protected:
    NwsApiRidge() {
        fake.Serve("NwsRidge", "/ridge/standard/KLWX_loop.gif", Loop({Qt::red, Qt::green, Qt::blue}),
                   "image/gif");
        fake.Serve("NwsRidge", "/ridge/standard/KLWX_0.gif", Loop({Qt::yellow}), "image/gif");
        fake.Serve("NwsRidge", "/ridge/standard/CONUS_loop.gif", Loop({Qt::cyan, Qt::magenta}), "image/gif");
        fake.PointAt(ini);
        service->EnsurePoint(); // the radar site comes with the point: KLWX
        loop = static_cast<TNWSAPIRxImages*>(CreateImageLoopByName("NWSAPI", &owner, service));
        loop->SetTargetPicture(&target);
    }
    QStringList Fetched() const {
        QStringList paths;
        for (const FakeRequest& r : fake.Requests("NwsRidge"))
            if (r.method == "GET")
                paths << r.path;
        return paths;
    }
    QColor Shown() const { return QColor(target.Image().pixel(5, 5)); }

    TRxPicture target;
    QPointer<TNWSAPIRxImages> loop;
};

} // namespace

TEST_F(NwsApiRidge, TheSitesLoopPlaysItsFramesAndTheLatestPictureStandsAlone) {
    ASSERT_TRUE(loop);
    ASSERT_EQ(ini.ReadString("Service0", "RadarStation", ""), "KLWX");
    EXPECT_TRUE(loop->Online);
    EXPECT_EQ(loop->Site(), "KLWX");
    loop->SetImageName("Radar Loop");
    EXPECT_EQ(Fetched(), QStringList({"/ridge/standard/KLWX_loop.gif"}));
    ASSERT_EQ(loop->Frames.size(), 1);
    ASSERT_TRUE(loop->Gif());
    EXPECT_EQ(loop->FramePicture().FrameCount(), 3);
    EXPECT_EQ(Shown(), QColor(Qt::red));
    loop->GetFrame(1);
    EXPECT_EQ(Shown(), QColor(Qt::green));
    loop->StepFrame();
    EXPECT_EQ(Shown(), QColor(Qt::blue));
    loop->StepFrame();
    EXPECT_EQ(Shown(), QColor(Qt::red)); // round again
    EXPECT_EQ(loop->GetLinkURL(), ini.ReadString("Endpoints", "NwsRidge", "") + "/station/klwx/standard");

    loop->SetOptionChecked("Animate", false);
    EXPECT_EQ(Fetched().last(), "/ridge/standard/KLWX_0.gif");
    EXPECT_EQ(Shown(), QColor(Qt::yellow));

    loop->SetOptionChecked("Animate", true);
    loop->SetImageName("National Radar Loop");
    EXPECT_EQ(Fetched().last(), "/ridge/standard/CONUS_loop.gif");
    EXPECT_EQ(Shown(), QColor(Qt::cyan));
    EXPECT_TRUE(loop->GetLinkURL().endsWith("/region/conus/standard"));
}

TEST_F(NwsApiRidge, APictureIsFetchedAgainOnceItIsAFewMinutesOld) {
    loop->SetImageName("Radar Loop");
    loop->Reload();
    EXPECT_EQ(Fetched().size(), 1); // the copy in the cache is fresh
    const QString cached = profile.Profile() + "Cache/Images/KLWX_loop.gif";
    ASSERT_TRUE(QFileInfo::exists(cached));
    platform::SetNow(QFileInfo(cached).lastModified().addSecs(TNWSAPIRxImages::FreshSecs + 1));
    loop->Reload();
    EXPECT_EQ(Fetched().size(), 2);
}

// The old copy stays in place until a new one has come whole and reads as a picture.
TEST_F(NwsApiRidge, AFailedRenewalKeepsShowingTheLastLoop) {
    loop->SetImageName("Radar Loop");
    const QString cached = profile.Profile() + "Cache/Images/KLWX_loop.gif";
    ASSERT_TRUE(QFileInfo::exists(cached));
    const QByteArray kept = TempProfile::ReadFile(cached);
    for (const char* route : {"status=503", "body=not%20a%20picture", "truncate"}) {
        SCOPED_TRACE(route);
        fake.AddRoute(QStringLiteral("NwsRidge GET /ridge/standard/KLWX_loop.gif ") + route);
        const int before = int(Fetched().size());
        platform::SetNow(QFileInfo(cached).lastModified().addSecs(TNWSAPIRxImages::FreshSecs + 1));
        loop->Reload();
        EXPECT_EQ(Fetched().size(), before + 1);
        EXPECT_EQ(TempProfile::ReadFile(cached), kept);
        EXPECT_EQ(loop->Frames, QStringList({cached}));
        EXPECT_EQ(Shown(), QColor(Qt::red));
    }
}

// The radar server is asked in the program's own name, the size probe before each picture too.
TEST_F(NwsApiRidge, EveryRequestNamesTheProgram) {
    ini.WriteString("Service0", "Contact", "weather@example.org");
    loop->SetImageName("Radar Loop");
    loop->SetOptionChecked("Animate", false);
    const QList<FakeRequest> requests = fake.Requests("NwsRidge");
    ASSERT_FALSE(requests.isEmpty());
    QSet<QByteArray> methods;
    for (const FakeRequest& r : requests) {
        methods.insert(r.method);
        EXPECT_EQ(r.Header("User-Agent"), "Nimbrel/1.5.0.4 (weather@example.org)") << r.method.constData();
    }
    EXPECT_EQ(methods, QSet<QByteArray>({"HEAD", "GET"}));
}

TEST_F(NwsApiRidge, WithoutARadarSiteNothingIsFetched) {
    ini.WriteString("Service0", "RadarStation", "../../x");
    EXPECT_EQ(loop->Site(), "");
    loop->SetImageName("Radar Loop");
    EXPECT_TRUE(Fetched().isEmpty()); // nor before an image was chosen
    EXPECT_TRUE(loop->Frames.isEmpty());
    fake.Serve("NwsRidge", "/ridge/standard/KLWX_loop.gif", "not a picture", "image/gif");
    ini.WriteString("Service0", "RadarStation", "KLWX");
    loop->SetImageName("Another Radar Loop");
    EXPECT_EQ(Fetched().size(), 1); // a broken picture shows nothing and does not crash
}
