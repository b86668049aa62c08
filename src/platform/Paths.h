// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program's files live. Both folders end with "/".
namespace platform {

// Folder of the running executable: help pages, sounds, icon sets and "Services.rcc" sit beside it.
QString ProgramPath();

// Per-user data folder: $XDG_DATA_HOME/Nimbrel/, or $HOME/.local/share/Nimbrel/.
QString ProfilePath();

// File name of the running executable ("nimbrel"); the configuration file is this name + ".ini".
QString ExecutableName();

// Overrides for tools and tests that run from another folder; an empty text restores the default.
void SetProgramPath(const QString& folder);

} // namespace platform
