// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Starting the program with the desktop session: the freedesktop autostart entry
// $XDG_CONFIG_HOME/autostart/nimbrel.desktop. Nimbrel writes and removes only an entry it wrote itself (it
// carries the key "X-Nimbrel-Autostart"); an entry the user made by hand is read but never changed.
namespace platform {

// Where the entry lives.
QString AutostartFile();

struct AutostartState {
    bool exists = false;  // something is there under that name
    bool ours = false;    // Nimbrel wrote it, so Nimbrel may rewrite or remove it
    bool enabled = false; // the desktop starts the program with the session: not hidden, not disabled
};
AutostartState ReadAutostart();

// Writes (on) or removes (off) the entry. The entry is written whole to a temporary file first and then put
// in place, so the desktop never reads half of it. False, with the reason in `error`, when the file cannot be
// written or removed, or when it is one the user made by hand.
bool SetAutostart(bool on, QString* error = nullptr);

// The entry that starts `executable`.
QByteArray AutostartEntry(const QString& executable);

// `argument` as one argument of a desktop entry's Exec key, quoted where needed and escaped as a value of the
// entry; empty when the argument cannot be written there (a control character).
QString DesktopExecArgument(const QString& argument);

} // namespace platform
