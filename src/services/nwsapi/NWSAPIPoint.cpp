// SPDX-License-Identifier: GPL-3.0-or-later
// The live NWS service's point: the configured coordinates and what the API says about them.
#include "services/nwsapi/NWSAPIService.h"

#include "data/IniFile.h"
#include "platform/Clock.h"
#include "services/nwsapi/NwsApiPoint.h"

#include <QPointer>
#include <cmath>

namespace {

// These keys hold the point that the stored notes describe and the time they were fetched.
const QString PointFor = QStringLiteral("PointFor");
const QString PointTime = QStringLiteral("PointTime");
// One week, after which the point is fetched again.
constexpr qint64 PointLifetimeSecs = 7 * 24 * 3600;

// Four decimals at most (the API sends more precise points elsewhere with a redirect), no trailing zeros.
QString Decimals4(double value) {
    // The value is rounded to four decimals and then trimmed. 38.88944 becomes "38.8894", 77.0
    // goes from "77.0000" to "77", and -0.00001 goes from "-0.0000" to "-0", which is returned as
    // "0".
    QString text = QString::number(std::round(value * 10000) / 10000, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Rejects text that is not a number, infinite or NaN values, and values beyond ±limit; blanks
// around the number are allowed.
std::optional<double> Degrees(const QString& text, double limit) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < -limit || value > limit)
        return std::nullopt;
    return value;
}

} // namespace

// Gives "lat,lon" with no blank, as in "38.8894,-77.0353". EnsurePoint and SearchNearby both rely
// on this form, so the same place always yields the same string.
QString TNWSAPIService::PointOf(double latitude, double longitude) {
    return Decimals4(latitude) + QLatin1Char(',') + Decimals4(longitude);
}

// Returns an empty string when either coordinate is missing or out of range; EnsurePoint treats
// that as needing the setup.
QString TNWSAPIService::PointText() {
    const std::optional<double> latitude = Degrees(GetLatitude(), 90);
    const std::optional<double> longitude = Degrees(GetLongitude(), 180);
    if (!latitude || !longitude)
        return {};
    return PointOf(*latitude, *longitude);
}

// Uses the zone the points document gave, and falls back to the system zone when none is stored or
// Qt does not know the id.
QTimeZone TNWSAPIService::LocationZone() {
    return KnowsLocationZone() ? QTimeZone(Section(QStringLiteral("TimeZone")).toUtf8())
                               : QTimeZone::systemTimeZone();
}

bool TNWSAPIService::KnowsLocationZone() {
    const QString id = Section(QStringLiteral("TimeZone"));
    return !id.isEmpty() && QTimeZone(id.toUtf8()).isValid();
}

// The stored notes are reused only when they were fetched for this same point, name a grid, and
// are less than a week old; otherwise /points is fetched again.
bool TNWSAPIService::EnsurePoint() {
    const QString point = PointText();
    if (point.isEmpty()) {
        DoSetupRequest(0);
        return false;
    }
    const QDateTime fetched = QDateTime::fromString(Section(PointTime), Qt::ISODate);
    // An unreadable fetch time gives -1, and a fetch time in the future also gives a negative age;
    // either one fails the age test and forces a new fetch.
    const qint64 age = fetched.isValid() ? fetched.secsTo(platform::Now()) : -1;
    if (Section(PointFor) == point && !Section(QStringLiteral("GridId")).isEmpty() && age >= 0 &&
        age < PointLifetimeSecs)
        return true;
    QByteArray body;
    const QString path = QStringLiteral("/points/") + point;
    QPointer<TNWSAPIService> self(this);
    if (!FetchJson(path, body, QStringLiteral("NWSAPIPoint.json")) || !self)
        return false;
    QString error;
    const std::optional<NwsApiPoint> read = NwsApiPoint::Read(body, error);
    if (!read) {
        ReportDocument(GetHttpBase() + path, error);
        return false;
    }
    // The notes are written only after a successful read. PointFor and PointTime come last, so the
    // cache check passes only once the fields have been stored.
    WritePoint(*read);
    WriteNote(PointFor, point);
    // The time is stored as ISO text in UTC, which fromString reads back above.
    WriteNote(PointTime, platform::Now().toUTC().toString(Qt::ISODate));
    return true;
}

// Written straight to the section: they are the service's own notes, not settings whose change means the
// user chose something new (that would start another refresh).
void TNWSAPIService::WritePoint(const NwsApiPoint& point) {
    // When the document names no stations path, one is built from the grid, just as SearchNearby
    // does.
    const QString stations = point.stationsPath.isEmpty() ? QStringLiteral("/gridpoints/%1/%2,%3/stations")
                                                                .arg(point.gridId)
                                                                .arg(point.gridX)
                                                                .arg(point.gridY)
                                                          : point.stationsPath;
    // Gives "City, ST", or the city alone without a state, and nothing when there is no city.
    const QString place = point.city.isEmpty()
                              ? QString()
                              : point.city + (point.state.isEmpty() ? QString() : ", " + point.state);
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("GridId"), point.gridId},
        {QStringLiteral("GridX"), QString::number(point.gridX)},
        {QStringLiteral("GridY"), QString::number(point.gridY)},
        {QStringLiteral("Site"), point.gridId.toLower()},
        {QStringLiteral("ForecastZone"), point.forecastZone},
        {QStringLiteral("CountyZone"), point.county},
        {QStringLiteral("TimeZone"), point.timeZone},
        {QStringLiteral("RadarStation"), point.radarStation},
        {QStringLiteral("StationsPath"), stations},
        {QStringLiteral("PlaceName"), place},
    };
    for (const auto& [key, value] : values)
        WriteNote(key, value);
}
