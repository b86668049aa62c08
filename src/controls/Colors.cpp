// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Colors.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdlib>

// Reads the 0x00BBGGRR layout with red in the low byte and ignores the top byte, so 0x0000FF00
// gives pure green and 0xFF0000FF gives pure red.
QColor TColorToQColor(quint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Packs a colour back into the same layout. Alpha is dropped, so the top byte is always zero and
// the round trip with TColorToQColor keeps only red, green and blue.
quint32 QColorToTColor(const QColor& color) {
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

namespace {

// The distance is truncated toward `from`, so the result never passes `to`. From 200 to 100 at
// step 1 of 3: 100 * 1 / 3 = 33, giving 167. Callers only reach this with 0 < step < steps, so the
// division never sees zero.
int BlendByte(int from, int to, int step, int steps) {
    const int distance = std::abs(to - from) * step / steps;
    return to >= from ? from + distance : from - distance;
}

QPalette Palette() {
    return QApplication::palette();
}

} // namespace

// The two end cases return opaque copies, since QColor(QRgb) ignores alpha. The middle case builds
// opaque colours too, so no result keeps the inputs' alpha.
QColor BlendColor(const QColor& from, const QColor& to, int step, int steps) {
    if (step <= 0)
        return QColor(from.rgb());
    if (step >= steps)
        return QColor(to.rgb());
    return QColor(BlendByte(from.red(), to.red(), step, steps),
                  BlendByte(from.green(), to.green(), step, steps),
                  BlendByte(from.blue(), to.blue(), step, steps));
}

namespace SysColor {
// Each role reads the palette at call time, so a palette change shows on the next call and nothing
// is cached.
QColor BtnHighlight() {
    return Palette().color(QPalette::Active, QPalette::Light);
}
QColor BtnFace() {
    return Palette().color(QPalette::Active, QPalette::Button);
}
QColor BtnShadow() {
    return Palette().color(QPalette::Active, QPalette::Dark);
}
QColor WindowFrame() {
    return Palette().color(QPalette::Active, QPalette::Shadow);
}
QColor WindowText() {
    return Palette().color(QPalette::Active, QPalette::WindowText);
}
QColor Highlight() {
    return Palette().color(QPalette::Active, QPalette::Highlight);
}
QColor HighlightText() {
    return Palette().color(QPalette::Active, QPalette::HighlightedText);
}
QColor InfoBk() {
    return Palette().color(QPalette::Active, QPalette::ToolTipBase);
}
QColor ActiveCaption() {
    return Palette().color(QPalette::Active, QPalette::Highlight);
}
QColor ActiveCaptionText() {
    return Palette().color(QPalette::Active, QPalette::WindowText);
}
// Disabled text is the only role here that is taken from the Disabled group rather than the Active
// one.
QColor GrayText() {
    return Palette().color(QPalette::Disabled, QPalette::Text);
}
} // namespace SysColor

// The transform's scale is the square root of its determinant's magnitude, so a uniform 2x
// transform (determinant 4) gives 2. A painter with no device counts as ratio 1, and the result is
// never below 1.
qreal PaintRatio(const QPainter& painter) {
    const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal transformScale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return std::max({deviceRatio, transformScale, 1.0});
}
