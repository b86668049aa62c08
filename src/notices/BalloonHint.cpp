// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/BalloonHint.h"

#include "notices/BalloonHints.h"
#include "notices/BalloonIcons.h"
#include "notices/MsgDialog.h"
#include "platform/Sound.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <array>

// This replaceable function gives the work area. It uses the screen under the point, then the
// primary screen, and a fixed 800x600 area when there is no screen at all.
std::function<QRect(QPoint)> TCustomHintWindow::WorkArea = [](QPoint at) {
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
};

namespace {

constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextExpandTabs;

} // namespace

TCustomHintWindow::TCustomHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , color_(QToolTip::palette().color(QPalette::ToolTipBase)) {
    // The translucent background lets only the painted outline show; ActivateHint also cuts the
    // window to the balloon's shape.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Hiding does not delete the window, so one window serves hint after hint.
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetStemSize(1);
    // The five built-in icons are stored in order; IconFor indexes them from ikApplication.
    for (int index = 0; index < 5; ++index)
        Icons << BalloonIcon(index);
}

void TCustomHintWindow::SetStemSize(int size) {
    // The size is clamped to 0–2, and the stem fields are refreshed from it. This also resets
    // StemOffset after KeepInside moved it.
    stemSize_ = std::clamp(size, 0, 2);
    const balloon::Stem stem = balloon::StemForSize(stemSize_);
    StemHeight = stem.height;
    StemWidth = stem.width;
    StemOffset = stem.offset;
}

void TCustomHintWindow::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TCustomHintWindow::ApplyTranslucency() {
    setWindowOpacity(AlphaBlend ? AlphaValue / 255.0 : 1.0);
    update();
}

QFont TCustomHintWindow::HintFont() const {
    return QToolTip::font();
}

QFont TCustomHintWindow::HeaderFont() const {
    QFont bold = HintFont();
    bold.setBold(true);
    return bold;
}

void TCustomHintWindow::FireHintShow() {
    // Unless a handler sets handled, the icon, header, sound and header text are cleared, so no
    // hint keeps the extras of the one before it.
    bool handled = false;
    if (OnHintShow)
        OnHintShow(this, handled);
    if (!handled) {
        ShowIcon = false;
        ShowHeader = false;
        PlaySound = false;
        Header.clear();
    }
}

QRect TCustomHintWindow::CalcHintRect(int maxWidth, const QString& hint) {
    FireHintShow();
    HintText = hint;
    // The height limit is effectively unbounded, so only maxWidth (at least 1) decides where text
    // wraps.
    const QRect limit(0, 0, std::max(maxWidth, 1), 100000);
    textSize_ = QSize(0, 0);
    if (!hint.isEmpty()) {
        const QRect text = QFontMetrics(HintFont()).boundingRect(limit, kTextFlags, hint);
        textSize_ = QSize(text.width() + 27, text.height());
    }
    QSize header;
    if (ShowHeader) {
        const QRect headerText = QFontMetrics(HeaderFont()).boundingRect(limit, kTextFlags, Header);
        header = QSize(headerText.width() + 13, headerText.height() + 11);
        if (ShowIcon)
            header = QSize(headerText.width() + IconWidth + 21,
                           std::max(headerText.height() + 11, IconHeight + 11));
    } else if (ShowIcon) {
        header = QSize(IconWidth + 11, IconHeight + 11);
    }
    // With no header, a 9-pixel strip stands in for it and the text starts 7 pixels below the
    // content top.
    if (header.isEmpty()) {
        headerHeight_ = 9;
        header = QSize(0, 9);
        TextTop = 7;
    } else {
        header.rwidth() += 12;
        headerHeight_ = header.height();
        TextTop = header.height() + 1;
    }
    headerSize_ = header;
    SetStemSize(stemSize_);
    // For example, text measuring 150x40 with no header and a 16-pixel stem gives a 150x75 balloon
    // (9 + 40 + 16 + 10).
    const QSize size(std::max(textSize_.width(), header.width()),
                     headerHeight_ + textSize_.height() + StemHeight + 10);
    ContentTop = balloon::StemAtTop(Orientation) ? StemHeight : 0;
    // The rectangle is placed relative to an anchor at the origin; ShowAt moves it to the real
    // anchor.
    return QRect(QPoint(0, 0), size)
        .translated(balloon::AnchorOffset(Orientation, size, StemGeometry(), CursorHeight));
}

void TCustomHintWindow::ActivateHint(QRect rect, const QString& hint) {
    if (isVisible())
        hide();
    HintText = hint;
    // An unchosen orientation measures the tip as for orientation 1, and the work area is taken
    // from the screen under that tip.
    const QPoint tip = balloon::StemTip(Orientation == 0 ? 1 : Orientation, rect, StemGeometry());
    const QRect area = WorkArea(tip);
    Orientation = balloon::ChooseOrientation(rect, Orientation, area, StemGeometry(), CursorHeight);
    KeepInside(rect, area);
    ContentTop = balloon::StemAtTop(Orientation) ? StemHeight : 0;
    // The window is 4 pixels taller than the balloon, and the mask then trims it to the balloon's
    // shape.
    setGeometry(rect.x(), rect.y(), rect.width(), rect.height() + 4);
    setMask(balloon::BalloonRegion(width(), height(), Orientation, StemGeometry()));
    if (PlaySound)
        PlayIconSound();
    ApplyTranslucency();
    show();
    raise();
}

