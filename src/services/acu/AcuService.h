// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/acu/AcuAlertList.h"
#include "services/acu/AcuDocument.h"
#include "services/core/WxService.h"
#include "services/core/XmlText.h"

#include <memory>

// AccuWeather: one weather document carries the current conditions, the place, the address of the advisory
// page and the forecast days, so one request serves the current-conditions and the forecast refresh (at most
// one request per five minutes of the observation time). The advisories are scanned from that HTML page; the
// location search has a document of its own. Documents live only for one refresh: the current-conditions
// readers answer from the document inside OnCurrentLoaded and their defaults otherwise.
//
// A document that does not hold what is read from it (an empty answer, text that is not XML, another kind of
// document, a forecast value that is not a number) ends that refresh through OnConnectFailure with the
// address and the reason, and the data of the last good refresh stays. The feed's own error document is
// shown in the message dialog.
class TAcuService : public TCustomWxService {
    Q_OBJECT
public:
    explicit TAcuService(QObject* Owner);
    ~TAcuService() override;

    void SetScale(quint8 Value) override;
    void SetSpeed(quint8 Value) override;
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

    // The request of the weather document (the same for both refreshes) and the advisory page.
    virtual QString GetCurrentURL();
    virtual QString GetForecastURL();
    virtual QString GetAlertsURL();

    // The feed server's weather address with Query.
    QString BuildFeedURL(const QString& Query);
    // True (after showing its message) when Text is the feed's error document.
    bool CheckServerFault(const QString& Text);
    // Downloads URL into the cache as FileName and parses it into Document. False when the download failed
    // (already reported) or the answer is the feed's error document; throws EServiceError for an answer that
    // is empty or not XML.
    bool LoadDocument(const QString& URL, const QString& FileName, TXmlDocument& Document);

    // "Last Updated" text of the last observation ("12/14/26 10:53:00"); empty until the first document.
    QString ObservationText;
    QString PageURL;        // the current-conditions page of the last document
    QString ForecastIssued; // XML Schema date-time of the forecast on show
    QString AlertsURL;      // the advisory page; empty while no advisory is active
    int IconSet = 0;

    static const QStringList IconSetNames;
    static const QString AcuName;

private:
    bool ObservedRecently() const;
    void ReadObservationTime(const QString& Text);
    void ReadWeather(const QString& URL);
    // LoadForecast; false when the document holds no period to show (the forecast on show then stays).
    bool ReadForecast();
    void ReadDocument(const IAcuWeather& Root);
    void StoreCoordinate(const QString& Key, const QString& Value);
    void ReportDocumentError(const QString& URL, const QString& Reason);
    // Index: the day's position in the document, for messages.
    ForecastPeriod AddForecastPeriod(const AcuDay& Day, bool Night, int Index) const;
    void ReadCityList();
    QString IconFile(int Icon) const;
    QString IconBase() const;
    bool DownloadPage(const QString& URL, const QString& FileName, QStringList& Lines);

    IAcuCurrent Current() const { return WeatherRoot.GetCurrentConditions(); }

    TXmlDocument CurrentDoc; // only while a weather document is read
    IAcuWeather WeatherRoot;
    TXmlDocument SearchDoc; // only while a search runs
    IAcuSearch SearchRoot;
    std::unique_ptr<TAcuAlertList> AlertList; // only while the advisory page is read
    QDateTime FObservedAt;
    bool FReading = false; // a weather document is being read: a nested refresh waits for the next tick
};
