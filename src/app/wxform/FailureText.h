// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the "Details" of a connection failure show: what went wrong, and below it the address.
struct FailureDetails {
    QString message;
    QString detail;
};

// From a service's failure text ("http://host/path : HTTP/1.1 404 Not Found"): "The Server answered: 404 Not
// Found" with the address whole, or "No Response from Server." with the transport's reason and the address.
// A text with at most two characters after its first colon is shown as received.
FailureDetails DescribeFailure(const QString& message);
