// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/BalloonHints.h"

#include "platform/MessageSink.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPalette>
#include <QToolTip>

namespace {

// Set by the first constructor to get here and cleared only by that instance's destructor.
// Instance() returns it, and later constructors check it to refuse to take over.
TBalloonHints* activeInstance = nullptr;
// The class name that means "keep the plain tool tip". It is what saved_ records, and ShowHintFor
// declines any control that asks for it.
const QString kPlainHintWindow = QStringLiteral("THintWindow");
const QString kBalloonHintWindow = QStringLiteral("TBalloonHint");

// The desktop's own tool-tip colour (the application palette keeps it; the hint colour lives in QToolTip's).
QColor SystemHintColor() {
    return QApplication::palette().color(QPalette::ToolTipBase);
}

} // namespace

TBalloonHints::TBalloonHints(QObject* owner)
    : QObject(owner)
    , color_(SystemHintColor()) {
    // A second instance reports the clash and stops here with active_ false. It has no factories,
    // no timer connection and no event filter. Its ShowHintFor always returns false and its
    // destructor does nothing.
    if (activeInstance) {
        platform::ShowMessage({QStringLiteral("Only 1 BalloonHints Component per. Application!"), QString(),
                               QStringLiteral("TBalloonHints"), QString(), QStringLiteral("btnHidden"), 48});
        return;
    }
    activeInstance = this;
    active_ = true;
    saved_ = kPlainHintWindow;
    factories_[kBalloonHintWindow] = [] { return std::make_unique<TBalloonHint>(); };
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &TBalloonHints::CancelHint);
    // Installing the filter on the application lets eventFilter see the events of every widget, so
    // any control's tool-tip request can become a balloon.
    qApp->installEventFilter(this);
}

TBalloonHints::~TBalloonHints() {
    if (!active_)
        return;
    qApp->removeEventFilter(this);
    windows_.clear();
    activeInstance = nullptr;
}

TBalloonHints* TBalloonHints::Instance() {
    return activeInstance;
}

// The colour is also written into QToolTip's palette, which ShowHintFor falls back to for controls
// without a "HintColor". SystemHintColor reads QApplication's palette, so it still returns the
// desktop colour.
void TBalloonHints::SetColor(const QColor& value) {
    color_ = value;
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, value);
    QToolTip::setPalette(palette);
}

void TBalloonHints::ApplySettings(TCustomHintWindow* window, bool& handled) {
    // The owner's OnHintShow runs first, and if it sets handled nothing is copied. Icons are
    // replaced only by a non-empty image list. CustomPicture is set when the icon is shown and a
    // picture exists, and cleared when the icon is hidden. The colour is copied only when it
    // differs from the desktop's.
    handled = false;
    if (OnHintShow) {
        OnHintShow(window, handled);
        if (handled)
            return;
    }
    if (!images_.isEmpty())
        window->Icons = images_;
    if (showIcon_ && !picture_.isNull())
        window->CustomPicture = picture_;
    else if (!showIcon_)
        window->CustomPicture = QIcon();
    if (color_ != SystemHintColor())
        window->SetColor(color_);
    window->AlphaBlend = alphaBlend_;
    window->AlphaValue = alphaValue_;
    window->Icon = icon_;
    window->ShowIcon = showIcon_;
    window->Header = header_;
    window->ShowHeader = showHeader_;
    window->PlaySound = playSound_;
    handled = true;
}

void TBalloonHints::RegisterHintWindowClass(const QString& name, HintWindowFactory factory) {
    // Dropping the cached window of that name makes the next HintWindow call build it with the new
    // factory.
    factories_[name] = std::move(factory);
    windows_.erase(name);
}

TCustomHintWindow* TBalloonHints::HintWindow(const QString& className) {
    auto found = windows_.find(className);
    if (found != windows_.end())
        return found->second.get();
    auto factory = factories_.find(className);
    if (factory == factories_.end())
        return nullptr;
    std::unique_ptr<TCustomHintWindow> window = factory->second();
    // A click on the balloon stops the hide timer, so a clicked hint stays until the pointer
    // leaves the control or a press, key or wheel event cancels it.
    connect(window.get(), &TCustomHintWindow::Clicked, this, [this] { hideTimer_.stop(); });
    return (windows_[className] = std::move(window)).get();
}

bool TBalloonHints::ShowHintFor(QWidget* control, QPoint globalPos) {
    if (!active_ || !control || control->toolTip().isEmpty())
        return false;
    QString className = control->property("HintWindowClass").toString();
    if (className.isEmpty())
        className = kBalloonHintWindow;
    if (className == kPlainHintWindow)
        return false;
    TCustomHintWindow* window = HintWindow(className);
    if (!window)
        return false;
    // Hides every cached window, so switching controls or classes never leaves an older balloon
    // showing.
    CancelHint();
    const QColor hintColor = control->property("HintColor").value<QColor>();
    // An invalid or black "HintColor" counts as unset and falls back to QToolTip's palette colour.
    window->SetColor(hintColor.isValid() && hintColor != QColor(0, 0, 0)
                         ? hintColor
                         : QToolTip::palette().color(QPalette::ToolTipBase));
    const int maxWidth = control->property("HintMaxWidth").toInt();
    const int timeOut = control->property("HintTimeOut").toInt();
    // The stem tip sits CursorHeight (20 by default) below the pointer. A "HintMaxWidth" of 20 is
    // not above 24, so 300 (HintMaxWidth) applies. A "HintTimeOut" of 400 is not above 500, so the
    // 8000 ms pause applies.
    window->ShowAt(globalPos + QPoint(0, window->CursorHeight), control->toolTip(),
                   maxWidth > 24 ? maxWidth : HintMaxWidth);
    hintControl_ = control;
    hideTimer_.start(timeOut > 500 ? timeOut : HintHidePause);
    return true;
}

void TBalloonHints::CancelHint() {
    hideTimer_.stop();
    hintControl_.clear();
    for (auto& [name, window] : windows_)
        window->HideHint();
}

bool TBalloonHints::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* control = qobject_cast<QWidget*>(watched);
        // Returning true consumes the tool-tip event so Qt shows no plain tip as well. A control
        // that is declined falls through and gets Qt's own tool tip.
        if (control && ShowHintFor(control, static_cast<QHelpEvent*>(event)->globalPos()))
            return true;
        break;
    }
    case QEvent::Leave:
        if (watched == hintControl_)
            CancelHint();
        break;
    // A press, key or wheel event on any object cancels a showing hint. The Leave check above
    // reacts only to the hinted control.
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (hintControl_)
            CancelHint();
        break;
    default:
        break;
    }
    // The base filter lets every event continue to its target.
    return QObject::eventFilter(watched, event);
}
