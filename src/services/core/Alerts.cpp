// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/Alerts.h"

TCustomAlertItem::TCustomAlertItem(TWxCollection* collection)
    : TWxItem(collection) {}

// An item with an empty Name still shows "Alert" rather than a blank.
QString TCustomAlertItem::GetDisplayName() const {
    return Name().isEmpty() ? QStringLiteral("Alert") : Name();
}

QString TCustomAlertItem::GetLanguage() const {
    return {};
}
// The Index argument is ignored in each base version; only an override that reads repeating
// elements uses it.
QString TCustomAlertItem::GetCategory(int) const {
    return {};
}
QString TCustomAlertItem::GetEvent() const {
    return {};
}
QString TCustomAlertItem::GetUrgency() const {
    return {};
}
QString TCustomAlertItem::GetSeverity() const {
    return {};
}
QString TCustomAlertItem::GetCertainty() const {
    return {};
}
QString TCustomAlertItem::GetAudience() const {
    return {};
}
QString TCustomAlertItem::GetEventCode(int) const {
    return {};
}
QDateTime TCustomAlertItem::GetEffective() const {
    return {};
}
QString TCustomAlertItem::GetOnset() const {
    return {};
}
QDateTime TCustomAlertItem::GetExpires() const {
    return {};
}
QString TCustomAlertItem::GetSenderName() const {
    return {};
}
QString TCustomAlertItem::GetHeadline() const {
    return {};
}
QString TCustomAlertItem::GetDescription() const {
    return {};
}
QString TCustomAlertItem::GetInstruction() const {
    return {};
}
QString TCustomAlertItem::GetWeb() const {
    return {};
}
QString TCustomAlertItem::GetContact() const {
    return {};
}
QString TCustomAlertItem::GetParameter(int) const {
    return {};
}
QString TCustomAlertItem::GetAreaDesc(int) const {
    return {};
}
QString TCustomAlertItem::GetGeocode(int) const {
    return {};
}

// The item factory is kept for the collection's lifetime; each Add calls it with this collection.
TAlerts::TAlerts(QObject* owner, TAlertItemClass itemClass)
    : TWxCollection(owner)
    , FItemClass(std::move(itemClass)) {}

QString TAlerts::GetSender() const {
    return {};
}
QDateTime TAlerts::GetSent() const {
    return {};
}
QString TAlerts::GetStatus() const {
    return {};
}
QString TAlerts::GetMsgType() const {
    return {};
}
QString TAlerts::GetScope() const {
    return {};
}
QString TAlerts::GetNote() const {
    return {};
}
QString TAlerts::GetReferences() const {
    return {};
}

// The static_cast does no type check. It holds because items come from Add, whose factory only
// makes TCustomAlertItem descendants.
TCustomAlertItem* TAlerts::Items(int index) const {
    return static_cast<TCustomAlertItem*>(ItemAt(index));
}

// The factory builds an item bound to this collection, hands it to AddItem, and the pointer
// AddItem returns is cast back to the alert item type.
TCustomAlertItem* TAlerts::Add() {
    return static_cast<TCustomAlertItem*>(AddItem(FItemClass(this)));
}
