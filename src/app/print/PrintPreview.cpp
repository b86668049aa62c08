// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview's window: its command bar, page area and status bar, the properties, zoom and font.
#include "app/print/PrintPreview.h"

#include "app/print/PagePreview.h"
#include "app/print/UpDown.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/nControl.h"
#include "imagery/widgets/BusyArt.h"
#include "imagery/widgets/GifObject.h"
#include "notices/MsgDialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// The command bar's height; the page area fills what lies between this bar and the status bar, so
// Body gets 656 - 68 - 26 = 562 pixels of the window's fixed height.
constexpr int ControlsHeight = 68;
constexpr int StatusHeight = 26;
// Starting scale in percent; on the zoom bar it sits at position (54 - 30) / 2 = 12.
constexpr int InitialScale = 54;
// The zoom bar's range; ScaleOf turns 0 into 30 % and 60 into 150 %, the limits the wheel handlers
// also keep.
constexpr int ZoomMin = 0;
constexpr int ZoomMax = 60;

// Zoom bar position and scale: 0 is 30 %, 60 is 150 %.
int ScaleOf(int position) {
    // Each bar step is 2 %; position 12 gives 12 * 2 + 30 = 54.
    return position * 2 + 30;
}
int PositionOf(int scale) {
    // Integer division drops an odd percent's half step, so both 54 % and 55 % give position 12.
    return (scale - 30) / 2;
}

// The command buttons are 80 wide and placed 86 apart in BuildControls, which leaves 6 pixels
// between them.
QToolButton* CommandButton(QWidget* parent, const QString& name, const QString& caption, int x, int y) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setGeometry(x, y, 80, 28);
    return button;
}

TgLabel* Caption(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry) {
    auto* label = new TgLabel(parent);
    label->setObjectName(name);
    label->SetAutoSize(false);
    label->SetTransparent(true);
    label->SetFontColor(clr::Navy);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->SetLayout(TTextLayout::tlCenter);
    label->setGeometry(geometry);
    label->SetCaption(caption);
    return label;
}

// Plain text, so a printer name or file path that looks like markup is shown as written.
QLabel* StatusLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TPrintPreview::TPrintPreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , printer_(std::make_shared<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    // The bars and page area get their geometry once from width() and height() and are not laid
    // out again, so the size stays fixed.
    setFixedSize(540, 656);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    BuildControls();
    Body = new TPagePreview(renderer_, this);
    Body->setObjectName(QStringLiteral("Body"));
    Body->setGeometry(0, ControlsHeight, width(), height() - ControlsHeight - StatusHeight);
    // A wheel turn over the pages zooms by 2 % and moves the zoom bar with it.
    Body->OnWheelDown = [this] { BodyMouseWheelDown(); };
    Body->OnWheelUp = [this] { BodyMouseWheelUp(); };
    BuildStatus();

    SetScale(InitialScale);
    // Reads the default printer's page into the renderer, fills the font list and lays out the
    // first pages.
    PrinterSetup();
}

TPrintPreview::~TPrintPreview() = default;

