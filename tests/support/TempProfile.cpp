// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The previous values are captured before being overwritten. An unset variable is saved as an
// empty value, and the destructor sets it back to empty.
TempProfile::TempProfile()
    : oldData_(qgetenv("XDG_DATA_HOME"))
    , oldRuntime_(qgetenv("XDG_RUNTIME_DIR"))
    , oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    QDir().mkpath(Root() + "data");
    QDir().mkpath(Runtime());
    QDir().mkpath(ConfigHome());
    // The runtime folder is restricted to its owner (0700), the mode the XDG base directory
    // specification requires of XDG_RUNTIME_DIR.
    QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The variables change only after the folders exist, so nothing reading them finds a missing
    // folder.
    qputenv("XDG_DATA_HOME", (Root() + "data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", Runtime().toUtf8());
    qputenv("XDG_CONFIG_HOME", ConfigHome().toUtf8());
}

TempProfile::~TempProfile() {
    qputenv("XDG_DATA_HOME", oldData_);
    qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
}

// The program's profile is the Nimbrel folder inside the temporary data home, with a trailing
// slash.
QString TempProfile::Profile() const {
    return Root() + "data/Nimbrel/";
}

void TempProfile::WriteFile(const QString& path, const QByteArray& bytes) {
    // Missing parent folders are created first. A file that cannot be opened is skipped silently,
    // without reporting an error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray TempProfile::ReadFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
