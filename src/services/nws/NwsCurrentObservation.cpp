// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NwsCurrentObservation.h"

#include "services/core/Conversions.h"
#include "services/core/XmlText.h"

#include <cmath>

int NwsCurrentObservation::ReadInteger(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("NA"), Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (std::abs(rounded) > MaxReading)
        return 0;
    return int(rounded);
}

// Speeds stay text, so "12.7" is kept as written rather than rounded.
QString NwsCurrentObservation::ReadSpeed(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("NA"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return t;
}

std::optional<NwsCurrentObservation> NwsCurrentObservation::Read(pugi::xml_node root) {
    // The root name must match exactly; a namespace prefix is not stripped here as it is for CAP.
    if (!root || std::string_view(root.name()) != "current_observation")
        return std::nullopt;
    auto text = [&](const char* name) { return xml::ChildText(root, name).trimmed(); };
    // The text is passed untrimmed because ReadInteger trims it itself.
    auto integer = [&](const char* name) { return ReadInteger(xml::ChildText(root, name)); };

    NwsCurrentObservation o;
    o.location = text("location");
    o.observationTime = text("observation_time");
    o.weather = text("weather");
    o.tempF = integer("temp_f");
    o.tempC = integer("temp_c");
    o.relativeHumidity = integer("relative_humidity");
    o.windString = text("wind_string");
    o.windDegrees = integer("wind_degrees");
    o.windMph = ReadSpeed(text("wind_mph"));
    o.windGustMph = ReadSpeed(text("wind_gust_mph"));
    o.pressureString = text("pressure_string");
    o.dewpointString = text("dewpoint_string");
    o.heatIndexF = integer("heat_index_f");
    o.heatIndexC = integer("heat_index_c");
    o.windchillF = integer("windchill_f");
    o.windchillC = integer("windchill_c");
    o.visibilityMi = text("visibility_mi");
    o.iconUrlBase = text("icon_url_base");
    o.iconUrlName = text("icon_url_name");
    o.twoDayHistoryUrl = text("two_day_history_url");
    return o;
}
