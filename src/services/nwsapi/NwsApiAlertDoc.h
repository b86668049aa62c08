// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One alert of "/alerts/active?point=…" (a CAP message as the API writes it).
struct NwsApiAlert {
    QString id; // the identifier alone, in either form: "NWS-IDP-PROD-3965873-3369046", "urn:oid:2.49.0.1…"
    QString url; // the alert's own address
    QString event;
    QString headline;
    QString description;
    QString instruction;
    QString areaDesc;
    QString severity;
    QString urgency;
    QString certainty;
    QString category;
    QString status;      // "Actual", "Exercise", "System", "Test", "Draft"
    QString messageType; // "Alert", "Update", "Cancel"
    QString sender;
    QString senderName;
    QString response;
    QDateTime sent;
    QDateTime effective;
    QDateTime onset;
    QDateTime expires;
    QDateTime ends;
    QStringList references; // identifiers of the alerts this one updates or cancels
    QStringList geocodes;   // the UGC codes of the area
    QStringList parameters; // "NAME=value" of its parameters (NWSheadline, VTEC, …)

    // When the hazard is over: its end, else the message's expiry; invalid when it gives neither.
    QDateTime Until() const;
};

struct NwsApiAlertCollection {
    QString title;
    QDateTime updated;
    std::vector<NwsApiAlert> alerts;

    static constexpr int MaxAlerts = 2000;

    // Alerts without an identifier are left out; an empty collection is a valid answer. None, with a reason,
    // for a document that is not an alert collection.
    static std::optional<NwsApiAlertCollection> Read(const QByteArray& bytes, QString& error);
};

// The alerts in force at now: actual messages only, not expired, not cancellations, and none that a later
// message of the collection updates or cancels. In document order.
std::vector<NwsApiAlert> AlertsInForce(const std::vector<NwsApiAlert>& alerts, const QDateTime& now);

// An alert identifier alone, whether written alone or as the alert's address.
QString AlertIdentifier(const QString& text);
