// SPDX-License-Identifier: GPL-3.0-or-later
// The image loop's network side: the reachability probe, the size probe, single transfers into the image
// cache, and fetching a single image or a whole loop of frames.
#include "imagery/core/CustomRxImage.h"

#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "services/core/HostProbe.h"
#include "services/core/HttpClient.h"
#include "services/core/Picture.h"
#include "services/core/ProgressSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A directory listing page is requested at its folder's address.
bool IsListingPage(const QString& fileName) {
    // The match is case-sensitive, and "Index." may appear anywhere in the name.
    return fileName.contains(QLatin1String("Index."));
}

// Whether a downloaded file is a picture the loop can show: its first frame decodes within the size limits.
bool IsPictureFile(const QString& fileName) {
    QImage first;
    return LoadPicture(fileName, first);
}

} // namespace

// The error is always logged. A message is shown only when ShowErrors is set, and the server
// header text comes before the error.
void TCustomRxImage::ReportError(const QString& Caption, const QByteArray& Server, const QString& Error) {
    qCDebug(lcImagery) << Caption << Error;
    if (!ShowErrors)
        return;
    platform::MessageRequest request;
    request.message = QString::fromLatin1(Server) + QStringLiteral(" - ") + Error;
    request.caption = Caption;
    request.button2 = QStringLiteral("btnHidden");
    request.type = 48;
    platform::ShowMessage(request);
}

bool TCustomRxImage::IsHostReachable(const QString& Host) {
    if (Host.isEmpty())
        return false;
    // The probe's result is returned in every case, but it is written to Online only when this
    // object still exists afterwards.
    QPointer<TCustomRxImage> self(this);
    const bool reachable = ProbeHost(ProbeTargetOf(Host), HttpTimeout());
    if (self)
        Online = reachable;
    if (!reachable)
        qCDebug(lcImagery) << "image server not reachable:" << Host;
    return reachable;
}

qint64 TCustomRxImage::GetFileSize(const QString& URL, const QString& UserAgent) {
    // A URL with a query gets no HEAD request and is reported as size -1.
    if (URL.toLower().contains('?'))
        return -1;
    THttpClient client;
    client.UserAgent = UserAgent.isEmpty() ? RequestAgent : UserAgent;
    // http_ points at this stack client only while the request runs. It is left untouched when the
    // object no longer exists.
    http_ = &client;
    QPointer<TCustomRxImage> self(this);
    const THttpResponse response = client.Head(URL);
    if (!self)
        return -1;
    http_ = nullptr;
    // A response that neither succeeded nor failed returns -1 without a report.
    if (response.Succeeded())
        return response.ContentLength;
    if (response.Failed())
        ReportError(QStringLiteral("Get File Size"), response.ServerHeader, response.ErrorText);
    return -1;
}

void TCustomRxImage::RelayBegin(TWorkMode Mode) {
    // The begin event fires at most once per download. It needs a read, progress enabled, and a
    // file size above ProgressThreshold; DownloadBegun blocks repeats.
    if (FileSize <= ProgressThreshold || !ProgressEnabled || Mode != TWorkMode::wmRead || DownloadBegun)
        return;
    DownloadBegun = true;
    if (OnDownloadBegin)
        OnDownloadBegin(this, Mode, FileSize);
}

void TCustomRxImage::RelayProgress(TWorkMode Mode, qint64 Count) {
    // Progress events use the same size, mode and enable checks as RelayBegin, but they repeat for
    // every reported count.
    if (FileSize > ProgressThreshold && ProgressEnabled && Mode == TWorkMode::wmRead && OnDownloadProgress)
        OnDownloadProgress(this, Mode, Count);
}

void TCustomRxImage::RelayEnd(TWorkMode Mode) {
    // This proceeds only while DownloadBegun is false, so DownloadFile clears that flag before
    // calling here. It also resets FileSize to 0.
    if (!ProgressEnabled || Mode != TWorkMode::wmRead || DownloadBegun)
        return;
    FileSize = 0;
    if (OnDownloadEnd)
        OnDownloadEnd(this, Mode);
}

