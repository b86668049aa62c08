// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/DateTexts.h"

#include "platform/DayCount.h"
#include "platform/LocalDates.h"
#include "services/core/XsdDateTime.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The zone name ("t", "tt", "ttt", "tttt") and the blanks before it.
QString WithoutZone(QString format) {
    // Removes each run of t's with the blanks before it, so "h:mm:ss AP t" becomes "h:mm:ss AP".
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    return format.remove(zone).trimmed();
}

// The locale's short date with a four-digit year.
QString FullYearDateFormat() {
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A two-digit year widens to four: "M/d/yy" becomes "M/d/yyyy", and a format that already has
    // "yyyy" stays as it is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString LongTimeFormat() {
    return WithoutZone(QLocale::system().timeFormat(QLocale::LongFormat));
}

} // namespace

QString LongTimeText(const QTime& time) {
    return QLocale::system().toString(time, LongTimeFormat());
}

QString SystemDateTimeText(const QDateTime& value) {
    const QString date = QLocale::system().toString(value.date(), QLocale::ShortFormat);
    if (platform::IsStartOfDay(value))
        return date;
    return date + QLatin1Char(' ') + LongTimeText(value.time());
}

QString SentText(const QDateTime& value) {
    // A fixed English locale, so the month name and AM or PM do not follow the system's language.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value, QStringLiteral("MMMM dd, h:mm AP "));
}

QString ForecastUpdatedText(const QString& schemaDateTime) {
    const QDateTime updated = ParseXsdDateTime(schemaDateTime);
    // An invalid parse gives an empty string rather than a time.
    return updated.isValid() ? QStringLiteral("Forecast Updated at ") + LongTimeText(updated.time())
                             : QString();
}

bool IsZeroDateTime(const QDateTime& value) {
    // An invalid date-time counts as zero as well.
    return !value.isValid() || platform::ToDayCount(value) == 0.0;
}

QString HistoryTimeText(const QDateTime& value) {
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(value.date(), FullYearDateFormat());
    if (platform::IsStartOfDay(value))
        return date;
    return date + QLatin1Char(' ') + locale.toString(value.time(), LongTimeFormat());
}

QDateTime ParseHistoryTime(const QString& text) {
    const QLocale locale = QLocale::system();
    // The full form, date plus time, is tried first. If it fails, the date alone is read back as
    // the start of that day, which matches the date-only text HistoryTimeText writes at the start
    // of a day.
    const QDateTime withTime =
        locale.toDateTime(text, FullYearDateFormat() + QLatin1Char(' ') + LongTimeFormat());
    if (withTime.isValid())
        return withTime;
    const QDate date = locale.toDate(text, FullYearDateFormat());
    return date.isValid() ? date.startOfDay() : QDateTime();
}
