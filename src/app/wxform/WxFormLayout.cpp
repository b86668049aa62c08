// SPDX-License-Identifier: GPL-3.0-or-later
// The window's frame: header, page control, status bar, utility strip and the tray with its menu.
#include "app/wxform/FormParts.h"
#include "app/wxform/MenuBanner.h"
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"

#include "art/Buttons.h"
#include "art/Glyphs.h"
#include "art/TrayArt.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/ImageButton.h"
#include "controls/ImageLabel.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"
#include "platform/TrayIcon.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>

namespace {

// The header takes the top 57 pixels and the status bar the bottom 22, and the page control fills
// the height between them. TabColumn is the width of the tab column on the right, which the
// utility strip also uses.
constexpr int HeaderHeight = 57;
constexpr int StatusHeight = 22;
constexpr int TabColumn = 32;

const QColor White(255, 255, 255);
const QColor Shadow(0, 0, 40);

} // namespace

// The header is sized from width() at the moment this runs, so the form must already have its
// size; nothing here makes it follow a later resize.
void TWxForm::BuildHeader() {
    nHeader = new TnControl(this);
    nHeader->setObjectName(QStringLiteral("nHeader"));
    nHeader->setGeometry(0, 0, width(), HeaderHeight);
    nHeader->SetVertical(false);
    nHeader->SetClientColor(SysColor::BtnHighlight());

    Logo1 = new TImage(nHeader);
    Logo1->setObjectName(QStringLiteral("Logo1"));
    Logo1->setGeometry(6, 4, 48, 48);
    Logo1->SetStretch(true);
    Logo1->setCursor(Qt::PointingHandCursor);

    glTitle = NewLabel(nHeader, QStringLiteral("glTitle"), QStringLiteral("Current Conditions"),
                       QRect(60, 2, 250, 30), ArialFont(20, true), clr::Navy, White);
    glService = NewLabel(nHeader, QStringLiteral("glService"), QString(), QRect(62, 32, 250, 20),
                         ArialFont(12), clr::Navy, White);
    glService->setCursor(Qt::PointingHandCursor);

    glLocation = NewLabel(nHeader, QStringLiteral("glLocation"), QString(), QRect(318, 3, 198, 32),
                          ArialFont(12), White, Shadow);
    glLocation->SetWordWrap(true);
    glLocation->setCursor(Qt::PointingHandCursor);
    glLocation->setToolTip(QStringLiteral("Change the Location"));
    // These starting positions are the same Left 318 and LongitudeLeft 420 that PlaceCoordinates
    // uses; that method later resets font and width to fit the texts.
    glLatitude = NewLabel(nHeader, QStringLiteral("glLatitude"), QString(), QRect(318, 36, 100, 16),
                          ArialFont(11), White, Shadow);
    glLongitude = NewLabel(nHeader, QStringLiteral("glLongitude"), QString(), QRect(420, 36, 100, 16),
                           ArialFont(11), White, Shadow);

    // The Setup and Help buttons start at x 524 and 562, just right of the 522 bound that
    // PlaceCoordinates keeps the coordinates within.
    iBtnSetup = NewImageButton(nHeader, QStringLiteral("iBtnSetup"), QStringLiteral("Setup"), &buttonImages_,
                               art::ButtonSetup, QPoint(524, 12));
    iBtnHelp = NewImageButton(nHeader, QStringLiteral("iBtnHelp"), QStringLiteral("About/Help"),
                              &buttonImages_, art::ButtonHelp, QPoint(562, 12));

    // Clicking the location and pressing Setup both open setup, with 0 and 1 as their arguments;
    // the logo and the service caption both open the service's address.
    glLocation->OnClick = [this](TgLabel*) { Guarded([this] { OpenSetup(0); }); };
    glService->OnClick = [this](TgLabel*) { Guarded([this] { ServiceOpenURL(); }); };
    Logo1->OnClick = [this] { Guarded([this] { ServiceOpenURL(); }); };
    iBtnSetup->OnMouseUp = [this](TImageButton*, QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            Guarded([this] { OpenSetup(1); });
    };
    iBtnHelp->OnMouseUp = [this](TImageButton*, QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            Guarded([this] { mAboutClick(); });
    };
    MakeLink(glService);
    MakeLink(glLocation);
}

