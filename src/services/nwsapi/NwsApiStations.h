// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// An observation station ("/stations/{id}", or one entry of a station list).
struct NwsApiStation {
    QString id;   // "KTCL"
    QString name; // "Tuscaloosa Regional Airport"
    QString state;
    QString timeZone;
    QString forecastZone;
    QString county;
    std::optional<double> latitude;
    std::optional<double> longitude;

    // "Tuscaloosa Regional Airport, AL"
    QString DisplayName() const;
    // None, with a reason, when the document is not a station.
    static std::optional<NwsApiStation> Read(const QByteArray& bytes, QString& error);
};

// One page of a station list ("/stations?state=AL", "/gridpoints/…/stations"): its stations in document
// order and the address of the next page (empty on the last).
struct NwsApiStationPage {
    std::vector<NwsApiStation> stations;
    QString next;

    static constexpr int MaxStations = 2000;

    static std::optional<NwsApiStationPage> Read(const QByteArray& bytes, QString& error);
};
