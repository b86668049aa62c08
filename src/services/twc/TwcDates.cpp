// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/twc/TwcDates.h"

#include "platform/Clock.h"
#include "platform/LocalDates.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace twc {
namespace {

// A two-digit year is placed in the current century, then moved a century so it lies within 50
// years of now. For a current year ending in 25, "07" stays in the current century, while "80"
// would fall more than 49 years ahead and moves back a century.
int FullYear(int year) {
    if (year >= 100)
        return year;
    const int now = platform::Now().date().year();
    int full = now - now % 100 + year;
    if (full > now + 49)
        full -= 100;
    else if (full < now - 50)
        full += 100;
    return full;
}

// "3:15 PM", "15:15", "3:15:20 pm"; invalid for anything else.
QTime ReadClockTime(const QString& text) {
    // The pattern is an hour of one or two digits, two-digit minutes, optional seconds and an
    // optional AM/PM. It must then be followed by a blank or the end, so a trailing zone name such
    // as "EDT" is ignored.
    static const QRegularExpression clock(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?(?:\\s|$)"));
    const QRegularExpressionMatch m = clock.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    int hour = m.captured(1).toInt();
    const QString half = m.captured(4).toUpper();
    if (!half.isEmpty()) {
        // With AM/PM the hour must lie between 1 and 12.
        if (hour < 1 || hour > 12)
            return {};
        // 12 AM gives 0, 12 PM gives 12, and 3 PM gives 15.
        hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
    }
    // Without AM/PM the hour is taken as 24-hour; QTime comes out invalid for an hour above 23 or
    // a minute above 59.
    return QTime(hour, m.captured(2).toInt(), m.captured(3).toInt());
}

QString TimeFormatWithoutZone() {
    // This removes the zone letters ("t", "tt" …) and the blanks before them from the locale's
    // long time format.
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    return QLocale().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

} // namespace

QDate ReadFeedDate(const QString& text) {
    const QString trimmed = text.trimmed();
    // When there is no blank, left(-1) returns the whole text, so a date with no time is still
    // read.
    const QString date = trimmed.left(trimmed.indexOf(QLatin1Char(' ')));
    static const QRegularExpression parts(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = parts.match(date);
    if (!m.hasMatch())
        return {};
    // The date is read month first; an impossible month or day gives an invalid QDate.
    return QDate(FullYear(m.captured(3).toInt()), m.captured(1).toInt(), m.captured(2).toInt());
}

QDateTime ReadFeedDateTime(const QString& text) {
    const QDate date = ReadFeedDate(text);
    if (!date.isValid())
        return {};
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    const QTime time = blank < 0 ? QTime() : ReadClockTime(trimmed.mid(blank + 1));
    // An unreadable clock time falls back to the start of the day.
    return time.isValid() ? platform::LocalDateTime(date, time) : date.startOfDay();
}

QString DateTimeText(const QDateTime& value) {
    if (!value.isValid())
        return {};
    const QLocale locale;
    const QString date = locale.toString(value.date(), QLocale::ShortFormat);
    // A value at the start of its day is shown as a date only.
    if (platform::IsStartOfDay(value))
        return date;
    return date + QLatin1Char(' ') + locale.toString(value.time(), TimeFormatWithoutZone());
}

QString MonthAbbreviation(int month) {
    static const QStringList names = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return month >= 1 && month <= 12 ? names.at(month - 1) : QString();
}

HeadlineExpiry ReadHeadlineExpiry(const QString& headline, const QDate& today) {
    HeadlineExpiry result;
    const QString month = MonthAbbreviation(today.month());
    // Word boundaries keep "JUN" from matching inside "JUNE".
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(month));
    const QRegularExpressionMatch named = word.match(headline);
    if (!named.hasMatch())
        return result;
    result.named = true;
    // The day and a four-digit year must follow the month word directly, separated only by blanks.
    static const QRegularExpression dayYear(QStringLiteral("^\\s+(\\d{1,2})\\s+(\\d{4})\\b"));
    const QString rest = headline.mid(named.capturedEnd());
    const QRegularExpressionMatch m = dayYear.match(rest);
    if (!m.hasMatch())
        return result;
    // The month is always today's, because only the current month's abbreviation is searched for.
    const QDate date(m.captured(2).toInt(), today.month(), m.captured(1).toInt());
    if (!date.isValid())
        return result;
    // Whatever follows the year is read as a clock time, e.g. "08:00 PM EDT" gives 20:00.
    const QTime time = ReadClockTime(rest.mid(m.capturedEnd()));
    result.expires = time.isValid() ? platform::LocalDateTime(date, time) : date.startOfDay();
    return result;
}

} // namespace twc
