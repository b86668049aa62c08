// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/AdvisoryText.h"

#include <QStringList>

namespace {

bool StartsParagraph(const QString& line) {
    return line.startsWith(QLatin1String("* ")) || line.startsWith(QLatin1String("..."));
}

bool StandsAlone(const QString& line) {
    return line == QLatin1String("&&") || line == QLatin1String("$$");
}

} // namespace

QString ReflowParagraphs(const QString& text) {
    QString source = text;
    // Line ends become "\n" first, so a "\r\n" pair is not split into a line and an empty one.
    source.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    QStringList paragraphs;
    bool open = false; // the last paragraph takes the next line
    for (const QString& raw : source.split('\n')) {
        const QString line = raw.trimmed();
        // A blank or separator line is kept as a line of its own and closes the paragraph, so the
        // line after it starts a new one.
        if (line.isEmpty() || StandsAlone(line)) {
            paragraphs << line;
            open = false;
        } else if (open && !StartsParagraph(line)) {
            // Joined with one blank, so "HEAVY RAIN" followed by "EXPECTED" becomes "HEAVY RAIN
            // EXPECTED".
            paragraphs.last() += ' ' + line;
        } else {
            paragraphs << line;
            open = true;
        }
    }
    return paragraphs.join('\n');
}
