// SPDX-License-Identifier: GPL-3.0-or-later
// The live NWS service's location search for the setup dialog: a state's stations matched on the city,
// the stations nearest a point typed as "lat,lon", or one station by its id.
#include "services/nwsapi/NWSAPIService.h"

#include "platform/MessageSink.h"
#include "services/nwsapi/NwsApiPoint.h"
#include "services/nwsapi/NwsApiStations.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

// Caps how many pages of a state's list are read.
constexpr int MaxPages = 25; // 500 stations a page: more than any state has
// How many of a point's stations are offered.
constexpr int NearbyStations = 10;

// "38.8894,-77.0353" (blanks allowed around the comma): the point, or none for any other text.
std::optional<QPair<double, double>> Coordinates(const QString& text) {
    // The latitude may have at most two integer digits and the longitude at most three. "38.8894 ,
    // -77.0353" matches, "138,5" does not, and "89,181" matches but fails the range check below.
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*([+-]?\d{1,2}(?:\.\d+)?)\s*,\s*([+-]?\d{1,3}(?:\.\d+)?)\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double latitude = match.captured(1).toDouble();
    const double longitude = match.captured(2).toDouble();
    if (std::abs(latitude) > 90 || std::abs(longitude) > 180)
        return std::nullopt;
    return QPair<double, double>(latitude, longitude);
}

QString ResultText(const NwsApiStation& station) {
    return station.DisplayName() + QStringLiteral(" (") + station.id + QLatin1Char(')');
}

} // namespace

// Coordinates take precedence over everything else: those typed in the city field, else those in
// the station field. Next comes a station id on its own when city and state are blank, then a
// state, optionally filtered by city. Anything else gets a message explaining how to search.
void TNWSAPIService::Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                            const QString& Zipcode, const QString& Location) {
    TCustomWxService::Search(CityName, CountyCode, StateCode, Zipcode, Location);
    // The previous nearby search is forgotten, so its point cannot be applied to stations found
    // another way.
    searchPoint_.clear();
    searchPointIds_.clear();
    const QString city = CityName.trimmed();
    const QString state = StateCode.trimmed().toUpper();
    const QString station = Location.trimmed().toUpper();
    QPointer<TNWSAPIService> self(this);
    if (const auto point = Coordinates(city).has_value() ? Coordinates(city) : Coordinates(station)) {
        SearchNearby(point->first, point->second);
    } else if (!station.isEmpty() && city.isEmpty() && state.isEmpty()) {
        SearchStation(station);
    } else if (!state.isEmpty()) {
        SearchState(state, city);
    } else {
        const QString how =
            QStringLiteral("This service searches by city and state (for example Boston and MA), "
                           "or by coordinates typed as \"lat,lon\" in the city field (for "
                           "example 38.8894,-77.0353).");
        // Postal codes are named first, then a city given without its state; otherwise only the
        // explanation is shown.
        const QString text = !Zipcode.trimmed().isEmpty()
                                 ? QStringLiteral("It does not search by postal code. ") + how
                             : !city.isEmpty() ? QStringLiteral("Please give the state too. ") + how
                                               : how;
        platform::ShowMessage({text, QString(), GetTitle(), QString(), QStringLiteral("btnHidden"), 64});
        return;
    }
    // "Nothing found" is shown only while offline is ruled out, so a failed connection is not
    // reported as an empty result.
    if (self && FSearchNames.isEmpty() && GetConnected())
        platform::ShowMessage({QStringLiteral("No observation station was found for what was given."),
                               QString(), GetTitle(), QString(), QStringLiteral("btnHidden"), 64});
}

// An id that is not 3 to 8 letters or digits is skipped without a request, and Search then reports
// that nothing was found.
void TNWSAPIService::SearchStation(const QString& id) {
    static const QRegularExpression stationId(QStringLiteral("^[A-Z0-9]{3,8}$"));
    if (!stationId.match(id).hasMatch())
        return;
    QByteArray body;
    const QString path = QStringLiteral("/stations/") + id;
    QPointer<TNWSAPIService> self(this);
    if (!FetchJson(path, body, QStringLiteral("NWSAPIStation.json")) || !self)
        return;
    QString error;
    if (const std::optional<NwsApiStation> station = NwsApiStation::Read(body, error))
        AddSearchResult(ResultText(*station), station->id);
    else
        ReportDocument(GetHttpBase() + path, error);
}

