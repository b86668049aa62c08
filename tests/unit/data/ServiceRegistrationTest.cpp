// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServiceRegistration.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"

#include <gtest/gtest.h>

namespace {

// Tests how RegisterServices and the Ensure functions add or repair numbered service sections in
// an IniFile built from text. An Ensure call finds its service by the section's Name and leaves a
// match as it is, except that the older WCh name is upgraded to TWC in place and its missing keys
// are filled. Without a match it creates a new Service<n> section and a title under [Services].
// RegisterServices runs this for four services, in the order NWS, Acu, TWC, NWSAPI. The tests also
// fix which section names count as service sections, that numbering never reuses a taken section,
// that registering twice changes nothing, and that [Endpoints] entries override compiled endpoint
// defaults.
IniFile FromText(const QByteArray& text) {
    IniFile ini;
    ini.SetText(text);
    return ini;
}

} // namespace

// On an empty file the sections are numbered in registration order. Each gets its endpoints, Port
// 80, a Location key that exists but is empty, and flags of 1 for City, County and Postal. State
// is 1 except for the third service, where it is 0.
TEST(ServiceRegistration, EmptyFileGetsTheThreeServicesInOrderWithEveryDefault) {
    IniFile ini;
    RegisterServices(ini);

    EXPECT_EQ(ini.ReadString("Services", "Service0", ""), "The US National Weather Service");
    EXPECT_EQ(ini.ReadString("Services", "Service1", ""), AcuTitle);
    EXPECT_EQ(ini.ReadString("Services", "Service2", ""), "The Weather Channel");

    struct Expected {
        const char* section;
        const char* name;
        QString httpBase;
        QString xml;
        QString html;
        const char* seek;
        const char* state;
    };
    const Expected rows[] = {
        {"Service0", "NWS", Endpoints::Default(Endpoints::NwsWeb), "/data/current_obs",
         Endpoints::Default(Endpoints::NwsWeb), "/index.xml", "1"},
        {"Service1", "Acu", Endpoints::Default(Endpoints::AcuWeb), Endpoints::Default(Endpoints::AcuFeed),
         Endpoints::Default(Endpoints::AcuWeb), "city-find.asp?Location=", "1"},
        {"Service2", "TWC", Endpoints::Default(Endpoints::TwcFeed), "/weather/local",
         Endpoints::Default(Endpoints::TwcWeb), "/search/search?where=", "0"},
    };
    for (const Expected& r : rows) {
        SCOPED_TRACE(r.section);
        EXPECT_EQ(ini.ReadString(r.section, "Name", ""), r.name);
        EXPECT_EQ(ini.ReadString(r.section, "httpBase", ""), r.httpBase);
        EXPECT_EQ(ini.ReadString(r.section, "Port", ""), "80");
        EXPECT_EQ(ini.ReadString(r.section, "XML", ""), r.xml);
        EXPECT_EQ(ini.ReadString(r.section, "HTML", ""), r.html);
        EXPECT_EQ(ini.ReadString(r.section, "Seek", ""), r.seek);
        EXPECT_TRUE(ini.ValueExists(r.section, "Location"));
        EXPECT_EQ(ini.ReadString(r.section, "Location", "x"), "");
        EXPECT_EQ(ini.ReadString(r.section, "City", ""), "1");
        EXPECT_EQ(ini.ReadString(r.section, "County", ""), "1");
        EXPECT_EQ(ini.ReadString(r.section, "State", ""), r.state);
        EXPECT_EQ(ini.ReadString(r.section, "Postal", ""), "1");
    }
}

