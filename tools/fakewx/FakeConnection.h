#pragma once

#include "fakewx/FakeWx.h"

#include <QObject>
#include <QPointer>

class QTcpSocket;

// One client connection of a fakewx host: reads one request, answers it as planned (faults included) and
// closes. A stalled answer keeps the connection open until the client gives up or the server goes away.
class FakeConnection : public QObject {
    Q_OBJECT
public:
    FakeConnection(FakeWx& server, const QString& host, QTcpSocket* socket);

private:
    void ReadRequest();
    bool ParseHead(const QByteArray& head);
    void Answer(const FakeAnswer& answer);
    void Reset();
    void Finish();

    FakeWx& server_;
    QPointer<QTcpSocket> socket_;
    QByteArray buffer_;
    FakeRequest request_;
    qint64 headEnd_ = -1;
    qint64 bodyLength_ = 0;
    bool answered_ = false;
};
