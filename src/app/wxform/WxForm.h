// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/wxform/WxFormTimes.h"
#include "controls/Picture.h"
#include "services/core/ProgressSink.h"
#include "services/core/WorkEvents.h"

#include <QColor>
#include <QDateTime>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class IniFile;
class QAction;
class QIODevice;
class QMenu;
class QNetworkCookieJar;
class QPlainTextEdit;
class QScrollBar;
class QSlider;
class QTimer;
class QWheelEvent;
class RefreshTimer;
class TBalloonHints;
class TclListBox;
class TCompass;
class TCustomAlertItem;
class TCustomRxImage;
class TCustomWxService;
class TDayControl;
class TgCheckLabel;
class TgLabel;
class TGifObject;
class TImage;
class TImageButton;
class TImageGauge;
class TImageLabel;
class TImgOptionForm;
class TnControl;
class TnPageControl;
class TnScrollBox;
class TnTabControl;
class TProgressDlg;
class TSetupLookupCombo;
class TSplashScreen;
class TTemperature;
class TUiSnapshot;
class TWxSetupDlg;
class TZImage;
namespace platform {
class TrayIcon;
class WindowRecord;
} // namespace platform

// The main window's state: flags that keep handlers from re-entering and what it remembers between refreshes.
struct TWxFormState {
    // The program is ending: no minimize prompt, no more downloads of the window's own, the close goes
    // through.
    bool ClosingFlag = false;
    // A download announcing more bytes than this shows the progress dialog (lowered while setup is open).
    qint64 ProgressThreshold = wxform::NormalProgressThreshold;
    // The last automatic update check (invalid until the first), and what the update server answered then.
    QDateTime LastUpdateCheck;
    int VersionCode = 0;
    QString PromoImageURL;
    QString PromoLinkText;
    // The advisories announced so far ("event,expiry,geocode city"), in memory only.
    QStringList AdvisoryHistory;
    QString Headline; // of the advisory shown last
    bool MenuOpen = false;
    bool AlRestore = false;
    bool AlSwitch = true;
    bool AlSound = false;
    bool AlSoundAny = false;
    bool AlAnimate = false;
    bool CurrentSoundOn = true;
    bool ForecastSoundOn = false;
    bool ServiceIcons = false;
    QString UpdateBaseURL;
    int AnimationCycles = 0;
};

// The main window and conductor of the program: it owns the configuration, the one active weather service and
// the tray icon, drives the refreshes from its timers, shows their results on its pages and decides when the
// program really ends. Its parts live in this folder, one file per concern, each named WxForm + the concern:
// frame and state (WxForm, WxFormLayout), the refresh cycle (WxFormRefresh), the service (WxFormService), the
// tray (WxFormTray, WxFormTrayTemperature), progress and failures (WxFormProgress), page switching
// (WxFormPages), colours (WxFormColors), the current view (WxFormCurrentPage, WxFormCurrentView,
// WxFormConditionPictures), the forecast (WxFormForecastArea, WxFormForecastView), the advisories
// (WxFormAdvisoryPage, WxFormAdvisoryView, WxFormAdvisoryNotice), the imagery (WxFormImageryPage,
// WxFormImagery), first run (WxFormFirstRun), setup (WxFormSetup), help, About and the history window
// (WxFormHelp, WxFormWebLinks), the update check (WxFormUpdate, WxFormUpdateHttp), printing (WxFormPrint)
// and closing (WxFormClosing).
class TWxForm : public QWidget, private TWxFormState {
    Q_OBJECT
public:
    explicit TWxForm(QWidget* parent = nullptr);
    ~TWxForm() override;

    // Runs after construction: sets up the service and starts the refresh timers.
    void AfterConstruction();

    QString ProgramPath() const;
    QString ProfilePath() const;
    IniFile* Configuration() const { return Ini.get(); }
    TCustomWxService* Service() const;

    // The splash screen shown at start; the first forecast refresh waits for it to close, then frees it.
    void SetSplash(TSplashScreen* splash);
    TSplashScreen* Splash() const;

    // Test seam: when set, asked first for the service of a kind ("NWS", "TWC", "ACU", or any other); a null
    // answer falls back to the program's own classes. Returns the hook installed before.
    using ServiceClassHook =
        std::function<TCustomWxService*(const QString& kind, QObject* owner, int number, IniFile* ini)>;
    static ServiceClassHook SetServiceClassHook(ServiceClassHook hook);

