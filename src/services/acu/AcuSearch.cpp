// SPDX-License-Identifier: GPL-3.0-or-later
// The AccuWeather service: location search and resolving a location.
#include "services/acu/AcuService.h"

#include "data/Endpoints.h"
#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "services/core/FormEncode.h"
#include "services/core/ServiceError.h"

#include <QPointer>

namespace {

QString Encoded(const QString& text) {
    // The encoded bytes are turned back into text as Latin-1, one character per byte.
    return QString::fromLatin1(UrlEncode(text));
}

} // namespace

void TAcuService::Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                         const QString& Zipcode, const QString& Location) {
    TCustomWxService::Search(CityName, CountyCode, StateCode, Zipcode, Location);
    // Only the first value given is sent.
    QString value = Location;
    // The order of preference is city, zip code, county, then state, and the first non-empty one
    // is encoded. Location is sent as given only when all four are empty. For example, an empty
    // city with zip "16801" sends "16801".
    for (const QString& field : {CityName, Zipcode, CountyCode, StateCode}) {
        if (!field.isEmpty()) {
            value = Encoded(field);
            break;
        }
    }
    const QString url = GetEndpoint(Endpoints::AcuFeed) + GetSeekPath() + value;
    // An address without "http" in it, checked without regard to case, is not requested, and no
    // message is shown.
    if (!url.toLower().contains(QLatin1String("http")))
        return;
    QPointer<TAcuService> self(this);
    try {
        TXmlDocument document;
        if (LoadDocument(url, QStringLiteral("AcuSearch.xml"), document) && self) {
            // SearchDoc keeps the parsed document alive while SearchRoot refers into it. Both are
            // reset below, whether the read succeeded or threw.
            SearchDoc = document;
            SearchRoot = IAcuSearch::GetSearch(*document);
            if (!SearchRoot.Exists())
                throw EServiceError(QStringLiteral("The answer is not an AccuWeather search document."));
            ReadCityList();
        }
    } catch (const std::exception& error) {
        if (self)
            ReportDocumentError(url, QString::fromUtf8(error.what()));
    }
    if (!self)
        return;
    SearchRoot = IAcuSearch();
    SearchDoc.reset();
    // The message is shown after success and failure alike. Its count is the size of SearchNames
    // at this point.
    platform::ShowMessage(
        {QString::number(SearchNames().size()) +
             QStringLiteral(" Station(s) found, matching all or some of the information provided."),
         QString(), GetTitle(), QString(), QStringLiteral("btnHidden"), 64});
}

// The list declares its length; entries it declares beyond the location elements present are not there.
void TAcuService::ReadCityList() {
    const AcuCityList list = SearchRoot.GetCityList();
    const qint64 count = list.Count();
    // Locations may return fewer entries than the declared count; only the ones returned are
    // added.
    const std::vector<AcuLocation> locations = list.Locations(count);
    if (qint64(locations.size()) < count)
        qCDebug(lcAcu) << "the city list declares" << count << "entries and holds" << locations.size();
    for (const AcuLocation& location : locations)
        AddSearchResult(location.GetCity() + QStringLiteral(", ") + location.GetState(),
                        location.GetLocation());
}

void TAcuService::GetLocationInfo(const QString& ID, TWxLocationRec& Rec) {
    QPointer<TAcuService> self(this);
    // The ID is passed as the only non-empty field, so it is sent unencoded, and the first result
    // is then read.
    Search(QString(), QString(), QString(), QString(), ID);
    if (self)
        GetLocationInfoAt(0, Rec);
}

void TAcuService::GetLocationInfoAt(int Index, TWxLocationRec& Rec) {
    // An index out of range leaves Rec untouched.
    if (Index < 0 || Index >= SearchIDs().size())
        return;
    Rec.Name = SearchNames().at(Index);
    Rec.Location = SearchIDs().at(Index);
    if (Rec.Location.isEmpty())
        return;
    // The low seven bits of the speed setting choose the feed's units, as in GetCurrentURL.
    const QString url = BuildFeedURL(QStringLiteral("location=") + Encoded(Rec.Location) +
                                     QStringLiteral("&metric=") + QString::number(GetSpeed() & 127));
    QPointer<TAcuService> self(this);
    try {
        TXmlDocument document;
        if (LoadDocument(url, QStringLiteral("AcuCurrent.xml"), document) && self) {
            const IAcuWeather root = IAcuWeather::GetWeather(*document);
            if (!root.Exists())
                throw EServiceError(QStringLiteral("The answer is not an AccuWeather weather document."));
            // Only the state and the coordinates come from this document; the name and location
            // come from the search lists.
            const AcuLocal local = root.GetLocal();
            Rec.StateCode = local.GetState();
            Rec.Latitude = local.GetLat();
            Rec.Longitude = local.GetLon();
        }
    } catch (const std::exception& error) {
        if (self)
            ReportDocumentError(url, QString::fromUtf8(error.what()));
    }
}
