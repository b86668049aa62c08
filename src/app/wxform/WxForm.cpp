// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"

#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/UiSnapshot.h"
#include "app/wxform/ForecastBalloon.h"
#include "app/wxform/RefreshTimer.h"
#include "art/ImageLists.h"
#include "art/TrayArt.h"
#include "controls/Colors.h"
#include "data/DataMod.h"
#include "data/IniFile.h"
#include "imagery/core/CustomRxImage.h"
#include "imagery/widgets/BusyArt.h"
#include "imagery/widgets/GifObject.h"
#include "imagery/widgets/ProgressDlg.h"
#include "notices/BalloonHints.h"
#include "platform/Paths.h"
#include "platform/TrayIcon.h"
#include "platform/WindowRegistry.h"
#include "services/core/WxService.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

// An image list whose pictures are drawn from the artwork at the density of the screen that shows them.
TImageList ArtImageList(art::ImageList list) {
    // Each picture is registered under a key built from the list and the index and is drawn on
    // demand at the painter's pixel ratio, so it stays sharp at any screen density.
    const QSize size = art::ImageListSize(list);
    TImageList images(size.width(), size.height());
    for (int i = 0; i < art::ImageListCount(list); ++i)
        images.Add(TPicture::FromArt(QStringLiteral("list%1-%2").arg(int(list)).arg(i), size,
                                     [list, i](QPainter& painter, QSize target) {
                                         painter.drawImage(
                                             QRect(QPoint(0, 0), target),
                                             art::ImageListPicture(list, i, PaintRatio(painter)));
                                     }));
    return images;
}

} // namespace

TWxForm::TWxForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , record_(std::make_unique<platform::WindowRecord>(QStringLiteral("TWxForm"), QStringLiteral("WxForm")))
    , windowColor_(clr::Navy)
    , color1_(clr::SkyBlue)
    , color2_(clr::MoneyGreen) {
    setObjectName(QStringLiteral("WxForm"));
    setWindowTitle(QStringLiteral("WxForm"));
    setWindowIcon(art::AppIcon());
    // A fixed 600 by 490 window whose navy background Qt fills itself.
    setFixedSize(600, 490);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, clr::Navy);
    setPalette(navy);
    setAutoFillBackground(true);

    // The image lists come first, because the balloon hints take their icons from msgImages_,
    // which must be filled by then.
    BuildImageLists();
    BuildBalloonHints();
    BuildHeader();
    BuildPages();
    BuildStatus();
    BuildUtility();
    BuildCurrentPage();
    BuildForecastArea();
    BuildAdvisoryPage();
    BuildImageryPage();
    BuildTray();
    // Colours are spread after every part exists, so each control built above receives them.
    SpreadWindowColor();
    SpreadColor1();
    SpreadColor2();

    busy_ = new TGifObject(this);
    busy_->setObjectName(QStringLiteral("BusyAnimation"));
    busy_->SetImage(WorkImage);
    // The busy frames are built for the work image's size at the window's current pixel ratio; the
    // animation is left stopped here.
    busy_->SetFrames(BusyFrames(WorkImage->size(), devicePixelRatioF(), QColor(30, 80, 170)));
    busy_->SetInterval(60);
    busy_->Stop();

    // Each refresh timer starts disabled, calls its handler through Guarded and is first enabled
    // in AfterConstruction; the interval constants come from WxFormTimes.
    auto makeTimer = [this](const char* name, int interval, void (TWxForm::*handler)()) {
        auto* timer = new RefreshTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->SetInterval(interval);
        timer->OnTimer = [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
        return timer;
    };
    CurrentTimer = makeTimer("CurrentTimer", wxform::FirstCurrentIntervalMs, &TWxForm::UpdateCurrent);
    ForecastTimer = makeTimer("ForecastTimer", wxform::FirstForecastIntervalMs, &TWxForm::UpdateForecast);
    AlertTimer = makeTimer("AlertTimer", wxform::AlertIntervalMs, &TWxForm::UpdateAlerts);
    InsetTimer = makeTimer("InsetTimer", wxform::InsetCheckIntervalMs, &TWxForm::CheckInset);
    // The duration timer is a plain repeating QTimer with the announcement interval; it is not
    // started here.
    DurationTimer = new QTimer(this);
    DurationTimer->setObjectName(QStringLiteral("DurationTimer"));
    DurationTimer->setInterval(wxform::AnnouncementMs);
    connect(DurationTimer, &QTimer::timeout, this,
            [this] { Guarded([this] { DoDurationTimer(DurationTimer); }); });

    InstallProgressSink();
    // Queued: the request arrives inside the socket's handler, and showing the window refreshes the forecast.
    record_->OnShowRequest = [this] { QTimer::singleShot(0, this, [this] { ShowAtAnotherStart(); }); };

    // The ini file lies in the profile path under the configuration file's name.
    Ini = std::make_unique<IniFile>(ProfilePath() + ConfigurationFileName());
    WritePID();
    snapshot_ = TUiSnapshot::FromEnvironment(this);
}

