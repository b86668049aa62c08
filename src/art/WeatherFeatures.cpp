// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/WeatherElements.h"

#include "art/Strokes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

// The larger single-subject pictures: fog, wind, temperature, ice, tornado, tropical storms, smoke, dust.
namespace art::weather {

// Bars are stacked `pitch` apart and each is 62% of the pitch tall, leaving gaps between them;
// with `bars` at zero or below the loop draws nothing. Example: box height 40 and 4 bars give a
// pitch of 10 and bars 6.2 tall at y 0, 10, 20 and 30. The corner radius of half the bar height
// gives each bar round ends.
void FogBars(QPainter& painter, const QRectF& box, int bars, const QColor& tint) {
    const qreal pitch = box.height() / bars;
    const qreal h = pitch * 0.62;
    for (int i = 0; i < bars; ++i) {
        // Odd rows start 10% of the width in from the left, and every third row (i % 3 == 2) stops
        // 16% short on the right. With 4 bars, row 1 is inset, row 2 is shortened and row 3 is
        // inset again, so the edges look ragged.
        const qreal inset = (i % 2) ? box.width() * 0.10 : 0.0;
        const qreal shorten = (i % 3 == 2) ? box.width() * 0.16 : 0.0;
        const QRectF bar(box.left() + inset, box.top() + i * pitch, box.width() - inset - shorten, h);
        QLinearGradient fill(bar.topLeft(), bar.topRight());
        // Each bar shades from a lighter tint on the left to a darker one on the right, both at
        // alpha 240 so a little shows through. The outline is a darker tint 9% of the bar height
        // wide.
        QColor light = tint.lighter(112);
        light.setAlpha(240);
        QColor dark = tint.darker(118);
        dark.setAlpha(240);
        fill.setColorAt(0, light);
        fill.setColorAt(1, dark);
        painter.setPen(QPen(tint.darker(150), h * 0.09));
        painter.setBrush(fill);
        painter.drawRoundedRect(bar, h / 2, h / 2);
    }
}

void WindLines(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& edge) {
    const qreal w = box.width();
    const qreal h = box.height();
    auto at = [&](qreal fx, qreal fy) { return QPointF(box.left() + fx * w, box.top() + fy * h); };
    QPainterPath upper;
    upper.moveTo(at(0.0, 0.30));
    upper.lineTo(at(0.66, 0.30));
    upper.cubicTo(at(0.86, 0.30), at(0.88, 0.02), at(0.70, 0.02));
    upper.cubicTo(at(0.60, 0.02), at(0.57, 0.13), at(0.62, 0.18));
    QPainterPath middle;
    middle.moveTo(at(0.08, 0.56));
    middle.lineTo(at(0.84, 0.56));
    middle.cubicTo(at(1.02, 0.56), at(1.02, 0.30), at(0.88, 0.30));
    QPainterPath lower;
    lower.moveTo(at(0.0, 0.80));
    lower.lineTo(at(0.55, 0.80));
    lower.cubicTo(at(0.74, 0.80), at(0.76, 1.04), at(0.60, 1.04));
    lower.cubicTo(at(0.52, 1.04), at(0.49, 0.96), at(0.52, 0.91));
    const qreal width = h * 0.11;
    // The paths are open curls, so a brush would fill the area each curl closes off; only the pens
    // should show.
    painter.setBrush(Qt::NoBrush);
    // Each line gets a wide `edge` pen and then a narrower `colour` pen on top, which gives it an
    // outline. This happens line by line, so a later line's outline covers an earlier line where
    // they cross.
    for (const QPainterPath* line : {&upper, &middle, &lower}) {
        painter.setPen(QPen(edge, width * 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(*line);
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(*line);
    }
}

// The bulb's radius is half the box width, so the bulb fills the full width at the bottom. The
// tube is half as wide and runs from the top down to the bulb's centre. The two are unioned with
// WindingFill and simplified() so the glass outline goes round the merged shape and not through
// the overlap.
void Thermometer(QPainter& painter, const QRectF& box, qreal level, const QColor& fluid) {
    const qreal bulb = box.width() / 2;
    const qreal tube = box.width() * 0.5;
    const QPointF bulbCentre(box.center().x(), box.bottom() - bulb);
    QPainterPath glass;
    glass.setFillRule(Qt::WindingFill);
    glass.addRoundedRect(QRectF(bulbCentre.x() - tube / 2, box.top(), tube, box.height() - bulb), tube / 2,
                         tube / 2);
    glass.addEllipse(bulbCentre, bulb, bulb);
    glass = glass.simplified();
    QLinearGradient pane(box.topLeft(), box.topRight());
    pane.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    pane.setColorAt(1, QColor(0xD5, 0xDE, 0xEA));
    painter.setPen(QPen(QColor(0x5E, 0x6F, 0x86), box.width() * 0.06));
    painter.setBrush(pane);
    painter.drawPath(glass);

    const qreal inner = tube * 0.46;
    // `level` maps 0..1 onto the column's top and is not clamped. Example: a 20 × 100 box gives
    // bulb 10, tube 10 and a span of 100 − 20 − 5 = 75. Level 1 puts the top at 5, level 0 puts it
    // at 80 (the bulb's top), and 0.5 puts it at 42.5. The column runs down to the bulb centre,
    // and the ball drawn next covers its lower end.
    const qreal top = box.top() + tube * 0.5 + (box.height() - bulb * 2 - tube * 0.5) * (1 - level);
    QLinearGradient column(box.topLeft(), box.topRight());
    column.setColorAt(0, fluid.lighter(135));
    column.setColorAt(1, fluid.darker(112));
    painter.setPen(Qt::NoPen);
    painter.setBrush(column);
    painter.drawRoundedRect(QRectF(bulbCentre.x() - inner / 2, top, inner, bulbCentre.y() - top), inner / 2,
                            inner / 2);
    // The ball is 72% of the bulb, so a rim of glass shows around it. Moving the gradient centre
    // up and to the left puts a highlight there.
    QRadialGradient ball(bulbCentre - QPointF(bulb * 0.3, bulb * 0.3), bulb);
    ball.setColorAt(0, fluid.lighter(150));
    ball.setColorAt(1, fluid.darker(115));
    painter.setBrush(ball);
    painter.drawEllipse(bulbCentre, bulb * 0.72, bulb * 0.72);

    painter.setPen(QPen(QColor(0x5E, 0x6F, 0x86), box.width() * 0.05, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // Four scale marks sit right of the tube, stepping by (height − 2·bulb − tube)/4. In the
        // 20 × 100 example they fall at y 9, 26.5, 44 and 61.5. Even marks reach 0.24 of the width
        // past the tube edge and odd ones 0.16, so long and short marks alternate.
        const qreal y = box.top() + tube * 0.9 + i * (box.height() - bulb * 2 - tube) / 4;
        painter.drawLine(QPointF(bulbCentre.x() + tube / 2 + box.width() * 0.06, y),
                         QPointF(bulbCentre.x() + tube / 2 + box.width() * (i % 2 ? 0.16 : 0.24), y));
    }
}

// A ledge fills the top 20% of the box, and five triangular icicles hang from its middle. Each tip
// sits at `lengths[i]` of the box height, so `count` has to match the five entries. Each base is
// 0.68 of a slot wide. Example: width 100 gives 20-unit slots centred at 10, 30, …, 90 with
// half-widths of 6.8.
void Icicles(QPainter& painter, const QRectF& box) {
    const qreal ledge = box.height() * 0.2;
    QPainterPath ice;
    ice.setFillRule(Qt::WindingFill);
    ice.addRoundedRect(QRectF(box.left(), box.top(), box.width(), ledge), ledge / 2, ledge / 2);
    const qreal lengths[] = {0.62, 0.95, 0.5, 0.82, 0.58};
    const int count = 5;
    const qreal pitch = box.width() / count;
    for (int i = 0; i < count; ++i) {
        const qreal x = box.left() + pitch * (i + 0.5);
        const qreal half = pitch * 0.34;
        ice.addPath(RoundedPolygon({QPointF(x - half, box.top() + ledge * 0.5),
                                    QPointF(x + half, box.top() + ledge * 0.5),
                                    QPointF(x, box.top() + box.height() * lengths[i])},
                                   half * 0.35));
    }
    // Simplifying merges the ledge and the icicles, so the outline pen goes round the whole shape
    // once and not round each overlapping piece.
    ice = ice.simplified();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(0xF4, 0xFD, 0xFF));
    fill.setColorAt(0.6, QColor(0xA8, 0xE0, 0xF5));
    fill.setColorAt(1, QColor(0x5C, 0xB6, 0xE0));
    painter.setPen(
        QPen(QColor(0x2F, 0x86, 0xB6), box.width() * 0.018, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(ice);
    // A glint down each icicle.
    painter.setPen(QPen(QColor(255, 255, 255, 200), box.width() * 0.02, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        // Each glint sits a tenth of a slot left of its icicle's centre. It runs from just under
        // the ledge to 60% of that icicle's length and leans slightly right.
        const qreal x = box.left() + pitch * (i + 0.5) - pitch * 0.1;
        painter.drawLine(QPointF(x, box.top() + ledge * 1.2),
                         QPointF(x + pitch * 0.04, box.top() + box.height() * lengths[i] * 0.6));
    }
}

void Tornado(QPainter& painter, const QRectF& box) {
    const int bands = 6;
    const qreal pitch = box.height() / bands;
    for (int i = 0; i < bands; ++i) {
        const qreal t = qreal(i) / (bands - 1);
        const qreal width = box.width() * (1.0 - 0.82 * t);
        const qreal sway = std::sin(t * std::numbers::pi * 1.1) * box.width() * 0.12;
        const qreal cx = box.center().x() + sway - box.width() * 0.06 * t;
        const QRectF band(cx - width / 2, box.top() + i * pitch, width, pitch * 0.78);
        QLinearGradient fill(band.topLeft(), band.topRight());
        fill.setColorAt(0, QColor(0xB9, 0xC2, 0xCE));
        fill.setColorAt(0.5, QColor(0x8A, 0x95, 0xA5));
        fill.setColorAt(1, QColor(0x5A, 0x65, 0x76));
        painter.setPen(QPen(QColor(0x3C, 0x45, 0x55), pitch * 0.08));
        painter.setBrush(fill);
        painter.drawRoundedRect(band, band.height() / 2, band.height() / 2);
    }
}

// Draws two arms half a turn apart. Each sweeps 0.95π while its distance grows from 0.45·radius to
// 1.4·radius. The y term is negated so angles run counter-clockwise on screen. A disc of
// 0.625·radius joins the arms' inner ends, because they start inside it. The union is simplified
// before the eye is cut out. A hurricane gets a smaller eye (0.225·radius against 0.36·radius),
// which leaves a thicker ring. It is also red where the other is blue.
void StormSymbol(QPainter& painter, QPointF centre, qreal radius, bool hurricane) {
    const qreal ring = radius * 0.5;
    QPainterPath symbol;
    symbol.setFillRule(Qt::WindingFill);
    for (const qreal turn : {0.0, std::numbers::pi}) {
        auto arm = [&](qreal t) {
            const qreal a = turn + t * std::numbers::pi * 0.95;
            const qreal r = ring * 0.9 + t * radius * 0.95;
            return centre + QPointF(r * std::cos(a), -r * std::sin(a));
        };
        symbol.addPath(TaperedBand(arm, radius * 0.62, radius * 0.08));
    }
    symbol.addEllipse(centre, ring * 1.25, ring * 1.25);
    symbol = symbol.simplified();
    QPainterPath eye;
    eye.addEllipse(centre, ring * (hurricane ? 0.45 : 0.72), ring * (hurricane ? 0.45 : 0.72));
    symbol = symbol.subtracted(eye);

    const QColor light = hurricane ? QColor(0xFF, 0x7A, 0x5C) : QColor(0x5C, 0xD0, 0xF0);
    const QColor dark = hurricane ? QColor(0xC2, 0x24, 0x1A) : QColor(0x15, 0x7C, 0xB8);
    QRadialGradient fill(centre - QPointF(radius * 0.4, radius * 0.5), radius * 2.2);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setPen(QPen(dark.darker(140), radius * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(symbol);
}

// Puff positions scale with both sides of the box, but radii use only the width, so the circles
// stay round in a box that isn't square. Each puff is a main circle plus two smaller ones set
// lower to either side. The gradient runs dark at bottom left to pale at top right, along the
// rising plume.
void Smoke(QPainter& painter, const QRectF& box) {
    // Puffs that grow and pale as they rise and drift.
    struct Puff {
        qreal x, y, r;
    };
    const Puff puffs[] = {
        {0.20, 0.90, 0.07}, {0.30, 0.76, 0.10}, {0.44, 0.58, 0.13}, {0.62, 0.38, 0.16}, {0.80, 0.18, 0.14}};
    QPainterPath plume;
    plume.setFillRule(Qt::WindingFill);
    for (const Puff& puff : puffs) {
        const QPointF c(box.left() + puff.x * box.width(), box.top() + puff.y * box.height());
        const qreal r = puff.r * box.width();
        plume.addEllipse(c, r, r);
        plume.addEllipse(c + QPointF(-r * 0.7, r * 0.25), r * 0.7, r * 0.7);
        plume.addEllipse(c + QPointF(r * 0.7, r * 0.3), r * 0.65, r * 0.65);
    }
    plume = plume.simplified();
    QLinearGradient fill(box.bottomLeft(), box.topRight());
    fill.setColorAt(0, QColor(0x5E, 0x57, 0x52));
    fill.setColorAt(0.55, QColor(0x9A, 0x93, 0x8D));
    fill.setColorAt(1, QColor(0xD8, 0xD4, 0xD0));
    painter.setPen(QPen(QColor(0x4C, 0x45, 0x40, 200), box.width() * 0.012));
    painter.setBrush(fill);
    painter.drawPath(plume);
}

void Dust(QPainter& painter, const QRectF& box) {
    // The wind lines get a box trimmed by 12% top and bottom, which leaves room for their curls
    // and for the grains scattered around them.
    WindLines(painter, box.adjusted(0, box.height() * 0.12, 0, -box.height() * 0.12),
              QColor(0xE9, 0xC2, 0x86), QColor(0xA2, 0x6C, 0x2E));
    // The grain outline width of 0.6 is in painter units, not scaled to the box. The grains are
    // drawn after the lines, so they sit on top, with radii 2.8% of the box width.
    painter.setPen(QPen(QColor(0x7A, 0x4E, 0x1C), 0.6));
    painter.setBrush(QColor(0xC9, 0x8E, 0x45));
    const QPointF grains[] = {{0.18, 0.1},  {0.4, 0.05}, {0.9, 0.5},  {0.32, 0.5},
                              {0.72, 0.96}, {0.2, 0.96}, {0.95, 0.2}, {0.55, 0.4}};
    for (const QPointF& g : grains)
        painter.drawEllipse(QPointF(box.left() + g.x() * box.width(), box.top() + g.y() * box.height()),
                            box.width() * 0.028, box.width() * 0.028);
}

void Question(QPainter& painter, const QRectF& box, const QColor& colour) {
    // The font's pixel size is the box height truncated to an int. If the named family isn't
    // installed, Qt falls back to another font. The font, and a 1-wide pen in `colour`, stay set
    // on the painter afterwards.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(box.height()));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace art::weather
