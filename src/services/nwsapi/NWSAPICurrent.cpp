// SPDX-License-Identifier: GPL-3.0-or-later
// The live NWS service's current conditions: the newest observation of the station that has a temperature.
#include "services/nwsapi/NWSAPIService.h"

#include "platform/Clock.h"
#include "services/nwsapi/NwsApiStations.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

namespace {

constexpr qint64 StaleAfterSecs = 2 * 3600;

// "Last Updated on Feb 23 2024, 12:53 pm CST", with its age when the observation is stale: "(3 hours old)".
QString ObservationText(const QDateTime& observed, const QTimeZone& zone, const QDateTime& now) {
    const QDateTime local = observed.toTimeZone(zone);
    QString text = QStringLiteral("Last Updated on ") +
                   QLocale::c().toString(local, QStringLiteral("MMM d yyyy, h:mm ap")) + QLatin1Char(' ') +
                   local.timeZoneAbbreviation();
    const qint64 age = observed.secsTo(now);
    if (age > StaleAfterSecs) {
        const qint64 hours = age / 3600;
        text += hours < 48 ? QStringLiteral(" (%1 hours old)").arg(hours)
                           : QStringLiteral(" (%1 days old)").arg(hours / 24);
    }
    return text;
}

} // namespace

void TNWSAPIService::RefreshCurrent() {
    QPointer<TNWSAPIService> self(this);
    const bool point = EnsurePoint();
    if (!self)
        return;
    const QString station = GetLocation().isEmpty() && point ? DefaultStation() : GetLocation().trimmed();
    if (!self)
        return;
    static const QRegularExpression stationId(QStringLiteral("^[A-Za-z0-9]{3,8}$"));
    if (!stationId.match(station).hasMatch()) {
        // A station the configuration names in a way no station is named needs the setup, like none.
        if (point || !station.isEmpty())
            DoSetupRequest(0);
        return;
    }
    if (!FetchObservations(station) || !self)
        return;
    FStation = station;
    ObservationTimeText = ObservationText(FObservation->timestamp, LocationZone(), platform::Now());
    RefreshSunMoon();
    TCustomWxService::RefreshCurrent();
    if (self)
        FObservation.reset();
}

bool TNWSAPIService::FetchObservations(const QString& station) {
    QByteArray body;
    const QString path = QStringLiteral("/stations/") + station + QStringLiteral("/observations?limit=5");
    QPointer<TNWSAPIService> self(this);
    if (!FetchJson(path, body, QStringLiteral("NWSAPICurrent.json")) || !self)
        return false;
    QString error;
    const auto list = NwsApiObservation::Read(body, error);
    const NwsApiObservation* newest = list ? NwsApiObservation::NewestWithTemperature(*list) : nullptr;
    if (list && !newest)
        error = QStringLiteral("The station %1 has reported no temperature lately.").arg(station);
    if (!newest) {
        ReportDocument(GetHttpBase() + path, error);
        return false;
    }
    FObservation = *newest;
    return true;
}

// Without a chosen station, the nearest of the point's stations (the API lists them nearest first).
QString TNWSAPIService::DefaultStation() {
    const QString path = Section(QStringLiteral("StationsPath"));
    if (path.isEmpty())
        return {};
    QByteArray body;
    QPointer<TNWSAPIService> self(this);
    if (!FetchJson(path, body, QStringLiteral("NWSAPIStations.json")) || !self)
        return {};
    QString error;
    const std::optional<NwsApiStationPage> page = NwsApiStationPage::Read(body, error);
    if (!page || page->stations.empty()) {
        ReportDocument(GetHttpBase() + path,
                       page ? QStringLiteral("The place has no observation station.") : error);
        return {};
    }
    return page->stations.front().id;
}
