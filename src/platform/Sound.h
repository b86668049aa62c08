// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace platform {

// Asynchronous sound playback through the desktop's event-sound service. A sound that cannot be played
// is silently skipped; a sound already playing is never interrupted.
struct SoundRequest {
    enum Kind { File, Alias };
    Kind kind = File;
    QString name; // a file path, or a system sound alias such as "SystemAsterisk"
};

void PlaySoundFile(const QString& path);
void PlaySoundAlias(const QString& alias);
void StopSounds();

// The desktop sound event that stands in for a system sound alias ("SystemHand" -> "dialog-error").
QString SoundEventForAlias(const QString& alias);

// The sound theme's file for a system sound alias, or empty when the theme has none.
QString SoundThemeFile(const QString& alias);

// Tests record requests instead of hearing them; an empty handler restores playback. Returns the handler
// installed before.
using SoundHandler = std::function<void(const SoundRequest&)>;
SoundHandler SetSoundHandler(SoundHandler handler);

} // namespace platform
