// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelChecks.h"

#include "art/Buttons.h"
#include "art/Glyphs.h"
#include "art/ImageLists.h"
#include "art/MessageImages.h"
#include "art/MoonPhases.h"
#include "art/TrayArt.h"

#include <gtest/gtest.h>

namespace {

using art::ImageList;

// One image list with its expected picture count and square side.
struct ListCase {
    ImageList list;
    int count;
    int side;
};

const ListCase lists[] = {{ImageList::GlyphImages, 20, 16},
                          {ImageList::MsgImages, 8, 16},
                          {ImageList::MoonImages, 8, 48},
                          {ImageList::ButtonImages, 24, 32},
                          {ImageList::TrayIcons32, 8, 32}};

// The count is asserted first so the loop never indexes past a list's end.
TEST(ArtImageLists, EveryPictureHasTheListSizeAndShowsSomething) {
    for (const ListCase& c : lists) {
        ASSERT_EQ(art::ImageListCount(c.list), c.count);
        EXPECT_EQ(art::ImageListSize(c.list), QSize(c.side, c.side));
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(testing::Message() << "list " << int(c.list) << " picture " << i);
            const QImage picture = art::ImageListPicture(c.list, i);
            EXPECT_EQ(picture.size(), QSize(c.side, c.side));
            EXPECT_TRUE(HasFigureAndGround(picture));
        }
    }
}

// Every pair within a list must differ by a mean of more than 0.5.
TEST(ArtImageLists, PicturesWithinAListDiffer) {
    for (const ListCase& c : lists)
        for (int a = 0; a < c.count; ++a)
            for (int b = a + 1; b < c.count; ++b)
                EXPECT_GT(MeanDifference(art::ImageListPicture(c.list, a), art::ImageListPicture(c.list, b)),
                          0.5)
                    << "list " << int(c.list) << ": " << a << " and " << b;
}

// Index -1 and an index equal to the count both give a null image.
TEST(ArtImageLists, OutsideAListThereIsNoPicture) {
    for (const ListCase& c : lists) {
        EXPECT_TRUE(art::ImageListPicture(c.list, -1).isNull());
        EXPECT_TRUE(art::ImageListPicture(c.list, c.count).isNull());
    }
}

// Ratio 2.0 doubles the pixels but keeps the logical size: a 48 moon becomes 96 pixels wide, still
// 48 logical.
TEST(ArtImageLists, DoublePixelRatioDoublesThePixels) {
    for (const ListCase& c : lists) {
        const QImage picture = art::ImageListPicture(c.list, 0, 2.0);
        EXPECT_EQ(picture.size(), QSize(c.side, c.side) * 2);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(c.side, c.side));
    }
}

// Mostly green for connected, mostly red for not connected: the status bar's light.
TEST(ArtImageLists, ConnectionGlyphsAreGreenAndRed) {
    // Sums red and green weighted by alpha, so transparent pixels count for nothing; a tie reads
    // as red.
    auto dominant = [](const QImage& source) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        long red = 0;
        long green = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                red += qRed(p) * qAlpha(p);
                green += qGreen(p) * qAlpha(p);
            }
        return green > red ? 'g' : 'r';
    };
    EXPECT_EQ(dominant(art::GlyphImage(art::GlyphConnected)), 'g');
    EXPECT_EQ(dominant(art::GlyphImage(art::GlyphDisconnected)), 'r');
    // The glyph numbers are fixed at 16 and 19, both inside the 20-picture glyph list.
    EXPECT_EQ(art::GlyphConnected, 16);
    EXPECT_EQ(art::GlyphDisconnected, 19);
}

// Light on each half of the disc: how much of the moon shows, and on which side.
struct Light {
    double left = 0;
    double right = 0;
};

// Counts a pixel as lit only if it is fully opaque and has a grey level above 150. Columns below
// width / 2 add to the left half, the rest to the right.
Light LightOf(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Light light;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double lit = qAlpha(p) == 255 && qGray(p) > 150 ? 1 : 0;
            (x < image.width() / 2 ? light.left : light.right) += lit;
        }
    return light;
}

