// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Fonts.h"

// The size is set in pixels, not points, so it ignores the screen's DPI.
QFont ArialFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
