// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the worded-forecast scanner, which inserts lines into the page it scans.
#include "FuzzInput.h"
#include "services/nws/ForecastStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList lines = FuzzLines(data, size);
    TForecastStrings scan(&lines, QStringLiteral("Suffolk"));
    return scan.GetResults().size() > 1000000 ? 1 : 0;
}
