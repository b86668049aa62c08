// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ServiceBadges.h"

#include "art/Canvas.h"
#include "art/ConditionIcons.h"
#include "art/WeatherElements.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

namespace art {
namespace {

// `light` and `dark` are the tile gradient's ends. An empty `secondLine` makes PaintBadge use one
// larger line instead of two.
struct BadgeStyle {
    QColor light;
    QColor dark;
    QString firstLine;
    QString secondLine;
};

// NWS, and any value that is not a listed case, leaves the switch and gets the single-line "NWS"
// style below.
BadgeStyle StyleOf(Service service) {
    switch (service) {
    case Service::Acu:
        return {QColor(0xFF, 0xA2, 0x4A), QColor(0xD2, 0x4A, 0x10), QStringLiteral("Accu"),
                QStringLiteral("Weather")};
    case Service::TWC:
        return {QColor(0x3C, 0xC2, 0xC8), QColor(0x0B, 0x5E, 0x7A), QStringLiteral("Weather"),
                QStringLiteral("Channel")};
    case Service::NWS:
        break;
    }
    return {QColor(0x4F, 0x93, 0xE6), QColor(0x0E, 0x35, 0x82), QStringLiteral("NWS"), QString()};
}

// Renders the text as a path so it can be measured, then centres it in `box`. Only its width is
// fitted: it shrinks to the box width and never grows, and its height is not checked against the
// box.
void Line(QPainter& p, const QRectF& box, const QString& text, qreal pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(pixels));
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF bounds = glyphs.boundingRect();
    // For example, text 60 wide in a box 48 wide is scaled by 0.8.
    const qreal fit = std::min(1.0, box.width() / bounds.width());
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(fit, fit);
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath placed = place.map(glyphs);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // The shadow is drawn first, offset 0.6 right and 0.8 down.
    p.drawPath(placed.translated(0.6, 0.8));
    p.setBrush(Qt::white);
    p.drawPath(placed);
}

// Badges are laid out on a 64-unit tile: a small weather sign above the name.
void PaintBadge(QPainter& p, Service service) {
    const BadgeStyle style = StyleOf(service);
    const QRectF tile(2, 2, 60, 60);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, style.light);
    fill.setColorAt(1, style.dark);
    p.setPen(QPen(style.dark.darker(140), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 13, 13);
    // The shine covers only the top half of the tile, inset 3 units on each side.
    QLinearGradient shine(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 95));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(tile.adjusted(3, 2, -3, -tile.height() / 2), 10, 10);

    // save/restore keeps the weather sign's translate and scale from reaching the lettering below.
    p.save();
    p.translate(19, 5);
    // Fits the weather grid into 26 units at x 19, so the sign is centred on the 64-unit tile: 19
    // + 13 = 32.
    p.scale(26.0 / weather::Units, 26.0 / weather::Units);
    weather::Sun(p, QPointF(50, 48), 28);
    weather::Cloud(p, QRectF(20, 56, 104, 62), weather::Tone::Light, false);
    p.restore();

    // A one-line name gets a 22-unit box and 19 pixel text. Two lines share the lower part as rows
    // 13 and 12 units tall.
    if (style.secondLine.isEmpty()) {
        Line(p, QRectF(8, 33, 48, 22), style.firstLine, 19);
    } else {
        Line(p, QRectF(7, 32, 50, 13), style.firstLine, 12);
        Line(p, QRectF(7, 45, 50, 12), style.secondLine, 11);
    }
}

// Each folder ends with a slash so file names can be appended directly.
QString Folder(Service service) {
    switch (service) {
    case Service::Acu:
        return QStringLiteral("Images/Acu/");
    case Service::TWC:
        return QStringLiteral("Images/TWC/");
    case Service::NWS:
        break;
    }
    return QStringLiteral("Images/NWS/");
}

} // namespace

// The path is relative to the program's folder. For example, NWS gives "Images/NWS/xml_logo.png".
QString ServiceLogoPath(Service service) {
    switch (service) {
    case Service::Acu:
        return Folder(service) + QStringLiteral("accuweather_logomark_color-sm.png");
    case Service::TWC:
        return Folder(service) + QStringLiteral("Logos/TWClogo_64px.png");
    case Service::NWS:
        break;
    }
    return Folder(service) + QStringLiteral("xml_logo.png");
}

QString NotAvailablePath(Service service) {
    return Folder(service) + QStringLiteral("na.jpg");
}

QSize ServiceLogoSize(Service service) {
    // At 56 by 56, the 64-unit layout is drawn at 56/64 = 0.875.
    return service == Service::TWC ? QSize(64, 64) : QSize(56, 56);
}

QImage ServiceLogo(Service service, qreal devicePixelRatio) {
    const QSize size = ServiceLogoSize(service);
    QImage image = Canvas(size, devicePixelRatio);
    QPainter painter(&image);
    Smooth(painter);
    painter.scale(size.width() / 64.0, size.height() / 64.0);
    PaintBadge(painter, service);
    return image;
}

// The font is side / 7 with a floor of 6 pixels: side 64 gives 9 pixels, and any side of 48 or
// less gives 6.
QImage NotAvailablePicture(int side, qreal devicePixelRatio) {
    QImage image = Canvas(QSize(side, side), devicePixelRatio);
    QPainter painter(&image);
    Smooth(painter);
    QLinearGradient back(0, 0, 0, side);
    back.setColorAt(0, QColor(0xF2, 0xF5, 0xF9));
    back.setColorAt(1, QColor(0xD9, 0xE0, 0xE9));
    painter.fillRect(QRectF(0, 0, side, side), back);
    // The icon fills 80% of the side, centred, 4% from the top. The label band then takes 76%..98%
    // of the height, overlapping the icon's bottom.
    painter.drawImage(QRectF(side * 0.1, side * 0.04, side * 0.8, side * 0.8),
                      ConditionIcon(NotAvailableIcon, side, devicePixelRatio));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, side / 7));
    painter.setFont(font);
    painter.setPen(QColor(0x5A, 0x68, 0x7C));
    painter.drawText(QRectF(0, side * 0.76, side, side * 0.22), Qt::AlignCenter, QStringLiteral("N/A"));
    // The painter must end before the image is converted, or the conversion would race an active
    // painter on the same image.
    painter.end();
    // Dropping alpha gives the opaque picture a JPEG file needs. The gradient has already covered
    // every pixel, so no transparent area turns black.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
