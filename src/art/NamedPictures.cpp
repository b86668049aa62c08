// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/NamedPictures.h"

#include "art/Canvas.h"
#include "art/Symbols.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <functional>

namespace art {
namespace {

using namespace symbols;

// Draws in logical pixels without scaling, so the band stretches to any `size`. The weather sign
// keeps its 28 by 28 box at the top left, and the word fills the rest.
void MenuTitle(QPainter& p, QSize size) {
    const QRectF box(0, 0, size.width(), size.height());
    QLinearGradient band(box.topLeft(), box.topRight());
    band.setColorAt(0, QColor(0x0B, 0x2A, 0x66));
    band.setColorAt(1, QColor(0x2F, 0x6F, 0xC2));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(box, 4, 4);
    QLinearGradient shine(box.topLeft(), box.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawRoundedRect(box, 4, 4);
    MiniWeather(p, QRectF(2, 2, 28, 28));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(14);
    QPainterPath word;
    // The text is added at the origin; it is moved into place afterwards from its bounding box.
    word.addText(0, 0, font, QStringLiteral("Nimbrel"));
    // The room starts 32 pixels in, just right of the weather sign, and keeps a 3 pixel margin on
    // the right.
    const QRectF room(32, 0, size.width() - 35, size.height());
    const QRectF bounds = word.boundingRect();
    // The word shrinks but never grows. For example, a word 70 wide in a room 61 wide is drawn at
    // 0.87, and a shorter word stays at 1.
    const qreal fit = std::min(1.0, room.width() / bounds.width());
    // Points go through these steps from last to first: the word's centre moves to the origin,
    // then it is scaled, then it moves to the room's centre.
    QTransform place;
    place.translate(room.center().x(), room.center().y());
    place.scale(fit, fit);
    place.translate(-bounds.center().x(), -bounds.center().y());
    word = place.map(word);
    p.setBrush(QColor(0, 0, 0, 110));
    // A dark copy 0.8 pixels down and right is drawn first so the white word sits on its shadow.
    p.drawPath(word.translated(0.8, 0.8));
    p.setBrush(Qt::white);
    p.drawPath(word);
}

// The three update and connection pictures share one layout: a main sign with an optional corner badge.
void UpdateOffer(QPainter& p, QSize size) {
    // These three pictures draw on a Units grid scaled to `size`, unlike MenuTitle and DayEdge,
    // which draw in pixels.
    p.scale(size.width() / qreal(Units), size.height() / qreal(Units));
    Badge(p, QRectF(1.5, 1.5, 29, 29), QColor(0x7E, 0xE0, 0x8A), QColor(0x17, 0x8A, 0x35));
    DownloadArrow(p, QRectF(9, 6, 14, 16), Qt::white, QColor(0xDD, 0xF5, 0xE2));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 25), QPointF(23, 25));
}

void UpdateFailed(QPainter& p, QSize size) {
    p.scale(size.width() / qreal(Units), size.height() / qreal(Units));
    // The main badge is smaller than in UpdateOffer and moved up and left, leaving the lower right
    // corner for the warning badge at 17.5.
    Badge(p, QRectF(1.5, 1.5, 26, 26), QColor(0xC8, 0xD2, 0xDE), QColor(0x6A, 0x79, 0x8E));
    DownloadArrow(p, QRectF(8, 5, 13, 14), Qt::white, QColor(0xE6, 0xEB, 0xF1));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 22), QPointF(21, 22));
    Badge(p, QRectF(17.5, 17.5, 13, 13), QColor(0xFF, 0xC8, 0x5A), QColor(0xE0, 0x80, 0x00));
    Letter(p, QRectF(17.5, 18, 13, 13), QStringLiteral("!"), QColor(0x3A, 0x22, 0x00), 10);
}

void ConnectionFailed(QPainter& p, QSize size) {
    p.scale(size.width() / qreal(Units), size.height() / qreal(Units));
    Globe(p, QPointF(14.5, 14.5), 13, QColor(0x8F, 0xC4, 0xF5), QColor(0x1E, 0x5A, 0xA8));
    Badge(p, QRectF(17.5, 17.5, 13, 13), QColor(0xFF, 0x7A, 0x6B), QColor(0xC0, 0x1E, 0x1E));
    Cross(p, QPointF(24, 24), 5, Qt::white);
}

// Paints only translucent shading, meant to lie over a panel: a highlight at the top that fades
// out by 70% of the height, a darker bottom, and thin light and dark edges on the left and right
// 6% of the width.
void DayEdge(QPainter& p, QSize size) {
    const QRectF box(0, 0, size.width(), size.height());
    QLinearGradient sheen(box.topLeft(), box.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 18));
    sheen.setColorAt(0.7, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(box);
    QLinearGradient sides(box.topLeft(), box.topRight());
    sides.setColorAt(0, QColor(255, 255, 255, 60));
    sides.setColorAt(0.06, QColor(255, 255, 255, 0));
    sides.setColorAt(0.94, QColor(0, 0, 0, 0));
    sides.setColorAt(1, QColor(0, 0, 0, 40));
    p.setBrush(sides);
    p.drawRect(box);
}

// One entry of the table. A null `paint` marks the picture that RadarBackground makes instead of a
// painter on a canvas.
struct Named {
    const char* name;
    QSize size;
    std::function<void(QPainter&, QSize)> paint;
};

// Built on the first call and kept for the rest of the run, so the pointers Find returns into it
// stay valid.
const std::array<Named, 6>& Table() {
    // BACKGROUND.JPG has no painter, and NamedPicture sends it to RadarBackground, which makes an
    // opaque image.
    static const std::array<Named, 6> table = {{
        {"MENUIMG00.PNG", QSize(96, 32), MenuTitle},
        {"DOWNLOAD00.PNG", QSize(56, 56), UpdateOffer},
        {"DOWNLOAD01.PNG", QSize(56, 56), UpdateFailed},
        {"DOWNLOAD02.PNG", QSize(56, 56), ConnectionFailed},
        {"BACKGROUND.JPG", QSize(600, 550), nullptr},
        {"DAYEDGE.PNG", QSize(114, 156), DayEdge},
    }};
    return table;
}

// Linear search ignoring case, so "menuimg00.png" finds the first entry; returns null when nothing
// matches.
const Named* Find(const QString& name) {
    for (const Named& entry : Table())
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

} // namespace

// Names come in table order, spelled as in the table.
QStringList NamedPictureNames() {
    QStringList names;
    for (const Named& entry : Table())
        names.append(QString::fromLatin1(entry.name));
    return names;
}

QSize NamedPictureSize(const QString& name) {
    const Named* entry = Find(name);
    // An unknown name gives an invalid, default-constructed QSize.
    return entry ? entry->size : QSize();
}

QImage NamedPicture(const QString& name, qreal devicePixelRatio) {
    const Named* entry = Find(name);
    if (!entry)
        return {};
    // The base map is built pixel by pixel by RadarBackground rather than painted on a canvas.
    if (!entry->paint)
        return RadarBackground(entry->size, devicePixelRatio);
    QImage image = Canvas(entry->size, devicePixelRatio);
    QPainter painter(&image);
    Smooth(painter);
    entry->paint(painter, entry->size);
    return image;
}

// Same drawing as "MENUIMG00.PNG", but at the caller's size. If the width leaves less room than
// the word needs, the word shrinks to fit.
QImage MenuTitlePicture(QSize size, qreal devicePixelRatio) {
    QImage image = Canvas(size, devicePixelRatio);
    QPainter painter(&image);
    Smooth(painter);
    MenuTitle(painter, size);
    return image;
}

} // namespace art
