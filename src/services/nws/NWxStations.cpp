// SPDX-License-Identifier: GPL-3.0-or-later
// The NWS service: the station index, station search and resolving a station.
#include "services/nws/NWxService.h"

#include "data/Endpoints.h"
#include "platform/Clock.h"
#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "services/core/Conversions.h"
#include "services/core/FormEncode.h"
#include "services/core/LocationRules.h"
#include "services/core/ServiceError.h"
#include "services/core/TextFile.h"
#include "services/nws/NcdcPages.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <optional>

namespace {

// The download is written under the second name and renamed to the first only once it reads as an
// index with stations.
const QString stationsFile = QStringLiteral("NWSStations.xml");
const QString stationsAside = QStringLiteral("NWSStations.new");
// This empty index is returned by reference when the object is destroyed during the fetch, so the
// reference never points into a destroyed member.
const NwsStationIndex emptyIndex;

} // namespace

namespace {

// The cached index, when it is one: read under the document cap, with its own root and at least one station.
std::optional<NwsStationIndex> ReadCachedIndex(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened, or that is over the document cap, is refused without being
    // read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > HttpLimits::Document)
        return std::nullopt;
    pugi::xml_document doc;
    if (!ParseXmlText(DecodeXmlText(file.readAll()), doc))
        return std::nullopt;
    NwsStationIndex index = NwsStationIndex::Read(doc.document_element());
    // An index with no stations counts as no index, so the caller fetches again.
    if (index.stations.empty())
        return std::nullopt;
    return index;
}

} // namespace

// A cached file that is no index (a server's fault, another document) is fetched again. One that is only
// old serves on while no new one can be had.
const NwsStationIndex& TNWxService::GetStationIndex() {
    // A loaded index with stations is reused within one search or resolution, while an empty one
    // is tried again.
    if (FStationIndex && !FStationIndex->stations.empty())
        return *FStationIndex;
    const QString cached = GetDataPath() + GetCacheDir() + stationsFile;
    const QFileInfo info(cached);
    // Freshness compares dates only: a file written three calendar days ago counts, whatever its
    // time of day, and one from four days ago does not.
    const bool fresh = info.exists() && info.lastModified().date() >= platform::Now().date().addDays(-3);
    // A stale cache is not read here; a fetch is tried first, and the stale file is used only when
    // that fetch fails.
    std::optional<NwsStationIndex> index = fresh ? ReadCachedIndex(cached) : std::nullopt;
    if (!index) {
        QPointer<TNWxService> self(this);
        index = FetchStationIndex();
        if (!self)
            return emptyIndex;
    }
    // When the fetch fails, a stale cache still serves if it parses. A cached file that does not
    // parse is deleted so it is not tried again.
    if (!index && info.exists()) {
        index = ReadCachedIndex(cached);
        if (index)
            qCWarning(lcNws) << "the station index could not be renewed; the one of"
                             << info.lastModified().toString(Qt::ISODate) << "serves on";
        else
            QFile::remove(cached);
    }
    // FStationIndex is always set, even if empty, so the returned reference holds until
    // ReleaseStationIndex. An empty result is fetched again on the next call.
    FStationIndex = index ? std::move(*index) : NwsStationIndex();
    return *FStationIndex;
}

// Written beside the cached index and moved in only once it reads as an index with stations, so an answer
// that is none never takes the place of the one that served so far.
std::optional<NwsStationIndex> TNWxService::FetchStationIndex() {
    const QString url = GetHttpBase() + GetXmlPath() + GetSeekPath();
    QPointer<TNWxService> self(this);
    if (!Download(url, GetCacheDir(), stationsAside, HttpLimits::Document) || !self)
        return std::nullopt;
    const QString aside = GetDataPath() + GetCacheDir() + stationsAside;
    // The answer is checked in its side file, so a bad answer never overwrites the cached index.
    std::optional<NwsStationIndex> index = ReadCachedIndex(aside);
    if (!index) {
        QFile::remove(aside);
        DoConnectFailure(url + QStringLiteral(" : The answer is not a station index with stations."));
        return std::nullopt;
    }
    const QString cached = GetDataPath() + GetCacheDir() + stationsFile;
    // The old cache is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(cached);
    // If the rename fails the new copy is dropped, but the parsed index is still returned for this
    // call; the next call finds no cache and fetches again.
    if (!QFile::rename(aside, cached)) {
        qCWarning(lcNws) << "the new station index could not be kept:" << cached;
        QFile::remove(aside);
    }
    return index;
}

