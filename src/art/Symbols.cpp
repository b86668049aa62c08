// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Symbols.h"

#include "art/Strokes.h"
#include "art/WeatherElements.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art::symbols {
namespace {

// A top-to-bottom gradient from `light` to `dark` over `box`, used as the fill of most symbols
// here.
QLinearGradient Vertical(const QRectF& box, const QColor& light, const QColor& dark) {
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    return g;
}

// Round caps and joins keep thick outlines soft at icon sizes.
QPen Outline(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

// The highlight sits up and left of centre and spreads to 0.75 of the width. The outline is 6% of
// the width (1.68 for a 28-wide box) and straddles the edge, so half of it lies outside `box`.
void Badge(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark) {
    QRadialGradient fill(box.center() - QPointF(box.width() * 0.2, box.height() * 0.25), box.width() * 0.75);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setPen(Outline(dark.darker(135), box.width() * 0.06));
    painter.setBrush(fill);
    painter.drawEllipse(box);
}

// The pixel size is rounded and at least 1. The font and pen stay set on the painter after the
// call.
void Letter(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour, qreal size) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(1, int(std::lround(size))));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Rounded triangle with its apex at the top centre and corners rounded by 12% of the width. The
// stroke runs from 34% to 64% of the height and the dot sits at 84%. For box height 27 that is
// 9.18 to 17.28 and 22.68 below the top.
void WarningTriangle(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark) {
    const QPainterPath triangle = RoundedPolygon(
        {QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()}, box.width() * 0.12);
    painter.setPen(Outline(dark.darker(150), box.width() * 0.06));
    painter.setBrush(Vertical(box, light, dark));
    painter.drawPath(triangle);
    const qreal w = box.width() * 0.11;
    const QPointF top(box.center().x(), box.top() + box.height() * 0.34);
    painter.setPen(Outline(QColor(0x3A, 0x22, 0x00), w));
    painter.drawLine(top, top + QPointF(0, box.height() * 0.3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x22, 0x00));
    painter.drawEllipse(QPointF(top.x(), box.top() + box.height() * 0.84), w * 0.62, w * 0.62);
}

void Gear(QPainter& painter, QPointF centre, qreal radius, const QColor& light, const QColor& dark) {
    QPainterPath gear;
    gear.setFillRule(Qt::WindingFill);
    gear.addEllipse(centre, radius * 0.78, radius * 0.78);
    // Eight teeth 45 degrees apart, each a rounded rectangle from the full radius in to 0.6
    // radius, overlapping the 0.78 radius disc.
    for (int i = 0; i < 8; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(i * 45.0);
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-radius * 0.17, -radius, radius * 0.34, radius * 0.4), radius * 0.06,
                             radius * 0.06);
        gear.addPath(turn.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.32, radius * 0.32);
    // simplified() merges the overlapping teeth and disc into one outline before the hole is cut,
    // so the pen draws no seams inside the body.
    gear = gear.simplified().subtracted(hole);
    painter.setPen(Outline(dark.darker(140), radius * 0.09));
    painter.setBrush(
        Vertical(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), light, dark));
    painter.drawPath(gear);
}

// Radial highlight up and left of centre. One meridian ellipse, two axis lines and a small
// translucent gleam are drawn over the disc.
void Globe(QPainter& painter, QPointF centre, qreal radius, const QColor& light, const QColor& dark) {
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setPen(Outline(dark.darker(150), radius * 0.1));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Outline(QColor(255, 255, 255, 170), radius * 0.09));
    // The lines stop at 0.92 of the radius, inside the outline.
    painter.drawEllipse(centre, radius * 0.42, radius * 0.92);
    painter.drawLine(centre - QPointF(0, radius * 0.92), centre + QPointF(0, radius * 0.92));
    painter.drawLine(centre - QPointF(radius * 0.92, 0), centre + QPointF(radius * 0.92, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawEllipse(centre - QPointF(radius * 0.38, radius * 0.5), radius * 0.32, radius * 0.2);
}

// Qt angles run counter-clockwise from 3 o'clock, so the 55 degree sweep from 45 degrees covers
// 45..100 degrees, above the centre and a little to its right. The two echoes sit below the
// centre.
void Radar(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient screen(centre, radius);
    screen.setColorAt(0, QColor(0x2E, 0x8B, 0x57));
    screen.setColorAt(1, QColor(0x0E, 0x3B, 0x2A));
    painter.setPen(Outline(QColor(0x0A, 0x26, 0x1B), radius * 0.1));
    painter.setBrush(screen);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Outline(QColor(0x9F, 0xF5, 0xB5, 130), radius * 0.07));
    painter.drawEllipse(centre, radius * 0.55, radius * 0.55);
    QPainterPath sweep;
    sweep.moveTo(centre);
    sweep.arcTo(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), 45, 55);
    sweep.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB8, 0xFF, 0xC8, 150));
    painter.drawPath(sweep);
    painter.setBrush(QColor(0xFF, 0xD4, 0x3B));
    painter.drawEllipse(centre + QPointF(-radius * 0.4, radius * 0.3), radius * 0.14, radius * 0.14);
    painter.setBrush(QColor(0xFF, 0x6B, 0x3B));
    painter.drawEllipse(centre + QPointF(radius * 0.35, radius * 0.45), radius * 0.11, radius * 0.11);
}

