// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/CustomParse.h"

// The worded forecast of the NWS point-forecast page (its text form): one result per forecast period, the
// period's label, a blank and its text ("Tonight:  Snow showers likely. …"). A page line holding several
// periods yields one result for each: the rest of the line after a period is read as if it were the next
// line, in place, so the work grows with the length of the line and not with its square.
class TForecastStrings : public TCustomParse {
public:
    TForecastStrings(QStringList* Source, const QString& Key);

protected:
    void ScanLine(int Index, QString& Line, bool& Accept) override;

private:
    struct LinePart;
    qsizetype ScanPart(const LinePart& part, qsizetype from);

    int TableCount = 0;
    int RowCount = 0;
};
