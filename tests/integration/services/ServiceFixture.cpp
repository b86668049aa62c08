// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceFixture.h"

#include <QTcpServer>

quint16 ClosedPort() {
    QTcpServer server;
    // Port 0 lets the system choose a free port; closing it leaves nothing listening there.
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}
