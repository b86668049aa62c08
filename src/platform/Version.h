// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

struct VersionNumbers {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t release = 0;
    uint16_t build = 0;
};

// The program's own version, compiled in from the build's project version.
bool GetVersionNumbers(VersionNumbers& numbers);

// "1.5.0.4"
QString VersionText(const VersionNumbers& numbers);

} // namespace platform