// A balloon whose anchor lies within a stem's offset of the work area's side (a tray icon in the corner)
// still crosses that side after its orientation was chosen: the body moves inside, and the stem moves along
// its edge so the tip stays on the anchor, as close to the corner as the rounded corner allows.
void TCustomHintWindow::KeepInside(QRect& rect, const QRect& area) {
    constexpr int NearestOffset = 3;
    int shift = 0;
    // If the balloon crosses the right side, it moves left, but never so far that its left edge
    // leaves the area. For an area ending at 1919 and a balloon from 1800 to 1999, shift is -80. A
    // right-side stem's offset becomes max(3, 15-80) = 3.
    if (rect.right() > area.right())
        shift = std::max(area.right() - rect.right(), area.left() - rect.left());
    else if (rect.left() < area.left())
        shift = area.left() - rect.left();
    if (shift == 0)
        return;
    rect.translate(shift, 0);
    const bool stemNearRight = Orientation == 1 || Orientation == 3;
    // The stem moves by the same amount the other way inside the window, so its tip stays on the
    // anchor.
    StemOffset = std::max(NearestOffset, stemNearRight ? StemOffset + shift : StemOffset - shift);
}

void TCustomHintWindow::ShowAt(QPoint anchor, const QString& hint, int maxWidth) {
    const QRect rect = CalcHintRect(maxWidth, hint);
    ActivateHint(rect.translated(anchor), hint);
}

void TCustomHintWindow::HideHint() {
    hide();
}

void TCustomHintWindow::PlayIconSound() const {
    static const std::array<const char*, 7> aliases = {
        "SystemNotification", "SystemNotification", "SystemNotification", "SystemHand",
        "SystemAsterisk",     "SystemQuestion",     "SystemExclamation"};
    const std::size_t kind = std::size_t(Icon);
    // A sound file set in the scheme for this icon kind wins over the system sound alias.
    if (!SchemeSounds[kind].isEmpty())
        platform::PlaySoundFile(SchemeSounds[kind]);
    else
        platform::PlaySoundAlias(QString::fromLatin1(aliases[kind]));
}

QIcon TCustomHintWindow::IconFor(TIconKind kind) const {
    if (kind == ikCustom)
        return CustomPicture;
    // Kinds before ikApplication have no picture.
    if (kind < ikApplication)
        return QIcon();
    const int index = int(kind) - int(ikApplication);
    return index < Icons.size() ? Icons.at(index) : QIcon();
}

QRect TCustomHintWindow::IconRect() const {
    return QRect(12, ContentTop + 8, IconWidth, IconHeight);
}

QRect TCustomHintWindow::HeaderRect() const {
    const int left = ShowIcon ? IconWidth + 20 : 12;
    return QRect(left, ContentTop + 8, std::max(width() - left - 4, 1), headerSize_.height());
}

QRect TCustomHintWindow::TextRect() const {
    return QRect(QPoint(11, ContentTop + TextTop), QPoint(width() - 5, height() - 1));
}

void TCustomHintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPainterPath outline = balloon::BalloonPath(width(), height(), Orientation, StemGeometry());
    // The vertical gradient is slightly lighter at the top.
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, color_.lighter(106));
    fill.setColorAt(1, color_);
    painter.setPen(QPen(QColor(0, 0, 0), 1.0));
    painter.setBrush(fill);
    painter.drawPath(outline);

    // On a fill darker than lightness 110, the text is white; otherwise it is black.
    const QColor text = color_.lightness() < 110 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    if (ShowIcon) {
        const QIcon icon = IconFor(Icon);
        if (!icon.isNull())
            icon.paint(&painter, IconRect());
    }
    painter.setPen(text);
    painter.setFont(HintFont());
    painter.drawText(TextRect(), kTextFlags | Qt::AlignLeft | Qt::AlignTop, HintText);
    if (ShowHeader) {
        painter.setFont(HeaderFont());
        painter.drawText(HeaderRect(), kTextFlags | Qt::AlignLeft | Qt::AlignTop, Header);
    }
}

void TCustomHintWindow::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Any click on the balloon reports Clicked and then hides it.
    emit Clicked();
    hide();
}

void TCustomHintWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    emit Clicked();
    hide();
}

TBalloonHint::TBalloonHint(QWidget* parent)
    : TCustomHintWindow(parent) {
    // When a TBalloonHints instance exists at construction, its settings decide the extras of each
    // hint this window shows.
    if (TBalloonHints* hints = TBalloonHints::Instance())
        OnHintShow = [hints](TCustomHintWindow* window, bool& handled) {
            hints->ApplySettings(window, handled);
        };
}