// The top right corner is cut by a fold 30% of the width. Three text lines sit at 42%, 60% and 78%
// of the height, and the last stops 40% short of the right edge.
void Document(QPainter& painter, const QRectF& box) {
    const qreal fold = box.width() * 0.3;
    QPainterPath page;
    page.moveTo(box.topLeft());
    page.lineTo(box.right() - fold, box.top());
    page.lineTo(box.right(), box.top() + fold);
    page.lineTo(box.bottomRight());
    page.lineTo(box.bottomLeft());
    page.closeSubpath();
    painter.setPen(Outline(QColor(0x5A, 0x6B, 0x82), box.width() * 0.08));
    painter.setBrush(Vertical(box, Qt::white, QColor(0xDD, 0xE5, 0xEF)));
    painter.drawPath(page);
    painter.setPen(Outline(QColor(0x3B, 0x7D, 0xD8), box.height() * 0.06));
    for (int i = 0; i < 3; ++i) {
        const qreal y = box.top() + box.height() * (0.42 + i * 0.18);
        painter.drawLine(QPointF(box.left() + box.width() * 0.2, y),
                         QPointF(box.right() - box.width() * (i == 2 ? 0.4 : 0.2), y));
    }
}

void Eye(QPainter& painter, const QRectF& box) {
    QPainterPath lids;
    lids.moveTo(box.left(), box.center().y());
    // Quadratic curves reach only halfway to their control point, so with controls a quarter
    // height beyond the box the lids peak one eighth of the height inside it.
    lids.quadTo(box.center().x(), box.top() - box.height() * 0.25, box.right(), box.center().y());
    lids.quadTo(box.center().x(), box.bottom() + box.height() * 0.25, box.left(), box.center().y());
    painter.setPen(Outline(QColor(0x8A, 0x4B, 0x00), box.width() * 0.07));
    painter.setBrush(Vertical(box, QColor(0xFF, 0xF4, 0xD6), QColor(0xFF, 0xD9, 0x8A)));
    painter.drawPath(lids);
    // The iris is drawn with the lid outline pen still set; the pupil is 45% of the iris radius
    // and has no pen.
    const qreal r = box.height() * 0.36;
    painter.setBrush(QColor(0xE0, 0x7A, 0x00));
    painter.drawEllipse(box.center(), r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2A, 0x18, 0x00));
    painter.drawEllipse(box.center(), r * 0.45, r * 0.45);
}

// The body runs from 8% to 80% of the height. The clapper at 90% keeps the body's pen and gradient
// brush.
void Bell(QPainter& painter, const QRectF& box) {
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath bell;
    bell.moveTo(box.left() + w * 0.5, box.top() + h * 0.08);
    bell.cubicTo(box.left() + w * 0.85, box.top() + h * 0.08, box.left() + w * 0.8, box.top() + h * 0.6,
                 box.right(), box.top() + h * 0.8);
    bell.lineTo(box.left(), box.top() + h * 0.8);
    bell.cubicTo(box.left() + w * 0.2, box.top() + h * 0.6, box.left() + w * 0.15, box.top() + h * 0.08,
                 box.left() + w * 0.5, box.top() + h * 0.08);
    bell.closeSubpath();
    painter.setPen(Outline(QColor(0x8C, 0x5A, 0x00), w * 0.07));
    painter.setBrush(Vertical(box, QColor(0xFF, 0xE2, 0x70), QColor(0xE8, 0xA0, 0x10)));
    painter.drawPath(bell);
    painter.drawEllipse(QPointF(box.center().x(), box.top() + h * 0.9), w * 0.12, w * 0.12);
}

