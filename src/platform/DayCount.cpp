// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DayCount.h"

#include "platform/LocalDates.h"

#include <cmath>

namespace platform {
namespace {

// Converts date-times to and from day counts, taking the whole days from the date and the fraction
// from the milliseconds since midnight. For example, 1899-12-29 18:00 gives -1 - 0.75 = -1.75, and
// -1.75 reads back as that time.
const QDate epoch(1899, 12, 30);
constexpr double msPerDay = 86400000.0;

} // namespace

double ToDayCount(const QDateTime& value) {
    const double days = double(epoch.daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / msPerDay;
    // Before the epoch the fraction counts away from zero, as the day-count convention has it.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime FromDayCount(double days, Qt::TimeSpec zone) {
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return QDateTime();
    const double whole = std::trunc(days);
    const double fraction = std::fabs(days - whole);
    // Rounding may reach a full day, so clamping to the last millisecond keeps the time on the
    // same date.
    const int ms = std::min(int(std::llround(fraction * msPerDay)), int(msPerDay) - 1);
    const QDate date = epoch.addDays(qint64(whole));
    const QTime time = QTime::fromMSecsSinceStartOfDay(ms);
    // Local time goes through LocalDateTime, so a skipped clock time still gives a valid value.
    return zone == Qt::LocalTime ? LocalDateTime(date, time) : QDateTime(date, time, zone);
}

} // namespace platform
