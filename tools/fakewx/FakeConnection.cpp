// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakewx/FakeConnection.h"

#include <QTcpSocket>
#include <QTimer>
#include <sys/socket.h>

namespace {

// Serves one socket of a fakewx host as a minimal HTTP/1.x server. ReadRequest appends incoming
// bytes to a buffer, and ProcessBuffer cuts one request at a time from it, waiting until the whole
// declared body has arrived. Each complete request is recorded and planned by FakeWx; Answer then
// writes the reply, possibly after a delay, shaped by the planned fault. busy_ holds later
// pipelined requests in the buffer until Finish re-enters ProcessBuffer on a kept-alive
// connection. The object is a child of its socket, so both are deleted together.
constexpr qint64 kMaxHead = 64 * 1024;
// A head whose blank line has not arrived within 64 KiB, or a declared body over 32 MiB, gets the
// connection reset.
constexpr qint64 kMaxBody = 32 * 1024 * 1024;

// Gives the status line's phrase when the answer supplies none; any status not listed gets
// "Status".
QByteArray ReasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 203:
        return "Non-Authoritative Information";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

FakeConnection::FakeConnection(FakeWx& server, const QString& host, QTcpSocket* socket)
    : QObject(socket)
    , server_(server)
    , socket_(socket)
    , host_(host) {
    // The first request needs its host set here; later requests get it again when ProcessBuffer
    // resets request_.
    request_.host = host;
    connect(socket, &QTcpSocket::readyRead, this, &FakeConnection::ReadRequest);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void FakeConnection::ReadRequest() {
    if (!socket_)
        return;
    buffer_ += socket_->readAll();
    ProcessBuffer();
}

void FakeConnection::ProcessBuffer() {
    // While an answer is pending, new bytes only accumulate; Finish calls back in once the answer
    // is done.
    if (!socket_ || busy_ || buffer_.isEmpty())
        return;
    // Anything but a request line (a TLS handshake, say) is refused at once instead of waiting for more.
    if (!(buffer_[0] >= 'A' && buffer_[0] <= 'Z')) {
        Reset();
        return;
    }
    // Once set, headEnd_ stays set across calls, so a body arriving in several reads does not
    // cause the head to be parsed again.
    if (headEnd_ < 0) {
        headEnd_ = buffer_.indexOf("\r\n\r\n");
        if (headEnd_ < 0) {
            if (buffer_.size() > kMaxHead)
                Reset();
            return;
        }
        if (!ParseHead(buffer_.left(headEnd_))) {
            Reset();
            return;
        }
    }
    const qint64 bodyStart = headEnd_ + 4;
    // With the head ending at index 120 and Content-Length 10, the body starts at 124 and the
    // buffer needs 134 bytes.
    if (buffer_.size() - bodyStart < bodyLength_)
        return;
    request_.body = buffer_.mid(bodyStart, bodyLength_);
    // Removing exactly this request leaves any pipelined next request at the front of buffer_.
    buffer_.remove(0, bodyStart + bodyLength_);
    busy_ = true;
    server_.Record(request_);
    const FakeAnswer answer = server_.Plan(request_);
    // Read before request_ is reset. Any Connection value other than close, in any case, keeps the
    // connection open.
    const bool keepAlive = request_.Header("Connection").toLower() != "close";
    request_ = FakeRequest();
    request_.host = host_;
    headEnd_ = -1;
    bodyLength_ = 0;
    // The lambda holds its own copy of answer. With this as the context object, a pending timer is
    // dropped if the connection is destroyed first.
    if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, this, [this, answer, keepAlive] { Answer(answer, keepAlive); });
    else
        Answer(answer, keepAlive);
}

bool FakeConnection::ParseHead(const QByteArray& head) {
    // Splitting on a bare newline and trimming each line lets CRLF and LF heads both parse. A
    // target of /a?b=1 gives path /a and query b=1. Header lines with no colon, or with one at the
    // start, are skipped. A missing Content-Length means no body.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return false;
    request_.method = requestLine[0];
    const QByteArray target = requestLine[1];
    const int question = target.indexOf('?');
    request_.path = QString::fromLatin1(question < 0 ? target : target.left(question));
    request_.query = question < 0 ? QString() : QString::fromLatin1(target.mid(question + 1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        request_.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    bool ok = true;
    const QByteArray length = request_.Header("Content-Length");
    bodyLength_ = length.isEmpty() ? 0 : length.toLongLong(&ok);
    return ok && bodyLength_ >= 0 && bodyLength_ <= kMaxBody;
}

void FakeConnection::Answer(const FakeAnswer& answer, bool keepAlive) {
    if (!socket_)
        return;
    // A Reset answer writes nothing at all.
    if (answer.fault == FakeFault::Reset) {
        Reset();
        return;
    }
    // Empty sends no body; Oversize sends faultBytes bytes of filler. Faults that hold bytes back
    // get 1024 bytes of filler when the body is empty.
    QByteArray body = answer.body;
    if (answer.fault == FakeFault::Empty)
        body.clear();
    else if (answer.fault == FakeFault::Oversize)
        body = QByteArray(answer.faultBytes, 'x');
    else if ((answer.fault == FakeFault::Truncate || answer.fault == FakeFault::Stall ||
              answer.fault == FakeFault::Drip) &&
             body.isEmpty())
        body = QByteArray(1024, 'x'); // something to hold back
    // A reply without Content-Length, or with a cut body, can only be ended by closing, so
    // keep-alive is dropped for both.
    keepAlive = keepAlive && !answer.noLength && answer.fault != FakeFault::Truncate;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                      (answer.reason.isEmpty() ? ReasonOf(answer.status) : answer.reason) + "\r\n";
    head += "Server: fakewx\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    for (const auto& [name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    if (!answer.noLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";
    socket_->write(head);
    // Stall writes only the head and never calls Finish, so busy_ stays set and the connection
    // stays silent.
    if (answer.fault == FakeFault::Stall)
        return;
    // A truncated body always loses at least one byte, and loses half when no count was given. A
    // 1024-byte body with truncate=2000 sends 1023 bytes.
    if (answer.fault == FakeFault::Truncate)
        body.truncate(answer.faultBytes >= 0 ? std::min<qint64>(answer.faultBytes, body.size() - 1)
                                             : body.size() / 2);
    if (answer.fault == FakeFault::Drip && !answer.headersOnly) {
        Drip(body, int(answer.faultBytes), keepAlive);
        return;
    }
    // For HEAD the head still carries the body's length, but no body is written.
    if (!answer.headersOnly)
        socket_->write(body);
    Finish(keepAlive);
}

// Sends one byte per tick, so a 1024-byte body at 50 ms takes about 51 seconds. The timer deletes
// itself when every byte is sent or the socket is gone, and calls Finish only if the socket still
// exists.
void FakeConnection::Drip(const QByteArray& body, int intervalMs, bool keepAlive) {
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, [this, timer, body, keepAlive, sent = qsizetype(0)]() mutable {
        if (!socket_ || sent >= body.size()) {
            timer->deleteLater();
            if (socket_)
                Finish(keepAlive);
            return;
        }
        socket_->write(body.mid(sent++, 1));
    });
    timer->start();
}

void FakeConnection::Finish(bool keepAlive) {
    // disconnectFromHost closes only after pending data has been written. Under keep-alive,
    // clearing busy_ and calling ProcessBuffer answers any request already buffered.
    if (!keepAlive) {
        socket_->disconnectFromHost();
        return;
    }
    busy_ = false;
    ProcessBuffer();
}

// Closes with a TCP reset instead of an orderly close: the client sees "connection reset by peer".
void FakeConnection::Reset() {
    if (!socket_)
        return;
    // SO_LINGER on with a zero timeout makes the close discard unsent data and send a reset. abort
    // then closes the socket at once.
    const linger abortive{1, 0};
    ::setsockopt(int(socket_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    socket_->abort();
    socket_->deleteLater();
}