void Picture(QPainter& painter, const QRectF& box) {
    painter.setPen(Outline(QColor(0x4A, 0x5A, 0x70), box.width() * 0.07));
    painter.setBrush(Vertical(box, QColor(0x9F, 0xD3, 0xFF), QColor(0x4E, 0x95, 0xE0)));
    painter.drawRoundedRect(box, box.width() * 0.1, box.width() * 0.1);
    QPainterPath hills;
    hills.moveTo(box.left(), box.bottom());
    hills.lineTo(box.left() + box.width() * 0.35, box.top() + box.height() * 0.45);
    hills.lineTo(box.left() + box.width() * 0.6, box.top() + box.height() * 0.75);
    hills.lineTo(box.left() + box.width() * 0.75, box.top() + box.height() * 0.6);
    hills.lineTo(box.right(), box.bottom());
    hills.closeSubpath();
    // The clip keeps the hills and sun inside `box`, and restore removes it again.
    painter.save();
    painter.setClipRect(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3F, 0x9A, 0x4A));
    painter.drawPath(hills);
    painter.setBrush(QColor(0xFF, 0xD3, 0x3D));
    painter.drawEllipse(QPointF(box.right() - box.width() * 0.25, box.top() + box.height() * 0.28),
                        box.width() * 0.11, box.width() * 0.11);
    painter.restore();
}

// The head is a half circle as wide as the box at its top, and the tip is at the bottom centre.
// arcTo from 180 sweeping -180 runs over the top from the left side to the right. A box taller
// than wide gives the pin its point.
void Pin(QPainter& painter, const QRectF& box) {
    const qreal r = box.width() / 2;
    const QPointF head(box.center().x(), box.top() + r);
    QPainterPath pin;
    pin.moveTo(box.center().x(), box.bottom());
    pin.cubicTo(box.left() + r * 0.2, box.top() + box.height() * 0.62, box.left(), box.top() + r * 1.4,
                box.left(), head.y());
    pin.arcTo(QRectF(box.left(), box.top(), r * 2, r * 2), 180, -180);
    pin.cubicTo(box.right(), box.top() + r * 1.4, box.right() - r * 0.2, box.top() + box.height() * 0.62,
                box.center().x(), box.bottom());
    painter.setPen(Outline(QColor(0x8C, 0x12, 0x12), box.width() * 0.07));
    painter.setBrush(Vertical(box, QColor(0xFF, 0x7A, 0x6B), QColor(0xC6, 0x1E, 0x1E)));
    painter.drawPath(pin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(head, r * 0.38, r * 0.38);
}

// Three rows of equal height with knobs at 70%, 30% and 55% across. The rail is 22% of a row
// thick, and each knob's radius is 34% of a row.
void Sliders(QPainter& painter, const QRectF& box, const QColor& colour) {
    const qreal pitch = box.height() / 3;
    const qreal knobs[] = {0.7, 0.3, 0.55};
    for (int i = 0; i < 3; ++i) {
        const qreal y = box.top() + pitch * (i + 0.5);
        painter.setPen(Outline(colour, pitch * 0.22));
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        painter.setPen(Outline(colour.darker(160), pitch * 0.12));
        painter.setBrush(colour.lighter(115));
        painter.drawEllipse(QPointF(box.left() + box.width() * knobs[i], y), pitch * 0.34, pitch * 0.34);
    }
}

void Speaker(QPainter& painter, const QRectF& box) {
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath cone;
    cone.moveTo(box.left(), box.top() + h * 0.35);
    cone.lineTo(box.left() + w * 0.25, box.top() + h * 0.35);
    cone.lineTo(box.left() + w * 0.55, box.top() + h * 0.08);
    cone.lineTo(box.left() + w * 0.55, box.top() + h * 0.92);
    cone.lineTo(box.left() + w * 0.25, box.top() + h * 0.65);
    cone.lineTo(box.left(), box.top() + h * 0.65);
    cone.closeSubpath();
    painter.setPen(Outline(QColor(0x2C, 0x3A, 0x4F), w * 0.07));
    painter.setBrush(Vertical(box, QColor(0x9A, 0xA8, 0xBC), QColor(0x4E, 0x5D, 0x74)));
    painter.drawPath(cone);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Outline(QColor(0x2F, 0x7F, 0xD8), w * 0.08));
    for (int i = 1; i <= 2; ++i) {
        const qreal r = w * 0.2 * i;
        // Two sound arcs of radius 20% and 40% of the width, centred on the cone's front edge.
        // Each spans -50..50 degrees, given in sixteenths of a degree as drawArc needs.
        painter.drawArc(QRectF(box.left() + w * 0.55 - r, box.center().y() - r, r * 2, r * 2), -50 * 16,
                        100 * 16);
    }
}

