// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Hands freed heap pages back to the system after a large refresh.
void TrimWorkingSet();

} // namespace platform
