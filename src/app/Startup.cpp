// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "platform/MachineId.h"
#include "platform/Paths.h"
#include "platform/Version.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// A missing machine identifier or missing version numbers give an empty result, and
// OtherInstanceRunning then goes by the window alone.
QString BuildApplicationId() {
    const QString machine = platform::GetMachineId();
    platform::VersionNumbers version;
    if (machine.isEmpty() || !platform::GetVersionNumbers(version))
        return {};
    return machine + ' ' + platform::VersionText(version);
}

bool OtherInstanceRunning(const QString& applicationId) {
    // Without a window of that class and caption, no other instance counts, whatever the
    // identifier.
    if (!platform::FindWindow(QStringLiteral("TWxForm"), QStringLiteral("Weather")))
        return false;
    return applicationId.isEmpty() || platform::FindAtom(applicationId) != 0;
}

QString ConfigurationFileName() {
    // completeBaseName drops only the last suffix, so "a.b.exe" gives "a.b.ini".
    return QFileInfo(platform::ExecutableName()).completeBaseName() + ".ini";
}

bool EnsureProfileFolder() {
    // mkpath creates missing parent folders too, and it returns true when the folder already
    // exists.
    return QDir().mkpath(platform::ProfilePath());
}

void SeedConfiguration() {
    const QString seed = platform::ProgramPath() + ConfigurationFileName();
    const QString target = platform::ProfilePath() + ConfigurationFileName();
    // An existing user file is never overwritten, and a failed copy goes unreported.
    if (QFileInfo::exists(seed) && !QFileInfo::exists(target))
        QFile::copy(seed, target);
}

void DeleteFilesIn(const QString& folder) {
    QDir dir(folder);
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == QLatin1String("NWSStations.xml"))
            continue;
        // rmdir removes a sub-folder only when it is empty; a symbolic link to a folder is removed
        // as a link, leaving its target.
        if (entry.isDir() && !entry.isSymLink())
            dir.rmdir(entry.fileName());
        else
            QFile::remove(entry.filePath());
    }
}

void CleanCache() {
    for (const QString& folder : {platform::ProgramPath() + QStringLiteral("Cache/Radar/"),
                                  platform::ProfilePath() + QStringLiteral("Cache/Images/")}) {
        if (QFileInfo::exists(folder)) {
            DeleteFilesIn(folder);
            // The folder stays when anything is left in it, such as a kept NWSStations.xml.
            QDir().rmdir(folder);
        }
    }
    DeleteFilesIn(platform::ProfilePath() + QStringLiteral("Cache/"));
}
