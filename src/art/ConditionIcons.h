// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The program's own condition pictures, numbered 0 to 54 (the numbers the condition table's UserIcon column
// names; "Services.rcc" holds them as "0.PNG" ... "54.PNG"). Even numbers up to 11 and the paired ones show
// the sun, their odd partners the moon.
namespace art {

constexpr int ConditionIconCount = 55;
constexpr int ConditionIconSide = 128;
constexpr int NotAvailableIcon = 54;

// Picture `number`, `side` logical pixels square with transparency; an unknown number gives the
// Not Available picture.
QImage ConditionIcon(int number, int side = ConditionIconSide, qreal devicePixelRatio = 1.0);

// What picture `number` shows, e.g. "Partly Cloudy (night)".
QString ConditionIconTitle(int number);

} // namespace art
