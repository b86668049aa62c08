// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private home for one test: XDG_DATA_HOME and XDG_RUNTIME_DIR point into a fresh temporary folder, so the
// profile, the cache and the instance registry never touch the user's own. The old values return at the end.
class TempProfile {
public:
    TempProfile();
    ~TempProfile();

    QString Root() const { return dir_.path() + '/'; }
    QString Profile() const; // the program's ProfilePath inside it
    QString Runtime() const { return Root() + "runtime/"; }

    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);

private:
    QTemporaryDir dir_;
    QByteArray oldData_;
    QByteArray oldRuntime_;
};
