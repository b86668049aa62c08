// SPDX-License-Identifier: GPL-3.0-or-later
// The AccuWeather service: identity, units, requests, the feed's error document and the current conditions.
#include "services/acu/AcuService.h"

#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "platform/Clock.h"
#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "services/acu/AcuTexts.h"
#include "services/core/FormEncode.h"
#include "services/core/Picture.h"
#include "services/core/ServiceError.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {

struct CompassPoint {
    const char* name;
    int degrees;
};

// There are sixteen points, 22.5 degrees apart, cut to whole degrees, so "NNE" is 22. A direction
// matches only when its upper-cased text is identical.
constexpr CompassPoint CompassPoints[] = {
    {"N", 0},   {"NNE", 22},  {"NE", 45},  {"ENE", 67},  {"E", 90},  {"ESE", 112}, {"SE", 135}, {"SSE", 157},
    {"S", 180}, {"SSW", 202}, {"SW", 225}, {"WSW", 247}, {"W", 270}, {"WNW", 292}, {"NW", 315}, {"NNW", 337},
};

// This path goes after the configured icon host and before the icon set's folder.
const QString IconPath = QStringLiteral("adc2004/common/images/wxicons/");

} // namespace

// The list is indexed by IconSet, and an out-of-range IconSet falls back to "PNG". Only that
// folder gives ".png" files; every other set gives ".gif".
const QStringList TAcuService::IconSetNames = {
    QStringLiteral("PNG"), QStringLiteral("1"), QStringLiteral("2"),  QStringLiteral("3"),
    QStringLiteral("4"),   QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"),
    QStringLiteral("8"),   QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("120x90")};
const QString TAcuService::AcuName = QStringLiteral("Acu");

TAcuService::TAcuService(QObject* Owner)
    : TCustomWxService(Owner) {
    FName = AcuName;
    SetTitle(AcuTitle);
    SetShowInset(true);
}

TAcuService::~TAcuService() = default;

// The feed has one switch for all units: the temperature scale and the speed units always go together. Both
// are stored before the change is announced, so a refresh that the announcement starts asks in the new units;
// the next refresh asks at once.
void TAcuService::SetScale(quint8 Value) {
    // Clearing ObservationText makes ObservedRecently false, so the next refresh fetches. Only the
    // values 0 and 1 are mirrored to the other setting; any other value changes the scale alone.
    ObservationText.clear();
    if ((Value == 0 || Value == 1) && GetSpeed() != Value)
        TCustomWxService::SetSpeed(Value);
    TCustomWxService::SetScale(Value);
}

void TAcuService::SetSpeed(quint8 Value) {
    // This mirrors SetScale, but with the speed stored first and the scale following it.
    ObservationText.clear();
    TCustomWxService::SetSpeed(Value);
    if ((Value == 0 || Value == 1) && GetScale() != Value)
        TCustomWxService::SetScale(Value);
}

QString TAcuService::BuildFeedURL(const QString& Query) {
    // The query is appended as given, so callers must encode it.
    return GetEndpoint(Endpoints::AcuFeed) + QStringLiteral("weather-data.asp?") + Query;
}

QString TAcuService::GetCurrentURL() {
    const quint8 units = GetSpeed() & 127;
    // With neither a location nor a latitude, the setup request for page 0 is raised first, which
    // may fill them in. Its handlers may release the service, and then the address is empty.
    if (GetLocation().isEmpty() && GetLatitude().isEmpty()) {
        QPointer<TAcuService> self(this);
        DoSetupRequest(0);
        if (!self)
            return {};
    }
    const QString metric = QStringLiteral("&metric=") + QString::number(units);
    const QString location = GetLocation();
    QString query;
    // A location takes precedence over coordinates. When neither is set, the query is empty and
    // the address ends at "?".
    if (!location.isEmpty())
        query = QStringLiteral("location=") + QString::fromLatin1(UrlEncode(location)) + metric;
    else if (!GetLatitude().isEmpty() && !GetLongitude().isEmpty())
        query = QStringLiteral("slat=") + GetLatitude() + QStringLiteral("&slon=") + GetLongitude() + metric;
    return BuildFeedURL(query);
}

QString TAcuService::GetForecastURL() {
    return GetCurrentURL();
}

QString TAcuService::GetAlertsURL() {
    return AlertsURL;
}

bool TAcuService::CheckServerFault(const QString& Text) {
    if (Text.isEmpty())
        return false;
    const QString lower = Text.toLower();
    // The tags are searched for in the lower-cased text, with "<failure>" tried before "<error>".
    // The message runs from just after the tag to the next "<". For example, "<Error>Bad
    // location</Error>" gives "Bad location". Returning true makes LoadDocument give up without
    // throwing.
    qsizetype start = lower.indexOf(QLatin1String("<failure>"));
    if (start >= 0) {
        start += 9;
    } else {
        start = lower.indexOf(QLatin1String("<error>"));
        if (start < 0)
            return false;
        start += 7;
    }
    const qsizetype end = Text.indexOf(QLatin1Char('<'), start);
    const QString message = Text.mid(start, end < 0 ? -1 : end - start);
    qCWarning(lcAcu) << "the feed answered with an error:" << message;
    platform::ShowMessage({message, QString(), AcuTitle, QString(), QStringLiteral("btnHidden"), 16});
    return true;
}

