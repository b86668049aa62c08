// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

// Sunrise, sunset and the moon's phase computed here, with no request: the NOAA solar equations (after
// Meeus, "Astronomical Algorithms") for the sun, Meeus's phase angle of the moon for its illuminated part.
// Good to well within a minute and a percent for the years around now.
namespace sunmoon {

struct SunDay {
    enum Kind {
        RisesAndSets,
        UpAllDay,   // polar day: the sun does not set
        DownAllDay, // polar night: it does not rise
    };
    Kind kind = RisesAndSets;
    QDateTime rise; // in the zone asked for; invalid unless the sun rises and sets
    QDateTime set;
};

// The sun on the given local date at a place (degrees, north and east positive), its times in zone. The
// upper limb touches the horizon with standard refraction (the sun's centre 0.833 degrees below it).
SunDay SunOn(const QDate& date, double latitude, double longitude, const QTimeZone& zone);

struct MoonPhase {
    double illuminated = 0; // 0 to 1
    bool waxing = true;
    // "New Moon", "Waxing Crescent", "First Quarter", "Waxing Gibbous", "Full Moon", "Waning Gibbous",
    // "Last Quarter" or "Waning Crescent": the quarter names when the lit part rounds to 0, 50 or 100
    // percent.
    QString Name() const;
    int Percent() const;
};

// The moon at an instant.
MoonPhase MoonAt(const QDateTime& instant);
// The moon of a local date, as almanacs name a day's phase: at noon in zone.
MoonPhase MoonOn(const QDate& date, const QTimeZone& zone);

} // namespace sunmoon
