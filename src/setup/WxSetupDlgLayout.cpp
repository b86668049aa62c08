// SPDX-License-Identifier: GPL-3.0-or-later
// Building the setup dialog's pages and wiring their controls.
#include "setup/WxSetupDlg.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/StripedList.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"
#include "setup/AdvisoryTypeBox.h"
#include "setup/SetupCombos.h"
#include "setup/SetupStyle.h"
#include "setup/SoundChoice.h"
#include "setup/SpinField.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

using namespace SetupStyle;

namespace {

// BuildButtons puts the bottom row 40 pixels above the window's bottom edge, and ShowWelcome grows
// the height by kWelcomeHeight.
constexpr int kDialogWidth = 500;
constexpr int kDialogHeight = 438;
// With the page control at (6, 6), it spans 6 + 488 + 6 = 500 across and ends at 392. That leaves
// room for the buttons at 398 to 428 in the 438-high window.
constexpr int kPageWidth = 488;  // the page control's width
constexpr int kPageHeight = 386; // the page control's height, tabs included
constexpr int kTabHeight = 30;
// The heading takes kWelcomeHeight - 6 = 28 pixels and the remaining 6 are the gap above the page
// control.
constexpr int kWelcomeHeight = 34; // the welcome line and the gap below it
constexpr int kSpinLeft = 206;     // spin fields of the General panel
// The General spin fields sit at 66, 94, 122, 150 and 178.
constexpr int kRowStep = 28;
constexpr int kSpinWidth = 66; // one width for all, room for three digits, so the fields line up

// Glyphs of the main window's glyph list used by the tree and the tabs.
enum Glyph {
    GlyphWeather = 0,
    GlyphGeneral = 3,
    GlyphAdvisories = 4,
    GlyphPicture = 10,
    GlyphLocation = 11,
    GlyphOptions = 12
};

// One theme object for the whole file, built when the program starts.
const Theme theme = DefaultTheme();

// Fixed left edge, width and 22-pixel height, so every spin field lines up in one column whatever
// its limits.
TSpinField* Spin(QWidget* parent, const QString& name, int top, int min, int max, int step, int digits) {
    auto* spin = new TSpinField(parent);
    spin->setObjectName(name);
    spin->setFont(Font(12));
    spin->SetLimits(min, max, step);
    spin->SetDigits(digits);
    spin->setGeometry(kSpinLeft, top, kSpinWidth, 22);
    return spin;
}

} // namespace

