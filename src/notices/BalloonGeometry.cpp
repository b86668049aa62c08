// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/BalloonGeometry.h"

#include <QPolygon>

namespace balloon {

// Any size other than 0 and 2 gives the middle stem.
Stem StemForSize(int stemSize) {
    switch (stemSize) {
    case 0:
        return {8, 8, 16};
    case 2:
        return {24, 24, 17};
    default:
        return {16, 16, 15};
    }
}

// Orientation 0 counts as a top stem; elsewhere it is also treated like 1.
bool StemAtTop(int orientation) {
    return orientation <= 2;
}

// AnchorOffset moves a rectangle so its stem tip lands on the anchor. Bottom stems lift the
// balloon by its height plus cursorHeight. For a 200x80 balloon with offset 15, orientation 1
// gives (-185, 0).
QPoint AnchorOffset(int orientation, QSize size, const Stem& stem, int cursorHeight) {
    const bool nearLeft = orientation == 2 || orientation == 4;
    const int x = nearLeft ? -stem.offset : -(size.width() - stem.offset);
    const int y = StemAtTop(orientation) ? 0 : -(size.height() + cursorHeight);
    return QPoint(x, y);
}

QPoint StemTip(int orientation, const QRect& rect, const Stem& stem) {
    switch (orientation) {
    case 2:
        return QPoint(rect.x() + stem.offset, rect.y());
    case 3:
        return QPoint(Right(rect) - stem.offset, Bottom(rect));
    case 4:
        return QPoint(rect.x() + stem.offset, Bottom(rect));
    // This default serves both 0 and 1.
    default:
        return QPoint(Right(rect) - stem.offset, rect.y());
    }
}

// For a 200x80 balloon with cursorHeight 20, going from 1 to 3 moves by (-185,-100) minus
// (-185,0), which is (0,-100).
QRect MoveForOrientation(const QRect& rect, int from, int to, const Stem& stem, int cursorHeight) {
    return rect.translated(AnchorOffset(to, rect.size(), stem, cursorHeight) -
                           AnchorOffset(from, rect.size(), stem, cursorHeight));
}

namespace {

// Each test flips one axis. The bottom and right tests come first, so when a balloon crosses both
// opposite sides, the left or top test has the last word; for example, 1 crossing the bottom
// becomes 3, and if it also crosses the top it becomes 1 again.
int Refit(const QRect& rect, int orientation, const QRect& area) {
    int result = orientation;
    if (Bottom(rect) > Bottom(area))
        result = result == 1 ? 3 : result == 2 ? 4 : result;
    if (Right(rect) > Right(area))
        result = result == 2 ? 1 : result == 4 ? 3 : result;
    if (rect.x() < area.x())
        result = result == 1 ? 2 : result == 3 ? 4 : result;
    if (rect.y() < area.y())
        result = result == 3 ? 1 : result == 4 ? 2 : result;
    return result;
}

} // namespace

int ChooseOrientation(QRect& rect, int orientation, const QRect& workArea, const Stem& stem,
                      int cursorHeight) {
    int current = orientation;
    // An unchosen orientation takes the rectangle as placed for orientation 1 and picks by the
    // quarter of the work area that holds the tip: upper-left 3, upper-right 4, lower-left 1,
    // lower-right 2.
    if (current == 0) {
        const QPoint tip = StemTip(1, rect, stem);
        const bool upper = tip.y() < workArea.y() + workArea.height() / 2;
        const bool left = tip.x() < workArea.x() + workArea.width() / 2;
        current = upper ? (left ? 3 : 4) : (left ? 1 : 2);
        if (current != 1)
            rect = MoveForOrientation(rect, 1, current, stem, cursorHeight);
    }
    const int fitted = Refit(rect, current, workArea);
    if (fitted != current) {
        rect = MoveForOrientation(rect, current, fitted, stem, cursorHeight);
        current = fitted;
    }
    // After refitting, a balloon still past the left side with a right-side stem is turned to the
    // matching left-side stem. The next step does the same for a bottom stem still above the top.
    if (rect.x() < workArea.x() && (current == 1 || current == 3)) {
        const int turned = current == 1 ? 2 : 4;
        rect = MoveForOrientation(rect, current, turned, stem, cursorHeight);
        current = turned;
    }
    if (rect.y() < workArea.y() && (current == 3 || current == 4)) {
        const int turned = current == 3 ? 1 : 2;
        rect = MoveForOrientation(rect, current, turned, stem, cursorHeight);
        current = turned;
    }
    return current;
}

namespace {

// The stem's triangle: its vertical side at x from y0 to y1, the third corner `inwards` pixels across at y1.
QPolygon StemTriangle(int w, int h, int orientation, const Stem& stem, bool clampInside) {
    // Orientation 0 is drawn like a right-side stem.
    const bool nearRight = orientation == 1 || orientation == 3 || orientation == 0;
    const int side = nearRight ? w - stem.offset - 1 : stem.offset + 1;
    const int corner = nearRight ? side - (stem.width + 1) : side + (stem.width + 1);
    if (StemAtTop(orientation))
        return QPolygon({QPoint(side, 0), QPoint(side, stem.height + 1), QPoint(corner, stem.height + 1)});
    // The painted outline keeps the tip inside the window at h-1, while the window region reaches
    // to h+1.
    const int tip = clampInside ? h - 1 : h + 1;
    return QPolygon(
        {QPoint(side, tip), QPoint(side, h - stem.height - 1), QPoint(corner, h - stem.height - 1)});
}

// The body leaves the stem's height free at the top or bottom, depending on the orientation.
QRect Body(int w, int h, int orientation, const Stem& stem) {
    if (StemAtTop(orientation))
        return QRect(QPoint(1, stem.height + 1), QPoint(w, h - 3));
    return QRect(QPoint(1, 1), QPoint(w, h - stem.height));
}

} // namespace

QRegion BalloonRegion(int w, int h, int orientation, const Stem& stem) {
    QPainterPath body;
    const QRect box = Body(w, h, orientation, stem);
    body.addRoundedRect(QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1), 5.5, 5.5);
    QRegion region(body.toFillPolygon().toPolygon());
    return region.united(QRegion(StemTriangle(w, h, orientation, stem, false)));
}

QPainterPath BalloonPath(int w, int h, int orientation, const Stem& stem) {
    const QRect box = Body(w, h, orientation, stem);
    QPainterPath body;
    body.addRoundedRect(QRectF(box.x() - 0.5, box.y() - 0.5, box.width() - 1, box.height() - 1), 5.5, 5.5);
    QPainterPath stemPath;
    const QPolygon triangle = StemTriangle(w, h, orientation, stem, true);
    // The half-pixel shift puts the 1-pixel pen on pixel centres, matching the body's -0.5 offset.
    stemPath.addPolygon(QPolygonF(triangle).translated(-0.5, -0.5));
    stemPath.closeSubpath();
    return body.united(stemPath).simplified();
}

} // namespace balloon