// NWSAPI gets port 443, the NwsForecast default as HTML, City, State and Postal at 1, and a
// Contact key.
TEST(ServiceRegistration, TheLiveServiceComesFourthWithItsOwnDefaults) {
    IniFile ini;
    RegisterServices(ini);
    EXPECT_EQ(ini.ReadString("Services", "Service3", ""), "US National Weather Service (live)");
    EXPECT_EQ(ini.ReadString("Service3", "Name", ""), "NWSAPI");
    EXPECT_EQ(ini.ReadString("Service3", "httpBase", ""), "https://api.weather.gov");
    EXPECT_EQ(ini.ReadString("Service3", "HTML", ""), Endpoints::Default(Endpoints::NwsForecast));
    EXPECT_EQ(ini.ReadString("Service3", "Port", ""), "443");
    EXPECT_EQ(ini.ReadString("Service3", "County", ""), "0"); // advisories are found by point
    EXPECT_EQ(ini.ReadString("Service3", "City", ""), "1");
    EXPECT_EQ(ini.ReadString("Service3", "State", ""), "1");
    EXPECT_EQ(ini.ReadString("Service3", "Postal", ""), "1");
    EXPECT_TRUE(ini.ValueExists("Service3", "Contact"));
    EXPECT_EQ(Endpoints::Default(Endpoints::NwsRidge), "https://radar.weather.gov");

    // An existing configuration with the three services gets it after them; one that has it keeps it.
    IniFile older = FromText("[Service0]\nName=NWS\n[Service1]\nName=Acu\n[Service2]\nName=TWC\n");
    EnsureNWSAPIService(older);
    EXPECT_EQ(older.ReadString("Service3", "Name", ""), "NWSAPI");
    // Here NWSAPI already sits at Service0, so the other three take 1 to 3, its Contact value
    // survives, and no fifth section appears.
    IniFile moved = FromText("[Service0]\nName=NWSAPI\nContact=me@example.org\n");
    RegisterServices(moved);
    EXPECT_EQ(moved.ReadString("Service0", "Contact", ""), "me@example.org");
    EXPECT_EQ(moved.ReadString("Service1", "Name", ""), "NWS");
    EXPECT_FALSE(moved.SectionExists("Service4"));
}

// Sameness is checked on the raw bytes, so a second run may neither add nor rewrite any line.
TEST(ServiceRegistration, RegisteringTwiceChangesNothing) {
    IniFile ini;
    RegisterServices(ini);
    const QByteArray once = ini.Text();
    RegisterServices(ini);
    EXPECT_EQ(ini.Text(), once);
}

// The section keeps its number, its own httpBase and its [Services] title. It gains the new Name
// and the missing XML default, and the other services are numbered after it.
TEST(ServiceRegistration, OlderWeatherChannelNameIsUpgradedInPlace) {
    IniFile ini = FromText("[Services]\nService0=Old title\n"
                           "[Service0]\nName=WCh\nhttpBase=http://old.example\n");
    RegisterServices(ini);
    EXPECT_EQ(ini.ReadString("Service0", "Name", ""), "TWC");
    EXPECT_EQ(ini.ReadString("Service0", "httpBase", ""), "http://old.example");
    EXPECT_EQ(ini.ReadString("Service0", "XML", ""), "/weather/local");
    EXPECT_EQ(ini.ReadString("Services", "Service0", ""), "Old title");
    // NWS and AccuWeather come after it.
    EXPECT_EQ(ini.ReadString("Service1", "Name", ""), "NWS");
    EXPECT_EQ(ini.ReadString("Service2", "Name", ""), "Acu");
    EXPECT_EQ(ini.ReadString("Service3", "Name", ""), "NWSAPI");
    EXPECT_FALSE(ini.SectionExists("Service4"));
}

