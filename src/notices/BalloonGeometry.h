// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRegion>

// The geometry of a balloon notice: where its stem sits, how it is moved so the stem tip lands on the anchor
// point, which orientation keeps it inside the work area, and its shape.
//
// Orientations: 0 not yet chosen; 1 stem at the top near the right edge; 2 top, near the left edge; 3 bottom,
// near the right edge; 4 bottom, near the left edge. Rectangles here have exclusive right and bottom edges
// (Right = x + width), as the balloon's arithmetic expects.
namespace balloon {

struct Stem {
    int height = 16;
    int width = 16;
    int offset = 15;
};

// StemSize 0 -> 8, 8, 16; 1 -> 16, 16, 15; 2 -> 24, 24, 17.
Stem StemForSize(int stemSize);

inline int Right(const QRect& r) {
    return r.x() + r.width();
}
inline int Bottom(const QRect& r) {
    return r.y() + r.height();
}

// How far a rectangle whose top-left is the anchor moves for an orientation.
QPoint AnchorOffset(int orientation, QSize size, const Stem& stem, int cursorHeight);
QPoint StemTip(int orientation, const QRect& rect, const Stem& stem);
// Moves back by the old orientation's offset, then by the new one's.
QRect MoveForOrientation(const QRect& rect, int from, int to, const Stem& stem, int cursorHeight);

// Chooses (when `orientation` is 0) and refits the orientation for the work area; moves `rect` with it.
int ChooseOrientation(QRect& rect, int orientation, const QRect& workArea, const Stem& stem,
                      int cursorHeight);

// The window shape for width w and height h: a rounded rectangle (corner ellipse 11 x 11) united with the
// stem's triangle.
QRegion BalloonRegion(int w, int h, int orientation, const Stem& stem);
// The same outline for antialiased painting, kept inside the window.
QPainterPath BalloonPath(int w, int h, int orientation, const Stem& stem);

bool StemAtTop(int orientation);

} // namespace balloon