// FormDestroy runs while every member still exists, before they are torn down.
TWxForm::~TWxForm() {
    FormDestroy();
}

QString TWxForm::ProgramPath() const {
    return platform::ProgramPath();
}

QString TWxForm::ProfilePath() const {
    return platform::ProfilePath();
}

void TWxForm::SetSplash(TSplashScreen* splash) {
    splash_ = splash;
}

TSplashScreen* TWxForm::Splash() const {
    return splash_;
}

TCustomWxService* TWxForm::Service() const {
    return service_;
}

TProgressDlg* TWxForm::ProgressDialog() const {
    return progress_;
}

void TWxForm::BuildImageLists() {
    glyphImages_ = ArtImageList(art::ImageList::GlyphImages);
    moonImages_ = ArtImageList(art::ImageList::MoonImages);
    buttonImages_ = ArtImageList(art::ImageList::ButtonImages);
    // Message pictures are kept as icons holding 1x and 2x pixmaps, so each screen gets the
    // density it needs.
    for (int i = 0; i < art::ImageListCount(art::ImageList::MsgImages); ++i) {
        QIcon icon;
        for (qreal ratio : {1.0, 2.0})
            icon.addPixmap(QPixmap::fromImage(art::ImageListPicture(art::ImageList::MsgImages, i, ratio)));
        msgImages_.append(icon);
    }
}

// Every control hint shows as a balloon in the window's style; the forecast panels use their own balloon.
void TWxForm::BuildBalloonHints() {
    BalloonHints = new TBalloonHints(this);
    BalloonHints->setObjectName(QStringLiteral("BalloonHints"));
    BalloonHints->SetAlphaBlend(true);
    BalloonHints->SetAlphaValue(wxform::HintAlpha);
    BalloonHints->SetColor(SysColor::InfoBk());
    BalloonHints->SetIcon(ikInformation);
    BalloonHints->SetHeader(QStringLiteral("Click here to. . ."));
    BalloonHints->SetImages(msgImages_.mid(0, 5));
    BalloonHints->SetShowHeader(true);
    BalloonHints->SetShowIcon(true);
    BalloonHints->SetPlaySound(false);
    // TDayControl names this class in its HintWindowClass property, so its hints build a new
    // TForecastBalloon.
    BalloonHints->RegisterHintWindowClass(QStringLiteral("TForecastBalloon"),
                                          [] { return std::make_unique<TForecastBalloon>(); });
}

// An index outside the list gives an empty icon.
QIcon TWxForm::MsgImage(int index) const {
    return msgImages_.value(index);
}

// A service that was just chosen, or has no place to report on yet, starts with setup on its Location page.
void TWxForm::AfterConstruction() {
    // ApplyService runs first so the location check looks at the service it chose.
    Guarded([this] { ApplyService(); });
    if (service_ && !ClosingFlag && LocationMissing(service_->GetSectionName()))
        Guarded([this] { OpenSetup(0); });
    // A close asked for during setup leaves the timers disabled.
    if (ClosingFlag)
        return;
    // Enabling a timer that has never ticked fires it at once, unless CountAsTick was called on it
    // before.
    CurrentTimer->SetEnabled(true);
    ForecastTimer->SetEnabled(true);
    AlertTimer->SetEnabled(true);
    InsetTimer->SetEnabled(true);
    // Moves the data module's image set to the record named like the looping image, comparing
    // names without regard to case.
    if (TData* data = TData::Instance(); data && imageLoop_)
        data->ImageSet()->Locate(QStringLiteral("Name"), imageLoop_->ImageName, {.caseInsensitive = true});
}

// active_ follows the activation events as they pass; each event then goes on to QWidget.
bool TWxForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        active_ = true;
    else if (event->type() == QEvent::WindowDeactivate)
        active_ = false;
    return QWidget::event(event);
}

void TWxForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The window title is mirrored into the window record; the hide to the tray is queued so it
    // runs after the state change has been handled.
    if (event->type() == QEvent::WindowTitleChange && record_)
        record_->SetCaption(windowTitle());
    // The minimize box hides the program to the tray.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && tray_ && tray_->IsVisible() &&
        tray_->Available())
        QTimer::singleShot(0, this, [this] { HideApplication(); });
}

bool TWxForm::ApplicationVisible() const {
    return isVisible() && !isMinimized();
}

void TWxForm::ShowApplication() {
    // Centres the window on its screen's available area only on the first show; later shows keep
    // its current position.
    if (!placed_) {
        placed_ = true;
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // showNormal also restores a minimized window before it is raised and activated.
    showNormal();
    raise();
    activateWindow();
}

// Without a tray to come back from, the window only minimizes.
void TWxForm::HideApplication() {
    if (tray_ && tray_->IsVisible() && tray_->Available())
        hide();
    else
        showMinimized();
}

// Passes the description on as the Displayed signal.
void TWxForm::NoteDisplayed(const QString& what) {
    emit Displayed(what);
}
