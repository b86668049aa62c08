// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the raw-text readers of The Weather Channel: the alert detail page and the feed's error answer.
#include "FuzzInput.h"
#include "services/twc/TwcAlertPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FuzzText(data, size);
    [[maybe_unused]] const QString description = TwcAlertDescription(text);
    [[maybe_unused]] const auto fault = ReadServerFault(text);
    return 0;
}
