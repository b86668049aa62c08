// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiAlertDoc.h"

#include "services/nwsapi/NwsApiValues.h"

#include <QSet>

namespace {

using namespace nwsapi;

// Each list read from one alert keeps at most this many entries, and later ones are dropped, so a
// single alert stays bounded however long its arrays are.
constexpr int MaxListEntries = 500;

// Only string entries are kept, and numbers, objects and nulls are skipped. The cap counts kept
// strings, not entries seen.
QStringList Texts(const QJsonArray& array) {
    QStringList texts;
    for (const QJsonValue& value : array) {
        if (texts.size() >= MaxListEntries)
            break;
        if (value.isString())
            texts << value.toString();
    }
    return texts;
}

// A reference may be an object with "identifier" or "@id", or a plain string. These are tried in
// that order, and each is cut to the bare identifier so it compares equal to NwsApiAlert::id. An
// entry that yields nothing is dropped.
QStringList References(const QJsonArray& array) {
    QStringList ids;
    for (const QJsonValue& value : array) {
        if (ids.size() >= MaxListEntries)
            break;
        const QJsonObject reference = value.toObject();
        QString id = AlertIdentifier(Text(reference, QStringLiteral("identifier")));
        if (id.isEmpty())
            id = AlertIdentifier(Text(reference, QStringLiteral("@id")));
        if (id.isEmpty() && value.isString())
            id = AlertIdentifier(value.toString());
        if (!id.isEmpty())
            ids << id;
    }
    return ids;
}

// Each value becomes its own "NAME=value" entry, so an array with two VTEC strings gives two
// "VTEC=…" entries. Values that are neither strings nor arrays add nothing. The cap is checked
// before each key, so all of the last key's values are added.
QStringList Parameters(const QJsonObject& parameters) {
    QStringList list;
    for (auto it = parameters.begin(); it != parameters.end() && list.size() < MaxListEntries; ++it) {
        const QStringList values = it.value().isArray()    ? Texts(it.value().toArray())
                                   : it.value().isString() ? QStringList{it.value().toString()}
                                                           : QStringList();
        for (const QString& value : values)
            list << it.key() + QLatin1Char('=') + value;
    }
    return list;
}

// The id comes from properties "id", or failing that from the alert's address (properties "@id",
// then the feature's "id"). For example, "a/b/ABC" gives "ABC". Without any id the alert cannot be
// matched against references, so it is left out.
std::optional<NwsApiAlert> ReadOne(const QJsonObject& feature) {
    const QJsonObject p = Object(feature, QStringLiteral("properties"));
    NwsApiAlert a;
    a.id = AlertIdentifier(Text(p, QStringLiteral("id")));
    a.url = Text(p, QStringLiteral("@id"));
    if (a.url.isEmpty())
        a.url = Text(feature, QStringLiteral("id"));
    if (a.id.isEmpty())
        a.id = AlertIdentifier(a.url);
    if (a.id.isEmpty())
        return std::nullopt;
    a.event = Text(p, QStringLiteral("event"));
    a.headline = Text(p, QStringLiteral("headline"));
    a.description = Text(p, QStringLiteral("description"));
    a.instruction = Text(p, QStringLiteral("instruction"));
    a.areaDesc = Text(p, QStringLiteral("areaDesc"));
    a.severity = Text(p, QStringLiteral("severity"));
    a.urgency = Text(p, QStringLiteral("urgency"));
    a.certainty = Text(p, QStringLiteral("certainty"));
    a.category = Text(p, QStringLiteral("category"));
    a.status = Text(p, QStringLiteral("status"));
    a.messageType = Text(p, QStringLiteral("messageType"));
    a.sender = Text(p, QStringLiteral("sender"));
    a.senderName = Text(p, QStringLiteral("senderName"));
    a.response = Text(p, QStringLiteral("response"));
    a.sent = Time(p.value(QStringLiteral("sent")));
    a.effective = Time(p.value(QStringLiteral("effective")));
    a.onset = Time(p.value(QStringLiteral("onset")));
    a.expires = Time(p.value(QStringLiteral("expires")));
    a.ends = Time(p.value(QStringLiteral("ends")));
    a.references = References(Array(p, QStringLiteral("references")));
    a.geocodes = Texts(Array(Object(p, QStringLiteral("geocode")), QStringLiteral("UGC")));
    a.parameters = Parameters(Object(p, QStringLiteral("parameters")));
    return a;
}

} // namespace

// This takes the text after the last slash. With no slash, lastIndexOf gives -1, so mid(0) returns
// the whole trimmed text. Text ending in a slash gives an empty identifier.
QString AlertIdentifier(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

QDateTime NwsApiAlert::Until() const {
    return ends.isValid() ? ends : expires;
}

// An empty "features" array is a valid, empty collection. Features that ReadOne rejects do not
// count toward MaxAlerts, which stops reading once that many alerts are kept.
std::optional<NwsApiAlertCollection> NwsApiAlertCollection::Read(const QByteArray& bytes, QString& error) {
    QJsonObject root;
    if (!ParseObject(bytes, root, error))
        return std::nullopt;
    if (!root.value(QStringLiteral("features")).isArray()) {
        error = QStringLiteral("The answer is not a list of alerts.");
        return std::nullopt;
    }
    NwsApiAlertCollection collection;
    collection.title = Text(root, QStringLiteral("title"));
    collection.updated = Time(root.value(QStringLiteral("updated")));
    for (const QJsonValue& feature : Array(root, QStringLiteral("features"))) {
        if (int(collection.alerts.size()) >= MaxAlerts)
            break;
        if (std::optional<NwsApiAlert> alert = ReadOne(feature.toObject()))
            collection.alerts.push_back(*alert);
    }
    return collection;
}

// All references are gathered first, across the whole collection, so an alert is dropped when any
// alert refers to it, wherever that one stands in the document. An empty status counts as actual.
// An alert with neither ends nor expires never expires, and one whose time equals now is already
// over.
std::vector<NwsApiAlert> AlertsInForce(const std::vector<NwsApiAlert>& alerts, const QDateTime& now) {
    QSet<QString> replaced;
    for (const NwsApiAlert& alert : alerts) {
        for (const QString& id : alert.references)
            replaced.insert(id);
    }
    std::vector<NwsApiAlert> inForce;
    for (const NwsApiAlert& alert : alerts) {
        const bool actual = alert.status.isEmpty() || alert.status == QLatin1String("Actual");
        const bool cancel = alert.messageType == QLatin1String("Cancel");
        const bool expired = alert.Until().isValid() && alert.Until() <= now;
        if (actual && !cancel && !expired && !replaced.contains(alert.id))
            inForce.push_back(alert);
    }
    return inForce;
}
