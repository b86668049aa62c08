// SPDX-License-Identifier: GPL-3.0-or-later
#include "Render.h"

#include "controls/Colors.h"
#include "controls/GaugeArt.h"
#include "controls/Gauges.h"
#include "controls/MainGauges.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <numbers>

namespace {

// The value and the top-left of the rectangle that OnDrawItem receives for one scale label.
struct Label {
    int value;
    QPoint at;
};

// The main window's thermometer, without its glass so the slide's own pixels show.
void BareThermometer(TTemperature& gauge) {
    // Starts from the main window's setup, then clears both pictures. The value and the first
    // marker both sit at 50; the second marker is at 10, which SetBetaSize(0) hides.
    ConfigureThermometer(gauge);
    gauge.SetPicture(TPicture());
    gauge.SetBackground(TPicture());
    gauge.SetValue(50);
    gauge.SetAlpha(50);
    gauge.SetBeta(10);
}

// A 0 to 100 dial with labels every 14. It sweeps 296 degrees, so the arc test expects AngleOf(75)
// to be 75 * 296 / 100 = 222. The arc shades from Color2 (Fuchsia) at the start to Color (Aqua) at
// the value.
void ConfigureHygrometer(TImageGauge& gauge) {
    gauge.resize(128, 128);
    gauge.SetStyle(TGaugeStyles(gsElipse));
    gauge.SetMin(0);
    gauge.SetMax(100);
    gauge.SetStep(14);
    gauge.SetSlideX(8);
    gauge.SetSlideWidth(14);
    gauge.SetSlideLength(296);
    gauge.SetTikLength(18);
    gauge.SetItemOffset(14);
    gauge.SetMargin(1);
    gauge.SetDegreeOffset(200);
    gauge.SetAlphaSize(0);
    gauge.SetColor(clr::Aqua);
    gauge.SetColor2(clr::Fuchsia);
    gauge.SetValue(75);
}

void ConfigureCompass(TCompass& gauge) {
    // SetStyle comes before resize. The thermometer test shows that a default picture sizes the
    // gauge to itself, so resizing afterwards keeps the 128 px square.
    gauge.SetStyle(TGaugeStyles(gsElipse) | gsDefaultBack | gsDefaultPicture);
    gauge.resize(128, 128);
    gauge.SetSlideX(8);
    gauge.SetSlideWidth(3);
    gauge.SetTikLength(16);
    gauge.SetItemOffset(8);
    gauge.SetMargin(2);
    gauge.SetGradient(false);
    // The needle test checks this degree, 300.
    gauge.SetDegree(300);
}

std::vector<Label> RecordLabels(TCustomGauge& gauge) {
    std::vector<Label> labels;
    // The lambda captures the local vector by reference, so the hook is cleared after the one
    // render. Otherwise later renders would write through a dangling reference.
    gauge.OnDrawItem = [&labels](TCustomGauge&, QPainter&, int value, QRect rect) {
        labels.push_back({value, rect.topLeft()});
    };
    Render(gauge);
    gauge.OnDrawItem = nullptr;
    return labels;
}

bool Filled(const QImage& image, int x, int y) {
    // A pixel counts as painted when it is more than half opaque.
    return qAlpha(image.pixel(x, y)) > 128;
}

// The screen direction of a point from the dial centre, in degrees clockwise from 3 o'clock.
double ScreenAngle(const TRoundGauge& gauge, QPointF point) {
    const QPointF d = point - QPointF(gauge.Centre());
    // Screen y grows downward, so atan2 yields clockwise angles in the range -180 to 180.
    return std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
}

} // namespace

