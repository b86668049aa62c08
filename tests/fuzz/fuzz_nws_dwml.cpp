// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the NwsDwml reader with arbitrary documents.
#include "FuzzInput.h"
#include "services/nws/NwsDwml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    [[maybe_unused]] const auto result = NwsDwml::Read(FuzzRoot(doc, data, size));
    return 0;
}