void Palette(QPainter& painter, const QRectF& box) {
    QPainterPath board;
    board.addEllipse(box);
    QPainterPath thumb;
    thumb.addEllipse(QPointF(box.left() + box.width() * 0.66, box.top() + box.height() * 0.7),
                     box.width() * 0.12, box.width() * 0.12);
    // The thumb hole is cut out of the board so the background shows through it.
    board = board.subtracted(thumb);
    painter.setPen(Outline(QColor(0x7A, 0x55, 0x2C), box.width() * 0.06));
    painter.setBrush(Vertical(box, QColor(0xF6, 0xE2, 0xC0), QColor(0xD9, 0xB0, 0x78)));
    painter.drawPath(board);
    const QColor dabs[] = {QColor(0xE5, 0x39, 0x35), QColor(0xFD, 0xD8, 0x35), QColor(0x43, 0xA0, 0x47),
                           QColor(0x1E, 0x88, 0xE5)};
    // Dab centres as fractions of the box's width and height.
    const QPointF at[] = {{0.3, 0.32}, {0.55, 0.24}, {0.76, 0.42}, {0.3, 0.62}};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(dabs[i]);
        painter.drawEllipse(
            QPointF(box.left() + at[i].x() * box.width(), box.top() + at[i].y() * box.height()),
            box.width() * 0.1, box.width() * 0.1);
    }
}

void Calendar(QPainter& painter, const QRectF& box) {
    painter.setPen(Outline(QColor(0x4A, 0x5A, 0x70), box.width() * 0.07));
    painter.setBrush(Vertical(box, Qt::white, QColor(0xE2, 0xE8, 0xF0)));
    painter.drawRoundedRect(box, box.width() * 0.12, box.width() * 0.12);
    const QRectF top(box.left(), box.top(), box.width(), box.height() * 0.3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD9, 0x3A, 0x2B));
    // The header is a 30% tall rounded strip over the body's top, red, over a 2 by 3 grid of day
    // squares.
    painter.drawRoundedRect(top, box.width() * 0.12, box.width() * 0.12);
    painter.setBrush(QColor(0x4A, 0x5A, 0x70));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            painter.drawRect(QRectF(box.left() + box.width() * (0.16 + col * 0.26),
                                    box.top() + box.height() * (0.45 + row * 0.24), box.width() * 0.16,
                                    box.height() * 0.14));
}

void DownloadArrow(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark) {
    const qreal w = box.width();
    const qreal h = box.height();
    // Seven points: a stem 33%..67% wide in the top half, then a full-width head narrowing to the
    // bottom centre. Corners are rounded by 5% of the width.
    const QPainterPath arrow = RoundedPolygon(
        {QPointF(box.left() + w * 0.33, box.top()), QPointF(box.left() + w * 0.67, box.top()),
         QPointF(box.left() + w * 0.67, box.top() + h * 0.5), QPointF(box.right(), box.top() + h * 0.5),
         QPointF(box.center().x(), box.bottom()), QPointF(box.left(), box.top() + h * 0.5),
         QPointF(box.left() + w * 0.33, box.top() + h * 0.5)},
        w * 0.05);
    painter.setPen(Outline(dark.darker(140), w * 0.06));
    painter.setBrush(Vertical(box, light, dark));
    painter.drawPath(arrow);
}

void MiniWeather(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.translate(box.topLeft());
    // The sun and cloud are laid out on the weather grid, scaled into `box`; save/restore undoes
    // the translate and scale for the caller.
    painter.scale(box.width() / weather::Units, box.height() / weather::Units);
    weather::Sun(painter, QPointF(46, 44), 28);
    weather::Cloud(painter, QRectF(20, 52, 104, 62), weather::Tone::Light, false);
    painter.restore();
}

