// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelChecks.h"

#include "art/NamedPictures.h"
#include "art/ServiceBadges.h"

#include <gtest/gtest.h>

namespace {

TEST(ArtNamedPictures, EachNameGivesAPictureOfItsSize) {
    // Exactly these six names exist. Each picture must have its listed size and more than 20
    // colours, so none is a flat fill.
    const std::pair<const char*, QSize> expected[] = {
        {"MENUIMG00.PNG", QSize(96, 32)},    {"DOWNLOAD00.PNG", QSize(56, 56)},
        {"DOWNLOAD01.PNG", QSize(56, 56)},   {"DOWNLOAD02.PNG", QSize(56, 56)},
        {"BACKGROUND.JPG", QSize(600, 550)}, {"DAYEDGE.PNG", QSize(114, 156)}};
    EXPECT_EQ(art::NamedPictureNames().size(), std::size(expected));
    for (const auto& [name, size] : expected) {
        SCOPED_TRACE(name);
        const QString key = QString::fromLatin1(name);
        EXPECT_TRUE(art::NamedPictureNames().contains(key));
        EXPECT_EQ(art::NamedPictureSize(key), size);
        const QImage picture = art::NamedPicture(key);
        EXPECT_EQ(picture.size(), size);
        EXPECT_GT(ColourCount(picture), 20);
    }
}

TEST(ArtNamedPictures, SignsHaveClearCorners) {
    // The three download signs must pass the figure-and-ground check with clear corners.
    for (const char* name : {"DOWNLOAD00.PNG", "DOWNLOAD01.PNG", "DOWNLOAD02.PNG"})
        EXPECT_TRUE(HasFigureAndGround(art::NamedPicture(QString::fromLatin1(name)), 0.05)) << name;
}

TEST(ArtNamedPictures, MenuTitleFillsItsItem) {
    // More than nine tenths of the menu title's pixels must be opaque.
    const Coverage c = CoverageOf(art::NamedPicture(QStringLiteral("MENUIMG00.PNG")));
    EXPECT_GT(c.opaque, c.total * 9 / 10);
}

TEST(ArtNamedPictures, RadarBackgroundIsAnOpaqueMapOfLandAndWater) {
    const QImage map = art::NamedPicture(QStringLiteral("BACKGROUND.JPG"));
    EXPECT_FALSE(map.hasAlphaChannel());
    long water = 0;
    // Samples every fifth pixel and counts water where blue exceeds red by more than 20. On the
    // 600 by 550 map that is 120 × 110 = 13200 samples, of which 10% to 70% must be water.
    for (int y = 0; y < map.height(); y += 5)
        for (int x = 0; x < map.width(); x += 5) {
            const QColor c = map.pixelColor(x, y);
            water += c.blue() > c.red() + 20;
        }
    const long samples = (map.width() / 5) * (map.height() / 5);
    EXPECT_GT(water, samples / 10) << "some water";
    EXPECT_LT(water, samples * 7 / 10) << "mostly land";
    // Drawing the map twice must give the same image.
    EXPECT_EQ(map, art::NamedPicture(QStringLiteral("BACKGROUND.JPG"))) << "the same map every time";
}

TEST(ArtNamedPictures, NamesMatchIgnoringCaseAndUnknownNamesGiveNothing) {
    // Lower-case names find the same picture. An unknown or empty name gives a null image, and an
    // unknown name gives an invalid size.
    EXPECT_EQ(art::NamedPicture(QStringLiteral("download02.png")),
              art::NamedPicture(QStringLiteral("DOWNLOAD02.PNG")));
    EXPECT_TRUE(art::NamedPicture(QStringLiteral("DOWNLOAD03.PNG")).isNull());
    EXPECT_TRUE(art::NamedPicture(QString()).isNull());
    EXPECT_FALSE(art::NamedPictureSize(QStringLiteral("nothing.png")).isValid());
}

TEST(ArtNamedPictures, DoublePixelRatioDoublesThePixels) {
    // Ratio 2.0 doubles each picture's pixels, 96 by 32 to 192 by 64, and keeps the logical size.
    const QImage sharp = art::NamedPicture(QStringLiteral("MENUIMG00.PNG"), 2.0);
    EXPECT_EQ(sharp.size(), QSize(192, 64));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(96, 32));
    EXPECT_EQ(art::NamedPicture(QStringLiteral("BACKGROUND.JPG"), 2.0).size(), QSize(1200, 1100));
}

TEST(ArtServiceBadges, EachServiceHasABadgeAndAnOpaquePlaceholder) {
    // Each badge must match its listed size, show a figure, and double at ratio 2.0. The shared
    // placeholder is an opaque 64 by 64 picture with more than 20 colours.
    for (const art::Service service : art::AllServices) {
        const QImage logo = art::ServiceLogo(service);
        EXPECT_EQ(logo.size(), art::ServiceLogoSize(service));
        EXPECT_TRUE(HasFigureAndGround(logo, 0.01));
        EXPECT_EQ(art::ServiceLogo(service, 2.0).size(), art::ServiceLogoSize(service) * 2);
    }
    EXPECT_EQ(art::ServiceLogoSize(art::Service::TWC), QSize(64, 64));
    const QImage na = art::NotAvailablePicture();
    EXPECT_EQ(na.size(), QSize(64, 64));
    EXPECT_FALSE(na.hasAlphaChannel());
    EXPECT_GT(ColourCount(na), 20);
}

} // namespace
