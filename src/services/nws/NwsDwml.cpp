// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NwsDwml.h"

#include "services/core/XmlText.h"

namespace {

// Collects every direct child with this name, in order, trimmed. A null parent has no children, so
// a missing parameter gives an empty list.
QStringList ChildTexts(pugi::xml_node parent, const char* name) {
    QStringList texts;
    for (pugi::xml_node n = parent.child(name); n; n = n.next_sibling(name))
        texts << xml::Text(n).trimmed();
    return texts;
}

} // namespace

std::optional<NwsDwml> NwsDwml::Read(pugi::xml_node root) {
    if (!root || std::string_view(root.name()) != "dwml")
        return std::nullopt;
    NwsDwml d;
    // pugixml's child() on a null node gives a null node, so a missing step anywhere in this path
    // does not stop the read.
    d.creationDate = xml::Text(root.child("head").child("product").child("creation-date")).trimmed();

    const pugi::xml_node data = root.child("data");
    // Each time-layout adds one vector, even an empty one, so timeLayouts[n] stays the n-th layout
    // of the document.
    for (pugi::xml_node layout = data.child("time-layout"); layout;
         layout = layout.next_sibling("time-layout")) {
        std::vector<StartTime> starts;
        for (pugi::xml_node s = layout.child("start-valid-time"); s; s = s.next_sibling("start-valid-time"))
            starts.push_back({xml::Text(s).trimmed(), xml::Attribute(s, "period-name")});
        d.timeLayouts.push_back(std::move(starts));
    }

    const pugi::xml_node params = data.child("parameters");
    d.maxima = ChildTexts(xml::Child(params, "temperature", 0), "value");
    d.minima = ChildTexts(xml::Child(params, "temperature", 1), "value");
    d.precipitation = ChildTexts(params.child("probability-of-precipitation"), "value");
    // Only the first weather element is read. Its conditions add one summary each, in document
    // order.
    for (pugi::xml_node w = params.child("weather").child("weather-conditions"); w;
         w = w.next_sibling("weather-conditions"))
        d.summaries << xml::Attribute(w, "weather-summary");
    d.iconLinks = ChildTexts(params.child("conditions-icon"), "icon-link");
    return d;
}
