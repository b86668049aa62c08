// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// Twelve upper-case hexadecimal digits that identify this machine: the hardware address of the first
// network interface that is up and not a loopback, else "000000000000".
QString GetMachineId();

} // namespace platform
