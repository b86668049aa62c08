// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramFiles.h"

#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

namespace platform {
namespace {

struct Missing {
    QString path;
    QString what;
};

// The folders of the program's files, named as the user is told about them: a file missing because its whole
// folder is gone is reported as the folder, once.
struct Folder {
    const char* name;
    const char* what;
};
constexpr Folder kFolders[] = {
    {"Sound", "its sound files"},
    {"help", "its help pages"},
    {"Images", "its service pictures"},
};

QStringList reported;
QList<Missing> pending;

bool AlreadyReported(const QString& path) {
    for (const QString& done : reported) {
        if (path == done || path.startsWith(done + QLatin1Char('/')))
            return true;
    }
    return false;
}

// `relative` itself, or its program folder when that folder is missing too.
Missing WhatIsMissing(const QString& relative, const QString& what) {
    const QString top = relative.section(QLatin1Char('/'), 0, 0);
    const QString folderPath = ProgramPath() + top;
    for (const Folder& folder : kFolders) {
        if (top != relative && top == QLatin1String(folder.name) && !QFileInfo::exists(folderPath))
            return {folderPath, QString::fromLatin1(folder.what)};
    }
    return {ProgramPath() + relative, what};
}

// "a", "a and b", "a, b and c".
QString Enumeration(const QStringList& items) {
    if (items.size() < 2)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// One notice for everything found missing while the current event ran: a partial installation shows one
// message, not a pile of them.
void TellPending() {
    if (pending.isEmpty())
        return;
    QStringList whats;
    QStringList paths;
    for (const Missing& missing : std::as_const(pending)) {
        whats << missing.what;
        paths << missing.path;
    }
    pending.clear();
    MessageRequest request;
    request.message = QStringLiteral("Nimbrel cannot find %1.").arg(Enumeration(whats));
    request.detail =
        QStringLiteral("It looks for %1. Installing Nimbrel again puts %2 back.")
            .arg(Enumeration(paths), paths.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    request.caption = QStringLiteral("Nimbrel");
    request.button2 = QStringLiteral("btnHidden");
    request.type = 48;
    ShowNotice(request);
}

void ReportMissing(const QString& relative, const QString& what) {
    const QString path = ProgramPath() + relative;
    if (AlreadyReported(path))
        return;
    qCWarning(lcPlatform) << "missing program file:" << path;
    // A path under a folder already told about returned above, so what is missing is news.
    const Missing missing = WhatIsMissing(relative, what);
    reported << missing.path;
    pending << missing;
    if (pending.size() > 1)
        return;
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), TellPending);
    else
        TellPending();
}

} // namespace

QString FindProgramFile(const QString& relative, const QString& what) {
    const QString path = ProgramPath() + relative;
    if (QFileInfo::exists(path))
        return path;
    ReportMissing(relative, what);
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