bool TAcuService::LoadDocument(const QString& URL, const QString& FileName, TXmlDocument& Document) {
    QPointer<TAcuService> self(this);
    // It returns false when the download fails, the service is released, or the feed answers with
    // an error document. It throws when the file is missing, unopenable or does not parse.
    if (!Download(URL, GetCacheDir(), FileName, HttpLimits::Document) || !self)
        return false;
    const QString path = GetDataPath() + GetCacheDir() + FileName;
    if (!QFileInfo::exists(path))
        throw EServiceError(QStringLiteral("The server sent an empty answer."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EServiceError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QString text = DecodeXmlText(file.readAll());
    file.close();
    // The cached file is removed before parsing unless temporary files are allowed, so a parse
    // error leaves nothing behind.
    if (!GetAllowTemp())
        QFile::remove(path);
    if (CheckServerFault(text))
        return false;
    // The document is shared, so copies of Document, such as CurrentDoc, keep the same tree alive.
    auto document = std::make_shared<pugi::xml_document>();
    QString error;
    if (!ParseXmlText(text, *document, &error))
        throw EServiceError(error);
    Document = std::move(document);
    return true;
}

void TAcuService::ReportDocumentError(const QString& URL, const QString& Reason) {
    qCWarning(lcAcu) << URL << Reason;
    DoConnectFailure(URL + QStringLiteral(" : ") + Reason);
}

void TAcuService::DoSetupRequest(int Page) {
    TCustomWxService::DoSetupRequest(Page);
}

int TAcuService::GetMaxForecastDays() {
    return 5;
}

// Current conditions: from the document while one is read, else the defaults.

QString TAcuService::GetLocationName() {
    // With a document, the name is the city and state, for example "Boston, MA". Without one, it
    // comes from the ini section, where "State College" stands in for a missing city or a missing
    // ini.
    QString name;
    if (WeatherRoot.Exists()) {
        const AcuLocal local = WeatherRoot.GetLocal();
        name = local.GetCity();
        if (!local.GetState().isEmpty())
            name += QStringLiteral(", ") + local.GetState();
    } else {
        const QString section = GetSectionName();
        IniFile* ini = GetIniFile();
        const auto value = [&](const char* key, const QString& fallback = QString()) {
            return ini ? ini->ReadString(section, QLatin1String(key), fallback) : fallback;
        };
        name = value("CityName", QStringLiteral("State College"));
        for (const char* key : {"StateCode", "CountryCode"}) {
            if (!value(key).isEmpty())
                name += QStringLiteral(", ") + value(key);
        }
    }
    const QString location = GetLocation();
    // A plain location is appended, as in "Boston, MA - 02108". A location containing "|" is left
    // off.
    if (!location.isEmpty() && !location.contains(QLatin1Char('|')))
        name += QStringLiteral(" - ") + location;
    return name;
}

QString TAcuService::IconFile(int Icon) const {
    // For example, IconSet 2 and icon 7 give "2/07.gif", and IconSet 0 gives "PNG/07.png". Numbers
    // above 99 keep all their digits.
    const QString folder = IconSetNames.value(IconSet, IconSetNames.first());
    const QString extension = folder.contains(QLatin1String("png"), Qt::CaseInsensitive)
                                  ? QStringLiteral(".png")
                                  : QStringLiteral(".gif");
    return folder + QLatin1Char('/') + QStringLiteral("%1").arg(Icon, 2, 10, QLatin1Char('0')) + extension;
}

QString TAcuService::IconBase() const {
    return Endpoints::Get(GetIniFile(), Endpoints::AcuIcons) + IconPath +
           IconSetNames.value(IconSet, IconSetNames.first()) + QLatin1Char('/');
}

QImage* TAcuService::GetCurrentIcon() {
    if (!WeatherRoot.Exists())
        return nullptr;
    const std::optional<int> icon = Current().GetWeatherIcon();
    if (!icon)
        return nullptr;
    // The icon's name and address are stored before the picture is handed back; without a document
    // or an icon number, the result is null.
    CurrentIconName = IconFile(*icon);
    CurrentIconURL = IconBase();
    return &CurrentIconPicture();
}

QImage* TAcuService::GetLogo() {
    const QString file = GetAppPath() + QStringLiteral("Images/Acu/accuweather_logomark_color-sm.png");
    if (!QFileInfo::exists(file) || !LoadPicture(file, LogoPicture()))
        return nullptr;
    return &LogoPicture();
}

int TAcuService::GetTemperature() {
    return WeatherRoot.Exists() ? Current().GetTemperature().value_or(0) : 0;
}

int TAcuService::GetApparentTemp() {
    return WeatherRoot.Exists() ? Current().GetRealFeel().value_or(0) : 0;
}

int TAcuService::GetHumidity() {
    if (!WeatherRoot.Exists())
        return 0;
    QString text = Current().GetHumidity();
    // Only the first "%" is removed, so "65%" reads as 65. Text that does not read as a number
    // gives 0.
    const qsizetype percent = text.indexOf(QLatin1Char('%'));
    if (percent >= 0)
        text.remove(percent, 1);
    return acu::Integer(text).value_or(0);
}

QString TAcuService::GetDewPoint() {
    return WeatherRoot.Exists() ? Current().GetDewPoint() + QChar(0xB0) : QStringLiteral("0%");
}

// The reading and its tendency ("29.71 and Decreasing"); "-999" is no reading, "unavailable" no tendency.
QString TAcuService::GetPressure() {
    if (!WeatherRoot.Exists())
        return QStringLiteral("0");
    const IAcuCurrent current = Current();
    const QString reading = current.GetPressure();
    const QString state = current.GetPressureState();
    // A reading of "-999" returns the tendency alone. With a reading, "29.71" and "Decreasing"
    // give "29.71 and Decreasing", and an empty or "unavailable" tendency gives the reading alone.
    if (reading == QLatin1String("-999"))
        return state;
    if (reading.isEmpty())
        return QStringLiteral("0");
    if (state.isEmpty() || state.compare(QLatin1String("unavailable"), Qt::CaseInsensitive) == 0)
        return reading;
    return reading + QStringLiteral(" and ") + state;
}

QString TAcuService::GetPrecipitation() {
    return WeatherRoot.Exists() ? Current().GetPrecip() : QString();
}

QString TAcuService::GetWindSpeed() {
    const QString speed = WeatherRoot.Exists() ? Current().GetWindSpeed() : QString();
    return speed.isEmpty() ? QStringLiteral("0") : speed;
}

int TAcuService::GetWindDirection() {
    if (!WeatherRoot.Exists())
        return 0;
    const QString direction = Current().GetWindDirection().toUpper();
    for (const CompassPoint& point : CompassPoints) {
        if (direction == QLatin1String(point.name))
            return point.degrees;
    }
    return 0; // "CLM" (calm) and anything unknown
}

QString TAcuService::GetWindGust() {
    return QStringLiteral("0");
}

QString TAcuService::GetSunrise() {
    const QString time =
        WeatherRoot.Exists() ? WeatherRoot.GetForecast().GetDay()[0].GetSunrise() : QString();
    return time.isEmpty() ? QStringLiteral("0:00 am") : time;
}

QString TAcuService::GetSunset() {
    const QString time = WeatherRoot.Exists() ? WeatherRoot.GetForecast().GetDay()[0].GetSunset() : QString();
    return time.isEmpty() ? QStringLiteral("0:00 pm") : time;
}

QString TAcuService::GetMoonPhase() {
    const QString phase = WeatherRoot.Exists() ? WeatherRoot.GetMoonPhases().GetText(0) : QString();
    return phase.isEmpty() ? TCustomWxService::GetMoonPhase() : phase;
}

QString TAcuService::GetConditions() {
    return WeatherRoot.Exists() ? Current().GetWeatherText() : QStringLiteral("not available");
}

QString TAcuService::GetVisibility() {
    const QString visibility = WeatherRoot.Exists() ? Current().GetVisibility() : QString();
    if (!visibility.isEmpty())
        return visibility;
    // With a document but no visibility the result is "0"; without a document it is "0.00 mi".
    return WeatherRoot.Exists() ? QStringLiteral("0") : QStringLiteral("0.00 mi");
}

QString TAcuService::GetFeelsLike() {
    if (!WeatherRoot.Exists())
        return QStringLiteral("0");
    return QString::number(Current().GetRealFeel().value_or(0));
}

// The speed's unit follows the units the document was asked for.
QString TAcuService::GetWindText() {
    // Any non-zero speed setting is labelled kph, and zero is labelled mph.
    if (!WeatherRoot.Exists())
        return {};
    return QStringLiteral("Wind from the ") + Current().GetWindDirection() + QStringLiteral(" at ") +
           GetWindSpeed() + (GetSpeed() != 0 ? QStringLiteral(" kph") : QStringLiteral(" mph"));
}

QString TAcuService::GetObservationTime() {
    const QString prefix = QStringLiteral("Last Updated on ");
    // Without a document this is the stored ObservationText, which is empty after a change of
    // units, leaving only the prefix. With a document, today's date is joined to the feed's own
    // time text.
    if (!WeatherRoot.Exists())
        return prefix + ObservationText;
    return prefix + acu::DateText(platform::Now().date()) + QLatin1Char(' ') + Current().GetObservationTime();
}

QString TAcuService::GetForecastTime() {
    return ForecastIssued;
}

QString TAcuService::GetCurrentPageURL() {
    // The address in the current document is preferred; otherwise PageURL, kept from the last
    // document read, is returned.
    if (WeatherRoot.Exists() && !Current().GetUrl().isEmpty())
        return Current().GetUrl();
    return PageURL;
}

QString TAcuService::GetHistoryURL() {
    return GetCurrentPageURL();
}

QString TAcuService::GetForecastPageURL() {
    return WeatherRoot.Exists() ? WeatherRoot.GetForecast().GetUrl() : QString();
}
