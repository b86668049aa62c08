// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NWSAPIAlerts.h"

// The base is reset first. The alert and Web are then cleared so a reused item carries nothing
// from its previous alert.
void TNWSAPIAlertItem::Reset() {
    TCustomAlertItem::Reset();
    Alert = NwsApiAlert();
    Web.clear();
}

QString TNWSAPIAlertItem::GetLanguage() const {
    return QStringLiteral("en-US");
}

// An API alert has a single category, exposed only at index 0.
QString TNWSAPIAlertItem::GetCategory(int Index) const {
    return Index == 0 ? Alert.category : QString();
}

QString TNWSAPIAlertItem::GetEvent() const {
    return Alert.event;
}

QString TNWSAPIAlertItem::GetUrgency() const {
    return Alert.urgency;
}

QString TNWSAPIAlertItem::GetSeverity() const {
    return Alert.severity;
}

QString TNWSAPIAlertItem::GetCertainty() const {
    return Alert.certainty;
}

// Converted to local time; an invalid time stays an invalid QDateTime.
QDateTime TNWSAPIAlertItem::GetEffective() const {
    return Alert.effective.isValid() ? Alert.effective.toLocalTime() : QDateTime();
}

// Onset is given as ISO 8601 text, as stored, not converted to local time.
QString TNWSAPIAlertItem::GetOnset() const {
    return Alert.onset.isValid() ? Alert.onset.toString(Qt::ISODate) : QString();
}

QDateTime TNWSAPIAlertItem::GetExpires() const {
    const QDateTime until = Alert.Until();
    return until.isValid() ? until.toLocalTime() : QDateTime();
}

QString TNWSAPIAlertItem::GetSenderName() const {
    return Alert.senderName;
}

QString TNWSAPIAlertItem::GetHeadline() const {
    return Alert.headline;
}

// The instruction follows after a blank line unless it is only whitespace. "D" with "I" gives
// "D\n\nI", while "D" with "  " gives "D".
QString TNWSAPIAlertItem::GetDescription() const {
    if (Alert.instruction.trimmed().isEmpty())
        return Alert.description;
    return Alert.description + QStringLiteral("\n\n") + Alert.instruction;
}

QString TNWSAPIAlertItem::GetInstruction() const {
    return Alert.instruction;
}

// A Web page set on the item wins over the alert's own url.
QString TNWSAPIAlertItem::GetWeb() const {
    return Web.isEmpty() ? Alert.url : Web;
}

// QList::value gives an empty string for an index out of range, so callers can probe past the end.
QString TNWSAPIAlertItem::GetParameter(int Index) const {
    return Alert.parameters.value(Index);
}

// The alert holds one area description, exposed only at index 0.
QString TNWSAPIAlertItem::GetAreaDesc(int Index) const {
    return Index == 0 ? Alert.areaDesc : QString();
}

QString TNWSAPIAlertItem::GetGeocode(int Index) const {
    return Alert.geocodes.value(Index);
}

// The item class passed to TAlerts here is what the static_cast in Add relies on.
TNWSAPIAlerts::TNWSAPIAlerts(QObject* owner)
    : TAlerts(owner, AlertItemClass<TNWSAPIAlertItem>()) {}

// The sender, status, message type and scope are fixed values, not read from the alert collection.
QString TNWSAPIAlerts::GetSender() const {
    return QStringLiteral("api.weather.gov");
}

QDateTime TNWSAPIAlerts::GetSent() const {
    return Sent.isValid() ? Sent.toLocalTime() : QDateTime();
}

QString TNWSAPIAlerts::GetStatus() const {
    return QStringLiteral("Actual");
}

QString TNWSAPIAlerts::GetMsgType() const {
    return QStringLiteral("Alert");
}

QString TNWSAPIAlerts::GetScope() const {
    return QStringLiteral("Public");
}

// The collection title is exposed as the note.
QString TNWSAPIAlerts::GetNote() const {
    return Title;
}

// The cast holds because the constructor registered TNWSAPIAlertItem as the item class.
TNWSAPIAlertItem* TNWSAPIAlerts::Add() {
    return static_cast<TNWSAPIAlertItem*>(TAlerts::Add());
}
