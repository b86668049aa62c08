// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/HttpClient.h"

#include "platform/Logging.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

int httpTimeout = 9000;
int transferLimitOverride = 0;

QString SizeText(qint64 bytes) {
    if (bytes >= (qint64(1) << 20) && bytes % (qint64(1) << 20) == 0)
        return QStringLiteral("%1 MiB").arg(bytes >> 20);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes >> 10);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString StatusLineOf(QNetworkReply& reply, int status) {
    const bool http2 = reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    // A reason phrase is a few words; a longer one is cut, as it ends up in messages.
    const QString reason = QString::fromLatin1(
        reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray().left(200));
    return QStringLiteral("HTTP/%1 %2 %3")
        .arg(http2 ? QStringLiteral("2") : QStringLiteral("1.1"))
        .arg(status)
        .arg(reason)
        .trimmed();
}

QString DurationText(int ms) {
    if (ms % 1000 == 0)
        return QStringLiteral("%1 seconds").arg(ms / 1000);
    return QStringLiteral("%1 ms").arg(ms);
}

// The lengths a response announces; more than one when the server sent the header twice.
QList<QByteArray> AnnouncedLengths(const QNetworkReply& reply) {
    QList<QByteArray> lengths;
    for (const QByteArray& part : reply.rawHeader("Content-Length").split(',')) {
        if (!part.trimmed().isEmpty() && !lengths.contains(part.trimmed()))
            lengths.append(part.trimmed());
    }
    return lengths;
}

QString TooLarge(qint64 limit) {
    return QStringLiteral("The answer is larger than %1; the download was stopped.").arg(SizeText(limit));
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool SameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().toLower() == b.scheme().toLower() && a.host() == b.host() &&
           a.port(a.scheme() == "https" ? 443 : 80) == b.port(b.scheme() == "https" ? 443 : 80);
}

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

} // namespace

int HttpTimeout() {
    return httpTimeout;
}

int SetHttpTimeout(int ms) {
    const int previous = httpTimeout;
    httpTimeout = ms > 0 ? ms : 9000;
    return previous;
}

int HttpTransferLimit(int limitMs) {
    return transferLimitOverride > 0 ? transferLimitOverride : limitMs;
}

int SetHttpTransferLimit(int ms) {
    const int previous = transferLimitOverride;
    transferLimitOverride = std::max(ms, 0);
    return previous;
}

// The state of one request while the local event loop runs.
struct THttpClient::Transfer {
    QNetworkReply* reply = nullptr;
    QIODevice* sink = nullptr;
    THttpResponse response;
    qint64 received = 0;
    bool begun = false;
    bool finished = false;
    QString abortReason; // set when this side gave up (time-out, size cap, disk)
    bool localError = false;
    QTimer* silence = nullptr; // the running request's time-outs, while its event loop runs
    QTimer* overall = nullptr;
};

// Runs one of the caller's progress handlers. What it does (a dialog may wait for the user, and Qt delivers
// nothing more of a reply while its own signal is being handled) takes no time from the server: the time-outs
// pause until it returns.
void THttpClient::CallHandler(Transfer& transfer, const std::function<void()>& handler) {
    const int overallLeft =
        transfer.overall && transfer.overall->isActive() ? transfer.overall->remainingTime() : -1;
    if (transfer.silence)
        transfer.silence->stop();
    if (transfer.overall)
        transfer.overall->stop();
    handler();
    if (transfer.finished || !transfer.abortReason.isEmpty())
        return;
    if (transfer.silence)
        transfer.silence->start();
    if (transfer.overall && overallLeft >= 0)
        transfer.overall->start(overallLeft);
}

THttpClient::THttpClient(QObject* sender)
    : FSender(sender) {}

THttpResponse THttpClient::Get(const QString& url, QIODevice& sink) {
    return Run("GET", url, {}, {}, &sink);
}

THttpResponse THttpClient::GetFile(const QString& url, const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        THttpResponse response;
        response.ErrorText =
            QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString());
        response.LocalError = true;
        return response;
    }
    THttpResponse response = Run("GET", url, {}, {}, &file);
    file.close();
    if (!response.Succeeded() || file.size() == 0)
        file.remove();
    return response;
}

THttpResponse THttpClient::Post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                                QByteArray& answer) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    THttpResponse response = Run("POST", url, body, contentType, &buffer);
    answer = buffer.data();
    return response;
}

THttpResponse THttpClient::Head(const QString& url) {
    return Run("HEAD", url, {}, {}, nullptr);
}