TEST(ArtMoonPhases, FollowTheLunarCycleFromNewToWaningCrescent) {
    std::vector<Light> phases;
    for (int i = 0; i < art::MoonPhaseCount; ++i)
        phases.push_back(LightOf(art::MoonPhase(i)));
    auto total = [](const Light& l) { return l.left + l.right; };
    // Total light rises from phase 0 to phase 4 and falls through phase 7, and the new moon has
    // less than a fifth of phase 1's light.
    EXPECT_LT(total(phases[0]), total(phases[1]) * 0.2) << "new moon is dark";
    EXPECT_LT(total(phases[1]), total(phases[2]));
    EXPECT_LT(total(phases[2]), total(phases[3]));
    EXPECT_LT(total(phases[3]), total(phases[4]));
    EXPECT_GT(total(phases[4]), total(phases[5]));
    EXPECT_GT(total(phases[5]), total(phases[6]));
    EXPECT_GT(total(phases[6]), total(phases[7]));
    // Waxing moons are lit on the right, waning ones on the left; crescents and quarters almost only there.
    for (const int waxing : {1, 2, 3})
        EXPECT_GT(phases[size_t(waxing)].right, phases[size_t(waxing)].left * (waxing == 3 ? 1.05 : 1.5))
            << waxing;
    // Waning phases mirror the waxing ones. The nearly full phases 3 and 5 need only a 1.05 lean
    // to one side; the others need 1.5.
    for (const int waning : {5, 6, 7})
        EXPECT_GT(phases[size_t(waning)].left, phases[size_t(waning)].right * (waning == 5 ? 1.05 : 1.5))
            << waning;
    // The two quarters' lit halves must be within 10% of each other.
    EXPECT_NEAR(phases[2].right, phases[6].left, phases[2].right * 0.1) << "the quarters mirror each other";
}

TEST(ArtButtons, LooksOfOneButtonDifferAndIndexesRunButtonByLook) {
    // The indexes fit button × 4 + look with Up, Hot, Down and Disabled as looks 0 to 3. Help (1)
    // Hot (1) gives 5, and Refresh (5) Disabled (3) gives 23, the last of 24.
    EXPECT_EQ(art::ButtonIndex(art::ButtonSetup, art::LookUp), 0);
    EXPECT_EQ(art::ButtonIndex(art::ButtonHelp, art::LookHot), 5);
    EXPECT_EQ(art::ButtonIndex(art::ButtonRefresh, art::LookDisabled), 23);
    const QImage up = art::ButtonImage(art::ButtonIndex(art::ButtonPrint, art::LookUp));
    for (const art::ButtonLook look : {art::LookHot, art::LookDown, art::LookDisabled})
        EXPECT_GT(MeanDifference(up, art::ButtonImage(art::ButtonIndex(art::ButtonPrint, look))), 2.0)
            << look;
}

TEST(ArtTray, AnimationFramesLoopThroughDistinctPictures) {
    // The modulo pairs the last frame with the first, so the loop's wrap is checked too.
    for (int i = 0; i < art::TrayFrameCount; ++i) {
        const QImage next = art::TrayFrame((i + 1) % art::TrayFrameCount);
        EXPECT_GT(MeanDifference(art::TrayFrame(i), next), 0.5) << i;
    }
}

TEST(ArtTray, ProgramIconComesInEveryTraySize) {
    // The icon must offer each tray size. AppIconImage at 32 and ratio 2.0 gives 64 pixels.
    const QIcon icon = art::AppIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 24, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    EXPECT_TRUE(HasFigureAndGround(art::AppIconImage(64), 0.01));
    EXPECT_EQ(art::AppIconImage(32, 2.0).size(), QSize(64, 64));
}

TEST(ArtTray, TemperatureShowsItsTextAndTheHighlightTile) {
    // The third flag draws a light orange tile behind the text and leaves the corner transparent.
    // The fourth flag draws "-3" differently, smaller as the message says.
    const QImage plain = art::TrayTemperature(QStringLiteral("72"), Qt::black, false, false);
    EXPECT_EQ(plain.size(), QSize(48, 48));
    EXPECT_TRUE(HasFigureAndGround(plain));
    const QImage tile = art::TrayTemperature(QStringLiteral("4"), Qt::black, true, false);
    EXPECT_EQ(tile.pixel(24, 5), qRgb(255, 202, 149)) << "light orange behind the digit";
    EXPECT_EQ(qAlpha(tile.pixel(0, 0)), 0);
    EXPECT_GT(MeanDifference(art::TrayTemperature(QStringLiteral("-3"), Qt::black, false, false),
                             art::TrayTemperature(QStringLiteral("-3"), Qt::black, false, true)),
              0.5)
        << "below zero is drawn smaller";
}

TEST(ArtMessageImages, ForecastBalloonPictureIsTheFifth) {
    // The forecast picture sits at index 5 and must show a figure.
    EXPECT_EQ(art::MessageForecast, 5);
    EXPECT_TRUE(HasFigureAndGround(art::MessageImage(art::MessageForecast)));
}

} // namespace
