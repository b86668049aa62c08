// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace platform {

// Date-times as floating-point day counts since 1899-12-30 00:00 (the fraction is the time of day).
// The day count carries no zone: it is read and written in the zone of the given date-time.
double ToDayCount(const QDateTime& value);
QDateTime FromDayCount(double days, Qt::TimeSpec zone = Qt::LocalTime);

} // namespace platform
