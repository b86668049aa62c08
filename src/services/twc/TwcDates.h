// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The Weather Channel writes its times the US way, month first, with a two-digit year and a zone name:
// "6/14/07 3:15 PM EDT". They are read month first whatever the locale (a day-first locale would otherwise
// swap day and month, a year-first one fail), and shown in the user's locale.
namespace twc {

// The date before the first blank; invalid when there is none. A two-digit year lies within 50 years of now.
QDate ReadFeedDate(const QString& text);

// Date and clock time as local time (the zone name is not read); invalid when the date is unreadable, the
// start of the day when only the time is.
QDateTime ReadFeedDateTime(const QString& text);

// The user locale's short date, followed by its long time (without zone) unless the value is the start of its
// day; empty for an invalid value.
QString DateTimeText(const QDateTime& value);

// An alert headline names its expiry after the current month's abbreviation: "… UNTIL JUN 14 2008 08:00 PM
// EDT" read in June. `named` tells whether the abbreviation stands in the headline as a word; `expires` is
// invalid when it does not, or when no date follows it.
struct HeadlineExpiry {
    bool named = false;
    QDateTime expires;
};
HeadlineExpiry ReadHeadlineExpiry(const QString& headline, const QDate& today);

// "JAN" … "DEC" for the months 1 … 12.
QString MonthAbbreviation(int month);

} // namespace twc
