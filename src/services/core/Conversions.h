// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A latitude or longitude as typed or as read from a station page, reduced to signed degrees text: when the
// last "." lies beyond the fifth character it goes with the two characters after it (fractional seconds), the
// first "'" goes, and a trailing hemisphere letter goes, S and W putting a "-" in front. "39.75N" gives
// "39.75", "104.87W" gives "-104.87"; empty stays empty.
QString NormalizeCoordinate(const QString& text);

// Miles (per hour) as kilometres (per hour): the number times 1.60944, rounded to the nearest integer with
// halves going to the even neighbour. A text that is not a number comes back unchanged.
QString MilesToKilometresText(const QString& text);
