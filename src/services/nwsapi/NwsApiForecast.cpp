// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiForecast.h"

#include "services/nwsapi/NwsApiValues.h"

#include <algorithm>

namespace {

using namespace nwsapi;

// A plain number with "temperatureUnit" "F" or "C", or (with the API's quantitative-value flag) a measured
// value. Whole degrees Fahrenheit, as the forecast writes them.
std::optional<int> TemperatureF(const QJsonObject& period) {
    // A temperature object is read as a measured value in Celsius. A plain number needs
    // "temperatureUnit": "F" is rounded as it stands, while "C" is converted, so 21 C becomes 69.8
    // and then 70. Any other unit, or none, gives no temperature.
    const QJsonValue value = period.value(QStringLiteral("temperature"));
    std::optional<double> celsius;
    if (value.isObject()) {
        celsius = Measured(value, Quantity::Temperature);
    } else if (const std::optional<double> number = Number(value)) {
        const QString unit = Text(period, QStringLiteral("temperatureUnit"));
        if (unit == QLatin1String("F"))
            return RoundEven(*number);
        if (unit == QLatin1String("C"))
            celsius = *number;
    }
    if (!celsius)
        return std::nullopt;
    return RoundEven(ToFahrenheit(*celsius));
}

// The chance is rounded, then clamped, so 104.6 becomes 105 and then 100, and -3 becomes 0.
std::optional<int> Chance(const QJsonValue& value) {
    const std::optional<double> percent =
        value.isObject() ? Measured(value, Quantity::Percent) : Number(value);
    if (!percent)
        return std::nullopt;
    return std::clamp(RoundEven(*percent), 0, 100);
}

} // namespace

std::optional<NwsApiForecast> NwsApiForecast::Read(const QByteArray& bytes, QString& error) {
    QJsonObject root;
    if (!ParseObject(bytes, root, error))
        return std::nullopt;
    const QJsonObject p = Object(root, QStringLiteral("properties"));
    NwsApiForecast forecast;
    forecast.updateTime = Text(p, QStringLiteral("updateTime"));
    // When "updateTime" does not parse, "updated" is tried. If neither parses, the text is cleared
    // rather than kept unreadable.
    if (!Time(forecast.updateTime).isValid())
        forecast.updateTime = Text(p, QStringLiteral("updated"));
    if (!Time(forecast.updateTime).isValid())
        forecast.updateTime.clear();
    for (const QJsonValue& entry : Array(p, QStringLiteral("periods"))) {
        if (int(forecast.periods.size()) >= MaxPeriods)
            break;
        const QJsonObject o = entry.toObject();
        NwsApiPeriod period;
        period.start = Time(o.value(QStringLiteral("startTime")));
        // A period without a valid start is skipped and does not count toward MaxPeriods.
        if (!period.start.isValid())
            continue;
        period.end = Time(o.value(QStringLiteral("endTime")));
        period.name = Text(o, QStringLiteral("name"));
        const QJsonValue daytime = o.value(QStringLiteral("isDaytime"));
        // Without the flag, a period starting before 18:00 counts as daytime, so 06:00 is day and
        // 18:00 is night.
        period.isDaytime = daytime.isBool() ? daytime.toBool() : period.start.time().hour() < 18;
        period.temperatureF = TemperatureF(o);
        period.precipitationChance = Chance(o.value(QStringLiteral("probabilityOfPrecipitation")));
        period.icon = Text(o, QStringLiteral("icon"));
        period.shortForecast = Text(o, QStringLiteral("shortForecast"));
        period.detailedForecast = Text(o, QStringLiteral("detailedForecast"));
        forecast.periods.push_back(period);
    }
    // A document whose periods all lack a valid start fails the same way as one with no periods.
    if (forecast.periods.empty()) {
        error = QStringLiteral("The forecast holds no periods.");
        return std::nullopt;
    }
    return forecast;
}
