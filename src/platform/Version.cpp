// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Version.h"

namespace platform {

bool GetVersionNumbers(VersionNumbers& numbers) {
    // Taken from macros fixed at build time, so the call cannot fail and always returns true.
    numbers = {NIMBREL_VERSION_MAJOR, NIMBREL_VERSION_MINOR, NIMBREL_VERSION_PATCH, NIMBREL_VERSION_TWEAK};
    return true;
}

QString VersionText(const VersionNumbers& n) {
    // The third field prints release, the fourth build.
    return QStringLiteral("%1.%2.%3.%4").arg(n.major).arg(n.minor).arg(n.release).arg(n.build);
}

} // namespace platform
