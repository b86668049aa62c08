// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a reachability test connects, read from a server address the way the program always has: after an
// "http://" (or "https://") prefix, the host is the text before the first "/", or the whole text when it has
// no
// "/" but contains a "."; anything else names no host. A port written after the host is honoured; otherwise
// port 80 (443 after "https://").
struct TProbeTarget {
    QString Host;
    quint16 Port = 80;
    bool IsValid() const { return !Host.isEmpty(); }
};

TProbeTarget ProbeTargetOf(const QString& address);

// Opens a TCP connection to the target and closes it again. False for an invalid target, a refused connection
// or no connection within timeoutMs. Keeps the event loop running while it waits.
bool ProbeHost(const TProbeTarget& target, int timeoutMs);
