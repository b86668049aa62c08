// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcuFixture.h"

#include "services/acu/AcuTexts.h"
#include "services/core/XsdDateTime.h"
#include "support/TestTimeZone.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

// Snapshot of every reader's answer, taken inside the loaded handler: as the defaults test shows,
// the readers return fixed defaults once that handler has returned.
struct Reading {
    QString location, dewPoint, pressure, precipitation, windSpeed, windGust, sunrise, sunset, moon,
        conditions, visibility, feelsLike, windText, observation, pageUrl, iconName, iconUrl;
    // The integer readings start at zero, so a handler that never ran leaves values the asserts
    // can tell apart from the sample's.
    int temperature = 0, apparent = 0, humidity = 0, direction = 0;
};

// Adds two helpers to the fixture's service, fake server and counters: one refreshes and captures
// the readers while the document is loaded, the other builds a sample document with one piece
// changed.
class AcuCurrent : public AcuFixture {
protected:
    // What the window reads inside its handler.
    Reading Refresh() {
        // The lambda captures r by reference and r is returned right after RefreshCurrent, so this
        // relies on the handler firing before RefreshCurrent returns. Assigning OnCurrentLoaded
        // replaces any handler set before, so the load count is kept here.
        Reading r;
        service->OnCurrentLoaded = [&](QObject*) {
            ++currentLoaded;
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
            r.pageUrl = service->GetCurrentPageURL();
            // CurrentIconName is read only when GetCurrentIcon returns non-null; otherwise the
            // captured name stays empty.
            r.iconName = service->GetCurrentIcon() ? service->CurrentIconName : QString();
            r.iconUrl = service->CurrentIconURL;
        };
        service->RefreshCurrent();
        return r;
    }

    // The sample document with one element of its current conditions replaced.
    QByteArray WithCurrent(const QByteArray& from, const QByteArray& to) {
        // Always starts from the imperial sample for location 16801. The EXPECT makes a mistyped
        // `from` fail loudly instead of serving the unchanged document.
        QByteArray body = WeatherFixture("location=16801&metric=0");
        EXPECT_TRUE(body.contains(from)) << from.toStdString();
        // QByteArray::replace changes every occurrence, so `from` should be unique in the sample.
        return body.replace(from, to);
    }
};

} // namespace

