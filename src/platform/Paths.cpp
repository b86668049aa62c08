// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString programPathOverride;

QString WithSeparator(QString folder) {
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

// An XDG base folder: the variable when it holds an absolute path, else the default under the home folder.
QString XdgFolder(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return WithSeparator(QDir::isAbsolutePath(value) ? value : QDir::homePath() + '/' + fallback);
}

} // namespace

QString ExecutablePath() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString ProgramPathFor(const QString& executableFolder) {
    const QString installed = QDir::cleanPath(executableFolder + QStringLiteral("/../share/nimbrel"));
    if (QFileInfo(installed).isDir())
        return WithSeparator(installed);
    return WithSeparator(executableFolder);
}

QString ProgramPath() {
    if (!programPathOverride.isEmpty())
        return programPathOverride;
    // The executable does not move while it runs; the folder is settled once.
    static const QString settled = [] {
        const QString folder = ProgramPathFor(QFileInfo(ExecutablePath()).absolutePath());
        qCDebug(lcPlatform) << "program files in" << folder;
        return folder;
    }();
    return settled;
}

QString ProfilePath() {
    return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("Nimbrel/");
}

QString ConfigHome() {
    return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString ExecutableName() {
    return QFileInfo(ExecutablePath()).fileName();
}

void SetProgramPath(const QString& folder) {
    programPathOverride = folder.isEmpty() ? QString() : WithSeparator(folder);
}

} // namespace platform
