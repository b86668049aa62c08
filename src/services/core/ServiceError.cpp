// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/ServiceError.h"

#include "platform/MessageSink.h"

EServiceError::EServiceError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

void ReportServiceError(const QString& message) {
    platform::ShowMessage(
        {message, QString(), QStringLiteral("Nimbrel"), QString(), QStringLiteral("btnHidden"), 16});
}
