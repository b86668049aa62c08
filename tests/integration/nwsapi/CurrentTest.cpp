// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsApiFixture.h"

namespace {

// The values the window reads, copied out in the handler so the test can compare them after
// Refresh returns.
struct Reading {
    QString location, conditions, dewPoint, pressure, precipitation, windSpeed, windGust, visibility,
        feelsLike, windText, observed, iconName, sunrise, sunset, moon;
    int temperature = 0, apparent = 0, humidity = 0, direction = 0;
};

class NwsApiCurrent : public NwsApiFixture {
protected:
    // What the window reads inside its handler.
    Reading Refresh() {
        // Captured by reference in the handler; the test relies on RefreshCurrent running the
        // handler before it returns, so r is filled by the return.
        Reading r;
        // Replaces the fixture's handler, so this handler must count currentLoaded itself.
        service->OnCurrentLoaded = [&](QObject*) {
            ++currentLoaded;
            r.location = service->GetLocationName();
            r.conditions = service->GetConditions();
            r.temperature = service->GetTemperature();
            r.apparent = service->GetApparentTemp();
            r.humidity = service->GetHumidity();
            r.dewPoint = service->GetDewPoint();
            r.pressure = service->GetPressure();
            r.precipitation = service->GetPrecipitation();
            r.direction = service->GetWindDirection();
            r.windSpeed = service->GetWindSpeed();
            r.windGust = service->GetWindGust();
            r.visibility = service->GetVisibility();
            r.feelsLike = service->GetFeelsLike();
            r.windText = service->GetWindText();
            r.observed = service->GetObservationTime();
            // The icon name is read only when GetCurrentIcon gives an icon; otherwise it is empty.
            r.iconName = service->GetCurrentIcon() ? service->CurrentIconName : QString();
            r.sunrise = service->GetSunrise();
            r.sunset = service->GetSunset();
            r.moon = service->GetMoonPhase();
        };
        // If loading fails the handler never runs, and r comes back with its defaults: empty
        // strings and zeros.
        service->RefreshCurrent();
        return r;
    }
};

} // namespace

TEST_F(NwsApiCurrent, PointThenStationThenTheNewestObservationWithATemperature) {
    const Reading r = Refresh();
    // Report lists the messages and failures, so a failed load shows its reason.
    ASSERT_EQ(currentLoaded, 1) << Report().toStdString();
    // The point was asked once, with four decimals; its data went into the section.
    EXPECT_EQ(Requests("/points/38.8894,-77.0353").size(), 1);
    // Grid, zone, radar station and forecast zone from the point document are stored in the
    // Service0 section.
    EXPECT_EQ(ini.ReadString("Service0", "GridId", ""), "LWX");
    EXPECT_EQ(ini.ReadString("Service0", "TimeZone", ""), "America/New_York");
    EXPECT_EQ(ini.ReadString("Service0", "RadarStation", ""), "KLWX");
    EXPECT_EQ(ini.ReadString("Service0", "ForecastZone", ""), "DCZ001");
    // 18:52 lost its temperature: 17:52 is shown.
    EXPECT_EQ(r.observed, "Last Updated on Feb 23 2024, 12:52 pm EST");
    EXPECT_EQ(r.location, "Washington, DC - KDCA");
    EXPECT_EQ(r.conditions, "A Few Clouds");
    EXPECT_EQ(r.iconName, "few.png");
    EXPECT_EQ(r.direction, 320);
    // 15.0 mph / 1.1508 = 13.0 kt, and 24.2 mph / 1.1508 = 21.0 kt.
    EXPECT_EQ(r.windText, "Wind Northwest at 15.0 MPH (13 KT) Gusting to 24.2 MPH (21 KT)");
    // (21.0 - 32) x 5/9 = -6.1 °C.
    EXPECT_EQ(r.dewPoint, "21.0 F (-6.1 C)");
    // 1012.2 mb x 0.02953 = 29.89 inches of mercury.
    EXPECT_EQ(r.pressure, "29.89 in (1012.2 mb)");
    EXPECT_EQ(r.precipitation, "0.02 in");
    EXPECT_TRUE(messages.isEmpty()) << Report().toStdString();
    EXPECT_FALSE(r.sunrise.isEmpty());
    EXPECT_EQ(r.moon, "Waxing Gibbous"); // full moon on the 24th: 99 % lit at noon
}

// Scale chooses °F (0) or °C (1); speed chooses US units (0) or metric (1) for wind, visibility
// and precipitation. For example, 15.0 mph x 1.609 = 24.1 km/h, shown as "24", and 10 miles is 16
// km.
TEST_F(NwsApiCurrent, ValuesInBothUnitSystemsWithTheServicesRounding) {
    struct Case {
        int scale, speed;
        int temperature, apparent, humidity;
        const char *windSpeed, *windGust, *visibility, *feelsLike, *precipitation;
    };
    const Case cases[] = {
        {0, 0, 52, 48, 30, "15.0", "24.2", "10.00", "50", "0.02 in"}, // 11.1 °C, wind chill 8.9 °C
        {1, 1, 11, 9, 30, "24", "39", "16", "10", "0.5 mm"},
        {1, 0, 11, 9, 30, "15.0", "24.2", "10.00", "10", "0.02 in"},
    };
    // Each case refreshes against the same served documents; only the unit settings differ.
    for (const Case& c : cases) {
        // Failures name the scale/speed pair they came from.
        SCOPED_TRACE(std::to_string(c.scale) + "/" + std::to_string(c.speed));
        service->SetScale(quint8(c.scale));
        service->SetSpeed(quint8(c.speed));
        const Reading r = Refresh();
        EXPECT_EQ(r.temperature, c.temperature);
        EXPECT_EQ(r.apparent, c.apparent);
        EXPECT_EQ(r.humidity, c.humidity);
        EXPECT_EQ(r.windSpeed, c.windSpeed);
        EXPECT_EQ(r.windGust, c.windGust);
        EXPECT_EQ(r.visibility, c.visibility);
        EXPECT_EQ(r.feelsLike, c.feelsLike);
        EXPECT_EQ(r.precipitation, c.precipitation);
    }
    EXPECT_EQ(Requests("/points/38.8894,-77.0353").size(), 1); // kept in the section meanwhile
}

