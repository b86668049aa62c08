// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One resolved location, as the setup dialog takes it over.
struct TWxLocationRec {
    QString Name;     // display name
    QString Location; // the service's location code
    QString Latitude;
    QString Longitude;
    QString Place; // place name taken from a station page
    QString CountyCode;
    QString StateCode;
};
