// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/SunMoon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sunmoon {
namespace {

// Julian day of the J2000.0 epoch; JulianCenturies measures time from it.
constexpr double J2000 = 2451545.0;

double Rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double Deg(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Gives centuries of 36525 days since J2000. For example, Julian day 2460676 gives (2460676 -
// 2451545) / 36525 = 9131 / 36525, about 0.25.
double JulianCenturies(double julianDay) {
    return (julianDay - J2000) / 36525;
}

// The Julian day of 0h UT on a date.
double JulianDayAtMidnight(const QDate& date) {
    // QDate::toJulianDay numbers days that begin at noon, so subtracting 0.5 moves back to the
    // midnight before. For example, 1 January 2000 is day 2451545, so its 0h UT is 2451544.5.
    return double(date.toJulianDay()) - 0.5;
}

struct SolarPosition {
    double declination;    // degrees
    double equationOfTime; // minutes
};

// The steps are: the sun's mean longitude l0 and mean anomaly m, the orbit's eccentricity e, and
// the equation of centre. These give the apparent longitude, corrected with the omega term. From
// that and the obliquity come the declination and the equation of time.
SolarPosition SunAt(double julianDay) {
    const double t = JulianCenturies(julianDay);
    const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double center = std::sin(Rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(Rad(2 * m)) * (0.019993 - 0.000101 * t) + std::sin(Rad(3 * m)) * 0.000289;
    const double omega = 125.04 - 1934.136 * t;
    const double apparentLongitude = l0 + center - 0.00569 - 0.00478 * std::sin(Rad(omega));
    const double meanObliquity = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = meanObliquity + 0.00256 * std::cos(Rad(omega));
    const double declination = Deg(std::asin(std::sin(Rad(obliquity)) * std::sin(Rad(apparentLongitude))));
    const double y = std::pow(std::tan(Rad(obliquity / 2)), 2);
    const double equation = y * std::sin(2 * Rad(l0)) - 2 * e * std::sin(Rad(m)) +
                            4 * e * y * std::sin(Rad(m)) * std::cos(2 * Rad(l0)) -
                            0.5 * y * y * std::sin(4 * Rad(l0)) - 1.25 * e * e * std::sin(2 * Rad(m));
    // The equation of time is computed in radians. Deg turns it into degrees, and times 4 gives
    // minutes, because the Earth turns one degree every 4 minutes.
    return {declination, 4 * Deg(equation)};
}

enum class Crossing { Rise, Set };

// Minutes after 0h UT of the date when the sun rises or sets; NaN when it does neither (the hour angle's
// cosine is then above 1: always down, or below -1: always up, given in `cosine`).
double CrossingMinutes(double midnight, double latitude, double longitude, Crossing crossing,
                       double& cosine) {
    // With east positive, each degree of longitude moves noon 4 minutes earlier in UT. For
    // example, longitude 90 gives 720 - 360 = 360 minutes, which is 6h UT.
    double minutes = 720 - 4 * longitude; // solar noon, a first guess
    // Each pass takes the sun's position at the latest estimate. Declination and equation of time
    // then belong to the crossing itself, not to the first guess at noon.
    for (int pass = 0; pass < 3; ++pass) {
        const SolarPosition sun = SunAt(midnight + minutes / 1440);
        cosine = std::cos(Rad(90.833)) / (std::cos(Rad(latitude)) * std::cos(Rad(sun.declination))) -
                 std::tan(Rad(latitude)) * std::tan(Rad(sun.declination));
        // No hour angle exists outside [-1, 1]. The cosine stays in the out-parameter so the
        // caller can tell polar day from polar night.
        if (cosine > 1 || cosine < -1)
            return std::nan("");
        const double hourAngle = Deg(std::acos(cosine));
        // Sunrise comes hourAngle degrees before solar noon, so it subtracts 4 minutes per degree.
        // Sunset adds them.
        minutes = 720 - 4 * (longitude + (crossing == Crossing::Rise ? hourAngle : -hourAngle)) -
                  sun.equationOfTime;
    }
    return minutes;
}

} // namespace

// An invalid date or non-finite coordinate returns the default SunDay: kind RisesAndSets with
// invalid rise and set times.
SunDay SunOn(const QDate& date, double latitude, double longitude, const QTimeZone& zone) {
    SunDay day;
    if (!date.isValid() || !std::isfinite(latitude) || !std::isfinite(longitude))
        return day;
    // Right at a pole the hour angle has no meaning; a hair away from it the answer is the same.
    latitude = std::clamp(latitude, -89.999, 89.999);
    const double midnight = JulianDayAtMidnight(date);
    double cosine = 0;
    const double rise = CrossingMinutes(midnight, latitude, longitude, Crossing::Rise, cosine);
    // When sunrise already failed, sunset is not computed. The cosine then still holds the value
    // from the sunrise pass.
    const double set =
        std::isnan(rise) ? rise : CrossingMinutes(midnight, latitude, longitude, Crossing::Set, cosine);
    if (std::isnan(rise) || std::isnan(set)) {
        // The cosine comes from whichever call failed. Below -1 means the sun stays up, and above
        // 1 means it stays down.
        day.kind = cosine < -1 ? SunDay::UpAllDay : SunDay::DownAllDay;
        return day;
    }
    // The minutes count from 0h UT of the date and may be negative or exceed 1440. addSecs carries
    // them into the neighbouring UTC day before conversion to the zone. For example, -30 minutes
    // gives 23:30 UTC on the previous day.
    const QDateTime utcMidnight(date, QTime(0, 0), QTimeZone::utc());
    day.rise = utcMidnight.addSecs(qint64(std::llround(rise * 60))).toTimeZone(zone);
    day.set = utcMidnight.addSecs(qint64(std::llround(set * 60))).toTimeZone(zone);
    return day;
}

MoonPhase MoonAt(const QDateTime& instant) {
    // The Unix epoch, 1970-01-01 0h UT, is Julian day 2440587.5. Milliseconds divided by 86400000
    // give days since then.
    const double julianDay = double(instant.toMSecsSinceEpoch()) / 86400000.0 + 2440587.5;
    const double t = JulianCenturies(julianDay);
    // Mean elongation of the moon, mean anomalies of the sun and of the moon (Meeus 47.2-47.4).
    const double d =
        297.8501921 + 445267.1114034 * t - 0.0018819 * t * t + t * t * t / 545868 - t * t * t * t / 113065000;
    const double m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t * t + t * t * t / 24490000;
    const double mp =
        134.9633964 + 477198.8675055 * t + 0.0087414 * t * t + t * t * t / 69699 - t * t * t * t / 14712000;
    // The phase angle (Meeus 48.4) and the lit part of the disc.
    const double phaseAngle = 180 - d - 6.289 * std::sin(Rad(mp)) + 2.100 * std::sin(Rad(m)) -
                              1.274 * std::sin(Rad(2 * d - mp)) - 0.658 * std::sin(Rad(2 * d)) -
                              0.214 * std::sin(Rad(2 * mp)) - 0.110 * std::sin(Rad(d));
    MoonPhase phase;
    // The lit fraction is (1 + cos i) / 2. A phase angle of 180 gives 0 (new moon), 90 gives 0.5,
    // and 0 gives 1 (full moon).
    phase.illuminated = (1 + std::cos(Rad(phaseAngle))) / 2;
    // std::fmod keeps the sign of d, so a negative result is lifted into [0, 360). For example, d
    // = -10 becomes 350, which counts as waning.
    double elongation = std::fmod(d, 360.0);
    if (elongation < 0)
        elongation += 360;
    phase.waxing = elongation < 180;
    return phase;
}

MoonPhase MoonOn(const QDate& date, const QTimeZone& zone) {
    // Noon keeps the instant inside the local date. An invalid zone falls back to the system zone.
    return MoonAt(QDateTime(date, QTime(12, 0), zone.isValid() ? zone : QTimeZone::systemTimeZone()));
}

int MoonPhase::Percent() const {
    // The value is clamped to 0..1, then rounded to whole percent. For example, 0.996 becomes 100,
    // which Name reports as "Full Moon".
    return int(std::lround(std::clamp(illuminated, 0.0, 1.0) * 100));
}

QString MoonPhase::Name() const {
    // Names come from the rounded percent. For example, 0.37 while waxing gives 37, "Waxing
    // Crescent", and 0.62 while waning gives 62, "Waning Gibbous".
    const int percent = Percent();
    if (percent == 0)
        return QStringLiteral("New Moon");
    if (percent == 100)
        return QStringLiteral("Full Moon");
    if (percent == 50)
        return waxing ? QStringLiteral("First Quarter") : QStringLiteral("Last Quarter");
    const QString side = waxing ? QStringLiteral("Waxing") : QStringLiteral("Waning");
    return side + (percent < 50 ? QStringLiteral(" Crescent") : QStringLiteral(" Gibbous"));
}

} // namespace sunmoon