void THttpClient::Abort() {
    if (!current_ || !current_->reply || !current_->abortReason.isEmpty())
        return;
    current_->abortReason = QStringLiteral("The download was cancelled.");
    current_->reply->abort();
}

void THttpClient::Begin(Transfer& transfer) {
    if (transfer.begun)
        return;
    transfer.begun = true;
    if (OnWorkBegin)
        CallHandler(transfer, [&] {
            OnWorkBegin(FSender, TWorkMode::wmRead, std::max<qint64>(transfer.response.ContentLength, 0));
        });
}

// Reads what has arrived: every body (a redirect's too) counts against the size cap; the body of a final
// response below 300 goes to the sink.
void THttpClient::Consume(Transfer& transfer) {
    QNetworkReply& reply = *transfer.reply;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = reply.readAll();
    if (data.isEmpty() || !transfer.abortReason.isEmpty())
        return;
    transfer.received += data.size();
    if (transfer.received > SizeLimit) {
        transfer.abortReason = TooLarge(SizeLimit);
        reply.abort();
        return;
    }
    if (IsRedirect(status))
        return;
    if (status >= 300) {
        QByteArray& kept = transfer.response.ErrorBody;
        kept += data.left(std::max<qint64>(0, THttpResponse::ErrorBodyLimit - kept.size()));
    } else if (transfer.sink && transfer.sink->write(data) != data.size()) {
        transfer.abortReason =
            QStringLiteral("Cannot write the download: %1").arg(transfer.sink->errorString());
        transfer.localError = true;
        reply.abort();
        return;
    }
    Begin(transfer);
    if (OnWork)
        CallHandler(transfer, [&] { OnWork(FSender, TWorkMode::wmRead, transfer.received); });
}

QNetworkRequest THttpClient::RequestFor(const QUrl& target, const QUrl& origin,
                                        const QByteArray& contentType) const {
    QNetworkRequest request(target);
    // Redirects are followed here, hop by hop, so the limit and the rules are ours and exact.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!UserAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    if (!UserName.isEmpty() && SameOrigin(target, origin))
        request.setRawHeader("Authorization", "Basic " + (UserName.toUtf8() + ':').toBase64());
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const auto& [name, value] : Headers)
        request.setRawHeader(name, value);
    return request;
}

// Refuses what the headers already show to be wrong: an announced length above the cap, or two different
// announced lengths (which one ends the answer would be a guess). False when the request was given up.
bool THttpClient::CheckHeaders(Transfer& transfer) {
    QNetworkReply& reply = *transfer.reply;
    const QList<QByteArray> lengths = AnnouncedLengths(reply);
    if (lengths.size() > 1) {
        transfer.abortReason =
            QStringLiteral("The server announced two different lengths (%1); the answer was not used.")
                .arg(QString::fromLatin1(lengths.join(QByteArrayLiteral(" and "))));
        reply.abort();
        return false;
    }
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    transfer.response.ContentLength = length.isValid() ? length.toLongLong() : -1;
    if (transfer.response.ContentLength > SizeLimit) {
        transfer.abortReason = TooLarge(SizeLimit);
        reply.abort();
        return false;
    }
    return true;
}

void THttpClient::Exchange(QNetworkAccessManager& manager, const QNetworkRequest& request,
                           const QByteArray& verb, const QByteArray& body, qint64 remainingMs,
                           Transfer& transfer) {
    QNetworkReply* reply = verb == "HEAD"   ? manager.head(request)
                           : verb == "POST" ? manager.post(request, body)
                                            : manager.get(request);
    transfer.reply = reply;
    current_ = &transfer;

    QEventLoop loop;
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(TimeoutMs);
    QTimer overall;
    overall.setSingleShot(true);
    overall.setInterval(int(std::max<qint64>(remainingMs, 0)));
    // A handler that runs its own event loop inside this wait may hold it past a timer's interval after the
    // reply finished: a finished reply is never given up.
    const auto giveUp = [&](const QString& reason) {
        if (transfer.finished || !transfer.abortReason.isEmpty())
            return;
        transfer.abortReason = reason;
        qCDebug(lcHttp) << reply->url().toString() << reason;
        reply->abort();
    };
    QObject::connect(&silence, &QTimer::timeout, reply, [&] {
        giveUp(QStringLiteral("No answer within %1 ms; the connection timed out.").arg(TimeoutMs));
    });
    QObject::connect(&overall, &QTimer::timeout, reply, [&] {
        giveUp(QStringLiteral("The answer took longer than %1; the download was stopped.")
                   .arg(DurationText(TransferLimitMs)));
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        silence.start();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (IsRedirect(status) || !transfer.abortReason.isEmpty())
            return;
        if (CheckHeaders(transfer))
            Begin(transfer);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        silence.start();
        Consume(transfer);
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&] { silence.start(); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        transfer.finished = true;
        silence.stop();
        overall.stop();
        loop.quit();
    });
    transfer.silence = &silence;
    transfer.overall = &overall;
    silence.start();
    overall.start();
    if (!reply->isFinished())
        loop.exec();
    transfer.silence = nullptr;
    transfer.overall = nullptr;
    current_ = nullptr;
    silence.stop();
    overall.stop();
    if (reply->isOpen())
        Consume(transfer);
    reply->disconnect();
    Conclude(transfer, verb);
}

