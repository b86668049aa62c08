// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace platform {

// The one source of "now". Tests fix it to chosen instants; an invalid value returns to the system clock.
// SetNow returns the instant fixed before (invalid when the system clock was running).
QDateTime Now();
QDateTime SetNow(const QDateTime& fixed);

} // namespace platform
