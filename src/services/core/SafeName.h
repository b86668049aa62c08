// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// File names that come from the network (icon names, frame names of a listing page, alert ids) are made safe
// before they touch the disk: every character outside [A-Za-z0-9._-] becomes "_", and segments that are empty
// or only dots are dropped, so no name can climb out of the folder it is meant for. A name longer than
// MaxSafeNameLength keeps its beginning and its extension with a short hash of the whole name between them,
// so every name fits any file system and different long names stay different.

constexpr int MaxSafeNameLength = 100;

// One file name; "/" and "\" count as unsafe characters. Empty when nothing usable is left.
QString SafeFileName(const QString& name);

// A relative path with sub-folders ("/" or "\" between them), made of safe segments joined by "/".
// "../../x.png" becomes "x.png"; empty when nothing usable is left.
QString SafeRelativePath(const QString& path);
