// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiPoint.h"

#include "services/nwsapi/NwsApiValues.h"

#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace {

// Grid ids are office ids: letters and digits only, so they can go into a path as they are.
bool IsGridId(const QString& id) {
    // Anchored at both ends: 2 to 8 ASCII letters or digits and nothing else. The expression is
    // compiled once.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{2,8}$"));
    return form.match(id).hasMatch();
}

std::optional<int> GridNumber(const QJsonValue& value) {
    const std::optional<double> number = nwsapi::Number(value);
    // Accepts only whole numbers from 0 to 100000; the upper bound also keeps the int cast in
    // range. 32.0 gives 32. 32.5, -1 or the text "32" give none.
    if (!number || *number < 0 || *number > 100000 || *number != std::floor(*number))
        return std::nullopt;
    return int(*number);
}

} // namespace

QString LastPathPart(const QString& address) {
    const QString path = QUrl(address).path();
    // Without a slash the whole path is returned. A trailing slash gives an empty result, as does
    // an empty address.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString PathAndQuery(const QString& address) {
    const QUrl url(address);
    if (!url.isValid() || url.path().isEmpty())
        return {};
    const QString path = url.path(QUrl::FullyEncoded);
    return url.hasQuery() ? path + QLatin1Char('?') + url.query(QUrl::FullyEncoded) : path;
}

std::optional<NwsApiPoint> NwsApiPoint::Read(const QByteArray& bytes, QString& error) {
    using namespace nwsapi;
    QJsonObject root;
    if (!ParseObject(bytes, root, error))
        return std::nullopt;
    const QJsonObject p = Object(root, QStringLiteral("properties"));
    NwsApiPoint point;
    point.gridId = Text(p, QStringLiteral("gridId"));
    const std::optional<int> x = GridNumber(p.value(QStringLiteral("gridX")));
    const std::optional<int> y = GridNumber(p.value(QStringLiteral("gridY")));
    // The grid id is checked before anything can put it into a request path. Both grid numbers
    // must also be valid, or the whole point is refused.
    if (!IsGridId(point.gridId) || !x || !y) {
        error = QStringLiteral("The location's document names no forecast grid.");
        return std::nullopt;
    }
    point.gridX = *x;
    point.gridY = *y;
    // The remaining members are optional: a missing or non-string member leaves them empty and
    // does not fail the read.
    point.forecastZone = LastPathPart(Text(p, QStringLiteral("forecastZone")));
    point.county = LastPathPart(Text(p, QStringLiteral("county")));
    point.timeZone = Text(p, QStringLiteral("timeZone"));
    point.radarStation = Text(p, QStringLiteral("radarStation"));
    point.stationsPath = PathAndQuery(Text(p, QStringLiteral("observationStations")));
    const QJsonObject place =
        Object(Object(p, QStringLiteral("relativeLocation")), QStringLiteral("properties"));
    point.city = Text(place, QStringLiteral("city"));
    point.state = Text(place, QStringLiteral("state"));
    return point;
}
