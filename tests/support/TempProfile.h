// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private home for one test: XDG_DATA_HOME, XDG_RUNTIME_DIR and XDG_CONFIG_HOME point into a fresh
// temporary folder, so the profile, the cache, the instance registry and the autostart entry never touch the
// user's own. The old values return at the end.
class TempProfile {
public:
    TempProfile();
    ~TempProfile();

    QString Root() const { return dir_.path() + '/'; }
    QString Profile() const; // the program's ProfilePath inside it
    QString Runtime() const { return Root() + "runtime/"; }
    QString ConfigHome() const { return Root() + "config/"; }

    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);

private:
    QTemporaryDir dir_;
    QByteArray oldData_;
    QByteArray oldRuntime_;
    QByteArray oldConfig_;
};
