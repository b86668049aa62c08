// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the readers of a station list page and of a single station.
#include "services/nwsapi/NwsApiPoint.h"
#include "services/nwsapi/NwsApiStations.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QString error;
    if (const auto page = NwsApiStationPage::Read(bytes, error)) {
        for (const NwsApiStation& station : page->stations)
            [[maybe_unused]] const QString text = station.DisplayName();
        [[maybe_unused]] const QString next = PathAndQuery(page->next);
    }
    [[maybe_unused]] const auto station = NwsApiStation::Read(bytes, error);
    return 0;
}
