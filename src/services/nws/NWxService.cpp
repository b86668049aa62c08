// SPDX-License-Identifier: GPL-3.0-or-later
// The NWS service: identity, current conditions, the forecast office and the web links.
#include "services/nws/NWxService.h"

#include "data/DataMod.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "data/StatesUSPS.h"
#include "services/core/FormEncode.h"
#include "services/core/Picture.h"
#include "services/core/ServiceError.h"
#include "services/core/TextFile.h"
#include "services/nws/NwsRegions.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {

// The catalogue id of an image key, looked up among every row (the catalogue's filter may hide it).
QString ImageIdForKey(const TTable& images, const QString& key) {
    // Keys are compared exactly, case included, so GetSite lowers the radar name before it passes
    // it in.
    const int keyField = images.FieldIndex(QStringLiteral("Key"));
    const int idField = images.FieldIndex(QStringLiteral("ID"));
    for (const TRecord& row : images.Rows()) {
        if (row.at(keyField).toString() == key)
            return row.at(idField).toString();
    }
    // With no row carrying the key the result is empty, and GetSite then falls back to the state's
    // first office.
    return {};
}

} // namespace

const QString TNWxService::NWSName = QStringLiteral("NWS");

TNWxService::TNWxService(QObject* Owner)
    : TCustomWxService(Owner) {
    FName = NWSName;
    SetTitle(QStringLiteral("The US National Weather Service"));
    SetShowInset(true);
}

TNWxService::~TNWxService() = default;

QString TNWxService::GetLocationName() {
    // FCurrent is set only while RefreshCurrent runs, so this getter and the other
    // current-condition getters give their defaults when they are called at any other time.
    return FCurrent ? FCurrent->location + QStringLiteral(" - ") + GetLocation() : QStringLiteral("Location");
}

QImage* TNWxService::GetCurrentIcon() {
    if (!FCurrent || FCurrent->iconUrlName.isEmpty())
        return nullptr;
    // The icon's name and base URL are handed over before the picture is returned; the pointer
    // refers to whatever CurrentIconPicture gives back.
    CurrentIconName = FCurrent->iconUrlName;
    CurrentIconURL = FCurrent->iconUrlBase;
    return &CurrentIconPicture();
}

QImage* TNWxService::GetLogo() {
    const QString file = GetAppPath() + QStringLiteral("Images/NWS/xml_logo.png");
    // A missing file or a failed load gives null, so callers must cope with having no logo.
    if (!QFileInfo::exists(file) || !LoadPicture(file, LogoPicture()))
        return nullptr;
    return &LogoPicture();
}

int TNWxService::GetTemperature() {
    if (!FCurrent)
        return 0;
    // Any nonzero scale reads the tempC field, and zero reads the tempF field.
    return GetScale() != 0 ? FCurrent->tempC : FCurrent->tempF;
}

int TNWxService::GetApparentTemp() {
    if (!FCurrent)
        return 0;
    // A heat index of 1 or more wins; anything below 1 falls through to the wind chill. For
    // example, heatIndexF 0 with windchillF 28 gives 28.
    if (GetScale() != 0)
        return FCurrent->heatIndexC >= 1 ? FCurrent->heatIndexC : FCurrent->windchillC;
    return FCurrent->heatIndexF >= 1 ? FCurrent->heatIndexF : FCurrent->windchillF;
}

int TNWxService::GetHumidity() {
    return FCurrent ? FCurrent->relativeHumidity : 0;
}

QString TNWxService::GetDewPoint() {
    return FCurrent ? FCurrent->dewpointString : QString();
}

QString TNWxService::GetPressure() {
    return FCurrent ? FCurrent->pressureString : QString();
}

QString TNWxService::GetPrecipitation() {
    return QStringLiteral("0.00");
}

QString TNWxService::GetWindSpeed() {
    // With no observation the text "0" comes back without going through ToMetricSpeed.
    return FCurrent ? ToMetricSpeed(FCurrent->windMph) : QStringLiteral("0");
}