void TNWxService::ReleaseStationIndex() {
    FStationIndex.reset();
}

void TNWxService::Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                         const QString& Zipcode, const QString& Location) {
    // Both sources add to the same result list: the index is searched first, then the NCDC page.
    TCustomWxService::Search(CityName, CountyCode, StateCode, Zipcode, Location);
    QPointer<TNWxService> self(this);
    try {
        SearchIndex(CityName, StateCode, Location);
        if (!self)
            return;
        SearchNcdc(CityName, CountyCode, StateCode, Zipcode, Location);
        if (!self)
            return;
    } catch (const std::exception& error) {
        // The index is dropped only when the object still exists.
        if (self)
            ReleaseStationIndex();
        ReportServiceError(QString::fromUtf8(error.what()));
        return;
    }
    platform::ShowMessage(
        {SearchResultText(), QString(), GetTitle(), QString(), QStringLiteral("btnHidden"), 64});
}

void TNWxService::SearchIndex(const QString& CityName, const QString& StateCode, const QString& Location) {
    QPointer<TNWxService> self(this);
    const NwsStationIndex& index = GetStationIndex();
    if (!self)
        return;
    // There is one pass per filled-in key (name, state, station id), each a case-insensitive
    // substring match. AddSearchResult is called once per matching pass, so a station that matches
    // both the city and the state keys is offered twice.
    const struct {
        const QString& key;
        QString NwsStation::*element;
    } passes[] = {
        {CityName, &NwsStation::name}, {StateCode, &NwsStation::state}, {Location, &NwsStation::id}};
    for (const auto& pass : passes) {
        if (pass.key.isEmpty())
            continue;
        const QString key = pass.key.toUpper();
        for (const NwsStation& station : index.stations) {
            if ((station.*pass.element).toUpper().contains(key))
                AddSearchResult(station.name + QStringLiteral(", ") + station.state, station.id);
        }
    }
    // The index is released after each search, so the next search or resolution loads it again.
    ReleaseStationIndex();
}

QString TNWxService::NcdcQuery(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                               const QString& Zipcode, const QString& Location) {
    // "~" separates the query's parts, and no encoding survives the way to the server ("%7E" is read as
    // "~"): in a value it becomes a blank.
    auto encoded = [](const QString& text) {
        // For example, "A~B" is sent as the encoding of "A B".
        return QString::fromLatin1(UrlEncode(QString(text).replace('~', ' ')));
    };
    // Only the first filled field is used, in the order name, zip, county, state, station; a state
    // query gets a trailing "~A". With none filled, the configured location is searched by call
    // sign, and with no location the query is empty.
    if (!CityName.isEmpty())
        return QStringLiteral("Name~") + encoded(CityName);
    if (!Zipcode.isEmpty())
        return QStringLiteral("Zipcode~") + encoded(Zipcode);
    if (!CountyCode.isEmpty())
        return QStringLiteral("County~") + encoded(CountyCode);
    if (!StateCode.isEmpty())
        return QStringLiteral("State~") + encoded(StateCode) + QStringLiteral("~A");
    if (!Location.isEmpty())
        return QStringLiteral("CallSign~") + encoded(Location);
    const QString configured = GetLocation();
    return configured.isEmpty() ? QString() : QStringLiteral("CallSign~") + encoded(configured);
}

// The station-search page adds to what the index found: its failure leaves the index's results.
void TNWxService::SearchNcdc(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                             const QString& Zipcode, const QString& Location) {
    const OptionalRequests optional(this);
    const QString query = NcdcQuery(CityName, CountyCode, StateCode, Zipcode, Location);
    const QString url = GetEndpoint(Endpoints::NcdcSearch) + query;
    QPointer<TNWxService> self(this);
    // A failed download returns quietly, leaving the index's results.
    if (!Download(url, GetCacheDir(), QStringLiteral("NWSSearch.htm"), HttpLimits::Page) || !self)
        return;
    const QString page = GetDataPath() + GetCacheDir() + QStringLiteral("NWSSearch.htm");
    // This throw reaches Search, which reports it and releases the index.
    if (!QFileInfo::exists(page))
        throw EServiceError(QStringLiteral("The station search sent an empty answer.\n") + url);
    PageLines = ReadTextLines(page);
    // The page type is read from its second line. A second line without "<TITLE>" adds nothing;
    // "List" marks a result list and "Weather" a single-station page, and any other page adds
    // nothing.
    if (PageLines.size() < 2 || !PageLines[1].contains(QLatin1String("<TITLE>")))
        return;
    if (PageLines[1].contains(QLatin1String("List"))) {
        ReadNcdcListPage(PageLines,
                         [this](const QString& text, const QString& id) { AddSearchResult(text, id); });
    } else if (PageLines[1].contains(QLatin1String("Weather"))) {
        TStationRec station(&PageLines);
        AddSearchResult(station.Name, station.StationID);
    }
}