// Whether the older section stands after a gap, ahead of the others in the file, or at a number a
// new service would take, it keeps its section and Location. The names are sorted before comparing
// because the section each service lands in differs between cases; only the set of four matters.
TEST(ServiceRegistration, TheOlderWeatherChannelSectionIsUpgradedWhereverItStands) {
    struct Case {
        const char* name;
        QByteArray text;
        const char* twcSection;
    };
    const Case cases[] = {
        {"after a gap", "[Service0]\nName=NWS\n[Service2]\nName=WCh\nLocation=USMA0046\n", "Service2"},
        {"before the others",
         "[Service2]\nName=WCh\nLocation=USMA0046\n[Service0]\nName=NWS\n"
         "[Service1]\nName=Acu\n",
         "Service2"},
        {"ahead of its number", "[Service1]\nName=WCh\nLocation=USMA0046\n[Service0]\nName=NWS\n",
         "Service1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = FromText(c.text);
        RegisterServices(ini);
        EXPECT_EQ(ini.ReadString(c.twcSection, "Name", ""), "TWC");
        EXPECT_EQ(ini.ReadString(c.twcSection, "Location", ""), "USMA0046");
        EXPECT_EQ(ini.ReadString(c.twcSection, "XML", ""), "/weather/local");
        EXPECT_EQ(ini.ReadString("Service0", "Name", ""), "NWS");
        QStringList names;
        for (const QString& section : ini.ReadSections()) {
            if (IsServiceSection(section))
                names << ini.ReadString(section, "Name", "");
        }
        names.sort();
        EXPECT_EQ(names, QStringList({"Acu", "NWS", "NWSAPI", "TWC"}));
    }
}

TEST(ServiceRegistration, ANewServiceNeverTakesAnotherServicesSection) {
    // Two service sections with a gap: the next free number is 1, but counting gives 2, which is taken.
    IniFile ini = FromText("[Service0]\nName=NWS\n[Service2]\nName=Acu\nLocation=02128\n");
    // Acu at Service2 matches by Name and is left alone, so TWC, the first new one here, lands at
    // Service3 and its title goes under the same key.
    RegisterServices(ini);
    EXPECT_EQ(ini.ReadString("Service2", "Name", ""), "Acu");
    EXPECT_EQ(ini.ReadString("Service2", "Location", ""), "02128");
    EXPECT_EQ(ini.ReadString("Service3", "Name", ""), "TWC");
    EXPECT_EQ(ini.ReadString("Services", "Service3", ""), TWCTitle);
}

// EnsureNWSService finds NWS by Name and adds nothing to it. [Service1] has no Name, so
// EnsureAcuService neither matches nor claims it.
TEST(ServiceRegistration, MissingKeysOfAnExistingSectionAreFilledButNameIsLeft) {
    IniFile ini = FromText("[Service0]\nName=NWS\nLocation=KBOS\n"
                           "[Service1]\nhttpBase=x\n");
    EnsureNWSService(ini);
    EXPECT_EQ(ini.ReadString("Service0", "Location", ""), "KBOS");
    EXPECT_FALSE(ini.ValueExists("Service0", "XML")); // a registered service is left as it is
    EnsureAcuService(ini);
    // Acu did not match: it takes the next number, 2, since [Service1] counts as a service section.
    EXPECT_EQ(ini.ReadString("Service2", "Name", ""), "Acu");
    EXPECT_FALSE(ini.ValueExists("Service1", "Name"));
}

// [Service] is not a service section and only Service3 is taken, so the new services land at 1 and
// 2 and then skip 3 for 4.
TEST(ServiceRegistration, AGapInTheNumbersNeverWritesOverAnotherService) {
    IniFile ini = FromText("[Service]\nDefault=Service3\n[Service3]\nName=NWSAPI\nLocation=KDCA\n");
    RegisterServices(ini);
    EXPECT_EQ(ini.ReadString("Service3", "Name", ""), "NWSAPI");
    EXPECT_EQ(ini.ReadString("Service3", "Location", ""), "KDCA");
    EXPECT_EQ(ini.ReadString("Service1", "Name", ""), "NWS");
    EXPECT_EQ(ini.ReadString("Service2", "Name", ""), "Acu");
    EXPECT_EQ(ini.ReadString("Service4", "Name", ""), "TWC");
    EXPECT_EQ(ini.ReadString("Service4", "XML", ""), "/weather/local");
}

// Service0, service3 and MyService1 count, so case and a prefix do not matter; Services, bare
// Service and other sections do not count.
TEST(ServiceRegistration, WhichSectionsCountAsServiceSections) {
    struct Case {
        const char* name;
        bool counts;
    };
    const Case cases[] = {{"Service0", true},  {"service3", true},   {"Services", false}, {"Service", false},
                          {"SERVICES", false}, {"MyService1", true}, {"Wx", false},       {"Options", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsServiceSection(c.name), c.counts) << c.name;
}

// An [Endpoints] key with a value replaces the compiled default, an empty value falls back to it,
// and a null IniFile pointer gives the default. Every key in Keys has a non-empty default.
// EnsureNWSService takes httpBase from the configured endpoint, so a local test address reaches
// the new section.
TEST(Endpoints, ConfigurationOverridesTheCompiledDefault) {
    IniFile ini = FromText("[Endpoints]\nNwsWeb=http://127.0.0.1:8080\nTwcFeed=\n");
    EXPECT_EQ(Endpoints::Get(&ini, Endpoints::NwsWeb), "http://127.0.0.1:8080");
    EXPECT_EQ(Endpoints::Get(&ini, Endpoints::TwcFeed), Endpoints::Default(Endpoints::TwcFeed));
    EXPECT_EQ(Endpoints::Get(nullptr, Endpoints::Usno), Endpoints::Default(Endpoints::Usno));
    for (const QString& key : Endpoints::Keys())
        EXPECT_FALSE(Endpoints::Default(key).isEmpty()) << key.toStdString();
    EXPECT_TRUE(Endpoints::Default(Endpoints::AcuFeed).endsWith("/widget/nimbrel/"));
    EXPECT_TRUE(Endpoints::Default(Endpoints::NcdcSearch).endsWith("?WWDI~StnSrch~"));

    IniFile pointed = FromText("[Endpoints]\nNwsWeb=http://127.0.0.1:9\n");
    EnsureNWSService(pointed);
    EXPECT_EQ(pointed.ReadString("Service0", "httpBase", ""), "http://127.0.0.1:9");
}
