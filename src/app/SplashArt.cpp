// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace SplashArt {
namespace {

// Three overlapping ellipses over a rounded rectangle make the cloud, filled top to bottom from
// white to blue-grey at the given alpha; every offset is multiplied by scale, so 0.5 draws the
// same cloud at half size.
void Cloud(QPainter& painter, QPointF at, qreal scale, int alpha) {
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QPointF(at.x(), at.y()), 34 * scale, 20 * scale);
    cloud.addEllipse(QPointF(at.x() + 30 * scale, at.y() - 12 * scale), 30 * scale, 24 * scale);
    cloud.addEllipse(QPointF(at.x() + 62 * scale, at.y()), 32 * scale, 19 * scale);
    cloud.addRoundedRect(QRectF(at.x() - 20 * scale, at.y(), 100 * scale, 20 * scale), 10 * scale,
                         10 * scale);
    // simplified() merges the overlapping sub-paths into one outline.
    cloud = cloud.simplified();
    QLinearGradient shade(at.x(), at.y() - 36 * scale, at.x(), at.y() + 20 * scale);
    shade.setColorAt(0, QColor(255, 255, 255, alpha));
    shade.setColorAt(1, QColor(214, 226, 240, alpha));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(cloud);
}

// A glow 2.6 radii wide fades to transparent, then comes the disc, its gradient centred 0.3 radius
// up and left of the middle; with PaintBackground's radius of 26 the glow reaches 67.6 pixels out.
void Sun(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient glow(centre, radius * 2.6);
    glow.setColorAt(0, QColor(255, 236, 150, 200));
    glow.setColorAt(1, QColor(255, 236, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 2.6, radius * 2.6);
    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    disc.setColorAt(0, QColor(255, 250, 205));
    disc.setColorAt(1, QColor(255, 190, 40));
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
}

// The pixmap is sized in device pixels but tagged with the ratio, so painters draw in logical
// units: a 60 by 60 logo at ratio 2 gets 120 by 120 pixels, and the transparent fill keeps
// everything outside the badge clear.
QPixmap Canvas(QSize size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Text(QPainter& painter, const QRectF& box, const QString& text, int pixelSize, const QColor& colour,
          bool bold = true) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void PaintWeatherServiceBadge(QPainter& p, const QSize& s) {
    // The 2-pixel inset keeps the 2.5-pixel white rim inside the pixmap; at 60 by 60 the ring is
    // 56 wide around (30, 30), and the fill's lit centre sits 8 left and 10 up of that.
    const QRectF ring(2, 2, s.width() - 4, s.height() - 4);
    QRadialGradient fill(ring.center() - QPointF(8, 10), ring.width() * 0.7);
    fill.setColorAt(0, QColor(0x3D, 0x8B, 0xE0));
    fill.setColorAt(1, QColor(0x0B, 0x3C, 0x8C));
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(fill);
    p.drawEllipse(ring);
    QPainterPath gull;
    const QPointF c = ring.center();
    // Two arcs run from 18 pixels either side of the centre and meet at it, each pulled by a
    // control point 11 pixels above the ends, forming the gull.
    gull.moveTo(c.x() - 18, c.y() + 2);
    gull.quadTo(c.x() - 9, c.y() - 9, c.x(), c.y() + 2);
    gull.quadTo(c.x() + 9, c.y() - 9, c.x() + 18, c.y() + 2);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(gull);
    Text(p, QRectF(ring.left(), c.y() + 4, ring.width(), 18), QStringLiteral("NWS"), 13, Qt::white);
}

void PaintAccuBadge(QPainter& p, const QSize& s) {
    const QRectF box(1, 1, s.width() - 2, s.height() - 2);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(0xFF, 0x8A, 0x3D));
    fill.setColorAt(1, QColor(0xD9, 0x4A, 0x0E));
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(box, 9, 9);
    // A rising sun behind the name.
    p.save();
    // Clips to the box's top half plus 2 pixels: at 100 by 34 the box is 32 high, so only its top
    // 18 show the sun; save and restore keep the clip off the name.
    p.setClipRect(box.adjusted(0, 0, 0, -box.height() / 2 + 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 120, 120));
    p.drawEllipse(QPointF(box.center().x(), box.top() + 4), box.width() * 0.42, box.height() * 0.42);
    p.restore();
    Text(p, box, QStringLiteral("AccuWeather"), 12, Qt::white);
}

void PaintChannelBadge(QPainter& p, const QSize& s) {
    const QRectF box(2, 2, s.width() - 4, s.height() - 4);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(0x1D, 0x6F, 0xD1));
    fill.setColorAt(1, QColor(0x0A, 0x2A, 0x6B));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(fill);
    p.drawRoundedRect(box, 6, 6);
    // Three centred lines sit in overlapping bands of the 46-pixel box: "The" in y 4 to 29,
    // "Weather" in bold in 14 to 40, "Channel" in 32 to 48.
    Text(p, box.adjusted(0, 2, 0, -box.height() / 2 + 4), QStringLiteral("The"), 9, Qt::white, false);
    Text(p, box.adjusted(0, 12, 0, -8), QStringLiteral("Weather"), 9, Qt::white);
    Text(p, box.adjusted(0, 30, 0, 0), QStringLiteral("Channel"), 9, Qt::white, false);
}

} // namespace

