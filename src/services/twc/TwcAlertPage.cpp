// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/twc/TwcAlertPage.h"

QString TwcAlertDescription(const QString& page) {
    const qsizetype open = page.indexOf(QLatin1String("<t>"));
    if (open < 0)
        return {};
    // The 3 skips the "<t>" tag itself; the closing tag is searched for only after it.
    const qsizetype start = open + 3;
    const qsizetype close = page.indexOf(QLatin1String("</t>"), start);
    if (close < 0)
        return {};
    QString description = page.mid(start, close - start);
    const QString breakText = QStringLiteral("\n\r");
    description.replace(QLatin1String("<BR/>"), breakText);
    const qsizetype cdata = description.indexOf(QLatin1String("<![CDATA["));
    if (cdata >= 0) {
        // 9 is the length of "<![CDATA["; only the first marker is replaced.
        description.replace(cdata, 9, breakText);
        // The section's end marker is markup too: it is not shown to the user.
        const QLatin1String end("]]>");
        // The truncation happens only when the text, ignoring trailing blanks, ends with the
        // marker; it cuts at the last "]]>" and drops whatever whitespace follows it.
        if (description.trimmed().endsWith(end))
            description.truncate(description.lastIndexOf(end));
    }
    return description;
}

std::optional<TwcServerFault> ReadServerFault(const QString& text) {
    // The whole element name, not the word: an ordinary document may well say "error" in a text.
    if (!text.contains(QLatin1String("<error")))
        return std::nullopt;
    TwcServerFault fault;
    // This takes the first "type=" anywhere in the answer, whichever element it belongs to.
    const qsizetype type = text.indexOf(QLatin1String("type="));
    // The value must be quoted; the bound check keeps at() inside the text when "type=" ends the
    // answer.
    const QChar quote = type >= 0 && type + 5 < text.size() ? text.at(type + 5) : QChar();
    if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
        const qsizetype valueStart = type + 6;
        const qsizetype valueEnd = text.indexOf(quote, valueStart);
        if (valueEnd >= valueStart) {
            fault.value = text.mid(valueStart, valueEnd - valueStart);
            // The reason is the text after the next ">" up to the next "</". If no ">" is found,
            // indexOf gives -1 and the +1 makes it 0, which the next line then treats as no
            // reason.
            const qsizetype reasonStart = text.indexOf(QLatin1Char('>'), valueEnd) + 1;
            const qsizetype reasonEnd = reasonStart > 0 ? text.indexOf(QLatin1String("</"), reasonStart) : -1;
            if (reasonEnd >= reasonStart)
                fault.reason = text.mid(reasonStart, reasonEnd - reasonStart).trimmed();
        }
    }
    // An error element without a readable type still counts as a fault, with both fields left
    // empty.
    return fault;
}
