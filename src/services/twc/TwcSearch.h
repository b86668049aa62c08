// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <vector>

// The Weather Channel's search answer (root "search"): one "loc" per matching place.
struct TWChLocationID {
    QString id;   // attribute: the location code used in later requests
    QString name; // the element's text: the place's display name
};

struct TWChSearch {
    std::vector<TWChLocationID> locs; // in document order; entries without a code or a name are left out

    // Empty when the root is not a "search" element.
    static std::optional<TWChSearch> Read(pugi::xml_node root);
};
