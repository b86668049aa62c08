// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopSession.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QMap>
#include <QTest>

namespace {

// The well-known bus name of the tray host; programs look for it to register their tray icons.
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
// The interface through which the tray icon's menu is read and its entries are clicked.
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

// A menu layout (id, properties, children) flattened into label → id.
void ReadLayout(const QDBusArgument& layout, QMap<QString, int>& entries) {
    int id = 0;
    QVariantMap properties;
    // Each node is a structure of id, property map and an array of variants, each holding a child
    // node of the same shape, so recursion walks the whole tree.
    layout.beginStructure();
    layout >> id >> properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        ReadLayout(child.variant().value<QDBusArgument>(), entries);
    }
    layout.endArray();
    layout.endStructure();
    // Children are inserted before their parent, and a repeated label overwrites the earlier id. A
    // node without a label is stored under an empty key.
    entries.insert(properties.value(QStringLiteral("label")).toString(), id);
}

} // namespace

// Both servers are started before either line is read, so they come up side by side. "-displayfd
// 1" makes Xvfb write its display number to standard output, and "--print-address=1" makes
// dbus-daemon write its address there.
DesktopSession::DesktopSession() {
    // Each server prints where it can be reached once it is ready.
    display_.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24")});
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                QStringLiteral("--print-address=1")});
    // Empty when a server ends or stays silent for 10 s. Then construction stops here, with ready_
    // false and no watcher.
    const QString display = ReadLine(display_, 10000);
    busAddress_ = ReadLine(bus_, 10000);
    if (display.isEmpty() || busAddress_.isEmpty())
        return;
    // Xvfb prints only the number, so the display name becomes ":" plus it. The number also makes
    // the connection name distinct for each session.
    displayName_ = QLatin1Char(':') + display;
    connectionName_ = QStringLiteral("desktop-") + display;
    // A named connection to the private bus, kept apart from any session bus the test itself uses.
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress_, connectionName_);
    watcher_ = std::make_unique<StatusNotifierWatcher>();
    // Ready only when the connection is up, the watcher name is owned and the watcher object is
    // exported. Later steps are skipped once one fails.
    ready_ = bus.isConnected() && bus.registerService(WatcherService) &&
             bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), watcher_.get(),
                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
}

DesktopSession::~DesktopSession() {
    // A connection name is set only if both servers answered, so there is nothing to disconnect
    // otherwise.
    if (!connectionName_.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName_);
    // Each server gets 3 s to end after terminate; only then is it killed.
    for (QProcess* server : {&display_, &bus_}) {
        server->terminate();
        if (!server->waitForFinished(3000)) {
            server->kill();
            server->waitForFinished(3000);
        }
    }
}

QString DesktopSession::ReadLine(QProcess& process, int ms) const {
    const QDeadlineTimer deadline(ms);
    // Waits in slices until a whole line is buffered, the deadline passes or the process has
    // ended. The slice is at least 1 ms, so each pass really waits.
    while (!process.canReadLine() && !deadline.hasExpired() && process.state() != QProcess::NotRunning)
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    // On timeout this returns whatever partial text arrived. trimmed drops the line break.
    return QString::fromUtf8(process.readLine()).trimmed();
}

QProcessEnvironment DesktopSession::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName_);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Drops the variables naming the host's desktop and platform theme, so they don't carry over
    // into the private session.
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    return env;
}

bool DesktopSession::WaitForTrayIcon(int ms) const {
    // watcher_ is null when the servers never answered. qWaitFor keeps events flowing, which lets
    // the program's registration call reach the watcher.
    return watcher_ &&
           QTest::qWaitFor([this] { return !watcher_->RegisteredStatusNotifierItems().isEmpty(); }, ms);
}

bool DesktopSession::WaitForWindow(const QString& caption, int ms) const {
    // Window names appear in double quotes in xwininfo's tree, so quoting matches the whole
    // caption, including leading spaces.
    const QString quoted = QLatin1Char('"') + caption + QLatin1Char('"');
    return QTest::qWaitFor(
        [&] {
            QProcess tree;
            tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), displayName_,
                                                    QStringLiteral("-root"), QStringLiteral("-tree")});
            return tree.waitForFinished(5000) &&
                   QString::fromUtf8(tree.readAllStandardOutput()).contains(quoted);
        },
        ms);
}

bool DesktopSession::ChooseTrayMenuEntry(const QString& label) const {
    // A wait of 0 only checks whether an icon is registered right now.
    if (!WaitForTrayIcon(0))
        return false;
    QDBusConnection bus(connectionName_);
    const QString item = watcher_->RegisteredStatusNotifierItems().first();
    QDBusMessage get = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    // The standard Properties.Get call; its reply is a variant holding the object path of the
    // item's menu.
    get << ItemInterface << QStringLiteral("Menu");
    const QDBusMessage menuReply = bus.call(get, QDBus::Block, 5000);
    const QString menu =
        menuReply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
    // A failed call leaves every step of the chain above at its default, which ends in an empty
    // path.
    if (menu.isEmpty())
        return false;

    QDBusMessage layout =
        QDBusMessage::createMethodCall(item, menu, MenuInterface, QStringLiteral("GetLayout"));
    // Parent id 0 is the root, and depth -1 asks for all levels, with only the label property. The
    // reply is a revision followed by the layout, hence index 1 below.
    layout << 0 << -1 << QStringList{QStringLiteral("label")};
    const QDBusMessage layoutReply = bus.call(layout, QDBus::Block, 5000);
    if (layoutReply.arguments().size() < 2)
        return false;
    QMap<QString, int> entries;
    ReadLayout(layoutReply.arguments().at(1).value<QDBusArgument>(), entries);
    if (!entries.contains(label))
        return false;

    QDBusMessage click = QDBusMessage::createMethodCall(item, menu, MenuInterface, QStringLiteral("Event"));
    // The menu's Event call takes the entry id, the event name, a variant of data and a timestamp.
    click << entries.value(label) << QStringLiteral("clicked")
          << QVariant::fromValue(QDBusVariant(QVariant(QString()))) << uint(0);
    // True only for a normal reply; an error reply or a timeout gives false.
    return bus.call(click, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}
