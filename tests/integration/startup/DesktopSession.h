// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <memory>

// The notification-area host of a desktop, as the StatusNotifier protocol sees it: programs register their
// tray icons here.
class StatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
public:
    using QObject::QObject;
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }
    QStringList RegisteredStatusNotifierItems() const { return items_; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) { items_.append(service); }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    QStringList items_;
};

// A private desktop for real copies of the program: an X display (Xvfb) and a session bus with a tray host,
// through which a test uses the program's tray menu as a user would.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Both servers run and the tray host is on the bus.
    bool Ready() const { return ready_; }
    // The environment a program needs to show its windows and its tray icon here.
    QProcessEnvironment Environment() const;

    // Waits until a program has put its icon in the tray.
    bool WaitForTrayIcon(int ms) const;
    // Waits until a window with this caption is on the screen.
    bool WaitForWindow(const QString& caption, int ms) const;
    // Chooses the entry of the tray icon's menu that reads `label`; false when the menu has no such entry.
    bool ChooseTrayMenuEntry(const QString& label) const;

private:
    QString ReadLine(QProcess& process, int ms) const;

    QProcess display_;
    QProcess bus_;
    QString displayName_;
    QString busAddress_;
    QString connectionName_;
    std::unique_ptr<StatusNotifierWatcher> watcher_;
    bool ready_ = false;
};
