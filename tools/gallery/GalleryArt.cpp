// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalleryArt.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace GalleryArt {
namespace {

// Listed in image-list order, so each state's int value is its index and also goes into the art
// name, e.g. glyph 0 in state Down is "button0-3".
enum State { Disabled, Up, Hot, Down };

// Walks 16 segments, each spanning ±6 degrees around i × 22.5 degrees. Even segments lie at radius
// r (tooth tops) and odd ones at 0.74 r (gaps); for example, i = 1 runs from 16.5 to 28.5 degrees
// at 0.74 r. The lines joining consecutive segments form the tooth flanks. With OddEvenFill, the
// inner ellipse of 0.32 r becomes a hole.
void DrawGear(QPainter& p, QPointF c, double r) {
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = (i * 180.0 / teeth - 6) * std::numbers::pi / 180.0;
        const double a1 = (i * 180.0 / teeth + 6) * std::numbers::pi / 180.0;
        const double radius = i % 2 == 0 ? r : r * 0.74;
        const QPointF p0 = c + QPointF(std::cos(a0), std::sin(a0)) * radius;
        const QPointF p1 = c + QPointF(std::cos(a1), std::sin(a1)) * radius;
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    gear.addEllipse(c, r * 0.32, r * 0.32);
    gear.setFillRule(Qt::OddEvenFill);
    p.drawPath(gear);
}

// Draws with the painter's current brush. 1 is a bold question mark, 2 a printer (a rounded body
// with a sheet above and a tray below), and 3 a clock ring with two hands. Any other value, 0
// included, gives the gear.
void DrawGlyph(QPainter& p, int glyph, QPointF c, double r) {
    switch (glyph) {
    case 1: {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(int(r * 2));
        p.setFont(font);
        // Text is drawn with the pen, so the pen takes the brush colour to match the other glyphs'
        // fill.
        p.setPen(p.brush().color());
        // A 2r by 2.2r box centred on c; the 2r pixel size makes the mark about as tall as the
        // glyph area.
        p.drawText(QRectF(c.x() - r, c.y() - r * 1.1, 2 * r, 2.2 * r), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 2:
        p.drawRoundedRect(QRectF(c.x() - r, c.y() - r * 0.3, 2 * r, r), 2, 2);
        p.drawRect(QRectF(c.x() - r * 0.6, c.y() - r, 1.2 * r, r * 0.6));
        p.drawRect(QRectF(c.x() - r * 0.6, c.y() + r * 0.5, 1.2 * r, r * 0.6));
        break;
    case 3: {
        QPainterPath clock;
        clock.addEllipse(c, r, r);
        clock.addEllipse(c, r * 0.78, r * 0.78);
        clock.setFillRule(Qt::OddEvenFill);
        // OddEvenFill leaves only the band between r and 0.78 r filled, so the ring is hollow.
        p.drawPath(clock);
        p.drawRect(QRectF(c.x() - r * 0.08, c.y() - r * 0.62, r * 0.16, r * 0.66));
        p.drawRect(QRectF(c.x() - r * 0.08, c.y() - r * 0.08, r * 0.5, r * 0.16));
        break;
    }
    default:
        DrawGear(p, c, r);
        break;
    }
}

void DrawButton(QPainter& p, QSize size, int glyph, State state) {
    const QPointF c(size.width() / 2.0, size.height() / 2.0 + (state == Down ? 0.8 : 0));
    const double r = std::min(size.width(), size.height()) / 2.0 - 1.5;
    QColor base = state == Disabled ? QColor(150, 154, 160)
                  : state == Hot    ? QColor(70, 150, 255)
                  : state == Down   ? QColor(20, 80, 170)
                                    : QColor(40, 110, 215);
    // A soft drop shadow, the body, a glossy highlight and the glyph.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, state == Down ? 40 : 70));
    p.drawEllipse(c + QPointF(0, 1.2), r, r);
    // The gradient centre sits up and to the left of c, so the body looks lit from the top left.
    QRadialGradient body(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    body.setColorAt(0, base.lighter(150));
    body.setColorAt(0.55, base);
    body.setColorAt(1, base.darker(170));
    p.setPen(QPen(base.darker(200), 1.0));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // Runs from the circle's top to its centre, fading from translucent white to clear; it is
    // dimmer when Down.
    QLinearGradient gloss(0, c.y() - r, 0, c.y());
    gloss.setColorAt(0, QColor(255, 255, 255, state == Down ? 70 : 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.42), r * 0.78, r * 0.5);
    // This brush is the glyph's fill, and DrawGlyph paints with whatever brush is current.
    p.setBrush(state == Disabled ? QColor(225, 228, 232) : QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    DrawGlyph(p, glyph, c, r * 0.52);
}

} // namespace

// Adds the four state pictures, then the mask, so the mask is index 4. The mask is black with a
// white disc of the same radius as the button body (size / 2 − 1.5).
TImageList ButtonImages(int glyph, int size) {
    TImageList list(size, size);
    for (State state : {Disabled, Up, Hot, Down})
        list.Add(TPicture::FromArt(QString("button%1-%2").arg(glyph).arg(int(state)), QSize(size, size),
                                   [glyph, state](QPainter& p, QSize s) { DrawButton(p, s, glyph, state); }));
    QImage mask(size, size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter p(&mask);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(size / 2.0, size / 2.0), size / 2.0 - 1.5, size / 2.0 - 1.5);
    }
    list.Add(TPicture::FromImage(mask));
    return list;
}

// Adds five pictures whose index equals their kind. Any kind above 3 takes the default branch,
// which is the storm.
TImageList RowImages(int size) {
    TImageList list(size, size);
    auto add = [&](int kind) {
        list.Add(
            TPicture::FromArt(QString("row%1").arg(kind), QSize(size, size), [kind](QPainter& p, QSize s) {
                const QPointF c(s.width() / 2.0, s.height() / 2.0);
                const double r = s.width() / 2.0 - 1;
                auto cloud = [&](const QColor& color) {
                    p.setBrush(color);
                    p.setPen(QPen(color.darker(140), 0.7));
                    QPainterPath path;
                    path.addEllipse(c + QPointF(-r * 0.35, 0), r * 0.45, r * 0.4);
                    path.addEllipse(c + QPointF(r * 0.2, -r * 0.15), r * 0.55, r * 0.5);
                    path.addRoundedRect(QRectF(c.x() - r * 0.8, c.y(), r * 1.6, r * 0.5), r * 0.25, r * 0.25);
                    // simplified() merges the overlapping ellipses and base into one outline, so
                    // the pen strokes the cloud's edge and not its inner seams.
                    p.drawPath(path.simplified());
                };
                switch (kind) {
                case 0:
                    p.setPen(QPen(QColor(230, 150, 0), 1.2));
                    p.setBrush(QColor(255, 200, 40));
                    p.drawEllipse(c, r * 0.55, r * 0.55);
                    break;
                case 1:
                    cloud(QColor(235, 238, 244));
                    break;
                case 2:
                    cloud(QColor(170, 180, 196));
                    p.setPen(QPen(QColor(40, 110, 230), 1.2, Qt::SolidLine, Qt::RoundCap));
                    // i = −1, 0, 1 gives three strokes 0.45 r apart below the cloud. Each one
                    // slants 1.5 px to the left.
                    for (int i = -1; i <= 1; ++i)
                        p.drawLine(c + QPointF(i * r * 0.45, r * 0.65),
                                   c + QPointF(i * r * 0.45 - 1.5, r * 0.95));
                    break;
                case 3:
                    cloud(QColor(210, 220, 236));
                    p.setPen(QPen(QColor(120, 170, 255), 1.2, Qt::SolidLine, Qt::RoundCap));
                    for (int i = -1; i <= 1; ++i)
                        p.drawPoint(c + QPointF(i * r * 0.45, r * 0.82));
                    break;
                default:
                    cloud(QColor(120, 126, 140));
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(255, 210, 0));
                    // A six-point zigzag under the cloud forms the lightning bolt.
                    p.drawPolygon(QPolygonF({c + QPointF(0, r * 0.2), c + QPointF(-r * 0.3, r * 0.75),
                                             c + QPointF(0, r * 0.6), c + QPointF(-r * 0.1, r * 1.0),
                                             c + QPointF(r * 0.3, r * 0.45), c + QPointF(0, r * 0.55)}));
                    break;
                }
            }));
    };
    for (int kind = 0; kind < 5; ++kind)
        add(kind);
    return list;
}

} // namespace GalleryArt
