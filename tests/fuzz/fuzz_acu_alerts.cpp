// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the AccuWeather advisory page scanner with arbitrary pages.
#include "FuzzInput.h"
#include "services/acu/AcuAlertList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList lines = FuzzLines(data, size);
    const TAcuAlertList list(&lines);
    for (int i = 0; i < list.Count(); ++i)
        [[maybe_unused]] const auto text = TitleCase(list.Item(i)->Title) + list.Item(i)->Lines->join('\n');
    return 0;
}