// One pass per scale; the fake answers the metric=0 and metric=1 queries with different documents,
// which is why the rows differ, for example 33 against 1 for the temperature.
TEST_F(AcuCurrent, ReadersAnswerFromTheDocumentInBothUnitSystems) {
    struct Case {
        int units;
        int temperature, apparent;
        const char *dewPoint, *pressure, *precipitation, *windSpeed, *visibility, *feelsLike, *windText;
    };
    const Case cases[] = {
        {0, 33, 26, "22°", "30.07 and Steady", "0.02", "14", "10", "26", "Wind from the NNW at 14 mph"},
        {1, 1, -3, "-6°", "1018 and Steady", "0.5", "23", "16", "-3", "Wind from the NNW at 23 kph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        service->SetScale(quint8(c.units));
        const Reading r = Refresh();
        // A scale change lets the next refresh through at once, so each pass adds one load: 1
        // after the imperial pass, 2 after the metric one.
        ASSERT_EQ(currentLoaded, c.units + 1);
        EXPECT_EQ(r.location, "State College, PA - 16801");
        EXPECT_EQ(r.temperature, c.temperature);
        EXPECT_EQ(r.apparent, c.apparent);
        EXPECT_EQ(r.humidity, 65); // "65%"
        EXPECT_EQ(r.dewPoint, c.dewPoint);
        EXPECT_EQ(r.pressure, c.pressure);
        EXPECT_EQ(r.precipitation, c.precipitation);
        EXPECT_EQ(r.windSpeed, c.windSpeed);
        // NNW and SSE are 337.5° and 157.5° on the sixteen-point compass; the reader gives whole
        // degrees, 337 here and 157 in the wind cases below.
        EXPECT_EQ(r.direction, 337); // NNW
        EXPECT_EQ(r.windGust, "0");
        EXPECT_EQ(r.visibility, c.visibility);
        EXPECT_EQ(r.feelsLike, c.feelsLike);
        EXPECT_EQ(r.windText, c.windText);
        EXPECT_EQ(r.sunrise, "7:31 AM");
        EXPECT_EQ(r.sunset, "4:41 PM");
        EXPECT_EQ(r.moon, "Waxing Crescent");
        EXPECT_EQ(r.conditions, "Cloudy");
        // The document gives only a clock time, "10:53 AM"; the date comes from the test clock's
        // day, written by acu::DateText.
        EXPECT_EQ(r.observation, "Last Updated on " + acu::DateText(QDate(2026, 12, 14)) + " 10:53 AM");
        EXPECT_EQ(r.iconName, "PNG/07.png");
        // The icon is split into a base address ending in "PNG/" and a name relative to it.
        EXPECT_EQ(r.iconUrl, fake.EndpointAddress("AcuIcons") + "adc2004/common/images/wxicons/PNG/");
        EXPECT_TRUE(r.pageUrl.startsWith("http://www.accuweather.com/index-forecast.asp?"))
            << r.pageUrl.toStdString();
    }
    // A good document must raise neither a message dialog nor a failure event, in either scale.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

// Before any refresh the location name comes from the Service1 settings: city and code joined by "
// - ", or city and country code when the code holds "|".
TEST_F(AcuCurrent, OutsideTheHandlerTheReadersGiveTheirDefaults) {
    EXPECT_EQ(service->GetLocationName(), "State College - 16801");
    ini.WriteString("Service1", "CityName", "Paris");
    ini.WriteString("Service1", "CountryCode", "FR");
    ini.WriteString("Service1", "Location", "EUR|FR|FR012|PARIS");
    EXPECT_EQ(service->GetLocationName(), "Paris, FR"); // a code with "|" is not shown
    // The code is set back so the refresh below asks for the served sample.
    ini.WriteString("Service1", "Location", "16801");

    // Once the handler has returned, the readers give fixed default texts, not the document's
    // values.
    Refresh();
    EXPECT_EQ(service->GetTemperature(), 0);
    EXPECT_EQ(service->GetHumidity(), 0);
    EXPECT_EQ(service->GetDewPoint(), "0%");
    EXPECT_EQ(service->GetPressure(), "0");
    EXPECT_EQ(service->GetWindSpeed(), "0");
    EXPECT_EQ(service->GetVisibility(), "0.00 mi");
    EXPECT_EQ(service->GetConditions(), "not available");
    EXPECT_EQ(service->GetSunrise(), "0:00 am");
    EXPECT_EQ(service->GetMoonPhase(), "Waxing Gibbous");
    EXPECT_EQ(service->GetCurrentIcon(), nullptr);
    EXPECT_EQ(service->GetMaxForecastDays(), 5);
    EXPECT_EQ(service->GetForecastPageURL(), "");
    // What outlives the document: the observation, the page, the place.
    const QString observed = acu::DateTimeText(QDateTime(QDate(2026, 12, 14), QTime(10, 53)));
    EXPECT_EQ(service->ObservationText, observed);
    EXPECT_EQ(service->GetObservationTime(), "Last Updated on " + observed);
    EXPECT_TRUE(service->GetCurrentPageURL().contains("index-forecast.asp"));
    EXPECT_EQ(service->GetHistoryURL(), service->GetCurrentPageURL());
    EXPECT_EQ(ini.ReadString("Service1", "Latitude", ""), "40.79339");
    EXPECT_EQ(ini.ReadString("Service1", "Longitude", ""), "-77.86000");
    // The answer is not written to the cache directory as AcuCurrent.xml.
    EXPECT_FALSE(QFileInfo::exists(Cache() + "AcuCurrent.xml"));
}

// The second refresh is skipped while the clock is at most five minutes after the 10:53
// observation (10:58 is the inclusive edge) or a little behind it; at 10:59 or 11:00 it asks
// again.
TEST_F(AcuCurrent, TwoRefreshesWithinFiveMinutesOfTheObservationMakeOneRequest) {
    struct Case {
        QTime now;
        int requests; // after the second refresh
    };
    // The observation is at 10:53.
    const Case cases[] = {
        {QTime(10, 58), 1}, {QTime(10, 59), 2}, {QTime(10, 50), 1}, // a clock behind the observation
        {QTime(11, 0), 2},  {QTime(9, 55), 2},                      // an hour back wraps round: asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString());
        // Clearing ObservationText makes the first refresh always ask, whatever the previous case
        // left behind.
        service->ObservationText.clear();
        fake.ClearRequests();
        currentLoaded = forecastLoaded = 0;
        service->RefreshCurrent();
        platform::SetNow(QDateTime(QDate(2026, 12, 14), c.now));
        // RefreshForecast uses the same weather-data.asp request, and one answer raises both
        // events, so both counters equal the request count.
        service->RefreshForecast();
        EXPECT_EQ(FeedRequests("weather-data.asp").size(), c.requests);
        EXPECT_EQ(currentLoaded, c.requests);
        EXPECT_EQ(forecastLoaded, c.requests);
    }
}

// SetScale and SetSpeed move together: each sets the other, stores both under Wx, and clears
// ObservationText so the next refresh is not held back by the five-minute rule.
TEST_F(AcuCurrent, ChangingUnitsChangesBothAndAsksAtOnce) {
    service->RefreshCurrent();
    ASSERT_EQ(FeedRequests("weather-data.asp").size(), 1);
    service->SetScale(1);
    EXPECT_EQ(service->GetSpeed(), 1);
    EXPECT_EQ(ini.ReadString("Wx", "Scale", ""), "1");
    EXPECT_EQ(ini.ReadString("Wx", "Speed", ""), "1");
    service->RefreshCurrent();
    const QList<FakeRequest> requests = FeedRequests("weather-data.asp");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].query, "location=16801&metric=1");

    service->SetSpeed(0);
    EXPECT_EQ(service->GetScale(), 0);
    EXPECT_TRUE(service->ObservationText.isEmpty());

    // A refresh started by the announcement of the change already asks in the new units.
    service->OnChange = [this](QObject*) { service->RefreshCurrent(); };
    service->SetScale(1);
    EXPECT_EQ(FeedRequests("weather-data.asp").last().query, "location=16801&metric=1");
    service->SetSpeed(0);
    EXPECT_EQ(FeedRequests("weather-data.asp").last().query, "location=16801&metric=0");
    // Two requests from before, plus one for each announced change.
    EXPECT_EQ(FeedRequests("weather-data.asp").size(), 4);
}

