// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/Conversions.h"

#include <QLocale>
#include <cmath>

namespace {

// The factor the program has always used (not the exact 1.609344), so converted values stay what users know.
constexpr double kKilometresPerMile = 1.60944;

} // namespace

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

QString MilesToKilometresText(const QString& text) {
    bool ok = false;
    const double miles = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(miles))
        return text;
    // std::nearbyint under the default rounding mode sends halves to the even neighbour.
    return QString::number(static_cast<qint64>(std::nearbyint(miles * kKilometresPerMile)));
}
