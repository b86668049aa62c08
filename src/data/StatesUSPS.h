// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's numbering of US states, the number the forecast-office table keeps in its USPS column.
// The names are the two-letter codes, except that Indiana and Oregon are spelled INd and ORe and 50 is Guam.
enum class TStatesUSPS {
    AL,
    AK,
    AZ,
    AR,
    CA,
    CO,
    CT,
    DE,
    FL,
    GA,
    HI,
    ID,
    IL,
    INd,
    IA,
    KS,
    KY,
    LA,
    ME,
    MD,
    MA,
    MI,
    MN,
    MS,
    MO,
    MT,
    NE,
    NV,
    NH,
    NJ,
    NM,
    NY,
    NC,
    ND,
    OH,
    OK,
    ORe,
    PA,
    RI,
    SC,
    SD,
    TN,
    TX,
    UT,
    VT,
    VA,
    WA,
    WV,
    WI,
    WY,
    Guam,
    PR
};

// The state number of a code, ignoring case: "IN" and "OR" through their spellings INd and ORe, "Guam" and
// its postal code "GU" for 50. -1 when the code is not in the numbering.
int StateNumber(const QString& code);

// The office-table filter for a state code, "USPS = 13" for "IN". A state whose offices all stand in its
// neighbours also takes the offices that serve it ("USPS = 29 or ID = 'okx' or ID = 'phi'" for "NJ"). A code
// outside the numbering gives a filter that matches no office.
QString WFOStateFilter(const QString& code);

// For a state without a forecast office or radar of its own: the ids of the neighbours' offices that serve
// it and of the radar that covers most of it. Empty for every other code.
struct TServingNeighbours {
    QStringList offices;
    QString radar;
};
TServingNeighbours ServingNeighbours(const QString& code);
