// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/CustomParse.h"

#include <QString>
#include <QStringList>
#include <functional>

// The NCDC station-search pages. Their layout is old hand-made HTML, read line by line with rules that look
// at neighbouring lines; a rule that would read past either end of the page throws EServiceError.

// One station page ("Weather" in its title), scanned into the fields the program uses.
class TStationRec : public TCustomParse {
public:
    explicit TStationRec(QStringList* Source);

    QString Name;
    QString StationID; // the NCDC station id found after "StnsNear"
    QString CallSign;
    QString County;
    QString Place;
    QString Latitude;
    QString Longitude;

protected:
    void ScanLine(int Index, QString& Line, bool& Accept) override;

private:
    const QString& LineAt(int index) const;
    QString LabelValue(int index) const;
    void TakeValue(const QString& label, const QString& value);
};

// A result list page ("List" in its title): calls add(text, id) for each station it lists.
void ReadNcdcListPage(const QStringList& lines,
                      const std::function<void(const QString&, const QString&)>& add);
