// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <QRegularExpression>
#include <utility>

namespace platform {
namespace {
// Holds the instant tests fix. While it is invalid, Now reads the system clock, and SetNow swaps
// in a new instant and returns the previous one.
QDateTime fixedNow;
}

QDateTime Now() {
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

QDateTime SetNow(const QDateTime& fixed) {
    return std::exchange(fixedNow, fixed);
}

QDateTime ParseClockSetting(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})?$)"));
    // The pattern lets only the exact form through, and ISO parsing then rejects impossible fields
    // such as month 13.
    if (!form.match(text).hasMatch())
        return {};
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace platform
