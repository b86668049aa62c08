// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace art {

// The eight moon phases in the order of the main window's moon pictures: new, waxing crescent, first quarter,
// waxing gibbous, full, waning gibbous, last quarter, waning crescent. Seen from the northern hemisphere: the
// waxing moon is lit on the right.
constexpr int MoonPhaseCount = 8;
constexpr int MoonPhaseSide = 48;

QImage MoonPhase(int phase, int side = MoonPhaseSide, qreal devicePixelRatio = 1.0);

} // namespace art
