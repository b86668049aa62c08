// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/Alerts.h"
#include "services/core/Forecasts.h"
#include "services/core/HttpClient.h"
#include "services/core/WorkEvents.h"
#include "services/core/WxLocationRec.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>

class IniFile;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TConnectEvent = std::function<void(const QString& Caption, const QString& Message)>;
using TSetupRequestEvent = std::function<void(int Page)>;

// The abstract weather service. Exactly one concrete service is alive at a time; the main window creates it,
// attaches its events and drives it with timers. Settings live in the service's own section of the shared
// configuration ("Service" + Index) and in "Wx", and are re-read on every access. Downloads block their
// caller but keep the event loop running, so a handler may run while one waits: a service that such a handler
// replaces must be released with deleteLater(), and callers re-check it (QPointer) after any call that
// downloads. Calls that run the event loop: Download, DownloadLines, PostForm, GetGraphic, CheckHost,
// CheckConnection, Search, GetLocationInfo, GetLocationInfoAt and the three Refresh operations (and, through
// OnChange, SetScale and SetSpeed where a handler refreshes). Network operations never throw; they return
// false and raise OnConnectFailure. Reading a downloaded file back may throw EFileError (see DownloadLines).
class TCustomWxService : public QObject {
    Q_OBJECT
public:
    explicit TCustomWxService(QObject* Owner);
    ~TCustomWxService() override;

    // Creates a service of class Service owned by Owner (its Qt parent; without one the caller owns it), then
    // sets its Index and configuration. Release a service that a handler replaces with deleteLater().
    template <class Service> static Service* CreateService(QObject* Owner, quint8 Index, IniFile* Ini) {
        auto* service = new Service(Owner);
        service->FIndex = Index;
        service->SetIniFile(Ini);
        return service;
    }

    // Events; unassigned ones are not called.
    TNotifyEvent OnChange;
    TNotifyEvent OnCurrentLoaded;
    TNotifyEvent OnForecastLoaded;
    TNotifyEvent OnAlertsLoaded;
    TConnectEvent OnConnectSuccess; // Caption "Connect Success!"
    TConnectEvent OnConnectFailure; // Caption "Connect Failure"; Message "URL : status line or error"
    TSetupRequestEvent OnSetupRequest;
    TNotifyEvent OnAllowTempChange;
    TNotifyEvent OnShowInsetChange;
    TWorkBeginEvent OnWorkBegin;
    TWorkEvent OnWork;
    TWorkEndEvent OnWorkEnd;

    // Plain fields and their non-virtual accessors.
    quint8 GetIndex() const { return FIndex; }
    QString GetTitle() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    bool GetConnected() const { return FConnected; }
    // True while the service makes a request whose answer is optional: its failure leaves only a few fields
    // empty (the worded forecast, sun and moon times, a station-search page). A client that reports
    // connection failures may count those as warnings.
    bool InOptionalRequest() const { return FOptionalRequests > 0; }
    IniFile* GetIniFile() const { return FIniFile; }
    bool GetAllowTemp() const { return FAllowTemp; }
    void SetAllowTemp(bool Value);
    bool GetShowInset() const { return FShowInset; }
    void SetShowInset(bool Value);
    TForecasts* Forecasts() const { return FForecasts.get(); }
    TAlerts* Alerts() const { return FAlerts.get(); }
    QImage& CurrentIconPicture() { return FCurrentIconPicture; }
    QImage& LogoPicture() { return FLogoPicture; }
    QString CurrentIconName;
    QString CurrentIconURL;
    // The results of the last search, sorted by name without regard to case; SearchIDs()[i] belongs to
    // SearchNames()[i]. Results are collected as they come and sorted once, when first read.
    const QStringList& SearchNames() const;
    const QStringList& SearchIDs() const;
    // A search keeps at most MaxSearchResults entries; true when more matched than were kept.
    static constexpr int MaxSearchResults = 5000;
    bool SearchResultsCapped() const { return FSearchCapped; }
    // The message a search ends with: "N Station(s) found, matching all or some of the information
    // provided.", and a second line when more matched than were kept.
    QString SearchResultText() const;

