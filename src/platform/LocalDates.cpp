// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocalDates.h"

#include <QTimeZone>

namespace platform {

QDateTime LocalDateTime(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime value(date, time);
    if (value.isValid())
        return value;
    // The clock time read with the offset in force before the skip lands just after it.
    const int before = QDateTime(date.addDays(-1), time).offsetFromUtc();
    return QDateTime(date, time, Qt::OffsetFromUTC, before).toLocalTime();
}

bool IsStartOfDay(const QDateTime& value) {
    if (!value.isValid())
        return false;
    const QDate date = value.date();
    const QDateTime start =
        value.timeSpec() == Qt::TimeZone
            ? date.startOfDay(value.timeZone())
            : date.startOfDay(value.timeSpec(),
                              value.timeSpec() == Qt::OffsetFromUTC ? value.offsetFromUtc() : 0);
    return value == start;
}

} // namespace platform
