// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/CustomParse.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The texts that stand between the tags of one HTML line, appended to List in order. Text before the first
// tag and after the last one is not collected; a line that ends in "<div/>" adds an empty entry (a paragraph
// break). Linear in the length of the line.
void SplitTags(const QString& Text, QStringList& List);

// Lower case with the first character and every character after a blank raised, except the last character
// of the text: "SEVERE THUNDERSTORM WARNING" gives "Severe Thunderstorm Warning", "A B" gives "A b". A text
// shorter than three characters only has its first character raised.
QString TitleCase(const QString& Text);

// One advisory found on the advisory page.
struct TAcuAlertItemRec {
    QString Event; // the advisory's kind, title-cased ("Winter Storm Warning")
    QString Title; // the title as the header line writes it
    std::unique_ptr<QStringList> Lines;
    QDateTime Issued; // today with the header's issue time; invalid when the header's time does not read

    // Reads a header line holding Keyword; false when its pieces name no weekday (then it is no header).
    bool ParseHeader(const QString& Line, const QString& Keyword);
};

// Scans the advisory page: each advisory's header line in the page's second content column gives its kind,
// issue time, title and first texts; the column's lines that follow add their texts to it. Results receives
// the keyword each advisory was found by.
class TAcuAlertList : public TCustomParse {
public:
    explicit TAcuAlertList(QStringList* Lines);

    int Count() const { return int(Items.size()); }
    // Null when Index is outside the list.
    const TAcuAlertItemRec* Item(int Index) const;

    int MarkerCount = 0;
    std::vector<std::unique_ptr<TAcuAlertItemRec>> Items;

protected:
    void ScanLine(int Index, QString& Line, bool& Accept) override;

private:
    bool TryAddAlert(const QString& Line);
};
