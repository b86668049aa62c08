// SPDX-License-Identifier: GPL-3.0-or-later
// The live NWS service's advisories: the alerts in force at the point.
#include "services/nwsapi/NWSAPIAlerts.h"
#include "services/nwsapi/NWSAPIService.h"

#include "platform/Clock.h"

#include <QPointer>

void TNWSAPIService::RefreshAlerts() {
    const QString point = PointText();
    if (point.isEmpty()) {
        DoSetupRequest(0);
        return;
    }
    const QString path = QStringLiteral("/alerts/active?point=") + point;
    QByteArray body;
    QPointer<TNWSAPIService> self(this);
    if (!FetchJson(path, body, QStringLiteral("NWSAPIAlerts.json")) || !self)
        return;
    QString error;
    FAlertDoc = NwsApiAlertCollection::Read(body, error);
    if (!FAlertDoc) {
        ReportDocument(GetHttpBase() + path, error);
        return;
    }
    LoadAlerts();
    FAlertDoc.reset();
    TCustomWxService::RefreshAlerts();
}

// An empty list frees the collection: the window then has no advisory data to show.
void TNWSAPIService::LoadAlerts() {
    if (!FAlertDoc) {
        TCustomWxService::LoadAlerts();
        return;
    }
    const QDateTime now = platform::Now();
    const std::vector<NwsApiAlert> inForce = AlertsInForce(FAlertDoc->alerts, now);
    if (inForce.empty()) {
        FAlerts.reset();
        return;
    }
    // The NWS page of the hazards in force for the point's zones, when they are the zones of this point.
    const QString zone = Section(QStringLiteral("ForecastZone"));
    const QString county = Section(QStringLiteral("CountyZone"));
    const QString page = Section(QStringLiteral("PointFor")) == PointText() && !zone.isEmpty()
                             ? GetHtmlPath() + QStringLiteral("/showsigwx.php?warnzone=") + zone +
                                   QStringLiteral("&warncounty=") + county
                             : QString();
    auto alerts = std::make_unique<TNWSAPIAlerts>(FForecasts->GetOwner());
    alerts->Title = FAlertDoc->title;
    alerts->Sent = FAlertDoc->updated;
    for (const NwsApiAlert& alert : inForce) {
        TNWSAPIAlertItem* item = alerts->Add();
        item->Alert = alert;
        item->Web = page;
        item->SetName(alert.event);
        item->Timestamp = alert.sent.isValid() ? alert.sent.toLocalTime() : now;
    }
    alerts->LastUpdate = now;
    FAlerts = std::move(alerts);
}