    // How long the pointer must rest on the tray icon before its notice shows.
    int TrayHoverDelay = 500;
    // The window's state flags, read-only from outside.
    const TWxFormState& State() const { return *this; }
    // The advisory shown, as received (with its line breaks), for printing and mail.
    QString AdvisoryText() const { return advisoryText_; }
    // The desktop session is ending: the close that follows goes through without the minimize question.
    void MarkClosing() { ClosingFlag = true; }
    // Whether the window is the active one (between activation and deactivation).
    bool Active() const { return active_; }
    // True when the window is neither hidden to the tray nor minimized.
    bool ApplicationVisible() const;

    // ---- The theme colours (window colour, Color1, Color2) and their spreading to the controls
    QColor WindowColor() const { return windowColor_; }
    QColor Color1() const { return color1_; }
    QColor Color2() const { return color2_; }
    void SetWindowColor(const QColor& color);
    void SetColor1(const QColor& color);
    void SetColor2(const QColor& color);
    // The text colour of the day panels and the inset.
    QColor ForecastTextColor() const;

    // ---- Service set-up
    void ApplyService();
    void ApplyOptions();
    void ReadAlertOptions();
    TCustomWxService* CreateServiceByName(const QString& kind, int number);
    // The program can create the service that the configuration section describes.
    bool ServiceAvailable(const QString& section) const;
    // The user chose a service (picker, setup): true when it can be used, else a message says why not.
    bool AcceptServiceChoice(const QString& section);
    void FreeService();
    void ServiceChanged();

    // ---- Refresh cycle
    void UpdateCurrent();
    void UpdateForecast();
    void UpdateAlerts();
    void AimForecastTimer(int extraMinutes);
    bool ShowConnection();
    void BusyOn();
    void BusyOff();
    void CheckInset();

    // ---- Progress and failures
    void DownloadBegin(QObject* sender, TWorkMode mode, qint64 expected);
    void DownloadProgress(QObject* sender, TWorkMode mode, qint64 count);
    void DownloadEnd(QObject* sender, TWorkMode mode);
    void ConnectFailure(const QString& caption, const QString& message);
    TProgressDlg* ProgressDialog() const;
    // The shared progress dialog, made when first needed.
    TProgressDlg* EnsureProgressDialog();
    // Runs a handler of a timer, a click or the tray; an error that escapes it is shown in the application's
    // error dialog and the program continues.
    void Guarded(const std::function<void()>& handler);
    int OpenDocument(const QString& target);
    // A click on the service's name or logo.
    void ServiceOpenURL();
    // The History button: the service's history page in a window of its own.
    void glHistoryClick();
    // A help request: command 0 with data 0 opens the contents of the help pages in the desktop browser;
    // other requests show nothing. True when the browser started.
    bool FormHelp(int command, qintptr data);

    // ---- Tray
    platform::TrayIcon* Tray() const { return tray_.get(); }
    void TrayIconClick(Qt::MouseButton button);
    // Another start of the program found this one running and asks for its window.
    void ShowAtAnotherStart();
    void TrayIconMouseMove();
    void PopupMenuPopup();
    void MinMaxClick();
    void mSetupClick();
    void mExitClick();
    void mAboutClick();
    void UpdateTrayIcon();
    // The temperature tray picture for the caption "72°" (or the service's temperature when it is empty).
    QImage DrawTrayTemperature(const QColor& colour, qreal devicePixelRatio = 1.0);
    QIcon TrayPicture() const { return trayPicture_; }
    void TrayIconAnimate(int frame);
    int TrayFrame() const { return trayFrame_; }

    // ---- Pages
    void clPageControl1Change();
    void clPageControl1Changing(int newIndex, bool& allow);
    void TabHideShow();
    int CurrentPage() const { return currentPage_; }
    void ShowPage(int index);

    // ---- Current conditions
    void ShowCurrent();
    void ShowTemperature(int temperature, int apparent);
    void ShowWind(int degrees, const QString& speed, const QString& gust);
    void ShowHumidity(int humidity, const QString& dewPoint, const QString& pressure);
    void ShowMoonPhase();
    void ScaleClick();
    void glWindSpeedClick();
    void LoadIconLibrary();
    void FreeIconLibrary();
    bool IconLibraryLoaded() const { return !iconLibraryFile_.isEmpty(); }
    void LoadConditionIcon(const QString& text, TImage* picture, const QString& iconFile);
    static QString ConditionIconName(const QString& text, const QString& name);
    static QString GenericIconName(const QString& text, bool night);