void TNWxService::GetLocationInfo(const QString& ID, TWxLocationRec& Rec) {
    // The id comes from a search page: one that is no location code is not looked up, and a valid one is
    // encoded, so it stays one value of the query.
    if (!IsValidLocationCode(ID)) {
        qCWarning(lcNws) << "not a station id:" << ID.left(200);
        return;
    }
    // Ids longer than four characters are queried as station ids and the rest as call signs, so
    // "KABC" goes out as "CallSign~KABC".
    const QString url = GetEndpoint(Endpoints::NcdcSearch) +
                        (ID.size() > 4 ? QStringLiteral("StnID~") : QStringLiteral("CallSign~")) +
                        QString::fromLatin1(UrlEncode(ID));
    QPointer<TNWxService> self(this);
    // When no page was read, the fields below come from an unfilled record, so the index alone
    // decides.
    TStationRec empty(nullptr);
    std::unique_ptr<TStationRec> station;
    // The station page is a bonus: any trouble reading it counts as an empty page.
    try {
        const OptionalRequests optional(this);
        if (Download(url, GetCacheDir(), QStringLiteral("NWSSearchID.htm"), HttpLimits::Page) && self) {
            PageLines = ReadTextLines(GetDataPath() + GetCacheDir() + QStringLiteral("NWSSearchID.htm"));
            if (!PageLines.isEmpty())
                station = std::make_unique<TStationRec>(&PageLines);
        }
    } catch (const std::exception&) {
        station.reset();
    }
    if (!self)
        return;
    const TStationRec& page = station ? *station : empty;
    QString callSign = page.CallSign;
    // A page without a call sign still lets a four-character id be matched against the index
    // directly.
    if (callSign.isEmpty() && ID.size() == 4)
        callSign = ID;

    try {
        bool matched = false;
        if (!callSign.isEmpty()) {
            for (const NwsStation& s : GetStationIndex().stations) {
                // An index id matches when the whole id equals the call sign or its three
                // characters after the first do, so "ABC" finds "KABC".
                if (s.id != callSign && s.id.mid(1, 3) != callSign)
                    continue;
                // Page values win over index values for the name and the coordinates. The state
                // always comes from the index, while county and place come only from the page.
                Rec.Name = page.Name.isEmpty() ? s.name : page.Name;
                Rec.Location = s.id;
                Rec.CountyCode = page.County;
                Rec.StateCode = s.state;
                Rec.Place = page.Place;
                if (!page.Latitude.isEmpty()) {
                    Rec.Latitude = DegreesMinutesToDecimal(page.Latitude);
                    Rec.Longitude = DegreesMinutesToDecimal(page.Longitude);
                } else if (!s.latitude.isEmpty()) {
                    Rec.Latitude = s.latitude;
                    Rec.Longitude = s.longitude;
                }
                matched = true;
                break;
            }
        }
        // With no index match, a page that names the station and has a call sign longer than three
        // characters fills the record by itself, but only when Rec has no name yet.
        if (!matched && Rec.Name.isEmpty() && !page.Name.isEmpty() && page.CallSign.size() > 3) {
            Rec.Name = page.Name;
            Rec.Location = page.CallSign;
            Rec.CountyCode = page.County;
            Rec.Place = page.Place;
            Rec.Latitude = DegreesMinutesToDecimal(page.Latitude);
            Rec.Longitude = DegreesMinutesToDecimal(page.Longitude);
        }
    } catch (const std::exception& error) {
        // Errors are reported, and the index is still released afterwards if the object survives.
        ReportServiceError(QString::fromUtf8(error.what()));
    }
    if (self)
        ReleaseStationIndex();
}

void TNWxService::GetLocationInfoAt(int Index, TWxLocationRec& Rec) {
    // An index outside the search results does nothing, and Rec is left unchanged.
    if (Index >= 0 && Index < SearchIDs().size())
        GetLocationInfo(SearchIDs()[Index], Rec);
}
