// SPDX-License-Identifier: GPL-3.0-or-later
// The image loop against a local server: fetching loops and single images, the cache, the probes, progress
// and everything that can go wrong on the way.
#include "RxFixture.h"

#include "services/core/HttpClient.h"
#include "support/TestSeams.h"

#include <QDir>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace testpictures;

namespace {

// A picture file larger than the progress threshold.
QByteArray LargePicture() {
    // A fixed linear congruential sequence fills 160 x 160 pixels with noise, and seed >> 8 keeps
    // 24 bits of colour. The PNG therefore compresses poorly and stays above the progress
    // threshold, the same on every run.
    QImage noise(160, 160, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed >> 8);
        }
    }
    return Encoded(noise, "PNG");
}

} // namespace

TEST_F(RxFixture, ALoopKeepsTheFramesThatArriveAndShowsProgressPerFrame) {
    // b.gif is never served, so the loop must drop it and keep a and c in order.
    loop->Names = {"a.gif", "b.gif", "c.gif"};
    Serve("a.gif", PlainGif(Qt::red));
    Serve("c.gif", PlainGif(Qt::blue));

    const QStringList frames = loop->FetchFrames("Loop");
    EXPECT_EQ(frames, QStringList({Cached("a.gif"), Cached("c.gif")}));
    EXPECT_EQ(loop->FrameIndex, 0);
    EXPECT_TRUE(loop->ProgressEnabled);
    EXPECT_TRUE(progress.Log.contains("max 3"));
    EXPECT_TRUE(progress.Log.contains("message Retrieving Image Data..."));
    // Leaving out the first position entry, a position is reported for each frame that arrived, at
    // its index: a at 0 and c at 2.
    EXPECT_EQ(progress.Log.filter("position").mid(1), QStringList({"position 0", "position 2"}));
    EXPECT_EQ(progress.Log.last(), "hide");
    EXPECT_FALSE(progress.IsVisible());
    EXPECT_FALSE(IsCached("b.gif"));
    // No message appears because errors are shown only when ShowErrors is set.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RxFixture, CachedFramesAreReusedAndTheSameNameReloadsOnlyWithRefresh) {
    loop->Names = {"a.gif", "b.gif"};
    Serve("a.gif", PlainGif(Qt::red));
    Serve("b.gif", PlainGif(Qt::green));
    // SetImageName fetches both frames and shows the first, red at (5, 5).
    loop->SetImageName("Loop");
    ASSERT_EQ(loop->Frames.size(), 2);
    EXPECT_EQ(QColor(target.Image().pixel(5, 5)), QColor(Qt::red));
    const int calls = loop->ProviderCalls;

    // The same name again without Refresh does not ask the provider at all.
    loop->SetImageName("Loop");
    EXPECT_EQ(loop->ProviderCalls, calls);

    // Refresh asks the provider again, but both frames are already cached, so each is still
    // fetched only once.
    loop->Refresh = true;
    loop->SetImageName("Loop");
    EXPECT_GT(loop->ProviderCalls, calls);
    EXPECT_EQ(Requests("GET", "a.gif"), 1);
    EXPECT_EQ(Requests("GET", "b.gif"), 1);

    // A single image with Refresh is downloaded again; a failing refresh keeps the cached frame.
    EXPECT_TRUE(loop->FetchImage("Loop"));
    EXPECT_EQ(Requests("GET", "a.gif"), 2);
    EXPECT_FALSE(loop->Refresh);
    // When a refresh fails with 500, FetchImage returns false; the cached file stays and the
    // picture is still red.
    fake.AddRoute("Frames GET /frames/a.gif status=500");
    loop->Refresh = true;
    EXPECT_FALSE(loop->FetchImage("Loop"));
    EXPECT_TRUE(IsCached("a.gif"));
    loop->RefreshImage();
    EXPECT_EQ(QColor(target.Image().pixel(5, 5)), QColor(Qt::red));
}

