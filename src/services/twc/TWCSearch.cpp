// SPDX-License-Identifier: GPL-3.0-or-later
// The Weather Channel service: location search and the lookup of one location.
#include "services/twc/TWCService.h"

#include "platform/MessageSink.h"
#include "services/core/FormEncode.h"

#include <QPointer>
#include <QUrl>

void TTWCService::Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                         const QString& Zipcode, const QString& Location) {
    // The base class runs its search first, then this service builds its own request.
    TCustomWxService::Search(CityName, CountyCode, StateCode, Zipcode, Location);
    QString url = GetHttpBase() + GetSeekPath();
    // Non-empty values are encoded and appended in this order, directly after the seek path, with
    // nothing placed between them.
    for (const QString& value : {CityName, Zipcode, CountyCode, StateCode, Location}) {
        if (!value.isEmpty())
            url += QString::fromLatin1(UrlEncode(value));
    }
    // Without "http" in the address, no base is configured and nothing is requested.
    if (!url.contains(QLatin1String("http")))
        return;
    QPointer<TTWCService> self(this);
    // If the service is destroyed during the load, the method stops at the next check.
    const TXmlDocument doc = LoadDocument(url, QStringLiteral("TWCSearch.xml"));
    if (!self)
        return;
    if (doc) {
        std::optional<TWChSearch> search = TWChSearch::Read(doc->document_element());
        if (search) {
            // SearchRoot is held only while the results are added, then released.
            SearchRoot = std::make_shared<const TWChSearch>(std::move(*search));
            for (const TWChLocationID& loc : SearchRoot->locs)
                AddSearchResult(loc.name, loc.id);
            SearchRoot.reset();
        } else {
            DoConnectFailure(url + QStringLiteral(" : The answer is not a search result."));
        }
    }
    // The result text is shown after every completed request, including one whose load failed.
    platform::ShowMessage(
        {SearchResultText(), QString(), GetTitle(), QString(), QStringLiteral("btnHidden"), 64});
}

void TTWCService::GetLocationInfo(const QString& ID, TWxLocationRec& Rec) {
    // The ID is percent-encoded into the path, followed by the credentials.
    const QString url = GetHttpBase() + GetXmlPath() + '/' +
                        QString::fromLatin1(QUrl::toPercentEncoding(ID)) + '?' + CredentialSuffix() +
                        QStringLiteral("&link=xoap");
    QPointer<TTWCService> self(this);
    const std::shared_ptr<const TWChWeather> weather = LoadWeather(url, QStringLiteral("TWCSearchID.xml"));
    if (!weather || !self)
        return;
    // On any failure above, Rec is left unchanged.
    Rec.Name = weather->loc.dnam;
    Rec.Location = weather->loc.id;
    Rec.Latitude = weather->loc.lat;
    Rec.Longitude = weather->loc.lon;
}
