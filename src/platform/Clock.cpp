// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <utility>

namespace platform {
namespace {
QDateTime fixedNow;
}

QDateTime Now() {
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

QDateTime SetNow(const QDateTime& fixed) {
    return std::exchange(fixedNow, fixed);
}

} // namespace platform
