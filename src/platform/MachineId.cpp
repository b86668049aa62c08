// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MachineId.h"

#include <QNetworkInterface>

namespace platform {

QString GetMachineId() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& ni : interfaces) {
        const auto flags = ni.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        QString hex = ni.hardwareAddress().remove(':').toUpper();
        if (hex.size() == 12 && hex != QLatin1String("000000000000"))
            return hex;
    }
    return QStringLiteral("000000000000");
}

} // namespace platform
