// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/WeatherElements.h"

#include "art/Strokes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art::weather {
namespace {

// End colours of a cloud's vertical gradient. The bottom colour, darkened, also serves as the
// outline.
struct CloudColours {
    QColor top;
    QColor bottom;
};

// Each tone from Light to Storm is darker than the one before it. Each has a night pair that is
// darker than its day pair.
CloudColours ColoursOf(Tone tone, bool night) {
    switch (tone) {
    case Tone::Light:
        return night ? CloudColours{QColor(0xF1, 0xF4, 0xF9), QColor(0xB8, 0xC4, 0xD6)}
                     : CloudColours{QColor(0xFF, 0xFF, 0xFF), QColor(0xD6, 0xE0, 0xEC)};
    case Tone::Grey:
        return night ? CloudColours{QColor(0xCF, 0xD6, 0xE1), QColor(0x87, 0x94, 0xA8)}
                     : CloudColours{QColor(0xE6, 0xEA, 0xF0), QColor(0xA2, 0xAE, 0xBE)};
    case Tone::Dark:
        return night ? CloudColours{QColor(0x9C, 0xA6, 0xB6), QColor(0x55, 0x60, 0x72)}
                     : CloudColours{QColor(0xB4, 0xBD, 0xCA), QColor(0x67, 0x73, 0x85)};
    case Tone::Storm:
        return night ? CloudColours{QColor(0x7C, 0x85, 0x96), QColor(0x38, 0x40, 0x4F)}
                     : CloudColours{QColor(0x8E, 0x97, 0xA6), QColor(0x45, 0x4E, 0x5E)};
    }
    // A Tone value outside the four cases ends here and gets default-constructed, invalid colours.
    return {};
}

// The cloud outline in a 100 x 60 box: three puffs over a rounded base.
QPainterPath CloudShape() {
    QPainterPath cloud;
    // Winding fill keeps the overlaps between the base and the puffs filled. simplified() then
    // merges the four shapes into a single outline, so the pen strokes no seams inside the cloud.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addRoundedRect(QRectF(4, 32, 92, 28), 14, 14);
    cloud.addEllipse(QPointF(26, 38), 19, 19);
    // The big middle puff reaches from y 1 to y 53, almost the full top of the 60-unit box. The
    // side puffs start lower, at y 19 and y 21.
    cloud.addEllipse(QPointF(52, 27), 26, 26);
    cloud.addEllipse(QPointF(76, 39), 18, 18);
    return cloud.simplified();
}

QPainterPath Teardrop(qreal length) {
    // Tip at the origin, pointing up; the round end below.
    const qreal w = length * 0.60;
    const qreal r = w / 2;
    const qreal cy = length - r;
    QPainterPath drop;
    drop.moveTo(0, 0);
    drop.cubicTo(r * 0.25, length * 0.28, r, cy - r * 0.9, r, cy);
    // The negative sweep runs clockwise on screen, from the right side through the bottom to the
    // left side. The mirrored curve then returns to the tip.
    drop.arcTo(QRectF(-r, cy - r, w, w), 0, -180);
    drop.cubicTo(-r, cy - r * 0.9, -r * 0.25, length * 0.28, 0, 0);
    drop.closeSubpath();
    return drop;
}

void Glow(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    QRadialGradient glow(centre, radius);
    QColor clear = colour;
    // The outer stop keeps the colour's own RGB and drops only alpha. The glow therefore fades out
    // without drifting toward another hue.
    clear.setAlpha(0);
    glow.setColorAt(0, colour);
    glow.setColorAt(1, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

void Highlight(QPainter& painter, QPointF centre, qreal rx, qreal ry, int alpha) {
    // The gradient radius is the larger semi-axis, so along the shorter axis the ellipse ends
    // before the fade does. In Cloud, with rx 26, ry 16 and alpha 160, the top and bottom edges
    // are still about alpha 62.
    QRadialGradient shine(centre, std::max(rx, ry));
    shine.setColorAt(0, QColor(255, 255, 255, alpha));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(centre, rx, ry);
}

} // namespace

void SunDisc(QPainter& painter, QPointF centre, qreal radius) {
    // The gradient centre sits up and to the left of the disc centre and reaches 1.45 radii. The
    // pale spot therefore lies at the top left, and the far rim shades to orange.
    QRadialGradient disc(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.45);
    disc.setColorAt(0, QColor(0xFF, 0xF6, 0xB8));
    disc.setColorAt(0.45, QColor(0xFF, 0xD3, 0x3D));
    disc.setColorAt(1, QColor(0xFF, 0x9A, 0x1A));
    painter.setPen(QPen(QColor(0xE0, 0x82, 0x10, 150), radius * 0.05));
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
}

// Painted back to front: glow, then eight rays, then the disc, then a highlight. rayTurn rotates
// all rays in degrees; the pattern repeats every 45°, so rayTurn 45 looks the same as 0.
void Sun(QPainter& painter, QPointF centre, qreal radius, qreal rayTurn) {
    Glow(painter, centre, radius * 1.9, QColor(255, 214, 90, 70));
    // The gradient is defined in the rotated frame. Every ray therefore shades from orange at its
    // tip (1.75 radii) to yellow near its base (1.2 radii), whatever its angle.
    QLinearGradient ray(0, -radius * 1.75, 0, -radius * 1.2);
    ray.setColorAt(0, QColor(0xFF, 0xB0, 0x20));
    ray.setColorAt(1, QColor(0xFF, 0xD2, 0x40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ray);
    for (int i = 0; i < 8; ++i) {
        // save and restore undo each ray's translate and rotate. Without them the transforms would
        // accumulate from one ray to the next.
        painter.save();
        painter.translate(centre);
        painter.rotate(rayTurn + i * 45.0);
        const qreal base = radius * 0.21;
        painter.drawPath(RoundedPolygon(
            {QPointF(-base, -radius * 1.18), QPointF(0, -radius * 1.78), QPointF(base, -radius * 1.18)},
            radius * 0.08));
        painter.restore();
    }
    SunDisc(painter, centre, radius);
    Highlight(painter, centre - QPointF(radius * 0.38, radius * 0.42), radius * 0.42, radius * 0.32, 150);
}

void Moon(QPainter& painter, QPointF centre, qreal radius) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    // The bite circle, 0.86 radii across its radius, is offset right and upward. Subtracting it
    // leaves a crescent that is thickest toward the lower left.
    bite.addEllipse(centre + QPointF(radius * 0.55, -radius * 0.38), radius * 0.86, radius * 0.86);
    const QPainterPath crescent = disc.subtracted(bite);
    QRadialGradient fill(centre - QPointF(radius * 0.5, radius * 0.1), radius * 1.4);
    fill.setColorAt(0, QColor(0xFF, 0xFA, 0xE0));
    fill.setColorAt(0.55, QColor(0xFB, 0xE3, 0x8C));
    fill.setColorAt(1, QColor(0xE9, 0xB8, 0x3E));
    painter.setPen(QPen(QColor(0xC8, 0x92, 0x22, 150), radius * 0.05));
    painter.setBrush(fill);
    painter.drawPath(crescent);
}

void Stars(QPainter& painter, std::initializer_list<QPointF> at, qreal size) {
    painter.setPen(QPen(QColor(0xD9, 0xA4, 0x2E, 200), size * 0.12));
    painter.setBrush(QColor(0xFF, 0xF3, 0xB8));
    // The pen and brush are set once for all points. Each star alternates tips at size along the
    // axes with waist points at 0.28 × size on the diagonals. With size 10, tips sit 10 units out
    // and waist points at (2.8, 2.8).
    for (const QPointF& p : at) {
        const qreal s = size;
        const qreal w = size * 0.28;
        painter.drawPath(
            RoundedPolygon({p + QPointF(0, -s), p + QPointF(w, -w), p + QPointF(s, 0), p + QPointF(w, w),
                            p + QPointF(0, s), p + QPointF(-w, w), p + QPointF(-s, 0), p + QPointF(-w, -w)},
                           size * 0.08));
    }
}

void Cloud(QPainter& painter, const QRectF& box, Tone tone, bool night) {
    const CloudColours colours = ColoursOf(tone, night);
    painter.save();
    painter.translate(box.topLeft());
    // The painter is scaled so the 100 x 60 design fills box. The pen width, gradient and
    // highlight below are in design units, so they grow with the box, and a non-square box
    // stretches them unevenly.
    painter.scale(box.width() / 100.0, box.height() / 60.0);
    const QPainterPath shape = CloudShape();
    QLinearGradient fill(0, 2, 0, 60);
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    painter.setPen(QPen(colours.bottom.darker(118), 1.1));
    painter.setBrush(fill);
    painter.drawPath(shape);
    // A soft sheen on the big puff gives the cloud its volume.
    painter.setClipPath(shape);
    // The Light tone gets a stronger sheen than the other tones, at alpha 160 against 110.
    Highlight(painter, QPointF(46, 16), 26, 16, tone == Tone::Light ? 160 : 110);
    // restore also drops the clip, so the caller's later drawing is not confined to the cloud.
    painter.restore();
}

// A pill shape whose corner radius is half its height. Its fill goes from clear at the left edge
// to nearly opaque by 35% of the width, so the wisp tails off to the left.
void Wisp(QPainter& painter, const QRectF& box) {
    QLinearGradient fill(box.topLeft(), box.topRight());
    fill.setColorAt(0, QColor(255, 255, 255, 0));
    fill.setColorAt(0.35, QColor(0xF4, 0xF7, 0xFB, 235));
    fill.setColorAt(1, QColor(0xD4, 0xDE, 0xEA, 235));
    painter.setPen(QPen(QColor(0x9F, 0xAE, 0xC2, 150), 0.9));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

void Drop(QPainter& painter, QPointF centre, qreal length, bool icy) {
    painter.save();
    painter.translate(centre);
    // The drop tilts 14° clockwise, so the tip leans right. The shift that follows moves the drop
    // up by half its length, which centres it on centre, since Teardrop puts its tip at the
    // origin.
    painter.rotate(14);
    painter.translate(0, -length / 2);
    const QPainterPath drop = Teardrop(length);
    QLinearGradient fill(0, 0, 0, length);
    fill.setColorAt(0, icy ? QColor(0xE6, 0xFA, 0xFF) : QColor(0x9C, 0xD8, 0xFF));
    fill.setColorAt(1, icy ? QColor(0x52, 0xB6, 0xDC) : QColor(0x1F, 0x7C, 0xDB));
    painter.setPen(QPen(icy ? QColor(0x2F, 0x8C, 0xB4) : QColor(0x16, 0x5F, 0xB0), length * 0.05));
    painter.setBrush(fill);
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    // A small white gleam, placed left of the axis in the lower, round part of the drop.
    painter.drawEllipse(QPointF(-length * 0.1, length * 0.68), length * 0.06, length * 0.12);
    painter.restore();
}

void Streak(QPainter& painter, QPointF centre, qreal length) {
    painter.save();
    painter.translate(centre);
    // Same 14° tilt as Drop, so streaks and drops fall along one slant. The streak is 20% as wide
    // as it is long, with fully rounded ends, and its top fades to translucent.
    painter.rotate(14);
    QLinearGradient fill(0, -length / 2, 0, length / 2);
    fill.setColorAt(0, QColor(0x7F, 0xC9, 0xFF, 120));
    fill.setColorAt(1, QColor(0x1A, 0x6E, 0xD0));
    painter.setPen(QPen(QColor(0x15, 0x5A, 0xA8, 200), 0.9));
    painter.setBrush(fill);
    const qreal w = length * 0.2;
    painter.drawRoundedRect(QRectF(-w / 2, -length / 2, w, length), w / 2, w / 2);
    painter.restore();
}

void Droplet(QPainter& painter, QPointF centre, qreal radius, bool icy) {
    QRadialGradient fill(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    fill.setColorAt(0, icy ? QColor(0xF0, 0xFC, 0xFF) : QColor(0xA8, 0xDD, 0xFF));
    fill.setColorAt(1, icy ? QColor(0x4E, 0xB2, 0xD8) : QColor(0x25, 0x80, 0xD8));
    // The outline width scales with the radius, at 18%, so it keeps its proportion at any size.
    // icy switches both the fill and the outline to paler tints.
    painter.setPen(QPen(icy ? QColor(0x2F, 0x8C, 0xB4) : QColor(0x16, 0x5F, 0xB0), radius * 0.18));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

void Flake(QPainter& painter, QPointF centre, qreal radius) {
    QPainterPath arms;
    for (int i = 0; i < 6; ++i) {
        // Arms are 60° apart, starting straight up. The sine is negated because screen y grows
        // downward, so a of π/2 gives the direction (0, -1).
        const qreal a = i * std::numbers::pi / 3 + std::numbers::pi / 2;
        const QPointF dir(std::cos(a), -std::sin(a));
        arms.moveTo(centre);
        arms.lineTo(centre + dir * radius);
        // Each arm forks at 55% of its length into two branches 0.36 radii long, angled 45° to
        // either side.
        const QPointF fork = centre + dir * radius * 0.55;
        for (const qreal side : {-1.0, 1.0}) {
            const qreal b = a + side * std::numbers::pi / 4;
            arms.moveTo(fork);
            arms.lineTo(fork + QPointF(std::cos(b), -std::sin(b)) * radius * 0.36);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x4E, 0x7F, 0xBF), radius * 0.40, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arms);
    // The narrower white stroke over the wider blue one leaves white arms with a blue edge about
    // 0.1 radii wide on each side.
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), radius * 0.20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arms);
}

void Pellet(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(0.6, QColor(0xD6, 0xF1, 0xFC));
    fill.setColorAt(1, QColor(0x8C, 0xC8, 0xE6));
    painter.setPen(QPen(QColor(0x3E, 0x8B, 0xBD), radius * 0.22));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

// Built like Pellet, but with a greyer gradient and a thinner outline, at 0.14 radii against 0.22.
void Hailstone(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(0.5, QColor(0xE4, 0xEC, 0xF4));
    fill.setColorAt(1, QColor(0x9A, 0xAB, 0xC0));
    painter.setPen(QPen(QColor(0x5C, 0x6E, 0x88), radius * 0.14));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

void Bolt(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.translate(box.topLeft());
    // The bolt is designed on a 26 x 44 grid and scaled to box. Its lower point at (7, 44) touches
    // the box bottom, and the 1.3 pen width is in grid units.
    painter.scale(box.width() / 26.0, box.height() / 44.0);
    const QPainterPath bolt =
        RoundedPolygon({QPointF(15, 0), QPointF(3, 24), QPointF(12.5, 24), QPointF(7, 44), QPointF(25, 16),
                        QPointF(15.5, 16), QPointF(23, 0)},
                       0.8);
    QLinearGradient fill(0, 0, 0, 44);
    fill.setColorAt(0, QColor(0xFF, 0xF0, 0x7A));
    fill.setColorAt(0.5, QColor(0xFF, 0xCC, 0x22));
    fill.setColorAt(1, QColor(0xFF, 0x96, 0x00));
    painter.setPen(QPen(QColor(0xB3, 0x62, 0x00), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(bolt);
    painter.restore();
}

void Glaze(QPainter& painter, const QRectF& box) {
    QLinearGradient ice(box.topLeft(), box.bottomLeft());
    ice.setColorAt(0, QColor(0xF2, 0xFD, 0xFF));
    ice.setColorAt(1, QColor(0x7C, 0xC8, 0xE8));
    QPainterPath glaze;
    // The ice band covers the top 42% of box. Four icicles hang from its middle line at 16%, 38%,
    // 60% and 82% of the width.
    const qreal h = box.height() * 0.42;
    glaze.addRoundedRect(QRectF(box.left(), box.top(), box.width(), h), h / 2, h / 2);
    for (int i = 0; i < 4; ++i) {
        const qreal x = box.left() + box.width() * (0.16 + i * 0.22);
        // Odd-numbered icicles stop at 75% of the box height, and even ones reach the bottom.
        const qreal length = box.height() * (i % 2 ? 0.75 : 1.0);
        glaze.addPolygon(
            QPolygonF({QPointF(x - h * 0.45, box.top() + h * 0.5), QPointF(x + h * 0.45, box.top() + h * 0.5),
                       QPointF(x, box.top() + length)}));
    }
    painter.setPen(QPen(QColor(0x3A, 0x92, 0xC0), box.height() * 0.07));
    painter.setBrush(ice);
    // simplified() joins the band and the icicles into one outline, so the pen traces their union
    // instead of each piece separately.
    painter.drawPath(glaze.simplified());
}

} // namespace art::weather
