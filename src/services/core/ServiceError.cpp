// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/ServiceError.h"

#include "platform/MessageSink.h"

EServiceError::EServiceError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

void ReportServiceError(const QString& message) {
    platform::ShowMessage(
        {message, QString(), QStringLiteral("Nimbrel"), QString(), QStringLiteral("btnHidden"), 16});
}

QString QuoteDocumentText(const QString& text, int maxLength) {
    // Trimmed from a bounded piece, so a huge text costs no more than a short one.
    const qsizetype window = qsizetype(maxLength) * 2 + 64;
    const QString piece = text.left(window).trimmed();
    if (text.size() <= window && piece.size() <= maxLength)
        return piece;
    return piece.left(maxLength) + QChar(0x2026);
}
