// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/Alerts.h"
#include "services/nws/NwsCapDocument.h"

#include <memory>

// One NWS advisory: the CAP info block it was built from, kept alive for as long as the item lives.
class TNWSAlertItem : public TCustomAlertItem {
public:
    explicit TNWSAlertItem(TWxCollection* collection = nullptr);

    std::shared_ptr<const NwsCapInfo> Info;
    int InfoIndex = 0;

    void Reset() override;

    QString GetCategory(int Index) const override;
    QString GetEvent() const override;
    QString GetUrgency() const override;
    QString GetSeverity() const override;
    QString GetCertainty() const override;
    QDateTime GetEffective() const override;
    QDateTime GetExpires() const override;
    QString GetHeadline() const override;
    QString GetDescription() const override;
    QString GetWeb() const override;
    QString GetAreaDesc(int Index) const override;
    QString GetGeocode(int Index) const override;

    // CAP date-times in local time; a text with a blank in it reads as none.
    static QDateTime ReadDate(const QString& text);
};

// A state's advisories, narrowed to one county when a county filter is set: the advisories whose first area
// description names it.
class TNWSAlerts : public TAlerts {
public:
    explicit TNWSAlerts(QObject* owner);

    std::shared_ptr<const NwsCapDocument> Root;
    QString CountyFilter;

    QString GetSender() const override;
    QDateTime GetSent() const override;
    QString GetStatus() const override;
    QString GetMsgType() const override;
    QString GetScope() const override;
    QString GetNote() const override;
    QString GetReferences() const override;

    void SetRoot(std::shared_ptr<const NwsCapDocument> root);
    void SetCountyFilter(const QString& text);
    // Throws EServiceError for a kept advisory without an area; the items built before it stay.
    void Rebuild();
    TNWSAlertItem* Add();
};