TEST(Thermometer, FillsFromTheValueDownAndPointsTheMarkerAtIt) {
    TTemperature gauge;
    BareThermometer(gauge);
    gauge.SetBetaSize(0);
    // With labels from 120 down to -40 at 1.2 px per unit starting at y 18, value 50 sits at 18 +
    // 70 * 1.2 = 102 and -40 at 18 + 160 * 1.2 = 210. Those are the first and last filled rows
    // checked below.
    const QImage image = Render(gauge);
    EXPECT_FALSE(Filled(image, 56, 101));
    EXPECT_TRUE(Near(image.pixel(56, 102), clr::Lime, 16));
    EXPECT_TRUE(Near(image.pixel(56, 210), clr::Red, 16));
    EXPECT_FALSE(Filled(image, 56, 211));
    // A marker of size 6 is a triangle with its tip at x 66, pointing left at the value's row 102,
    // and a back edge 6 px to the right spanning 6 px above and below.
    EXPECT_EQ(gauge.LinearMarker(50, 6), QPolygon({QPoint(72, 96), QPoint(66, 102), QPoint(72, 108)}));
    EXPECT_TRUE(Near(image.pixel(69, 102), clr::Red, 40));
    EXPECT_FALSE(Filled(image, 69, 115)); // the second marker is hidden at size 0
}

TEST(Thermometer, LabelsRunDownFromTheMaximumWithMinorTicksBetween) {
    TTemperature gauge;
    BareThermometer(gauge);
    gauge.SetAlphaSize(0);
    gauge.SetBetaSize(0);
    const std::vector<Label> labels = RecordLabels(gauge);
    // From 120 down to -40 in steps of 20 gives 9 labels, one every 24 px.
    ASSERT_EQ(labels.size(), 9u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].value, 120 - 20 * int(i));
        EXPECT_EQ(labels[i].at, QPoint(94, 18 + 24 * int(i)));
    }
    const QImage image = Render(gauge);
    EXPECT_TRUE(Near(image.pixel(68, 18), clr::Black, 8)); // major tick
    // Minor ticks fall every 6 px, three between each pair of major ticks 24 px apart. The last
    // three rows checked lie past the label at y 186.
    for (int y : {24, 30, 36, 168, 174, 180, 192, 198, 204})
        EXPECT_TRUE(Near(image.pixel(70, y), clr::Maroon, 8)) << y;
    EXPECT_FALSE(Filled(image, 80, 30));  // minor ticks are shorter
    EXPECT_FALSE(Filled(image, 70, 216)); // none after the last label
}

TEST(Thermometer, DrawsSharplyAtDoubleDensity) {
    TTemperature gauge;
    BareThermometer(gauge);
    gauge.SetBetaSize(0);
    // Twice the logical 116 x 240. The fill edges land at 2 * 102 = 204 and at 2 * 210 + 1 = 421,
    // the last device row of logical row 210.
    const QImage image = Render(gauge, 2.0);
    ASSERT_EQ(image.size(), QSize(232, 480));
    EXPECT_FALSE(Filled(image, 112, 203));
    EXPECT_TRUE(Near(image.pixel(112, 204), clr::Lime, 16));
    EXPECT_TRUE(Near(image.pixel(112, 421), clr::Red, 16));
    EXPECT_FALSE(Filled(image, 112, 422));
}

TEST(Thermometer, DefaultPictureSetsTheTubeGeometry) {
    TTemperature gauge;
    gauge.SetStyle(TGaugeStyles(gsVertical) | gsDefaultPicture);
    EXPECT_EQ(gauge.SlideWidth(), 18);
    EXPECT_EQ(gauge.SlideX(), 48);
    EXPECT_EQ(gauge.SlideY(), 36);
    EXPECT_EQ(gauge.Picture().Name(), "THERMOMETER00.PNG");
    EXPECT_EQ(gauge.size(), gauge.Picture().Size());
    EXPECT_EQ(gauge.Postfix(), "°");
}

TEST(Hygrometer, LabelsEvery41DegreesFromMinus200) {
    TImageGauge gauge;
    ConfigureHumidityDial(gauge); // as the main window has it
    EXPECT_EQ(gauge.ScaleSpacing(), 41);
    const std::vector<Label> labels = RecordLabels(gauge);
    ASSERT_EQ(labels.size(), 8u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].value, 14 * int(i));
        // Each label sits at the scale radius less tick length 18 and item offset 14, 41 degrees
        // further round than the one before.
        EXPECT_EQ(labels[i].at, gauge.PolarPoint(62 - 18 - 14, 41 * int(i)));
    }
    // Gauge angle 0 lies 200 degrees anticlockwise of 3 o'clock, which atan2 reports as 160.
    EXPECT_NEAR(ScreenAngle(gauge, gauge.PolarPointF(30, 0)), 160.0, 0.01); // -200 degrees
}

