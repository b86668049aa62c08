// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The advisory sounds the setup dialog offers.
namespace SoundChoice {

// The system sound events, each written between asterisks.
const QStringList& SystemEntries();

// The base names (without ".wav") of the wave files in the program's "Sound/" folder, in name order, followed
// by the system events. Without that folder only the system events.
QStringList Choices();

// Whether a choice names a system event ("*SystemAsterisk*"): the event is the text between the first and
// the last asterisk.
bool IsSystemEntry(const QString& choice);
QString EventOf(const QString& choice);

// Plays a choice once as a preview, asynchronously: a system event as its alias, any other text as the file
// "Sound/<text>.wav" of the program folder. A sound that cannot be played is skipped silently.
void Preview(const QString& choice);

} // namespace SoundChoice
