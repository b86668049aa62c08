// SPDX-License-Identifier: GPL-3.0-or-later
// The Weather Channel service: identity, request addresses, loading a document, and the current conditions.
#include "services/twc/TWCService.h"

#include "data/Endpoints.h"
#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "services/core/Picture.h"
#include "services/core/SafeName.h"
#include "services/twc/TwcAlertPage.h"
#include "services/twc/TwcDates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

// Document text quoted in a message stays short: a hostile answer must not fill the screen.
QString Quoted(const QString& text) {
    // Text up to 200 characters is kept whole. Longer text is cut to 200 characters and an
    // ellipsis is added.
    constexpr int limit = 200;
    return text.size() <= limit ? text : text.left(limit) + QStringLiteral("…");
}

QString Degrees(int value) {
    // Appends the degree sign. For example, 21 gives "21°".
    return QString::number(value) + QChar(0xB0);
}

} // namespace

const QString TTWCService::TWCName = QStringLiteral("TWC");
const QString TTWCService::PartnerId = QStringLiteral("4718093526");
const QString TTWCService::AccessKey = QStringLiteral("3cf2f135b4a765cd");
// IconSet indexes this list: 12 is "128x128" and 9 is "93".
const QStringList TTWCService::IconSizeDirs = {"25", "31", "36", "45",    "52",    "61",     "72",
                                               "78", "90", "93", "32x32", "64x64", "128x128"};

TTWCService::TTWCService(QObject* Owner)
    : TCustomWxService(Owner) {
    // The rename runs before IconSet is chosen, because that choice looks inside Images/TWC.
    RenameImageFolder();
    FName = TWCName;
    SetTitle(QStringLiteral("The Weather Channel"));
    SetShowInset(true);
    // Uses the 128x128 icon set when its folder exists, else the "93" set.
    IconSet = QFileInfo(GetAppPath() + QStringLiteral("Images/TWC/128x128")).isDir() ? 12 : 9;
}

TTWCService::~TTWCService() = default;

// Moves Images/WCh to Images/TWC. An existing TWC folder must go first: its 128x128 subfolder,
// then the folder itself. QDir::rmdir removes only empty directories, so a TWC folder with
// contents stops the rename with a warning.
void TTWCService::RenameImageFolder() {
    const QString images = GetAppPath() + QStringLiteral("Images/");
    const QString old = images + QStringLiteral("WCh");
    const QString current = images + TWCName;
    if (!QFileInfo(old).isDir())
        return;
    auto warn = [](const QString& text) {
        platform::ShowMessage({text, QString(), QStringLiteral("The Weather Channel"), QString(),
                               QStringLiteral("btnHidden"), 16});
    };
    QDir dir;
    if (QFileInfo(current).isDir()) {
        dir.rmdir(current + QStringLiteral("/128x128"));
        if (!dir.rmdir(current)) {
            warn(QStringLiteral(
                "Warning: Unable to remove pre-existing directory \"TWC\". The Weather Channel "
                "Images directory could not be renamed. Using the Weather Channel Service may "
                "fail."));
            return;
        }
    }
    if (!dir.rename(old, current))
        warn(QStringLiteral(
            "Warning: Unable to rename the Weather Channel Images directory. Using the Weather "
            "Channel service may fail."));
}

// ---- Requests

QString TTWCService::CredentialSuffix() const {
    // Added to every feed query, and to the single-location lookup.
    return QStringLiteral("&prod=xoap&par=") + PartnerId + QStringLiteral("&key=") + AccessKey;
}

// The location goes into the path: percent-encoded, so no code can reach another path or add a query.
QString TTWCService::EncodedLocation() {
    return QString::fromLatin1(QUrl::toPercentEncoding(GetLocation()));
}

QString TTWCService::BuildFeedURL(const QString& Query) {
    // With no location, the setup request is offered once. If there is still none, the URL is
    // empty, which callers treat as nothing to fetch.
    if (GetLocation().isEmpty())
        DoSetupRequest(0);
    if (GetLocation().isEmpty())
        return {};
    return GetHttpBase() + GetXmlPath() + '/' + EncodedLocation() + '?' + Query + CredentialSuffix();
}