// The query is chosen in order: the Location code, then the stored coordinates, then nothing at
// all.
TEST_F(AcuCurrent, RequestsByLocationCoordinatesOrNothing) {
    EXPECT_EQ(service->GetCurrentURL(),
              fake.EndpointAddress("AcuFeed") + "weather-data.asp?location=16801&metric=0");
    ini.WriteString("Service1", "Location", "EUR|FR|FR012|PARIS");
    // 129 is 128 + 1; with the high bit masked off the feed sees 1, so the query says metric=1.
    ini.WriteString("Wx", "Speed", "129"); // the high bit is not the feed's
    // "|" is percent-encoded as %7C in the query.
    EXPECT_TRUE(service->GetCurrentURL().endsWith("location=EUR%7CFR%7CFR012%7CPARIS&metric=1"));
    ini.WriteString("Service1", "Location", "");
    ini.WriteString("Service1", "Latitude", "40.79");
    ini.WriteString("Service1", "Longitude", "-77.86");
    // With an empty Location, Latitude and Longitude go out as slat and slon.
    EXPECT_TRUE(service->GetCurrentURL().endsWith("weather-data.asp?slat=40.79&slon=-77.86&metric=1"));
    EXPECT_EQ(service->GetForecastURL(), service->GetCurrentURL());
    // No setup request while a query can be built.
    EXPECT_TRUE(setupRequests.isEmpty());

    // Neither: setup is asked for, and the request still goes out without a query.
    ini.WriteString("Service1", "Latitude", "");
    // With no code and no coordinates, setup is asked for with argument 0, and the request still
    // goes out with an empty query.
    service->RefreshCurrent();
    EXPECT_EQ(setupRequests, QList<int>({0}));
    ASSERT_EQ(FeedRequests("weather-data.asp").size(), 1);
    EXPECT_EQ(FeedRequests("weather-data.asp")[0].query, "");
    EXPECT_EQ(failures.size(), 1); // the fake has no such document
    EXPECT_EQ(currentLoaded, 0);
}