// The coordinates share the room between the location and the buttons. The longitude keeps its place while
// its text fits before the buttons, else it moves left; each label is as wide as its text, so neither is cut
// whatever the screen's scale. Coordinates with many decimals get a smaller type rather than lose digits.
void TWxForm::PlaceCoordinates() {
    // The room for both labels is Right - Left = 204 pixels, with a 6-pixel gap between them. The
    // font shrinks by one pixel, from 11 down to no less than 9, while the two widths and the gap
    // exceed 204.
    constexpr int Left = 318, LongitudeLeft = 420, Right = 522, Top = 36, Height = 16, Gap = 6;
    constexpr int NormalPixels = 11, SmallestPixels = 9;
    // The font is copied from glLatitude, so family and weight are kept and only the pixel size
    // changes. The needed lambda captures it by reference and measures at the current trial size,
    // adding 4 pixels to the rounded-up text advance.
    QFont font = glLatitude->font();
    const auto needed = [&font](const TgLabel* label) {
        return int(std::ceil(QFontMetricsF(font).horizontalAdvance(label->Caption()))) + 4;
    };
    font.setPixelSize(NormalPixels);
    while (font.pixelSize() > SmallestPixels && needed(glLatitude) + Gap + needed(glLongitude) > Right - Left)
        font.setPixelSize(font.pixelSize() - 1);
    glLatitude->setFont(font);
    glLongitude->setFont(font);
    // If the latitude needs 80 and the longitude 110: 80 + 6 + 110 = 196 fits at size 11. The
    // longitude's start is max(min(420, 522 - 110 = 412), 318 + 80 + 6 = 404) = 412, so the
    // latitude gets 412 - 318 - 6 = 88 and the longitude 110.
    const int longitudeLeft =
        std::max(std::min(LongitudeLeft, Right - needed(glLongitude)), Left + needed(glLatitude) + Gap);
    glLatitude->setGeometry(Left, Top, longitudeLeft - Left - Gap, Height);
    // The max with 0 keeps the width from going negative when a wide latitude pushes longitudeLeft
    // past Right.
    glLongitude->setGeometry(longitudeLeft, Top, std::max(0, Right - longitudeLeft), Height);
}

// The page control fills the space between the header and the status bar, with tabs in a column on
// the right drawn with glyph images.
void TWxForm::BuildPages() {
    clPageControl1 = new TnPageControl(this);
    clPageControl1->setObjectName(QStringLiteral("clPageControl1"));
    clPageControl1->setGeometry(0, HeaderHeight, width(), height() - HeaderHeight - StatusHeight);
    clPageControl1->SetTabPosition(TnPageControl::tpRight);
    clPageControl1->SetTabHeight(TabColumn);
    clPageControl1->SetVertical(false);
    clPageControl1->SetClientBorder(0);
    clPageControl1->SetColor(SysColor::BtnFace());
    clPageControl1->SetColor2(SysColor::ActiveCaption());
    clPageControl1->SetImages(&glyphImages_);
    clPageControl1->setFont(ArialFont(12, true));

    // Pages are added in the order Current, Advisory, Imagery, so their indexes are 0, 1 and 2;
    // SetTabVisible below and the page handlers rely on those indexes.
    auto page = [this](const char* name, const QString& caption, int glyph) {
        auto* panel = new TnControl;
        panel->setObjectName(QString::fromLatin1(name));
        panel->SetGradient(false);
        panel->SetClientColor(windowColor_);
        clPageControl1->AddPage(panel, caption, glyph);
        return panel;
    };
    CurrentTab = page("CurrentTab", QStringLiteral("Current"), art::GlyphCurrent);
    AdvisoryTab = page("AdvisoryTab", QStringLiteral("Advisory"), art::GlyphAdvisory);
    ImageryTab = page("ImageryTab", QStringLiteral("Imagery"), art::GlyphImagery);
    // The imagery page has nothing to show yet; advisories appear once a service reports them.
    clPageControl1->SetTabVisible(2, false);
    clPageControl1->SetTabVisible(1, false);

    // The changing handler is called directly, while the change handler runs through Guarded.
    clPageControl1->OnChanging = [this](TnPageControl*, int index, bool& allow) {
        clPageControl1Changing(index, allow);
    };
    clPageControl1->OnChange = [this](TnPageControl*) { Guarded([this] { clPageControl1Change(); }); };
}

// The status bar spans the bottom 22 pixels. The connection label sits at width() - 78 and is 72
// wide, leaving 6 pixels at the right, and starts with the checking glyph.
void TWxForm::BuildStatus() {
    nStatus = new TnControl(this);
    nStatus->setObjectName(QStringLiteral("nStatus"));
    nStatus->setGeometry(0, height() - StatusHeight, width(), StatusHeight);
    nStatus->SetClientColor(SysColor::BtnHighlight());
    nStatus->SetClientColor2(SysColor::BtnFace());

    glCurrentTime = NewLabel(nStatus, QStringLiteral("glCurrentTime"), QString(), QRect(8, 1, 300, 20),
                             ArialFont(11, true), clr::Navy);
    glForecastTime =
        NewLabel(nStatus, QStringLiteral("glForecastTime"), QStringLiteral("Forecast Unavailable"),
                 QRect(300, 1, 220, 20), ArialFont(11, true), clr::Navy);

    iConnected = new TImageLabel(nStatus);
    iConnected->setObjectName(QStringLiteral("iConnected"));
    iConnected->setGeometry(width() - 78, 3, 72, 16);
    iConnected->SetMargin(20);
    iConnected->setFont(ArialFont(11, true));
    iConnected->SetLayout(TTextLayout::tlCenter);
    iConnected->SetCaption(QStringLiteral("Internet"));
    iConnected->SetPicture(glyphImages_.Item(art::GlyphChecking));
}

