// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/MessageImages.h"

#include "art/Canvas.h"
#include "art/Symbols.h"

namespace art {
namespace {

using namespace symbols;

// Draws picture `index` on a square grid of Units by Units user coordinates, which MessageImage
// has already scaled to the requested side. An index outside the enum cases matches no case and
// draws nothing, but MessageImage rejects those first.
void PaintMessage(QPainter& p, int index) {
    // The exclamation, information and question pictures share this round badge, and each moves
    // its letter half a unit down inside it.
    const QRectF badge(2, 2, 28, 28);
    switch (index) {
    case MessageApplication:
        return Window(p, QRectF(2, 4, 28, 24));
    case MessageExclamation:
        Badge(p, badge, QColor(0xFF, 0x7A, 0x6B), QColor(0xC0, 0x1E, 0x1E));
        return Letter(p, badge.translated(0, 0.5), QStringLiteral("!"), Qt::white, 22);
    case MessageInformation:
        Badge(p, badge, QColor(0x7F, 0xBE, 0xFF), QColor(0x1E, 0x5F, 0xC0));
        return Letter(p, badge.translated(0, 0.5), QStringLiteral("i"), Qt::white, 22);
    case MessageQuestion:
        Badge(p, badge, QColor(0x7F, 0xBE, 0xFF), QColor(0x1E, 0x5F, 0xC0));
        return Letter(p, badge.translated(0, 0.5), QStringLiteral("?"), Qt::white, 21);
    case MessageWarning:
        return WarningTriangle(p, QRectF(1, 2, 30, 27), QColor(0xFF, 0xE0, 0x6B), QColor(0xE8, 0x96, 0x00));
    case MessageForecast:
        return MiniWeather(p, QRectF(0, 0, 32, 32));
    case MessageAdvisory:
        return WarningTriangle(p, QRectF(1, 2, 30, 27), QColor(0xFF, 0x7A, 0x6B), QColor(0xC0, 0x1E, 0x1E));
    case MessageConnection:
        Globe(p, QPointF(16, 16), 13.5, QColor(0x9F, 0xB8, 0xD6), QColor(0x3E, 0x5A, 0x80));
        // The small error badge overlaps the globe's lower right quarter, so it is drawn after the
        // globe and the cross last of all.
        Badge(p, QRectF(16, 16, 15, 15), QColor(0xFF, 0x7A, 0x6B), QColor(0xC0, 0x1E, 0x1E));
        return Cross(p, QPointF(23.5, 23.5), 6, Qt::white);
    }
}

} // namespace

// Returns a null image for any index outside 0 to MessageImageCount - 1. This guard is what lets
// PaintMessage handle only the eight enum cases.
QImage MessageImage(int index, int side, qreal devicePixelRatio) {
    if (index < 0 || index >= MessageImageCount)
        return {};
    QImage image = Canvas(QSize(side, side), devicePixelRatio);
    QPainter painter(&image);
    Smooth(painter);
    // Maps Units user units onto `side` logical pixels. For example, with side 48, a length of
    // Units becomes 48 pixels.
    painter.scale(qreal(side) / Units, qreal(side) / Units);
    PaintMessage(painter, index);
    return image;
}

} // namespace art
