// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/WxService.h"
#include "services/core/XmlText.h"
#include "services/twc/TwcSearch.h"
#include "services/twc/TwcWeather.h"

#include <QHash>
#include <QPointer>
#include <memory>
#include <optional>
#include <utility>

// The Weather Channel: current conditions, a forecast of up to ten days, severe-weather alerts and location
// search from its XML data feed. Every answer is parsed into the typed model of TwcWeather.h / TwcSearch.h;
// WeatherRoot holds the weather document only while a refresh or a location lookup runs, so the
// current-conditions readers answer from the document inside the window's "loaded" handler and return their
// defaults outside it. A request that fails, or an answer that is not the document asked for, fires
// OnConnectFailure (no "loaded" event) and the data of the last good refresh stays.
class TTWCService : public TCustomWxService {
    Q_OBJECT
public:
    explicit TTWCService(QObject* Owner);
    ~TTWCService() override;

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
    int GetMaxForecastDays() override;
    QString GetCurrentPageURL() override;
    QString GetForecastPageURL() override;
    QString GetHistoryURL() override;
    void LoadForecast() override;
    void LoadAlerts() override;
    void Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                const QString& Zipcode, const QString& Location) override;
    void GetLocationInfo(const QString& ID, TWxLocationRec& Rec) override;
    void DoSetupRequest(int Page) override;
    void RefreshCurrent() override;
    void RefreshForecast() override;
    void RefreshAlerts() override;

    // Request addresses; empty without a location (the feed's two then ask for setup first).
    virtual QString GetCurrentURL();
    virtual QString GetForecastURL();
    virtual QString GetAlertsURL();

    QString BuildFeedURL(const QString& Query);
    // The feed's answer to a refused request is shown (information icon) and counts as a failure.
    bool CheckServerFault(const QString& Text);
    // Downloads into the cache and parses; null (after the failure was reported) when there is no usable XML.
    TXmlDocument LoadDocument(const QString& URL, const QString& FileName);
    // The weather document of an answer; null after reporting an answer that is none.
    std::shared_ptr<const TWChWeather> LoadWeather(const QString& URL, const QString& FileName);
    // The expiry of an alert, from its headline; Key names the alert across refreshes.
    QDateTime AlertExpiry(const TWChAlert& Alert, const QString& Key);
    // Moves the icon folder of the service's earlier short name ("Images/WCh") to "Images/TWC".
    void RenameImageFolder();

    // The icon file of a condition code: "na.png" for none, the web set's two-digit names ("05.png") unless
    // the large local set is chosen ("5.png").
    QString IconFileName(const QString& Code) const;
    // The icon server's folder of the chosen set, with a trailing "/".
    QString IconBaseURL() const;
    QString IconSizeDir() const;

    std::shared_ptr<const TWChWeather> WeatherRoot; // only while a refresh or a lookup runs
    std::shared_ptr<const TWChSearch> SearchRoot;   // only while a search runs
    QString ObservationText;                        // date text of the last observation
    QDateTime ObservationDate;
    QString ForecastIssued; // issue time of the last forecast, XML date-time text
    // Index into IconSizeDirs: 9 the web icon set, 12 the large local one.
    int IconSet = 12;

    static const QString TWCName;
    static const QString PartnerId;
    static const QString AccessKey;
    static const QStringList IconSizeDirs;

    // How the alerts of this run were first seen: their expiry when the headline names none stays put
    // across refreshes, and a headline whose expiry does not read is reported once.
    struct SeenAlert {
        QDateTime firstSeen;
        bool reported = false;
    };
    QHash<QString, SeenAlert> SeenAlerts;

private:
    // Sets WeatherRoot for one scope and puts back what it held: a refresh of another kind may run inside
    // this one's downloads, and must not leave its document (or none) behind.
    class RootScope {
    public:
        RootScope(TTWCService& service, std::shared_ptr<const TWChWeather> root)
            : service_(&service)
            , previous_(std::exchange(service.WeatherRoot, std::move(root))) {}
        ~RootScope() {
            if (service_)
                service_->WeatherRoot = std::move(previous_);
        }
        RootScope(const RootScope&) = delete;
        RootScope& operator=(const RootScope&) = delete;

    private:
        QPointer<TTWCService> service_;
        std::shared_ptr<const TWChWeather> previous_;
    };
    // LoadForecast from weather; false, with the forecast on show left alone, when it has no period to show.
    bool LoadForecastFrom(const TWChWeather& weather);
    QString CredentialSuffix() const;
    QString EncodedLocation();
    void Fail(const QString& URL, const QString& Reason);
};
