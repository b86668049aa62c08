// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of a station's observations (a list or a single one).
#include "services/nwsapi/NwsApiObservation.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const auto list =
        NwsApiObservation::Read(QByteArray(reinterpret_cast<const char*>(data), int(size)), error);
    if (list) [[maybe_unused]]
        const NwsApiObservation* newest = NwsApiObservation::NewestWithTemperature(*list);
    return 0;
}
