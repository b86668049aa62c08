// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/CustomParse.h"

// The worded forecast of the NWS point-forecast page (its text form): one result per forecast period, the
// period's label, a blank and its text ("Tonight:  Snow showers likely. …"). A page line holding several
// periods yields one result for each.
class TForecastStrings : public TCustomParse {
public:
    TForecastStrings(QStringList* Source, const QString& Key);

protected:
    void ScanLine(int Index, QString& Line, bool& Accept) override;

private:
    int TableCount = 0;
    int RowCount = 0;
};