QString TTWCService::GetCurrentURL() {
    const QString t = GetScale() != 0 ? QStringLiteral("C") : QStringLiteral("F");
    const QString u = GetSpeed() != 0 ? QStringLiteral("K") : QStringLiteral("M");
    // A non-zero scale selects Celsius, and a non-zero speed setting selects "K" over "M".
    return BuildFeedURL(QStringLiteral("cc=*&ut=") + t + QStringLiteral("&us=") + u +
                        QStringLiteral("&bnb=*&link=xoap"));
}

QString TTWCService::GetForecastURL() {
    const QString days = QString::number(GetNumDays());
    const QString t = GetScale() != 0 ? QStringLiteral("C") : QStringLiteral("F");
    // The same day count is used for the forecast days, the worded days and the bnb parameter.
    return BuildFeedURL(QStringLiteral("&dayf=") + days + QStringLiteral("&ut=") + t +
                        QStringLiteral("&dayd=") + days + QStringLiteral("&bnb=") + days +
                        QStringLiteral("&link=xoap"));
}

QString TTWCService::GetAlertsURL() {
    if (GetLocation().isEmpty())
        return {};
    // Alerts come from their own endpoint and carry no credentials. With no location the URL is
    // empty, and no setup request is made.
    return GetEndpoint(Endpoints::TwcAlerts) + GetXmlPath() + '/' + EncodedLocation() +
           QStringLiteral("?cc=*&swa=");
}

QString TTWCService::GetCurrentPageURL() {
    return GetHtmlPath() + GetXmlPath() + '/' + EncodedLocation();
}

QString TTWCService::GetForecastPageURL() {
    return GetCurrentPageURL();
}

QString TTWCService::GetHistoryURL() {
    // Empty: this service offers no history page.
    return {};
}

int TTWCService::GetMaxForecastDays() {
    return 5;
}

void TTWCService::DoSetupRequest(int Page) {
    TCustomWxService::DoSetupRequest(Page);
}

// ---- Documents

void TTWCService::Fail(const QString& URL, const QString& Reason) {
    // The failure is logged and reported through DoConnectFailure as "URL : reason".
    qCWarning(lcTwc) << URL << Reason;
    DoConnectFailure(URL + QStringLiteral(" : ") + Reason);
}

bool TTWCService::CheckServerFault(const QString& Text) {
    const std::optional<TwcServerFault> fault = ReadServerFault(Text);
    if (!fault)
        return false;
    // Both fault fields are cut by Quoted. Returning true makes the caller drop the document.
    platform::ShowMessage({QStringLiteral("Fault from SERVER\nReason: ") + Quoted(fault->reason) +
                               QStringLiteral("\nValue: ") + Quoted(fault->value),
                           QString(), GetTitle(), QString(), QStringLiteral("btnHidden"), 64});
    return true;
}

TXmlDocument TTWCService::LoadDocument(const QString& URL, const QString& FileName) {
    QPointer<TTWCService> self(this);
    // Fails without a URL, after a failed download, or when the service was destroyed during the
    // download.
    if (URL.isEmpty() || !Download(URL, GetCacheDir(), FileName, HttpLimits::Document) || !self)
        return {};
    const QString path = GetDataPath() + GetCacheDir() + FileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(URL, QStringLiteral("The server sent an empty answer."));
        return {};
    }
    // The text is read in full before the cache file may be removed.
    const QString text = DecodeXmlText(file.readAll());
    file.close();
    // The cached answer is deleted unless keeping temporary files is allowed.
    if (!GetAllowTemp())
        QFile::remove(path);
    // A server fault is reported as a message and not as a parse error, because it is checked
    // first.
    if (CheckServerFault(text) || !self)
        return {};
    auto doc = std::make_shared<pugi::xml_document>();
    QString error;
    // A parse failure is reported with the parser's error text.
    if (!ParseXmlText(text, *doc, &error)) {
        Fail(URL, error);
        return {};
    }
    return doc;
}

