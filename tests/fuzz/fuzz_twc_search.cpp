// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes The Weather Channel's search answer reader with arbitrary documents.
#include "FuzzInput.h"
#include "services/twc/TwcSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    [[maybe_unused]] const auto result = TWChSearch::Read(FuzzRoot(doc, data, size));
    return 0;
}
