// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <pugixml.hpp>
#include <vector>

// The by-day forecast document ("dwml"): the lists the forecast is built from, as the document writes them.
// Entries are kept as text; the forecast builder checks that every entry it needs is there.
struct NwsDwml {
    struct StartTime {
        QString text;       // XML Schema date-time
        QString periodName; // attribute period-name, may be empty
    };

    QString creationDate;
    std::vector<std::vector<StartTime>>
        timeLayouts;           // start-valid-time of every time-layout, in document order
    QStringList maxima;        // temperature[0] values
    QStringList minima;        // temperature[1] values
    QStringList precipitation; // probability-of-precipitation[0] values
    QStringList summaries;     // weather-summary of weather[0]'s weather-conditions
    QStringList iconLinks;     // conditions-icon[0] icon-links

    // Empty when the root is not a "dwml" element.
    static std::optional<NwsDwml> Read(pugi::xml_node root);
};
