// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// A document or page that does not hold what a service reads from it. It ends that one operation: the
// service reports it with ReportServiceError and keeps the data of its last good refresh.
class EServiceError : public std::runtime_error {
public:
    explicit EServiceError(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// Shows an error that ended a service operation in the program's message dialog (caption "Nimbrel", error
// icon, OK only) — or wherever the program routes its messages.
void ReportServiceError(const QString& message);

// Text from a document quoted in a message: trimmed and, beyond maxLength characters, cut with "…". A hostile
// document can make a line or an element megabytes long; a message needs only enough to recognise it.
constexpr int MaxQuotedLength = 200;
QString QuoteDocumentText(const QString& text, int maxLength = MaxQuotedLength);
