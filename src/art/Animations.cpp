// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Animations.h"

#include "art/Canvas.h"
#include "art/WeatherElements.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Sixteen frames make one loop. The phase in ServicesFrame runs 0, 1/16 … 15/16 and never reaches
// 1, so frame 15 leads straight back into frame 0.
constexpr int servicesFrames = 16;
constexpr int busyFrames = 8;
// Both animations hand this colour to EncodeGif: the light grey that the header says soft edges
// are blended onto.
const QColor windowGrey(0xF0, 0xF0, 0xF0);

// A vertical gradient runs from deep blue at the top to pale blue at the bottom, on a tile with
// corners rounded by 14 units.
void SkyTile(QPainter& p, const QRectF& tile) {
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0, QColor(0x2C, 0x6F, 0xCF));
    sky.setColorAt(0.7, QColor(0x7F, 0xB9, 0xEE));
    sky.setColorAt(1, QColor(0xC8, 0xE4, 0xFA));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(tile, 14, 14);
}

// The hills are clipped to the tile's rounded outline so that their lower corners follow it. The
// save and restore keep that clip from reaching the cloud painted afterwards.
void Hills(QPainter& p, const QRectF& tile) {
    QPainterPath hills;
    hills.moveTo(tile.left(), tile.bottom() - 26);
    hills.cubicTo(tile.left() + 40, tile.bottom() - 40, tile.left() + 70, tile.bottom() - 14, tile.right(),
                  tile.bottom() - 30);
    hills.lineTo(tile.bottomRight());
    hills.lineTo(tile.bottomLeft());
    hills.closeSubpath();
    QLinearGradient green(0, tile.bottom() - 40, 0, tile.bottom());
    green.setColorAt(0, QColor(0x5F, 0xB0, 0x5A));
    green.setColorAt(1, QColor(0x2A, 0x6B, 0x33));
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(tile, 14, 14);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPath(hills);
    p.restore();
}

QImage ServicesFrame(int index) {
    // wave is the sine of the phase. Frame 4 gives phase 0.25 and wave 1, which lifts the sun to y
    // 36. Frame 12 gives wave -1 and drops it to y 68. The hills are painted after the sun, so
    // they overlap it.
    const qreal phase = qreal(index) / servicesFrames;
    const qreal wave = std::sin(2 * std::numbers::pi * phase);
    const qreal units = weather::Units;
    // The canvas has ratio 1.0 because the GIF stores plain pixels. The scale maps weather::Units
    // onto the 120-pixel side.
    QImage image = Canvas(QSize(ServicesAnimationSide, ServicesAnimationSide), 1.0);
    QPainter p(&image);
    Smooth(p);
    p.scale(ServicesAnimationSide / units, ServicesAnimationSide / units);
    const QRectF tile(2, 2, units - 4, units - 4);
    SkyTile(p, tile);
    // Eight rays turn one ray-gap per loop, so the last frame leads back into the first.
    weather::Sun(p, QPointF(76, 52 - 16 * wave), 20, 45 * phase);
    Hills(p, tile);
    // The cloud's x swings 18 ± 8 with the cosine of the same phase, so its drift closes the loop
    // as well.
    weather::Cloud(p, QRectF(18 + 8 * std::cos(2 * std::numbers::pi * phase), 52, 80, 48),
                   weather::Tone::Light, false);
    return image;
}

QImage BusyFrame(int index) {
    QImage image = Canvas(QSize(BusyAnimationSide, BusyAnimationSide), 1.0);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Qt::NoPen);
    const QPointF centre(8, 8);
    for (int dot = 0; dot < busyFrames; ++dot) {
        // age counts the frames since this dot was the bright one. Adding busyFrames keeps the
        // left operand non-negative for indexes 0..7. At index 2, dot 2 has age 0 (dark blue,
        // radius 2.1). Dots 1 and 0 have ages 1 and 2 (the mid-blue trail). Dot 3 has age 7
        // (grey).
        const int age = (index - dot + busyFrames) % busyFrames;
        // Dot 0 sits straight above the centre, since sin 0 = 0 and -cos 0 = -1. Later dots follow
        // clockwise on a radius of 5.6.
        const qreal a = dot * 2 * std::numbers::pi / busyFrames;
        const QColor colour = age == 0  ? QColor(0x1E, 0x6F, 0xE0)
                              : age < 3 ? QColor(0x6C, 0xA0, 0xE8)
                                        : QColor(0xB4, 0xC2, 0xD4);
        p.setBrush(colour);
        const qreal r = age == 0 ? 2.1 : 1.7;
        p.drawEllipse(centre + QPointF(std::sin(a), -std::cos(a)) * 5.6, r, r);
    }
    return image;
}

} // namespace

// Every frame carries the same 110 in its GifFrame, where the busy ring's frames carry 90.
QList<GifFrame> ServicesAnimationFrames() {
    QList<GifFrame> frames;
    for (int i = 0; i < servicesFrames; ++i)
        frames.append({ServicesFrame(i), 110});
    return frames;
}

QByteArray ServicesAnimationGif() {
    return EncodeGif(ServicesAnimationFrames(), 0, windowGrey);
}

QList<GifFrame> BusyAnimationFrames() {
    QList<GifFrame> frames;
    for (int i = 0; i < busyFrames; ++i)
        frames.append({BusyFrame(i), 90});
    return frames;
}

QByteArray BusyAnimationGif() {
    return EncodeGif(BusyAnimationFrames(), 0, windowGrey);
}

} // namespace art
