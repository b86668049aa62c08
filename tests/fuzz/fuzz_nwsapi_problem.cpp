// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the API's error documents.
#include "services/nwsapi/NwsApiProblem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto problem =
            NwsApiProblem::Read(QByteArray(reinterpret_cast<const char*>(data), int(size)))) {
        [[maybe_unused]] const QString text = problem->Text();
        [[maybe_unused]] const QString code = problem->Code();
    }
    return 0;
}
