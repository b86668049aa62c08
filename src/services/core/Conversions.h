// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPair>
#include <QString>

// A latitude or longitude as typed or as read from a station page, reduced to signed degrees text: when the
// last "." lies beyond the fifth character it goes with the two characters after it (fractional seconds), the
// first "'" goes, and a trailing hemisphere letter goes, S and W putting a "-" in front. "39.75N" gives
// "39.75", "104.87W" gives "-104.87"; empty stays empty.
QString NormalizeCoordinate(const QString& text);

// Miles (per hour) as kilometres (per hour): the number times 1.60944, rounded to the nearest integer with
// halves going to the even neighbour. A text that is not a number comes back unchanged.
QString MilesToKilometresText(const QString& text);

// A station page's coordinate in degrees and minutes ("42.22'N" once its degree sign was read: 42 degrees 22
// minutes north; optionally seconds, "42.22'30\"N") as signed decimal degrees with four decimals ("42.3667";
// south and west negative). A text of another form comes back unchanged.
QString DegreesMinutesToDecimal(const QString& text);

// Decimal degrees ("-104.87") as whole degrees, keeping the sign, and minutes ("-104", "52"), as the
// observatory's form asks for them. A text that is no number is split at its "." instead.
QPair<QString, QString> DecimalToDegreesMinutes(const QString& text);

// The largest reading (temperature, humidity, degrees) a document may give, either sign. A value beyond it is
// no weather reading, and keeping readings this small lets every sum, difference and conversion of them stay
// well inside an int.
constexpr int MaxReading = 1000000;
