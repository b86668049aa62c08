// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// Dates and clock times that become local date-times. Where the clocks change at midnight (America/Santiago
// on 6 September 2026 goes from 23:59:59 to 01:00), midnight does not exist that day: a date-only value is
// the start of its day instead, never an invalid date-time.
namespace platform {

// Date and clock time as local time. A clock time that does not exist that day (the hour the clocks skip) is
// the moment after the skip: midnight becomes the start of the day, 00:30 becomes 01:30. Invalid when the date
// or the time is.
QDateTime LocalDateTime(const QDate& date, const QTime& time);

// Whether value is the first moment of its day: a date-only value, shown without its time.
bool IsStartOfDay(const QDateTime& value);

} // namespace platform