TEST(Hygrometer, ValueArcCoversWholeDegreesZeroTo222) {
    TImageGauge gauge;
    ConfigureHygrometer(gauge);
    gauge.SetTikLength(0);
    // With no ticks and no face, the only pixels left come from the value arc.
    gauge.SetTransparent(true); // no dial face, so only the arc is drawn
    EXPECT_EQ(gauge.AngleOf(75), 222);
    const QImage image = Render(gauge);
    // Samples along the middle of the slide band, half a slide width inside the arc's outer
    // radius.
    const double middle = gauge.ArcRadius() - gauge.SlideWidth() / 2.0;
    auto pixelAt = [&](double angle) {
        const QPointF at = gauge.PolarPointF(middle, angle);
        return image.pixel(int(at.x()), int(at.y()));
    };
    EXPECT_TRUE(Near(pixelAt(3), clr::Fuchsia, 16));
    // Halfway along the 222 degree arc, the colour should be the blend at 111 of 222.
    EXPECT_TRUE(Near(pixelAt(111), BlendColor(clr::Fuchsia, clr::Aqua, 111, 222), 16));
    EXPECT_TRUE(Near(pixelAt(220.5), clr::Aqua, 16));
    // Just past 222 and just before 0 nothing is drawn, so the arc covers whole degrees 0 to 222
    // and no more.
    EXPECT_EQ(qAlpha(pixelAt(224.5)), 0);
    EXPECT_EQ(qAlpha(pixelAt(-2)), 0);
}

TEST(Compass, PointsEvery45DegreesWithNorthAtTheTop) {
    TCompass gauge;
    ConfigureCompassDial(gauge); // as the main window has it
    EXPECT_EQ(gauge.ScaleSpacing(), 45);
    const std::vector<Label> labels = RecordLabels(gauge);
    ASSERT_EQ(labels.size(), 8u);
    const QStringList points = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(gauge.ItemText(labels[i].value), points[int(i)]);
        // Labels sit at radius 60 less tick length 16 and item offset 8, one every 45 degrees
        // starting from north.
        EXPECT_EQ(labels[i].at, gauge.PolarPoint(60 - 16 - 8, 45 * int(i)));
    }
    EXPECT_EQ(labels[0].at.x(), gauge.Centre().x());
    EXPECT_LT(labels[0].at.y(), gauge.Centre().y());
    EXPECT_EQ(gauge.FontColor(), clr::SkyBlue);
}

TEST(Compass, NeedlePointsAtTheDegree) {
    TCompass gauge;
    ConfigureCompass(gauge);
    EXPECT_EQ(gauge.AngleOf(300), 300);
    const QPolygon needle = gauge.Needle();
    ASSERT_EQ(needle.size(), 3);
    EXPECT_EQ(needle[1], gauge.PolarPoint(32, 300));
    // The needle's first point is 4 px from the centre and 64 degrees behind the tip; the tip,
    // point 1, is 32 px out.
    EXPECT_EQ(needle[0], gauge.PolarPoint(4, 300 - 64));
    // Gauge angles run clockwise from north, which is -90 on screen. So 300 maps to 300 - 90 - 360
    // = -150, within 2 degrees.
    EXPECT_NEAR(ScreenAngle(gauge, needle[1]), 300 - 90 - 360, 2.0);
}

TEST(Compass, CreationDefaultsMakeAFullCircle) {
    TCompass gauge;
    EXPECT_EQ(gauge.Style(), TGaugeStyles(gsElipse) | gsDefaultPicture);
    EXPECT_EQ(gauge.Max(), 359);
    EXPECT_EQ(gauge.Value(), 359);
    // The test expects value 359 to map to 360 degrees, so the default needle closes the circle.
    EXPECT_EQ(gauge.AngleOf(gauge.Value()), 360);
    EXPECT_EQ(gauge.PointerSize(), 32);
    EXPECT_EQ(gauge.Picture().Name(), "GAUGELENSE01.PNG");
    EXPECT_EQ(gauge.width(), gauge.height());
}