int TNWxService::GetWindDirection() {
    return FCurrent ? FCurrent->windDegrees : 0;
}

QString TNWxService::GetWindGust() {
    return FCurrent ? ToMetricSpeed(FCurrent->windGustMph) : QStringLiteral("0");
}

QString TNWxService::GetConditions() {
    return FCurrent ? FCurrent->weather : QString();
}

QString TNWxService::GetVisibility() {
    if (!FCurrent)
        return QStringLiteral("0");
    // The speed setting, not the temperature scale, decides whether the miles text is converted.
    return GetSpeed() != 0 ? ToMetricSpeed(FCurrent->visibilityMi) : FCurrent->visibilityMi;
}

QString TNWxService::GetFeelsLike() {
    if (!FCurrent)
        return QStringLiteral("0");
    // The sum is widened to 64 bits and then halved with truncation toward zero: 30 and 25 give
    // 27, and -3 and -4 give -3.
    return QString::number((qint64(GetTemperature()) + GetApparentTemp()) / 2);
}

QString TNWxService::GetWindText() {
    return FCurrent ? QStringLiteral("Wind ") + FCurrent->windString : QString();
}

QString TNWxService::GetObservationTime() {
    // Outside a refresh, the text saved by the last successful RefreshCurrent is shown.
    return FCurrent ? FCurrent->observationTime : ObservationTimeText;
}

QString TNWxService::GetSunrise() {
    return SunriseText.isEmpty() ? QStringLiteral("0:00 am") : SunriseText;
}

QString TNWxService::GetSunset() {
    return SunsetText.isEmpty() ? QStringLiteral("0:00 pm") : SunsetText;
}

QString TNWxService::GetMoonPhase() {
    // When no moon phase has been read, the phase the base class works out is used.
    return MoonPhaseText.isEmpty() ? TCustomWxService::GetMoonPhase() : MoonPhaseText;
}

void TNWxService::DoSetupRequest(int Page) {
    TCustomWxService::DoSetupRequest(Page);
}

QString TNWxService::GetCurrentURL() {
    // An empty location first runs setup page 0, and the location is read again afterwards; if it
    // is still empty, no URL is built.
    if (GetLocation().isEmpty())
        DoSetupRequest(0);
    const QString location = GetLocation();
    if (location.isEmpty())
        return {};
    // The location is encoded so it stays one path segment, as in the HTTP base, the XML path,
    // "/", the code and ".xml".
    return GetHttpBase() + GetXmlPath() + '/' + EncodeUrlPart(location) + QStringLiteral(".xml");
}

bool TNWxService::FetchDocument(const QString& URL, const QString& FileName, TXmlDocument& Doc) {
    // The guard shows whether the object was destroyed while Download ran; every later step
    // touches members, so a lost object ends the call with false.
    QPointer<TNWxService> self(this);
    if (!Download(URL, GetCacheDir(), FileName, HttpLimits::Document) || !self)
        return false;
    const QString path = GetDataPath() + GetCacheDir() + FileName;
    // A download that reported success but left no file counts as an empty answer.
    if (!QFileInfo::exists(path))
        throw EServiceError(QStringLiteral("The server sent an empty answer.\n") + URL);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QString text = DecodeXmlText(file.readAll());
    file.close();
    // Unless temporary files are allowed, the cached copy is deleted once it has been read.
    if (!GetAllowTemp())
        QFile::remove(path);
    if (CheckSoapFault(text))
        return false;
    // Doc is replaced only after the fault check has passed, so a false return leaves the caller's
    // Doc as it was.
    Doc = std::make_shared<pugi::xml_document>();
    QString error;
    if (!ParseXmlText(text, *Doc, &error))
        throw EServiceError(error + QLatin1Char('\n') + URL);
    return true;
}

