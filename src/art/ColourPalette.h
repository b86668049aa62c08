// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QRgb>

namespace art {

// A palette of at most `maximum` colours for the weighted colours given (colour → pixel count): the colours
// themselves when they are few enough, else the averages of median-cut boxes.
QList<QRgb> MedianCut(const QHash<QRgb, int>& histogram, int maximum);

// Index of the palette colour nearest to `colour`, remembering earlier answers.
class NearestColour {
public:
    explicit NearestColour(const QList<QRgb>& palette);
    int operator()(QRgb colour);

private:
    QList<QRgb> palette_;
    QHash<QRgb, int> known_;
};

} // namespace art