void PaintBackground(QPainter& painter, const QSize& size) {
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x0B, 0x2A, 0x66));
    sky.setColorAt(0.55, QColor(0x2F, 0x6F, 0xC2));
    sky.setColorAt(1, QColor(0x9C, 0xC9, 0xF0));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);

    // Placements are fractions of size; on the 500 by 320 splash the sun sits at (400, 83.2).
    Sun(painter, QPointF(size.width() * 0.80, size.height() * 0.26), 26);
    Cloud(painter, QPointF(size.width() * 0.66, size.height() * 0.34), 0.9, 235);
    Cloud(painter, QPointF(46, size.height() * 0.18), 0.55, 120);
    Cloud(painter, QPointF(size.width() * 0.42, size.height() * 0.12), 0.4, 90);

    // Rolling hills along the bottom, where the service badges sit.
    QPainterPath hills;
    // The hill line runs from 72 % of the height at the left edge to 68 % at the right, then the
    // path closes along the bottom.
    hills.moveTo(0, size.height() * 0.72);
    hills.cubicTo(size.width() * 0.3, size.height() * 0.62, size.width() * 0.55, size.height() * 0.80,
                  size.width(), size.height() * 0.68);
    hills.lineTo(size.width(), size.height());
    hills.lineTo(0, size.height());
    hills.closeSubpath();
    QLinearGradient green(0, size.height() * 0.62, 0, size.height());
    green.setColorAt(0, QColor(0x4E, 0x9A, 0x4A, 230));
    green.setColorAt(1, QColor(0x1E, 0x4D, 0x26, 240));
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawPath(hills);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(54);
    title.setBold(true);
    painter.setFont(title);
    // A translucent black copy, 2 pixels down and right, goes first as the title's shadow; the
    // title and subtitle boxes are fixed pixels and do not follow size.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(QRect(38, 44, 360, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Nimbrel"));
    painter.setPen(Qt::white);
    painter.drawText(QRect(36, 42, 360, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Nimbrel"));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(15);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xDC, 0xE8, 0xF8));
    painter.drawText(QRect(40, 110, 360, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Weather on your desktop"));
}

// Any number but 1 and 2, negative ones included, gets the 60 by 60 size of the National Weather
// Service badge, which is the badge ServiceLogo paints for it.
QSize ServiceLogoSize(int service) {
    switch (service) {
    case 1:
        return {100, 34};
    case 2:
        return {50, 50};
    default:
        return {60, 60};
    }
}

QPixmap ServiceLogo(int service, qreal devicePixelRatio) {
    const QSize size = ServiceLogoSize(service);
    QPixmap pixmap = Canvas(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // These are the same branches as in ServiceLogoSize, so each badge is painted on a canvas of
    // its own size.
    if (service == 1)
        PaintAccuBadge(painter, size);
    else if (service == 2)
        PaintChannelBadge(painter, size);
    else
        PaintWeatherServiceBadge(painter, size);
    return pixmap;
}

} // namespace SplashArt
