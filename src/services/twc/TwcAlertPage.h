// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The small pages of The Weather Channel's servers that are read as raw text rather than as XML.

// The detail page of one alert: the text between its first "<t>" and the "</t>" after it, each "<BR/>" turned
// into LF CR and the first "<![CDATA[" into LF CR (the closing "]]>" stays). Empty when the page holds no
// such element.
QString TwcAlertDescription(const QString& page);

// The feed's answer to a refused request: an "error" element whose child carries a "type" attribute and the
// reason as its text, e.g. <error><err type="100">Invalid key</err></error>.
struct TwcServerFault {
    QString reason;
    QString value; // the "type" attribute
};

// The fault an answer reports, read from its raw text before any XML parsing; none for any other answer.
std::optional<TwcServerFault> ReadServerFault(const QString& text);
