// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/FailureText.h"

#include <QRegularExpression>

// The services' failure texts are the address, " : " and what went wrong. When the server answered, its
// status line says what went wrong ("404 Not Found"); without an answer the reason is the transport's. The
// address goes on a line of its own below, whole.
FailureDetails DescribeFailure(const QString& message) {
    const int colon = int(message.indexOf(':')) + 1;
    if (colon + 2 >= message.size())
        return {message, QString()};
    const qsizetype separator = message.indexOf(QStringLiteral(" : "));
    const QString address = separator < 0 ? QString() : message.left(separator);
    const QString reason = separator < 0 ? message : message.mid(separator + 3);
    static const QRegularExpression statusLine(QStringLiteral("^HTTP/\\S+\\s+(\\d{3}.*)$"));
    const QRegularExpressionMatch status = statusLine.match(reason);
    if (status.hasMatch())
        return {QStringLiteral("The Server answered: ") + status.captured(1).trimmed(), address};
    if (address.isEmpty())
        return {QStringLiteral("No Response from Server."), reason};
    return {QStringLiteral("No Response from Server."), reason + '\n' + address};
}
