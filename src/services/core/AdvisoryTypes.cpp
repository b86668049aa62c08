// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/AdvisoryTypes.h"

#include "data/IniFile.h"

namespace {

// simplified trims the ends and collapses each run of blanks to one space before lower-casing, so
// "  TORNADO   Warning " and "Tornado Warning" both give "tornado warning".
QString Normalised(const QString& type) {
    return type.simplified().toLower();
}

} // namespace

// The five lists are built on first use and are never changed. Each objectName is the [Wx] key
// that ReadHidden reads and the setup dialog writes, so renaming one orphans what users stored
// under it.
const std::vector<TAdvisoryTypeList>& AdvisoryTypeLists() {
    static const std::vector<TAdvisoryTypeList> lists{
        {QStringLiteral("Statements"),
         QStringLiteral("clbStatements"),
         {"Coastal Flood Statement", "Flash Flood Statement", "Flood Statement", "Hurricane Local Statement",
          "Lakeshore Flood Statement", "Marine Weather Statement", "Severe Weather Statement",
          "Special Weather Statement", "Typhoon Local Statement"}},
        {QStringLiteral("Watches"),
         QStringLiteral("clbWatches"),
         {"Avalanche Watch",
          "Blizzard Watch",
          "Coastal Flood Watch",
          "Excessive Heat Watch",
          "Fire Weather Watch",
          "Flash Flood Watch",
          "Flood Watch",
          "Freeze Watch",
          "High Wind Watch",
          "Hurricane Watch",
          "Inland Hurricane Watch",
          "Inland Tropical Storm Watch",
          "Lake Effect Snow Watch",
          "Lakeshore Flood Watch",
          "Severe Thunderstorm Watch",
          "Tornado Watch",
          "Tropical Storm Watch",
          "Tsunami Watch",
          "Typhoon Watch",
          "Wind Chill Watch",
          "Winter Storm Watch"}},
        {QStringLiteral("Advisories"),
         QStringLiteral("clbAdvisoryTypes"),
         {"Air Stagnation Advisory",
          "Ashfall Advisory",
          "Blowing Dust Advisory",
          "Blowing Snow Advisory",
          "Brisk Wind Advisory",
          "Dense Fog Advisory",
          "Dense Smoke Advisory",
          "Flood Advisory",
          "Freezing Drizzle Advisory",
          "Freezing Fog Advisory",
          "Freezing Rain Advisory",
          "Frost Advisory",
          "Heat Advisory",
          "High Surf Advisory",
          "Lake Effect Snow Advisory",
          "Lake Wind Advisory",
          "Minor Flood Advisory",
          "Sleet Advisory",
          "Small Craft Advisory",
          "Small Stream Flood Advisory",
          "Snow Advisory",
          "Snow and Blowing Snow Advisory",
          "Urban and Small Stream Flood Advisory",
          "Wind Advisory",
          "Wind Chill Advisory",
          "Winter Weather Advisory"}},
        {QStringLiteral("Warnings"),
         QStringLiteral("clbWarnings"),
         {"Avalanche Warning",
          "Blizzard Warning",
          "Civil Danger Warning",
          "Coastal Flood Warning",
          "Dust Storm Warning",
          "Earthquake Warning",
          "Excessive Heat Warning",
          "Fire Warning",
          "Flash Flood Warning",
          "Flood Warning",
          "Freeze Warning",
          "Gale Warning",
          "Hazardous Materials Warning",
          "Heavy Freezing Spray Warning",
          "Heavy Sleet Warning",
          "Heavy Snow Warning",
          "High Surf Warning",
          "High Wind Warning",
          "Hurricane Force Wind Warning",
          "Hurricane Warning",
          "Ice Storm Warning",
          "Inland Hurricane Warning",
          "Inland Tropical Storm Warning",
          "Lake Effect Snow Warning",
          "Lakeshore Flood Warning",
          "Law Enforcement Warning",
          "Nuclear Power Plant Warning",
          "Radiological Hazard Warning",
          "Red Flag Warning",
          "Severe Thunderstorm Warning",
          "Shelter In Place Warning",
          "Special Marine Warning",
          "Storm Warning",
          "Tornado Warning",
          "Tropical Storm Warning",
          "Tsunami Warning",
          "Typhoon Warning",
          "Volcano Warning",
          "Wind Chill Warning",
          "Winter Storm Warning"}},
        {QStringLiteral("Other"),
         QStringLiteral("clbOther"),
         {"911 Telephone Outage", "Child Abduction Emergency", "Civil Emergency Message",
          "Evacuation - Immediate", "Extreme Fire Danger", "Hazardous Weather Outlook", "High Fire Danger",
          "Local Area Emergency", "Short Term Forecast", "Very High Fire Danger"}},
    };
    return lists;
}

// Merges the unticked types of every list into one set of normalised texts, so Shown needs a
// single lookup. Duplicate types collapse in the set.
AdvisoryTypeFilter AdvisoryTypeFilter::Read(const IniFile& ini) {
    AdvisoryTypeFilter filter;
    for (const TAdvisoryTypeList& list : AdvisoryTypeLists()) {
        for (const QString& type : ReadHidden(ini, list))
            filter.hidden_.insert(Normalised(type));
    }
    return filter;
}

// Only the list's own types can come out, in the list's own spelling and each at most once,
// ordered by the stored entries. For example, Watches stored as "tornado watch,,Tornado
// Watch,Foo" gives ["Tornado Watch"]: the empty piece is skipped, the second spelling is already
// present and "Foo" matches nothing. A missing key reads as empty text and gives an empty list.
QStringList AdvisoryTypeFilter::ReadHidden(const IniFile& ini, const TAdvisoryTypeList& list) {
    const QString text = ini.ReadString(QStringLiteral("Wx"), list.objectName, QString());
    QStringList hidden;
    // SkipEmptyParts means doubled or trailing commas produce no entry.
    for (const QString& entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString wanted = Normalised(entry);
        for (const QString& type : list.types) {
            if (Normalised(type) == wanted && !hidden.contains(type))
                hidden.append(type);
        }
    }
    return hidden;
}

// Joined with bare commas, so text written here and read back through ReadHidden gives the same
// types.
QString AdvisoryTypeFilter::HiddenText(const QStringList& hidden) {
    return hidden.join(QLatin1Char(','));
}

// The event is normalised exactly as the stored types are. An event no list names, or an empty
// event, is never in the set and so is shown.
bool AdvisoryTypeFilter::Shown(const QString& event) const {
    return !hidden_.contains(Normalised(event));
}