// Station KNUL has null values and units the service does not know.
TEST_F(NwsApiCurrent, NullsAndUnknownUnitsGiveNoValueNeverAWrongOne) {
    ini.WriteString("Service0", "Location", "KNUL");
    const Reading r = Refresh();
    ASSERT_EQ(currentLoaded, 1) << Report().toStdString();
    EXPECT_EQ(r.temperature, 54); // 12.0 °C
    EXPECT_EQ(r.dewPoint, "");    // in degrees Rankine
    EXPECT_EQ(r.windSpeed, "0");  // in furlongs per fortnight
    EXPECT_EQ(r.windText, "Wind Not Available");
    EXPECT_EQ(r.pressure, "29.90 in (1012.5 mb)"); // hectopascals are known
    EXPECT_EQ(r.visibility, "NA");                 // nautical miles are not
    // Null humidity, apparent temperature and direction become 0.
    EXPECT_EQ(r.humidity, 0);
    EXPECT_EQ(r.apparent, 0);
    EXPECT_EQ(r.feelsLike, "27");
    EXPECT_EQ(r.precipitation, "0.00");
    EXPECT_EQ(r.direction, 0);
    EXPECT_EQ(r.conditions, "");
    EXPECT_EQ(r.iconName, ""); // no icon: the window shows "not available"
}

// The observation is 12:52 pm EST, which is 17:52Z. 23:10Z is 5 h 18 min later (5 hours); 26 Feb
// 12:00Z is 2 days 18 h later (2 days); 19:30Z is 1 h 38 min later and shows no age.
TEST_F(NwsApiCurrent, AStaleObservationShowsItsAge) {
    platform::SetNow(At("2024-02-23T23:10:00Z"));
    EXPECT_EQ(Refresh().observed, "Last Updated on Feb 23 2024, 12:52 pm EST (5 hours old)");
    platform::SetNow(At("2024-02-26T12:00:00Z"));
    EXPECT_EQ(Refresh().observed, "Last Updated on Feb 23 2024, 12:52 pm EST (2 days old)");
    platform::SetNow(At("2024-02-23T19:30:00Z"));
    EXPECT_EQ(Refresh().observed, "Last Updated on Feb 23 2024, 12:52 pm EST");
}

// With no station set, the stations of the point's grid are fetched, KDCA is picked, and no setup
// is asked for.
TEST_F(NwsApiCurrent, WithoutAStationTheNearestOfThePointsStationsIsUsed) {
    ini.WriteString("Service0", "Location", "");
    const Reading r = Refresh();
    ASSERT_EQ(currentLoaded, 1) << Report().toStdString();
    EXPECT_EQ(Requests("/gridpoints/LWX/97,71/stations").size(), 1);
    EXPECT_EQ(r.location, "Washington, DC - KDCA");
    EXPECT_TRUE(setupRequests.isEmpty());
}

// The point is first fetched at 23 Feb 19:30Z. 2024 is a leap year, so 1 Mar 19:29Z is one minute
// short of seven days (no new request) and 19:31Z is one minute past (a second request).
TEST_F(NwsApiCurrent, ThePointIsAskedAgainWhenItMovesOrIsAWeekOld) {
    Refresh();
    Refresh();
    EXPECT_EQ(Requests("/points/38.8894,-77.0353").size(), 1);
    platform::SetNow(At("2024-03-01T19:29:00Z")); // six days and 23 hours 59 minutes later
    Refresh();
    EXPECT_EQ(Requests("/points/38.8894,-77.0353").size(), 1);
    platform::SetNow(At("2024-03-01T19:31:00Z"));
    Refresh();
    EXPECT_EQ(Requests("/points/38.8894,-77.0353").size(), 2);
    // Moved coordinates make the point be asked again at once.
    ini.WriteString("Service0", "Latitude", "51.5074");
    ini.WriteString("Service0", "Longitude", "-0.1278");
    Refresh(); // outside the NWS area: a message, and the station's conditions all the same
    EXPECT_EQ(Requests("/points/51.5074,-0.1278").size(), 1);
    EXPECT_EQ(messages.size(), 1) << Report().toStdString();
}

// With neither a station nor a latitude, setup is asked for and no request is made.
TEST_F(NwsApiCurrent, MissingLocationAsksForTheSetup) {
    ini.WriteString("Service0", "Location", "");
    ini.WriteString("Service0", "Latitude", "");
    Refresh();
    EXPECT_EQ(currentLoaded, 0);
    EXPECT_FALSE(setupRequests.isEmpty());
    EXPECT_TRUE(fake.Requests("NwsApi").isEmpty());
    setupRequests.clear();
    // A station given as a relative path is refused before any request and also asks for setup.
    ini.WriteString("Service0", "Location", "../../x");
    Refresh();
    EXPECT_FALSE(setupRequests.isEmpty());
    EXPECT_TRUE(fake.Requests("NwsApi").isEmpty());
}
