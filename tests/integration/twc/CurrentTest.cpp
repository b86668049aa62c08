// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwcFixture.h"

namespace {

// Holds one snapshot of every reader's answer. A test can then compare what the readers give
// inside the load handler with what they give afterwards. The numbers start at 0 and the flag at
// false, so a refresh whose handler never runs returns a Reading of these defaults.
struct Reading {
    QString location, dewPoint, pressure, precipitation, windSpeed, windGust, sunrise, sunset, moon,
        conditions, visibility, feelsLike, windText, observation, iconName, iconURL;
    int temperature = 0, apparent = 0, humidity = 0, direction = 0;
    bool icon = false;
};

// The tail every feed query ends with. The request checks compare whole queries, so the feed
// options come first, e.g. "cc=*&ut=F&us=M&bnb=*&link=xoap" followed by this text.
const QString Credentials = "&prod=xoap&par=4718093526&key=3c5e0a9d2f64b817";

class TwcCurrent : public TwcFixture {
protected:
    // Everything the window reads inside its handler.
    Reading Refresh() {
        // Installs a load handler that counts the load and takes a Reading from inside it, then
        // refreshes. The values are read in the handler because the readers fall back to defaults
        // once it has returned, as OutsideTheHandlerTheReadersGiveTheirDefaults shows.
        Reading r;
        service->OnCurrentLoaded = [&](QObject*) {
            ++currentLoaded;
            r = Read();
        };
        // The tests check currentLoaded right after Refresh returns, so the request, the parsing
        // and the handler have all run by the time this call comes back.
        service->RefreshCurrent();
        return r;
    }
    // Asks each reader once. It is called both by the handler in Refresh and directly by a test
    // after the refresh is over.
    Reading Read() {
        Reading r;
        r.location = service->GetLocationName();
        r.temperature = service->GetTemperature();
        r.apparent = service->GetApparentTemp();
        r.humidity = service->GetHumidity();
        r.dewPoint = service->GetDewPoint();
        r.pressure = service->GetPressure();
        r.precipitation = service->GetPrecipitation();
        r.windSpeed = service->GetWindSpeed();
        r.direction = service->GetWindDirection();
        r.windGust = service->GetWindGust();
        r.sunrise = service->GetSunrise();
        r.sunset = service->GetSunset();
        r.moon = service->GetMoonPhase();
        r.conditions = service->GetConditions();
        r.visibility = service->GetVisibility();
        r.feelsLike = service->GetFeelsLike();
        r.windText = service->GetWindText();
        r.observation = service->GetObservationTime();
        r.icon = service->GetCurrentIcon() != nullptr;
        r.iconName = service->CurrentIconName;
        r.iconURL = service->CurrentIconURL;
        return r;
    }
};

} // namespace

TEST_F(TwcCurrent, ReadersAnswerFromTheImperialDocument) {
    const Reading r = Refresh();
    // Exactly one load event is required; without it every later expectation would only compare
    // the defaults of an empty Reading.
    ASSERT_EQ(currentLoaded, 1);
    EXPECT_EQ(r.location, "Boston, MA (02108)");
    EXPECT_EQ(r.temperature, 28);
    EXPECT_EQ(r.apparent, 15);
    EXPECT_EQ(r.humidity, 79);
    // Only the dew point carries the degree sign and the unit letter; the other temperatures and
    // speeds come back as bare numbers.
    EXPECT_EQ(r.dewPoint, QString("23") + QChar(0xB0) + " F");
    EXPECT_EQ(r.pressure, "30.12 and rising");
    EXPECT_EQ(r.precipitation, "0.00");
    EXPECT_EQ(r.windSpeed, "22");
    EXPECT_EQ(r.direction, 50);
    EXPECT_EQ(r.windGust, "32");
    EXPECT_EQ(r.sunrise, "7:03 AM");
    EXPECT_EQ(r.sunset, "4:12 PM");
    EXPECT_EQ(r.moon, "Waxing Crescent");
    EXPECT_EQ(r.conditions, "Light Snow and Breezy");
    EXPECT_EQ(r.visibility, "2.5");
    EXPECT_EQ(r.feelsLike, "15");
    // The wind text joins the direction letters, the speed, the gust and the speed unit. Compare
    // the metric test, which gives km/h, and the calm evening, which ends with "steady".
    EXPECT_EQ(r.windText, "Wind from the NE at 22 mph gusting to 32 mph");
    EXPECT_EQ(r.observation, "Last Updated on 12/12/26");
    EXPECT_TRUE(r.icon);
    EXPECT_EQ(r.iconName, "128x128/14.png");
    // The icon's name begins with the icon set's folder, and the URL is the icon server's address
    // followed by that same folder.
    EXPECT_EQ(r.iconURL, fake.EndpointAddress("TwcIcons") + "128x128/");

    const QList<FakeRequest> requests = Requests("TwcFeed");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path, "/weather/local/USMA0046");
    // ut=F and us=M select imperial units; TheMetricRequestAndTheVisibilityRule expects ut=C and
    // us=K instead.
    EXPECT_EQ(requests[0].query, "cc=*&ut=F&us=M&bnb=*&link=xoap" + Credentials);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(Cache() + "TWCCurrent.xml"));
}

