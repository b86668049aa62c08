// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwcFixture.h"

#include "services/core/XsdDateTime.h"

namespace {

class TwcForecast : public TwcFixture {
protected:
    // Asks the service for its list on each call, so after a refresh it is the list now on show.
    TForecasts* Items() const { return service->Forecasts(); }
    QStringList Names() const {
        QStringList names;
        for (int i = 0; i < Items()->Count(); ++i)
            names << Items()->Items(i)->Name();
        return names;
    }
    // Day offsets count from 12 December 2026: At(1, 0) is 13 December at midnight, and At(9, 18)
    // is 21 December at 18:00.
    QDateTime At(int day, int hour) const { return QDateTime(QDate(2026, 12, 12 + day), QTime(hour, 0)); }
};

} // namespace

// With the default twelve-hour periods, each of the ten days gives a day item and a night item,
// twenty in all.
TEST_F(TwcForecast, TwelveHourPeriodsOfTenDays) {
    service->RefreshForecast();
    ASSERT_EQ(forecastLoaded, 1);
    EXPECT_EQ(Names(),
              QStringList({"Today",    "Night",     "Sunday", "Night",    "Monday", "Night",  "Tuesday",
                           "Night",    "Wednesday", "Night",  "Thursday", "Night",  "Friday", "Night",
                           "Saturday", "Night",     "Sunday", "Night",    "Monday", "Night"}));
    const TForecastItem* today = Items()->Items(0);
    EXPECT_EQ(today->Summary, "Snow");
    EXPECT_EQ(today->High, 34);
    EXPECT_EQ(today->Low, 22);
    EXPECT_EQ(today->Precip, "Precip. :80%");
    EXPECT_EQ(today->Detail,
              "Today : Snow, heavy at times. High 34F. Winds NE at 20 to 30 mph. Chance of snow 80%.");
    EXPECT_EQ(today->IconName, "128x128/16.png");
    EXPECT_EQ(today->IconBase, fake.EndpointAddress("TwcIcons") + "128x128/");
    // Day periods are stamped at midnight of their date and night periods at 18:00, as tonight
    // below shows.
    EXPECT_EQ(today->Timestamp, At(0, 0));

    const TForecastItem* tonight = Items()->Items(1);
    EXPECT_EQ(tonight->Summary, "Snow Showers Early");
    EXPECT_EQ(tonight->Detail, "Tonight :Snow showers in the evening. Low 22F. Winds N at 15 to 25 mph.");
    EXPECT_EQ(tonight->Precip, "Precip. :60%");
    EXPECT_EQ(tonight->Timestamp, At(0, 18));

    const TForecastItem* sunday = Items()->Items(2);
    EXPECT_EQ(sunday->Detail,
              "Sunday: Rain and snow mixed in the morning. High 31F. Winds NW at 15 to 25 mph.");
    EXPECT_EQ(sunday->IconName, "128x128/5.png");
    EXPECT_EQ(sunday->Timestamp, At(1, 0));
    EXPECT_EQ(Items()->Items(3)->Detail, "Sunday Night: Partly cloudy. Low 19F. Winds NW at 10 to 15 mph.");
    // Item 19 is the night of the tenth day.
    EXPECT_EQ(Items()->Items(19)->Timestamp, At(9, 18));

    // The issue time is the XSD form of 9:30 on the first day.
    EXPECT_EQ(service->ForecastIssued, FormatXsdDateTime(At(0, 9).addSecs(30 * 60)));
    EXPECT_EQ(service->GetForecastTime(), service->ForecastIssued);

    const QList<FakeRequest> requests = Requests("TwcFeed");
    ASSERT_EQ(requests.size(), 1);
    // dayf and dayd ask for ten days. Here the credentials follow link=xoap, while the location
    // query in SearchTest puts them first.
    EXPECT_EQ(requests[0].query,
              "&dayf=10&ut=F&dayd=10&bnb=10&link=xoap&prod=xoap&par=4718093526&key=3c5e0a9d2f64b817");
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_F(TwcForecast, DayPeriodsAndTheWebIconSet) {
    // Periods of 24 give one item per day, so ten days give ten names.
    ini.WriteString("Wx", "Periods", "24");
    service->IconSet = 9;
    service->RefreshForecast();
    EXPECT_EQ(Names(), QStringList({"Today", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                    "Saturday", "Sunday", "Monday"}));
    // The "93" set names its files with two digits, "05" where the 128x128 set has "5".
    EXPECT_EQ(Items()->Items(1)->IconName, "93/05.png");
    EXPECT_EQ(Items()->Items(1)->IconBase, fake.EndpointAddress("TwcIcons") + "93/");
    EXPECT_EQ(Items()->Items(0)->IconName, "93/16.png");
}

// In the evening the day part is over: the first period is tonight, with the worded forecast's night text.
TEST_F(TwcForecast, TheEveningStartsWithTonight) {
    ini.WriteString("Service2", "Location", "USNY0998");
    service->RefreshForecast();
    ASSERT_EQ(forecastLoaded, 1);
    // Tonight, then four day-and-night pairs: nine items.
    EXPECT_EQ(Names(), QStringList({"Tonight", "Sunday", "Night", "Monday", "Night", "Tuesday", "Night",
                                    "Wednesday", "Night"}));
    const TForecastItem* tonight = Items()->Items(0);
    EXPECT_EQ(tonight->Summary, "Partly Cloudy");
    EXPECT_EQ(tonight->Detail, "Tonight: Partly cloudy. Low 30F. Winds light.");
    EXPECT_EQ(tonight->High, 0); // "N/A"
    EXPECT_EQ(tonight->Low, 30);
    EXPECT_EQ(tonight->Timestamp, At(0, 18));
    EXPECT_EQ(Items()->Items(4)->IconName, "128x128/na.png"); // Monday night has no icon code
    // The evening document was issued at 19:30.
    EXPECT_EQ(service->ForecastIssued, FormatXsdDateTime(At(0, 19).addSecs(30 * 60)));

    // With whole days the forecast starts with the next day, under its own name.
    ini.WriteString("Wx", "Periods", "24");
    service->RefreshForecast();
    EXPECT_EQ(Names(), QStringList({"Sunday", "Monday", "Tuesday", "Wednesday"}));
    EXPECT_EQ(Items()->Items(0)->Timestamp, At(1, 0));
}

// The worded forecast's shapes: a day with only a night text, a first day with one text, days without one.
TEST_F(TwcForecast, DetailTextsFollowTheWordedDays) {
    // Serves a hand-made document at the service's own forecast URL: four days with the same two
    // parts each, and three worded days that hold only one text each.
    const QString url = service->GetForecastURL();
    const QByteArray day = "<part p=\"d\"><icon>30</icon><t>Sunny</t><ppcp>0</ppcp></part>"
                           "<part p=\"n\"><icon>31</icon><t>Clear</t><ppcp>0</ppcp></part>";
    Serve("TwcFeed", url,
          "<weather><dayf><lsup>12/12/26 9:30 AM EST</lsup>"
          "<day t=\"Saturday\"><hi>40</hi><low>30</low>" +
              day +
              "</day>"
              "<day t=\"Sunday\"><hi>41</hi><low>31</low>" +
              day +
              "</day>"
              "<day t=\"Monday\"><hi>42</hi><low>32</low>" +
              day +
              "</day>"
              "<day t=\"Tuesday\"><hi>43</hi><low>33</low>" +
              day +
              "</day></dayf>"
              "<dayd><day><part p=\"d\"><t>Only a day text.</t></part></day>"
              "<day><part p=\"n\"><t>Only a night text.</t></part></day>"
              "<day><part p=\"d\"><t>Only a day text.</t></part></day></dayd></weather>");
    service->RefreshForecast();
    ASSERT_EQ(Items()->Count(), 8);
    // Traced: Saturday's lone day text goes to its night item only, leaving the first item empty.
    // Sunday's night text and Monday's day text each fill both items of their day. Tuesday has no
    // worded day and stays empty.
    const QStringList expected = {"",
                                  "Saturday: Only a day text.",
                                  "Sunday Night: Only a night text.",
                                  "Sunday Night: Only a night text.",
                                  "Monday: Only a day text.",
                                  "Monday: Only a day text.",
                                  "",
                                  ""};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Items()->Items(i)->Detail, expected[i]) << i;
}

