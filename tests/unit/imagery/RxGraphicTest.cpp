// SPDX-License-Identifier: GPL-3.0-or-later
// Reading frame files and making frames translucent.
#include "imagery/core/RxGraphic.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using namespace testpictures;

// Ten frames at a delay of 240 each; FrameDelay(3) reads the fourth frame's own delay. The two
// frames must differ at (1,3), so each frame is decoded as its own image and not as a copy of the
// first.
TEST(RxGraphic, AnimatedGifKeepsEveryFrameAndItsOwnDelay) {
    TRxGraphic graphic;
    ASSERT_TRUE(graphic.LoadData(AnimatedGif(10, 240)));
    EXPECT_TRUE(graphic.IsGif());
    EXPECT_EQ(graphic.FrameCount(), 10);
    EXPECT_EQ(graphic.Size(), QSize(60, 40));
    EXPECT_EQ(graphic.FrameDelay(3), 240);
    EXPECT_EQ(graphic.Kind(), TRxGraphic::TKind::Palette);
    // Each frame shows its own block.
    EXPECT_NE(graphic.Frame(0).pixel(1, 3), graphic.Frame(1).pixel(1, 3));
    graphic.SetCurrentFrame(4);
    EXPECT_EQ(graphic.CurrentFrame(), 4);
    // With ten frames the valid indices run 0 to 9, so 10 is one past the end. The call is
    // expected to do nothing: the frame stays at 4 rather than wrapping to 0 or clamping to 9.
    graphic.SetCurrentFrame(10);
    EXPECT_EQ(graphic.CurrentFrame(), 4);
}

// Kind is expected to follow what the data holds, not the format name. JPEG, RGB PNG and BMP give
// TrueColour, a palette gives Palette, and any alpha gives OwnAlpha, whether it is in the pixels
// or in a palette entry.
TEST(RxGraphic, KindFollowsTheFilesTransparency) {
    QImage withAlpha(8, 8, QImage::Format_ARGB32);
    withAlpha.fill(QColor(10, 20, 30, 100));
    QImage palette(8, 8, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    palette.fill(0);
    // paletteAlpha starts as a copy and only its colour table is replaced. The two images differ
    // in nothing but entry 0's alpha, so that alpha alone must turn Palette into OwnAlpha.
    QImage paletteAlpha = palette;
    paletteAlpha.setColorTable({qRgba(255, 0, 0, 0), qRgb(0, 0, 255)});
    const struct {
        const char* name;
        QByteArray data;
        TRxGraphic::TKind kind;
    } cases[] = {
        {"jpeg", Encoded(Framed(Qt::white, Qt::red), "JPEG"), TRxGraphic::TKind::TrueColour},
        {"rgb png", Encoded(Framed(Qt::white, Qt::red), "PNG"), TRxGraphic::TKind::TrueColour},
        {"bmp", Encoded(Framed(Qt::white, Qt::red), "BMP"), TRxGraphic::TKind::TrueColour},
        {"png with alpha", Encoded(withAlpha, "PNG"), TRxGraphic::TKind::OwnAlpha},
        {"palette png", Encoded(palette, "PNG"), TRxGraphic::TKind::Palette},
        {"palette png with alpha", Encoded(paletteAlpha, "PNG"), TRxGraphic::TKind::OwnAlpha},
        {"gif", PlainGif(Qt::green, QSize(8, 8), true), TRxGraphic::TKind::Palette},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRxGraphic graphic;
        ASSERT_TRUE(graphic.LoadData(c.data));
        EXPECT_EQ(graphic.Kind(), c.kind);
        // Every case, the GIF included, is expected to decode to exactly one frame.
        EXPECT_EQ(graphic.FrameCount(), 1);
    }
}

// Each case first loads a red one-frame GIF. After the failed load, the frame count of 1 and the
// red pixel at (0,0) show whether the earlier picture survived untouched.
TEST(RxGraphic, WhatIsNoPictureLeavesThePictureAsItWas) {
    const QByteArray gif = AnimatedGif(4, 100);
    // The picture is 4100 pixels wide and encodes to a valid PNG. It is still expected to be
    // refused, because its width is past 4096.
    QImage huge(4100, 2, QImage::Format_RGB32);
    huge.fill(Qt::blue);
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"html error page", "<html><body><h1>404 Not Found</h1></body></html>"},
        {"gif header only", gif.left(13)},
        {"garbage", QByteArray(5000, '\x7f')},
        {"wider than 4096", Encoded(huge, "PNG")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRxGraphic graphic;
        ASSERT_TRUE(graphic.LoadData(PlainGif(Qt::red)));
        EXPECT_FALSE(graphic.LoadData(c.data));
        EXPECT_EQ(graphic.FrameCount(), 1);
        EXPECT_EQ(QColor(graphic.Current().pixel(0, 0)), QColor(Qt::red));
    }
    // A path that cannot be opened fails, and a graphic that never loaded stays empty.
    TRxGraphic missing;
    EXPECT_FALSE(missing.Load("/nonexistent/frame.gif"));
    EXPECT_TRUE(missing.IsEmpty());
}

