// SPDX-License-Identifier: GPL-3.0-or-later
// The live NWS service's sunrise, sunset and moon: computed for the point and its time zone, no request.
#include "services/nwsapi/NWSAPIService.h"

#include "platform/Clock.h"
#include "services/nwsapi/SunMoon.h"

#include <QLocale>
#include <cmath>

namespace {

// The computer's long time format for the nearest whole minute, without seconds or zone: "7:03 AM" (or
// "07:03"), as almanacs give the times.
QString ClockText(const QDateTime& instant) {
    const QTime rounded = instant.addSecs(30).time();
    const QTime time(rounded.hour(), rounded.minute());
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    QString text = QLocale::system().toString(time, format.simplified());
    const int zeros = int(text.indexOf(QLatin1String(":00")));
    if (zeros >= 0)
        text.remove(zeros, 3);
    return text.trimmed();
}

} // namespace

void TNWSAPIService::RefreshSunMoon() {
    bool latOk = false;
    bool lonOk = false;
    const double latitude = GetLatitude().toDouble(&latOk);
    const double longitude = GetLongitude().toDouble(&lonOk);
    if (!latOk || !lonOk || std::abs(latitude) > 90 || std::abs(longitude) > 180)
        return;
    const QTimeZone zone = LocationZone();
    const QDate today = platform::Now().toTimeZone(zone).date();
    const sunmoon::SunDay sun = sunmoon::SunOn(today, latitude, longitude, zone);
    switch (sun.kind) {
    case sunmoon::SunDay::RisesAndSets:
        SunriseText = ClockText(sun.rise);
        SunsetText = ClockText(sun.set);
        break;
    case sunmoon::SunDay::UpAllDay:
        SunriseText = SunsetText = QStringLiteral("Up all day");
        break;
    case sunmoon::SunDay::DownAllDay:
        SunriseText = SunsetText = QStringLiteral("Down all day");
        break;
    }
    const sunmoon::MoonPhase moon = sunmoon::MoonOn(today, zone);
    MoonPhaseText = moon.Name();
    MoonIllumination = moon.Percent();
}
