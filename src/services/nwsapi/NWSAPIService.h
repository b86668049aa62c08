// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/WxService.h"
#include "services/nwsapi/NwsApiAlertDoc.h"
#include "services/nwsapi/NwsApiForecast.h"
#include "services/nwsapi/NwsApiObservation.h"

#include <QMap>
#include <QTimeZone>
#include <optional>

struct NwsApiPoint;
struct NwsApiStation;
struct THttpResponse;

// The live US National Weather Service: current conditions, forecast and advisories from api.weather.gov,
// sunrise, sunset and the moon computed here. The location is a point (Latitude, Longitude) and an
// observation station (Location); what the API says about the point (forecast grid, zones, time zone, radar
// site, nearby stations) is kept in the service's section and asked again when the point changes or the
// answer is a week old. Every request asks for GeoJSON with the program's user agent; a server error is
// tried three times in all. Documents live only for one refresh; a document that cannot be read ends that
// refresh with a message and the data of the last good refresh stay.
//
// Every request (FetchJson, EnsurePoint, the Refresh… operations, Search, GetLocationInfo…) runs the event
// loop while it waits, as the other services' downloads do: a handler may replace this service meanwhile,
// so callers re-check it afterwards.
class TNWSAPIService : public TCustomWxService {
    Q_OBJECT
public:
    explicit TNWSAPIService(QObject* Owner);
    ~TNWSAPIService() override;

    QString GetLocationName() override;
    QImage* GetCurrentIcon() override;
    QImage* GetLogo() override;
    int GetTemperature() override;
    int GetApparentTemp() override;
    int GetHumidity() override;
    QString GetDewPoint() override;
    QString GetPressure() override;
    QString GetPrecipitation() override;
    QString GetWindSpeed() override;
    int GetWindDirection() override;
    QString GetWindGust() override;
    QString GetSunrise() override;
    QString GetSunset() override;
    QString GetMoonPhase() override;
    QString GetConditions() override;
    QString GetVisibility() override;
    QString GetFeelsLike() override;
    QString GetWindText() override;
    QString GetObservationTime() override;
    QString GetForecastTime() override;
    int GetMaxForecastDays() override;
    QString GetCurrentPageURL() override;
    QString GetForecastPageURL() override;
    QString GetHistoryURL() override;
    void LoadForecast() override;
    void LoadAlerts() override;
    void Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                const QString& Zipcode, const QString& Location) override;
    void GetLocationInfo(const QString& ID, TWxLocationRec& Rec) override;
    void GetLocationInfoAt(int Index, TWxLocationRec& Rec) override;
    void DoSetupRequest(int Page) override;
    void RefreshCurrent() override;
    void RefreshForecast() override;
    void RefreshAlerts() override;

    // "Nimbrel/1.5.0.4", with " (" + the section's Contact + ")" when the user gave one.
    QString UserAgent();
    static QString UserAgentFor(const QString& Contact);
    // The configured point as the API wants it, at most four decimals: "38.8894,-77.0353"; empty when
    // Latitude or Longitude is missing or not a coordinate.
    QString PointText();
    static QString PointOf(double latitude, double longitude);
    // Asks the API's server for path (or for the path and query of an address it gave): GeoJSON, redirects
    // followed, a server error tried again twice after a short pause. False when there is no answer to
    // read; the failure has then been reported (OnConnectFailure, or a message for the server's verdict on
    // the request). A copy of a good answer stays in the cache as cacheName when AllowTemp is set.
    bool FetchJson(const QString& path, QByteArray& body, const QString& cacheName);
    // The point's data, asked again when the point changed or they are a week old. False (reported) when
    // the point is missing or the API has no data for it.
    bool EnsurePoint();
    // The time zone of the point; the computer's own until the point is known.
    QTimeZone LocationZone();
    bool KnowsLocationZone();
    // Where the NWS web server keeps its condition pictures ("…/newimages/medium/"), for the service's icons.
    QString IconBase();
    // Sunrise, sunset and the moon of today at the point, computed (no request).
    void RefreshSunMoon();

    QString ObservationTimeText;
    QString ForecastTimeText;
    QString SunriseText;
    QString SunsetText;
    QString MoonPhaseText;
    int MoonIllumination = -1; // percent of the disc lit; -1 before the first computation

    // Pauses before the second and the third try of a request that met a server error.
    static constexpr int RetryPauseMs[] = {500, 1000};

private:
    void ReportFailure(const QString& url, const THttpResponse& response);
    void ReportVerdict(const QString& text);
    void ReportDocument(const QString& url, const QString& error);
    bool FetchObservations(const QString& station);
    QString DefaultStation();
    void LoadForecastDocument(const NwsApiForecast& forecast);
    void SearchNearby(double latitude, double longitude);
    void SearchState(const QString& state, const QString& city);
    void SearchStation(const QString& id);
    void WritePoint(const NwsApiPoint& point);
    QString Section(const QString& key);
    void WriteNote(const QString& key, const QString& value);
    int ScaleOf(double celsius);
    QString SpeedText(const std::optional<double>& kmh);

    std::optional<NwsApiObservation> FObservation;  // only while RefreshCurrent runs
    QString FStation;                               // the station it came from
    std::optional<NwsApiForecast> FForecastDoc;     // only while RefreshForecast runs
    std::optional<NwsApiAlertCollection> FAlertDoc; // only while RefreshAlerts runs
    QString lastVerdict_;                           // the server's last refusal shown, until a success
    QMap<QString, QString> notes_;                  // the point's data while there is no configuration
    QString searchPoint_;                           // "lat,lon" of the last search by coordinates
    QStringList searchPointIds_;                    // and the stations it found
};