void TWxForm::BuildUtility() {
    nUtility = new TnControl(this);
    nUtility->setObjectName(QStringLiteral("nUtility"));
    // The strip starts in the tab column, 32 wide at width() - 32, 200 pixels under the header and
    // 100 tall; TabHideShow later moves it under the last visible tab and stretches it to the
    // status bar.
    nUtility->setGeometry(width() - TabColumn, HeaderHeight + 200, TabColumn, 100);
    nUtility->SetVertical(false);
    nUtility->SetClientColor(SysColor::BtnFace());
    nUtility->SetClientColor2(SysColor::ActiveCaption());

    iBtnHistory = NewImageButton(nUtility, QStringLiteral("iBtnHistory"), QStringLiteral("History"),
                                 &buttonImages_, art::ButtonHistory, QPoint(0, 8));
    iBtnPrint = NewImageButton(nUtility, QStringLiteral("iBtnPrint"), QStringLiteral("Print"), &buttonImages_,
                               art::ButtonPrint, QPoint(0, 44));
    // History starts disabled; only its mouse-up handler is set here.
    iBtnHistory->setEnabled(false);
    iBtnHistory->OnMouseUp = [this](TImageButton*, QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            Guarded([this] { glHistoryClick(); });
    };
    iBtnPrint->OnMouseUp = [this](TImageButton*, QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            Guarded([this] { iBtnPrintMouseUp(); });
    };

    // The 16 by 16 work picture at y 84 fills the last 16 pixels of the strip's first 100.
    WorkImage = new TImage(nUtility);
    WorkImage->setObjectName(QStringLiteral("WorkImage"));
    WorkImage->setGeometry(8, 84, 16, 16);
}

// The menu's order is a title banner, Minimize, About, Preferences, a separator, then Exit. The
// title is a widget action showing a MenuBanner; it also carries the text "Weather".
void TWxForm::BuildTray() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    auto* title = new QWidgetAction(PopupMenu);
    title->setDefaultWidget(new MenuBanner);
    title->setText(QStringLiteral("Weather"));
    mTitle = title;
    PopupMenu->addAction(mTitle);
    mMinMax = PopupMenu->addAction(QStringLiteral("Minimize"));
    mAbout = PopupMenu->addAction(QStringLiteral("About"));
    mSetup = PopupMenu->addAction(QStringLiteral("Preferences"));
    PopupMenu->addSeparator();
    mExit = PopupMenu->addAction(QStringLiteral("Exit"));
    mTitle->setObjectName(QStringLiteral("mTitle"));
    mMinMax->setObjectName(QStringLiteral("mMinMax"));
    mAbout->setObjectName(QStringLiteral("mAbout"));
    mSetup->setObjectName(QStringLiteral("mSetup"));
    mExit->setObjectName(QStringLiteral("mExit"));
    // aboutToShow fires every time before the menu opens, so PopupMenuPopup can update the items
    // then; it is called without Guarded.
    connect(PopupMenu, &QMenu::aboutToShow, this, [this] { PopupMenuPopup(); });
    connect(mMinMax, &QAction::triggered, this, [this] { Guarded([this] { MinMaxClick(); }); });
    connect(mAbout, &QAction::triggered, this, [this] { Guarded([this] { mAboutClick(); }); });
    connect(mSetup, &QAction::triggered, this, [this] { Guarded([this] { mSetupClick(); }); });
    connect(mExit, &QAction::triggered, this, [this] { Guarded([this] { mExitClick(); }); });

    // The picture, tooltip, context menu and handlers are all set before SetVisible(true), so the
    // icon is complete when it appears.
    tray_ = platform::CreateTrayIcon();
    tray_->setObjectName(QStringLiteral("TrayIcon"));
    SetTrayPicture(art::AppIcon());
    tray_->SetToolTip(QStringLiteral("Nimbrel"));
    tray_->SetContextMenu(PopupMenu);
    tray_->OnClick = [this](Qt::MouseButton button) { Guarded([this, button] { TrayIconClick(button); }); };
    tray_->OnMouseMove = [this] { TrayIconMouseMove(); };
    tray_->SetVisible(true);

    // The timer is only created and given its interval here, not started. Each tick shows the next
    // frame and wraps around: with a count of 4, frame 3 is followed by frame 0.
    TrayAnimationTimer = new QTimer(this);
    TrayAnimationTimer->setObjectName(QStringLiteral("TrayAnimationTimer"));
    TrayAnimationTimer->setInterval(wxform::TrayAnimationStepMs);
    connect(TrayAnimationTimer, &QTimer::timeout, this,
            [this] { TrayIconAnimate((trayFrame_ + 1) % art::TrayFrameCount); });
}
