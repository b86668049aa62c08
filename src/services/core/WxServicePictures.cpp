// SPDX-License-Identifier: GPL-3.0-or-later
// The service's picture store and cache folder.
#include "services/core/WxService.h"

#include "platform/MessageSink.h"
#include "services/core/Picture.h"
#include "services/core/PictureStore.h"
#include "services/core/SafeName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

bool TCustomWxService::LoadGraphicFrom(const QString& FileName, QImage& Picture) {
    if (LoadPicture(FileName, Picture))
        return true;
    ReportGraphicError();
    return false;
}

void TCustomWxService::ReportGraphicError() {
    platform::MessageRequest request;
    request.message = QStringLiteral("An error occured loading an Image.");
    request.caption = QStringLiteral("Get Graphic Error");
    request.button2 = QStringLiteral("btnHidden");
    request.type = 16;
    platform::ShowMessage(request);
}

// The folder that holds (or, after a download, will hold) rel + file: the program's, else the data folder;
// empty when the picture is nowhere and cannot be downloaded. Downloaded pictures are kept within the bounds
// of the picture store.
QString TCustomWxService::GraphicFolder(const QString& URL, const QString& rel, const QString& file) {
    if (QFileInfo::exists(GetAppPath() + rel + file))
        return GetAppPath();
    const QString downloaded = GetDataPath() + rel + file;
    if (QFileInfo::exists(downloaded)) {
        PictureStore::MarkUsed(downloaded);
        return GetDataPath();
    }
    QPointer<TCustomWxService> self(this);
    if (!Download(URL, rel, file, HttpLimits::Image) || !self)
        return QString();
    PictureStore::Prune(GetDataPath() + QStringLiteral("Images/") + SafeFileName(GetName()) + '/',
                        PictureStore::MaxBytes, PictureStore::MaxAgeDays, downloaded);
    return GetDataPath();
}

bool TCustomWxService::GetGraphic(const QString& URL, const QString& Path, QImage& Picture) {
    // The remote name is the text after the last separator; on disk every part of Path is made safe, so a
    // name such as "../../x.png" stays inside the picture folders.
    const QString slashed = QString(Path).replace('\\', '/');
    const QString remoteFile = slashed.mid(slashed.lastIndexOf('/') + 1);
    const QString safePath = SafeRelativePath(slashed);
    const int split = safePath.lastIndexOf('/') + 1;
    const QString dir = safePath.left(split);
    const QString file = safePath.mid(split);
    const QString rel = QStringLiteral("Images/") + SafeFileName(GetName()) + '/' + dir;
    const QString appPath = GetAppPath();
    const QString dataPath = GetDataPath();

    QPointer<TCustomWxService> self(this);
    const QString folder = file.isEmpty() ? QString() : GraphicFolder(URL + remoteFile, rel, file);
    if (!self)
        return false;

    if (!folder.isEmpty()) {
        if (LoadGraphicFrom(folder + rel + file, Picture))
            return true;
        // A bad download is fetched again next time.
        QFile::remove(dataPath + rel + file);
        // The message may have waited in a dialog while this service was released (and Picture with it).
        if (!self)
            return false;
    }
    const QString placeholder = appPath + rel + QStringLiteral("na.jpg");
    if (QFileInfo::exists(placeholder))
        LoadGraphicFrom(placeholder, Picture);
    else
        Picture = PlaceholderPicture();
    return false;
}

void TCustomWxService::ClearCache() {
    if (FAllowTemp)
        return;
    const QDir cache(GetDataPath() + GetCacheDir());
    for (const QString& name : cache.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != QLatin1String("NWSStations.xml"))
            QFile::remove(cache.filePath(name));
    }
}
