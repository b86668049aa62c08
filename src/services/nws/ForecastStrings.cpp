// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/ForecastStrings.h"

TForecastStrings::TForecastStrings(QStringList* Source, const QString& Key)
    : TCustomParse(Source) {
    SearchKey = Key.toUpper();
    UseScanLine();
    SetSourceAndExecute(Source);
}

void TForecastStrings::ScanLine(int Index, QString& Line, bool& Accept) {
    const QString lower = Line.toLower();
    if (lower.contains(QLatin1String("<table"))) {
        ++TableCount;
        RowCount = 0;
    }
    const int b = lower.indexOf(QLatin1String("<b>"));
    if (TableCount == 2 && RowCount == 1 && b >= 0) {
        const int e = lower.indexOf(QLatin1String("</b>"), b);
        const QString label = e >= 0 ? Line.mid(b + 3, e - b - 3) : Line.mid(b + 3);
        const int bodyStart = e >= 0 ? e + 4 : Line.size();
        const int br = Line.indexOf(QLatin1String("<br>"), bodyStart);
        const QString body = br >= 0 ? Line.mid(bodyStart, br - bodyStart) : QString();
        // Without a "<br>" after the text the line holds nothing more to hand on.
        QString rest = br >= 0 ? Line.mid(br) : QString();
        Line = label + ' ' + body;
        Accept = true;
        for (int at = rest.indexOf(QLatin1String("<br>")); at >= 0 && at <= 2;
             at = rest.indexOf(QLatin1String("<br>")))
            rest.remove(0, at + 4);
        if (rest.toLower().contains(QLatin1String("<b>")))
            GetSource()->insert(Index + 1, rest);
    }
    if (TableCount != 0 && lower.contains(QLatin1String("<tr")))
        ++RowCount;
}
