// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the active alerts and the choice of those in force.
#include "services/nwsapi/NwsApiAlertDoc.h"

#include <QTimeZone>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const auto collection =
        NwsApiAlertCollection::Read(QByteArray(reinterpret_cast<const char*>(data), int(size)), error);
    if (collection) [[maybe_unused]]
        const auto inForce =
            AlertsInForce(collection->alerts, QDateTime(QDate(2024, 2, 23), QTime(19, 30), QTimeZone::utc()));
    return 0;
}