TEST_F(RxFixture, WhatIsNoPictureNeverEntersTheCache) {
    // The eight names cover a real GIF, an HTML page, an empty body, a GIF cut to 20 bytes, a PNG
    // 4100 pixels wide, an oversized body, and two names with path parts. Only good.gif may end up
    // cached.
    QImage huge(4100, 8, QImage::Format_RGB32);
    huge.fill(Qt::gray);
    const QByteArray gif = AnimatedGif(3, 100);
    loop->Names = {"good.gif", "html.gif", "empty.gif",   "cut.gif",
                   "huge.png", "big.gif",  "../../x.gif", "sub/y.gif"};
    Serve("good.gif", gif);
    Serve("html.gif", "<html><body>Service Unavailable</body></html>");
    fake.AddRoute("Frames GET /frames/empty.gif empty");
    Serve("cut.gif", gif.left(20));
    Serve("huge.png", Encoded(huge, "PNG"));
    fake.AddRoute("Frames GET /frames/big.gif oversize=9000000");
    fake.AddRoute("Frames GET /x.gif body=GIF89a");

    EXPECT_EQ(loop->FetchFrames("Loop"), QStringList({Cached("good.gif")}));
    const QStringList left = QDir(profile.Profile() + "Cache/Images").entryList(QDir::Files);
    EXPECT_EQ(left, QStringList({"good.gif"}));
    // Nothing named x.gif appears above the cache, and neither path-part name is ever requested.
    EXPECT_FALSE(QFileInfo::exists(profile.Root() + "x.gif"));
    EXPECT_FALSE(QFileInfo::exists(profile.Profile() + "x.gif"));
    for (const FakeRequest& r : fake.Requests("Frames"))
        EXPECT_FALSE(r.path.endsWith("/x.gif") || r.path.contains("sub")) << r.path.toStdString();
}

TEST_F(RxFixture, AStallingFrameIsLeftOutAndTheRestPlays) {
    TestSeams seams;
    // A 300 ms HTTP timeout makes the stalling frame give up quickly, so the frames after it are
    // still fetched.
    seams.Set(SetHttpTimeout, 300);
    loop->Names = {"a.gif", "stall.gif", "c.gif"};
    Serve("a.gif", PlainGif(Qt::red));
    Serve("c.gif", PlainGif(Qt::blue));
    fake.AddRoute("Frames * /frames/stall.gif stall");
    EXPECT_EQ(loop->FetchFrames("Loop"), QStringList({Cached("a.gif"), Cached("c.gif")}));
}

TEST_F(RxFixture, SizeProbeAndProgressRelay) {
    const QByteArray large = LargePicture();
    // The picture must exceed 36,864 bytes, the size above which this test expects probing and
    // progress.
    ASSERT_GT(large.size(), 36864);
    Serve("large.png", large);
    Serve("small.gif", PlainGif(Qt::red));
    QStringList events;
    loop->OnDownloadBegin = [&](QObject* sender, TWorkMode, qint64 max) {
        EXPECT_EQ(sender, loop.data());
        events << QString("begin %1").arg(max);
    };
    loop->OnDownloadProgress = [&](QObject*, TWorkMode, qint64 count) {
        events << QString("work %1").arg(count);
    };
    loop->OnDownloadEnd = [&](QObject*, TWorkMode) { events << "end"; };

    ASSERT_TRUE(loop->DownloadFile(loop->Server + "/frames/", "Cache/Images/", "large.png", "", ""));
    ASSERT_GE(events.size(), 3);
    // A large file sends begin with its probed size, work ending at that size, then end. FileSize
    // goes back to 0 and exactly one HEAD is sent.
    EXPECT_EQ(events.first(), QString("begin %1").arg(large.size()));
    EXPECT_EQ(events.at(events.size() - 2), QString("work %1").arg(large.size()));
    EXPECT_EQ(events.last(), "end");
    EXPECT_EQ(loop->FileSize, 0);
    EXPECT_EQ(Requests("HEAD", "large.png"), 1);

    events.clear();
    ASSERT_TRUE(loop->DownloadFile(loop->Server + "/frames/", "Cache/Images/", "small.gif", "", ""));
    // A small file reports only end.
    EXPECT_EQ(events, QStringList({"end"}));

    // A query address is not probed, so its transfer shows no progress even when large.
    events.clear();
    fake.Serve("Frames", "/get", large);
    // An address with a query gives -1 from GetFileSize without sending a HEAD.
    EXPECT_EQ(loop->GetFileSize(loop->Server + "/get?name=large.png"), -1);
    ASSERT_TRUE(loop->DownloadFile(loop->Server + "/get?name=", "Cache/Images/", "query.png", "", ""));
    EXPECT_EQ(events, QStringList({"end"}));
    for (const FakeRequest& r : fake.Requests("Frames"))
        EXPECT_FALSE(r.method == "HEAD" && r.path == "/get");
}

