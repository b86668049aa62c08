// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// XML Schema date-times ("2026-12-12T06:00:00-05:00", "…Z", "…" without a zone, fractions allowed).

// The moment as written, in the offset the text names (local time when it names none); invalid when the text
// is not a date-time. Its time() is the clock time the text shows, unless that local time does not exist
// (the hour the clocks skip): then it is the moment after the skip.
QDateTime ParseXsdDateTimeAsWritten(const QString& text);

// The same moment in local time; a null date-time when the text is not a date-time.
QDateTime ParseXsdDateTime(const QString& text);

// Local date and time with milliseconds and the local offset: "2026-12-12T10:20:00.000-05:00", or "…Z" where
// the offset is zero.
QString FormatXsdDateTime(const QDateTime& value);
