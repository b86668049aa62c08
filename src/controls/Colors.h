// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QtGlobal>

class QPainter;

// Colours as the configuration and the forms store them: 24-bit values with red in the low byte (0x00BBGGRR).
QColor TColorToQColor(quint32 value);
quint32 QColorToTColor(const QColor& color);

// The colour `step` of `steps` of the way from `from` to `to`: each of red, green and blue moves by the
// truncated fraction of its distance, so the result never passes `to`. step <= 0 gives from, step >= steps
// to.
QColor BlendColor(const QColor& from, const QColor& to, int step, int steps);

// The named colours the forms use.
namespace clr {
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Lime{0, 255, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Aqua{0, 255, 255};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Navy{0, 0, 128};
inline const QColor SkyBlue{166, 202, 240};    // 15780518
inline const QColor MoneyGreen{192, 220, 192}; // 12639424
} // namespace clr

// The desktop's colours for the roles the controls draw with, read from the application palette.
namespace SysColor {
QColor BtnHighlight();
QColor BtnFace();
QColor BtnShadow();
QColor WindowFrame();
QColor WindowText();
QColor Highlight();
QColor HighlightText();
QColor InfoBk();
QColor ActiveCaption();
// The text of an active window's title: dark on the desktops of today, as the window text is.
QColor ActiveCaptionText();
QColor GrayText();
} // namespace SysColor

// The number of device pixels per logical pixel the painter draws with (a widget rendered into a 2x image
// reports 1 as its own ratio but paints through a 2x transform).
qreal PaintRatio(const QPainter& painter);
