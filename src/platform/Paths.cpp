// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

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

QString ExecutablePath() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

} // namespace

QString ProgramPath() {
    if (!programPathOverride.isEmpty())
        return programPathOverride;
    return WithSeparator(QFileInfo(ExecutablePath()).absolutePath());
}

QString ProfilePath() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return WithSeparator(base) + QStringLiteral("Nimbrel/");
}

QString ExecutableName() {
    return QFileInfo(ExecutablePath()).fileName();
}

void SetProgramPath(const QString& folder) {
    programPathOverride = folder.isEmpty() ? QString() : WithSeparator(folder);
}

} // namespace platform
