// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsApiFixture.h"

#include "services/core/Forecasts.h"

namespace {

// One forecast item flattened, so a whole period can be compared at once.
struct Period {
    QString name;
    int high, low;
    QString precip, icon;
};

class NwsApiForecastTest : public NwsApiFixture {
protected:
    // Periods 12 gives one item per 12-hour period; Periods 24 pairs day and night into one item
    // per day. NumDays caps the count.
    QList<Period> Load(int periods, int days) {
        ini.WriteString("Wx", "Periods", QString::number(periods));
        ini.WriteString("Wx", "NumDays", QString::number(days));
        service->RefreshForecast();
        QList<Period> list;
        for (int i = 0; i < service->Forecasts()->Count(); ++i) {
            const TForecastItem* item = service->Forecasts()->Items(i);
            list.append({item->Name(), item->High, item->Low, item->Precip, item->IconName});
        }
        return list;
    }
};

} // namespace

TEST_F(NwsApiForecastTest, PointGridForecastIn12HourPeriods) {
    const QList<Period> p = Load(12, 7);
    ASSERT_EQ(forecastLoaded, 1) << Report().toStdString();
    EXPECT_EQ(Requests("/points/38.8894,-77.0353").size(), 1);
    EXPECT_EQ(Requests("/gridpoints/LWX/97,71/forecast").size(), 1);
    // 7 days x 2 periods = 14 items.
    ASSERT_EQ(p.size(), 14);
    EXPECT_EQ(p[0].name, "This Afternoon");
    EXPECT_EQ(p[0].high, 52);
    EXPECT_EQ(p[0].low, 0);
    EXPECT_EQ(p[0].precip, "Precip. :0%"); // PoP null
    EXPECT_EQ(p[1].name, "Tonight");
    EXPECT_EQ(p[1].high, 0);
    EXPECT_EQ(p[1].low, 33);
    EXPECT_EQ(p[3].name, "Saturday Night");
    EXPECT_EQ(p[3].icon, "nshra.png"); // night/bkn/rain_showers,20: the showers
    EXPECT_EQ(p[4].icon, "ra.png");    // day/tsra_sct,30/rain,60: the rain, with the higher chance
    EXPECT_EQ(p[4].precip, "Precip. :60%");
    EXPECT_EQ(p[6].icon, "shra.png");  // day/rain_showers,20/bkn
    EXPECT_EQ(p[9].icon, "ntsra.png"); // night/tsra,40/tsra,30
    const TForecastItem* first = service->Forecasts()->Items(0);
    EXPECT_EQ(first->Summary, "Sunny");
    EXPECT_TRUE(first->Detail.startsWith("This Afternoon: Sunny, with a high near 52."))
        << first->Detail.toStdString();
    // The afternoon period starts at 13:00 EST.
    EXPECT_EQ(first->Timestamp, At("2024-02-23T13:00:00-05:00"));
    // The document's update time, given in UTC.
    EXPECT_EQ(service->GetForecastTime(), "2024-02-23T18:40:00+00:00");
    EXPECT_TRUE(Report().isEmpty()) << Report().toStdString();
}

// In 24-hour mode, each day carries its own high and the low of the night after it.
TEST_F(NwsApiForecastTest, DaysPairTheDaysHighWithTheFollowingNightsLow) {
    const QList<Period> p = Load(24, 7);
    ASSERT_EQ(forecastLoaded, 1) << Report().toStdString();
    ASSERT_EQ(p.size(), 7);
    EXPECT_EQ(p[0].name, "This Afternoon");
    EXPECT_EQ(p[0].high, 52);
    EXPECT_EQ(p[0].low, 33);
    // Day items write the chance with a space after the colon, unlike 12-hour items.
    EXPECT_EQ(p[0].precip, "Precip. : 0%");
    EXPECT_EQ(p[1].name, "Saturday");
    EXPECT_EQ(p[1].high, 49);
    EXPECT_EQ(p[1].low, 30);
    EXPECT_EQ(p[1].precip, "Precip. : 20%"); // the night's chance, the higher of the two
    EXPECT_EQ(p[2].precip, "Precip. : 60%");
    EXPECT_EQ(p[6].name, "Thursday");
    EXPECT_EQ(p[6].low, 28);
    const QString detail = service->Forecasts()->Items(1)->Detail;
    EXPECT_TRUE(detail.startsWith("Saturday: ")) << detail.toStdString();
    EXPECT_TRUE(detail.contains("\n\nSaturday Night: ")) << detail.toStdString();

    ini.WriteString("Wx", "Scale", "1");
    const QList<Period> c = Load(24, 2);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].high, 11); // 52 °F: round(20 x 0.555555)
    // (33 - 32) x 5/9 = 0.56, which rounds to 1.
    EXPECT_EQ(c[0].low, 1);   // 33 °F
}

TEST_F(NwsApiForecastTest, TheForecastStartsWithThePeriodInProgress) {
    // 02:00Z on Saturday is 21:00 EST on Friday.
    platform::SetNow(At("2024-02-24T02:00:00Z")); // Friday 9 pm: the afternoon is over
    QList<Period> p = Load(12, 2);
    // Two days of 12-hour periods from Tonight: 4 items.
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].name, "Tonight");
    p = Load(24, 2);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].name, "Tonight"); // a night alone: its low only
    EXPECT_EQ(p[0].high, 0);
    EXPECT_EQ(p[0].low, 33);
    EXPECT_EQ(p[1].name, "Saturday");
    EXPECT_EQ(p[1].low, 30);
}

// Each broken forecast document must leave the 14 items of the first load in place.
TEST_F(NwsApiForecastTest, ABadDocumentKeepsTheLastForecast) {
    ASSERT_EQ(Load(12, 7).size(), 14);
    // Empty, cut off, HTML, an array, a period without a start time, and null properties.
    const QStringList bodies = {"",
                                "{\"properties\": {\"periods\": [",
                                "<html>busy</html>",
                                "[1, 2]",
                                "{\"properties\": {\"periods\": [{\"name\": \"No start\"}]}}",
                                "{\"properties\": null}"};
    for (const QString& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        messages.clear();
        // Only the forecast path is replaced; the point stays good.
        fake.Serve("NwsApi", "/gridpoints/LWX/97,71/forecast", body.toUtf8(), "application/geo+json");
        EXPECT_EQ(Load(12, 7).size(), 14);
        // Still 1: a broken document raises no loaded event.
        EXPECT_EQ(forecastLoaded, 1);
        ASSERT_EQ(messages.size(), 1);
        // One message per refresh, naming the path that gave the broken document.
        EXPECT_TRUE(messages[0].contains("/gridpoints/LWX/97,71/forecast")) << messages[0].toStdString();
    }
}
