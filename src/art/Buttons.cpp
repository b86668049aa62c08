// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Buttons.h"

#include "art/Canvas.h"
#include "art/Symbols.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {
namespace {

using namespace symbols;

// Colours and offsets for one of the four looks. light and dark are the ends of the orb's
// gradient, and symbol is the mark's colour. sink is how far a pressed orb and its symbol move
// down, and glow decides whether a halo is drawn behind.
struct Look {
    QColor light;
    QColor dark;
    QColor symbol;
    qreal sink;
    bool glow;
};

// LookUp and any unknown look fall through to the default blue.
Look LookOf(int look) {
    switch (look) {
    case LookHot:
        return {QColor(0x8C, 0xC4, 0xFF), QColor(0x2A, 0x6A, 0xC8), Qt::white, 0, true};
    case LookDown:
        return {QColor(0x3C, 0x6E, 0xB4), QColor(0x12, 0x36, 0x72), QColor(0xE4, 0xEC, 0xF8), 0.8, false};
    case LookDisabled:
        return {QColor(0xC4, 0xCA, 0xD3), QColor(0x86, 0x8F, 0x9C), QColor(0xEE, 0xF0, 0xF3), 0, false};
    default:
        return {QColor(0x6E, 0xA8, 0xEE), QColor(0x1C, 0x4C, 0x98), Qt::white, 0, false};
    }
}

// Drawing happens in a 32-unit square. The halo fills it around (16, 16), and the orb is 26 units
// across, starting at (3, 3 + sink).
void Base(QPainter& p, const Look& look) {
    if (look.glow) {
        QRadialGradient halo(QPointF(16, 16), 16);
        halo.setColorAt(0.75, QColor(0xA8, 0xD8, 0xFF, 170));
        halo.setColorAt(1, QColor(0xA8, 0xD8, 0xFF, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(16, 16), 16, 16);
    }
    const QRectF orb(3, 3 + look.sink, 26, 26);
    QLinearGradient fill(orb.topLeft(), orb.bottomLeft());
    // A pressed button swaps the gradient's ends, putting dark at the top, so it reads as pushed
    // in.
    fill.setColorAt(0, look.sink > 0 ? look.dark : look.light);
    fill.setColorAt(1, look.sink > 0 ? look.light : look.dark);
    p.setPen(QPen(look.dark.darker(150), 1.1));
    p.setBrush(fill);
    p.drawEllipse(orb);
    // Gloss on the upper half, dimmer when pressed.
    QLinearGradient shine(orb.topLeft(), QPointF(orb.left(), orb.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, look.sink > 0 ? 60 : 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(orb.left() + 4, orb.top() + 1.5, orb.width() - 8, orb.height() * 0.5));
}

void Symbol(QPainter& p, int button, const Look& look) {
    // The symbol follows the orb's sink. The translation stays on the painter, which ButtonImage
    // discards afterwards.
    p.translate(0, look.sink);
    switch (button) {
    case ButtonSetup:
        return Gear(p, QPointF(16, 16), 8.5, look.symbol, look.symbol);
    case ButtonHelp:
        return Letter(p, QRectF(3, 3.5, 26, 26), QStringLiteral("?"), look.symbol, 17);
    case ButtonHistory:
        return Clock(p, QPointF(16, 16), 7.5, look.symbol);
    case ButtonPrint:
        return Printer(p, QRectF(9, 9, 14, 14), look.symbol);
    case ButtonImageOptions:
        return Sliders(p, QRectF(9, 9.5, 14, 13), look.symbol);
    case ButtonRefresh:
        return RefreshArrows(p, QPointF(16, 16), 7, look.symbol);
    // An unknown button gets the orb with no symbol.
    default:
        return;
    }
}

} // namespace

QImage ButtonImage(int index, int side, qreal devicePixelRatio) {
    // Valid indexes run from 0 to 23 (6 buttons × 4 looks); any other index gives a null image.
    if (index < 0 || index >= ButtonCount * ButtonLookCount)
        return {};
    QImage image = Canvas(QSize(side, side), devicePixelRatio);
    QPainter painter(&image);
    Smooth(painter);
    painter.scale(qreal(side) / Units, qreal(side) / Units);
    // Index 9 gives look 9 % 4 = 1 (LookHot) and button 9 / 4 = 2 (ButtonHistory).
    const Look look = LookOf(index % ButtonLookCount);
    Base(painter, look);
    Symbol(painter, index / ButtonLookCount, look);
    return image;
}

} // namespace art