TEST(RxGraphic, AGifCutShortKeepsTheFramesBeforeTheBreak) {
    const QByteArray gif = AnimatedGif(6, 100);
    TRxGraphic graphic;
    // Two thirds of a six-frame file still counts as a load. The test expects the frames decoded
    // before the cut to be kept, at least one and fewer than six.
    ASSERT_TRUE(graphic.LoadData(gif.left(gif.size() * 2 / 3)));
    EXPECT_GE(graphic.FrameCount(), 1);
    EXPECT_LT(graphic.FrameCount(), 6);
}

TEST(TranslucentFrame, TrueColourLosesItsKeyColourAndTakesTheOpacity) {
    const QImage frame = Framed(QColor(0, 0, 0), QColor(200, 100, 50));
    const QImage out = TranslucentFrame(frame, TRxGraphic::TKind::TrueColour, 128);
    // The black border is the key colour, and 0u means every channel and the alpha are zero. The
    // output is premultiplied, so qUnpremultiply restores red 200 and green 100 within 2 of
    // rounding.
    EXPECT_EQ(out.pixel(0, 0), 0u);
    const QRgb inside = qUnpremultiply(out.pixel(30, 20));
    EXPECT_EQ(qAlpha(inside), 128);
    EXPECT_NEAR(qRed(inside), 200, 2);
    EXPECT_NEAR(qGreen(inside), 100, 2);
}

TEST(TranslucentFrame, PaletteKeepsItsTransparentPixelsOnly) {
    TRxGraphic graphic;
    // In this GIF, (2,5) is already transparent and (15,5) is visible. Only the first must stay at
    // alpha 0; the second takes the opacity 64 instead of being keyed out.
    ASSERT_TRUE(graphic.LoadData(PlainGif(QColor(0, 0, 255), QSize(20, 10), true)));
    const QImage out = TranslucentFrame(graphic.Current(), graphic.Kind(), 64);
    EXPECT_EQ(qAlpha(out.pixel(2, 5)), 0);
    EXPECT_EQ(qAlpha(out.pixel(15, 5)), 64);

    // An opaque palette picture has no key colour: every pixel takes the opacity.
    TRxGraphic opaque;
    ASSERT_TRUE(opaque.LoadData(PlainGif(QColor(0, 255, 0), QSize(20, 10))));
    const QImage all = TranslucentFrame(opaque.Current(), opaque.Kind(), 64);
    EXPECT_EQ(qAlpha(all.pixel(0, 0)), 64);
}

TEST(TranslucentFrame, OwnAlphaStaysAsItIs) {
    QImage frame(4, 4, QImage::Format_ARGB32);
    frame.fill(QColor(10, 20, 30, 100));
    // A frame with its own alpha keeps alpha 100 although the opacity passed is 10, so the opacity
    // has no effect for OwnAlpha.
    const QImage out = TranslucentFrame(frame, TRxGraphic::TKind::OwnAlpha, 10);
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 100);
}
