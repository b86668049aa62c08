// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsFixture.h"

#include "services/core/XsdDateTime.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QString soapPath = "/forecasts/xml/SOAP_server/ndfdSOAPclientByDay.php";

class NwsForecast : public NwsFixture {
protected:
    void ServeForecast(const QString& file) {
        Route("NwsWeb GET " + soapPath + " file=forecasts/xml/SOAP_server/" + file);
    }
    void ServeWords() { Route("NwsForecast GET /MapClick.php file=MapClick.php"); }
    TForecastItem* Item(int i) const { return service->Forecasts()->Items(i); }
    int Count() const { return service->Forecasts()->Count(); }
};

} // namespace

TEST_F(NwsForecast, RequestCarriesPlaceFormatStartAndDays) {
    platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(10, 20)));
    ini.WriteString("Wx", "Periods", "12");
    // With the clock at 10:20 the expected startDate is 11:20, one hour later; the formatted
    // time's "+" is written as %2B because a bare "+" in a query reads as a space, the same way
    // "12+hourly" stands for "12 hourly".
    const QString url = service->GetForecastURL();
    EXPECT_EQ(url, service->GetHttpBase() + soapPath + "?lat=42.36&lon=-71.01&format=12+hourly&startDate=" +
                       FormatXsdDateTime(QDateTime(QDate(2026, 12, 12), QTime(11, 20))).replace("+", "%2B") +
                       "&numDays=7&Submit=Submit");
    // Only the Periods key changes the format word: 24 gives "24+hourly" and 12 gives "12+hourly".
    ini.WriteString("Wx", "Periods", "24");
    EXPECT_TRUE(service->GetForecastURL().contains("&format=24+hourly&"));

    // An empty latitude leaves no place to ask about, so the URL comes back empty and the refresh
    // below must not fetch.
    ini.WriteString("Service0", "Latitude", "");
    EXPECT_TRUE(service->GetForecastURL().isEmpty());
    // Clears what earlier calls recorded, so only requests made by this refresh are compared.
    setupRequests.clear();
    service->RefreshForecast();
    // Without a URL the refresh raises setup requests for page 0 instead of loading, and exactly
    // two of them are expected.
    EXPECT_EQ(setupRequests, QList<int>({0, 0}));
}

TEST_F(NwsForecast, TwentyFourHourPeriods) {
    // The SOAP document and the worded MapClick page are both served, so the items get numbers
    // from the first and their Detail text from the second.
    ServeForecast("forecast-24hourly.xml");
    ServeWords();
    ini.WriteString("Wx", "Periods", "24");
    service->RefreshForecast();
    ASSERT_EQ(forecastLoaded, 1);
    ASSERT_EQ(Count(), 7);
    EXPECT_EQ(Item(0)->Name(), "Today");
    EXPECT_EQ(Item(1)->Name(), "Sunday");
    EXPECT_EQ(Item(0)->High, 34);
    EXPECT_EQ(Item(0)->Low, 22);
    EXPECT_EQ(Item(6)->High, 0); // nil value
    // In 24-hour mode the precipitation text has a space after the colon; the 12-hour test expects
    // "Precip. :80%" with none.
    EXPECT_EQ(Item(0)->Precip, "Precip. : 80%");
    EXPECT_EQ(Item(1)->Precip, "Precip. : 20%"); // the day's first 12-hour value
    EXPECT_EQ(Item(0)->Summary, "Snow Likely");
    EXPECT_EQ(Item(0)->IconBase, "http://forecast.weather.gov/images/wtf/medium/");
    EXPECT_EQ(Item(0)->IconName, "sn80.png");
    EXPECT_EQ(Item(0)->Timestamp, ParseXsdDateTime("2026-12-12T06:00:00-05:00"));
    EXPECT_TRUE(Item(0)->Detail.startsWith("Today:  Snow likely"));
    EXPECT_TRUE(Item(0)->Detail.contains("\n\nTonight:  Snow showers likely."));
    // From the fourth day on a text is taken only when it names the day.
    EXPECT_TRUE(Item(3)->Detail.startsWith("Tuesday:"));
    // The forecast time is checked as exact text, so its format is part of what is tested.
    EXPECT_EQ(service->GetForecastTime(), "2026-12-12T14:47:26Z");
    // Both downloaded documents are read without being left in the cache directory.
    EXPECT_FALSE(QFileInfo::exists(Cache() + "NWSForecast.xml"));
    EXPECT_FALSE(QFileInfo::exists(Cache() + "NWSFcText.htm"));
}

