// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcuFixture.h"

#include "services/core/XsdDateTime.h"
#include "support/TestTimeZone.h"

#include <QRegularExpression>

namespace {

// Builders for small synthetic forecast documents, plus a helper that lists the period names in
// order.
class AcuForecastPeriods : public AcuFixture {
protected:
    QStringList Names() const {
        QStringList names;
        for (int i = 0; i < service->Forecasts()->Count(); ++i)
            names << service->Forecasts()->Items(i)->Name();
        return names;
    }
    // A forecast of the given days, each written out in full.
    static QByteArray Document(const QStringList& days) {
        // Holds only an observation time in the current conditions, so the forecast part is what
        // gets tested.
        return ("<adc_database><currentconditions><observationtime>10:53 AM</observationtime>"
                "</currentconditions><forecast><url>http://f</url>" +
                days.join("") + "</forecast></adc_database>")
            .toUtf8();
    }
    // obsdate is 12/(13+number)/2026, so Day(1) falls on 12/14/2026, the test clock's day, and
    // Day(6) on 12/19/2026. The daycode is "Day" plus the number.
    static QString Day(int number, const QString& parts, const QString& url = "http://d") {
        return QStringLiteral("<day number='%1'><url>%2</url><obsdate>12/%3/2026</obsdate>"
                              "<daycode>Day%1</daycode>%4</day>")
            .arg(number)
            .arg(url)
            .arg(13 + number)
            .arg(parts);
    }
    static QString Part(const QString& tag, int high, const QString& shortText = "Fair") {
        // arg(tag, shortText) fills %1 and %2, then arg(high) fills %3. The low of -4, icon 3 and
        // storm chance 15 are the same in every part.
        return QStringLiteral(
                   "<%1><txtshort>%2</txtshort><txtlong>Long %2</txtlong><weathericon>3</weathericon>"
                   "<hightemperature>%3</hightemperature><lowtemperature>-4</lowtemperature>"
                   "<tstormprob>15</tstormprob></%1>")
            .arg(tag, shortText)
            .arg(high);
    }
    // A day part and a night part with the same high.
    static QString Both(int high = 40) { return Part("daytime", high) + Part("nighttime", high); }
};

} // namespace

