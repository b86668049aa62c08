// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsFixture.h"

#include <QFileInfo>

namespace {

// Values copied inside the loaded handler, since the service's readers answer from the document
// only while the handler runs.
struct Reading {
    QString location, conditions, windSpeed, windGust, visibility, feelsLike, windText, iconName;
    int temperature = 0, apparent = 0, humidity = 0, direction = 0;
};

class NwsCurrent : public NwsFixture {
protected:
    // What the window reads inside its handler.
    Reading Refresh(const QString& station) {
        // The station is written to the configuration before the refresh, which reads it from
        // there.
        ini.WriteString("Service0", "Location", station);
        Reading r;
        // The handler captures r by reference; RefreshCurrent calls it before returning, which is
        // why r is already filled when Refresh returns it.
        service->OnCurrentLoaded = [&](QObject*) {
            ++currentLoaded;
            r.location = service->GetLocationName();
            r.conditions = service->GetConditions();
            r.temperature = service->GetTemperature();
            r.apparent = service->GetApparentTemp();
            r.humidity = service->GetHumidity();
            r.direction = service->GetWindDirection();
            r.windSpeed = service->GetWindSpeed();
            r.windGust = service->GetWindGust();
            r.visibility = service->GetVisibility();
            r.feelsLike = service->GetFeelsLike();
            r.windText = service->GetWindText();
            // The icon name is read only when GetCurrentIcon() returns an image; otherwise it
            // stays empty.
            r.iconName = service->GetCurrentIcon() ? service->CurrentIconName : QString();
        };
        service->RefreshCurrent();
        return r;
    }
};

} // namespace

TEST_F(NwsCurrent, ReadersAnswerFromTheDocumentInBothUnitSystems) {
    struct Case {
        const char* station;
        int scale, speed;
        int temperature, apparent, humidity;
        const char *windSpeed, *windGust, *visibility, *feelsLike;
    };
    // Each row pairs a station with a scale and a speed setting; scale 1 turns KBOS's 28 into -2
    // and speed 1 turns 21.9 into 35.
    const Case cases[] = {
        {"KBOS", 0, 0, 28, 15, 79, "21.9", "32.2", "2.50", "21"},
        {"KBOS", 1, 1, -2, -9, 79, "35", "52", "4", "-5"},
        {"KVAY", 0, 0, 0, 0, 52, "0", "0", "10.00", "0"}, // "NA" everywhere
        {"KVAY", 0, 1, 0, 0, 52, "0", "0", "16", "0"},
        {"KSGF", 0, 0, 71, 0, 90, "0.0", "0", "8.00", "35"},      // no heat index, no wind chill, empty gust
        {"KPHX", 0, 0, 112, 106, 9, "25.3", "0", "10.00", "109"}, // 112.5 rounds to the even 112
        {"KPHX", 1, 0, 45, 41, 9, "25.3", "0", "10.00", "43"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station + std::string(" scale ") + std::to_string(c.scale) + " speed " +
                     std::to_string(c.speed));
        service->SetScale(quint8(c.scale));
        service->SetSpeed(quint8(c.speed));
        const int before = currentLoaded;
        const Reading r = Refresh(c.station);
        // ASSERT stops the loop when no loaded event came, since r would then hold only default
        // values.
        ASSERT_EQ(currentLoaded, before + 1);
        EXPECT_EQ(r.temperature, c.temperature);
        EXPECT_EQ(r.apparent, c.apparent);
        EXPECT_EQ(r.humidity, c.humidity);
        EXPECT_EQ(r.windSpeed, c.windSpeed);
        EXPECT_EQ(r.windGust, c.windGust);
        EXPECT_EQ(r.visibility, c.visibility);
        EXPECT_EQ(r.feelsLike, c.feelsLike);
    }
    // None of these documents, not even the ones full of "NA", may produce a message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(NwsCurrent, TextsIconAndWhatStaysAfterTheHandler) {
    const Reading r = Refresh("KBOS");
    EXPECT_EQ(r.location, "Boston, Logan International Airport, MA - KBOS");
    EXPECT_EQ(r.conditions, "Light Snow and Breezy");
    EXPECT_EQ(r.direction, 50);
    EXPECT_EQ(r.windText, "Wind Northeast at 21.9 MPH (19 KT) Gusting to 32.2 MPH (28 KT)");
    EXPECT_EQ(r.iconName, "sn.png");
    // The icon's base address stays set after the handler, like the observation time and history
    // link below.
    EXPECT_EQ(service->CurrentIconURL, "http://forecast.weather.gov/images/wtf/small/");

    // Outside the handler the readers answer their defaults; the observation time and history stay.
    EXPECT_EQ(service->GetTemperature(), 0);
    EXPECT_EQ(service->GetLocationName(), "Location");
    EXPECT_EQ(service->GetWindSpeed(), "0");
    EXPECT_EQ(service->GetPrecipitation(), "0.00");
    EXPECT_EQ(service->GetCurrentIcon(), nullptr);
    EXPECT_EQ(service->GetObservationTime(), "Last Updated on Dec 12 2026, 9:54 am EST");
    EXPECT_EQ(service->GetHistoryURL(), "http://www.weather.gov/data/obhistory/KBOS.html");
    // The observation is not cached on disk as NWSCurrent.xml.
    EXPECT_FALSE(QFileInfo::exists(Cache() + "NWSCurrent.xml"));
}

