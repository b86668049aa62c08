// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelChecks.h"

#include "art/ConditionIcons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Draws every condition icon once, at the default size, and keeps them in a function-local static.
// Later tests then compare against the same masters without redrawing; C++ makes that first
// initialisation thread-safe.
const std::vector<QImage>& Icons() {
    static const std::vector<QImage> icons = [] {
        std::vector<QImage> all;
        for (int n = 0; n < art::ConditionIconCount; ++n)
            all.push_back(art::ConditionIcon(n));
        return all;
    }();
    return icons;
}

// Each master is 128 by 128 with an alpha channel, passes HasFigureAndGround at 0.05, and has a
// title.
TEST(ArtConditionIcons, EveryIconIsAMasterSizedFigureOnClearGround) {
    for (int n = 0; n < art::ConditionIconCount; ++n) {
        SCOPED_TRACE(n);
        const QImage& icon = Icons()[size_t(n)];
        EXPECT_EQ(icon.size(), QSize(128, 128));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_TRUE(HasFigureAndGround(icon, 0.05));
        EXPECT_FALSE(art::ConditionIconTitle(n).isEmpty());
    }
}

// Compares every unordered pair once (b starts above a). With 55 icons that is 55 × 54 / 2 = 1485
// comparisons, each needing a mean difference above 1.0.
TEST(ArtConditionIcons, AllFiftyFiveLookDifferent) {
    for (int a = 0; a < art::ConditionIconCount; ++a)
        for (int b = a + 1; b < art::ConditionIconCount; ++b)
            EXPECT_GT(MeanDifference(Icons()[size_t(a)], Icons()[size_t(b)]), 1.0) << a << " and " << b;
}

// Day and night partners must carry the matching title suffixes. They must also differ by more
// than 3.0, a stricter bar than the 1.0 used for any pair.
TEST(ArtConditionIcons, DayAndNightPartnersDiffer) {
    const std::pair<int, int> pairs[] = {{0, 1},   {2, 3},   {4, 5},   {6, 7},   {8, 9},
                                         {10, 11}, {15, 16}, {20, 21}, {22, 23}, {24, 25},
                                         {34, 35}, {36, 37}, {38, 39}, {40, 41}, {42, 43}};
    for (const auto& [day, night] : pairs) {
        EXPECT_TRUE(art::ConditionIconTitle(day).endsWith(QStringLiteral("(day)"))) << day;
        EXPECT_TRUE(art::ConditionIconTitle(night).endsWith(QStringLiteral("(night)"))) << night;
        EXPECT_GT(MeanDifference(Icons()[size_t(day)], Icons()[size_t(night)]), 3.0)
            << day << " and " << night;
    }
}

TEST(ArtConditionIcons, TitlesNameTheConditions) {
    EXPECT_EQ(art::ConditionIconTitle(0), QStringLiteral("Sunny (day)"));
    EXPECT_EQ(art::ConditionIconTitle(37), QStringLiteral("Rain (night)"));
    EXPECT_EQ(art::ConditionIconTitle(48), QStringLiteral("Tornado"));
    EXPECT_EQ(art::ConditionIconTitle(54), QStringLiteral("Not Available"));
}

// Numbers below 0 and from 55 up fall back to picture 54 and its title.
TEST(ArtConditionIcons, AnUnknownNumberGivesTheNotAvailablePicture) {
    for (const int n : {-1, 55, 1000}) {
        EXPECT_EQ(art::ConditionIcon(n), Icons()[54]) << n;
        EXPECT_EQ(art::ConditionIconTitle(n), QStringLiteral("Not Available"));
    }
}

// A 64 logical size at ratio 2.0 needs 128 pixels, the master's size. The result should therefore
// match master 36 to within a mean difference of 1.0.
TEST(ArtConditionIcons, DoublePixelRatioDrawsTwiceThePixelsAtTheSameLogicalSize) {
    const QImage sharp = art::ConditionIcon(36, 64, 2.0);
    EXPECT_EQ(sharp.size(), QSize(128, 128));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(64, 64));
    // The same drawing as the master, only sampled at that size.
    EXPECT_LT(MeanDifference(sharp, Icons()[36]), 1.0);
}

// At 48 pixels each of these icons must still pass the same figure-and-ground check as the
// masters.
TEST(ArtConditionIcons, SmallSizesStayLegible) {
    for (const int n : {0, 22, 34, 36, 48, 54}) {
        const QImage small = art::ConditionIcon(n, 48);
        EXPECT_EQ(small.size(), QSize(48, 48)) << n;
        EXPECT_TRUE(HasFigureAndGround(small, 0.05)) << n;
    }
}

TEST(ArtConditionIcons, DrawingIsRepeatable) {
    // Drawing again must match the cached master exactly, so the drawing has no randomness or
    // hidden state.
    EXPECT_EQ(art::ConditionIcon(26), Icons()[26]);
}

} // namespace
