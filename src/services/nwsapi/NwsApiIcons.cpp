// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiIcons.h"

#include <QHash>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace {

// Code → NWS picture name by day and by night; the pictures they stand for are in brackets (the condition
// table's numbering).
const QHash<QString, std::pair<const char*, const char*>>& Names() {
    // Built once on first call and shared by reference afterwards. The keys are lowercase and
    // NameFor lowercases a code before looking it up, so any new key must be lowercase too. A few
    // codes give the same name by day and by night (haze, hot, hurricane, tropical_storm,
    // rain_fzra), so a night icon of those uses that one name.
    static const QHash<QString, std::pair<const char*, const char*>> names = {
        {QStringLiteral("skc"), {"skc", "nskc"}},                       // fair, clear (0, 1)
        {QStringLiteral("few"), {"few", "nfew"}},                       // mostly sunny, clear (2, 3)
        {QStringLiteral("sct"), {"sct", "nsct"}},                       // partly cloudy (4, 5)
        {QStringLiteral("bkn"), {"bkn", "nbkn"}},                       // mostly cloudy (6, 7)
        {QStringLiteral("ovc"), {"ovc", "novc"}},                       // overcast (8, 9)
        {QStringLiteral("wind_skc"), {"wind_skc", "nwind_skc"}},        // windy (15, 16)
        {QStringLiteral("wind_few"), {"wind_few", "nwind_few"}},        //
        {QStringLiteral("wind_sct"), {"wind_sct", "nwind_sct"}},        //
        {QStringLiteral("wind_bkn"), {"wind_bkn", "nwind_bkn"}},        //
        {QStringLiteral("wind_ovc"), {"wind_ovc", "nwind_ovc"}},        //
        {QStringLiteral("snow"), {"sn", "nsn"}},                        // snow (34, 35)
        {QStringLiteral("rain_snow"), {"rasn", "nrasn"}},               // rain and snow (31)
        {QStringLiteral("rain_sleet"), {"raip", "nraip"}},              // rain and sleet (30)
        {QStringLiteral("snow_sleet"), {"ip", "nip"}},                  // sleet (29)
        {QStringLiteral("fzra"), {"fzra", "nfzra"}},                    // freezing rain (28)
        {QStringLiteral("rain_fzra"), {"fzrara", "fzrara"}},            //
        {QStringLiteral("snow_fzra"), {"mix", "nmix"}},                 // freezing rain and snow (53)
        {QStringLiteral("sleet"), {"ip", "nip"}},                       // sleet (29)
        {QStringLiteral("rain"), {"ra", "nra"}},                        // rain (36, 37)
        {QStringLiteral("rain_showers"), {"shra", "nshra"}},            // showers (20, 21)
        {QStringLiteral("rain_showers_hi"), {"hi_shwrs", "hi_nshwrs"}}, //
        {QStringLiteral("tsra"), {"tsra", "ntsra"}},                    // thunderstorms (22, 23)
        {QStringLiteral("tsra_sct"), {"scttsra", "nscttsra"}},          // scattered thunderstorms (24, 25)
        {QStringLiteral("tsra_hi"), {"hi_tsra", "hi_ntsra"}},           //
        {QStringLiteral("tornado"), {"tor", "ntor"}},                   // tornado (48)
        {QStringLiteral("hurricane"), {"hur_warn", "hur_warn"}},        // hurricane (50)
        {QStringLiteral("tropical_storm"), {"ts_warn", "ts_warn"}},     // tropical storm (49)
        {QStringLiteral("dust"), {"du", "ndu"}},                        // dust (14)
        {QStringLiteral("smoke"), {"fu", "nfu"}},                       // smoke (13)
        {QStringLiteral("haze"), {"hz", "hz"}},                         // haze (12)
        {QStringLiteral("hot"), {"hot", "hot"}},                        // hot (17)
        {QStringLiteral("cold"), {"cold", "ncold"}},                    // cold (18)
        {QStringLiteral("blizzard"), {"blizzard", "nblizzard"}},        // blizzard (46)
        {QStringLiteral("fog"), {"fg", "nfg"}},                         // fog (10, 11)
    };
    return names;
}

// One condition piece of an icon path: its code, lowercased, and its chance of precipitation, 0 to
// 100 (0 when none is given).
struct Part {
    QString code;
    int chance = 0;
};

// Splits at commas: the first piece is the code, the second the chance, and any later pieces are
// ignored. Example: " RAIN , 60" gives code "rain" and chance 60. "rain" alone gives chance 0,
// because value(1) is empty and toInt fails. "rain,150" is clamped to 100.
Part ReadPart(const QString& text) {
    const QStringList pieces = text.split(QLatin1Char(','));
    Part part{pieces.value(0).trimmed().toLower()};
    bool ok = false;
    const int chance = pieces.value(1).trimmed().toInt(&ok);
    part.chance = ok ? std::clamp(chance, 0, 100) : 0;
    return part;
}

} // namespace

// An unknown code gives an empty string. FromAddress uses that emptiness to decide whether a code
// is known.
QString NwsApiIcon::NameFor(const QString& code, bool night) {
    const auto found = Names().constFind(code.toLower());
    if (found == Names().constEnd())
        return {};
    return QLatin1String(night ? found->second : found->first);
}

// No name means no file, so a caller cannot build a ".png" name from an empty one.
QString NwsApiIcon::FileName() const {
    return name.isEmpty() ? QString() : name + QStringLiteral(".png");
}

NwsApiIcon NwsApiIcon::FromAddress(const QString& address) {
    // ".../icons/{set}/{day|night}/{first}[/{second}]", the query (size) aside.
    const QStringList path = QUrl(address).path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The set, the time of day and the first code must follow "icons" at +1, +2 and +3, so at
    // least icons + 4 pieces are needed. Otherwise a default icon is returned: day, no code, no
    // name.
    const int icons = int(path.indexOf(QStringLiteral("icons")));
    NwsApiIcon icon;
    if (icons < 0 || path.size() < icons + 4)
        return icon;
    const QString time = path[icons + 2].toLower();
    // Only "day" and "night" are accepted, in any case. Anything else also leaves the default
    // icon.
    if (time != QLatin1String("day") && time != QLatin1String("night"))
        return icon;
    icon.night = time == QLatin1String("night");
    Part chosen = ReadPart(QUrl::fromPercentEncoding(path[icons + 3].toUtf8()));
    // The second code wins when only it is known, or when both are equally known or unknown and
    // its chance is strictly higher; a tie keeps the first. "tsra_sct,30/rain,60": both are known
    // and 60 > 30, so it is rain, name "ra" by day. "foo,90/rain,10": rain wins as the only known
    // code. "rain,10/foo,90": rain is kept.
    if (path.size() > icons + 4) {
        const Part second = ReadPart(QUrl::fromPercentEncoding(path[icons + 4].toUtf8()));
        const bool firstKnown = !NameFor(chosen.code, icon.night).isEmpty();
        const bool secondKnown = !NameFor(second.code, icon.night).isEmpty();
        if ((secondKnown && !firstKnown) || (secondKnown == firstKnown && second.chance > chosen.chance))
            chosen = second;
    }
    // The chosen code is stored even when it is unknown; name is then empty.
    icon.code = chosen.code;
    icon.chance = chosen.chance;
    icon.name = NameFor(chosen.code, icon.night);
    return icon;
}
