// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/MoonPhases.h"

#include "art/Canvas.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {
namespace {

// The moon is laid out on a 100 by 100 grid, and MoonPhase scales that grid to `side`.
constexpr qreal units = 100;
constexpr qreal radius = 44;
// With radius 44 the disc spans x 6..94 and y 5..93, which leaves room for the halo of radius 49
// (x 1..99, y 0..98).
const QPointF centre(50, 49);

QPainterPath Disc() {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

// The rectangle starts on the disc's vertical centre line and is `units` wide, so it covers all of
// the disc on the chosen side.
QPainterPath HalfDisc(bool right) {
    QPainterPath half;
    half.addRect(right ? QRectF(centre.x(), 0, units, units) : QRectF(centre.x() - units, 0, units, units));
    return Disc().intersected(half);
}

// The sunlit part of the disc at `fraction` of the cycle (0 new, 0.5 full).
QPainterPath LitPart(qreal fraction) {
    // At or near new moon nothing is lit, and the empty path leaves the whole disc to be darkened.
    if (fraction <= 0.001)
        return {};
    if (std::abs(fraction - 0.5) < 0.001)
        return Disc();
    const bool waxing = fraction < 0.5;
    // Half-width of the terminator ellipse. At fraction 0.125, |cos(pi/4)| is about 0.707, so
    // across is about 31.1. At 0.25 or 0.75 it is near 0, and the bare half disc is returned.
    const qreal across = radius * std::abs(std::cos(2 * std::numbers::pi * fraction));
    const QPainterPath half = HalfDisc(waxing);
    if (across < 0.5)
        return half;
    QPainterPath terminator;
    terminator.addEllipse(centre, across, radius);
    // Within a quarter cycle of full (0.25 < fraction < 0.75) the ellipse widens the lit half, as
    // at 0.375. Otherwise it is cut out of the half, leaving a crescent, as at 0.125 or 0.875.
    const bool gibbous = std::abs(fraction - 0.5) < 0.25;
    return gibbous ? half.united(terminator) : half.subtracted(terminator);
}

void Surface(QPainter& painter) {
    QRadialGradient light(centre - QPointF(12, 14), radius * 1.35);
    light.setColorAt(0, QColor(0xFD, 0xFB, 0xF2));
    light.setColorAt(0.7, QColor(0xE4, 0xDF, 0xCF));
    light.setColorAt(1, QColor(0xB9, 0xB2, 0x9E));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(Disc());
    // Seas and craters, faint so the phase stays the first thing one sees.
    struct Spot {
        // Centre and radii in grid units; alpha sets how strongly each spot darkens the surface.
        qreal x, y, rx, ry;
        int alpha;
    };
    const Spot spots[] = {{38, 34, 13, 10, 70}, {60, 30, 9, 8, 60}, {63, 50, 12, 9, 55}, {42, 58, 8, 7, 60},
                          {55, 70, 7, 5, 45},   {30, 48, 6, 5, 50}, {72, 66, 5, 4, 45},  {48, 44, 4, 3, 40}};
    for (const Spot& s : spots) {
        painter.setBrush(QColor(0x9A, 0x93, 0x82, s.alpha));
        painter.drawEllipse(QPointF(s.x, s.y), s.rx, s.ry);
    }
}

} // namespace

QImage MoonPhase(int phase, int side, qreal devicePixelRatio) {
    // Wraps any phase, negatives included, into 0..7. For example, -1 gives (-1 % 8 + 8) % 8 = 7,
    // the waning crescent.
    phase = ((phase % MoonPhaseCount) + MoonPhaseCount) % MoonPhaseCount;
    QImage image = Canvas(QSize(side, side), devicePixelRatio);
    QPainter painter(&image);
    Smooth(painter);
    painter.scale(side / units, side / units);

    QRadialGradient halo(centre, radius + 5);
    // The new moon, drawn almost wholly dark, gets a fainter halo.
    halo.setColorAt(0.85, QColor(255, 250, 225, phase == 0 ? 30 : 70));
    halo.setColorAt(1, QColor(255, 250, 225, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius + 5, radius + 5);

    Surface(painter);
    // Phases map to fractions 0, 0.125, ... 0.875. The dark part is painted with partial alpha
    // over the textured disc, so the seas still show faintly on the unlit side.
    const QPainterPath dark = Disc().subtracted(LitPart(qreal(phase) / MoonPhaseCount));
    painter.setBrush(QColor(0x1B, 0x24, 0x3A, 200));
    painter.drawPath(dark);
    painter.setBrush(Qt::NoBrush);
    // The faint rim is drawn last so it outlines the whole disc, dark side included.
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.2));
    painter.drawPath(Disc());
    return image;
}

} // namespace art
