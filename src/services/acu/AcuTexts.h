// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// Date and clock texts of the AccuWeather client.
namespace acu {

// The system locale's short date ("12/14/26").
QString DateText(const QDate& date);
// The short date, a blank and the locale's long time without a zone name; the time is left out at the start
// of the day.
QString DateTimeText(const QDateTime& value);
// A clock time as the feed and the advisory page write it: "10:53:00 AM", "10:53 AM", "22:53:00", "22:53";
// invalid when it is none of them.
QTime ClockTime(const QString& text);

} // namespace acu