    // Settings backed by the configuration: each getter re-reads it when the section exists.
    QString GetName();
    void SetName(const QString& Value);
    QString GetHttpBase();
    int GetPort();
    QString GetXmlPath();
    QString GetHtmlPath();
    QString GetSeekPath();
    QString GetLocation();
    void SetLocation(const QString& Value);
    bool GetUseCity();
    bool GetUseCounty();
    bool GetUseState();
    bool GetUsePostal();
    QString GetLatitude();
    // Location, Latitude, Longitude and StateCode are checked (LocationRules): a value that could change a
    // request's address is stored as empty. Coordinates are normalised first (NormalizeCoordinate).
    void SetLatitude(const QString& Value);
    QString GetLongitude();
    void SetLongitude(const QString& Value);
    QString GetStateCode();
    void SetStateCode(const QString& Value);
    QString GetCountyCode();
    void SetCountyCode(const QString& Value);
    QString GetCityName();
    void SetCityName(const QString& Value);
    int GetNumDays();
    bool GetPeriods12();
    quint8 GetScale();
    quint8 GetSpeed();

    // The per-user data folder (with a trailing "/"): downloads go below it.
    QString GetDataPath() const;
    // A server address that is not one of the section's own keys: the configuration's [Endpoints] value for
    // Key (Endpoints::NwsForecast, …), else the compiled one.
    QString GetEndpoint(const QString& Key) const;

    // Blocking HTTP (runs the event loop); only while Connected. Paths are relative to the data folder; "\"
    // counts as "/".
    bool Download(const QString& URL, const QString& SubDir, const QString& FileName,
                  qint64 SizeLimit = HttpLimits::Document);
    // Download a page into the cache (under the page cap) and read the file's lines (the file is deleted
    // afterwards unless AllowTemp). A successful download with an empty body leaves no file: the read then
    // throws EFileError.
    bool DownloadLines(const QString& URL, const QString& FileName, QStringList& Lines);
    // Posts Lines ("key=value" each) as a form; on an answer, Lines becomes the answer's lines.
    bool PostForm(const QString& URL, QStringList& Lines);
    // Path: a relative file name, optionally with sub-folders. Loads the picture from the program's folder,
    // else the data folder, else downloads URL + file name into the data folder. A picture that does not load
    // is reported, its downloaded copy deleted, and the placeholder "na.jpg" shown instead; the result is
    // then false.
    bool GetGraphic(const QString& URL, const QString& Path, QImage& Picture);
    void AddSearchResult(const QString& Text, const QString& ID);
    // Miles to kilometres (Speed non-zero) as integer text; unchanged text when Speed is 0.
    QString ToMetricSpeed(const QString& Text);

