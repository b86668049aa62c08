// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/WxItem.h"

// One advisory (watch, warning, statement), read through operations named after the elements of a CAP `info`
// block. An Index selects the n-th repetition of a repeating element, counting from 0. The base versions
// return an empty text, and a null date-time (the day count 0) for the date-time operations; a service's item
// class overrides what its source provides.
class TCustomAlertItem : public TWxItem {
public:
    explicit TCustomAlertItem(TWxCollection* collection = nullptr);

    QString GetDisplayName() const override;

    virtual QString GetLanguage() const;
    virtual QString GetCategory(int Index) const;
    virtual QString GetEvent() const;
    virtual QString GetUrgency() const;
    virtual QString GetSeverity() const;
    virtual QString GetCertainty() const;
    virtual QString GetAudience() const;
    virtual QString GetEventCode(int Index) const;
    virtual QDateTime GetEffective() const;
    virtual QString GetOnset() const;
    virtual QDateTime GetExpires() const;
    virtual QString GetSenderName() const;
    virtual QString GetHeadline() const;
    virtual QString GetDescription() const;
    virtual QString GetInstruction() const;
    virtual QString GetWeb() const;
    virtual QString GetContact() const;
    virtual QString GetParameter(int Index) const;
    virtual QString GetAreaDesc(int Index) const;
    virtual QString GetGeocode(int Index) const;
};

// Makes the items of an alert collection: each service keeps its own item class in it.
using TAlertItemClass = std::function<std::unique_ptr<TCustomAlertItem>(TWxCollection* collection)>;

template <class Item> TAlertItemClass AlertItemClass() {
    return [](TWxCollection* collection) { return std::make_unique<Item>(collection); };
}

// The advisories of one refresh, read through operations named after the CAP `alert` header. A service that
// finds no advisory frees its collection instead of keeping an empty one.
class TAlerts : public TWxCollection {
public:
    explicit TAlerts(QObject* owner, TAlertItemClass itemClass = AlertItemClass<TCustomAlertItem>());

    // Null until a rebuild of the collection produced at least one item, then the local time of that rebuild.
    QDateTime LastUpdate;

    virtual QString GetSender() const;
    virtual QDateTime GetSent() const;
    virtual QString GetStatus() const;
    virtual QString GetMsgType() const;
    virtual QString GetScope() const;
    virtual QString GetNote() const;
    virtual QString GetReferences() const;

    // Null for an index outside 0 … Count() - 1.
    TCustomAlertItem* Items(int index) const;
    TCustomAlertItem* Add();

private:
    TAlertItemClass FItemClass;
};
