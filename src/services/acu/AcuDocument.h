// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <vector>

// The AccuWeather feed's documents (root "adc_database"): the weather form (current conditions, the local
// position, the advisory page's address and the forecast days) and the search form (a city list). Each
// element type has a small node class with typed readers over a pugixml node; the document must outlive the
// nodes. A missing element reads as empty text; an integer reading of an empty or non-numeric text is a
// conversion failure (nullopt), which each caller turns into its own default or error.

// Readings shared by the node classes.
namespace acu {

// A decimal integer, blanks around it allowed; nullopt for anything else.
std::optional<int> Integer(const QString& text);
// An integer as decimal text, or a decimal number kept as written (metric answers may carry a fraction);
// empty for anything else.
QString NumberText(const QString& text);
// A month/day/year date with every tab and line break removed; an invalid date when it is not one.
QDate MonthDayYear(const QString& text);
// "1"/"true"/"-1" (any case) is true, everything else false.
bool Boolean(const QString& text);
// The text with every tab and line break removed and the blanks around it trimmed.
QString WithoutBreaks(const QString& text);

} // namespace acu

class AcuNode {
public:
    AcuNode() = default;
    explicit AcuNode(pugi::xml_node node)
        : node_(node) {}

    bool Exists() const { return bool(node_); }
    pugi::xml_node Node() const { return node_; }

protected:
    QString Text(const char* child) const; // trimmed; empty when the element is missing
    std::optional<int> Integer(const char* child) const;
    QString Attribute(const char* name) const;
    pugi::xml_node Child(const char* name) const { return node_.child(name); }

    pugi::xml_node node_;
};

// local: the place the document describes.
class AcuLocal : public AcuNode {
public:
    using AcuNode::AcuNode;
    QString GetCity() const { return Text("city"); }
    QString GetState() const { return Text("state"); }
    QString GetLat() const { return Text("lat"); }
    QString GetLon() const { return Text("lon"); }
};

// watchwarnareas: the address of the page that lists the active advisories.
class IAcuAlerts : public AcuNode {
public:
    using AcuNode::AcuNode;
    QString GetUrl() const { return Text("url"); }
    // Not consulted without an address: false then.
    bool GetIsActive() const;
};

// currentconditions.
class IAcuCurrent : public AcuNode {
public:
    using AcuNode::AcuNode;
    QString GetUrl() const { return Text("url"); }
    QString GetObservationTime() const; // tabs and line breaks removed ("10:53 AM")
    QString GetPressure() const { return Text("pressure"); }
    QString GetPressureState() const;
    std::optional<int> GetTemperature() const { return Integer("temperature"); }
    std::optional<int> GetRealFeel() const { return Integer("realfeel"); }
    QString GetHumidity() const { return Text("humidity"); } // "65%"
    QString GetDewPoint() const { return Text("dewpoint"); }
    QString GetWeatherText() const { return Text("weathertext"); }
    std::optional<int> GetWeatherIcon() const { return Integer("weathericon"); }
    QString GetWindSpeed() const { return acu::NumberText(Text("windspeed")); }
    QString GetWindDirection() const { return Text("winddirection"); }
    QString GetVisibility() const { return acu::NumberText(Text("visibility")); }
    QString GetPrecip() const { return Text("precip"); }
};

// day/daytime and day/nighttime.
class AcuDayPart : public AcuNode {
public:
    using AcuNode::AcuNode;
    QString GetTxtShort() const { return Text("txtshort"); }
    QString GetTxtLong() const { return Text("txtlong"); }
    std::optional<int> GetWeatherIcon() const { return Integer("weathericon"); }
    std::optional<int> GetHighTemperature() const { return Integer("hightemperature"); }
    std::optional<int> GetLowTemperature() const { return Integer("lowtemperature"); }
    std::optional<int> GetTstormProb() const { return Integer("tstormprob"); }
};

class IAcuNightTime : public AcuDayPart {
public:
    using AcuDayPart::AcuDayPart;
};

// forecast/day: one forecast day, 1 = today.
class AcuDay : public AcuNode {
public:
    using AcuNode::AcuNode;
    std::optional<int> GetNumber() const { return acu::Integer(Attribute("number")); }
    QString GetUrl() const { return Text("url"); }
    QDate GetObsDate() const { return acu::MonthDayYear(Text("obsdate")); }
    QString GetDayCode() const { return Text("daycode"); }
    QString GetSunrise() const { return Text("sunrise"); }
    QString GetSunset() const { return Text("sunset"); }
    AcuDayPart GetDaytime() const { return AcuDayPart(Child("daytime")); }
    IAcuNightTime GetNighttime() const { return IAcuNightTime(Child("nighttime")); }
};

// The repeated day elements of forecast, in document order.
class IAcuDays {
public:
    explicit IAcuDays(pugi::xml_node forecast);
    int Count() const { return int(days_.size()); }
    AcuDay operator[](int index) const;

private:
    std::vector<pugi::xml_node> days_;
};

class AcuForecast : public AcuNode {
public:
    using AcuNode::AcuNode;
    QString GetUrl() const { return Text("url"); }
    IAcuDays GetDay() const { return IAcuDays(node_); }
};

// The repeated phase elements of moon; entry 0 is today's.
class IAcuPhases {
public:
    explicit IAcuPhases(pugi::xml_node moon);
    int Count() const { return int(phases_.size()); }
    QString GetText(int index) const; // attribute "text"; empty outside the list

private:
    std::vector<pugi::xml_node> phases_;
};

// adc_database of the weather form.
class IAcuWeather : public AcuNode {
public:
    using AcuNode::AcuNode;
    // The document's root when it is an "adc_database" element; a node that does not exist otherwise.
    static IAcuWeather GetWeather(const pugi::xml_document& document);

    AcuLocal GetLocal() const { return AcuLocal(Child("local")); }
    IAcuAlerts GetWatchWarnAreas() const { return IAcuAlerts(Child("watchwarnareas")); }
    IAcuCurrent GetCurrentConditions() const { return IAcuCurrent(Child("currentconditions")); }
    AcuForecast GetForecast() const { return AcuForecast(Child("forecast")); }
    IAcuPhases GetMoonPhases() const { return IAcuPhases(Child("moon")); }
};

// citylist/location: one search result.
class AcuLocation : public AcuNode {
public:
    using AcuNode::AcuNode;
    QString GetCity() const { return Attribute("city"); }
    QString GetState() const { return Attribute("state"); }
    QString GetLocation() const { return Attribute("location"); }
};

class AcuCityList : public AcuNode {
public:
    using AcuNode::AcuNode;
    // The sum of the count attributes "us", "intl" and "extra_cities" (one that does not read counts 0), not
    // the number of location elements.
    qint64 Count() const;
    // The index-th location element; a node that does not exist beyond the elements present.
    AcuLocation Location(int index) const;
    // The first location elements present, at most limit of them.
    std::vector<AcuLocation> Locations(qint64 limit) const;
};

// adc_database of the search form.
class IAcuSearch : public AcuNode {
public:
    using AcuNode::AcuNode;
    static IAcuSearch GetSearch(const pugi::xml_document& document);
    AcuCityList GetCityList() const { return AcuCityList(Child("citylist")); }
};