    // ---- Forecast
    void ShowForecast();
    TDayControl* GetDayControl(int n);
    void FillDayControl(TDayControl* panel, int n);
    void TrimDayControls(int count);
    int DayControlCount() const;
    void nInsetTabClick();
    void glDetailResize();
    void InsetScrollBarChange();

    // ---- Advisories
    void ShowAlerts();
    void ShowAdvisory(const QString& headline, const QString& description, const QString& link,
                      const QDateTime& sent, const QDateTime& effective, const QDateTime& expires);
    void ClearAdvisory();
    void UpdateHistory();
    bool IsNewAdvisory();
    void NotifyAdvisories();
    void clbAdvisoriesClick();
    void glAlertLinkClick();
    // The advisory's link when it is a web address (http, https); empty otherwise.
    QString AdvisoryLink() const;
    void AlertMouseDown(QObject* sender);
    void DoDurationTimer(QObject* sender);

    // ---- Imagery
    TCustomRxImage* ImageLoop() const;
    // The image loop of the service's kind, replacing the one before; none for a kind without imagery.
    void CreateImageLoop(const QString& kind);
    void FreeImageLoop();
    void ShowImagery();
    void SelectImageSet(int key);
    void dblImagesDropDown();
    void dblImagesCloseUp();
    void dbFiltersCloseUp();
    void ZoomBarChange();
    void FWxImageZoomChange();
    void FWxImageMouseWheelDown(bool& handled);
    void FWxImageMouseWheelUp(bool& handled);
    void AnimateCheck();
    void ImgOptionsMouseUp();
    void ImgRefreshMouseUp();
    // Stops a running animation and unticks Animate (page, filter and service changes, closing).
    void StopAnimation();
    TImgOptionForm* ImgOptionForm() const { return imgOptionForm_; }

    // ---- First run and setup
    void WritePID();
    void ResetConfiguration();
    void WriteDefaultSettings();
    QString GetServiceSection();
    void ChooseService();
    // The service section names neither a location nor a forecast office.
    bool LocationMissing(const QString& section) const;
    // Opens setup on a page (0 Location, 1 Weather), runs it modally and applies what changed; nothing while
    // it is open already or the program is ending. Cancelled during start-up, it ends the program.
    void OpenSetup(int page);
    // The service asks for a setting it is missing (its OnSetupRequest).
    void SetupRequested(int page);
    // The user picked another service in the open setup dialog.
    void SetupApplied();
    bool SetupOpen() const { return setupDialog_ != nullptr; }
    TWxSetupDlg* SetupDialog() const { return setupDialog_; }

    // ---- Update check: the window's own requests to the program's update server. Each runs the event loop
    // (downloads, dialogs): re-check what you hold afterwards.
    // Called by every current-conditions refresh: checks when the last check is more than a day old.
    void DailyUpdateCheck();
    // One check; silent leaves out the "no update" message (automatic checks). A check asked for while one
    // runs is left out.
    void CheckForUpdate(bool silent);
    // The action code of the version file; fills PromoImageURL and PromoLinkText for codes above 1.
    int ReadVersionFile(const QString& path);
    // Codes 1 (a newer version: the download page opens in the browser) and 10 (a promotion on the splash
    // screen); other codes do nothing.
    void ActOnVersionCode(int code);
    // Code 21: the server's "Message.txt", first line as caption, second as message.
    void ShowServerMessage(int code);
    // GET url into sink with the window's cookies, basic authentication with `user` and the user agent
    // `agent`; true for a whole answer with status 200-202. Nothing is requested while the program is ending.
    bool OwnHttpGet(const QString& url, const QString& agent, QIODevice* sink, const QString& user,
                    qint64 sizeLimit);
    // base + name into ProfilePath + name, kept only when it arrived whole and not empty; nothing without a
    // connection.
    bool DownloadOwnFile(const QString& base, const QString& name);
    // base + name into sink, without the connection test.
    bool DownloadOwnText(const QString& base, const QString& name, QIODevice& sink);

    // ---- Printing: the Print button previews and prints the advisory shown.
    void iBtnPrintMouseUp();

    // The desktop session is ending (log-out, SIGTERM), or the user chose Exit: close without asking, saving
    // everything; dialogs that wait for an answer close first.
    void EndSession();