// Every page of the state's station list, following its cursor; a page that repeats one already read ends
// the walk, so a server that loops cannot hold the search.
void TNWSAPIService::SearchState(const QString& state, const QString& city) {
    // Only two-letter codes are sent; anything else gets a message instead of a request.
    static const QRegularExpression stateCode(QStringLiteral("^[A-Z]{2}$"));
    if (!stateCode.match(state).hasMatch()) {
        platform::ShowMessage({QStringLiteral("\"%1\" is not a two-letter state code.").arg(state), QString(),
                               GetTitle(), QString(), QStringLiteral("btnHidden"), 64});
        return;
    }
    QString path = QStringLiteral("/stations?state=") + state + QStringLiteral("&limit=500");
    QSet<QString> seen;
    QPointer<TNWSAPIService> self(this);
    // The walk stops after MaxPages pages, at an empty path, or at a path it has already read.
    for (int page = 0; page < MaxPages && !path.isEmpty() && !seen.contains(path); ++page) {
        seen.insert(path);
        QByteArray body;
        if (!FetchJson(path, body, QStringLiteral("NWSAPIStations.json")) || !self)
            return;
        QString error;
        const std::optional<NwsApiStationPage> read = NwsApiStationPage::Read(body, error);
        if (!read) {
            ReportDocument(GetHttpBase() + path, error);
            return;
        }
        for (const NwsApiStation& station : read->stations) {
            // The city filter is a case-insensitive substring of the station name, so an empty
            // city keeps every station.
            if (city.isEmpty() || station.name.contains(city, Qt::CaseInsensitive))
                AddSearchResult(ResultText(station), station.id);
        }
        // An empty page ends the walk even if it still names a next page; otherwise the next link
        // is reduced to its path and query for FetchJson.
        path = read->stations.empty() ? QString() : PathAndQuery(read->next);
    }
}

// The stations nearest the point, which then stays the location's point whichever of them is chosen.
void TNWSAPIService::SearchNearby(double latitude, double longitude) {
    // The point is rounded the same way as the configured point, so choosing a station later
    // stores this exact string.
    const QString point = PointOf(latitude, longitude);
    QByteArray body;
    QPointer<TNWSAPIService> self(this);
    // An empty cache name means this points document is not kept on disk.
    if (!FetchJson(QStringLiteral("/points/") + point, body, QString()) || !self)
        return;
    QString error;
    const std::optional<NwsApiPoint> read = NwsApiPoint::Read(body, error);
    if (!read) {
        ReportDocument(GetHttpBase() + QStringLiteral("/points/") + point, error);
        return;
    }
    // When the document names no stations path, one is built from the grid, just as WritePoint
    // does.
    const QString path = read->stationsPath.isEmpty() ? QStringLiteral("/gridpoints/%1/%2,%3/stations")
                                                            .arg(read->gridId)
                                                            .arg(read->gridX)
                                                            .arg(read->gridY)
                                                      : read->stationsPath;
    // The same buffer is reused for the second document.
    if (!FetchJson(path, body, QStringLiteral("NWSAPIStations.json")) || !self)
        return;
    const std::optional<NwsApiStationPage> page = NwsApiStationPage::Read(body, error);
    if (!page) {
        ReportDocument(GetHttpBase() + path, error);
        return;
    }
    // The typed point is remembered only once both documents have been read, together with the ids
    // offered for it.
    searchPoint_ = point;
    // The first ten stations are offered, which are the nearest ones.
    for (size_t i = 0; i < page->stations.size() && int(i) < NearbyStations; ++i) {
        AddSearchResult(ResultText(page->stations[i]), page->stations[i].id);
        searchPointIds_ << page->stations[i].id;
    }
}

// A station without a position is reported as an error, and Rec keeps only what the base call
// filled in.
void TNWSAPIService::GetLocationInfo(const QString& ID, TWxLocationRec& Rec) {
    TCustomWxService::GetLocationInfo(ID, Rec);
    const QString id = ID.trimmed().toUpper();
    static const QRegularExpression stationId(QStringLiteral("^[A-Z0-9]{3,8}$"));
    if (!stationId.match(id).hasMatch())
        return;
    QByteArray body;
    const QString path = QStringLiteral("/stations/") + id;
    QPointer<TNWSAPIService> self(this);
    if (!FetchJson(path, body, QStringLiteral("NWSAPIStation.json")) || !self)
        return;
    QString error;
    const std::optional<NwsApiStation> station = NwsApiStation::Read(body, error);
    if (!station || !station->latitude || !station->longitude) {
        ReportDocument(GetHttpBase() + path,
                       station ? QStringLiteral("The station has no position.") : error);
        return;
    }
    Rec.Name = station->DisplayName();
    Rec.Location = station->id;
    Rec.Place = station->name;
    Rec.CountyCode = station->county;
    Rec.StateCode = station->state;
    // A station found near a typed point serves that point: the forecast and advisories stay the point's.
    const bool typed = !searchPoint_.isEmpty() && searchPointIds_.contains(station->id);
    Rec.Latitude = typed ? searchPoint_.section(',', 0, 0) : QString::number(*station->latitude, 'f', 4);
    Rec.Longitude = typed ? searchPoint_.section(',', 1, 1) : QString::number(*station->longitude, 'f', 4);
}

// An index outside the results leaves Rec untouched and does not call the base either.
void TNWSAPIService::GetLocationInfoAt(int Index, TWxLocationRec& Rec) {
    if (Index >= 0 && Index < FSearchIDs.size())
        GetLocationInfo(FSearchIDs[Index], Rec);
}
