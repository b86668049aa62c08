// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's own files under ProgramPath(): "Services.rcc", "Sound/", "help/", "Images/". A broken or
// partial installation must not show silent empty pictures or play nothing without a word, so a caller that
// needs one of them looks it up here.
namespace platform {

// The absolute path of `relative` (a file or folder under ProgramPath()) when it exists. When it does not,
// the result is empty and the user is told, once per run and path, that `what` ("its condition pictures") is
// missing and where it was looked for: a notice (ShowNotice) after the current event has finished, so neither
// a refresh nor a popup that is opening waits on it or is disturbed. Everything found missing during one
// event shares one notice, and a file whose whole folder ("Sound", "help", "Images") is gone is reported as
// that folder, once. A warning goes to the log at once.
QString FindProgramFile(const QString& relative, const QString& what);

// Plays the wave file "Sound/<name>.wav" of the program folder asynchronously. False, after telling the user
// as FindProgramFile does, when the file is missing.
bool PlayProgramSound(const QString& name);

} // namespace platform
