// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

namespace platform {
namespace {
QDateTime fixedNow;
}

QDateTime Now() {
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

void SetNow(const QDateTime& fixed) {
    fixedNow = fixed;
}

} // namespace platform
