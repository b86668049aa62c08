// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Glyphs.h"

#include "art/Canvas.h"
#include "art/Symbols.h"

namespace art {
namespace {

using namespace symbols;

// Draws the program's small glyphs from shared symbol painters, with colour pairs of a light fill
// and a deep outline or shade. PaintGlyph picks one drawing per glyph number in a fixed coordinate
// box, and GlyphImage scales that box to the requested side on a canvas.
const QColor green(0x6B, 0xE0, 0x7A);
const QColor deepGreen(0x14, 0x8A, 0x2E);
const QColor red(0xFF, 0x7A, 0x6B);
const QColor deepRed(0xC0, 0x1E, 0x1E);
const QColor amber(0xFF, 0xD8, 0x6B);
const QColor deepAmber(0xE0, 0x8A, 0x00);
const QColor blue(0x7F, 0xBE, 0xFF);
const QColor deepBlue(0x1E, 0x5F, 0xC0);

void PaintGlyph(QPainter& p, int index) {
    switch (index) {
    case GlyphCurrent:
        return MiniWeather(p, QRectF(0, 0, 32, 32));
    case GlyphAdvisory:
    case GlyphWarnings:
        // Advisory and Warnings share the triangle and differ only in colour: amber for Advisory,
        // red for Warnings.
        return WarningTriangle(p, QRectF(2, 3, 28, 26), index == GlyphWarnings ? red : amber,
                               index == GlyphWarnings ? deepRed : deepAmber);
    case GlyphImagery:
        return Radar(p, QPointF(16, 16), 13.5);
    case GlyphGeneral:
        return Gear(p, QPointF(16, 16), 14, QColor(0xC6, 0xD2, 0xE2), QColor(0x5A, 0x6E, 0x8A));
    case GlyphAdvisories:
        return Bell(p, QRectF(4, 2, 24, 28));
    case GlyphStatements:
        return Document(p, QRectF(6, 2, 20, 28));
    case GlyphWatches:
        return Eye(p, QRectF(2, 9, 28, 15));
    case GlyphAdvisoryNotices:
        // The badge is painted first so the letter lands on top of it.
        Badge(p, QRectF(2, 2, 28, 28), amber, deepAmber);
        return Letter(p, QRectF(2, 3, 28, 28), QStringLiteral("!"), QColor(0x3A, 0x22, 0x00), 22);
    case GlyphOther:
        Badge(p, QRectF(2, 2, 28, 28), QColor(0xDD, 0xE3, 0xEC), QColor(0x7A, 0x88, 0x9C));
        return Letter(p, QRectF(2, 0, 28, 28), QStringLiteral("\u2026"), QColor(0x2C, 0x3A, 0x4F), 22);
    case GlyphPicture:
        return Picture(p, QRectF(2, 5, 28, 22));
    case GlyphLocation:
        return Pin(p, QRectF(7, 1, 18, 30));
    case GlyphOptions:
        return Sliders(p, QRectF(3, 4, 26, 24), QColor(0x3B, 0x7D, 0xD8));
    case GlyphSound:
        return Speaker(p, QRectF(2, 4, 28, 24));
    case GlyphColours:
        return Palette(p, QRectF(2, 3, 28, 26));
    case GlyphForecast:
        return Calendar(p, QRectF(3, 3, 26, 26));
    case GlyphConnected:
        return Globe(p, QPointF(16, 16), 13.5, green, deepGreen);
    case GlyphChecking:
        return Globe(p, QPointF(16, 16), 13.5, amber, deepAmber);
    case GlyphDownload:
        return DownloadArrow(p, QRectF(5, 2, 22, 28), blue, deepBlue);
    case GlyphDisconnected:
        // The cross is drawn after the globe so it stays visible over the red fill.
        Globe(p, QPointF(16, 16), 13.5, red, deepRed);
        return Cross(p, QPointF(16, 16), 10, Qt::white);
    }
}

} // namespace

QImage GlyphImage(int index, int side, qreal devicePixelRatio) {
    // Numbers outside the enum return a null image before any canvas is made, since the switch has
    // no default.
    if (index < 0 || index >= GlyphCount)
        return {};
    QImage image = Canvas(QSize(side, side), devicePixelRatio);
    QPainter painter(&image);
    Smooth(painter);
    // The drawing coordinates are scaled by side/Units, so one drawing fills any requested size.
    painter.scale(qreal(side) / Units, qreal(side) / Units);
    PaintGlyph(painter, index);
    return image;
}

} // namespace art
