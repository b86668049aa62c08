// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramFiles.h"

#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace platform {
namespace {

void ReportMissing(const QString& path, const QString& what) {
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    qCWarning(lcPlatform) << "missing program file:" << path;
    MessageRequest request;
    request.message = QStringLiteral("Nimbrel cannot find %1.").arg(what);
    request.detail = QStringLiteral("It looks for %1. Installing Nimbrel again puts it back.").arg(path);
    request.caption = QStringLiteral("Nimbrel");
    request.button2 = QStringLiteral("btnHidden");
    request.type = 48;
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [request] { ShowNotice(request); });
    else
        ShowNotice(request);
}

} // namespace

QString FindProgramFile(const QString& relative, const QString& what) {
    const QString path = ProgramPath() + relative;
    if (QFileInfo::exists(path))
        return path;
    ReportMissing(path, what);
    return {};
}

bool PlayProgramSound(const QString& name) {
    const QString file = FindProgramFile(QStringLiteral("Sound/") + name + QStringLiteral(".wav"),
                                         QStringLiteral("its sound \"%1\"").arg(name));
    if (file.isEmpty())
        return false;
    PlaySoundFile(file);
    return true;
}

} // namespace platform
