// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NwsStationIndex.h"

#include "services/core/XmlText.h"

// Each station element adds one entry in document order. All five fields are trimmed text, with no
// numeric conversion of latitude or longitude.
NwsStationIndex NwsStationIndex::Read(pugi::xml_node root) {
    NwsStationIndex index;
    if (!root || std::string_view(root.name()) != "wx_station_index")
        return index;
    for (pugi::xml_node s = root.child("station"); s; s = s.next_sibling("station")) {
        index.stations.push_back(
            {xml::ChildText(s, "station_id").trimmed(), xml::ChildText(s, "state").trimmed(),
             xml::ChildText(s, "station_name").trimmed(), xml::ChildText(s, "latitude").trimmed(),
             xml::ChildText(s, "longitude").trimmed()});
    }
    return index;
}