TEST(Gauge, ValueIsClampedIntoItsRange) {
    struct Case {
        int set;
        int expected;
    };
    // Values above Max and below Min are clamped; 72 lies inside -40 to 120 and is kept as is.
    for (const Case& c : {Case{150, 120}, Case{-41, -40}, Case{72, 72}}) {
        TTemperature gauge;
        gauge.SetMin(-40);
        gauge.SetMax(120);
        gauge.SetValue(c.set);
        EXPECT_EQ(gauge.Value(), c.expected) << c.set;
    }
    TTemperature gauge;
    gauge.SetValue(90);
    gauge.SetMax(60); // reading clamps the stored value to the new range
    EXPECT_EQ(gauge.Value(), 60);
}

TEST(Gauge, StylesKeepOneShape) {
    struct Case {
        TGaugeStyles had;
        TGaugeStyles set;
        TGaugeStyles expected;
    };
    // When two shapes are set at once, the one the gauge did not already have wins. gsArrow is not
    // a shape and stays alongside gsVertical.
    const Case cases[] = {
        {gsElipse, TGaugeStyles(gsVertical) | gsElipse, gsVertical},
        {gsHorizontal, TGaugeStyles(gsElipse) | gsHorizontal, gsElipse},
        {gsVertical, TGaugeStyles(gsVertical) | gsHorizontal, gsHorizontal},
        {gsVertical, TGaugeStyles(gsVertical) | gsArrow, TGaugeStyles(gsVertical) | gsArrow},
    };
    for (const Case& c : cases) {
        TImageGauge gauge;
        gauge.SetStyle(c.had);
        gauge.SetStyle(c.set);
        EXPECT_EQ(gauge.Style(), c.expected) << int(c.had) << " + " << int(c.set);
    }
}

TEST(Gauge, DefaultBackLoadsAndClearsTheBackground) {
    TImageGauge gauge;
    gauge.SetBackResource("GAUGEBACK03.PNG");
    // Turning on gsDefaultBack loads the named back picture and makes the gauge transparent.
    // Turning it off undoes both.
    gauge.SetStyle(TGaugeStyles(gsElipse) | gsDefaultBack);
    EXPECT_EQ(gauge.Background().Name(), "GAUGEBACK03.PNG");
    EXPECT_TRUE(gauge.Transparent());
    gauge.SetStyle(gsElipse);
    EXPECT_TRUE(gauge.Background().IsEmpty());
    EXPECT_FALSE(gauge.Transparent());
}

TEST(Gauge, ZeroSizesHideMarkersAndScale) {
    TTemperature gauge;
    BareThermometer(gauge);
    gauge.SetAlphaSize(0);
    gauge.SetBetaSize(0);
    // A marker of size 0 yields an empty polygon, and a tick length of 0 removes every label on
    // both the linear and the round gauge.
    EXPECT_TRUE(gauge.LinearMarker(50, 0).isEmpty());
    gauge.SetTikLength(0);
    EXPECT_TRUE(RecordLabels(gauge).empty());
    TImageGauge dial;
    ConfigureHygrometer(dial);
    dial.SetTikLength(0);
    EXPECT_TRUE(RecordLabels(dial).empty());
    EXPECT_TRUE(dial.Needle().isEmpty());
}

TEST(Gauge, ImpossibleRangesDrawNothingInsteadOfFailing) {
    TTemperature gauge;
    gauge.SetMin(10);
    gauge.SetMax(10);
    gauge.SetStep(0);
    // Min equal to Max with step 0 gives no labels, and a range of a million in steps of 1 packs
    // labels closer than a pixel. Both must yield no labels rather than loop or fail.
    EXPECT_TRUE(RecordLabels(gauge).empty());
    gauge.SetMax(1000000);
    gauge.SetStep(1);
    EXPECT_TRUE(RecordLabels(gauge).empty()); // labels closer than a pixel
}

