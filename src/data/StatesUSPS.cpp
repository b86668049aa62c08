// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/StatesUSPS.h"

#include <QStringList>

int StateNumber(const QString& code) {
    static const QStringList names = {"AL", "AK", "AZ",  "AR",  "CA", "CO", "CT",   "DE", "FL", "GA", "HI",
                                      "ID", "IL", "INd", "IA",  "KS", "KY", "LA",   "ME", "MD", "MA", "MI",
                                      "MN", "MS", "MO",  "MT",  "NE", "NV", "NH",   "NJ", "NM", "NY", "NC",
                                      "ND", "OH", "OK",  "ORe", "PA", "RI", "SC",   "SD", "TN", "TX", "UT",
                                      "VT", "VA", "WA",  "WV",  "WI", "WY", "Guam", "PR"};
    QString name = code.trimmed();
    if (name.compare("IN", Qt::CaseInsensitive) == 0)
        name = "INd";
    else if (name.compare("OR", Qt::CaseInsensitive) == 0)
        name = "ORe";
    else if (name.compare("GU", Qt::CaseInsensitive) == 0)
        name = "Guam";
    for (int number = 0; number < names.size(); ++number) {
        if (names[number].compare(name, Qt::CaseInsensitive) == 0)
            return number;
    }
    return -1;
}

QString WFOStateFilter(const QString& code) {
    return QStringLiteral("USPS = %1").arg(StateNumber(code));
}