    // ---- Components, named as their objectName
    TnControl* nHeader;
    TgLabel* glTitle;
    TgLabel* glService;
    TImage* Logo1;
    TgLabel* glLocation;
    TgLabel* glLatitude;
    TgLabel* glLongitude;
    TImageButton* iBtnSetup;
    TImageButton* iBtnHelp;

    TnPageControl* clPageControl1;
    TnControl* CurrentTab;
    TnControl* AdvisoryTab;
    TnControl* ImageryTab;

    TnControl* nStatus;
    TgLabel* glCurrentTime;
    TgLabel* glForecastTime;
    TImageLabel* iConnected;

    TnControl* nUtility;
    TImageButton* iBtnHistory;
    TImageButton* iBtnPrint;
    TImage* WorkImage;

    // Current page
    TnControl* nConditions;
    TTemperature* Temperature;
    TgLabel* Scale;
    TgLabel* glDay;
    TgLabel* glTemperature;
    TImage* CurrentPic;
    TgLabel* glWeather;
    TgLabel* glVisibility;
    TgLabel* glHeatIndex;
    TgLabel* glWind;
    TImage* iSunUp;
    TgLabel* gLabel14;
    TgLabel* glSunRise;
    TImage* iSunDown;
    TgLabel* gLabel15;
    TgLabel* glSunDown;
    TImageGauge* HumidityGauge;
    TgLabel* gLabel4;
    TgLabel* glHumidity;
    TgLabel* gLabel5;
    TgLabel* glDewPoint;
    TgLabel* gLabel6;
    TgLabel* glBarometer;
    TgLabel* gLabel8;
    TgLabel* gLabel9;
    TgLabel* glPrecipAmount;
    TCompass* Compass;
    TgLabel* gLabel2;
    TgLabel* glWindSpeed;
    TgLabel* gLabel3;
    TgLabel* glWindGust;
    TImage* iMoon;
    TgLabel* glMoonPhase;
    TgLabel* glConstellation;
    TgLabel* glForecast;

    // Forecast area
    TnControl* nForecast;
    TnScrollBox* nForecasts;
    QWidget* InsetSpacer;
    TnTabControl* nInset;
    TgLabel* glDetail;
    TImage* InsetImage;
    QScrollBar* InsetScrollBar;
    TImage* iDayEdge;

    // Advisory page
    TgLabel* gLabel7;
    TclListBox* clbAdvisories;
    TgLabel* glStartTime;
    TgLabel* glEffective;
    TgLabel* gLabel12;
    TgLabel* glExpires;
    TgLabel* glAlertLink;
    TgLabel* glHeadline;
    QPlainTextEdit* mAdvisory;
    TImage* Image1;
    TgLabel* glAdvisories1;
    TgLabel* glAdvisories2;
    TgLabel* alBottomEdge;

    // Imagery page
    TZImage* FWxImage;
    TImage* ImageLegend;
    TSetupLookupCombo* dbFilters;
    TSetupLookupCombo* dblImages;
    TnControl* ImageryGroup;
    TgLabel* gLabel11;
    QSlider* ZoomBar;
    TgCheckLabel* Animate;
    TImageButton* iBtnImgOptions;
    TImageButton* iBtnImgRefresh;
    TImageLabel* imgFlood;
    TImageLabel* imgHazardous;
    TImageLabel* imgMarine;
    TImageLabel* imgTornado;
    TImage* ImageryAd;
    TgLabel* ilBottomEdge;

    // Tray menu
    QMenu* PopupMenu;
    QAction* mTitle;
    QAction* mMinMax;
    QAction* mAbout;
    QAction* mSetup;
    QAction* mExit;

    TBalloonHints* BalloonHints;
    RefreshTimer* CurrentTimer;
    RefreshTimer* ForecastTimer;
    RefreshTimer* AlertTimer;
    RefreshTimer* InsetTimer;
    // Ends an advisory announcement (30 s).
    QTimer* DurationTimer;
    // Steps the tray animation (192 ms).
    QTimer* TrayAnimationTimer;

    // Image lists drawn from the program's artwork.
    const TImageList& GlyphImages() const { return glyphImages_; }
    const TImageList& MoonImages() const { return moonImages_; }
    QIcon MsgImage(int index) const;

