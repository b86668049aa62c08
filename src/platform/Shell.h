// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace platform {

// Opens a URL, a file or a "mailto:" link with the desktop's handler. Like the shell it stands in for,
// the result is above 32 on success.
int ShellOpen(const QString& target);

// Tests record what would have been opened; an empty handler restores the desktop. Returns the handler
// installed before.
using ShellOpenHandler = std::function<int(const QString& target)>;
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

} // namespace platform
