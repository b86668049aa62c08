// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/HostProbe.h"

#include "platform/Logging.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Splits "host:port" (or "[v6]:port"); false when a port is written but is not a number from 1 to 65535.
bool SplitPort(const QString& hostPort, TProbeTarget& target) {
    // Drops everything up to and including the first "@". With no "@", indexOf gives -1 and mid(0)
    // keeps the whole text.
    QString host = hostPort.mid(hostPort.indexOf('@') + 1);
    QString port;
    if (host.startsWith('[')) {
        const int close = host.indexOf(']');
        if (close < 0)
            return false;
        // For "[::1]:8080" the host becomes "::1" and the port "8080". Text after "]" that does
        // not start with ":" is refused.
        port = host.mid(close + 1);
        host = host.mid(1, close - 1);
        if (!port.isEmpty() && !port.startsWith(':'))
            return false;
        port = port.mid(1);
    } else if (const int colon = host.lastIndexOf(':'); colon >= 0) {
        port = host.mid(colon + 1);
        host = host.left(colon);
    }
    if (!port.isEmpty()) {
        bool ok = false;
        const uint number = port.toUInt(&ok);
        // "0" and "70000" are refused, as is any text that is not a number.
        if (!ok || number == 0 || number > 65535)
            return false;
        target.Port = quint16(number);
    }
    target.Host = host;
    // An empty host, as in ":80" or "[]", fails even when the port is valid.
    return !host.isEmpty();
}

} // namespace

TProbeTarget ProbeTargetOf(const QString& address) {
    TProbeTarget target;
    QString text = address.trimmed();
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        text = text.mid(7);
    } else if (text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        text = text.mid(8);
        // 443 is set before the split, so a port written in the address still overrides it.
        target.Port = 443;
    }
    // Text without "/" names a host only when it contains a ".": "localhost" gives no target,
    // while "localhost/" does.
    const int slash = text.indexOf('/');
    QString hostPort;
    if (slash >= 0)
        hostPort = text.left(slash);
    else if (text.contains('.'))
        hostPort = text;
    if (hostPort.isEmpty() || !SplitPort(hostPort, target))
        return {};
    return target;
}

bool ProbeHost(const TProbeTarget& target, int timeoutMs) {
    if (!target.IsValid())
        return false;
    // The outcome is taken when it happens: a handler that runs its own event loop inside this wait may
    // return long after the time-out, and the connection may have closed by then.
    enum class Outcome { Waiting, Connected, Failed };
    Outcome outcome = Outcome::Waiting;
    QTcpSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Only the first outcome counts; any later signal just stops the timer and ends the loop.
    const auto settle = [&](Outcome result) {
        if (outcome == Outcome::Waiting)
            outcome = result;
        timer.stop();
        loop.quit();
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] { settle(Outcome::Failed); });
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { settle(Outcome::Connected); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&] { settle(Outcome::Failed); });
    socket.connectToHost(target.Host, target.Port);
    timer.start(timeoutMs);
    // A connection settled during connectToHost returns at once instead of entering the loop and
    // waiting for the timer.
    if (outcome == Outcome::Waiting && socket.state() != QAbstractSocket::ConnectedState &&
        socket.state() != QAbstractSocket::UnconnectedState)
        loop.exec();
    // When no signal settled the outcome, the socket's present state decides it.
    if (outcome == Outcome::Waiting)
        outcome = socket.state() == QAbstractSocket::ConnectedState ? Outcome::Connected : Outcome::Failed;
    socket.abort();
    if (outcome != Outcome::Connected)
        qCDebug(lcHttp) << "no connection to" << target.Host << target.Port;
    return outcome == Outcome::Connected;
}
