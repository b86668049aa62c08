// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/Alerts.h"
#include "services/nwsapi/NwsApiAlertDoc.h"

// One advisory of the live service: the alert as the API wrote it, answered through the CAP-named reads.
class TNWSAPIAlertItem : public TCustomAlertItem {
public:
    using TCustomAlertItem::TCustomAlertItem;

    NwsApiAlert Alert;
    QString Web; // the page with the full text for the point's zones, else the alert's own address

    void Reset() override;
    QString GetLanguage() const override;
    QString GetCategory(int Index) const override;
    QString GetEvent() const override;
    QString GetUrgency() const override;
    QString GetSeverity() const override;
    QString GetCertainty() const override;
    QDateTime GetEffective() const override;
    QString GetOnset() const override;
    // When the hazard ends, else when the message expires.
    QDateTime GetExpires() const override;
    QString GetSenderName() const override;
    QString GetHeadline() const override;
    // The description, followed by the instruction when there is one: the window shows this one text.
    QString GetDescription() const override;
    QString GetInstruction() const override;
    QString GetWeb() const override;
    QString GetParameter(int Index) const override;
    QString GetAreaDesc(int Index) const override;
    QString GetGeocode(int Index) const override;
};

// The advisories in force at the configured point.
class TNWSAPIAlerts : public TAlerts {
public:
    explicit TNWSAPIAlerts(QObject* owner);

    QString Title;  // "Current watches, warnings, and advisories for 38.8894 N, 77.0353 W"
    QDateTime Sent; // when the server made the list

    QString GetSender() const override;
    QDateTime GetSent() const override;
    QString GetStatus() const override;
    QString GetMsgType() const override;
    QString GetScope() const override;
    QString GetNote() const override;

    TNWSAPIAlertItem* Add();
};