TEST_F(NwsCurrent, WithoutAStationTheSetupIsAskedForTwiceAndNothingIsFetched) {
    ini.WriteString("Service0", "Location", "");
    service->RefreshCurrent();
    EXPECT_EQ(setupRequests, QList<int>({0, 0}));
    EXPECT_EQ(currentLoaded, 0);
    EXPECT_TRUE(fake.Requests("NwsWeb").isEmpty());
}

TEST_F(NwsCurrent, FailuresRaiseNoLoadedEventAndNeverCrash) {
    struct Case {
        const char* route;
        bool failure;
        const char* message;
    };
    // Transport problems (status 500, a cut-off answer) count as failures; an empty, malformed or
    // observation-less document instead gives exactly one message starting with "Nimbrel: ".
    const Case cases[] = {
        {"status=500", true, nullptr},
        {"empty", false, "empty answer"},
        {"body=%3Cnot%20xml", false, "not well-formed"},
        {"body=%3Cdwml/%3E", false, "holds no current observation"},
        {"truncate", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // Both lists are cleared for each case, so every case's counts stand alone.
        failures.clear();
        messages.clear();
        // The route's body is percent-encoded: %3C is "<" and %20 a space.
        Route(QStringLiteral("NwsWeb GET /data/current_obs/KBOS.xml ") + c.route);
        service->RefreshCurrent();
        // No case may raise the loaded event; currentLoaded stays 0 through the whole loop.
        EXPECT_EQ(currentLoaded, 0);
        EXPECT_EQ(!failures.isEmpty(), c.failure);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith("Nimbrel: ")) << messages[0].toStdString();
            EXPECT_TRUE(messages[0].contains(c.message)) << messages[0].toStdString();
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        }
    }
}

TEST_F(NwsCurrent, LogoAndLinks) {
    // The current-page address is built from the fake's NwsRegional base plus the region "erh" and
    // the site "box".
    EXPECT_EQ(service->GetCurrentPageURL(), fake.BaseUrl("NwsRegional") + "/erh/box");
    EXPECT_EQ(service->GetForecastPageURL(), service->GetCurrentPageURL());
    EXPECT_EQ(service->GetHistoryURL(), service->GetHttpBase());
    EXPECT_EQ(service->GetCurrentURL(), fake.BaseUrl("NwsWeb") + "/data/current_obs/KBOS.xml");
}

TEST(NwsRegion, StatesMapToTheirRegion) {
    // Uses a bare service with its own configuration rather than the fixture, since only the state
    // setting matters here.
    QObject owner;
    TNWxService service(&owner);
    IniFile ini;
    ini.SetText("[Service0]\nName=NWS\n");
    service.SetIniFile(&ini);
    struct Case {
        const char* state;
        const char* region;
    };
    // The lookup ignores case ("nm" gives srh); an empty or unknown state falls back to "crh", as
    // do several real states in this table.
    const Case cases[] = {{"CO", "crh"}, {"WY", "crh"}, {"TX", "srh"}, {"nm", "srh"}, {"CA", "wrh"},
                          {"MA", "erh"}, {"WV", "erh"}, {"HI", "prh"}, {"AK", "arh"}, {"MD", "crh"},
                          {"NH", "crh"}, {"PR", "crh"}, {"", "crh"},   {"ZZ", "crh"}};
    for (const Case& c : cases) {
        ini.WriteString("Service0", "StateCode", c.state);
        EXPECT_EQ(service.GetRegionCode(), c.region) << c.state;
    }
}

TEST_F(NwsCurrent, TheForecastOfficeComesFromTheChosenRadarAndIsRemembered) {
    struct Case {
        const char* state;
        const char* radar;
        const char* site;
    };
    const Case cases[] = {
        {"MA", "64", "box"}, // radar BOX names the Boston office
        {"TX", "64", "ama"}, // no Texas office starts with BOX: the state's first office
        {"ZZ", "64", ""},    // no such state: no office
        {"MA", "", ""},      // no radar chosen: nothing to go by
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.radar);
        // Site is cleared each time so GetSite must work it out again from the state and the
        // radar.
        ini.WriteString("Service0", "Site", "");
        ini.WriteString("Service0", "StateCode", c.state);
        ini.WriteString("Service0", "Radar", c.radar);
        EXPECT_EQ(service->GetSite(), c.site);
        // The office found is written back to the configuration; an empty result is written too.
        EXPECT_EQ(ini.ReadString("Service0", "Site", ""), c.site);
    }
    // Looking up offices leaves no filter behind on the WFO set.
    EXPECT_TRUE(data.WFOSet()->Filter().isEmpty());
    // A stored Site is used as written but sent in lower case, as "site=box" in the address.
    ini.WriteString("Service0", "Site", "BOX");
    EXPECT_EQ(service->GetTextForecastURL(),
              fake.BaseUrl("NwsForecast") +
                  "/MapClick.php?site=box&sitemap=1&textField1=42.36&textField2=-71.01"
                  "&TextType=1");
}