TEST_F(RxFixture, TheProbeNeedsAHostAndGatesEveryDownload) {
    EXPECT_TRUE(loop->Online);
    EXPECT_FALSE(loop->IsHostReachable(""));
    EXPECT_TRUE(loop->Online);
    EXPECT_FALSE(loop->IsHostReachable("http://"));
    EXPECT_FALSE(loop->Online);

    Serve("a.gif", PlainGif(Qt::red));
    // While offline, DownloadFile refuses at once, sends nothing and writes nothing to the cache.
    EXPECT_FALSE(loop->DownloadFile(loop->Server + "/frames/", "Cache/Images/", "a.gif", "", ""));
    EXPECT_FALSE(IsCached("a.gif"));
    EXPECT_TRUE(fake.Requests("Frames").isEmpty());

    // Listening and then closing gives a local port that refuses connections.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_FALSE(loop->IsHostReachable(QString("http://127.0.0.1:%1/").arg(port)));
    // Reaching a host that answers sets Online back to true.
    EXPECT_TRUE(loop->IsHostReachable(loop->Server + "/frames/"));
    EXPECT_TRUE(loop->Online);
}

TEST_F(RxFixture, FailuresAreShownOnlyWhenAskedFor) {
    // gone.gif is never served. Without ShowErrors the failure stays silent; with it, one "Get
    // File Size" and one "Get Data" message appear, the second ending with the 404 status line.
    loop->Names = {"gone.gif"};
    loop->FetchFrames("Loop");
    EXPECT_TRUE(messages.isEmpty());

    loop->ShowErrors = true;
    loop->FetchFrames("Loop");
    EXPECT_EQ(messages.filter("Get File Size: ").size(), 1);
    ASSERT_EQ(messages.filter("Get Data: ").size(), 1);
    EXPECT_TRUE(messages.filter("Get Data: ").first().endsWith(" - HTTP/1.1 404 Not Found"));
}

TEST_F(RxFixture, ReleasingTheLoopDuringADownloadEndsItQuietly) {
    loop->Names = {"a.gif", "stall.gif", "c.gif"};
    Serve("a.gif", PlainGif(Qt::red));
    Serve("c.gif", PlainGif(Qt::blue));
    fake.AddRoute("Frames GET /frames/stall.gif stall");
    // The release comes 200 ms into the download that stalls.
    QTimer::singleShot(200, loop.data(), [this] { loop->Release(); });

    loop->FetchFrames("Loop");
    // FetchFrames returns with the loop still alive and released. c.gif is never requested, the
    // dialog is hidden and nothing partial is cached; the object is deleted later, which
    // QTRY_VERIFY waits for.
    ASSERT_FALSE(loop.isNull());
    EXPECT_TRUE(loop->Released());
    EXPECT_EQ(Requests("GET", "c.gif"), 0);
    EXPECT_FALSE(progress.IsVisible());
    EXPECT_FALSE(IsCached("stall.gif"));
    QTRY_VERIFY(loop.isNull());
}