void TPrintPreview::BuildControls() {
    Controls = new TnControl(this);
    Controls->setObjectName(QStringLiteral("Controls"));
    Controls->setGeometry(0, 0, width(), ControlsHeight);
    Controls->SetClientColor(SysColor::BtnHighlight());
    Controls->SetClientColor2(SysColor::BtnFace());

    iBtnClose = CommandButton(Controls, QStringLiteral("iBtnClose"), QStringLiteral("Close"), 6, 4);
    iBtnEmail = CommandButton(Controls, QStringLiteral("iBtnEmail"), QStringLiteral("E-Mail"), 92, 4);
    iBtnPrint = CommandButton(Controls, QStringLiteral("iBtnPrint"), QStringLiteral("Print"), 178, 4);
    iBtnPrinterSetup =
        CommandButton(Controls, QStringLiteral("iBtnPrinterSetup"), QStringLiteral("Printer"), 264, 4);
    iBtnExport = CommandButton(Controls, QStringLiteral("iBtnExport"), QStringLiteral("Export"), 350, 4);
    iBtnOpen = CommandButton(Controls, QStringLiteral("iBtnOpen"), QStringLiteral("Open"), 436, 4);
    // Close only rejects the dialog. The other commands run through Guarded, so an exception from
    // them is shown as a message and stops there.
    connect(iBtnClose, &QToolButton::clicked, this, &QDialog::reject);
    connect(iBtnEmail, &QToolButton::clicked, this, [this] { Guarded([this] { iBtnEmailMouseUp(); }); });
    connect(iBtnPrint, &QToolButton::clicked, this, [this] { Guarded([this] { iBtnPrintMouseUp(); }); });
    connect(iBtnPrinterSetup, &QToolButton::clicked, this,
            [this] { Guarded([this] { iBtnPrinterSetupMouseUp(); }); });
    // Export and Open both run the same file-open handler.
    for (QToolButton* button : {iBtnExport, iBtnOpen})
        connect(button, &QToolButton::clicked, this, [this] { Guarded([this] { iBtnExportMouseUp(); }); });

    gLabel1 = Caption(Controls, QStringLiteral("gLabel1"), QStringLiteral("Font"), QRect(6, 38, 40, 24));
    Fonts = new QComboBox(Controls);
    Fonts->setObjectName(QStringLiteral("Fonts"));
    Fonts->setGeometry(48, 38, 240, 24);
    // This single entry stays only until PrinterSetup refills the list with the system's fonts.
    Fonts->addItem(QStringLiteral("Tahoma"));
    // currentTextChanged also fires when code changes the list, which is why FillFontList and
    // PrinterSetup block this combo's signals while they refill and select.
    connect(Fonts, &QComboBox::currentTextChanged, this, [this] { Guarded([this] { FontsChange(); }); });

    gLabel2 = Caption(Controls, QStringLiteral("gLabel2"), QStringLiteral("Size"), QRect(300, 38, 40, 24));
    eFontSize = new QLineEdit(QString::number(renderer_.FontSize()), Controls);
    eFontSize->setObjectName(QStringLiteral("eFontSize"));
    eFontSize->setGeometry(342, 38, 40, 24);
    eFontSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textEdited fires only for the user's typing, not for setText. That is why OnChange below
    // calls eFontSizeChange itself after writing the arrows' position into the field.
    connect(eFontSize, &QLineEdit::textEdited, this, [this] { Guarded([this] { eFontSizeChange(); }); });
    udFontSize = new TUpDown(Controls);
    udFontSize->setObjectName(QStringLiteral("udFontSize"));
    udFontSize->setGeometry(383, 38, 16, 24);
    // The same limits that eFontSizeChange clamps the renderer's size to.
    udFontSize->SetRange(MinFontSize, MaxFontSize);
    udFontSize->SetPosition(renderer_.FontSize());
    udFontSize->OnChange = [this](int size) {
        eFontSize->setText(QString::number(size));
        Guarded([this] { eFontSizeChange(); });
    };
}

