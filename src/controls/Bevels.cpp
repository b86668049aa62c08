// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Bevels.h"

#include "controls/Colors.h"

#include <QPainter>

// Each ring whose cut is not bvNone adds `width`, including bvSpace, which DrawBevels leaves blank
// but still steps over. Example: width 2 with a lowered inner and a raised outer gives 4. Kind
// bkNone gives 0.
int TBevelSettings::Thickness() const {
    if (kind == TBevelKind::bkNone)
        return 0;
    return (inner != TBevelCut::bvNone ? width : 0) + (outer != TBevelCut::bvNone ? width : 0);
}

void DrawBevel(QPainter& painter, const QRect& rect, bool raised, const TBevelSettings& bevel) {
    const QColor dark = bevel.kind == TBevelKind::bkTile ? SysColor::WindowFrame() : SysColor::BtnShadow();
    const QColor light = SysColor::BtnHighlight();
    // The band is at least 1 pixel wide even for a zero or negative width. QRect::right() and
    // bottom() are the last pixels, hence the +1. Right and bottom are filled after left and top,
    // so they win the corners they share.
    const int w = std::max(bevel.width, 1);
    // Each edge is a band `w` pixels wide along the inside of the rectangle.
    if (bevel.edges & beLeft)
        painter.fillRect(QRect(rect.left(), rect.top(), w, rect.height()), raised ? light : dark);
    if (bevel.edges & beTop)
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), raised ? light : dark);
    if (bevel.edges & beRight)
        painter.fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), raised ? dark : light);
    if (bevel.edges & beBottom)
        painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), raised ? dark : light);
}

// Only a non-bvNone outer ring moves the inner one inward; with outer bvNone, the inner ring is
// drawn on `rect`'s own edge.
void DrawBevels(QPainter& painter, const QRect& rect, const TBevelSettings& bevel) {
    if (bevel.kind == TBevelKind::bkNone)
        return;
    QRect ring = rect;
    if (bevel.outer != TBevelCut::bvNone && bevel.outer != TBevelCut::bvSpace)
        DrawBevel(painter, ring, bevel.outer == TBevelCut::bvRaised, bevel);
    if (bevel.outer != TBevelCut::bvNone)
        ring.adjust(bevel.width, bevel.width, -bevel.width, -bevel.width);
    if (bevel.inner != TBevelCut::bvNone && bevel.inner != TBevelCut::bvSpace)
        DrawBevel(painter, ring, bevel.inner == TBevelCut::bvRaised, bevel);
}
