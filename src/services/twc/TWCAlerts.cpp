// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/twc/TWCAlerts.h"

#include "platform/Clock.h"

namespace {

// The fallback for missing times is a week before the platform clock's now, so it always lies in
// the past.
QDateTime WeekAgo() {
    return platform::Now().addDays(-7);
}

} // namespace

TTWCAlertItem::TTWCAlertItem(TWxCollection* collection)
    : TCustomAlertItem(collection) {}

TTWCAlerts* TTWCAlertItem::OwnerAlerts() const {
    // The cast yields null when the item's collection is not a TTWCAlerts. GetEffective then falls
    // back to WeekAgo.
    return dynamic_cast<TTWCAlerts*>(Collection());
}

void TTWCAlertItem::Reset() {
    TCustomAlertItem::Reset();
    // Releasing the element also empties GetUrgency and GetWeb, and makes GetExpires fall back to
    // a week ago.
    AlertNode.reset();
}

QString TTWCAlertItem::GetEvent() const {
    return Event;
}

QString TTWCAlertItem::GetUrgency() const {
    // Urgency is the element's uc number written as text. It is empty when there is no element.
    return AlertNode ? QString::number(AlertNode->uc) : QString();
}

QDateTime TTWCAlertItem::GetEffective() const {
    const TTWCAlerts* owner = OwnerAlerts();
    return owner ? owner->GetSent() : WeekAgo();
}

QDateTime TTWCAlertItem::GetExpires() const {
    // The stored Expires is used only while the item still holds its element and Expires is valid.
    // Otherwise it reports a week ago.
    return AlertNode && Expires.isValid() ? Expires : WeekAgo();
}

QString TTWCAlertItem::GetHeadline() const {
    return Headline;
}

QString TTWCAlertItem::GetDescription() const {
    return Description;
}

QString TTWCAlertItem::GetWeb() const {
    return AlertNode ? AlertNode->l : QString();
}

TTWCAlerts::TTWCAlerts(QObject* owner)
    : TAlerts(owner, AlertItemClass<TTWCAlertItem>()) {}

void TTWCAlerts::SetSevereWeather(std::shared_ptr<const TWChSevereWeather> element) {
    // Setting the same pointer again keeps the existing items. A different element clears them
    // first, then is stored.
    if (element == SevereWeather)
        return;
    Clear();
    SevereWeather = std::move(element);
}

TTWCAlertItem* TTWCAlerts::Add() {
    return static_cast<TTWCAlertItem*>(TAlerts::Add());
}

TTWCAlertItem* TTWCAlerts::Item(int index) const {
    return static_cast<TTWCAlertItem*>(Items(index));
}

QString TTWCAlerts::GetSender() const {
    return QStringLiteral("Weather Channel");
}

QDateTime TTWCAlerts::GetSent() const {
    return Sent;
}

QString TTWCAlerts::GetStatus() const {
    return QStringLiteral("N/A");
}

QString TTWCAlerts::GetMsgType() const {
    return QStringLiteral("Weather Channel Message");
}

QString TTWCAlerts::GetScope() const {
    return Scope;
}

QString TTWCAlerts::GetNote() const {
    return QStringLiteral("N/A");
}

QString TTWCAlerts::GetReferences() const {
    return QStringLiteral("N/A");
}