// The file is written beside its place and moved there only when the transfer succeeded and (for a picture)
// the result is a picture, so a failed refresh never destroys the frame that is cached.
bool TCustomRxImage::DownloadFile(const QString& URLPrefix, const QString& CacheDir, const QString& FileName,
                                  const QString& UserAgent, const QString& UserName) {
    // Nothing is requested while offline or after release.
    if (!Online || released_)
        return false;
    const QString path = CachePath(CacheDir, FileName);
    if (path.isEmpty())
        return false;
    // Missing cache subfolders are created before the transfer writes into them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool listing = IsListingPage(FileName);
    // A listing page is fetched from the folder address itself, without the file name.
    const QString url = listing ? URLPrefix : URLPrefix + FileName;

    const QString agent = UserAgent.isEmpty() ? RequestAgent : UserAgent;
    QPointer<TCustomRxImage> self(this);
    // FileSize is -1 when the size is unknown, and RelayBegin compares it against
    // ProgressThreshold as it is.
    FileSize = GetFileSize(url, agent);
    if (!self || released_)
        return false;

    THttpClient client(this);
    client.UserAgent = agent;
    client.UserName = UserName;
    client.MaxRedirects = 8;
    client.SizeLimit = listing ? HttpLimits::Page : HttpLimits::Image;
    // The callbacks capture the guarded pointer, not this, so callbacks that arrive after
    // destruction do nothing.
    client.OnWorkBegin = [self](QObject*, TWorkMode mode, qint64) {
        if (self)
            self->RelayBegin(mode);
    };
    client.OnWork = [self](QObject*, TWorkMode mode, qint64 count) {
        if (self)
            self->RelayProgress(mode, count);
    };
    const QString part = path + QStringLiteral(".part");
    http_ = &client;
    const THttpResponse response = client.GetFile(url, part);
    // If this object is gone, only the partial file is removed, and no member is touched.
    if (!self) {
        QFile::remove(part);
        return false;
    }
    http_ = nullptr;

    // An empty body, or a body that does not decode as a picture, is thrown away. For example, an
    // HTML error page sent with a success status is removed while the cached picture stays.
    bool done = response.Succeeded() && QFileInfo(part).size() > 0 && (listing || IsPictureFile(part));
    if (done) {
        // The old file is removed first because QFile::rename does not overwrite. If the rename
        // then fails, done is false and the old file is already gone.
        QFile::remove(path);
        done = QFile::rename(part, path);
    } else {
        if (response.Succeeded())
            qCDebug(lcImagery) << "not a picture:" << url;
        QFile::remove(part);
    }
    // Errors are reported only for failed transfers. A download that arrived but is not a picture
    // is only logged.
    if (!response.Succeeded())
        ReportError(QStringLiteral("Get Data"), response.ServerHeader, response.Describe());
    if (!self)
        return false;
    // Clearing DownloadBegun first is what lets RelayEnd fire its end event.
    DownloadBegun = false;
    RelayEnd(TWorkMode::wmRead);
    return self && done;
}

QStringList TCustomRxImage::FetchFrames(const QString& Name) {
    QString cacheDir;
    QString fileName;
    QString url;
    int index = 0;
    QPointer<TCustomRxImage> self(this);
    // The first call returns the frame count in index. The later calls, with index i+1, give the
    // next frame's file name and URL.
    GetImageURL(Name, cacheDir, fileName, index, url);
    if (!self)
        return {};
    // For anything that is not an http URL, the existing frame list is returned unchanged.
    if (released_ || fileName.isEmpty() || url.isEmpty() || !url.toLower().contains(QLatin1String("http")))
        return Frames;

    const int count = index;
    // The dialog is used only for more than one frame. Per-file progress events are switched off
    // while it shows, and ProgressEnabled is set back to true at the end of every path that
    // reaches the last lines.
    const bool dialog = ProgressEnabled && ProgressSink() && count > 1;
    if (dialog) {
        ProgressEnabled = false;
        ProgressSink()->SetMessage(QStringLiteral("Retrieving Image Data..."));
        ProgressSink()->SetMin(0);
        ProgressSink()->SetPosition(0);
        ProgressSink()->SetMax(count);
        ProgressSink()->Show();
    }
    Frames.clear();
    FrameURLs.clear();
    FrameIndex = 0;
    for (int i = 0; i < count; ++i) {
        const QString path = CachePath(cacheDir, fileName);
        // A file already in the cache is used without downloading, and only missing files are
        // fetched.
        bool present = !path.isEmpty() && QFileInfo::exists(path);
        if (!present && !path.isEmpty()) {
            present = DownloadFile(url, cacheDir, fileName, QString(), QString());
            if (!self)
                return {};
        }
        // A frame that could not be fetched is skipped, and Frames and FrameURLs are appended
        // together so they stay parallel.
        if (present) {
            Frames.append(path);
            FrameURLs.append(url + fileName);
            if (dialog && ProgressSink())
                ProgressSink()->SetPosition(i);
        }
        if (released_)
            break;
        index = i + 1;
        GetImageURL(Name, cacheDir, fileName, index, url);
        if (!self)
            return {};
        if (released_)
            break;
    }
    if (dialog && ProgressSink())
        ProgressSink()->Hide();
    ProgressEnabled = true;
    return Frames;
}

bool TCustomRxImage::FetchImage(const QString& Name) {
    QString cacheDir;
    QString fileName;
    QString url;
    int index = 0;
    QPointer<TCustomRxImage> self(this);
    GetImageURL(Name, cacheDir, fileName, index, url);
    if (!self || released_ || url.isEmpty())
        return false;
    const QString path = CachePath(cacheDir, fileName);
    if (path.isEmpty())
        return false;
    // A cached file counts only while no refresh is requested.
    const bool cached = QFileInfo::exists(path) && !Refresh;
    const bool listed = IsFrameListed(path);
    // A frame that is already listed and cached needs no work.
    if (listed && cached)
        return true;
    if (cached) {
        Frames.append(path);
        FrameURLs.append(url + fileName);
        FrameIndex = int(Frames.size()) - 1;
        return true;
    }
    LoadedFile.clear();
    const bool result = DownloadFile(url, cacheDir, fileName, QString(), QString());
    if (!self)
        return false;
    // A frame already in the list is not added again, because a refreshed download replaces its
    // file in place.
    if (result && !listed) {
        Frames.append(path);
        FrameURLs.append(url + fileName);
        FrameIndex = int(Frames.size()) - 1;
    }
    // Refresh is reset after any download attempt, whether it succeeded or not.
    Refresh = false;
    return result;
}
