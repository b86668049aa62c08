// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The pictures a service downloads (its icons) are kept between runs in the data folder, but within bounds: a
// server that renames its icons would otherwise grow the profile at every refresh. A picture's modification
// time tells when it was last used.
namespace PictureStore {

constexpr qint64 MaxBytes = qint64(64) << 20;
constexpr int MaxAgeDays = 90;

// Notes that the picture was used now.
void MarkUsed(const QString& fileName);

// Removes from folder (and its sub-folders) every picture unused for longer than maxAgeDays, then the least
// recently used ones until the rest takes at most maxBytes. The file keep is never removed.
void Prune(const QString& folder, qint64 maxBytes, int maxAgeDays, const QString& keep);

} // namespace PictureStore
