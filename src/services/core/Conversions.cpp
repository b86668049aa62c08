// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/Conversions.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// The factor the program has always used (not the exact 1.609344), so converted values stay what users know.
constexpr double kKilometresPerMile = 1.60944;

} // namespace

// Worked example: for "104.52.30W" the last "." is at index 6, and 7 > 5, so ".30" is cut, giving
// "104.52W". The "W" is then replaced by a leading "-", giving "-104.52".
QString NormalizeCoordinate(const QString& text) {
    QString value = text;
    if (value.isEmpty())
        return value;
    const int lastDot = value.lastIndexOf('.');
    if (lastDot + 1 > 5)
        value.remove(lastDot, 3);
    const int apostrophe = value.indexOf('\'');
    if (apostrophe >= 0)
        value.remove(apostrophe, 1);
    // Removing the apostrophe can empty the text (for example "'" alone), and back() must not run
    // on an empty string.
    if (value.isEmpty())
        return value;
    const QChar hemisphere = value.back();
    if (hemisphere == 'N' || hemisphere == 'E') {
        value.chop(1);
    } else if (hemisphere == 'S' || hemisphere == 'W') {
        value.chop(1);
        value.prepend('-');
    }
    return value;
}

// The C locale reads "." as the decimal point whatever the system language. For example, "10"
// gives 16.0944 and so "16". A non-numeric, infinite or NaN text comes back as given.
QString MilesToKilometresText(const QString& text) {
    bool ok = false;
    const double miles = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(miles))
        return text;
    // std::nearbyint under the default rounding mode sends halves to the even neighbour.
    return QString::number(static_cast<qint64>(std::nearbyint(miles * kKilometresPerMile)));
}

// Worked example: "42.22'N" gives 42 + 22/60 = 42.36666…, formatted "42.3667". The limit is 90
// only for N or S; E, W or no letter allows 180. Minutes or seconds of 60 or more, or a total
// beyond the limit, return the text unchanged.
QString DegreesMinutesToDecimal(const QString& text) {
    static const QRegularExpression form(QStringLiteral(
        "^\\s*(-?)(\\d{1,3})\\.(\\d{1,2})'\\s*(?:(\\d{1,2}(?:\\.\\d+)?)\"?)?\\s*([NSEWnsew]?)\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return text;
    const double degrees = match.captured(2).toDouble();
    const double minutes = match.captured(3).toDouble();
    const double seconds = match.captured(4).isEmpty() ? 0 : QLocale::c().toDouble(match.captured(4));
    const QString hemisphere = match.captured(5).toUpper();
    const double limit = (hemisphere == QLatin1String("N") || hemisphere == QLatin1String("S")) ? 90 : 180;
    double value = degrees + minutes / 60 + seconds / 3600;
    if (minutes >= 60 || seconds >= 60 || value > limit)
        return text;
    if (!match.captured(1).isEmpty() || hemisphere == QLatin1String("S") || hemisphere == QLatin1String("W"))
        value = -value;
    // Trailing zeros and a bare point are trimmed, so 30.5 gives "30.5" and 30.0 gives "30". A
    // negative zero such as "-0.00'" is reported as "0".
    QString decimal = QString::number(value, 'f', 4);
    while (decimal.endsWith('0'))
        decimal.chop(1);
    if (decimal.endsWith('.'))
        decimal.chop(1);
    return decimal == QLatin1String("-0") ? QStringLiteral("0") : decimal;
}

// Worked example: "-104.87" has 0.87 × 60 = 52.2 minutes, rounded to 52, giving ("-104", "52").
// The sign is taken from the text, so "-0.5" gives ("-0", "30"). Values above 360 in magnitude
// take the split path: "400.123" gives ("400", "12").
QPair<QString, QString> DecimalToDegreesMinutes(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 360) {
        const int point = int(text.indexOf('.'));
        return point < 0 ? QPair<QString, QString>{text, QString()}
                         : QPair<QString, QString>{text.left(point), text.mid(point + 1, 2)};
    }
    const bool negative = text.trimmed().startsWith('-');
    double degrees = std::floor(std::abs(value));
    double minutes = std::nearbyint((std::abs(value) - degrees) * 60);
    // Rounding can reach 60 minutes: "10.9999" gives 59.994, which rounds to 60. That carries into
    // the degrees, giving ("11", "00").
    if (minutes >= 60) {
        degrees += 1;
        minutes = 0;
    }
    return {(negative ? QStringLiteral("-") : QString()) + QString::number(qint64(degrees)),
            QStringLiteral("%1").arg(qint64(minutes), 2, 10, QChar('0'))};
}
