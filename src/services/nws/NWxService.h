// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/WxService.h"
#include "services/core/XmlText.h"
#include "services/nws/NwsCapDocument.h"
#include "services/nws/NwsCurrentObservation.h"
#include "services/nws/NwsDwml.h"
#include "services/nws/NwsStationIndex.h"

#include <optional>

// The US National Weather Service: current observations of one station, the station index and station search,
// the by-day forecast with its worded text, a state's advisories, and sun and moon times from the
// observatory. Documents live only for one refresh; what the window needs is read inside the "loaded"
// handlers. A document or page that does not hold what is read from it ends that refresh with a message, and
// the data of the last good refresh stays.
class TNWxService : public TCustomWxService {
    Q_OBJECT
public:
    explicit TNWxService(QObject* Owner);
    ~TNWxService() override;

    // Current conditions.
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

    // Shared by the refreshes.
    QString GetCurrentURL();
    // Downloads into the cache, refuses a SOAP fault and parses; false (after the failure was reported) when
    // the download failed or the answer is a fault. An empty answer, or one that is not XML, throws
    // EServiceError.
    bool FetchDocument(const QString& URL, const QString& FileName, TXmlDocument& Doc);
    // The station index, downloaded at most about every three days.
    const NwsStationIndex& GetStationIndex();
    QString GetSite();
    QString GetRegionCode();

    // Forecast.
    QString BuildForecastURL(bool Periods12, const QDateTime& StartTime);
    QString GetForecastURL();
    QString GetTextForecastURL();
    bool CheckSoapFault(const QString& Text);
    int ConvertTemperature(int Value);

    // Advisories.
    QString GetAlertURL();

    // Sun and moon. LoadSunMoon throws EServiceError when the page has a time it cannot read (the texts read
    // before it are kept); RefreshSunMoon, run by RefreshCurrent, notes that and goes on.
    void RefreshSunMoon();
    void LoadSunMoon(QStringList& Lines);

    QString ObservationTimeText;
    QString HistoryURL;
    QString ForecastTimeText;
    QString SunriseText;
    QString SunsetText;
    QString MoonPhaseText;
    QStringList PageLines; // the last NCDC page

    static const QString NWSName;

private:
    void RefreshCurrentDocument();
    QStringList WordedForecast();
    void LoadForecastDocument(const NwsDwml& dwml);
    void SearchIndex(const QString& CityName, const QString& StateCode, const QString& Location);
    void SearchNcdc(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                    const QString& Zipcode, const QString& Location);
    QString NcdcQuery(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                      const QString& Zipcode, const QString& Location);
    void ReleaseStationIndex();
    std::optional<NwsStationIndex> FetchStationIndex();
    std::optional<NwsCurrentObservation> FCurrent; // only while RefreshCurrent runs
    std::optional<NwsStationIndex> FStationIndex;  // only during one search or resolution
    QString FSite;
};
