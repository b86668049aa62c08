// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiIcons.h"

#include <QHash>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace {

// Code → the program's picture by day and by night (see the condition table's list of pictures).
const QHash<QString, std::pair<int, int>>& Pictures() {
    static const QHash<QString, std::pair<int, int>> pictures = {
        {QStringLiteral("skc"), {0, 1}},
        {QStringLiteral("few"), {2, 3}},
        {QStringLiteral("sct"), {4, 5}},
        {QStringLiteral("bkn"), {6, 7}},
        {QStringLiteral("ovc"), {8, 9}},
        {QStringLiteral("wind_skc"), {15, 16}},
        {QStringLiteral("wind_few"), {15, 16}},
        {QStringLiteral("wind_sct"), {15, 16}},
        {QStringLiteral("wind_bkn"), {15, 16}},
        {QStringLiteral("wind_ovc"), {15, 16}},
        {QStringLiteral("snow"), {34, 35}},
        {QStringLiteral("rain_snow"), {31, 31}},
        {QStringLiteral("rain_sleet"), {30, 30}},
        {QStringLiteral("snow_sleet"), {32, 32}},
        {QStringLiteral("fzra"), {28, 28}},
        {QStringLiteral("rain_fzra"), {28, 28}},
        {QStringLiteral("snow_fzra"), {53, 53}},
        {QStringLiteral("sleet"), {29, 29}},
        {QStringLiteral("rain"), {36, 37}},
        {QStringLiteral("rain_showers"), {20, 21}},
        {QStringLiteral("rain_showers_hi"), {20, 21}},
        {QStringLiteral("tsra"), {22, 23}},
        {QStringLiteral("tsra_sct"), {24, 25}},
        {QStringLiteral("tsra_hi"), {24, 25}},
        {QStringLiteral("tornado"), {48, 48}},
        {QStringLiteral("hurricane"), {50, 50}},
        {QStringLiteral("tropical_storm"), {49, 49}},
        {QStringLiteral("dust"), {14, 14}},
        {QStringLiteral("smoke"), {13, 13}},
        {QStringLiteral("haze"), {12, 12}},
        {QStringLiteral("hot"), {17, 17}},
        {QStringLiteral("cold"), {18, 18}},
        {QStringLiteral("blizzard"), {46, 46}},
        {QStringLiteral("fog"), {10, 11}},
    };
    return pictures;
}

struct Part {
    QString code;
    int chance = 0;
};

Part ReadPart(const QString& text) {
    const QStringList pieces = text.split(QLatin1Char(','));
    Part part{pieces.value(0).trimmed().toLower()};
    bool ok = false;
    const int chance = pieces.value(1).trimmed().toInt(&ok);
    part.chance = ok ? std::clamp(chance, 0, 100) : 0;
    return part;
}

} // namespace

int NwsApiIcon::PictureFor(const QString& code, bool night) {
    const auto found = Pictures().constFind(code.toLower());
    if (found == Pictures().constEnd())
        return NotAvailable;
    return night ? found->second : found->first;
}

QString NwsApiIcon::FileName(int picture) {
    return QStringLiteral("nwsapi-%1.png").arg(std::clamp(picture, 0, int(NotAvailable)));
}

NwsApiIcon NwsApiIcon::FromAddress(const QString& address) {
    // ".../icons/{set}/{day|night}/{first}[/{second}]", the query (size) aside.
    const QStringList path = QUrl(address).path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const int icons = int(path.indexOf(QStringLiteral("icons")));
    NwsApiIcon icon;
    if (icons < 0 || path.size() < icons + 4)
        return icon;
    const QString time = path[icons + 2].toLower();
    if (time != QLatin1String("day") && time != QLatin1String("night"))
        return icon;
    icon.night = time == QLatin1String("night");
    Part chosen = ReadPart(QUrl::fromPercentEncoding(path[icons + 3].toUtf8()));
    if (path.size() > icons + 4) {
        const Part second = ReadPart(QUrl::fromPercentEncoding(path[icons + 4].toUtf8()));
        const bool firstKnown = PictureFor(chosen.code, icon.night) != NotAvailable;
        const bool secondKnown = PictureFor(second.code, icon.night) != NotAvailable;
        if ((secondKnown && !firstKnown) || (secondKnown == firstKnown && second.chance > chosen.chance))
            chosen = second;
    }
    icon.code = chosen.code;
    icon.chance = chosen.chance;
    icon.picture = PictureFor(chosen.code, icon.night);
    return icon;
}
