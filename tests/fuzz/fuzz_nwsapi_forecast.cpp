// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the API's forecast periods, and the icon map over every period's icon.
#include "services/nwsapi/NwsApiForecast.h"
#include "services/nwsapi/NwsApiIcons.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const auto forecast =
        NwsApiForecast::Read(QByteArray(reinterpret_cast<const char*>(data), int(size)), error);
    if (forecast) {
        for (const NwsApiPeriod& period : forecast->periods)
            [[maybe_unused]] const NwsApiIcon icon = NwsApiIcon::FromAddress(period.icon);
    }
    return 0;
}
