// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NwsRegions.h"

// Each state list has blanks at both ends and the code is searched with a blank on each side, so
// only whole codes match. "GU" matches the "GU" entry, not "GUAM". For example, " tx " becomes
// "TX" and gives "srh". Empty or unlisted codes fall through to "crh".
QString NwsRegionCode(const QString& stateCode) {
    static const struct {
        const char* region;
        const char* states;
    } regions[] = {
        {"crh", " CO IL IN IA KS KY MI MN MO NE ND SD WI WY "},
        {"srh", " AL AR FL GA LA MS NM OK TN TX "},
        {"wrh", " AZ CA ID MT NV OR UT WA "},
        {"erh", " CT DE ME MA NJ NY NC OH PA RI VT VA WV "},
        {"prh", " HI GUAM GU "},
        {"arh", " AK "},
    };
    const QString state = stateCode.trimmed().toUpper();
    if (!state.isEmpty()) {
        for (const auto& r : regions) {
            if (QString::fromLatin1(r.states).contains(' ' + state + ' '))
                return QString::fromLatin1(r.region);
        }
    }
    return QStringLiteral("crh");
}

// QString::arg replaces every "%1" in the template. Without one, "base" and "srh" give "base/srh".
QString NwsRegionalServer(const QString& serverTemplate, const QString& regionCode) {
    return serverTemplate.contains(QLatin1String("%1")) ? serverTemplate.arg(regionCode)
                                                        : serverTemplate + '/' + regionCode;
}
