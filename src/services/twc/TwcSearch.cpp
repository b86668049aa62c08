// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/twc/TwcSearch.h"

#include "services/core/XmlText.h"

std::optional<TWChSearch> TWChSearch::Read(pugi::xml_node root) {
    // Any other root, including a null node, means the answer is not a search result.
    if (!root || std::string_view(root.name()) != "search")
        return std::nullopt;
    TWChSearch search;
    for (pugi::xml_node loc : root.children("loc")) {
        TWChLocationID entry{xml::Attribute(loc, "id").trimmed(), xml::Text(loc).trimmed()};
        // Entries lacking either a code or a name are skipped; the rest keep their document order.
        if (!entry.id.isEmpty() && !entry.name.isEmpty())
            search.locs.push_back(std::move(entry));
    }
    return search;
}
