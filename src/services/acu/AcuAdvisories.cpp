// SPDX-License-Identifier: GPL-3.0-or-later
// The AccuWeather service: the advisories of the page the last weather document named.
#include "services/acu/AcuAlerts.h"
#include "services/acu/AcuService.h"

#include "platform/Logging.h"
#include "services/core/ServiceError.h"
#include "services/core/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

bool TAcuService::DownloadPage(const QString& URL, const QString& FileName, QStringList& Lines) {
    QPointer<TAcuService> self(this);
    if (!Download(URL, GetCacheDir(), FileName, HttpLimits::Page) || !self)
        return false;
    const QString path = GetDataPath() + GetCacheDir() + FileName;
    if (!QFileInfo::exists(path))
        throw EServiceError(QStringLiteral("The server sent an empty answer."));
    Lines = ReadTextLines(path);
    if (!GetAllowTemp())
        QFile::remove(path);
    return true;
}

// No page named (no advisory is active) or a page that lists none: no advisories. A page that cannot be had
// is reported and the advisories on show stay: one failed download must not hide active warnings.
void TAcuService::RefreshAlerts() {
    const QString url = GetAlertsURL();
    if (url.isEmpty()) {
        FAlerts.reset();
        return;
    }
    QStringList lines;
    bool fetched = false;
    QPointer<TAcuService> self(this);
    try {
        fetched = DownloadPage(url, QStringLiteral("AcuAlert.htm"), lines);
    } catch (const std::exception& error) {
        if (self)
            ReportDocumentError(url, QString::fromUtf8(error.what()));
    }
    if (!self || !fetched)
        return;
    if (lines.isEmpty()) {
        FAlerts.reset();
        return;
    }
    AlertList = std::make_unique<TAcuAlertList>(&lines);
    qCDebug(lcAcu) << "advisory page:" << AlertList->Count() << "advisories" << AlertList->GetResults();
    LoadAlerts();
    AlertList.reset();
    TCustomWxService::RefreshAlerts();
}

void TAcuService::LoadAlerts() {
    if (!FAlerts && AlertList && AlertList->Count() > 0)
        FAlerts = std::make_unique<TAcuAlerts>(parent());
    if (!FAlerts)
        return;
    FAlerts->Clear();
    if (!AlertList)
        return;
    for (int i = 0; i < AlertList->Count(); ++i) {
        const TAcuAlertItemRec* record = AlertList->Item(i);
        auto* item = static_cast<TAcuAlertItem*>(FAlerts->Add());
        item->Event = record->Event;
        item->Headline = record->Title;
        item->Effective = record->Issued;
        for (const QString& line : *record->Lines)
            item->Description += line + QStringLiteral("\r\n");
        item->Web = AlertsURL;
    }
}
