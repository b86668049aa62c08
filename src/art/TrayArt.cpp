// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/TrayArt.h"

#include "art/Canvas.h"
#include "art/Symbols.h"
#include "art/WeatherElements.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Draws a ring around (16, 18) in 32-unit space that grows and fades as progress rises. At
// progress 0 the radius is 8, alpha 230 and pen width 2.6. At 0.5 they are 12, 115 and 2.0. At the
// last frame's 0.875 they are 15, 28 and 1.55. The vertical radius is 8% shorter than the
// horizontal.
void Ripple(QPainter& p, qreal progress) {
    const qreal radius = 8 + progress * 8;
    const int alpha = int(230 * (1 - progress));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0x5A, 0x3C, alpha), 2.6 - progress * 1.2));
    p.drawEllipse(QPointF(16, 18), radius, radius * 0.92);
}

// Fills the tile with a blue gradient inside a dark outline. A white shine then fades to clear
// over the tile's upper half, inset 3 units from the top and sides.
void PaintSky(QPainter& p, const QRectF& tile) {
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0, QColor(0x4F, 0xA3, 0xF2));
    sky.setColorAt(1, QColor(0x12, 0x4A, 0xA8));
    p.setPen(QPen(QColor(0x0B, 0x2F, 0x70), 2));
    p.setBrush(sky);
    p.drawRoundedRect(tile, 24, 24);
    QLinearGradient shine(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(tile.adjusted(3, 3, -3, -tile.height() / 2), 20, 20);
}

} // namespace

QImage TrayFrame(int index, int side, qreal devicePixelRatio) {
    // An out-of-range index yields a null QImage; it is not wrapped into range.
    if (index < 0 || index >= TrayFrameCount)
        return {};
    QImage image = Canvas(QSize(side, side), devicePixelRatio);
    QPainter p(&image);
    Smooth(p);
    p.scale(qreal(side) / symbols::Units, qreal(side) / symbols::Units);
    // phase steps through 0, 1/8 … 7/8 and never reaches 1. Frame 7 therefore leads into frame 0
    // without the same picture appearing twice.
    const qreal phase = qreal(index) / TrayFrameCount;
    // The ring is painted first, so the triangle covers the part of it that lies under the sign.
    Ripple(p, phase);
    // The sign brightens and dims once per cycle.
    const qreal pulse = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * phase);
    // pulse is 1 at frame 0 and 0 at frame 4. The yellow therefore swings between 118% and 100%
    // brightness, and the orange between 125% and 100%.
    const QColor light = QColor(0xFF, 0xE0, 0x6B).lighter(100 + int(18 * pulse));
    const QColor dark = QColor(0xE8, 0x80, 0x00).lighter(100 + int(25 * pulse));
    symbols::WarningTriangle(p, QRectF(4, 5, 24, 22), light, dark);
    return image;
}

QImage AppIconImage(int side, qreal devicePixelRatio) {
    QImage image = Canvas(QSize(side, side), devicePixelRatio);
    QPainter p(&image);
    Smooth(p);
    p.scale(qreal(side) / weather::Units, qreal(side) / weather::Units);
    PaintSky(p, QRectF(4, 4, 120, 120));
    // The sun is painted before the cloud. The cloud's top edge at y 54 lies above the sun's
    // lowest point at y 66, so the cloud covers the sun's lower part.
    weather::Sun(p, QPointF(78, 44), 22);
    weather::Cloud(p, QRectF(10, 54, 98, 59), weather::Tone::Light, false);
    return image;
}

// Holds renderings at eight sizes so that Qt can pick the closest one for each place the icon
// appears. Every rendering uses a device pixel ratio of 1.
QIcon AppIcon() {
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(AppIconImage(side)));
    return icon;
}

QImage TrayTemperature(const QString& text, const QColor& colour, bool highlight, bool smaller, int side,
                       qreal devicePixelRatio) {
    QImage image = Canvas(QSize(side, side), devicePixelRatio);
    QPainter p(&image);
    Smooth(p);
    p.scale(qreal(side) / TrayTemperatureSide, qreal(side) / TrayTemperatureSide);
    // The box starts one unit above the canvas and is one unit taller than it. Its centre is
    // therefore (24, 23.5), which lifts the text half a unit.
    const QRectF box(0, -1, TrayTemperatureSide, TrayTemperatureSide + 1);
    if (highlight) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 202, 149));
        p.drawRoundedRect(QRectF(2, 2, TrayTemperatureSide - 5, TrayTemperatureSide - 5), 6, 6);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(smaller ? 28 : 32);
    // Texts longer than two characters get a condensed face so that they fit across the 48-unit
    // canvas.
    if (text.size() > 2)
        font.setStretch(QFont::Condensed);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF bounds = glyphs.boundingRect();
    // addText puts the baseline at y 0, so the glyphs start above the canvas. This shift moves the
    // centre of their actual outline onto the box centre.
    glyphs.translate(box.center() - bounds.center());
    // Colours darker than mid lightness get a translucent white halo, and lighter colours a black
    // one. The 3.2-unit stroke is centred on the outline and then covered by the fill, so about
    // 1.6 units of it show around each glyph.
    const bool darkText = colour.lightness() < 128;
    p.setPen(QPen(darkText ? QColor(255, 255, 255, 150) : QColor(0, 0, 0, 150), 3.2, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // On the highlight tile the halo is left out, and only the fill is drawn.
    if (!highlight)
        p.drawPath(glyphs);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(glyphs);
    return image;
}

} // namespace art
