// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of a radar folder's directory page (the frames of a loop).
#include "FuzzInput.h"
#include "services/core/SafeName.h"
#include "services/nws/NwsLoopList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList frames = ReadLoopList(FuzzLines(data, size), QStringLiteral("BOX"));
    // Every name must be one the cache can take as it is, and there are never too many.
    if (frames.size() > MaxLoopFrames)
        std::abort();
    for (const QString& frame : frames) {
        if (frame.isEmpty() || SafeFileName(frame) != frame)
            std::abort();
    }
    return 0;
}
