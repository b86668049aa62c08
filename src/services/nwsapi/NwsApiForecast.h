// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// One period of "/gridpoints/{office}/{x},{y}/forecast": a day part of about 12 hours.
struct NwsApiPeriod {
    QString name; // "Tonight", "Saturday Night"
    QDateTime start;
    QDateTime end;
    bool isDaytime = true;
    std::optional<int> temperatureF; // whole degrees Fahrenheit; none when missing or in an unknown unit
    std::optional<int> precipitationChance; // percent; none when null
    QString icon;                           // the icon address ("…/day/tsra_sct,30/rain,60?size=medium")
    QString shortForecast;
    QString detailedForecast;
};

struct NwsApiForecast {
    QString updateTime; // as written: an XML Schema date-time text
    std::vector<NwsApiPeriod> periods;

    // At most this many periods are read (the API gives 14; an hourly forecast 156).
    static constexpr int MaxPeriods = 200;

    // Periods without a start time are left out. None, with a reason, when no period remains.
    static std::optional<NwsApiForecast> Read(const QByteArray& bytes, QString& error);
};
