// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes The Weather Channel's weather document reader with arbitrary documents.
#include "FuzzInput.h"
#include "services/twc/TwcWeather.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    [[maybe_unused]] const auto result = TWChWeather::Read(FuzzRoot(doc, data, size));
    return 0;
}
