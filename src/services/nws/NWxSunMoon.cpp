// SPDX-License-Identifier: GPL-3.0-or-later
// The NWS service: sunrise, sunset and the moon's phase from the observatory's one-day page.
#include "services/nws/NWxService.h"

#include "data/Endpoints.h"
#include "platform/Clock.h"
#include "platform/Logging.h"
#include "services/core/Conversions.h"
#include "services/core/ServiceError.h"
#include "services/nws/NwsSunMoonPage.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimeZone>

namespace {

// Hours west of Greenwich of the standard time zone, daylight saving not applied.
int StandardZone() {
    const QDateTime now = platform::Now();
    const int biasMinutes = -QTimeZone::systemTimeZone().standardTimeOffset(now) / 60;
    return biasMinutes / 60;
}

} // namespace

void TNWxService::RefreshSunMoon() {
    const QTime now = platform::Now().time();
    if (!SunriseText.isEmpty() && now.msecsSinceStartOfDay() >= 0.05 * 86400000.0)
        return;
    // The sun and moon page only adds three texts: when it cannot be read, they keep what they had and the
    // current conditions show all the same.
    const OptionalRequests optional(this);
    QStringList lines;
    try {
        LoadSunMoon(lines);
    } catch (const std::exception& error) {
        qCWarning(lcNws) << "the sun and moon page was not read:" << error.what();
    }
}

void TNWxService::LoadSunMoon(QStringList& Lines) {
    const QDate today = platform::Now().date();
    // The form asks for degrees and minutes; the configuration holds decimal degrees.
    const auto [lonDeg, lonMin] = DecimalToDegreesMinutes(NormalizeCoordinate(GetLongitude()));
    const auto [latDeg, latMin] = DecimalToDegreesMinutes(NormalizeCoordinate(GetLatitude()));
    const QString form =
        QStringLiteral("FFX=2&ID=Nimbrel&xxy=%1&xxm=%2&xxd=%3&xx0=1&xx1=%4&xx2=%5&yy0=1&yy1=%6"
                       "&yy2=%7&zz1=%8&zz0=-1")
            .arg(today.year())
            .arg(today.month())
            .arg(today.day())
            .arg(lonDeg, lonMin, latDeg, latMin)
            .arg(StandardZone());
    // Sent as written: the pairs are posted in their order, and none needs encoding.
    Lines = form.split('&');
    QPointer<TNWxService> self(this);
    if (!PostForm(GetEndpoint(Endpoints::Usno) + QStringLiteral("/cgi-bin/aa_pap.pl"), Lines) || !self)
        return;
    if (GetAllowTemp()) {
        QDir().mkpath(GetDataPath() + GetCacheDir());
        QFile copy(GetDataPath() + GetCacheDir() + QStringLiteral("NWSSunMoon.html"));
        if (copy.open(QIODevice::WriteOnly))
            copy.write(Lines.join('\n').toUtf8());
    }
    NwsSunMoonPage page{SunriseText, SunsetText, MoonPhaseText};
    QString error;
    const bool complete = page.Read(Lines, &error);
    SunriseText = page.sunrise;
    SunsetText = page.sunset;
    MoonPhaseText = page.moonPhase;
    if (!complete)
        throw EServiceError(error);
}
