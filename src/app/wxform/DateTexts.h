// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// Date and time texts in the user's locale, as the window shows them.

// The locale's long time format without a time-zone name ("10:14:00 AM").
QString LongTimeText(const QTime& time);

// Short date, a blank and the long time; the time is left out at the start of the day (midnight, or where
// the clocks skip midnight, the moment they jump to).
QString SystemDateTimeText(const QDateTime& value);

// "December 12, 9:05 AM " (full month name, two-digit day, 12-hour clock, trailing blank).
QString SentText(const QDateTime& value);

// "Forecast Updated at " and the local time of day of an XML Schema date-time ("2026-12-12T15:14:00Z" reads
// "Forecast Updated at 10:14:00 AM" in New York); empty when the text is not a date-time.
QString ForecastUpdatedText(const QString& schemaDateTime);

// The zero date-time (day count 0) or no date at all: an advisory without such a time.
bool IsZeroDateTime(const QDateTime& value);

// The time text of the advisory history: like SystemDateTimeText, with the year in full so it reads back
// unambiguously. ParseHistoryTime reads it back; invalid when it cannot.
QString HistoryTimeText(const QDateTime& value);
QDateTime ParseHistoryTime(const QString& text);