// Pages are added in the order of TSetupPage (Location 0, Weather 1, Options 2). ShowPage,
// ActivePage and ShowHelp rely on that order.
void TWxSetupDlg::BuildPages() {
    setWindowTitle(QStringLiteral("Weather Setup"));
    setFixedSize(kDialogWidth, kDialogHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme.window);
    setPalette(colours);

    PageControl = new TnPageControl(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(6, 6, kPageWidth, kPageHeight);
    PageControl->SetTabPosition(TnPageControl::tpTop);
    PageControl->SetTabHeight(kTabHeight);
    PageControl->SetColor(SysColor::BtnFace());
    PageControl->SetColor2(SysColor::ActiveCaption());
    PageControl->SetClientBorder(0);
    PageControl->AddPage(BuildLocationPage(), QStringLiteral("Location"), GlyphLocation);
    PageControl->AddPage(BuildWeatherPage(), QStringLiteral("Weather"), GlyphWeather);
    PageControl->AddPage(BuildOptionsPage(), QStringLiteral("Options"), GlyphOptions);
    PageControl->OnChange = [this](TnPageControl*) { PageChanged(); };
    BuildButtons();

    // The drawn tabs take no focus; the usual keys switch pages.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // Moves one page forward with wrap-around: from page 2, (2 + 1) % 3 = 0.
    connect(next, &QShortcut::activated, this, [this] { ShowPage((ActivePage() + 1) % 3); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    // Adding 2 instead of subtracting 1 keeps the result non-negative: from page 0, (0 + 2) % 3 =
    // 2, one step back.
    connect(previous, &QShortcut::activated, this, [this] { ShowPage((ActivePage() + 2) % 3); });
}

QWidget* TWxSetupDlg::BuildLocationPage() {
    TnControl* page = Panel(nullptr, QRect(), theme, QStringLiteral("LocationTab"));
    page->SetRoundCorners(false);

    glCurrentService =
        Heading(page, QString(), QRect(10, 10, 468, 28), theme, QStringLiteral("glCurrentService"));

    TnControl* search = Panel(page, QRect(10, 46, 232, 176), theme, QStringLiteral("nSearch"));
    Caption(search, QStringLiteral("Search by name"), QPoint(10, 6), true);
    Caption(search, QStringLiteral("City :"), QPoint(14, 33));
    CityName = Edit(search, QStringLiteral("CityName"), QRect(84, 29, 138, 24));
    // County, state and zip code sit on their own rounded panel inside the search panel.
    TnControl* usOnly = Panel(search, QRect(6, 62, 220, 104), theme, QStringLiteral("nUSOnly"));
    usOnly->SetRadius(10);
    Caption(usOnly, QStringLiteral("US Only"), QPoint(8, 4), true);
    Caption(usOnly, QStringLiteral("County :"), QPoint(8, 27));
    CountyCode = Edit(usOnly, QStringLiteral("CountyCode"), QRect(78, 23, 134, 22));
    Caption(usOnly, QStringLiteral("State :"), QPoint(8, 51));
    StateCode = Edit(usOnly, QStringLiteral("StateCode"), QRect(78, 47, 40, 22));
    // Two characters is the longest state code the field accepts.
    StateCode->setMaxLength(2);
    Caption(usOnly, QStringLiteral("Zip Code :"), QPoint(8, 75));
    Zipcode = Edit(usOnly, QStringLiteral("Zipcode"), QRect(78, 71, 80, 22));

    TnControl* found = Panel(page, QRect(250, 46, 228, 176), theme, QStringLiteral("nFound"));
    Caption(found, QStringLiteral("Location in use"), QPoint(10, 6), true);
    Caption(found, QStringLiteral("Location :"), QPoint(10, 33));
    Location = Edit(found, QStringLiteral("Location"), QRect(88, 29, 130, 24));
    Caption(found, QStringLiteral("Latitude :"), QPoint(10, 61));
    Latitude = Edit(found, QStringLiteral("Latitude"), QRect(88, 57, 130, 24));
    Caption(found, QStringLiteral("Longitude :"), QPoint(10, 89));
    Longitude = Edit(found, QStringLiteral("Longitude"), QRect(88, 85, 130, 24));
    btnSearch =
        Button(found, QStringLiteral("btnSearch"), QStringLiteral(" Search "), QRect(10, 132, 100, 30));
    // Default button: Enter in the dialog's fields presses Search, except in the found list, whose
    // filter takes Enter first.
    btnSearch->setDefault(true);
    btnWFO = Button(found, QStringLiteral("btnWFO"), QStringLiteral("WFO..."), QRect(118, 132, 100, 30));
    btnWFO->setToolTip(QStringLiteral("Choose the forecast office whose worded forecasts you read"));

    Caption(page, QStringLiteral("Locations found (click one to use it) :"), QPoint(12, 230), true);
    clLocations = new TclListBox(page);
    clLocations->setObjectName(QStringLiteral("clLocations"));
    clLocations->setFont(Font(12));
    clLocations->SetItemHeight(18);
    clLocations->SetColor1(clr::White);
    clLocations->SetColor2(BlendColor(theme.color1, clr::White, 10, 20));
    clLocations->setGeometry(10, 250, 468, 96);
    // The dialog sees the list's key presses first (eventFilter), so Enter applies the highlighted
    // result.
    clLocations->installEventFilter(this);
    return page;
}

QWidget* TWxSetupDlg::BuildWeatherPage() {
    TnControl* page = Panel(nullptr, QRect(), theme, QStringLiteral("WeatherTab"));
    page->SetRoundCorners(false);

    tvWeather = new QTreeWidget(page);
    tvWeather->setObjectName(QStringLiteral("tvWeather"));
    tvWeather->setFont(Font(12));
    tvWeather->setGeometry(10, 10, 150, 336);
    tvWeather->setHeaderHidden(true);
    tvWeather->setRootIsDecorated(true);
    tvWeather->setIndentation(14);
    tvWeather->setIconSize(QSize(16, 16));

    glSettings = Heading(page, QStringLiteral("General Settings"), QRect(168, 10, 310, 28), theme,
                         QStringLiteral("glSettings"));
    // All three panels take the same rectangle and lie stacked on one another.
    const QRect panelArea(168, 46, 310, 300);
    nGeneral = Panel(page, panelArea, theme, QStringLiteral("nGeneral"));
    nAdvisories = Panel(page, panelArea, theme, QStringLiteral("nAdvisories"));
    nImagery = Panel(page, panelArea, theme, QStringLiteral("nImagery"));
    BuildGeneralPanel(nGeneral);
    BuildAdvisoryPanel(nAdvisories);
    BuildImageryPanel(nImagery);
    // The panels must exist before BuildTree, because its setCurrentItem already reaches
    // TreeNodeChanged through the connection made there.
    BuildTree();
    return page;
}

void TWxSetupDlg::BuildGeneralPanel(QWidget* parent) {
    Caption(parent, QStringLiteral("Weather service :"), QPoint(12, 10), true);
    cbServices = new TDropDownCombo(parent);
    cbServices->setObjectName(QStringLiteral("cbServices"));
    cbServices->setFont(Font(12));
    cbServices->setGeometry(12, 30, 286, 24);

    // Each row holds the address of a member pointer, so the loop can create the field and store
    // it in that member.
    struct Row {
        TSpinField** field;
        const char* name;
        const char* caption;
        int min, max, step, digits;
    };
    // For example, ccInterval runs from 5 to 90 in steps of 5. fbTransparency needs three digits
    // for its upper limit of 254.
    const Row rows[] = {
        {&ccInterval, "ccInterval", "Current conditions every (min.)", 5, 90, 5, 2},
        {&fcInterval, "fcInterval", "Forecast every (min.)", 15, 90, 15, 2},
        {&NumDays, "NumDays", "Days to forecast", 1, 7, 1, 2},
        {&Periods, "Periods", "Hours per forecast period", 12, 24, 12, 2},
        {&fbTransparency, "fbTransparency", "Forecast balloon transparency", 128, 254, 8, 3},
    };
    int top = 66;
    for (const Row& row : rows) {
        // The caption sits 3 pixels lower than its field so their text lines up.
        Caption(parent, QString::fromLatin1(row.caption), QPoint(12, top + 3));
        *row.field = Spin(parent, QString::fromLatin1(row.name), top, row.min, row.max, row.step, row.digits);
        top += kRowStep;
    }
    fbTransparency->setToolTip(QStringLiteral("Transparency, 254 is Non-Transparent"));

    ServiceIcons = Check(parent, QStringLiteral("ServiceIcons"), QStringLiteral("Use Service's Icon set"),
                         QRect(12, 216, 286, 24), theme);
    // Indented 16 pixels under ServiceIcons, which enables it (UpdateDependentControls).
    WebImages = Check(parent, QStringLiteral("WebImages"), QStringLiteral("Use Images from  the Internet "),
                      QRect(28, 246, 270, 24), theme);
}

void TWxSetupDlg::BuildAdvisoryPanel(QWidget* parent) {
    // The options share the panel with the type lists; one of them shows at a time.
    advisoryOptions_ = new QWidget(parent);
    advisoryOptions_->setObjectName(QStringLiteral("nAdvisoryOptions"));
    // The options cover the whole panel, so hiding this one widget clears the area for a type
    // list.
    advisoryOptions_->setGeometry(0, 0, parent->width(), parent->height());
    QWidget* options = advisoryOptions_;
    struct Row {
        TgCheckLabel** check;
        const char* name;
        const char* caption;
        int indent;
    };
    const Row rows[] = {
        {&AlAuto, "AlAuto", " Automatically check for Advisory updates ", 0},
        {&AlRestore, "AlRestore", " Restore window view on Advisory ", 0},
        {&AlSwitch, "AlSwitch", " Switch to the Advisories Page on New", 0},
        {&AlAnimate, "AlAnimate", " Animate Tray Icon for Advisories ", 0},
        {&AlSound, "AlSound", " Play sounds for advisory messages ", 0},
        {&AlSoundAny, "AlSoundAny", " Play if ANY Active advisory", 16},
    };
    // The six checks are 30 pixels apart from 12, so top ends at 192. The sound caption goes at
    // 196, the list at 216 and Play at 215.
    int top = 12;
    for (const Row& row : rows) {
        *row.check = Check(options, QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                           QRect(12 + row.indent, top, 286 - row.indent, 24), theme);
        top += 30;
    }
    // The sound list gets a line of its own, wide enough for the longest desktop sound's name.
    Caption(options, QStringLiteral("Sound File :"), QPoint(14, top + 4));
    cbSoundFile = new TDropDownCombo(options);
    cbSoundFile->setObjectName(QStringLiteral("cbSoundFile"));
    cbSoundFile->setFont(Font(12));
    cbSoundFile->setGeometry(14, top + 24, 216, 24);
    cbSoundFile->setMaxVisibleItems(20);
    btnPlaySound =
        Button(options, QStringLiteral("btnPlaySound"), QStringLiteral("Play"), QRect(238, top + 23, 60, 26));
    btnPlaySound->setToolTip(QStringLiteral("Listen to the advisory sound"));

    // One box per advisory type list, all in the same rectangle and all hidden at first. They are
    // children of the panel itself, not of the options widget.
    for (const TAdvisoryTypeList& list : AdvisoryTypeLists()) {
        auto* box = new TAdvisoryTypeBox(list, parent);
        box->setFont(Font(12));
        box->SetItemHeight(18);
        box->SetColor1(clr::White);
        box->SetColor2(BlendColor(theme.color1, clr::White, 10, 20));
        box->SetHeaderBackgroundColor(theme.window);
        box->setGeometry(8, 8, 294, 250);
        box->hide();
        AdvisoryLists << box;
    }
    advisoryTypeButtons_ = new QWidget(parent);
    advisoryTypeButtons_->setObjectName(QStringLiteral("nAdvisoryTypeButtons"));
    // The selection buttons sit below the type lists (8 + 250 = 258, then a 6-pixel gap) and start
    // hidden like them.
    advisoryTypeButtons_->setGeometry(8, 264, 294, 28);
    advisoryTypeButtons_->hide();
    btnSelectAll = Button(advisoryTypeButtons_, QStringLiteral("btnSelectAll"), QStringLiteral("Select All"),
                          QRect(0, 0, 100, 28));
    btnSelectNone = Button(advisoryTypeButtons_, QStringLiteral("btnSelectNone"),
                           QStringLiteral("Select None"), QRect(108, 0, 100, 28));
}

void TWxSetupDlg::BuildImageryPanel(QWidget* parent) {
    Caption(parent, QStringLiteral("Weather Image Default"), QPoint(12, 10), true);
    TgLabel* note = Caption(parent,
                            QStringLiteral("The picture the Imagery page shows. Pick a group of images, then "
                                           "the image itself."),
                            QPoint(12, 34));
    note->SetAutoSize(false);
    note->SetWordWrap(true);
    note->resize(286, 36);
    Caption(parent, QStringLiteral("Group :"), QPoint(12, 86));
    dlbRxFilter = new TSetupLookupCombo(parent);
    dlbRxFilter->setObjectName(QStringLiteral("dlbRxFilter"));
    dlbRxFilter->setFont(Font(12));
    dlbRxFilter->setGeometry(72, 82, 226, 24);
    Caption(parent, QStringLiteral("Image :"), QPoint(12, 120));
    dblRxImagery = new TSetupLookupCombo(parent);
    dblRxImagery->setObjectName(QStringLiteral("dblRxImagery"));
    dblRxImagery->setFont(Font(12));
    dblRxImagery->setGeometry(72, 116, 226, 24);
    // The image list shows each image's Name and State fields, sorted.
    dblRxImagery->SetListFields({QStringLiteral("Name"), QStringLiteral("State")});
    dblRxImagery->SetSorted(true);
    // Until an image is chosen the closed list asks for one instead of standing blank.
    dblRxImagery->setPlaceholderText(QStringLiteral("Pick an image"));
}

void TWxSetupDlg::BuildTree() {
    // Top level: General, then Advisories with one child per type list, then Imagery.
    auto* general = new QTreeWidgetItem(tvWeather, {QStringLiteral("General")});
    general->setData(0, Qt::UserRole, GlyphGeneral);
    auto* advisories = new QTreeWidgetItem(tvWeather, {QStringLiteral("Advisories")});
    advisories->setData(0, Qt::UserRole, GlyphAdvisories);
    int glyph = GlyphAdvisories + 1;
    for (const TAdvisoryTypeList& list : AdvisoryTypeLists()) {
        auto* child = new QTreeWidgetItem(advisories, {list.node});
        // Child glyphs count upwards from GlyphAdvisories + 1, in list order.
        child->setData(0, Qt::UserRole, glyph++);
    }
    imageryNode_ = new QTreeWidgetItem(tvWeather, {QStringLiteral("Imagery")});
    imageryNode_->setData(0, Qt::UserRole, GlyphPicture);
    // Everything is expanded so the type nodes are reachable without opening Advisories.
    tvWeather->expandAll();
    // Connected before setCurrentItem, so selecting General below already passes through
    // TreeNodeChanged.
    connect(tvWeather, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { TreeNodeChanged(item); });
    tvWeather->setCurrentItem(general);
}

QWidget* TWxSetupDlg::BuildOptionsPage() {
    TnControl* page = Panel(nullptr, QRect(), theme, QStringLiteral("OptionsTab"));
    page->SetRoundCorners(false);

    TnControl* tray = Panel(page, QRect(10, 10, 252, 336), theme, QStringLiteral("nTray"));
    Caption(tray, QStringLiteral("Tray"), QPoint(12, 8), true);
    // Large sample of the tray temperature. Clicking it picks the temperature colour
    // (ConnectControls), and SetTempText sets its text.
    glTempColor = new TgLabel(tray);
    glTempColor->setObjectName(QStringLiteral("glTempColor"));
    glTempColor->setFont(Font(26, true));
    glTempColor->SetAutoSize(false);
    glTempColor->setGeometry(12, 32, 72, 52);
    glTempColor->SetAlignment(TAlignment::taCenter);
    glTempColor->SetLayout(TTextLayout::tlCenter);
    glTempColor->SetColor(clr::White);
    glTempColor->SetColor2(SysColor::BtnFace());
    glTempColor->SetBevelKind(TBevelKind::bkSoft);
    glTempColor->SetDropShadow(false);
    glTempColor->setCursor(Qt::PointingHandCursor);
    glTempColor->setToolTip(QStringLiteral("Click to choose the colour of the temperature in the tray"));
    TgLabel* hint =
        Caption(tray, QStringLiteral("To choose Tray Temp. color, click on this number."), QPoint(92, 36));
    hint->SetAutoSize(false);
    hint->SetWordWrap(true);
    hint->resize(150, 48);

    struct Row {
        TgCheckLabel** check;
        const char* name;
        const char* caption;
    };
    const Row rows[] = {
        {&Tray, "Tray", " Show Tray Icon"},
        {&Notify, "Notify", " Show Tray Notifications "},
        {&Minimize, "Minimize", " Minimize to System Tray on startup "},
        {&cNotifySound, "cNotifySound", "  Play Sound on Current Conditions"},
        {&fNotifySound, "fNotifySound", "  Play Sound on Forecast"},
        {&Autostart, "Autostart", "  Start Nimbrel when I log in"},
    };
    // Checks run from 100 in 30-pixel steps, so Autostart, the sixth, lands at 250 inside the
    // 336-high panel.
    int top = 100;
    for (const Row& row : rows) {
        *row.check = Check(tray, QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                           QRect(10, top, 232, 24), theme);
        top += 30;
    }

    TnControl* colours = Panel(page, QRect(270, 10, 208, 150), theme, QStringLiteral("nColors"));
    Caption(colours, QStringLiteral("Pick Colors"), QPoint(12, 8), true);
    // Pointers to the three members, so the loop can store each new swatch in its member. The
    // swatches land at 34, 70 and 106.
    TgLabel** swatches[] = {&glColor1, &glColor2, &glColor3};
    for (int i = 0; i < 3; ++i) {
        auto* swatch = new TgLabel(colours);
        swatch->setObjectName(QStringLiteral("glColor%1").arg(i + 1));
        swatch->setFont(Font(12, true));
        swatch->SetAutoSize(false);
        swatch->setGeometry(12, 34 + i * 36, 184, 28);
        swatch->SetCaption(QStringLiteral("Color %1").arg(i + 1));
        swatch->SetAlignment(TAlignment::taCenter);
        swatch->SetLayout(TTextLayout::tlCenter);
        swatch->SetRoundCorners(TRoundCorners(rcLeft) | rcRight);
        swatch->SetRadius(12);
        swatch->SetBevelKind(TBevelKind::bkSoft);
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setToolTip(QStringLiteral("Click to choose this colour"));
        *swatches[i] = swatch;
    }

    // Stacked under the colours panel: it starts at 10 + 150 + 8 = 168 and ends at 346, like the
    // tray panel.
    TnControl* update = Panel(page, QRect(270, 168, 208, 178), theme, QStringLiteral("nUpdate"));
    Caption(update, QStringLiteral("Update Location :"), QPoint(12, 8), true);
    URL = Edit(update, QStringLiteral("URL"), QRect(12, 28, 184, 24));
    btnUpdateNow =
        Button(update, QStringLiteral("btnUpdateNow"), QStringLiteral("Update Now"), QRect(96, 56, 100, 28));
    Caption(update, QStringLiteral("Contact e-mail :"), QPoint(12, 92), true);
    email = Edit(update, QStringLiteral("email"), QRect(12, 112, 184, 24));
    btnEmail =
        Button(update, QStringLiteral("btnEmail"), QStringLiteral("email Support"), QRect(96, 140, 100, 28));
    return page;
}

void TWxSetupDlg::ShowWelcome(const QString& text) {
    // A later call only replaces the text, so the dialog grows and the controls move only once.
    if (glWelcome->isVisibleTo(this)) {
        glWelcome->SetCaption(text);
        return;
    }
    glWelcome->SetCaption(text);
    glWelcome->show();
    // The window grows from 438 to 472. The page control moves from 6 to 40 and the bottom buttons
    // from 398 to 432, leaving the top band for the welcome heading.
    setFixedSize(kDialogWidth, kDialogHeight + kWelcomeHeight);
    for (QWidget* below : {static_cast<QWidget*>(PageControl), static_cast<QWidget*>(btnHelp),
                           static_cast<QWidget*>(btnOK), static_cast<QWidget*>(btnCancel)})
        below->move(below->x(), below->y() + kWelcomeHeight);
}

void TWxSetupDlg::BuildButtons() {
    // Created hidden, so ShowWelcome can tell from its visibility whether the layout has already
    // been enlarged.
    glWelcome = Heading(this, QString(), QRect(6, 6, kPageWidth, kWelcomeHeight - 6), theme,
                        QStringLiteral("glWelcome"));
    glWelcome->setFont(Font(12, true));
    glWelcome->hide();
    const int top = kDialogHeight - 40;
    btnHelp = Button(this, QStringLiteral("btnHelp"), QStringLiteral("&Help"), QRect(10, top, 86, 30));
    // OK ends at 310 + 86 = 396 and Cancel at 404 + 86 = 490, leaving a 10-pixel margin on the
    // right and an 8-pixel gap between them.
    btnOK =
        Button(this, QStringLiteral("btnOK"), QStringLiteral("&OK"), QRect(kDialogWidth - 190, top, 86, 30));
    btnCancel = Button(this, QStringLiteral("btnCancel"), QStringLiteral("&Cancel"),
                       QRect(kDialogWidth - 96, top, 86, 30));
}

void TWxSetupDlg::ConnectControls() {
    // textChanged also fires on programmatic setText, so the loads in LoadValues pass through
    // LocationFieldChanged too. Zipcode is not connected here.
    for (QLineEdit* field : {Location, CityName, StateCode, CountyCode, Latitude, Longitude})
        connect(field, &QLineEdit::textChanged, this, [this, field] { LocationFieldChanged(field); });
    connect(btnSearch, &QPushButton::clicked, this, &TWxSetupDlg::SearchLocations);
    connect(btnWFO, &QPushButton::clicked, this, &TWxSetupDlg::ChooseForecastOffice);
    connect(clLocations, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { ApplyResult(index.row()); });

    // The generic option handler: the control's name is the key, its tag the section and the flag.
    const QList<QPair<TSpinField*, int>> spins{
        {ccInterval, 0}, {fcInterval, 1}, {NumDays, 1}, {Periods, 1}, {fbTransparency, 1}};
    // ccInterval alone is tag 0 and writes to Wx with GeneralChanged. The other spin fields are
    // tag 1, so Wx with ForecastChanged.
    for (const auto& [spin, tag] : spins) {
        tags_.insert(spin, tag);
        connect(spin, &TSpinField::TextChanged, this, [this, spin] { OptionChanged(spin); });
    }
    // Tags map to sections in OptionChanged. WebImages (1) and the advisory checks (2) go to Wx;
    // the tray, notification and ServiceIcons checks (4) go to Options.
    const QList<QPair<TgCheckLabel*, int>> checks{
        {WebImages, 1},    {AlAuto, 2},       {AlRestore, 2},   {AlSwitch, 2}, {AlSound, 2},
        {AlSoundAny, 2},   {AlAnimate, 2},    {Tray, 4},        {Notify, 4},   {Minimize, 4},
        {cNotifySound, 4}, {fNotifySound, 4}, {ServiceIcons, 4}};
    for (const auto& [check, tag] : checks) {
        tags_.insert(check, tag);
        check->OnCheck = [this](TgCheckLabel* sender) { OptionChanged(sender); };
    }
    // Autostart is left out of tags_ and goes to its own handler, so OptionChanged never writes it
    // to the configuration.
    Autostart->OnCheck = [this](TgCheckLabel*) { AutostartChanged(); };
    // Tag 0 puts URL and email in Wx with GeneralChanged. textEdited fires only on the user's
    // typing, not when LoadOptions calls setText.
    for (QLineEdit* field : {URL, email}) {
        tags_.insert(field, 0);
        connect(field, &QLineEdit::textEdited, this, [this, field] { OptionChanged(field); });
    }

    // The combos act only when their list closes, not on every change of the current index.
    cbServices->OnCloseUp = [this](TDropDownCombo* combo) { ServiceListChanged(combo->currentIndex()); };
    cbSoundFile->OnDropDown = [this](TDropDownCombo*) { SoundDropDown(); };
    cbSoundFile->OnCloseUp = [this](TDropDownCombo*) { SoundChosen(); };
    connect(btnPlaySound, &QPushButton::clicked, this,
            [this] { SoundChoice::Preview(cbSoundFile->currentText()); });
    dlbRxFilter->OnCloseUp = [this](TDropDownCombo*) { FilterChosen(); };
    dblRxImagery->OnCloseUp = [this](TDropDownCombo*) { ImageChosen(); };

    for (TAdvisoryTypeBox* box : AdvisoryLists)
        box->OnClickCheck = [this](TclCheckListBox* sender, int) { AdvisoryTypesChanged(sender); };
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { SelectAdvisoryTypes(true); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { SelectAdvisoryTypes(false); });

    glTempColor->OnClick = [this](TgLabel*) { ChooseTempColor(); };
    glColor1->OnClick = [this](TgLabel*) { ChooseColor(1); };
    glColor2->OnClick = [this](TgLabel*) { ChooseColor(2); };
    glColor3->OnClick = [this](TgLabel*) { ChooseColor(3); };
    connect(btnUpdateNow, &QPushButton::clicked, this, &TWxSetupDlg::UpdateNow);
    connect(btnEmail, &QPushButton::clicked, this, &TWxSetupDlg::EmailSupport);

    // OK and Cancel pass through the overridden done, so the closing checks and the wait for a
    // pending search apply to them.
    connect(btnOK, &QPushButton::clicked, this, [this] { done(ResultOK); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(ResultCancel); });
    connect(btnHelp, &QPushButton::clicked, this, &TWxSetupDlg::ShowHelp);
}
