// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The API's condition icons ("…/icons/land/day/tsra_sct,30/rain,60?size=medium": time of day, then one or
// two condition codes, each with an optional chance of precipitation) mapped to the program's own condition
// pictures 0-54.
struct NwsApiIcon {
    bool night = false;
    QString code; // the code shown: of two, the one with the higher chance (the first on a tie)
    int chance = 0;
    int picture = NotAvailable;

    static constexpr int NotAvailable = 54;

    // A picture for every address; NotAvailable for one that names no code we know.
    static NwsApiIcon FromAddress(const QString& address);
    // The program's picture for a code by day or by night; NotAvailable for a code we do not know.
    static int PictureFor(const QString& code, bool night);
    // The picture's name as the condition table knows it ("nwsapi-24.png").
    static QString FileName(int picture);
};
