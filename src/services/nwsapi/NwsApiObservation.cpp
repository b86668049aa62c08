// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiObservation.h"

#include "services/nwsapi/NwsApiValues.h"

#include <algorithm>

namespace {

using namespace nwsapi;

// Takes a collection entry or a bare observation document alike, and reads both through
// "properties". Without that member Object gives an empty object, so the timestamp is invalid and
// the observation is dropped.
std::optional<NwsApiObservation> ReadOne(const QJsonObject& feature) {
    const QJsonObject p = Object(feature, QStringLiteral("properties"));
    NwsApiObservation o;
    o.timestamp = Time(p.value(QStringLiteral("timestamp")));
    // An observation without a readable time is left out. Read's sort by newest depends on every
    // kept one having a valid time.
    if (!o.timestamp.isValid())
        return std::nullopt;
    o.textDescription = Text(p, QStringLiteral("textDescription"));
    o.icon = Text(p, QStringLiteral("icon"));
    // Each value is converted to its quantity's unit. A unit that measures something else, such as
    // a speed under "temperature", reads as none.
    auto measured = [&p](const char* key, Quantity quantity) {
        return Measured(p.value(QLatin1String(key)), quantity);
    };
    o.temperature = measured("temperature", Quantity::Temperature);
    o.dewpoint = measured("dewpoint", Quantity::Temperature);
    o.windDirection = measured("windDirection", Quantity::Angle);
    o.windSpeed = measured("windSpeed", Quantity::Speed);
    o.windGust = measured("windGust", Quantity::Speed);
    o.pressure = measured("barometricPressure", Quantity::Pressure);
    // The fallback happens before the plausibility checks. A barometric pressure that is present
    // but out of range is therefore reset to none, not replaced by sea-level pressure.
    if (!o.pressure)
        o.pressure = measured("seaLevelPressure", Quantity::Pressure);
    o.visibility = measured("visibility", Quantity::Length);
    o.relativeHumidity = measured("relativeHumidity", Quantity::Percent);
    o.windChill = measured("windChill", Quantity::Temperature);
    o.heatIndex = measured("heatIndex", Quantity::Temperature);
    o.precipitationLastHour = measured("precipitationLastHour", Quantity::Length);
    // Values outside what the Earth's weather can show are instrument faults, not readings.
    auto plausible = [](std::optional<double>& value, double low, double high) {
        if (value && (*value < low || *value > high))
            value.reset();
    };
    plausible(o.temperature, -90, 65);
    plausible(o.dewpoint, -90, 65);
    plausible(o.windChill, -90, 65);
    plausible(o.heatIndex, -90, 90);
    plausible(o.windDirection, 0, 360);
    plausible(o.windSpeed, 0, 500);
    plausible(o.windGust, 0, 500);
    plausible(o.pressure, 50000, 110000);
    plausible(o.visibility, 0, 1000000);
    plausible(o.relativeHumidity, 0, 100);
    plausible(o.precipitationLastHour, 0, 1);
    return o;
}

} // namespace

std::optional<std::vector<NwsApiObservation>> NwsApiObservation::Read(const QByteArray& bytes,
                                                                      QString& error) {
    QJsonObject root;
    if (!ParseObject(bytes, root, error))
        return std::nullopt;
    std::vector<NwsApiObservation> list;
    // A "features" array means a collection; anything else is read as a single observation.
    if (root.value(QStringLiteral("features")).isArray()) {
        for (const QJsonValue& feature : Array(root, QStringLiteral("features"))) {
            // The cap counts only kept observations; entries dropped for lacking a time do not use
            // it up.
            if (int(list.size()) >= MaxObservations)
                break;
            if (std::optional<NwsApiObservation> o = ReadOne(feature.toObject()))
                list.push_back(*o);
        }
    } else if (std::optional<NwsApiObservation> o = ReadOne(root)) {
        list.push_back(*o);
    }
    if (list.empty()) {
        error = QStringLiteral("The station has no recent observation.");
        return std::nullopt;
    }
    // Newest first. QDateTime compares instants, so different UTC offsets still sort correctly.
    // stable_sort keeps document order among equal times.
    std::stable_sort(list.begin(), list.end(), [](const NwsApiObservation& a, const NwsApiObservation& b) {
        return a.timestamp > b.timestamp;
    });
    return list;
}

const NwsApiObservation*
NwsApiObservation::NewestWithTemperature(const std::vector<NwsApiObservation>& list) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [](const NwsApiObservation& o) { return o.temperature.has_value(); });
    // The pointer points into the list, so it is only usable while that vector lives and is not
    // resized.
    return found == list.end() ? nullptr : &*found;
}