void TNWxService::RefreshCurrent() {
    const QString url = GetCurrentURL();
    // Setup is asked for again and nothing is refreshed.
    if (url.isEmpty()) {
        DoSetupRequest(0);
        return;
    }
    TXmlDocument doc;
    try {
        QPointer<TNWxService> self(this);
        // A false fetch has already been dealt with, so the refresh stops and the last values
        // stay.
        if (!FetchDocument(url, QStringLiteral("NWSCurrent.xml"), doc) || !self)
            return;
        FCurrent = NwsCurrentObservation::Read(doc->document_element());
        if (!FCurrent)
            throw EServiceError(QStringLiteral("The answer holds no current observation.\n") + url);
        // These two values are copied into fields that outlive FCurrent, because FCurrent is
        // cleared at the end.
        ObservationTimeText = FCurrent->observationTime;
        HistoryURL = FCurrent->twoDayHistoryUrl;
        RefreshSunMoon();
        if (!self)
            return;
        // The base refresh runs while FCurrent is still set, so any getter called during it sees
        // this observation. FCurrent is cleared only afterwards, and only if the object still
        // exists.
        TCustomWxService::RefreshCurrent();
        if (self)
            FCurrent.reset();
    } catch (const std::exception& error) {
        // Any failure drops the half-read observation before the error is reported.
        FCurrent.reset();
        ReportServiceError(QString::fromUtf8(error.what()));
    }
}

QString TNWxService::GetSite() {
    // A stored Site entry wins and is lowered. Otherwise the site is derived from the Radar entry
    // and written back, so later calls find it stored.
    const QString section = GetSectionName();
    IniFile* ini = GetIniFile();
    if (!ini)
        return FSite;
    const QString stored = ini->ReadString(section, QStringLiteral("Site"), QString());
    if (!stored.isEmpty())
        return FSite = stored.toLower();

    // FSite is cleared first, so a derivation that finds nothing returns empty instead of an older
    // site.
    FSite.clear();
    TData* data = TData::Instance();
    const QString radar = ini->ReadString(section, QStringLiteral("Radar"), QString());
    if (!data || radar.isEmpty())
        return FSite;
    TTable* offices = data->WFOSet();
    const QString previousFilter = offices->Filter();
    // The office table is narrowed to the state here and restored at the end, while the image
    // lookup scans every row whatever the filter is.
    offices->SetFilter(WFOStateFilter(GetStateCode()));

    const QString imageId = ImageIdForKey(*data->ImageSet(), radar.toLower());
    // If the radar's image id is not among the state's offices, or the radar has no image id, the
    // state's first office is taken.
    int office = imageId.isEmpty() ? -1 : offices->IndexOf(QStringLiteral("ID"), imageId, {true, true});
    if (office < 0 && offices->RecordCount() > 0)
        office = 0;
    // A state with no office writes nothing, and FSite stays empty.
    if (office >= 0) {
        FSite = offices->ValueAt(office, QStringLiteral("ID")).toString().toLower();
        ini->WriteString(section, QStringLiteral("Site"), FSite);
    }
    offices->SetFilter(previousFilter);
    return FSite;
}

QString TNWxService::GetRegionCode() {
    return NwsRegionCode(GetStateCode());
}

QString TNWxService::GetCurrentPageURL() {
    if (!GetIniFile())
        return GetHttpBase();
    QString site = GetSite();
    if (site.isEmpty())
        site = GetIniFile()->ReadString(GetSectionName(), QStringLiteral("Site"), QString()).toLower();
    // The regional server is chosen by the state's region code, and the site is appended as an
    // encoded path segment.
    return NwsRegionalServer(GetEndpoint(Endpoints::NwsRegional), GetRegionCode()) + '/' +
           EncodeUrlPart(site);
}

QString TNWxService::GetForecastPageURL() {
    return GetCurrentPageURL();
}

QString TNWxService::GetHistoryURL() {
    // The history link comes from the last successful refresh; without one, the HTTP base is used.
    return HistoryURL.isEmpty() ? GetHttpBase() : HistoryURL;
}
