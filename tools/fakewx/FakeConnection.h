// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakewx/FakeWx.h"

#include <QObject>
#include <QPointer>

class QTcpSocket;

// One client connection of a fakewx host. Requests are answered in turn on the same connection (keep-alive),
// as a real server does; an answer that must end the connection (a truncated body, a body without a length, a
// reset, a client asking to close) closes it. A stalled answer keeps the connection open and silent until the
// client gives up or the server goes away; a dripping one sends its body a byte at a time.
class FakeConnection : public QObject {
    Q_OBJECT
public:
    FakeConnection(FakeWx& server, const QString& host, QTcpSocket* socket);

private:
    void ReadRequest();
    void ProcessBuffer();
    bool ParseHead(const QByteArray& head);
    void Answer(const FakeAnswer& answer, bool keepAlive);
    void Drip(const QByteArray& body, int intervalMs, bool keepAlive);
    void Finish(bool keepAlive);
    void Reset();

    FakeWx& server_;
    QPointer<QTcpSocket> socket_;
    QString host_;
    QByteArray buffer_;
    FakeRequest request_;
    qint64 headEnd_ = -1;
    qint64 bodyLength_ = 0;
    bool busy_ = false; // an answer is on its way (or stalled)
};