void Window(QPainter& painter, const QRectF& box) {
    painter.setPen(Outline(QColor(0x3A, 0x4B, 0x63), box.width() * 0.07));
    painter.setBrush(Vertical(box, Qt::white, QColor(0xDD, 0xE4, 0xEE)));
    painter.drawRoundedRect(box, box.width() * 0.1, box.width() * 0.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Vertical(box, QColor(0x5C, 0x9D, 0xEA), QColor(0x1E, 0x5A, 0xB0)));
    // The title bar takes the top 28% with the same corner rounding as the frame.
    painter.drawRoundedRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.28),
                            box.width() * 0.1, box.width() * 0.1);
}

void Clock(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Outline(colour, radius * 0.2));
    // The arc starts at 120 degrees and sweeps 300 counter-clockwise to 60 degrees, leaving a gap
    // at the top between 60 and 120.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), 120 * 16,
                    300 * 16);
    // The arrow head at the open end says "back in time".
    const qreal a = 120 * std::numbers::pi / 180;
    // Screen y grows downward, hence -sin. At 120 degrees the end is centre + (-0.5r, -0.866r).
    const QPointF end = centre + QPointF(std::cos(a), -std::sin(a)) * radius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(
        QPolygonF({end + QPointF(-radius * 0.45, -radius * 0.05), end + QPointF(radius * 0.25, -radius * 0.4),
                   end + QPointF(radius * 0.2, radius * 0.38)}));
    painter.setPen(Outline(colour, radius * 0.18));
    // The hands point straight up (0.55r) and down to the right.
    painter.drawLine(centre, centre + QPointF(0, -radius * 0.55));
    painter.drawLine(centre, centre + QPointF(radius * 0.4, radius * 0.25));
}

void Printer(QPainter& painter, const QRectF& box, const QColor& colour) {
    const qreal w = box.width();
    const qreal h = box.height();
    painter.setPen(Outline(colour, w * 0.07));
    painter.setBrush(Qt::NoBrush);
    // The paper tray sits above the body, and the output sheet below it has two text lines, the
    // second one shorter.
    painter.drawRect(QRectF(box.left() + w * 0.22, box.top(), w * 0.56, h * 0.3));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(box.left(), box.top() + h * 0.3, w, h * 0.42), w * 0.08, w * 0.08);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(box.left() + w * 0.22, box.top() + h * 0.58, w * 0.56, h * 0.42));
    painter.drawLine(QPointF(box.left() + w * 0.34, box.top() + h * 0.76),
                     QPointF(box.left() + w * 0.66, box.top() + h * 0.76));
    painter.drawLine(QPointF(box.left() + w * 0.34, box.top() + h * 0.88),
                     QPointF(box.left() + w * 0.58, box.top() + h * 0.88));
}

void RefreshArrows(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    const QRectF circle(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Outline(colour, radius * 0.22));
    // Two 130 degree arcs start at 20 and 200 degrees and end at 150 and 330, each with an
    // arrowhead.
    for (const int start : {20, 200}) {
        painter.drawArc(circle, start * 16, 130 * 16);
        const qreal a = (start + 130) * std::numbers::pi / 180;
        const QPointF end = centre + QPointF(std::cos(a), -std::sin(a)) * radius;
        // `along` is the counter-clockwise tangent on screen and `out` points away from the
        // centre. The triangle's tip lies 0.45r ahead, and its base spans 0.4r either side of the
        // circle.
        const QPointF along(-std::sin(a), -std::cos(a));
        const QPointF out(std::cos(a), -std::sin(a));
        // save/restore brings back the arc pen for the second arc.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(
            QPolygonF({end + along * radius * 0.45, end + out * radius * 0.4, end - out * radius * 0.4}));
        painter.restore();
    }
}

void Cross(QPainter& painter, QPointF centre, qreal size, const QColor& colour) {
    // Two diagonals from -size/2 to +size/2 around the centre, with a pen 32% of `size`. The brush
    // is left as it was.
    painter.setPen(Outline(colour, size * 0.32));
    painter.drawLine(centre + QPointF(-size / 2, -size / 2), centre + QPointF(size / 2, size / 2));
    painter.drawLine(centre + QPointF(size / 2, -size / 2), centre + QPointF(-size / 2, size / 2));
}

} // namespace art::symbols