// Each row swaps one element. The pressure text follows these rows: a -999 value shows the state
// alone, the upper-case UNAVAILABLE state or a missing state shows the value alone, and an empty
// element gives "0". Humidity that does not read as a number gives 0. Wind direction is read in
// any case, and CLM or Variable gives 0.
TEST_F(AcuCurrent, PressureHumidityAndWindReadings) {
    struct Case {
        QByteArray from, to;
        const char* pressure;
        int humidity, direction;
    };
    const QByteArray pressure = "<pressure state=\"Steady\">30.07</pressure>";
    const QByteArray humidity = "<humidity>65%</humidity>";
    const QByteArray wind = "<winddirection>NNW</winddirection>";
    const Case cases[] = {
        {pressure, "<pressure state=\"Rising\">-999</pressure>", "Rising", 65, 337},
        {pressure, "<pressure state=\"UNAVAILABLE\">29.92</pressure>", "29.92", 65, 337},
        {pressure, "<pressure state=\"unavailable\">-999</pressure>", "unavailable", 65, 337},
        {pressure, "<pressure>29.92</pressure>", "29.92", 65, 337},
        {pressure, "<pressure state=\"Rising\"/>", "0", 65, 337},
        {humidity, "<humidity>100%</humidity>", "30.07 and Steady", 100, 337},
        {humidity, "<humidity>%</humidity>", "30.07 and Steady", 0, 337},
        {humidity, "<humidity>high</humidity>", "30.07 and Steady", 0, 337},
        {wind, "<winddirection>CLM</winddirection>", "30.07 and Steady", 65, 0},
        {wind, "<winddirection>clm</winddirection>", "30.07 and Steady", 65, 0},
        {wind, "<winddirection>sse</winddirection>", "30.07 and Steady", 65, 157},
        {wind, "<winddirection>Variable</winddirection>", "30.07 and Steady", 65, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        ServeWeather(WithCurrent(c.from, c.to));
        // Cleared so the five-minute rule does not hold back this case's refresh.
        service->ObservationText.clear();
        const Reading r = Refresh();
        EXPECT_EQ(r.pressure, c.pressure);
        EXPECT_EQ(r.humidity, c.humidity);
        EXPECT_EQ(r.direction, c.direction);
    }
}

// Each leaf element of the current conditions is served once removed and once with unreadable
// text, and the document must still load every time.
TEST_F(AcuCurrent, EveryCurrentElementMayBeMissingOrUnreadable) {
    const QString original = QString::fromUtf8(WeatherFixture("location=16801&metric=0"));
    const qsizetype start = original.indexOf("<currentconditions");
    const qsizetype end = original.indexOf("</currentconditions>");
    // Group 1 is the tag, group 2 its attributes and group 3 its text. \1 requires the matching
    // closing tag, so only leaf elements match; elements with children do not.
    static const QRegularExpression element(QStringLiteral("<(\\w+)([^>]*)>([^<]*)</\\1>"));
    int variants = 0;
    // capturedStart is relative to this slice, so start is added back when replacing in the whole
    // document.
    for (auto it = element.globalMatch(original.mid(start, end - start)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        SCOPED_TRACE(match.captured().toStdString());
        // The attributes are kept, so only the text is made unreadable.
        const QString unreadable =
            "<" + match.captured(1) + match.captured(2) + ">not a number</" + match.captured(1) + ">";
        for (const QString& replacement : {QString(), unreadable}) {
            ServeWeather(QString(original)
                             .replace(start + match.capturedStart(), match.capturedLength(), replacement)
                             .toUtf8());
            service->ObservationText.clear();
            const int before = currentLoaded;
            Refresh();
            EXPECT_EQ(currentLoaded, before + 1);
            ++variants;
        }
    }
    // A floor of 26 variants means at least 13 elements were matched, so the regex cannot quietly
    // stop finding them.
    EXPECT_GE(variants, 26);
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

// Surrounding blanks are trimmed and a 12-hour time is read. An empty or unreadable time gives
// midnight of the clock's day.
TEST_F(AcuCurrent, ObservationTimes) {
    struct Case {
        QByteArray text;
        QDateTime observed;
    };
    const QDate today(2026, 12, 14);
    const Case cases[] = {
        {"10:53 AM", QDateTime(today, QTime(10, 53))}, {"\t\n1:05 PM\n\t", QDateTime(today, QTime(13, 5))},
        {"", QDateTime(today, QTime(0, 0))},           {"noon", QDateTime(today, QTime(0, 0))},
        {"99:99 XM", QDateTime(today, QTime(0, 0))},
    };
    const QByteArray element = "<observationtime>\n\t\t\t10:53 AM\n\t\t</observationtime>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ServeWeather(WithCurrent(element, "<observationtime>" + c.text + "</observationtime>"));
        service->ObservationText.clear();
        service->RefreshCurrent();
        // For a midnight result the test expects the date text followed by " 00:00:00" instead of
        // DateTimeText's form.
        const QString expected = c.observed.time() == QTime(0, 0) ? acu::DateText(today) + " 00:00:00"
                                                                  : acu::DateTimeText(c.observed);
        EXPECT_EQ(service->ObservationText, expected);
    }
}

// The feed writes the observation in the local clock time, summer time included: it is taken as written, so
// the "Last Updated" text and the forecast's issue time never lie in the future, and the five-minute rule
// lets the next refresh through.
TEST_F(AcuCurrent, TheObservationTimeIsTheLocalClockTimeAsWritten) {
    struct Case {
        QByteArray zone;
        QDate day;
        QByteArray written;
        QTime observed;
    };
    // In the Santiago row, "12:30 AM" is 00:30, which falls inside the skipped hour, so it reads
    // as 01:30.
    const Case cases[] = {
        {"America/New_York", QDate(2026, 7, 14), "10:53 AM", QTime(10, 53)},
        {"America/New_York", QDate(2026, 12, 14), "10:53 AM", QTime(10, 53)},
        {"America/Santiago", QDate(2026, 9, 6), "12:30 AM", QTime(1, 30)}, // midnight is skipped that day
    };
    const QByteArray element = "<observationtime>\n\t\t\t10:53 AM\n\t\t</observationtime>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone.toStdString() + " " + c.written.toStdString());
        // The zone is set for this case only. GTEST_SKIP ends the whole test, so later rows are
        // not run when one zone is missing.
        TestSeams zone;
        zone.Set(SetTestTimeZone, c.zone);
        if (!LocalZoneIs(c.zone))
            GTEST_SKIP() << "no time-zone data for " << c.zone.toStdString();
        platform::SetNow(QDateTime(c.day, QTime(11, 0)));
        ServeWeather(WithCurrent(element, "<observationtime>" + c.written + "</observationtime>"));
        service->ObservationText.clear();
        service->RefreshCurrent();
        const QDateTime observed(c.day, c.observed);
        EXPECT_EQ(service->ObservationText, acu::DateTimeText(observed));
        // The forecast's issue time is the observation, written as XSD date-time.
        EXPECT_EQ(service->GetForecastTime(), FormatXsdDateTime(observed));
    }
}

// At 11:00 in summer, an observation of 10:53 is seven minutes old: the next refresh is made.
TEST_F(AcuCurrent, ASummerObservationLetsTheNextRefreshThrough) {
    seams.Set(SetTestTimeZone, QByteArray("America/New_York"));
    if (!LocalZoneIs("America/New_York"))
        GTEST_SKIP() << "no time-zone data";
    // Both refreshes run at this same clock reading, seven minutes after the observation.
    platform::SetNow(QDateTime(QDate(2026, 7, 14), QTime(11, 0)));
    service->RefreshCurrent();
    service->RefreshCurrent();
    EXPECT_EQ(FeedRequests("weather-data.asp").size(), 2);
    EXPECT_EQ(currentLoaded, 2);
}

// A good first load sets the baseline: one load event of each kind and 14 periods. Each bad answer
// must then leave all of these as they were.
TEST_F(AcuCurrent, BadAnswersRaiseNoLoadedEventAndKeepTheLastGoodData) {
    service->RefreshCurrent();
    ASSERT_EQ(currentLoaded, 1);
    ASSERT_EQ(service->Forecasts()->Count(), 14);
    struct Case {
        const char* route;
        const char* failure; // in the failure event
        const char* message; // in the message dialog
    };
    // The failure text must start with the feed's address and contain the row's text; the empty
    // text of the truncate row only requires that one failure is raised. An error element in the
    // document goes to the message dialog instead of the failure event.
    const Case cases[] = {
        {"status=500", "500", nullptr},
        {"empty", "empty answer", nullptr},
        {"truncate", "", nullptr},
        {"body=%3Cnot%20xml", "not well-formed", nullptr},
        {"body=%3C!DOCTYPE%20x%3E%3Cadc_database/%3E", "DOCTYPE", nullptr},
        {"body=%3Ccurrent_observation/%3E", "not an AccuWeather weather document", nullptr},
        {"body=%3Cadc_database%3E%3Cunits/%3E%3C/adc_database%3E", "holds no current conditions", nullptr},
        {"body=%3Cadc_database%3E%3Cerror%3EThe%20key%20is%20wrong.%3C/error%3E%3C/adc_database%3E", nullptr,
         "AccuWeather.com: The key is wrong."},
        {"file=widget/nimbrel/weather-data.asp?location=00000&metric=0", nullptr,
         "AccuWeather.com: The location 00000 is not known."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        failures.clear();
        messages.clear();
        service->ObservationText.clear();
        fake.AddRoute(QStringLiteral("AcuFeed GET /widget/nimbrel/weather-data.asp ") + c.route);
        service->RefreshCurrent();
        EXPECT_EQ(currentLoaded, 1);
        EXPECT_EQ(forecastLoaded, 1);
        EXPECT_EQ(service->Forecasts()->Count(), 14);
        if (c.failure) {
            ASSERT_EQ(failures.size(), 1);
            EXPECT_TRUE(failures[0].contains(c.failure)) << failures[0].toStdString();
            EXPECT_TRUE(failures[0].startsWith(fake.EndpointAddress("AcuFeed"))) << failures[0].toStdString();
        } else {
            EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
        }
        if (c.message)
            EXPECT_EQ(messages, QStringList({c.message}));
        else
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        // Outside the handler the reader gives its default, so this checks that no stale value
        // shows through.
        EXPECT_EQ(service->GetTemperature(), 0);
    }
    // The coordinates from the first good load survive every bad answer.
    EXPECT_EQ(ini.ReadString("Service1", "Latitude", ""), "40.79339");
}

TEST_F(AcuCurrent, ADocumentWithoutThePlaceKeepsTheStoredCoordinates) {
    ini.WriteString("Service1", "Latitude", "40.8");
    ini.WriteString("Service1", "Longitude", "-77.9");
    ServeWeather("<adc_database><currentconditions><temperature>5</temperature></currentconditions>"
                 "</adc_database>");
    int temperature = -1;
    service->OnCurrentLoaded = [&](QObject*) { temperature = service->GetTemperature(); };
    service->RefreshCurrent();
    EXPECT_EQ(temperature, 5);
    EXPECT_EQ(ini.ReadString("Service1", "Latitude", ""), "40.8");
    EXPECT_EQ(ini.ReadString("Service1", "Longitude", ""), "-77.9");
    // A document with no forecast days loads no forecast, so it has no issue time.
    EXPECT_EQ(service->GetForecastTime(), ""); // no forecast days: none loaded
}

// A refresh asked for from inside the handler sends no second request. Once it returns, the
// running document's values are still readable. ObservationText is cleared first, so the
// five-minute rule is not what holds it back.
TEST_F(AcuCurrent, ARefreshAskedForFromInsideTheHandlerIsServedByTheRunningOne) {
    int nested = 0;
    service->OnCurrentLoaded = [&](QObject*) {
        ++currentLoaded;
        service->ObservationText.clear();
        service->RefreshCurrent();
        ++nested;
        EXPECT_EQ(service->GetTemperature(), 33);
    };
    service->RefreshCurrent();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(currentLoaded, 1);
    EXPECT_EQ(FeedRequests("weather-data.asp").size(), 1);
}
