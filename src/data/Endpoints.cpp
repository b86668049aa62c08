// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Endpoints.h"

#include "data/IniFile.h"

#include <QHash>

namespace Endpoints {
namespace {

// Built once, on the first call. Values are returned exactly as stored, so the %1 in the
// NwsRegional address comes back unfilled.
const QHash<QString, QString>& Defaults() {
    static const QHash<QString, QString> table = {
        {NwsWeb, QStringLiteral("https://w1.weather.gov")},
        {NwsForecast, QStringLiteral("https://forecast.weather.gov")},
        {NcdcSearch, QStringLiteral("https://www4.ncdc.noaa.gov/cgi-win/wwcgi.dll?WWDI~StnSrch~")},
        {NwsRegional, QStringLiteral("https://www.%1.noaa.gov")},
        {NwsRadar, QStringLiteral("https://radar.weather.gov")},
        {Usno, QStringLiteral("https://aa.usno.navy.mil")},
        {TwcFeed, QStringLiteral("http://xoap.weather.com")},
        {TwcAlerts, QStringLiteral("http://www.weather.com")},
        {TwcIcons, QStringLiteral("http://image.weather.com/web/common/wxicons/")},
        {TwcImages, QStringLiteral("http://image.weather.com")},
        {TwcWeb, QStringLiteral("http://www.weather.com")},
        {AcuFeed, QStringLiteral("http://wwwa.accuweather.com/widget/nimbrel/")},
        {AcuWeb, QStringLiteral("http://www.accuweather.com")},
        {AcuIcons, QStringLiteral("http://vortex.accuweather.com/")},
        {AcuImages, QStringLiteral("sirocco.accuweather.com")},
        {Update, QStringLiteral("https://www.nimbrel.org/update/")},
        {OnlineProbe, QStringLiteral("www.debian.org")},
        {NwsApi, QStringLiteral("https://api.weather.gov")},
        {NwsRidge, QStringLiteral("https://radar.weather.gov")},
    };
    return table;
}

// Replacements set through SetDefaultOverride, one table for the whole process, consulted before
// the compiled defaults.
QHash<QString, QString>& Overrides() {
    static QHash<QString, QString> overrides;
    return overrides;
}

} // namespace

// Written out by hand in a fixed order; a key added to Defaults is listed only when it is also
// added here.
QStringList Keys() {
    return {NwsWeb,    NwsForecast, NcdcSearch,  NwsRegional, NwsRadar, Usno,   TwcFeed,
            TwcAlerts, TwcIcons,    TwcImages,   TwcWeb,      AcuFeed,  AcuWeb, AcuIcons,
            AcuImages, Update,      OnlineProbe, NwsApi,      NwsRidge};
}

// A key with neither an override nor a compiled value gives an empty string.
QString Default(const QString& key) {
    return Overrides().value(key, Defaults().value(key));
}

// A missing or empty entry falls back to the default, so the configuration cannot blank out an
// address; a null ini reads defaults only.
QString Get(const IniFile* ini, const QString& key) {
    if (ini) {
        const QString configured = ini->ReadString(QStringLiteral("Endpoints"), key, QString());
        if (!configured.isEmpty())
            return configured;
    }
    return Default(key);
}

// Read before the change, so a test can restore the earlier state by passing the returned value
// back; an empty return then removes the override.
QString SetDefaultOverride(const QString& key, const QString& value) {
    const QString previous = Overrides().value(key);
    if (value.isEmpty())
        Overrides().remove(key);
    else
        Overrides().insert(key, value);
    return previous;
}

} // namespace Endpoints
