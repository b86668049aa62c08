// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/Alerts.h"
#include "services/twc/TwcWeather.h"

#include <memory>

class TTWCAlerts;

// One severe-weather alert: its "swa/a" element, its headline and the text of its detail page.
class TTWCAlertItem : public TCustomAlertItem {
public:
    explicit TTWCAlertItem(TWxCollection* collection = nullptr);

    TTWCAlerts* OwnerAlerts() const;

    QString Event;
    QString Headline;
    QString Description;
    std::shared_ptr<const TWChAlert> AlertNode;
    // The expiry read from the headline when the item was built: now minus 7 days when the headline names
    // none (the moment the alert was first seen minus 7 days, so it stays put across refreshes).
    QDateTime Expires;

    void Reset() override;
    QString GetEvent() const override;
    QString GetUrgency() const override;
    QDateTime GetEffective() const override;
    QDateTime GetExpires() const override;
    QString GetHeadline() const override;
    QString GetDescription() const override;
    QString GetWeb() const override;
};

// The alerts of one "swa" element. Sent and Scope are taken from the document the alerts came with.
class TTWCAlerts : public TAlerts {
public:
    explicit TTWCAlerts(QObject* owner);

    std::shared_ptr<const TWChSevereWeather> SevereWeather;
    QDateTime Sent;
    QString Scope;

    // A different element clears the items built from the one before.
    void SetSevereWeather(std::shared_ptr<const TWChSevereWeather> element);
    TTWCAlertItem* Add();
    TTWCAlertItem* Item(int index) const;

    QString GetSender() const override;
    QDateTime GetSent() const override;
    QString GetStatus() const override;
    QString GetMsgType() const override;
    QString GetScope() const override;
    QString GetNote() const override;
    QString GetReferences() const override;
};
