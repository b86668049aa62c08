// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the API's point document with arbitrary bytes.
#include "services/nwsapi/NwsApiPoint.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    [[maybe_unused]] const auto point =
        NwsApiPoint::Read(QByteArray(reinterpret_cast<const char*>(data), int(size)), error);
    return 0;
}
