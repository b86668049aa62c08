// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the station-search list page reader.
#include "FuzzInput.h"
#include "services/core/ServiceError.h"
#include "services/nws/NcdcPages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        ReadNcdcListPage(FuzzLines(data, size), [](const QString&, const QString&) {});
    } catch (const EServiceError&) {
    }
    return 0;
}
