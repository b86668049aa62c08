// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/ForecastStrings.h"

namespace {

// Lower-cases ASCII letters only, so that every position in the copy is the same position in the line.
QString AsciiLower(const QString& line) {
    QString lower = line;
    for (QChar& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

} // namespace

// One page line and what is known of it once: the part from any position on holds "<table" (or "<tr")
// exactly when the line's last one starts at or after that position.
struct TForecastStrings::LinePart {
    const QString& line;
    QString lower;
    qsizetype lastTable;
    qsizetype lastRow;
};

TForecastStrings::TForecastStrings(QStringList* Source, const QString& Key)
    : TCustomParse(Source) {
    SearchKey = Key.toUpper();
    UseScanLine();
    SetSourceAndExecute(Source);
}

void TForecastStrings::ScanLine(int, QString& Line, bool&) {
    const QString lower = AsciiLower(Line);
    const LinePart part{Line, lower, lower.lastIndexOf(QLatin1String("<table")),
                        lower.lastIndexOf(QLatin1String("<tr"))};
    for (qsizetype from = 0; from >= 0;)
        from = ScanPart(part, from);
}

// Handles the line from position `from` on as a line of its own; returns where the next period's part
// starts, or -1 when the line holds no further period.
qsizetype TForecastStrings::ScanPart(const LinePart& part, qsizetype from) {
    const QString& line = part.line;
    if (part.lastTable >= from) {
        ++TableCount;
        RowCount = 0;
    }
    qsizetype next = -1;
    const qsizetype b = part.lower.indexOf(QLatin1String("<b>"), from);
    if (TableCount == 2 && RowCount == 1 && b >= 0) {
        const qsizetype e = part.lower.indexOf(QLatin1String("</b>"), b);
        const QString label = e >= 0 ? line.mid(b + 3, e - b - 3) : line.mid(b + 3);
        const qsizetype bodyStart = e >= 0 ? e + 4 : line.size();
        const qsizetype br = line.indexOf(QLatin1String("<br>"), bodyStart);
        FResults.append(label + ' ' + (br >= 0 ? line.mid(bodyStart, br - bodyStart) : QString()));
        Matched = true;
        // Without a "<br>" after the text the line holds nothing more to hand on.
        if (br >= 0) {
            qsizetype rest = br;
            for (qsizetype at = line.indexOf(QLatin1String("<br>"), rest); at >= 0 && at - rest <= 2;
                 at = line.indexOf(QLatin1String("<br>"), rest))
                rest = at + 4;
            if (part.lower.indexOf(QLatin1String("<b>"), rest) >= 0)
                next = rest;
        }
    }
    if (TableCount != 0 && part.lastRow >= from)
        ++RowCount;
    return next;
}
