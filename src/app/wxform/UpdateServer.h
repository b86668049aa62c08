// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program sends to its update server and how it reads the answers.
namespace updateserver {

// "Mozilla/3.0 (compatible; Nimbrel:1.5.0.4)" for version "1.5.0.4".
QString UserAgent(const QString& version);

// The basic-authentication name that identifies the installation: machine identifier, "&" + PID (left out
// when PID is empty), "&" + the service's location.
QString UserName(const QString& machineId, const QString& pid, const QString& location);

// The action code of the version file's first line: the decimal number between the line's last "." (its
// start when there is none) and its first blank. 0 when the line has no blank after its first character,
// when the last "." lies after the first blank, or when no number stands there (also one that does not fit).
int ActionCode(const QString& firstLine);

// The version file as read: the action code, and for codes above 1 the promotion picture's address (line 2)
// and the promotion link as caption "=" address (line 3).
struct VersionAnswer {
    int code = 0;
    QString promoImageURL;
    QString promoLinkText;
};

// Reads the version file. While newer versions are not wanted (the user said "Don't ask again.") code 1
// counts as 0. A missing or unreadable file gives code 0.
VersionAnswer ReadVersionFile(const QString& path, bool offersWanted);

// The lines of a server's text answer (CR-LF, LF or CR line ends); decoded as UTF-8 when valid, else
// Windows-1252.
QStringList TextLines(const QByteArray& bytes);

} // namespace updateserver