void TPrintPreview::BuildStatus() {
    Status = new TnControl(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setGeometry(0, height() - StatusHeight, width(), StatusHeight);
    Status->SetClientColor(SysColor::BtnFace());
    Status->SetClientColor2(SysColor::BtnHighlight());

    lblPrinter = StatusLabel(Status, QStringLiteral("lblPrinter"));
    lblPrinter->setGeometry(6, 4, 190, 18);
    lblWidth = StatusLabel(Status, QStringLiteral("lblWidth"));
    lblWidth->setGeometry(198, 4, 78, 18);
    lblHeight = StatusLabel(Status, QStringLiteral("lblHeight"));
    lblHeight->setGeometry(278, 4, 82, 18);
    PageTotal = StatusLabel(Status, QStringLiteral("PageTotal"));
    PageTotal->setGeometry(362, 4, 86, 18);

    ZoomBar = new QSlider(Qt::Horizontal, Status);
    ZoomBar->setObjectName(QStringLiteral("ZoomBar"));
    ZoomBar->setGeometry(450, 3, 84, 20);
    ZoomBar->setRange(ZoomMin, ZoomMax);
    // Set before valueChanged is connected, so this first position does not call ZoomBarChange.
    ZoomBar->setValue(PositionOf(InitialScale));
    ZoomBar->setToolTip(QStringLiteral("Zoom"));
    connect(ZoomBar, &QSlider::valueChanged, this, [this] { ZoomBarChange(); });

    PrintImage = new TImage(Status);
    PrintImage->setObjectName(QStringLiteral("PrintImage"));
    // The busy image lies over the zoom bar's area (450 to 534) and stays hidden; ShowPrinting
    // shows one of the two at a time.
    PrintImage->setGeometry(484, 5, 16, 16);
    PrintImage->hide();
    printAnimation_ = new TGifObject(this);
    printAnimation_->setObjectName(QStringLiteral("PrintAnimation"));
    printAnimation_->SetImage(PrintImage);
    // The frames are drawn for the image's 16 by 16 size at the window's device pixel ratio, so
    // they stay sharp on high-density screens.
    printAnimation_->SetFrames(BusyFrames(PrintImage->size(), devicePixelRatioF(), QColor(30, 80, 170)));
    printAnimation_->SetInterval(60);
    printAnimation_->Stop();
}

void TPrintPreview::SetLines(const QStringList& lines) {
    renderer_.SetLines(lines);
    Render();
}

// The renderer lays the pages out first, then the page area is told and the page count is read, so
// the count always matches the new layout.
void TPrintPreview::Render() {
    renderer_.Render();
    Body->PagesChanged();
    BodyChange();
}

int TPrintPreview::Scale() const {
    return Body->Scale();
}

// Moves only the page area; callers that change the scale without the bar, such as the wheel
// handlers, move the bar themselves.
void TPrintPreview::SetScale(int percent) {
    Body->SetScale(percent);
}

// Each margin setter keeps the other three margins from the renderer and lays the pages out once.
void TPrintPreview::SetTopMargin(int value) {
    SetMargins(renderer_.Margins().left(), value, renderer_.Margins().right(), renderer_.Margins().bottom());
}

void TPrintPreview::SetLeftMargin(int value) {
    SetMargins(value, renderer_.Margins().top(), renderer_.Margins().right(), renderer_.Margins().bottom());
}

void TPrintPreview::SetRightMargin(int value) {
    SetMargins(renderer_.Margins().left(), renderer_.Margins().top(), value, renderer_.Margins().bottom());
}

void TPrintPreview::SetBottomMargin(int value) {
    SetMargins(renderer_.Margins().left(), renderer_.Margins().top(), renderer_.Margins().right(), value);
}

void TPrintPreview::SetMargins(int left, int top, int right, int bottom) {
    renderer_.SetMargins(QMargins(left, top, right, bottom));
    Render();
}

void TPrintPreview::ZoomBarChange() {
    SetScale(ScaleOf(ZoomBar->value()));
}

void TPrintPreview::BodyMouseWheelDown() {
    // Shrinks only while above 30 %. Setting the bar then emits valueChanged when its position
    // changes, and ZoomBarChange sets the scale again to ScaleOf of that position, which equals it
    // for even scales.
    if (Scale() > ScaleOf(ZoomMin))
        SetScale(Scale() - 2);
    ZoomBar->setValue(PositionOf(Scale()));
}

void TPrintPreview::BodyMouseWheelUp() {
    // Grows only while below 150 %; the bar follows the same way as on a wheel turn down.
    if (Scale() < ScaleOf(ZoomMax))
        SetScale(Scale() + 2);
    ZoomBar->setValue(PositionOf(Scale()));
}

void TPrintPreview::FontsChange() {
    const QString name = Fonts->currentText();
    // An empty name (a cleared list) or the font already in use does not lay the pages out again.
    if (name.isEmpty() || name == renderer_.FontName())
        return;
    renderer_.SetFontName(name);
    Render();
}

// A size outside the spin button's range is laid out at the nearest size it allows.
void TPrintPreview::eFontSizeChange() {
    bool ok = false;
    // Blanks around the number are trimmed, so " 12 " reads as 12, while "12pt" or an empty field
    // fail.
    const int size = eFontSize->text().trimmed().toInt(&ok);
    // Guarded shows this message; the renderer keeps its previous size.
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(eFontSize->text()).toStdString());
    // The arrows store the clamped value: typing 100 puts them at 64, and the renderer lays out at
    // 64 too.
    udFontSize->SetPosition(size);
    renderer_.SetFontSize(std::clamp(size, MinFontSize, MaxFontSize));
    Render();
}

void TPrintPreview::BodyChange() {
    PageTotal->setText(QStringLiteral("Total Pages: ") + QString::number(renderer_.PageCount()));
}

// The system's fonts that can write the text (symbol fonts would print it as pictures), each family once
// whichever foundries supply it.
void TPrintPreview::FillFontList() {
    // Strips the " [foundry]" suffix Qt appends when several foundries supply one family, so
    // "Courier [Adobe]" becomes "Courier".
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    QStringList names;
    for (QString family : QFontDatabase::families(QFontDatabase::Latin)) {
        family.remove(foundry);
        // The first occurrence keeps its place; later duplicates from other foundries are skipped.
        if (!names.contains(family))
            names << family;
    }
    // Without the blocker, clearing and refilling would fire FontsChange with whichever entry ends
    // up first; PrinterSetup picks the font afterwards.
    const QSignalBlocker quiet(Fonts);
    Fonts->clear();
    Fonts->addItems(names);
}

// Only std::exception is caught; anything else passes on to the caller.
void TPrintPreview::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowMsg(this, QString::fromStdString(error.what()), QStringLiteral("Nimbrel"), QString(),
                QStringLiteral("btnHidden"), 16);
    }
}
