// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program's files live. Folders end with "/".
namespace platform {

// Folder of the program's own files: help pages, sounds, icon sets and "Services.rcc". In an installed prefix
// that is <prefix>/share/nimbrel/ beside the executable's <prefix>/bin/; in the build tree, where no such
// folder exists, the executable's own folder.
QString ProgramPath();

// The same rule for an executable in `executableFolder`: its "../share/nimbrel/" when that folder exists,
// else `executableFolder` itself.
QString ProgramPathFor(const QString& executableFolder);

// Per-user data folder: $XDG_DATA_HOME/Nimbrel/, or $HOME/.local/share/Nimbrel/.
QString ProfilePath();

// Per-user configuration folder of the desktop: $XDG_CONFIG_HOME/, or $HOME/.config/.
QString ConfigHome();

// Absolute path of the running executable, symbolic links resolved.
QString ExecutablePath();

// File name of the running executable ("nimbrel"); the configuration file is this name + ".ini".
QString ExecutableName();

// Overrides for tools and tests that run from another folder; an empty text restores the default.
void SetProgramPath(const QString& folder);

} // namespace platform
