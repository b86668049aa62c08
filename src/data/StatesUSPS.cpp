// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/StatesUSPS.h"

#include <QHash>
#include <QStringList>

int StateNumber(const QString& code) {
    // A code's position in this list is its state number and matches the TStatesUSPS enumerators,
    // so "NJ" at position 29 gives 29.
    static const QStringList names = {"AL", "AK", "AZ",  "AR",  "CA", "CO", "CT",   "DE", "FL", "GA", "HI",
                                      "ID", "IL", "INd", "IA",  "KS", "KY", "LA",   "ME", "MD", "MA", "MI",
                                      "MN", "MS", "MO",  "MT",  "NE", "NV", "NH",   "NJ", "NM", "NY", "NC",
                                      "ND", "OH", "OK",  "ORe", "PA", "RI", "SC",   "SD", "TN", "TX", "UT",
                                      "VT", "VA", "WA",  "WV",  "WI", "WY", "Guam", "PR"};
    // The aliases map onto the list's own spellings before the search: "in" becomes "INd" and
    // gives 13. Because the search also ignores case, "ind" gives 13 and "guam" gives 50.
    QString name = code.trimmed();
    if (name.compare("IN", Qt::CaseInsensitive) == 0)
        name = "INd";
    else if (name.compare("OR", Qt::CaseInsensitive) == 0)
        name = "ORe";
    else if (name.compare("GU", Qt::CaseInsensitive) == 0)
        name = "Guam";
    // Linear search over the 52 names; an empty or unknown code falls through to -1.
    for (int number = 0; number < names.size(); ++number) {
        if (names[number].compare(name, Qt::CaseInsensitive) == 0)
            return number;
    }
    return -1;
}

TServingNeighbours ServingNeighbours(const QString& code) {
    // The keys are upper case and the lookup trims and upper-cases the code, so " nj" finds NJ. A
    // missing key yields a default-constructed value with no offices and an empty radar.
    static const QHash<QString, TServingNeighbours> served = {
        {QStringLiteral("CT"), {{"box", "aly", "okx"}, QStringLiteral("OKX")}},
        {QStringLiteral("DE"), {{"phi"}, QStringLiteral("DOX")}},
        {QStringLiteral("MD"), {{"phi", "pbz", "lwx", "akq"}, QStringLiteral("LWX")}},
        {QStringLiteral("NH"), {{"box", "gyx"}, QStringLiteral("GYX")}},
        {QStringLiteral("NJ"), {{"okx", "phi"}, QStringLiteral("DIX")}},
        {QStringLiteral("RI"), {{"box"}, QStringLiteral("BOX")}},
    };
    return served.value(code.trimmed().toUpper());
}

QString WFOStateFilter(const QString& code) {
    // Trace for "NJ": StateNumber gives 29, and the offices okx and phi are appended, giving "USPS
    // = 29 or ID = 'okx' or ID = 'phi'". For "XX" the text is "USPS = -1", with nothing appended.
    QString filter = QStringLiteral("USPS = %1").arg(StateNumber(code));
    for (const QString& office : ServingNeighbours(code).offices)
        filter += QStringLiteral(" or ID = '%1'").arg(office);
    return filter;
}
