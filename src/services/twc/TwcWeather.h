// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

// The Weather Channel's weather document (root "weather"): one answer holds the location and, as asked, the
// current conditions ("cc"), the forecast days ("dayf"), their worded forecast ("dayd") and the
// severe-weather alerts ("swa"). Every element is optional: a missing one reads as empty text or 0.

struct TWChHeader {
    QString ut; // temperature unit, "F" or "C"
    QString us; // speed unit, "mph" or "km/h"
    QString ud; // distance unit, "mi" or "km"
};

struct TWChLocation {
    QString id; // attribute: the location code
    QString dnam;
    QString lat;
    QString lon;
    QString sunr; // clock time text
    QString suns;
};

struct TWChBarometer {
    QString r; // reading
    QString d; // tendency word
};

struct TWChWind {
    int s = 0;    // speed; a word (four letters or more) reads 0
    int gust = 0; // "N/A" reads 0
    int d = 0;    // direction, degrees
    QString t;    // direction as compass text
};

struct TWChCurrent {
    bool present = false; // the answer holds a "cc" element with readings
    QString lsup;         // observation time as written, "6/14/07 3:15 PM EDT"
    QString t;            // condition description
    QString icon;         // icon code
    int tmp = 0;
    int flik = 0; // feels-like temperature; "N/A" reads 0
    int hmid = 0;
    int dewp = 0;
    QString vis; // visibility (a number as text)
    TWChBarometer bar;
    TWChWind wind;
    QString moon; // moon phase name (moon/t)
};

struct TWChPart {
    QString p;    // attribute: "d" for the day part
    QString t;    // summary; in "dayd" the worded forecast
    QString icon; // icon code
    int ppcp = 0; // chance of precipitation, percent

    bool IsDayPart() const { return p == QLatin1String("d"); }
};

struct TWChDay {
    QString t; // attribute: weekday name
    int hi = 0;
    int low = 0;
    std::vector<TWChPart> parts; // day part, then night part
};

struct TWChForecast {
    QString lsup; // issue time as written
    std::vector<TWChDay> days;
};

struct TWChDayDetail {
    std::vector<TWChDay> days; // in the order of the forecast days
};

struct TWChAlert {
    int uc = 0; // attribute: urgency code
    QString t;  // headline (holds the expiry)
    QString l;  // link; its query holds the alert id after the first "="
};

struct TWChSevereWeather {
    // Shared, so an advisory keeps its alert after the document is gone.
    std::vector<std::shared_ptr<const TWChAlert>> alerts;
};

struct TWChWeather {
    TWChHeader head;
    TWChLocation loc;
    TWChCurrent cc;
    TWChForecast dayf;
    TWChDayDetail dayd;
    TWChSevereWeather swa;

    // Empty when the root is not a "weather" element.
    static std::optional<TWChWeather> Read(pugi::xml_node root);
};

namespace twc {

// The feed's integers: a number (rounded half to even) of at most six digits; anything else, "N/A" and "-"
// among them, reads 0. Larger magnitudes are no reading either, so no sum or average of them can overflow.
int ReadInteger(const QString& text);

// Wind speed: a text of four characters or more is a word ("calm"), not a speed, and reads 0.
int ReadWindSpeed(const QString& text);

} // namespace twc