TEST_F(TwcCurrent, OutsideTheHandlerTheReadersGiveTheirDefaults) {
    Refresh();
    const Reading r = Read();
    EXPECT_EQ(r.location, "Location");
    EXPECT_EQ(r.temperature, 0);
    EXPECT_EQ(r.dewPoint, "");
    EXPECT_EQ(r.precipitation, "");
    EXPECT_EQ(r.windText, "");
    EXPECT_EQ(r.sunrise, "0:00 am");
    EXPECT_EQ(r.sunset, "0:00 am");
    // The default moon phase differs from the loaded document's "Waxing Crescent", so a stale
    // value would be caught here.
    EXPECT_EQ(r.moon, "Waxing Gibbous");
    EXPECT_FALSE(r.icon);
    // The observation's date stays from the last refresh.
    EXPECT_EQ(r.observation, "Last Updated on 12/12/26");
    EXPECT_EQ(service->ObservationDate, QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
}

// Metric units: the request asks for them, speeds are shown as delivered, visibility (in miles) is converted.
TEST_F(TwcCurrent, TheMetricRequestAndTheVisibilityRule) {
    // Scale and speed are switched before the URL is built, so the URL carries the metric options.
    service->SetScale(1);
    service->SetSpeed(1);
    const QString url = service->GetCurrentURL();
    EXPECT_TRUE(url.endsWith("/weather/local/USMA0046?cc=*&ut=C&us=K&bnb=*&link=xoap" + Credentials))
        << url.toStdString();
    // Routes the path and query, from "/weather" on, to the metric fixture file, so the route does
    // not depend on the host part of the URL.
    Route("TwcFeed GET " + url.mid(url.indexOf("/weather")) + " file=weather/local/USMA0046.metric");
    const Reading r = Refresh();
    ASSERT_EQ(currentLoaded, 1);
    EXPECT_EQ(r.temperature, -2);
    EXPECT_EQ(r.apparent, -9);
    EXPECT_EQ(r.dewPoint, QString("-5") + QChar(0xB0) + " C");
    EXPECT_EQ(r.windSpeed, "35");
    EXPECT_EQ(r.windGust, "52");
    EXPECT_EQ(r.visibility, "4"); // 2.5 miles times 1.60944, rounded
    EXPECT_EQ(r.windText, "Wind from the NE at 35 km/h gusting to 52 km/h");
    EXPECT_EQ(r.pressure, "1019.6 and rising");
}

// "N/A" feels-like, a calm wind without gusts and the icon code "-".
TEST_F(TwcCurrent, TheEveningDocumentsMissingValues) {
    // The location is read from the ini file at refresh time, so writing it here is enough to
    // fetch the evening document.
    ini.WriteString("Service2", "Location", "USNY0998");
    const Reading r = Refresh();
    ASSERT_EQ(currentLoaded, 1);
    EXPECT_EQ(r.apparent, 0);
    EXPECT_EQ(r.feelsLike, "0");
    EXPECT_EQ(r.windSpeed, "0");
    EXPECT_EQ(r.windGust, "0");
    // A calm wind keeps "CALM" as its direction, and with no gust the text ends in ", steady".
    EXPECT_EQ(r.windText, "Wind from the CALM at 0 mph, steady");
    EXPECT_EQ(r.iconName, "128x128/na.png");

    // Icon set 9 swaps the "128x128" folder for "93" in both the name and the URL, and the code
    // "-" still maps to na.png.
    service->IconSet = 9;
    const Reading web = Refresh();
    EXPECT_EQ(web.iconName, "93/na.png");
    EXPECT_EQ(web.iconURL, fake.EndpointAddress("TwcIcons") + "93/");
}

TEST_F(TwcCurrent, TheObservationDateInTheUsersLocale) {
    struct Case {
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "Last Updated on 12/12/26"},
                          {QLocale(QLocale::English, QLocale::UnitedKingdom), "Last Updated on 12/12/2026"},
                          {QLocale(QLocale::German, QLocale::Germany), "Last Updated on 12.12.26"}};
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(Refresh().observation, c.text);
        EXPECT_EQ(service->ObservationDate, QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
    }
}