    // The virtual interface, in its fixed order.
    virtual QString GetIniFileName() const;
    virtual void SetIniFile(IniFile* Ini);
    virtual QString GetSectionName() const;
    virtual void SetScale(quint8 Value);
    virtual void SetSpeed(quint8 Value);
    virtual QString GetLocationName();
    virtual QImage* GetCurrentIcon();
    virtual QImage* GetLogo();
    virtual int GetTemperature();
    virtual int GetApparentTemp();
    virtual int GetHumidity();
    virtual QString GetDewPoint();
    virtual QString GetPressure();
    virtual QString GetPrecipitation();
    virtual QString GetWindSpeed();
    virtual int GetWindDirection();
    virtual QString GetWindGust();
    virtual QString GetSunrise();
    virtual QString GetSunset();
    virtual QString GetMoonPhase();
    virtual QString GetConditions();
    virtual QString GetVisibility();
    virtual QString GetFeelsLike();
    virtual QString GetWindText();
    virtual QString GetObservationTime();
    virtual QString GetForecastTime();
    virtual int GetMaxForecastDays();
    virtual int GetRadar();
    virtual void SetRadar(int Value);
    virtual QString GetCurrentPageURL();
    virtual QString GetForecastPageURL();
    virtual QString GetHistoryURL();
    virtual QString GetAppPath() const;
    virtual bool CheckConnection();
    virtual void LoadForecast();
    virtual void LoadAlerts();
    virtual void DoAllowTempChange();
    virtual void DoShowInsetChange();
    virtual void DoConnectSuccess(const QString& Message);
    virtual void DoConnectFailure(const QString& Message);
    virtual void DoChange();
    virtual void DoCurrentLoaded();
    virtual void DoForecastLoaded();
    virtual void DoAlertsLoaded();
    virtual bool CheckHost(const QString& URL);
    virtual QString GetCacheDir() const;
    virtual void ClearCache();
    virtual void Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                        const QString& Zipcode, const QString& Location);
    virtual void GetLocationInfo(const QString& ID, TWxLocationRec& Rec);
    virtual void GetLocationInfoAt(int Index, TWxLocationRec& Rec);
    virtual void SaveSettings();
    virtual void LoadSettings();
    virtual void DoSetupRequest(int Page);
    virtual void RefreshCurrent();
    virtual void RefreshForecast();
    virtual void RefreshAlerts();

protected:
    // Reads a string or flag of the service's section into field when the configuration has that section.
    QString& ReadSectionString(const QString& Key, QString& Field, const QString& Default = QString());
    bool& ReadSectionBool(const QString& Key, bool& Field);
    // Marks the requests made while it lives as optional (InOptionalRequest).
    class OptionalRequests {
    public:
        explicit OptionalRequests(TCustomWxService* service);
        ~OptionalRequests();
        OptionalRequests(const OptionalRequests&) = delete;
        OptionalRequests& operator=(const OptionalRequests&) = delete;

    private:
        QPointer<TCustomWxService> service_; // a nested loop may release the service meanwhile
    };

    // Value when it is valid for the location setting Key (see LocationRules), else empty.
    static QString Checked(const char* Key, const QString& Value);
    // The ini-backed setter: an equal value changes nothing; otherwise store, write, DoChange.
    void WriteSectionString(const QString& Key, QString& Field, const QString& Current, const QString& Value);
    // The connection message's text: URL, " : " and the status line or error.
    static QString ConnectText(const QString& URL, const THttpResponse& Response);
    // An HTTP client with the service's user agent and progress events.
    std::unique_ptr<THttpClient> MakeClient(int MaxRedirects, qint64 SizeLimit);

    quint8 FIndex = 0;
    QString FName;
    QString FTitle;
    QString FHttpBase;
    int FPort = 0;
    QString FXmlPath;
    QString FHtmlPath;
    QString FSeekPath;
    bool FConnected = false;
    int FOptionalRequests = 0;
    QString FLocation;
    bool FUseCity = false;
    bool FUseCounty = false;
    bool FUseState = false;
    bool FUsePostal = false;
    QString FLatitude;
    QString FLongitude;
    QString FStateCode;
    QString FCountyCode;
    QString FCityName;
    IniFile* FIniFile = nullptr;
    int FNumDays = 0;
    bool FPeriods12 = false;
    quint8 FScale = 0;
    quint8 FSpeed = 0;
    int FRadar = 0;
    std::unique_ptr<TForecasts> FForecasts;
    std::unique_ptr<TAlerts> FAlerts;
    bool FAllowTemp = false;
    bool FShowInset = false;
    QImage FCurrentIconPicture;
    QImage FLogoPicture;
    mutable QStringList FSearchNames;
    mutable QStringList FSearchIDs;
    mutable bool FSearchSorted = true;
    QSet<QString> FSearchFolded; // the names kept, case-folded: a name listed once is not listed again
    bool FSearchCapped = false;

private:
    QString GraphicFolder(const QString& URL, const QString& rel, const QString& file);
    bool LoadGraphicFrom(const QString& FileName, QImage& Picture);
    void ReportGraphicError();
    void SortSearchResults() const;
};
