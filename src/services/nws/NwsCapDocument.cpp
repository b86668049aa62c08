// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NwsCapDocument.h"

#include "services/core/XmlText.h"

namespace {

// Element names without a namespace prefix, so "cap:info" and "info" both match.
std::string_view LocalName(pugi::xml_node node) {
    // Returns the part after the first ':'; "cap:info" gives "info".
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Visits only element children whose local name matches, in document order. Text and comment nodes
// are skipped.
template <typename Visit> void ForEachChild(pugi::xml_node parent, std::string_view name, Visit visit) {
    for (pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element && LocalName(child) == name)
            visit(child);
    }
}

// Only the first matching child is read; later duplicates are ignored. With no match, the result
// stays an empty QString.
QString ChildText(pugi::xml_node parent, std::string_view name) {
    QString text;
    bool found = false;
    ForEachChild(parent, name, [&](pugi::xml_node child) {
        if (!found)
            text = xml::Text(child);
        found = true;
    });
    return text;
}

NwsCapArea ReadArea(pugi::xml_node area) {
    NwsCapArea a;
    a.areaDesc = ChildText(area, "areaDesc");
    ForEachChild(area, "geocode", [&](pugi::xml_node g) {
        // CAP 1.0 writes the code as the element's text; later versions as valueName/value.
        const QString value = ChildText(g, "value");
        // Each geocode element adds exactly one entry, so the list length equals the number of
        // geocode elements.
        a.geocodes << (value.isEmpty() ? xml::Text(g).trimmed() : value);
    });
    return a;
}

std::shared_ptr<const NwsCapInfo> ReadInfo(pugi::xml_node info, int index) {
    auto i = std::make_shared<NwsCapInfo>();
    i->index = index;
    // Every category element is kept, unlike the single-valued fields below.
    ForEachChild(info, "category", [&](pugi::xml_node c) { i->categories << xml::Text(c); });
    i->event = ChildText(info, "event");
    i->urgency = ChildText(info, "urgency");
    i->severity = ChildText(info, "severity");
    i->certainty = ChildText(info, "certainty");
    i->effective = ChildText(info, "effective");
    i->expires = ChildText(info, "expires");
    i->headline = ChildText(info, "headline");
    i->description = ChildText(info, "description");
    i->web = ChildText(info, "web");
    ForEachChild(info, "area", [&](pugi::xml_node a) { i->areas.push_back(ReadArea(a)); });
    return i;
}

} // namespace

std::optional<NwsCapDocument> NwsCapDocument::Read(pugi::xml_node root) {
    if (!root || LocalName(root) != "alert")
        return std::nullopt;
    NwsCapDocument d;
    d.sender = ChildText(root, "sender");
    d.sent = ChildText(root, "sent");
    d.status = ChildText(root, "status");
    d.msgType = ChildText(root, "msgType");
    d.scope = ChildText(root, "scope");
    d.note = ChildText(root, "note");
    d.references = ChildText(root, "references");
    int index = 0;
    // The counter rises once per info element, so infos[n]->index is n. An alert with no info
    // elements still gives a document.
    ForEachChild(root, "info", [&](pugi::xml_node info) { d.infos.push_back(ReadInfo(info, index++)); });
    return d;
}
