// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// One observation of a station, its values in one unit per quantity (Celsius, km/h, pascals, metres,
// degrees, percent); a value the document does not give, or gives in a unit we do not know, is none.
struct NwsApiObservation {
    QDateTime timestamp;
    QString textDescription;
    QString icon;
    std::optional<double> temperature;
    std::optional<double> dewpoint;
    std::optional<double> windDirection;
    std::optional<double> windSpeed;
    std::optional<double> windGust;
    std::optional<double> pressure; // the altimeter setting ("barometricPressure"), else sea-level pressure
    std::optional<double> visibility;
    std::optional<double> relativeHumidity;
    std::optional<double> windChill;
    std::optional<double> heatIndex;
    std::optional<double> precipitationLastHour;

    static constexpr int MaxObservations = 100;

    // A collection ("…/observations?limit=5") or a single observation ("…/observations/latest"), newest
    // first. Observations without a time are left out; none at all is an error with a reason.
    static std::optional<std::vector<NwsApiObservation>> Read(const QByteArray& bytes, QString& error);
    // The newest observation that has a temperature; null when none has.
    static const NwsApiObservation* NewestWithTemperature(const std::vector<NwsApiObservation>& list);
};