std::shared_ptr<const TWChWeather> TTWCService::LoadWeather(const QString& URL, const QString& FileName) {
    QPointer<TTWCService> self(this);
    const TXmlDocument doc = LoadDocument(URL, FileName);
    if (!doc || !self)
        return {};
    // Read gives nothing when the root is not a weather document. The root's name, cut by Quoted,
    // goes into the failure.
    std::optional<TWChWeather> weather = TWChWeather::Read(doc->document_element());
    if (!weather) {
        Fail(URL, QStringLiteral("The answer is not a weather document (its root is \"%1\").")
                      .arg(Quoted(QString::fromUtf8(doc->document_element().name()))));
        return {};
    }
    return std::make_shared<const TWChWeather>(std::move(*weather));
}

// ---- Current conditions

void TTWCService::RefreshCurrent() {
    const QString url = GetCurrentURL();
    // An empty URL means there is no location, so the setup request runs instead.
    if (url.isEmpty()) {
        DoSetupRequest(0);
        return;
    }
    QPointer<TTWCService> self(this);
    std::shared_ptr<const TWChWeather> weather = LoadWeather(url, QStringLiteral("TWCCurrent.xml"));
    if (!weather || !self)
        return;
    // An answer without current conditions would show zeros for every reading in place of the last ones.
    if (!weather->cc.present) {
        Fail(url, QStringLiteral("The answer holds no current conditions."));
        return;
    }
    RootScope scope(*this, weather);
    // Only the date of the feed's stamp is used, at the start of that day.
    ObservationDate = twc::ReadFeedDate(weather->cc.lsup).startOfDay();
    ObservationText = twc::DateTimeText(ObservationDate);
    // The base refresh runs while the scope still holds the new document.
    TCustomWxService::RefreshCurrent();
}

QString TTWCService::GetLocationName() {
    // Falls back to "Location" when there is no document or no display name.
    return WeatherRoot && !WeatherRoot->loc.dnam.isEmpty() ? WeatherRoot->loc.dnam
                                                           : QStringLiteral("Location");
}

int TTWCService::GetTemperature() {
    return WeatherRoot ? WeatherRoot->cc.tmp : 0;
}

int TTWCService::GetApparentTemp() {
    return WeatherRoot ? WeatherRoot->cc.flik : 0;
}

int TTWCService::GetHumidity() {
    return WeatherRoot ? WeatherRoot->cc.hmid : 0;
}

QString TTWCService::GetDewPoint() {
    // For example, dewp 12 with unit "C" gives "12° C".
    return WeatherRoot ? Degrees(WeatherRoot->cc.dewp) + ' ' + WeatherRoot->head.ut : QString();
}

QString TTWCService::GetPressure() {
    if (!WeatherRoot)
        return {};
    const TWChBarometer& bar = WeatherRoot->cc.bar;
    // Gives the reading alone, or "reading and d" when the feed adds a d value.
    return bar.d.isEmpty() ? bar.r : bar.r + QStringLiteral(" and ") + bar.d;
}

QString TTWCService::GetPrecipitation() {
    // Always "0.00" while a document is loaded.
    return WeatherRoot ? QStringLiteral("0.00") : QString();
}

QString TTWCService::GetWindSpeed() {
    return WeatherRoot ? QString::number(WeatherRoot->cc.wind.s) : QString();
}

int TTWCService::GetWindDirection() {
    return WeatherRoot ? WeatherRoot->cc.wind.d : 0;
}

QString TTWCService::GetWindGust() {
    return WeatherRoot ? QString::number(WeatherRoot->cc.wind.gust) : QString();
}

QString TTWCService::GetSunrise() {
    // Falls back to "0:00 am" when the time is missing.
    return WeatherRoot && !WeatherRoot->loc.sunr.isEmpty() ? WeatherRoot->loc.sunr
                                                           : QStringLiteral("0:00 am");
}

QString TTWCService::GetSunset() {
    return WeatherRoot && !WeatherRoot->loc.suns.isEmpty() ? WeatherRoot->loc.suns
                                                           : QStringLiteral("0:00 am");
}

