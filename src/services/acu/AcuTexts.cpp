// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/acu/AcuTexts.h"

#include "platform/LocalDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace acu {

QString DateText(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// Returns only the short date when platform::IsStartOfDay holds for the value, so a midnight value
// reads "12/14/26" with no time after it.
QString DateTimeText(const QDateTime& value) {
    const QString date = DateText(value.date());
    if (platform::IsStartOfDay(value))
        return date;
    // In a Qt time format "t" is the zone, so this strips every run of "t" with the blanks before
    // it: "h:mm:ss AP t" becomes "h:mm:ss AP".
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return date + QLatin1Char(' ') + QLocale::system().toString(value.time(), format);
}

// The English locale makes "AM"/"PM" parse whatever the system language, and upper-casing lets
// "10:53 pm" match; the 12-hour forms are tried first, so that text fails "h:mm:ss AP" and then
// gives 22:53 from "h:mm AP".
QTime ClockTime(const QString& text) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString trimmed = text.trimmed().toUpper();
    for (const char* format : {"h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm"}) {
        const QTime time = english.toTime(trimmed, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return {};
}

} // namespace acu