// Without a location nothing is fetched: the feed request asks for setup, and once more when there is still
// none; the alert request asks once.
TEST_F(TwcCurrent, AnEmptyLocationAsksForSetupInsteadOfFetching) {
    ini.WriteString("Service2", "Location", "");
    service->RefreshCurrent();
    // Each entry is the page passed to OnSetupRequest. The fixture's handler chooses no location,
    // so the current request asks a second time and then stops.
    EXPECT_EQ(setupRequests, QList<int>({0, 0}));
    service->RefreshForecast();
    EXPECT_EQ(setupRequests, QList<int>({0, 0, 0, 0}));
    service->RefreshAlerts();
    EXPECT_EQ(setupRequests, QList<int>({0, 0, 0, 0, 0}));
    EXPECT_TRUE(Requests("TwcFeed").isEmpty());
    EXPECT_TRUE(Requests("TwcAlerts").isEmpty());
    EXPECT_EQ(currentLoaded + forecastLoaded + alertsLoaded, 0);
}

// A setup request answered by choosing a location goes on with the request.
TEST_F(TwcCurrent, ASetupRequestThatSetsTheLocationFetches) {
    ini.WriteString("Service2", "Location", "");
    // Choosing a location inside the setup handler lets the waiting request go on, so only one
    // page-0 request is recorded and the document loads.
    service->OnSetupRequest = [this](int page) {
        setupRequests << page;
        ini.WriteString("Service2", "Location", "USMA0046");
    };
    EXPECT_EQ(Refresh().temperature, 28);
    EXPECT_EQ(setupRequests, QList<int>({0}));
}

TEST_F(TwcCurrent, TheFeedsErrorAnswerIsShownAndNothingLoads) {
    ini.WriteString("Service2", "Location", "BADKEY");
    service->RefreshCurrent();
    EXPECT_EQ(currentLoaded, 0);
    // The feed's own error document becomes one message made of service name, fault type, reason
    // and value. It counts as no failure.
    EXPECT_EQ(
        messages,
        QStringList({"The Weather Channel: Fault from SERVER\nReason: Invalid license key.\nValue: 100"}));
    EXPECT_TRUE(failures.isEmpty());
}

// Bad answers end the refresh with a failure that says why; nothing loads and nothing crashes.
TEST_F(TwcCurrent, BadAnswersAreFailures) {
    struct Case {
        const char* route;
        const char* reason;
    };
    const Case cases[] = {
        {"status=404", "404"},
        {"status=500", "500"},
        {"empty", "empty answer"},
        {"body=%3Cweather%3E%3Ccc%3E%3Ctmp%3E4", "not well-formed"},
        {"body=Service%20unavailable", "not well-formed"},
        {"body=%3C!DOCTYPE%20weather%3E%3Cweather/%3E", "DOCTYPE"},
        {"body=%3Csearch/%3E", "not a weather document"},
        {"body=%3Cweather%3E%3Chead/%3E%3Cloc%20id=%22X%22/%3E%3C/weather%3E", "holds no current conditions"},
        {"body=%3Cweather%3E%3Ccc%3E%20%3C/cc%3E%3C/weather%3E", "holds no current conditions"},
        {"truncate=200", ""},
        {"oversize=20000000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // Cleared for each case so the size check counts this case alone. currentLoaded is never
        // reset, which works because no case loads.
        failures.clear();
        Route(QStringLiteral("TwcFeed GET /weather/local/USMA0046 ") + c.route);
        service->RefreshCurrent();
        EXPECT_EQ(currentLoaded, 0);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains(c.reason)) << failures[0].toStdString();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// An answer that holds no current conditions shows no zeros: the last observation stays.
TEST_F(TwcCurrent, AnAnswerWithoutCurrentConditionsKeepsTheLastObservation) {
    // A good first refresh gives an observation that the empty answer must then leave in place.
    Refresh();
    ASSERT_EQ(currentLoaded, 1);
    Route("TwcFeed GET /weather/local/USMA0046 "
          "body=%3Cweather%3E%3Chead/%3E%3Cloc%20id=%22X%22/%3E%3C/weather%3E");
    const Reading r = Refresh();
    EXPECT_EQ(currentLoaded, 1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(fake.BaseUrl("TwcFeed") + "/weather/local/USMA0046?"))
        << failures[0].toStdString();
    EXPECT_EQ(service->GetObservationTime(), "Last Updated on 12/12/26");
    EXPECT_EQ(service->ObservationDate, QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
}
