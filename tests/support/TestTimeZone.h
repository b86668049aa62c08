// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTimeZone>
#include <QtGlobal>

// The process's local time zone as a seam: seams.Set(SetTestTimeZone, QByteArray("America/Santiago")) makes
// local time that zone's until the test ends; a null value restores the machine's own. Returns the TZ setting
// before (null when there was none).
inline QByteArray SetTestTimeZone(const QByteArray& zone) {
    const QByteArray previous = qgetenv("TZ");
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    return previous;
}

// Whether local time is now the named zone (false where the machine has no data for it).
inline bool LocalZoneIs(const QByteArray& zone) {
    return QTimeZone::systemTimeZone().isValid() && QTimeZone::systemTimeZoneId() == zone;
}

// Zones whose clocks change at midnight, on a day of 2026 when midnight does not exist there.
struct MidnightGap {
    QByteArray zone;
    QDate date;
};
inline const MidnightGap MidnightGaps[] = {
    {"America/Santiago", QDate(2026, 9, 6)},
    {"Asia/Beirut", QDate(2026, 3, 29)},
    {"America/Havana", QDate(2026, 3, 8)},
};