// A failed or unusable answer keeps the forecast on show and fires no event.
TEST_F(TwcForecast, AFailedRefreshKeepsThePreviousForecast) {
    // A good refresh first, so there is a forecast to keep.
    service->RefreshForecast();
    ASSERT_EQ(Items()->Count(), 20);
    // An HTTP 503, a cut-off body and the feed's error document.
    for (const char* route : {"status=503", "body=%3Cweather",
                              "body=%3Cerror%3E%3Cerr%20type=%22101%22%3EBusy"
                              "%3C/err%3E%3C/error%3E"}) {
        Route(QStringLiteral("TwcFeed GET /weather/local/USMA0046 ") + route);
        service->RefreshForecast();
        // forecastLoaded stays at 1 from the first refresh: no failed answer fires the event.
        EXPECT_EQ(forecastLoaded, 1) << route;
        EXPECT_EQ(Items()->Count(), 20) << route;
        EXPECT_EQ(Items()->Items(0)->Summary, "Snow") << route;
    }
    // Two failures, from the 503 and the cut-off body; the error document is shown as a message
    // instead.
    EXPECT_EQ(failures.size(), 2);
    EXPECT_EQ(messages, QStringList({"The Weather Channel: Fault from SERVER\nReason: Busy\nValue: 101"}));

    // A weather document without forecast days, or without a period to show, is a failure too.
    const QString issued = service->GetForecastTime();
    // Both bodies must leave the issue time alone, even the second, which carries a later lsup of
    // its own.
    for (const char* body : {"%3Cweather/%3E", "%3Cweather%3E%3Cdayf%3E%3Clsup%3E12/13/26%201:00%20AM%20EST"
                                               "%3C/lsup%3E%3C/dayf%3E%3C/weather%3E"}) {
        failures.clear();
        Route(QStringLiteral("TwcFeed GET /weather/local/USMA0046 body=") + body);
        service->RefreshForecast();
        EXPECT_EQ(forecastLoaded, 1) << body;
        EXPECT_EQ(Items()->Count(), 20) << body;
        ASSERT_EQ(failures.size(), 1) << body;
        EXPECT_TRUE(failures[0].contains("holds no forecast days")) << failures[0].toStdString();
        EXPECT_EQ(service->GetForecastTime(), issued);
    }
}
