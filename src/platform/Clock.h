// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

// The one source of "now". Tests fix it to chosen instants; an invalid value returns to the system clock.
// SetNow returns the instant fixed before (invalid when the system clock was running).
QDateTime Now();
QDateTime SetNow(const QDateTime& fixed);

// "YYYY-MM-DDTHH:MM:SS", optionally followed by "Z" or "±HH:MM" (local time without either): the instant a
// command line sets the clock to. Invalid for any other text.
QDateTime ParseClockSetting(const QString& text);

} // namespace platform
