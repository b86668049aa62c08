// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayIcon.h"

#include <QEvent>
#include <QSystemTrayIcon>
#include <utility>

namespace platform {
namespace {

// Set only through SetTrayIconFactory; while empty, CreateTrayIcon builds the desktop icon.
TrayIconFactory trayFactory;

// QSystemTrayIcon forwards the tray's tool-tip request to itself; that is the moment the pointer rests on
// the icon.
class HoverTrayIcon : public QSystemTrayIcon {
public:
    using QSystemTrayIcon::QSystemTrayIcon;
    std::function<void()> onHover;

protected:
    // The hover callback runs first, and the base class still gets every event afterwards.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip && onHover)
            onHover();
        return QSystemTrayIcon::event(event);
    }
};

class DesktopTrayIcon : public TrayIcon {
public:
    DesktopTrayIcon()
        : icon_(new HoverTrayIcon(this)) {
        icon_->onHover = [this] {
            // Checked at each hover, so OnMouseMove may be assigned or cleared after construction.
            if (OnMouseMove)
                OnMouseMove();
        };
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (!OnClick)
                return;
            // Only single left and middle clicks are forwarded; other reasons, such as a double
            // click or the context-menu request, are dropped.
            if (reason == QSystemTrayIcon::Trigger)
                OnClick(Qt::LeftButton);
            else if (reason == QSystemTrayIcon::MiddleClick)
                OnClick(Qt::MiddleButton);
        });
    }

    void SetIcon(const QIcon& icon) override { icon_->setIcon(icon); }
    void SetToolTip(const QString& text) override { icon_->setToolTip(text); }
    void SetVisible(bool visible) override { icon_->setVisible(visible); }
    bool IsVisible() const override { return icon_->isVisible(); }
    // Asks the desktop, not this icon, so every instance gives the same answer.
    bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    void SetContextMenu(QMenu* menu) override { icon_->setContextMenu(menu); }

    void ShowBalloon(const QString& title, const QString& text, TrayBalloonIcon icon, int ms) override {
        // Indexed by the enum's value, so the order must follow TrayBalloonIcon: None,
        // Information, Warning, Error.
        static const QSystemTrayIcon::MessageIcon icons[] = {
            QSystemTrayIcon::NoIcon, QSystemTrayIcon::Information, QSystemTrayIcon::Warning,
            QSystemTrayIcon::Critical};
        icon_->showMessage(title, text, icons[int(icon)], ms);
    }

    // An empty message takes the shown balloon down.
    void CancelBalloons() override { icon_->showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 1); }

private:
    HoverTrayIcon* icon_;
};

} // namespace

std::unique_ptr<TrayIcon> CreateTrayIcon() {
    if (trayFactory)
        return trayFactory();
    // A factory that returns null makes this return null.
    return std::make_unique<DesktopTrayIcon>();
}

TrayIconFactory SetTrayIconFactory(TrayIconFactory factory) {
    return std::exchange(trayFactory, std::move(factory));
}

} // namespace platform
