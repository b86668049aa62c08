// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <pugixml.hpp>
#include <vector>

// The NWS list of observing stations ("wx_station_index").
struct NwsStation {
    QString id;
    QString state;
    QString name;
    QString latitude;
    QString longitude;
};

struct NwsStationIndex {
    std::vector<NwsStation> stations;

    // Stations in document order; a root of another kind gives an empty index.
    static NwsStationIndex Read(pugi::xml_node root);
};
