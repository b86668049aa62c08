// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/MsgPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Paints the message dialog's pictures into a transparent square pixmap whose side is in logical
// pixels. MsgPicture draws a window picture for an index outside 1 to 4 and a badge otherwise. The
// badge's shape, colours and glyph all follow from the index, and the set chooses a flat fill (0)
// or a gradient fill. Only set 1 adds a gloss. Shadow and Gloss save and restore the painter
// around their translation and clip, so nothing drawn after them is offset or clipped.
constexpr int side = 56;

// The dark colour is the flat fill and the bottom of the gradient, and every outline is derived
// from it. The light colour is used only at the top of the gradient.
struct Palette {
    QColor light;
    QColor dark;
};

// Indexes 1 and 2 share one colour pair. Any other index, including 0, which DrawWindow asks for,
// gets the window's greys.
Palette ColoursFor(int index) {
    switch (index) {
    case 1:
    case 2:
        return {QColor(0x6F, 0xB4, 0xF2), QColor(0x14, 0x5D, 0xB8)};
    case 3:
        return {QColor(0xFF, 0xDD, 0x55), QColor(0xE0, 0x9A, 0x00)};
    case 4:
        return {QColor(0xF2, 0x6B, 0x5B), QColor(0xB0, 0x1E, 0x14)};
    default:
        return {QColor(0xE8, 0xEE, 0xF6), QColor(0x7C, 0x8C, 0xA3)};
    }
}

// Any non-zero set gets the vertical gradient, from the light colour at the top of r to the dark
// colour at its bottom.
QBrush Fill(int set, const Palette& p, const QRectF& r) {
    if (set == 0)
        return p.dark;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, p.light);
    g.setColorAt(1, p.dark);
    return g;
}

