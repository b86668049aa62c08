// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiStations.h"

#include "services/nwsapi/NwsApiPoint.h"
#include "services/nwsapi/NwsApiValues.h"

#include <QRegularExpression>

namespace {

using namespace nwsapi;

// Station ids go into addresses and the configuration: letters and digits only.
bool IsStationId(const QString& id) {
    // 3 to 8 ASCII letters or digits, anchored at both ends.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{3,8}$"));
    return form.match(id).hasMatch();
}

std::optional<double> Coordinate(const QJsonArray& coordinates, int index, double limit) {
    // GeoJSON gives [longitude, latitude]. An index past the end gives an undefined value, which
    // Number reads as none.
    const std::optional<double> value = Number(coordinates.at(index));
    if (!value || *value < -limit || *value > limit)
        return std::nullopt;
    return value;
}

std::optional<NwsApiStation> ReadOne(const QJsonObject& feature) {
    const QJsonObject p = Object(feature, QStringLiteral("properties"));
    NwsApiStation s;
    s.id = Text(p, QStringLiteral("stationIdentifier"));
    // An entry without a valid id is dropped; Read reports it and the page skips it.
    if (!IsStationId(s.id))
        return std::nullopt;
    s.name = Text(p, QStringLiteral("name")).simplified();
    s.timeZone = Text(p, QStringLiteral("timeZone"));
    s.forecastZone = LastPathPart(Text(p, QStringLiteral("forecast")));
    s.county = LastPathPart(Text(p, QStringLiteral("county")));
    // Zone ids begin with the state: "ALZ023", "ALC125".
    const QString zone = s.county.isEmpty() ? s.forecastZone : s.county;
    if (zone.size() >= 3 && zone.at(0).isLetter() && zone.at(1).isLetter())
        s.state = zone.left(2).toUpper();
    const QJsonArray coordinates =
        Array(Object(feature, QStringLiteral("geometry")), QStringLiteral("coordinates"));
    s.longitude = Coordinate(coordinates, 0, 180);
    s.latitude = Coordinate(coordinates, 1, 90);
    return s;
}

} // namespace

QString NwsApiStation::DisplayName() const {
    // Falls back to the id when there is no name, and leaves out ", state" when the state is
    // unknown: "KTCL" alone, or "KTCL, AL".
    const QString shown = name.isEmpty() ? id : name;
    return state.isEmpty() ? shown : shown + QStringLiteral(", ") + state;
}

std::optional<NwsApiStation> NwsApiStation::Read(const QByteArray& bytes, QString& error) {
    QJsonObject root;
    if (!ParseObject(bytes, root, error))
        return std::nullopt;
    // A single station must be the root document itself, not a collection.
    std::optional<NwsApiStation> station = ReadOne(root);
    if (!station)
        error = QStringLiteral("The answer does not describe an observation station.");
    return station;
}

std::optional<NwsApiStationPage> NwsApiStationPage::Read(const QByteArray& bytes, QString& error) {
    QJsonObject root;
    if (!ParseObject(bytes, root, error))
        return std::nullopt;
    if (!root.value(QStringLiteral("features")).isArray()) {
        error = QStringLiteral("The answer is not a list of stations.");
        return std::nullopt;
    }
    NwsApiStationPage page;
    for (const QJsonValue& feature : Array(root, QStringLiteral("features"))) {
        // The cap counts kept stations only. Entries stopped by it are lost even though next may
        // still point to a later page.
        if (int(page.stations.size()) >= MaxStations)
            break;
        if (std::optional<NwsApiStation> station = ReadOne(feature.toObject()))
            page.stations.push_back(*station);
    }
    // The next address is taken as written (a full address). It is empty when there is no
    // pagination object or no string "next".
    page.next = Text(Object(root, QStringLiteral("pagination")), QStringLiteral("next"));
    return page;
}