    static constexpr int InsetOpenWidth = 188;
    static constexpr int InsetClosedWidth = 4;

signals:
    void Closed();
    // A display finished: "current", "forecast" or "alerts".
    void Displayed(const QString& what);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // One kind of refresh: whether it runs, and whether it was asked for again while it ran.
    struct RefreshState {
        bool running = false;
        bool askedAgain = false;
    };
    template <class Refresh> void RunRefresh(RefreshState& state, RefreshTimer* timer, Refresh&& refresh);

    // Layout
    void BuildImageLists();
    void BuildBalloonHints();
    void BuildHeader();
    void PlaceCoordinates();
    void BuildStatus();
    void BuildUtility();
    void BuildPages();
    void BuildCurrentPage();
    void BuildForecastArea();
    void BuildAdvisoryPage();
    void BuildImageryPage();
    void BuildImageryGroup();
    void ShowImageChoice();
    // A wheel turn over the Imagery page goes to the picture first; true when it took it.
    bool ImageryWheel(QObject* watched, QEvent* event);
    void WireImageLoop();
    void BuildTray();
    void LayoutForecastArea();
    void SetInsetWidth(int width);
    void WireCurrentClicks();

    // Service wiring
    void WireService();
    void SelectServiceRows();
    TCustomWxService* ServiceFromHook(const QString& kind, QObject* owner, int number, IniFile* ini) const;

    // Which service can be used (WxFormServiceChoice)
    QString ServiceKind(const QString& section) const;
    QString ServiceTitle(const QString& section) const;
    QString FirstAvailableSection() const;
    void RefuseService(const QString& section, const QString& instead);
    QString UsableSection(QString section, bool fromPicker);

    // Window states
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void ShowApplication();
    void HideApplication();
    void CloseSplash();

    // Colours
    void SpreadWindowColor();
    void SpreadColor1();
    void SpreadColor2();
    void ColorDayControl(TDayControl* panel);

    // Advisories
    // The advisories of the list's rows, in order.
    QList<const TCustomAlertItem*> ListedAdvisories() const;
    // The first listed advisory the history does not know; null when all are known.
    const TCustomAlertItem* NewAdvisory() const;
    void PlayAdvisorySound();
    void StartTrayAnimation();
    void StopTrayAnimation();
    void ShowTrayBalloon(const QString& title, const QString& text, int kind, int ms);

    void SetTrayPicture(const QIcon& icon);
    void InstallProgressSink();
    void NoteDisplayed(const QString& what);

    // Setup
    void ApplySetupChanges(const TWxSetupDlg& dialog);

    // Update check
    QString UpdateUserName() const;
    bool DownloadPromotion();

    // Printing
    QStringList PrintLines() const;
    void EndStartup();

    std::unique_ptr<IniFile> Ini;
    std::unique_ptr<platform::WindowRecord> record_;
    std::unique_ptr<platform::TrayIcon> tray_;
    std::unique_ptr<TUiSnapshot> snapshot_;
    QPointer<TSplashScreen> splash_;
    QPointer<TCustomWxService> service_;
    QPointer<TCustomRxImage> imageLoop_;
    TImgOptionForm* imgOptionForm_ = nullptr; // a tool window of this one
    QString imageComboText_;
    // The description of the advisory shown, as received; the memo shows it reflowed.
    QString advisoryText_;
    QPointer<TProgressDlg> progress_;
    std::unique_ptr<TProgressSink> progressSink_;
    TGifObject* busy_ = nullptr;
    TImageList glyphImages_;
    TImageList moonImages_;
    TImageList buttonImages_;
    QList<QIcon> msgImages_;
    QIcon trayPicture_;
    QColor windowColor_;
    QColor color1_;
    QColor color2_;
    int currentPage_ = 0;
    int returnPage_ = 0;
    int trayFrame_ = -1;
    bool active_ = false;
    bool trayClickGuard_ = false;
    RefreshState current_;
    RefreshState forecast_;
    RefreshState alerts_;
    TWxSetupDlg* setupDialog_ = nullptr;
    // The user cancelled setup: the service's own requests for it wait until setup ends with OK.
    bool setupDeclined_ = false;
    bool failureDialogOpen_ = false;
    bool updateCheckRunning_ = false;
    // The cookies of the window's own requests (CookieManager).
    QNetworkCookieJar* cookies_ = nullptr;
    int iconLibraryUsers_ = 0;
    bool destroyed_ = false;
    bool placed_ = false;
    QString iconLibraryFile_;
};