void THttpClient::Conclude(Transfer& transfer, const QByteArray& verb) const {
    QNetworkReply& reply = *transfer.reply;
    THttpResponse& response = transfer.response;
    response.StatusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (response.StatusCode > 0)
        response.StatusLine = StatusLineOf(reply, response.StatusCode);
    response.ServerHeader = reply.rawHeader("Server");
    response.ContentType = reply.rawHeader("Content-Type");
    const bool compressed = !reply.rawHeader("Content-Encoding").isEmpty();

    response.LocalError = transfer.localError;
    if (!transfer.abortReason.isEmpty())
        response.ErrorText = transfer.abortReason;
    else if (reply.error() != QNetworkReply::NoError)
        response.ErrorText = response.StatusCode >= 300 ? response.StatusLine : reply.errorString();
    else if (response.StatusCode >= 300 || response.StatusCode == 0)
        response.ErrorText =
            response.StatusCode ? response.StatusLine : QStringLiteral("No answer from the server.");
    else if (verb != "HEAD" && !compressed && response.ContentLength >= 0 &&
             transfer.received < response.ContentLength)
        response.ErrorText = QStringLiteral("The connection closed after %1 of %2 bytes.")
                                 .arg(transfer.received)
                                 .arg(response.ContentLength);
}

THttpResponse THttpClient::Run(const QByteArray& verb, const QString& url, const QByteArray& body,
                               const QByteArray& contentType, QIODevice* sink) {
    const QUrl origin(url);
    if (!IsWebAddress(origin)) {
        THttpResponse response;
        response.ErrorText = QStringLiteral("Not an HTTP address.");
        return response;
    }
    // One manager per request: nothing (connections, credentials, cookies unless a shared jar is given)
    // carries over between requests, and the replies, its children, are freed with it once every loop has
    // returned, never inside their signals.
    QNetworkAccessManager manager;
    if (Cookies) {
        // The manager adopts a jar it is given; the jar goes back to its owner so it outlives the manager.
        QObject* owner = Cookies->parent();
        manager.setCookieJar(Cookies);
        Cookies->setParent(owner);
    }
    QUrl target = origin;
    QByteArray method = verb;
    QByteArray payload = body;
    QByteArray type = contentType;
    Transfer transfer;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int redirects = 0;; ++redirects) {
        transfer = Transfer();
        transfer.sink = sink;
        Exchange(manager, RequestFor(target, origin, type), method, payload,
                 TransferLimitMs - elapsed.elapsed(), transfer);
        const QString location = QString::fromUtf8(transfer.reply->rawHeader("Location"));
        if (!IsRedirect(transfer.response.StatusCode) || location.isEmpty() ||
            !transfer.abortReason.isEmpty())
            break;
        const QUrl next = target.resolved(QUrl(location));
        if (redirects >= MaxRedirects) {
            transfer.response.ErrorText =
                QStringLiteral("More than %1 redirects; the download was stopped.").arg(MaxRedirects);
            break;
        }
        if (!IsWebAddress(next) || (target.scheme() == "https" && next.scheme() != "https")) {
            transfer.response.ErrorText =
                QStringLiteral("The redirect to %1 was refused.").arg(next.toString());
            break;
        }
        // As browsers do: a 303, and a 301 or 302 after a POST, continue with a GET.
        const int status = transfer.response.StatusCode;
        if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
            method = "GET";
            payload.clear();
            type.clear();
        }
        target = next;
    }
    if (transfer.begun && OnWorkEnd)
        OnWorkEnd(FSender, TWorkMode::wmRead);
    return transfer.response;
}
