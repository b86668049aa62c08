// SPDX-License-Identifier: GPL-3.0-or-later
// The live NWS service: identity, the current-conditions readers and the web links.
#include "services/nwsapi/NWSAPIService.h"

#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "services/core/Picture.h"
#include "services/nwsapi/NwsApiIcons.h"
#include "services/nwsapi/NwsApiValues.h"

#include <QFileInfo>
#include <cmath>

using nwsapi::RoundEven;

namespace {

constexpr double KmPerMile = 1.609344;
constexpr double KmhPerKnot = 1.852;

QString OneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

// The eight compass points, as the observation feeds name them.
QString CompassPoint(double degrees) {
    static const char* const names[] = {"North", "Northeast", "East", "Southeast",
                                        "South", "Southwest", "West", "Northwest"};
    const int sector = int(std::lround(std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) / 45.0)) % 8;
    return QLatin1String(names[sector]);
}

// The heat index the NWS computes (Rothfusz, with Steadman's simple form below 80 °F), in °F.
double HeatIndexF(double f, double humidity) {
    const double simple = 0.5 * (f + 61.0 + (f - 68.0) * 1.2 + humidity * 0.094);
    if ((simple + f) / 2 < 80)
        return simple;
    return -42.379 + 2.04901523 * f + 10.14333127 * humidity - 0.22475541 * f * humidity -
           0.00683783 * f * f - 0.05481717 * humidity * humidity + 0.00122874 * f * f * humidity +
           0.00085282 * f * humidity * humidity - 0.00000199 * f * f * humidity * humidity;
}

// The NWS wind chill (2001), in °F, for a wind in mph.
double WindChillF(double f, double mph) {
    const double v = std::pow(mph, 0.16);
    return 35.74 + 0.6215 * f - 35.75 * v + 0.4275 * f * v;
}

} // namespace

TNWSAPIService::TNWSAPIService(QObject* Owner)
    : TCustomWxService(Owner) {
    FName = NWSAPIName;
    SetTitle(NWSAPITitle);
    SetShowInset(true);
}

TNWSAPIService::~TNWSAPIService() = default;

QString TNWSAPIService::Section(const QString& key) {
    const QString section = GetSectionName();
    return FIniFile && FIniFile->SectionExists(section) ? FIniFile->ReadString(section, key, QString())
                                                        : notes_.value(key);
}

// The service's own notes go to its section, or stay in memory while it has no configuration.
void TNWSAPIService::WriteNote(const QString& key, const QString& value) {
    if (FIniFile)
        FIniFile->WriteString(GetSectionName(), key, value);
    else
        notes_.insert(key, value);
}

int TNWSAPIService::ScaleOf(double celsius) {
    return GetScale() != 0 ? RoundEven(celsius) : RoundEven(nwsapi::ToFahrenheit(celsius));
}

// Miles per hour with one decimal, or whole kilometres per hour; "0" when there is no value.
QString TNWSAPIService::SpeedText(const std::optional<double>& kmh) {
    if (!kmh)
        return QStringLiteral("0");
    return GetSpeed() != 0 ? QString::number(RoundEven(*kmh)) : OneDecimal(*kmh / KmPerMile);
}

QString TNWSAPIService::GetLocationName() {
    if (!FObservation)
        return QStringLiteral("Location");
    const QString place = Section(QStringLiteral("PlaceName"));
    return (place.isEmpty() ? FStation : place) + QStringLiteral(" - ") + FStation;
}

// The NWS picture of the observation's condition: the window finds the program's own through the condition
// table, or (with the service's icons chosen) fetches the NWS one.
QImage* TNWSAPIService::GetCurrentIcon() {
    if (!FObservation)
        return nullptr;
    CurrentIconName = NwsApiIcon::FromAddress(FObservation->icon).FileName();
    if (CurrentIconName.isEmpty())
        return nullptr;
    CurrentIconURL = IconBase();
    return &CurrentIconPicture();
}

QString TNWSAPIService::IconBase() {
    return GetHtmlPath() + QStringLiteral("/newimages/medium/");
}

QImage* TNWSAPIService::GetLogo() {
    const QString file = GetAppPath() + QStringLiteral("Images/NWS/xml_logo.png");
    if (!QFileInfo::exists(file) || !LoadPicture(file, LogoPicture()))
        return nullptr;
    return &LogoPicture();
}

int TNWSAPIService::GetTemperature() {
    return FObservation && FObservation->temperature ? ScaleOf(*FObservation->temperature) : 0;
}

// The heat index when there is one (1 degree or more), else the wind chill; the API's values, or the NWS
// formulas where it gives none and they apply.
int TNWSAPIService::GetApparentTemp() {
    if (!FObservation || !FObservation->temperature)
        return 0;
    const double f = nwsapi::ToFahrenheit(*FObservation->temperature);
    std::optional<double> heat = FObservation->heatIndex;
    if (!heat && FObservation->relativeHumidity && f >= 80)
        heat = (HeatIndexF(f, *FObservation->relativeHumidity) - 32) * 5 / 9;
    if (heat && ScaleOf(*heat) >= 1)
        return ScaleOf(*heat);
    std::optional<double> chill = FObservation->windChill;
    if (!chill && FObservation->windSpeed && f <= 50 && *FObservation->windSpeed / KmPerMile > 3)
        chill = (WindChillF(f, *FObservation->windSpeed / KmPerMile) - 32) * 5 / 9;
    return chill ? ScaleOf(*chill) : 0;
}