TEST(Gauge, RepaintsOnlyOnARealChange) {
    TTemperature gauge;
    BareThermometer(gauge);
    gauge.show();
    PaintCounter counter(gauge);
    // Settle lets pending paints finish, so only paints caused by the calls below are counted.
    counter.Settle();
    gauge.SetValue(50);
    // The test expects Lime to be the colour already set, so none of these three calls is a real
    // change.
    gauge.SetColor(clr::Lime);
    gauge.SetStyle(gauge.Style());
    EXPECT_EQ(counter.Paints(), 0);
    gauge.SetValue(51);
    EXPECT_GE(counter.Paints(), 1);
}

TEST(Gauge, DialFollowsAResize) {
    TImageGauge gauge;
    ConfigureHygrometer(gauge);
    gauge.resize(200, 200);
    // At 200 px the centre is (100, 101) and the scale radius is (200 - 2) / 2 - 1 = 98. The first
    // label follows at 98 - 18 - 14 = 66.
    EXPECT_EQ(gauge.Centre(), QPoint(100, 101));
    EXPECT_EQ(gauge.ScaleRadius(), (200 - 2) / 2 - 1);
    const std::vector<Label> labels = RecordLabels(gauge);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels[0].at, gauge.PolarPoint(gauge.ScaleRadius() - 18 - 14, 0));
}

TEST(GaugeArt, EveryNamedPictureDrawsAtBothDensities) {
    for (const QString& name : GaugeResourceNames()) {
        const TPicture picture = ResourcePicture(name);
        ASSERT_FALSE(picture.IsEmpty()) << name.toStdString();
        const QImage normal = picture.ToImage(1.0);
        const QImage dense = picture.ToImage(2.0);
        EXPECT_EQ(normal.size(), picture.Size());
        EXPECT_EQ(dense.size(), picture.Size() * 2);
    }
    TPicture target;
    // An empty name, an unknown name and a null target all return false, and the failed loads
    // leave the target empty.
    EXPECT_FALSE(LoadResourcePicture("", &target));
    EXPECT_FALSE(LoadResourcePicture("NOSUCH.PNG", &target));
    EXPECT_FALSE(LoadResourcePicture("GAUGEBACK03.PNG", nullptr));
    EXPECT_TRUE(target.IsEmpty());
}

// Drawn artwork is drawn at the size it is shown in (a 128 px dial shown at 118 px is drawn at 118 px, not
// scaled), once per size and density.
TEST(Artwork, IsDrawnAtTheSizeShownAndCachedPerSizeAndDensity) {
    QList<QPair<QSize, qreal>> drawn;
    // The callback logs each size and pixel ratio it is asked to draw at. The log shows whether
    // the art was redrawn or reused.
    const TPicture dial = TPicture::FromArt("dial", QSize(128, 128), [&](QPainter& painter, QSize size) {
        drawn.append({size, PaintRatio(painter)});
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::red);
    });
    // Two passes at both ratios, yet the log below expects only two draws: the second pass reuses
    // the images cached per size and ratio.
    for (int pass = 0; pass < 2; ++pass) {
        for (qreal ratio : {1.0, 2.0}) {
            QImage target(QSize(120, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
            target.setDevicePixelRatio(ratio);
            target.fill(Qt::transparent);
            QPainter painter(&target);
            dial.Draw(painter, QRect(1, 1, 118, 118));
            painter.end();
            // Exactly the target is covered, edge to edge, with no blur from scaling.
            EXPECT_EQ(qAlpha(target.pixel(int(1 * ratio), int(1 * ratio))), 255);
            EXPECT_EQ(qAlpha(target.pixel(int(119 * ratio) - 1, int(119 * ratio) - 1)), 255);
            EXPECT_EQ(qAlpha(target.pixel(int(119 * ratio), int(119 * ratio))), 0);
        }
    }
    EXPECT_EQ(drawn, (QList<QPair<QSize, qreal>>{{QSize(118, 118), 1.0}, {QSize(118, 118), 2.0}}));
}
