// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/XsdDateTime.h"

#include "platform/LocalDates.h"

#include <QTimeZone>

QDateTime ParseXsdDateTimeAsWritten(const QString& text) {
    const QString t = text.trimmed();
    // The text needs at least "yyyy-MM-ddTHH:mm:ss" (19 characters) with 'T' at index 10, so
    // date-only text gives an invalid value.
    if (t.size() < 19 || t.at(10) != 'T')
        return {};
    const QDateTime value = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (value.isValid())
        return value;
    // A local clock time the clocks skip (midnight where they change then) is the moment after the skip.
    const QDateTime written = QDateTime::fromString(t + QLatin1Char('Z'), Qt::ISODateWithMs);
    return written.isValid() ? platform::LocalDateTime(written.date(), written.time()) : QDateTime();
}

QDateTime ParseXsdDateTime(const QString& text) {
    const QDateTime written = ParseXsdDateTimeAsWritten(text);
    // An invalid parse stays invalid; a valid one is converted to local time.
    return written.isValid() ? written.toLocalTime() : QDateTime();
}

QString FormatXsdDateTime(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    const int offset = local.offsetFromUtc();
    QString text = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (offset == 0)
        return text + 'Z';
    // The offset is written as ±HH:MM, so -18000 seconds is 300 minutes and becomes "-05:00".
    const int minutes = std::abs(offset) / 60;
    return text + (offset < 0 ? '-' : '+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
