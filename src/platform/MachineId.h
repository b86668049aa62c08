// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Twelve upper-case hexadecimal digits that identify this machine and stay the same across network changes:
// derived from the system's machine id (/etc/machine-id, else /var/lib/dbus/machine-id); without one, the
// hardware address of the first network interface that is not a loopback; else "000000000000".
QString GetMachineId();

// The twelve digits derived from the text of a machine-id file (32 hexadecimal digits and a line break): a
// hash of it, so the system's own id never leaves the machine. Empty when the text is not a machine id.
QString MachineIdFrom(const QByteArray& machineIdText);

} // namespace platform
