// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the sun and moon page reader.
#include "FuzzInput.h"
#include "services/nws/NwsSunMoonPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NwsSunMoonPage page;
    QString error;
    page.Read(FuzzLines(data, size), &error);
    return 0;
}
