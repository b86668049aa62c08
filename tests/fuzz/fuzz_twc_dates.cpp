// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes The Weather Channel's date texts: observation and issue times, and the expiry in an alert headline.
#include "FuzzInput.h"
#include "services/twc/TwcDates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FuzzText(data, size);
    [[maybe_unused]] const QDateTime time = twc::ReadFeedDateTime(text);
    [[maybe_unused]] const QString shown = twc::DateTimeText(time);
    for (int month : {1, 6, 12})
        [[maybe_unused]] const auto expiry = twc::ReadHeadlineExpiry(text, QDate(2026, month, 12));
    return 0;
}
