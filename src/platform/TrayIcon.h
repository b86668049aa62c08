// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QMenu;

namespace platform {

enum class TrayBalloonIcon { None, Information, Warning, Error };

// The program's icon in the notification area: its picture, hint, menu and balloon notices, and the clicks
// and pointer visits it receives. The desktop's own tray stands behind it; tests install a recorder with
// SetTrayIconFactory.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void SetIcon(const QIcon& icon) = 0;
    virtual void SetToolTip(const QString& text) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    // Whether the desktop has a tray to show the icon in.
    virtual bool Available() const = 0;
    // Not owned; shown on a right click.
    virtual void SetContextMenu(QMenu* menu) = 0;
    // Replaces any balloon on show.
    virtual void ShowBalloon(const QString& title, const QString& text, TrayBalloonIcon icon, int ms) = 0;
    virtual void CancelBalloons() = 0;

    std::function<void(Qt::MouseButton button)> OnClick;
    // The pointer came to rest over the icon.
    std::function<void()> OnMouseMove;
};

// The tray icon of the desktop, or the one the installed factory makes.
std::unique_ptr<TrayIcon> CreateTrayIcon();

using TrayIconFactory = std::function<std::unique_ptr<TrayIcon>()>;
// An empty factory restores the desktop's tray. Returns the factory installed before.
TrayIconFactory SetTrayIconFactory(TrayIconFactory factory);

} // namespace platform