void Gloss(QPainter& painter, const QPainterPath& shape, const QRectF& r) {
    // The gradient ends at the vertical centre of r, so the white highlight fades out by half
    // height.
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.save();
    painter.setClipPath(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    // This ellipse is wider than r and raised so that its lower edge crosses the shape at 0.45 of
    // r's height. Clipped to the shape, it leaves a curved shine on the upper part only.
    painter.drawEllipse(
        QRectF(r.left() - r.width() * 0.2, r.top() - r.height() * 0.55, r.width() * 1.4, r.height()));
    painter.restore();
}

void Shadow(QPainter& painter, const QPainterPath& shape) {
    painter.save();
    // The translucent copy is drawn down and to the right before the shape itself, which covers
    // all of it except the offset rim.
    painter.translate(1.5, 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawPath(shape);
    painter.restore();
}

void DrawGlyph(QPainter& painter, const QRectF& r, const QString& glyph, const QColor& colour, qreal scale) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    // The size is a fraction of the box height. For the 47-pixel area and scale 0.72, int(33.84)
    // gives 33 pixels.
    font.setPixelSize(int(r.height() * scale));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(r, Qt::AlignCenter, glyph);
}

QPainterPath Circle(const QRectF& r) {
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

// The apex is at the top centre. The base is raised by radius * 0.2, which is 1 pixel.
QPainterPath Triangle(const QRectF& r) {
    QPainterPath path;
    const qreal radius = 5;
    path.moveTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.bottom() - radius * 0.2);
    path.lineTo(r.left(), r.bottom() - radius * 0.2);
    path.closeSubpath();
    return path;
}

QPainterPath Octagon(const QRectF& r) {
    QPainterPath path;
    // Each corner is cut by 0.29 of the width. For a width of 47 that is about 13.6, leaving flat
    // sides of about 19.7.
    const qreal c = r.width() * 0.29;
    path.moveTo(r.left() + c, r.top());
    path.lineTo(r.right() - c, r.top());
    path.lineTo(r.right(), r.top() + c);
    path.lineTo(r.right(), r.bottom() - c);
    path.lineTo(r.right() - c, r.bottom());
    path.lineTo(r.left() + c, r.bottom());
    path.lineTo(r.left(), r.bottom() - c);
    path.lineTo(r.left(), r.top() + c);
    path.closeSubpath();
    return path;
}

void DrawWindow(QPainter& painter, int set, const QRectF& r) {
    QPainterPath frame;
    // The frame is inset 6 vertically but only 2 horizontally, so the window is wider than it is
    // tall.
    frame.addRoundedRect(r.adjusted(2, 6, -2, -6), 5, 5);
    Shadow(painter, frame);
    const Palette p = ColoursFor(0);
    painter.setPen(QPen(p.dark.darker(130), 1.5));
    painter.setBrush(QColor(0xFB, 0xFC, 0xFE));
    painter.drawPath(frame);
    const QRectF bar(frame.boundingRect().left(), frame.boundingRect().top(), frame.boundingRect().width(),
                     11);
    QPainterPath title;
    // The rounded bar plus a plain rect from 6 pixels down squares off the bar's lower corners.
    // simplified() then merges the two into one outline with no inner seam.
    title.addRoundedRect(bar, 5, 5);
    title.addRect(bar.adjusted(0, 6, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Fill(set, {QColor(0x5C, 0x8E, 0xD6), QColor(0x1E, 0x4E, 0x9C)}, bar));
    painter.drawPath(title.simplified());
    painter.setBrush(QColor(255, 255, 255, 220));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(bar.right() - 7 - i * 7, bar.center().y()), 2.2, 2.2);
    painter.setBrush(p.dark.lighter(150));
    // Three text lines are spaced 7 pixels apart, each 9 pixels shorter than the one above it.
    for (int i = 0; i < 3; ++i)
        painter.drawRoundedRect(QRectF(r.left() + 9, r.top() + 24 + i * 7, r.width() - 18 - i * 9, 3), 1.5,
                                1.5);
    // The outline is stroked again last because the title bar was filled over the frame's top
    // edge.
    painter.setPen(QPen(p.dark.darker(130), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
}

void DrawBadge(QPainter& painter, int set, int index, const QRectF& r) {
    const Palette p = ColoursFor(index);
    // Index 3 is a triangle, 4 an octagon, and 1 and 2 a circle.
    QPainterPath shape = index == 3 ? Triangle(r) : index == 4 ? Octagon(r) : Circle(r);
    Shadow(painter, shape);
    painter.setPen(QPen(p.dark.darker(140), 1.2));
    painter.setBrush(Fill(set, p, r));
    painter.drawPath(shape);
    if (set == 1)
        Gloss(painter, shape, r);

    switch (index) {
    case 1:
        DrawGlyph(painter, r.adjusted(0, 1, 0, 0), QStringLiteral("?"), Qt::white, 0.72);
        break;
    case 2:
        DrawGlyph(painter, r.adjusted(0, 1, 0, 0), QStringLiteral("i"), Qt::white, 0.72);
        break;
    case 3:
        // The exclamation mark is pushed down by a fifth of the height so that it sits in the
        // wider lower part of the triangle.
        DrawGlyph(painter, r.adjusted(0, r.height() * 0.2, 0, 0), QStringLiteral("!"),
                  QColor(0x3A, 0x2A, 0x00), 0.62);
        break;
    case 4: {
        // A lightning bolt on the stop sign.
        QPainterPath bolt;
        const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
        bolt.moveTo(x + w * 0.56, y + h * 0.14);
        bolt.lineTo(x + w * 0.30, y + h * 0.55);
        bolt.lineTo(x + w * 0.48, y + h * 0.55);
        bolt.lineTo(x + w * 0.40, y + h * 0.88);
        bolt.lineTo(x + w * 0.72, y + h * 0.43);
        bolt.lineTo(x + w * 0.53, y + h * 0.43);
        bolt.closeSubpath();
        painter.setPen(QPen(QColor(0x80, 0x20, 0x10), 0.8));
        painter.setBrush(QColor(0xFF, 0xF4, 0xC0));
        painter.drawPath(bolt);
        break;
    }
    default:
        break;
    }
}

} // namespace

QPixmap MsgPicture(int set, int index, qreal devicePixelRatio) {
    // The pixmap holds side times the ratio in device pixels; for ratio 2 that is 112 x 112.
    // Setting the ratio keeps the painter's coordinates at 56 x 56.
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new QPixmap's content is undefined, so it is cleared to transparent before anything is
    // drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The 47-pixel area starting at 4 ends at 51. This leaves room for the shadow's offset of up
    // to 2 pixels right and down inside 56.
    const QRectF area(4, 4, side - 9, side - 9);
    // Index 0, a negative index or one above 4 gives the window picture.
    if (index <= 0 || index > 4)
        DrawWindow(painter, set, area);
    else
        DrawBadge(painter, set, index, area);
    return pixmap;
}