// Seven days give 14 periods. The day part starts at midnight and the night part at 18:00.
TEST_F(AcuForecastPeriods, OneRequestServesTheCurrentConditionsAndTheForecast) {
    service->RefreshForecast();
    EXPECT_EQ(currentLoaded, 1);
    EXPECT_EQ(forecastLoaded, 1);
    EXPECT_EQ(FeedRequests("weather-data.asp").size(), 1);
    EXPECT_EQ(Names(), QStringList({"Today", "Tonight", "Tomorrow", "Night", "Wednesday", "Night", "Thursday",
                                    "Night", "Friday", "Night", "Saturday", "Night", "Sunday", "Night"}));

    const TForecastItem* today = service->Forecasts()->Items(0);
    EXPECT_EQ(today->Timestamp, QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    EXPECT_EQ(today->Summary, "Flurries ; cold"); // "around" goes, the blanks stay
    EXPECT_EQ(today->Detail, "Today: Cloudy and cold with a few flurries");
    EXPECT_EQ(today->High, 34);
    EXPECT_EQ(today->Low, 22);
    EXPECT_EQ(today->Precip, "Precip.: 0%");
    EXPECT_EQ(today->IconName, "PNG/07.png");
    EXPECT_EQ(today->IconBase, fake.EndpointAddress("AcuIcons") + "adc2004/common/images/wxicons/PNG/");

    const TForecastItem* tonight = service->Forecasts()->Items(1);
    EXPECT_EQ(tonight->Timestamp, QDateTime(QDate(2026, 12, 14), QTime(18, 0)));
    EXPECT_EQ(tonight->Detail, "Tonight: Mostly cloudy; a few flurries late");
    EXPECT_EQ(tonight->IconName, "PNG/19.png");
    // Day 3's date is written between line breaks and tabs.
    EXPECT_EQ(service->Forecasts()->Items(4)->Timestamp, QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
    // Precip comes from tstormprob; this is day 7's day part.
    EXPECT_EQ(service->Forecasts()->Items(12)->Precip, "Precip.: 60%");
    // The issue time is the 10:53 observation on the clock's day.
    EXPECT_EQ(ParseXsdDateTime(service->GetForecastTime()), QDateTime(QDate(2026, 12, 14), QTime(10, 53)));
}

// With Periods at 24, only the day parts are kept.
TEST_F(AcuForecastPeriods, TwentyFourHourPeriodsAreTheDaysOnly) {
    ini.WriteString("Wx", "Periods", "24");
    service->RefreshForecast();
    EXPECT_EQ(Names(),
              QStringList({"Today", "Tomorrow", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}));
}

TEST_F(AcuForecastPeriods, DaysWithoutDataGiveNoPeriod) {
    ServeWeather(Document({
        Day(1, Both()),
        Day(2, Part("daytime", 0) + Part("nighttime", 35)),      // a high of 0 is no data
        Day(3, Both(), ""),                                      // no url: no day
        Day(4, Part("daytime", 38, "") + Part("nighttime", 30)), // no summary
        Day(5, Part("daytime", 41)),                             // no night part
        Day(6, Part("daytime", -3) + Part("nighttime", 0)),
    }));
    service->RefreshForecast();
    // Traced: day 1 gives Today and Tonight. Day 2 loses its day part to the high of 0, leaving
    // "Night". Day 3 has no url and is dropped. Day 4 loses its day part for lack of a summary.
    // Day 5 keeps only its day part. Day 6 keeps its day part at -3 and loses its night part to
    // the high of 0. Later days are named from daycode.
    EXPECT_EQ(Names(), QStringList({"Today", "Tonight", "Night", "Night", "Day5", "Day6"}));
    EXPECT_EQ(service->Forecasts()->Items(5)->High, -3);
    EXPECT_EQ(service->Forecasts()->Items(5)->Low, -4);
    EXPECT_EQ(service->Forecasts()->Items(5)->Precip, "Precip.: 15%");
    // Icon 3 becomes the two-digit name "PNG/03.png".
    EXPECT_EQ(service->Forecasts()->Items(5)->IconName, "PNG/03.png");
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

// The current conditions of such a document load; its forecast part is a failure that leaves the forecast.
TEST_F(AcuForecastPeriods, ADocumentWithoutDaysLeavesTheForecastAlone) {
    service->RefreshForecast();
    const QString issued = service->GetForecastTime();
    ServeWeather(Document({}));
    service->ObservationText.clear();
    // Over an hour past 10:53, so the five-minute rule lets this refresh through.
    platform::SetNow(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
    service->RefreshForecast();
    EXPECT_EQ(currentLoaded, 2);
    EXPECT_EQ(forecastLoaded, 1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith("The answer holds no forecast days.")) << failures[0].toStdString();
    EXPECT_EQ(service->Forecasts()->Count(), 14);
    EXPECT_EQ(service->GetForecastTime(), issued);
}

// Each row breaks one value. The failure names the day and the element. Item 0's name is changed
// before each refresh, so "kept" afterwards shows the list was not rebuilt.
TEST_F(AcuForecastPeriods, AValueThatDoesNotReadKeepsTheLastGoodForecast) {
    service->RefreshForecast();
    ASSERT_EQ(service->Forecasts()->Count(), 14);
    const QString original = QString::fromUtf8(WeatherFixture("location=16801&metric=0"));
    struct Case {
        QString from, to, reason;
    };
    // QString::replace changes every match. The rows rely on the first broken value being the one
    // reported: day 2's high of 31 and day 7's storm chance of 60.
    const Case cases[] = {
        {"<day number=\"2\">", "<day>", "Day 2 of the forecast has no readable \"number\"."},
        {"<hightemperature>31</hightemperature>", "<hightemperature>N/A</hightemperature>",
         "Day 2 of the forecast has no readable \"hightemperature\"."},
        {"<lowtemperature>18</lowtemperature>", "", "\"lowtemperature\""},
        {"<tstormprob>60</tstormprob>", "<tstormprob>sixty</tstormprob>", "Day 7 of the forecast"},
        {"<weathericon>33</weathericon>", "<weathericon/>", "\"weathericon\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        failures.clear();
        ServeWeather(QString(original).replace(c.from, c.to).toUtf8());
        service->ObservationText.clear();
        service->Forecasts()->Items(0)->SetName("kept");
        service->RefreshForecast();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains(c.reason)) << failures[0].toStdString();
        EXPECT_EQ(service->Forecasts()->Count(), 14);
        EXPECT_EQ(service->Forecasts()->Items(0)->Name(), "kept");
    }
    EXPECT_EQ(forecastLoaded, 1);
}

// Each leaf element of day 1 is removed in turn. The search ends at day 1's "</day>", so the <day>
// tag itself is never removed.
TEST_F(AcuForecastPeriods, EveryElementOfADayMayGoMissing) {
    const QString original = QString::fromUtf8(WeatherFixture("location=16801&metric=0"));
    const qsizetype start = original.indexOf("<day number=\"1\">");
    const qsizetype end = original.indexOf("</day>", start);
    static const QRegularExpression element(QStringLiteral("<(\\w+)([^>]*)>([^<]*)</\\1>"));
    for (auto it = element.globalMatch(original.mid(start, end - start)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        SCOPED_TRACE(match.captured().toStdString());
        ServeWeather(
            QString(original)
                .replace(start, end - start, original.mid(start, end - start).remove(match.captured()))
                .toUtf8());
        service->ObservationText.clear();
        failures.clear();
        const int before = forecastLoaded;
        service->RefreshForecast();
        // Either the forecast loads, or the refresh ends with a message saying which value is missing.
        if (forecastLoaded == before) {
            ASSERT_EQ(failures.size(), 1);
            EXPECT_TRUE(failures[0].contains("Day 1 of the forecast")) << failures[0].toStdString();
        } else {
            EXPECT_TRUE(failures.isEmpty());
            // At least 12 periods, since day 1 may lose one or both parts.
            EXPECT_GE(service->Forecasts()->Count(), 12);
        }
    }
}

// Where the clocks change at midnight, a forecast day still has its date: the start of that day.
TEST_F(AcuForecastPeriods, ADayWithoutMidnightStartsWhenItsClocksDo) {
    for (const MidnightGap& gap : MidnightGaps) {
        SCOPED_TRACE(gap.zone.toStdString());
        TestSeams zone;
        zone.Set(SetTestTimeZone, gap.zone);
        if (!LocalZoneIs(gap.zone))
            GTEST_SKIP() << "no time-zone data for " << gap.zone.toStdString();
        // Only day 1's obsdate is replaced, with the gap date written as M/d/yyyy.
        const QString day = QString(Day(1, Both()))
                                .replace(QRegularExpression("<obsdate>[^<]*</obsdate>"),
                                         gap.date.toString("'<obsdate>'M/d/yyyy'</obsdate>'"));
        ServeWeather(Document({day}));
        service->ObservationText.clear();
        service->RefreshForecast();
        ASSERT_EQ(service->Forecasts()->Count(), 2);
        EXPECT_EQ(service->Forecasts()->Items(0)->Timestamp, gap.date.startOfDay());
        // The night part is 18 hours of elapsed time after that start, so on a day that began at
        // 01:00 it falls at 19:00 on the clock.
        EXPECT_EQ(service->Forecasts()->Items(1)->Timestamp, gap.date.startOfDay().addSecs(18 * 3600));
    }
}
