// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the station page scanner.
#include "FuzzInput.h"
#include "services/core/ServiceError.h"
#include "services/nws/NcdcPages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList lines = FuzzLines(data, size);
    try {
        // Building the record scans the lines; EServiceError is the page being refused, and
        // anything else escapes.
        TStationRec station(&lines);
    } catch (const EServiceError&) {
    }
    return 0;
}