TEST_F(NwsForecast, TwelveHourPeriods) {
    ServeForecast("forecast-12hourly.xml");
    ServeWords();
    ini.WriteString("Wx", "Periods", "12");
    service->RefreshForecast();
    // Twelve-hour periods give two items per day, so seven days make 14 items.
    ASSERT_EQ(Count(), 14);
    struct Case {
        int i;
        const char* name;
        int high, low;
        const char* precip;
    };
    // Day items carry only a High and night items only a Low (the other stays 0); item 13, the
    // last night, has no values at all, so both are 0 and the percent has no number.
    const Case cases[] = {
        {0, "Today", 34, 0, "Precip. :80%"},  {1, "Tonight", 0, 22, "Precip. :60%"},
        {2, "Sunday", 31, 0, "Precip. :20%"}, {3, " Night", 0, 19, "Precip. :10%"},
        {13, " Night", 0, 0, "Precip. :%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(Item(c.i)->Name(), c.name);
        EXPECT_EQ(Item(c.i)->High, c.high);
        EXPECT_EQ(Item(c.i)->Low, c.low);
        EXPECT_EQ(Item(c.i)->Precip, c.precip);
    }
    EXPECT_EQ(Item(1)->Summary, "Snow Showers Likely");
    EXPECT_EQ(Item(1)->IconName, "nsn60.png");
    EXPECT_TRUE(Item(0)->Detail.startsWith("Today:"));
    EXPECT_TRUE(Item(1)->Detail.startsWith("Tonight:"));
    EXPECT_TRUE(Item(2)->Detail.startsWith("Sunday:"));
}

TEST_F(NwsForecast, CelsiusUsesTheProgramsFactor) {
    ServeForecast("forecast-24hourly.xml");
    // Scale 1 turns on Celsius; later, scale 0 returns Fahrenheit unchanged.
    service->SetScale(1);
    ini.WriteString("Wx", "Periods", "24");
    service->RefreshForecast();
    ASSERT_EQ(Count(), 7);
    EXPECT_EQ(Item(0)->High, 1); // round(2 × 0.555555)
    EXPECT_EQ(Item(0)->Low, -6); // round(-10 × 0.555555) = round(-5.55555)
    struct Case {
        int f, c;
    };
    // Each expected value is round((f − 32) × 0.555555): 72 gives 40 × 0.555555 = 22.22, so 22; 41
    // gives 9 × 0.555555 = 4.999995, which only rounding (not truncation) turns into 5; 212 gives
    // 99.9999, so 100.
    for (const Case c : {Case{72, 22}, Case{32, 0}, Case{-40, -40}, Case{41, 5}, Case{212, 100}})
        EXPECT_EQ(service->ConvertTemperature(c.f), c.c) << c.f;
    // Any int converts without overflowing.
    EXPECT_EQ(service->ConvertTemperature(INT_MIN), -1193045296);
    // INT_MAX gives (2147483647 − 32) × 0.555555 ≈ 1193045259.67, so 1193045260; INT_MIN gives ≈
    // −1193045295.8, so −1193045296, which holds only if subtracting 32 from INT_MIN does not
    // wrap.
    EXPECT_EQ(service->ConvertTemperature(INT_MAX), 1193045260);
    service->SetScale(0);
    EXPECT_EQ(service->ConvertTemperature(72), 72);
}

TEST_F(NwsForecast, WithoutTheWordedPageItemsHaveNoDetail) {
    ServeForecast("forecast-24hourly.xml");
    // The worded page answers 404, yet the SOAP forecast still loads.
    Route("NwsForecast GET /MapClick.php status=404");
    ini.WriteString("Wx", "Periods", "24");
    service->RefreshForecast();
    ASSERT_EQ(Count(), 7);
    EXPECT_TRUE(Item(0)->Detail.isEmpty());
    // The page's 404 is reported through the connect-failure callback and not as a message box.
    EXPECT_EQ(failures.size(), 1); // the page's 404
}

TEST_F(NwsForecast, AWordedPageThatCannotBeReadNeverStopsTheForecast) {
    const struct {
        const char* name;
        QString route;
        const char* failure; // empty: none expected
    } cases[] = {
        {"an empty answer", "empty", ""},
        {"a page above the page cap", QString("oversize=%1").arg(HttpLimits::Page + 1), "larger than 4 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives across loop passes, so counters and failures are reset for each case.
        failures.clear();
        forecastLoaded = 0;
        ServeForecast("forecast-24hourly.xml");
        // "empty" sends an empty answer; the second case sends one byte more than
        // HttpLimits::Page.
        Route("NwsForecast GET /MapClick.php " + c.route);
        ini.WriteString("Wx", "Periods", "24");
        service->RefreshForecast();
        EXPECT_EQ(forecastLoaded, 1);
        ASSERT_EQ(Count(), 7);
        EXPECT_TRUE(Item(0)->Detail.isEmpty());
        // Neither case may show a message: an unreadable worded page only loses the Detail texts.
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        // An empty failure text means the case expects no failure at all; otherwise exactly one
        // failure holding that text.
        if (QString(c.failure).isEmpty()) {
            EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
        } else {
            ASSERT_EQ(failures.size(), 1);
            EXPECT_TRUE(failures[0].contains(c.failure)) << failures[0].toStdString();
        }
    }
}

TEST_F(NwsForecast, ASoapFaultIsShownAndTheLastForecastStays) {
    ServeForecast("forecast-24hourly.xml");
    ini.WriteString("Wx", "Periods", "24");
    service->RefreshForecast();
    ASSERT_EQ(Count(), 7);
    // The second refresh gets a SOAP fault in place of the forecast.
    ServeForecast("soap-fault.xml");
    service->RefreshForecast();
    // The fault does not count as a load, and the seven items from the first refresh remain.
    EXPECT_EQ(forecastLoaded, 1);
    EXPECT_EQ(Count(), 7);
    ASSERT_EQ(messages.size(), 1);
    // The message handler prefixes the caption, so the fault text follows "The US National Weather
    // Service: ".
    EXPECT_TRUE(messages[0].startsWith("The US National Weather Service: Fault from SERVER\nReason: No data"))
        << messages[0].toStdString();
}

TEST_F(NwsForecast, DocumentsThatCannotBeReadEndTheRefreshWithAMessage) {
    ServeForecast("forecast-24hourly.xml");
    ini.WriteString("Wx", "Periods", "24");
    // A good forecast is loaded first so each bad document can be shown not to replace it.
    service->RefreshForecast();
    ASSERT_EQ(Count(), 7);
    // The layout names two days, Today and Sunday, so the parameters must supply values for two
    // days.
    const QString layout =
        "<dwml><head><product><creation-date>x</creation-date></product></head><data>"
        "<time-layout><start-valid-time period-name='Today'>2026-12-12T06:00:00-05:00"
        "</start-valid-time><start-valid-time period-name='Sunday'>2026-12-13T06:00:00-05:00"
        "</start-valid-time></time-layout><parameters>";
    // The %1 slot holds the second icon link: left empty, two days have only one icon.
    const QString full =
        "<temperature><value>30</value><value>31</value></temperature>"
        "<temperature><value>20</value><value>21</value></temperature>"
        "<probability-of-precipitation><value>1</value><value>2</value><value>3</value>"
        "<value>4</value></probability-of-precipitation>"
        "<weather><weather-conditions weather-summary='A'/><weather-conditions weather-summary='B'/>"
        "</weather><conditions-icon><icon-link>a/b.png</icon-link>%1</conditions-icon>";
    struct Case {
        QString body;
        const char* message;
    };
    // The last three cases build on the two-day layout: one icon too few, then both icons with a
    // high of "hot", then both icons with a high of -2147483648; each document fails on a single
    // value.
    const Case cases[] = {
        {"<current_observation/>", "not a forecast document"},
        {"<dwml", "not well-formed"},
        {"<dwml><data><time-layout/></data></dwml>", "holds no forecast days"},
        {layout + full.arg("") + "</parameters></data></dwml>", "too few condition icons"},
        {layout +
             full.arg("<icon-link>c/d.png</icon-link>").replace("<value>31</value>", "<value>hot</value>") +
             "</parameters></data></dwml>",
         "not a number: \"hot\""},
        {layout +
             full.arg("<icon-link>c/d.png</icon-link>")
                 .replace("<value>31</value>", "<value>-2147483648</value>") +
             "</parameters></data></dwml>",
         "out of range: \"-2147483648\""},
    };
    for (const Case& c : cases) {
        messages.clear();
        // The body is percent-encoded so the whole document fits in the one-line route, as the
        // other routes encode "<" as %3C.
        Route("NwsWeb GET " + soapPath + " body=" + QString::fromLatin1(QUrl::toPercentEncoding(c.body)));
        service->RefreshForecast();
        // The load count stays at 1 from the good forecast, so none of the bad documents raised
        // the loaded event.
        EXPECT_EQ(forecastLoaded, 1);
        EXPECT_EQ(Count(), 7) << "the last good forecast stays";
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(c.message)) << messages[0].toStdString();
    }
}

// This test uses no fixture: it builds its own service and message handler, and puts the previous
// handler back at the end.
TEST(NwsSoapFault, OnlyAFaultDocumentCounts) {
    QObject owner;
    TNWxService service(&owner);
    QStringList shown;
    const auto previous = platform::SetMessageHandler([&](const platform::MessageRequest& r) {
        shown << r.message;
        return 1;
    });
    // An empty text is not a fault.
    EXPECT_FALSE(service.CheckSoapFault(""));
    // The word "Fault" inside other text is not enough to count as a fault.
    EXPECT_FALSE(
        service.CheckSoapFault("<alert><description>The San Andreas Fault moved.</description></alert>"));
    // A Fault element with faultcode and faultstring counts; the blanks before "Client" and "Bad
    // latitude" are dropped in the message.
    EXPECT_TRUE(service.CheckSoapFault("<Fault>\n<faultcode>     Client\n<faultstring>     Bad latitude\n"));
    ASSERT_EQ(shown.size(), 1);
    // The handler here records only r.message, so there is no caption prefix; with no value
    // element, "Value: " is left empty.
    EXPECT_EQ(shown[0], "Fault from Client\nReason: Bad latitude\nValue: ");
    platform::SetMessageHandler(previous);
}
