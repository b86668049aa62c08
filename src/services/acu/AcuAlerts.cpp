// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/acu/AcuAlerts.h"

TAcuAlertItem::TAcuAlertItem(TWxCollection* collection)
    : TCustomAlertItem(collection) {}

void TAcuAlertItem::Reset() {
    TCustomAlertItem::Reset();
}

// An advisory whose issue time did not read has no expiry either.
QDateTime TAcuAlertItem::GetExpires() const {
    return Effective.isValid() ? Effective.addDays(1) : QDateTime();
}

TAcuAlerts::TAcuAlerts(QObject* owner)
    : TAlerts(owner, AlertItemClass<TAcuAlertItem>()) {}

QString TAcuAlerts::GetStatus() const {
    return QStringLiteral("There are no active watches, warnings or advisories.");
}
