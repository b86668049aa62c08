// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The API's condition icons ("…/icons/land/day/tsra_sct,30/rain,60?size=medium": time of day, then one or
// two condition codes, each with an optional chance of precipitation), named the way the NWS names its
// condition pictures ("scttsra", "nscttsra"): the condition table maps those names to the program's own
// pictures 0-54, and the NWS web server has a picture under each.
struct NwsApiIcon {
    bool night = false;
    QString code; // the code shown: of two, the one with the higher chance (the first on a tie)
    int chance = 0;
    QString name; // the NWS picture name; empty for a code we do not know (the window then shows "N/A")

    static NwsApiIcon FromAddress(const QString& address);
    // The NWS picture name of a code by day or by night; empty for a code we do not know.
    static QString NameFor(const QString& code, bool night);
    // "scttsra.png"; empty without a name.
    QString FileName() const;
};