int TNWSAPIService::GetHumidity() {
    return FObservation && FObservation->relativeHumidity ? RoundEven(*FObservation->relativeHumidity) : 0;
}

QString TNWSAPIService::GetDewPoint() {
    if (!FObservation || !FObservation->dewpoint)
        return {};
    const double c = *FObservation->dewpoint;
    return OneDecimal(nwsapi::ToFahrenheit(c)) + QStringLiteral(" F (") + OneDecimal(c) +
           QStringLiteral(" C)");
}

QString TNWSAPIService::GetPressure() {
    if (!FObservation || !FObservation->pressure)
        return {};
    const double pa = *FObservation->pressure;
    return QString::number(pa / 3386.389, 'f', 2) + QStringLiteral(" in (") + OneDecimal(pa / 100) +
           QStringLiteral(" mb)");
}

// The last hour's precipitation: inches, or millimetres in metric units.
QString TNWSAPIService::GetPrecipitation() {
    if (!FObservation || !FObservation->precipitationLastHour)
        return TCustomWxService::GetPrecipitation();
    const double metres = *FObservation->precipitationLastHour;
    return GetSpeed() != 0 ? OneDecimal(metres * 1000) + QStringLiteral(" mm")
                           : QString::number(metres / 0.0254, 'f', 2) + QStringLiteral(" in");
}

QString TNWSAPIService::GetWindSpeed() {
    return SpeedText(FObservation ? FObservation->windSpeed : std::nullopt);
}

int TNWSAPIService::GetWindDirection() {
    return FObservation && FObservation->windDirection ? RoundEven(*FObservation->windDirection) % 360 : 0;
}

QString TNWSAPIService::GetWindGust() {
    return SpeedText(FObservation ? FObservation->windGust : std::nullopt);
}

QString TNWSAPIService::GetConditions() {
    return FObservation ? FObservation->textDescription : QString();
}

// Miles with two decimals, or whole kilometres; "NA" when the station reports none.
QString TNWSAPIService::GetVisibility() {
    if (!FObservation)
        return QStringLiteral("0");
    if (!FObservation->visibility)
        return QStringLiteral("NA");
    const double metres = *FObservation->visibility;
    return GetSpeed() != 0 ? QString::number(RoundEven(metres / 1000))
                           : QString::number(metres / (KmPerMile * 1000), 'f', 2);
}

QString TNWSAPIService::GetFeelsLike() {
    if (!FObservation)
        return QStringLiteral("0");
    return QString::number((GetTemperature() + GetApparentTemp()) / 2);
}

// "Wind Northeast at 21.9 MPH (19 KT) Gusting to 32.2 MPH (28 KT)", in the chosen speed unit.
QString TNWSAPIService::GetWindText() {
    if (!FObservation)
        return {};
    const std::optional<double>& speed = FObservation->windSpeed;
    if (!speed)
        return QStringLiteral("Wind Not Available");
    if (*speed < 0.5)
        return QStringLiteral("Wind Calm");
    const QString unit = GetSpeed() != 0 ? QStringLiteral(" KM/H (") : QStringLiteral(" MPH (");
    auto told = [&](double kmh) {
        return SpeedText(kmh) + unit + QString::number(RoundEven(kmh / KmhPerKnot)) + QStringLiteral(" KT)");
    };
    const std::optional<double>& direction = FObservation->windDirection;
    QString text = QStringLiteral("Wind ") +
                   (direction ? CompassPoint(*direction) : QStringLiteral("Variable")) +
                   QStringLiteral(" at ") + told(*speed);
    if (FObservation->windGust && *FObservation->windGust > *speed)
        text += QStringLiteral(" Gusting to ") + told(*FObservation->windGust);
    return text;
}

QString TNWSAPIService::GetObservationTime() {
    return ObservationTimeText;
}

QString TNWSAPIService::GetSunrise() {
    return SunriseText.isEmpty() ? TCustomWxService::GetSunrise() : SunriseText;
}

QString TNWSAPIService::GetSunset() {
    return SunsetText.isEmpty() ? TCustomWxService::GetSunset() : SunsetText;
}

QString TNWSAPIService::GetMoonPhase() {
    return MoonPhaseText.isEmpty() ? TCustomWxService::GetMoonPhase() : MoonPhaseText;
}

QString TNWSAPIService::GetForecastTime() {
    return ForecastTimeText;
}

int TNWSAPIService::GetMaxForecastDays() {
    return 7;
}

// The NWS forecast page of the point.
QString TNWSAPIService::GetCurrentPageURL() {
    const QString point = PointText();
    if (point.isEmpty())
        return GetHtmlPath();
    return GetHtmlPath() + QStringLiteral("/MapClick.php?lat=") + point.section(',', 0, 0) +
           QStringLiteral("&lon=") + point.section(',', 1, 1);
}

QString TNWSAPIService::GetForecastPageURL() {
    return GetCurrentPageURL();
}

// The station's observations of the last days.
QString TNWSAPIService::GetHistoryURL() {
    const QString station = GetLocation();
    if (station.isEmpty())
        return {};
    return GetHtmlPath() + QStringLiteral("/data/obhistory/") + station + QStringLiteral(".html");
}

void TNWSAPIService::DoSetupRequest(int Page) {
    TCustomWxService::DoSetupRequest(Page);
}
