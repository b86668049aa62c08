// SPDX-License-Identifier: GPL-3.0-or-later
// The service's network operations: downloads into the data folder, form posts and the host check.
#include "services/core/WxService.h"

#include "platform/Logging.h"
#include "platform/TextCodec.h"
#include "services/core/FormEncode.h"
#include "services/core/HostProbe.h"
#include "services/core/ServiceError.h"
#include "services/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

// Every backslash becomes "/", so a path written as "Cache\a.xml" builds the same name as
// "Cache/a.xml".
QString Slashed(QString path) {
    return path.replace('\\', '/');
}

// True when fileName lies inside folder once "." and ".." are resolved.
bool IsInside(const QString& fileName, const QString& folder) {
    // The trailing "/" stops a sibling that only shares the prefix, such as "Data2/x" against
    // "Data", from counting as inside. cleanPath first collapses ".." parts, so
    // "Data/Cache/../../x" becomes "x" and then fails.
    const QString root = QDir::cleanPath(folder) + '/';
    return QDir::cleanPath(fileName).startsWith(root);
}

QString CharsetOf(const QByteArray& contentType) {
    // The search runs on a lowercased copy so "Charset=" matches too, and its index still fits the
    // original. For example, "text/html; Charset=\"UTF-8\"; x" is cut at ';', trimmed and unquoted
    // to "UTF-8". The result is empty when no charset is named.
    const int at = contentType.toLower().indexOf("charset=");
    if (at < 0)
        return {};
    QByteArray charset = contentType.mid(at + 8);
    const qsizetype end = charset.indexOf(';');
    charset = (end < 0 ? charset : charset.left(end)).trimmed();
    // A lone '"' both starts and ends with '"'; the size test leaves it as it is.
    if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
        charset = charset.mid(1, charset.size() - 2);
    return QString::fromLatin1(charset);
}

} // namespace

QString TCustomWxService::ConnectText(const QString& URL, const THttpResponse& Response) {
    return URL + QStringLiteral(" : ") + Response.Describe();
}

std::unique_ptr<THttpClient> TCustomWxService::MakeClient(int MaxRedirects, qint64 SizeLimit) {
    auto client = std::make_unique<THttpClient>(this);
    client->UserAgent = NimbrelUserAgent;
    client->MaxRedirects = MaxRedirects;
    client->SizeLimit = SizeLimit;
    // The image time limit applies only when the size limit is exactly the image limit; every
    // other limit gets the document time.
    client->TransferLimitMs =
        HttpTransferLimit(SizeLimit == HttpLimits::Image ? HttpLimits::ImageTime : HttpLimits::DocumentTime);
    // The handlers are looked up at each call through a guard: one of them may release this service.
    QPointer<TCustomWxService> self(this);
    client->OnWorkBegin = [self](QObject* sender, TWorkMode mode, qint64 max) {
        if (self && self->OnWorkBegin)
            self->OnWorkBegin(sender, mode, max);
    };
    client->OnWork = [self](QObject* sender, TWorkMode mode, qint64 count) {
        if (self && self->OnWork)
            self->OnWork(sender, mode, count);
    };
    client->OnWorkEnd = [self](QObject* sender, TWorkMode mode) {
        if (self && self->OnWorkEnd)
            self->OnWorkEnd(sender, mode);
    };
    return client;
}

bool TCustomWxService::Download(const QString& URL, const QString& SubDir, const QString& FileName,
                                qint64 SizeLimit) {
    // When not connected, the call returns false and raises no event.
    if (!FConnected)
        return false;
    const QString folder = GetDataPath() + Slashed(SubDir);
    const QString target = folder + Slashed(FileName);
    // An empty name, or a SubDir or FileName whose ".." climbs out of the data folder, is refused
    // as a connection failure before any folder is made.
    if (FileName.isEmpty() || !IsInside(target, GetDataPath())) {
        DoConnectFailure(URL + QStringLiteral(" : The file name \"%1\" is not allowed.").arg(FileName));
        return false;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());

    QPointer<TCustomWxService> self(this);
    // GetFile runs the event loop. If a handler released the service meanwhile, no member may be
    // touched, so the call returns at once.
    const THttpResponse response = MakeClient(4, SizeLimit)->GetFile(URL, target);
    if (!self)
        return false;
    if (response.LocalError) {
        // The server answered; this machine could not keep the answer. Not a connection failure.
        qCWarning(lcServices) << "cannot save" << URL << response.ErrorText;
        ReportServiceError(
            QStringLiteral("The download of %1 could not be saved.\n%2").arg(URL, response.ErrorText));
        return false;
    }
    if (response.Failed()) {
        DoConnectFailure(ConnectText(URL, response));
        return false;
    }
    // Success is announced whenever the response did not fail, but the result follows Succeeded().
    DoConnectSuccess(ConnectText(URL, response));
    return response.Succeeded();
}

bool TCustomWxService::DownloadLines(const QString& URL, const QString& FileName, QStringList& Lines) {
    // An empty URL returns false without a download or an event.
    if (URL.isEmpty())
        return false;
    QPointer<TCustomWxService> self(this);
    if (!Download(URL, GetCacheDir(), FileName, HttpLimits::Page) || !self)
        return false;
    const QString path = GetDataPath() + GetCacheDir() + FileName;
    // ReadTextLines may throw EFileError, for example after an empty body leaves no file; the
    // removal below is then skipped.
    Lines = ReadTextLines(path);
    if (!FAllowTemp)
        QFile::remove(path);
    return true;
}

bool TCustomWxService::PostForm(const QString& URL, QStringList& Lines) {
    if (!FConnected)
        return false;
    QPointer<TCustomWxService> self(this);
    QByteArray answer;
    // Forms follow up to 8 redirects, where Download follows 4.
    const THttpResponse response =
        MakeClient(8, HttpLimits::Page)
            ->Post(URL, EncodeForm(Lines), "application/x-www-form-urlencoded", answer);
    if (!self)
        return false;
    if (response.Failed()) {
        DoConnectFailure(ConnectText(URL, response));
        return false;
    }
    // The answer is decoded by the charset that Content-Type names (empty when it names none),
    // then split into lines that replace the posted pairs.
    Lines = SplitLines(platform::DecodeDeclared(answer, CharsetOf(response.ContentType)));
    DoConnectSuccess(ConnectText(URL, response));
    return response.Succeeded();
}

bool TCustomWxService::CheckHost(const QString& URL) {
    // An empty URL returns false and leaves FConnected unchanged.
    if (URL.isEmpty())
        return false;
    QPointer<TCustomWxService> self(this);
    const bool connected = ProbeHost(ProbeTargetOf(URL), HttpTimeout());
    // The probe result is returned even when a handler released the service during the probe; only
    // then is FConnected left untouched.
    if (self)
        FConnected = connected;
    return connected;
}
