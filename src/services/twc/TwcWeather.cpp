// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/twc/TwcWeather.h"

#include "services/core/XmlText.h"

#include <cmath>

namespace twc {

int ReadInteger(const QString& text) {
    // The limit allows magnitudes of at most six digits.
    constexpr double limit = 999999;
    bool ok = false;
    // Decimals are accepted; "N/A", "-" and empty text fail conversion and read 0.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // nearbyint follows the current rounding mode, which by default rounds half to even: "2.5"
    // gives 2 and "3.5" gives 4.
    const double rounded = std::nearbyint(value);
    // Larger values such as 1000000 read 0 instead of being clamped.
    return std::fabs(rounded) <= limit ? int(rounded) : 0;
}

int ReadWindSpeed(const QString& text) {
    const QString t = text.trimmed();
    // "calm" and "1000" read 0, while "12" reads 12.
    return t.size() < 4 ? ReadInteger(t) : 0;
}

} // namespace twc

namespace {

QString Text(pugi::xml_node parent, const char* name) {
    return xml::ChildText(parent, name).trimmed();
}

int Integer(pugi::xml_node parent, const char* name) {
    return twc::ReadInteger(xml::ChildText(parent, name));
}

// Only element children count, so a "cc" that is empty or holds bare text is treated as absent.
bool HasElements(pugi::xml_node node) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            return true;
    }
    return false;
}

TWChWind ReadWind(pugi::xml_node wind) {
    TWChWind w;
    // Speed goes through ReadWindSpeed, so a worded speed reads 0.
    w.s = twc::ReadWindSpeed(xml::ChildText(wind, "s"));
    w.gust = Integer(wind, "gust");
    w.d = Integer(wind, "d");
    w.t = Text(wind, "t");
    return w;
}

TWChCurrent ReadCurrent(pugi::xml_node cc) {
    TWChCurrent c;
    c.present = HasElements(cc);
    c.lsup = Text(cc, "lsup");
    c.t = Text(cc, "t");
    c.icon = Text(cc, "icon");
    c.tmp = Integer(cc, "tmp");
    c.flik = Integer(cc, "flik");
    c.hmid = Integer(cc, "hmid");
    c.dewp = Integer(cc, "dewp");
    c.vis = Text(cc, "vis");
    // In pugixml, child() on a missing node returns an empty node, so a missing "bar" leaves both
    // of its fields empty.
    const pugi::xml_node bar = cc.child("bar");
    c.bar.r = Text(bar, "r");
    c.bar.d = Text(bar, "d");
    c.wind = ReadWind(cc.child("wind"));
    c.moon = Text(cc.child("moon"), "t");
    return c;
}

std::vector<TWChDay> ReadDays(pugi::xml_node list) {
    std::vector<TWChDay> days;
    // Days are read in document order, and parts in the order they appear within each day.
    for (pugi::xml_node day : list.children("day")) {
        TWChDay d;
        d.t = xml::Attribute(day, "t").trimmed();
        d.hi = Integer(day, "hi");
        d.low = Integer(day, "low");
        for (pugi::xml_node part : day.children("part")) {
            TWChPart p;
            p.p = xml::Attribute(part, "p").trimmed();
            p.t = Text(part, "t");
            p.icon = Text(part, "icon");
            p.ppcp = Integer(part, "ppcp");
            d.parts.push_back(std::move(p));
        }
        days.push_back(std::move(d));
    }
    return days;
}

TWChSevereWeather ReadSevereWeather(pugi::xml_node swa) {
    TWChSevereWeather s;
    for (pugi::xml_node a : swa.children("a")) {
        // Each alert is allocated on its own so that an alert item can hold it independently of
        // the document.
        auto alert = std::make_shared<TWChAlert>();
        alert->uc = twc::ReadInteger(xml::Attribute(a, "uc"));
        alert->t = Text(a, "t");
        alert->l = Text(a, "l");
        s.alerts.push_back(std::move(alert));
    }
    return s;
}

} // namespace

std::optional<TWChWeather> TWChWeather::Read(pugi::xml_node root) {
    // A null root or a root with another name yields no document.
    if (!root || std::string_view(root.name()) != "weather")
        return std::nullopt;
    TWChWeather w;
    const pugi::xml_node head = root.child("head");
    w.head.ut = Text(head, "ut");
    w.head.us = Text(head, "us");
    w.head.ud = Text(head, "ud");
    const pugi::xml_node loc = root.child("loc");
    w.loc.id = xml::Attribute(loc, "id").trimmed();
    w.loc.dnam = Text(loc, "dnam");
    w.loc.lat = Text(loc, "lat");
    w.loc.lon = Text(loc, "lon");
    w.loc.sunr = Text(loc, "sunr");
    w.loc.suns = Text(loc, "suns");
    w.cc = ReadCurrent(root.child("cc"));
    const pugi::xml_node dayf = root.child("dayf");
    w.dayf.lsup = Text(dayf, "lsup");
    w.dayf.days = ReadDays(dayf);
    // The worded forecast is read by the same routine as the forecast days, so its days have the
    // same shape.
    w.dayd.days = ReadDays(root.child("dayd"));
    w.swa = ReadSevereWeather(root.child("swa"));
    return w;
}
