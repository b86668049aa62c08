// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelChecks.h"

#include "art/Animations.h"
#include "art/ColourPalette.h"
#include "art/GifWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

struct Decoded {
    QList<QImage> frames;
    QList<int> delays;
    int loops = -2;
};

// Decodes a GIF from memory until read returns a null image. Each frame is converted to ARGB32 for
// exact comparison, and its delay is taken right after reading it.
Decoded Decode(const QByteArray& gif) {
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    Decoded out;
    out.loops = reader.loopCount();
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        out.frames.append(frame.convertToFormat(QImage::Format_ARGB32));
        out.delays.append(reader.nextImageDelay());
    }
    return out;
}

QImage Flat(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Both frames use only a few colours, including full transparency, so they must come back pixel
// for pixel. With no loop count given, the animation decodes as looping forever (-1).
TEST(ArtGifWriter, FewColoursComeBackExactlyWithTransparencyDelaysAndLooping) {
    QImage first = Flat(QSize(20, 12), qRgba(0, 0, 0, 0));
    QImage second = Flat(QSize(20, 12), qRgb(10, 200, 30));
    for (int x = 0; x < 20; ++x) {
        first.setPixel(x, 3, qRgb(255, 0, 0));
        first.setPixel(x, 8, qRgb(0, 0, 255));
        second.setPixel(x, x % 12, qRgb(250, 250, 250));
    }
    const Decoded gif = Decode(art::EncodeGif({{first, 120}, {second, 50}}));
    ASSERT_EQ(gif.frames.size(), 2);
    EXPECT_EQ(gif.frames[0], first);
    EXPECT_EQ(gif.frames[1], second);
    EXPECT_EQ(gif.loops, -1) << "loops for ever";
    EXPECT_EQ(gif.delays[0], 120);
}

// Over a white matte, red at alpha 200 blends to green and blue of 255 × 55 / 255 = 55, giving
// (255, 55, 55). Red at alpha 100 drops out to fully transparent.
TEST(ArtGifWriter, SoftEdgesBlendOntoTheMatteOrDropOut) {
    QImage frame = Flat(QSize(3, 1), qRgb(0, 0, 255));
    frame.setPixel(1, 0, qRgba(255, 0, 0, 200));
    frame.setPixel(2, 0, qRgba(255, 0, 0, 100));
    const Decoded gif = Decode(art::EncodeGif({{frame, 100}, {frame, 100}}, 0, Qt::white));
    ASSERT_EQ(gif.frames.size(), 2);
    EXPECT_EQ(gif.frames[0].pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(gif.frames[0].pixel(1, 0), qRgb(255, 55, 55));
    EXPECT_EQ(qAlpha(gif.frames[0].pixel(2, 0)), 0);
}

TEST(ArtGifWriter, ALoopCountIsKept) {
    const QImage frame = Flat(QSize(4, 4), qRgb(1, 2, 3));
    // A loop count of 3 survives encoding.
    EXPECT_EQ(Decode(art::EncodeGif({{frame, 100}, {frame, 100}}, 3)).loops, 3);
}

// A large, noisy picture with thousands of colours fills the code table several times and forces the
// palette down to 255 colours.
TEST(ArtGifWriter, ManyColoursAreQuantisedCloselyAcrossCodeTableResets) {
    // Red runs across x and green down y. Blue mixes a seeded random value with a diagonal
    // pattern, giving a few thousand colours that are the same on every run.
    QImage noise(160, 120, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y,
                           qRgb(x * 255 / 160, y * 255 / 120, int(random.bounded(256)) / 4 + (x + y) % 64));
    // After cutting to at most 255 colours, the mean difference must stay under 6.0.
    const Decoded gif = Decode(art::EncodeGif({{noise, 100}}));
    ASSERT_EQ(gif.frames.size(), 1);
    EXPECT_EQ(gif.frames[0].size(), noise.size());
    EXPECT_LT(MeanDifference(gif.frames[0], noise), 6.0);
    EXPECT_LE(ColourCount(gif.frames[0]), 255);
}

TEST(ArtGifWriter, FramesOfAnotherSizeAreLeftOutAndNoFramesGiveNothing) {
    const QImage big = Flat(QSize(8, 8), qRgb(9, 9, 9));
    const QImage small = Flat(QSize(4, 4), qRgb(200, 9, 9));
    // The 4 by 4 frame does not match the first frame's 8 by 8 size, so two of three frames
    // remain. No frames, or only a null image, gives an empty result.
    EXPECT_EQ(Decode(art::EncodeGif({{big, 100}, {small, 100}, {big, 100}})).frames.size(), 2);
    EXPECT_TRUE(art::EncodeGif({}).isEmpty());
    EXPECT_TRUE(art::EncodeGif({{QImage(), 100}}).isEmpty());
}

TEST(ArtColourPalette, KeepsFewColoursAndCutsManyDown) {
    QHash<QRgb, int> few{{qRgb(1, 2, 3), 5}, {qRgb(200, 0, 0), 1}};
    // Two colours stay two under a limit of 255. 4096 colours, 16 levels per channel in steps of
    // 16, are cut to exactly 255.
    EXPECT_EQ(art::MedianCut(few, 255).size(), 2);
    QHash<QRgb, int> many;
    for (int i = 0; i < 4096; ++i)
        many.insert(qRgb(i % 16 * 16, i / 16 % 16 * 16, i / 256 * 16), 1);
    EXPECT_EQ(art::MedianCut(many, 255).size(), 255);
    // Returns the palette index of the closest colour: (240, 20, 10) is nearest red at index 2.
    art::NearestColour nearest({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)});
    EXPECT_EQ(nearest(qRgb(240, 20, 10)), 2);
    EXPECT_EQ(nearest(qRgb(200, 200, 190)), 1);
    EXPECT_EQ(nearest(qRgb(30, 30, 30)), 0);
}

TEST(ArtAnimations, PickerAndBusyAnimationsPlayInQt) {
    // Each built-in animation must play in QMovie with more than one frame, and QImageReader must
    // find the same frame count.
    for (const QByteArray& gif : {art::ServicesAnimationGif(), art::BusyAnimationGif()}) {
        QBuffer buffer;
        buffer.setData(gif);
        buffer.open(QIODevice::ReadOnly);
        QMovie movie(&buffer, "gif");
        ASSERT_TRUE(movie.isValid());
        EXPECT_GT(movie.frameCount(), 1);
        const Decoded frames = Decode(gif);
        EXPECT_EQ(frames.frames.size(), movie.frameCount());
        EXPECT_TRUE(HasFigureAndGround(frames.frames[0], 0.001));
    }
    EXPECT_EQ(Decode(art::ServicesAnimationGif()).frames[0].size(), QSize(120, 120));
}

} // namespace
