// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What "/points/{lat},{lon}" says about a place: its forecast office grid, zones, time zone, radar site and
// the address of its observation stations.
struct NwsApiPoint {
    QString gridId; // the forecast office of the grid ("BMX")
    int gridX = 0;
    int gridY = 0;
    QString forecastZone; // zone ids, not addresses: "ALZ023"
    QString county;       // "ALC125"
    QString timeZone;     // "America/Chicago"
    QString radarStation; // "KBMX"
    QString stationsPath; // "/gridpoints/BMX/32,69/stations"
    QString city;         // of the nearest place the document names
    QString state;

    // None, with a reason, when the document names no forecast grid.
    static std::optional<NwsApiPoint> Read(const QByteArray& bytes, QString& error);
};

// The last part of an address ("https://api.weather.gov/zones/county/ALC125" gives "ALC125").
QString LastPathPart(const QString& address);
// The path and query of an address, so it can be asked of the configured server ("/stations?cursor=x").
QString PathAndQuery(const QString& address);
