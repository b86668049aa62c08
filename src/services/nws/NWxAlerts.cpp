// SPDX-License-Identifier: GPL-3.0-or-later
// The NWS service: a state's advisories.
#include "services/nws/NWxService.h"

#include "services/core/FormEncode.h"
#include "services/core/ServiceError.h"
#include "services/nws/NWSAlerts.h"

#include <QPointer>

// A missing base or state triggers a setup request, then both are read again; if either is still
// missing the URL is empty. State "NY" gives "<base>/alerts/ny.cap".
QString TNWxService::GetAlertURL() {
    if (GetHttpBase().isEmpty() || GetStateCode().isEmpty())
        DoSetupRequest(0);
    const QString base = GetHttpBase();
    const QString state = GetStateCode();
    if (base.isEmpty() || state.isEmpty())
        return {};
    return base + QStringLiteral("/alerts/") + EncodeUrlPart(state.toLower()) + QStringLiteral(".cap");
}

void TNWxService::LoadAlerts() {
    // Advisories come only with a document: RefreshAlerts loads them.
}

void TNWxService::RefreshAlerts() {
    const QString url = GetAlertURL();
    // An empty URL also lands here, and it starts another setup request instead of a fetch.
    if (!url.toUpper().contains(QLatin1String("HTTP"))) {
        DoSetupRequest(0);
        return;
    }
    QPointer<TNWxService> self(this);
    try {
        TXmlDocument doc;
        const bool fetched = FetchDocument(url, QStringLiteral("NWSAlert.cap"), doc);
        if (!self)
            return;
        std::optional<NwsCapDocument> cap;
        if (fetched)
            cap = NwsCapDocument::Read(doc->document_element());
        // A failed fetch or an unreadable document takes the advisories off show.
        if (!cap) {
            FAlerts.reset();
            return;
        }
        // Built apart, so an advisory that cannot be read leaves the last good list on show.
        auto alerts = std::make_unique<TNWSAlerts>(parent());
        // The filter is set before the root: with no root yet, its Rebuild returns at once, so the
        // only build happens in SetRoot with the filter in place.
        alerts->SetCountyFilter(GetCountyCode());
        alerts->SetRoot(std::make_shared<const NwsCapDocument>(std::move(*cap)));
        // An empty result drops the list instead of keeping an empty one.
        if (alerts->Count() == 0)
            FAlerts.reset();
        else
            FAlerts = std::move(alerts);
        // The base refresh runs only after a readable document.
        TCustomWxService::RefreshAlerts();
    } catch (const std::exception& error) {
        ReportServiceError(QString::fromUtf8(error.what()));
    }
}
