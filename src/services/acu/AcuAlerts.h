// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/Alerts.h"

// One advisory of the AccuWeather advisory page, copied out of the page scan. It has no expiry of its own:
// it counts as in force for one day after its issue time.
class TAcuAlertItem : public TCustomAlertItem {
public:
    explicit TAcuAlertItem(TWxCollection* collection = nullptr);

    QString Event;
    QString Headline;
    QString Description;
    QDateTime Effective;
    QString Web; // the advisory page

    void Reset() override;

    QString GetEvent() const override { return Event; }
    QDateTime GetEffective() const override { return Effective; }
    QDateTime GetExpires() const override;
    QString GetHeadline() const override { return Headline; }
    QString GetDescription() const override { return Description; }
    QString GetWeb() const override { return Web; }
};

// The advisories of the last page scan. The page names no sender and no time of sending.
class TAcuAlerts : public TAlerts {
public:
    explicit TAcuAlerts(QObject* owner);

    QString GetSender() const override { return {}; }
    QDateTime GetSent() const override { return {}; }
    QString GetStatus() const override;

    TAcuAlertItem* Add() { return static_cast<TAcuAlertItem*>(TAlerts::Add()); }
};
