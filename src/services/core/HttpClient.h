// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/WorkEvents.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QIODevice;
class QNetworkAccessManager;
class QNetworkCookieJar;
class QNetworkRequest;
class QObject;
class QUrl;

// Response-size caps: a larger answer fails with a clear text instead of filling memory or disk.
namespace HttpLimits {
constexpr qint64 Document = qint64(16) << 20; // XML documents
constexpr qint64 Page = qint64(4) << 20;      // HTML pages and form answers
constexpr qint64 Image = qint64(8) << 20;     // icons, image-loop frames
constexpr qint64 VersionFile = qint64(64) << 10;
// Time a whole request may take, redirects included, however steadily the bytes come: a server that drips
// its answer never holds a refresh open for longer.
constexpr int DocumentTime = 60000;
constexpr int ImageTime = 180000;
} // namespace HttpLimits

// The user agent of the program's own document requests.
inline const QString NimbrelUserAgent = QStringLiteral("Mozilla/4.0 (compatible, Nimbrel:1.0)");

// Milliseconds a connection may stay silent (while connecting or transferring) before it is given up: 9000
// unless a test chose another value. SetHttpTimeout returns the value before.
int HttpTimeout();
int SetHttpTimeout(int ms);

// The longest a request may take in all: the given limit (HttpLimits::DocumentTime, ImageTime) unless a test
// chose one value for every request. SetHttpTransferLimit returns the value before; 0 restores the limits.
int HttpTransferLimit(int limitMs);
int SetHttpTransferLimit(int ms);

// What became of one request.
struct THttpResponse {
    int StatusCode = 0; // 0 when no response arrived
    QString StatusLine; // "HTTP/1.1 404 Not Found"; empty when no response arrived
    QString ErrorText;  // why the request failed; empty when a response arrived whole with a status below 300
    bool LocalError = false;   // the failure was on this machine (the file could not be created or written)
    qint64 ContentLength = -1; // as announced; -1 when not announced
    QByteArray ServerHeader;
    QByteArray ContentType;
    // The body of a final answer of 300 and above (a server's error document), at most ErrorBodyLimit bytes.
    QByteArray ErrorBody;
    static constexpr qint64 ErrorBodyLimit = 64 * 1024;

    // A transport error, time-out, size cap or a status of 300 and above (the service's OnConnectFailure).
    bool Failed() const { return !ErrorText.isEmpty(); }
    // A response arrived whole with status 200, 201 or 202.
    bool Succeeded() const { return !Failed() && StatusCode >= 200 && StatusCode <= 202; }
    // The text after "URL : " in connection messages: the failure, else the status line.
    QString Describe() const { return Failed() ? ErrorText : StatusLine; }
};

// One HTTP client, used for one request at a time. Every call is synchronous for its caller but keeps the
// event loop running (a local QEventLoop), so windows stay alive and timers tick meanwhile; the client must
// outlive its own call. A reply that finishes while a handler runs its own event loop inside the wait counts
// as finished: no time-out fires after it, and the time the progress handlers take does not count. Nothing is
// thrown: every failure is in the response. TLS errors are failures, never ignored. Redirects are followed up
// to MaxRedirects, never from https to http. An answer that announces two different lengths is refused.
class THttpClient {
public:
    explicit THttpClient(QObject* sender = nullptr);

    QString UserAgent; // empty: Qt's own
    QString UserName;  // non-empty: basic authentication with this name and an empty password
    int MaxRedirects = 4;
    int TimeoutMs = HttpTimeout();
    int TransferLimitMs = HttpTransferLimit(HttpLimits::DocumentTime);
    qint64 SizeLimit = HttpLimits::Document;
    // When set, the requests send the cookies kept there and store the ones they receive; the jar stays with
    // its owner. Otherwise no cookie outlives its request.
    QNetworkCookieJar* Cookies = nullptr;
    QList<QPair<QByteArray, QByteArray>> Headers; // further request headers ("Accept", …)

    // Reading progress of the response body; Sender is the object given at construction.
    TWorkBeginEvent OnWorkBegin;
    TWorkEvent OnWork;
    TWorkEndEvent OnWorkEnd;

    // GET; the body of a response below 300 goes to sink.
    THttpResponse Get(const QString& url, QIODevice& sink);
    // GET into a file, created (or truncated) first. The file stays only when the request succeeded with a
    // non-empty body: a failure, a status outside 200-202 or an empty body leaves no file.
    THttpResponse GetFile(const QString& url, const QString& fileName);
    // POST of body with the given content type; the answer's body (status below 300) in answer.
    THttpResponse Post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                       QByteArray& answer);
    // HEAD: status and announced length only.
    THttpResponse Head(const QString& url);

    // Ends the request in progress (called from a handler that runs while it waits, such as a window that
    // closes): it returns at once, failed with "The download was cancelled.". Nothing happens between
    // requests.
    void Abort();

private:
    struct Transfer;
    THttpResponse Run(const QByteArray& verb, const QString& url, const QByteArray& body,
                      const QByteArray& contentType, QIODevice* sink);
    QNetworkRequest RequestFor(const QUrl& target, const QUrl& origin, const QByteArray& contentType) const;
    void Exchange(QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray& verb,
                  const QByteArray& body, qint64 remainingMs, Transfer& transfer);
    bool CheckHeaders(Transfer& transfer);
    void Conclude(Transfer& transfer, const QByteArray& verb) const;
    void CallHandler(Transfer& transfer, const std::function<void()>& handler);
    void Begin(Transfer& transfer);
    void Consume(Transfer& transfer);

    QObject* FSender;
    Transfer* current_ = nullptr; // the request in progress
};
