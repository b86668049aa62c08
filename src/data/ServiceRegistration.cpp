// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServiceRegistration.h"

#include "data/Endpoints.h"
#include "data/IniFile.h"

#include <QStringList>

namespace {

struct Registration {
    QString name;
    QString title;
    QString httpBase;
    QString xml;
    QString html;
    QString seek;
    bool state;
    bool county = true;
    QString port = QStringLiteral("80");
};

struct Match {
    QString section;   // the section the service is registered at
    QString foundName; // the Name of the matching section, empty when none matched
};

// Walks the service sections in file order and stops at the first whose Name is one of the given ids. Without
// a match the service takes the number of service sections seen, or the next number after it that no section
// uses yet, so a gap in the numbering never lands it on another service's section.
Match FindService(const IniFile& ini, const QStringList& ids) {
    Match match;
    int count = 0;
    const QStringList sections = ini.ReadSections();
    for (const QString& section : sections) {
        if (!IsServiceSection(section))
            continue;
        const QString name = ini.ReadString(section, QStringLiteral("Name"), QString());
        if (ids.contains(name)) {
            match.section = section;
            match.foundName = name;
            return match;
        }
        ++count;
    }
    while (ini.SectionExists(QStringLiteral("Service%1").arg(count)))
        ++count;
    match.section = QStringLiteral("Service%1").arg(count);
    return match;
}

void WriteIfAbsent(IniFile& ini, const QString& section, const QString& key, const QString& value) {
    if (!ini.ValueExists(section, key))
        ini.WriteString(section, key, value);
}

void WriteDefaults(IniFile& ini, const QString& section, const Registration& r, bool alwaysWriteName) {
    WriteIfAbsent(ini, QStringLiteral("Services"), section, r.title);
    if (alwaysWriteName || !ini.SectionExists(section))
        ini.WriteString(section, QStringLiteral("Name"), r.name);
    const QString yes = QStringLiteral("1");
    WriteIfAbsent(ini, section, QStringLiteral("httpBase"), r.httpBase);
    WriteIfAbsent(ini, section, QStringLiteral("Port"), r.port);
    WriteIfAbsent(ini, section, QStringLiteral("XML"), r.xml);
    WriteIfAbsent(ini, section, QStringLiteral("HTML"), r.html);
    WriteIfAbsent(ini, section, QStringLiteral("Seek"), r.seek);
    WriteIfAbsent(ini, section, QStringLiteral("Location"), QString());
    WriteIfAbsent(ini, section, QStringLiteral("City"), yes);
    WriteIfAbsent(ini, section, QStringLiteral("County"), r.county ? yes : QStringLiteral("0"));
    WriteIfAbsent(ini, section, QStringLiteral("State"), r.state ? yes : QStringLiteral("0"));
    WriteIfAbsent(ini, section, QStringLiteral("Postal"), yes);
}

} // namespace

bool IsServiceSection(const QString& name) {
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("service")) && lower.size() > 7 && lower.at(7) != 's';
}

bool EnsureNWSService(IniFile& ini) {
    const Match match = FindService(ini, {QStringLiteral("NWS")});
    if (!match.foundName.isEmpty())
        return true;
    const QString web = Endpoints::Get(&ini, Endpoints::NwsWeb);
    WriteDefaults(ini, match.section,
                  {QStringLiteral("NWS"), NWSTitle, web, QStringLiteral("/data/current_obs"), web,
                   QStringLiteral("/index.xml"), true},
                  false);
    return true;
}

bool EnsureAcuService(IniFile& ini) {
    const Match match = FindService(ini, {QStringLiteral("Acu")});
    if (!match.foundName.isEmpty())
        return true;
    const QString web = Endpoints::Get(&ini, Endpoints::AcuWeb);
    WriteDefaults(ini, match.section,
                  {QStringLiteral("Acu"), AcuTitle, web, Endpoints::Get(&ini, Endpoints::AcuFeed), web,
                   QStringLiteral("city-find.asp?Location="), true},
                  false);
    return true;
}

bool EnsureTWCService(IniFile& ini) {
    // "WCh" is the service's earlier short name: the section that carries it is registered again, which
    // upgrades the Name and keeps the user's settings.
    const Match match = FindService(ini, {QStringLiteral("TWC"), QStringLiteral("WCh")});
    if (match.foundName == QLatin1String("TWC"))
        return true;
    WriteDefaults(ini, match.section,
                  {QStringLiteral("TWC"), TWCTitle, Endpoints::Get(&ini, Endpoints::TwcFeed),
                   QStringLiteral("/weather/local"), Endpoints::Get(&ini, Endpoints::TwcWeb),
                   QStringLiteral("/search/search?where="), false},
                  true);
    return true;
}

bool EnsureNWSAPIService(IniFile& ini) {
    const Match match = FindService(ini, {NWSAPIName});
    if (!match.foundName.isEmpty())
        return true;
    // The API answers by point, so the county is not asked for; "Contact" goes into the user agent.
    Registration r{NWSAPIName,
                   NWSAPITitle,
                   Endpoints::Get(&ini, Endpoints::NwsApi),
                   QString(),
                   Endpoints::Get(&ini, Endpoints::NwsForecast),
                   QStringLiteral("/stations"),
                   true};
    r.county = false;
    r.port = QStringLiteral("443");
    WriteDefaults(ini, match.section, r, false);
    WriteIfAbsent(ini, match.section, QStringLiteral("Contact"), QString());
    return true;
}

void RegisterServices(IniFile& ini) {
    EnsureNWSService(ini);
    EnsureAcuService(ini);
    EnsureTWCService(ini);
    EnsureNWSAPIService(ini);
}