QString TTWCService::GetMoonPhase() {
    // Without a moon text in the document, the base class's moon phase is used.
    return WeatherRoot && !WeatherRoot->cc.moon.isEmpty() ? WeatherRoot->cc.moon
                                                          : TCustomWxService::GetMoonPhase();
}

QString TTWCService::GetConditions() {
    return WeatherRoot ? WeatherRoot->cc.t : QString();
}

// Visibility comes in miles; a document that says it measured in kilometres is not converted twice.
QString TTWCService::GetVisibility() {
    if (!WeatherRoot)
        return {};
    const QString& vis = WeatherRoot->cc.vis;
    return WeatherRoot->head.ud.compare(QLatin1String("km"), Qt::CaseInsensitive) == 0 ? vis
                                                                                       : ToMetricSpeed(vis);
}

QString TTWCService::GetFeelsLike() {
    return WeatherRoot ? QString::number(WeatherRoot->cc.flik) : QString();
}

QString TTWCService::GetWindText() {
    if (!WeatherRoot)
        return {};
    const QString unit = WeatherRoot->head.us;
    const QString text = QStringLiteral("Wind from the ") + WeatherRoot->cc.wind.t + QStringLiteral(" at ") +
                         GetWindSpeed() + ' ' + unit;
    // A gust of zero or less is written as "steady".
    if (WeatherRoot->cc.wind.gust <= 0)
        return text + QStringLiteral(", steady");
    return text + QStringLiteral(" gusting to ") + GetWindGust() + ' ' + unit;
}

QString TTWCService::GetObservationTime() {
    // Reads the loaded document when there is one. Otherwise it uses the text saved at the last
    // refresh of current conditions.
    const QString date = WeatherRoot ? twc::DateTimeText(twc::ReadFeedDate(WeatherRoot->cc.lsup).startOfDay())
                                     : ObservationText;
    return QStringLiteral("Last Updated on ") + date;
}

QString TTWCService::GetForecastTime() {
    return ForecastIssued;
}

// ---- Pictures

QString TTWCService::IconSizeDir() const {
    // An IconSet outside the list falls back to the last entry, "128x128".
    return IconSizeDirs.value(IconSet, IconSizeDirs.last());
}

QString TTWCService::IconBaseURL() const {
    // Ensures exactly one slash before the size folder, whether or not the endpoint already ends
    // with one.
    QString base = GetEndpoint(Endpoints::TwcIcons);
    if (!base.endsWith('/'))
        base += '/';
    return base + IconSizeDir() + '/';
}

// The code comes from the network: the name is made safe before it can become a file.
QString TTWCService::IconFileName(const QString& Code) const {
    // An empty or "-" code gives "na.png". A one-character code gets a leading zero except in set
    // 12, so "5" becomes "05.png". A code over 128 characters is used without ".png". SafeFileName
    // then cleans the name, and an empty result falls back to "na.png".
    const QString code = Code.trimmed();
    QString name = code + QStringLiteral(".png");
    if (code.isEmpty() || code == QLatin1String("-"))
        name = QStringLiteral("na.png");
    else if (code.size() == 1 && IconSet != 12)
        name = QStringLiteral("0") + name;
    else if (code.size() > 128)
        name = code;
    name = SafeFileName(name);
    return name.isEmpty() ? QStringLiteral("na.png") : name;
}

QImage* TTWCService::GetCurrentIcon() {
    // Returns null when there is no document or no icon code.
    if (!WeatherRoot || WeatherRoot->cc.icon.isEmpty())
        return nullptr;
    // The name and base URL are stored before the shared picture is returned, since they locate
    // the icon it shows.
    CurrentIconName = IconSizeDir() + '/' + IconFileName(WeatherRoot->cc.icon);
    CurrentIconURL = IconBaseURL();
    return &CurrentIconPicture();
}

QImage* TTWCService::GetLogo() {
    const QString file = GetAppPath() + QStringLiteral("Images/TWC/Logos/TWClogo_64px.png");
    // Returns null when the logo file is missing or fails to load.
    if (!QFileInfo::exists(file) || !LoadPicture(file, LogoPicture()))
        return nullptr;
    return &LogoPicture();
}
