// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>

// One station's current observation ("current_observation" document).
struct NwsCurrentObservation {
    QString location;
    QString observationTime;
    QString weather;
    int tempF = 0;
    int tempC = 0;
    int relativeHumidity = 0;
    QString windString;
    int windDegrees = 0;
    QString windMph = QStringLiteral("0");
    QString windGustMph = QStringLiteral("0");
    QString pressureString;
    QString dewpointString;
    int heatIndexF = 0;
    int heatIndexC = 0;
    int windchillF = 0;
    int windchillC = 0;
    QString visibilityMi;
    QString iconUrlBase;
    QString iconUrlName;
    QString twoDayHistoryUrl;

    // Empty when the root is not a current observation.
    static std::optional<NwsCurrentObservation> Read(pugi::xml_node root);

    // Numeric elements: empty or "NA" reads 0, a number is rounded half to even, anything else (a number
    // beyond MaxReading included) reads 0.
    static int ReadInteger(const QString& text);
    // Speed elements: empty or "NA" reads "0", anything else is kept as written.
    static QString ReadSpeed(const QString& text);
};
