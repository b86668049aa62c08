// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/acu/AcuDocument.h"
#include "services/core/XmlText.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Builds the path of a captured feed answer under the source tree. The names passed in are the
// file names on disk, query string included, such as "weather-data.asp?location=16801&metric=0".
QString Fixture(const QString& name) {
    return QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/acu/AcuFeed/widget/nimbrel/") + name;
}

// Records a failed open as a test failure but does not stop. It still decodes whatever was read,
// so the caller's Parse assertion is what ends the test.
QString ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return DecodeXmlText(file.readAll());
}

// Wraps ParseXmlText so the parser's own error message is printed on failure. It returns the
// result so callers can ASSERT on it and stop before reading an empty tree.
bool Parse(pugi::xml_document& doc, const QString& text) {
    QString error;
    const bool parsed = ParseXmlText(text, doc, &error);
    EXPECT_TRUE(parsed) << error.toStdString();
    return parsed;
}

} // namespace

// Integer trims surrounding spaces and takes leading zeros, so " -7 " gives -7 and "07" gives 7.
// It gives no value for empty or blank text, a decimal, a word or trailing letters. It also gives
// none for "99999999999", which is larger than the 32-bit maximum of 2147483647.
TEST(AcuReadings, IntegersFailOnEmptyOrNonNumericText) {
    EXPECT_EQ(acu::Integer("42"), 42);
    EXPECT_EQ(acu::Integer(" -7 "), -7);
    EXPECT_EQ(acu::Integer("07"), 7);
    for (const char* bad : {"", "  ", "4.5", "N/A", "12a", "99999999999"})
        EXPECT_FALSE(acu::Integer(bad)) << bad;

    // NumberText normalises digits ("08" becomes "8") and keeps a decimal as written. Text that is
    // not a finite number gives empty text; "inf" counts as not finite.
    EXPECT_EQ(acu::NumberText("08"), "8");
    EXPECT_EQ(acu::NumberText("1.6"), "1.6");
    EXPECT_EQ(acu::NumberText("calm"), "");
    EXPECT_EQ(acu::NumberText("inf"), "");
}

// Tabs and line breaks around the date are ignored. A two-digit year "21" reads as 2021. Day-first
// order, dashes, words, February 30 and a five-digit year all give an invalid QDate.
TEST(AcuReadings, DatesAreMonthDayYearWithoutTabsOrLineBreaks) {
    EXPECT_EQ(acu::MonthDayYear("12/25/2020"), QDate(2020, 12, 25));
    EXPECT_EQ(acu::MonthDayYear("\n\t\t1/2/2021\n\t"), QDate(2021, 1, 2));
    EXPECT_EQ(acu::MonthDayYear("1/2/21"), QDate(2021, 1, 2));
    for (const char* bad : {"", "25/12/2020", "12-25-2020", "Friday", "2/30/2021", "1/2/12345"})
        EXPECT_FALSE(acu::MonthDayYear(bad).isValid()) << bad;
}

// "1", "-1" and "true" in either capitalisation read as true. Everything else is false, including
// empty text and other words.
TEST(AcuReadings, Booleans) {
    for (const char* yes : {"1", "true", "True", "-1"})
        EXPECT_TRUE(acu::Boolean(yes)) << yes;
    for (const char* no : {"0", "false", "", "yes please"})
        EXPECT_FALSE(acu::Boolean(no)) << no;
}

// Reads the captured State College answer and checks at least one value from each section:
// location, current conditions, warnings, forecast days and moon phases.
TEST(AcuWeatherDocument, ReadsTheWeatherForm) {
    pugi::xml_document doc;
    ASSERT_TRUE(Parse(doc, ReadFile(Fixture("weather-data.asp?location=16801&metric=0"))));
    const IAcuWeather root = IAcuWeather::GetWeather(doc);
    ASSERT_TRUE(root.Exists());
    EXPECT_EQ(root.GetLocal().GetCity(), "State College");
    EXPECT_EQ(root.GetLocal().GetState(), "PA");
    EXPECT_EQ(root.GetLocal().GetLat(), "40.79339");

    const IAcuCurrent cc = root.GetCurrentConditions();
    EXPECT_EQ(cc.GetObservationTime(), "10:53 AM"); // written over three lines in the document
    EXPECT_EQ(cc.GetPressure(), "30.07");
    EXPECT_EQ(cc.GetPressureState(), "Steady");
    EXPECT_EQ(cc.GetTemperature(), 33);
    EXPECT_EQ(cc.GetHumidity(), "65%");
    EXPECT_EQ(cc.GetWeatherIcon(), 7);
    EXPECT_EQ(cc.GetWindSpeed(), "14");
    EXPECT_EQ(cc.GetWindDirection(), "NNW");

    EXPECT_EQ(root.GetWatchWarnAreas().GetUrl(),
              "http://www.accuweather.com/watches-warnings.asp?partner=nimbrel&zipcode=16801");
    // The warnings section in this fixture gives a URL yet does not read as active.
    EXPECT_FALSE(root.GetWatchWarnAreas().GetIsActive());

    const IAcuDays days = root.GetForecast().GetDay();
    // The fixture holds seven forecast days. Index 7 is one past the end and yields a day that
    // does not exist rather than failing. In the same way, moon phase 5 of 2 reads as empty text.
    ASSERT_EQ(days.Count(), 7);
    EXPECT_EQ(days[0].GetNumber(), 1);
    EXPECT_EQ(days[1].GetDayCode(), "Tuesday");
    EXPECT_EQ(days[2].GetObsDate(), QDate(2026, 12, 16)); // between line breaks and tabs
    EXPECT_EQ(days[0].GetDaytime().GetHighTemperature(), 34);
    EXPECT_EQ(days[0].GetNighttime().GetWeatherIcon(), 19);
    EXPECT_FALSE(days[7].Exists());
    EXPECT_EQ(root.GetMoonPhases().Count(), 2);
    EXPECT_EQ(root.GetMoonPhases().GetText(0), "Waxing Crescent");
    EXPECT_EQ(root.GetMoonPhases().GetText(5), "");
}

// The document is built inline. Elements that are missing and elements that are present but empty
// both read as empty text, or as a number with no value.
TEST(AcuWeatherDocument, MissingElementsReadEmptyAndNumbersFail) {
    pugi::xml_document doc;
    ASSERT_TRUE(Parse(doc, "<adc_database><currentconditions><temperature/></currentconditions>"
                           "<watchwarnareas isactive='1'/><forecast><day><daytime/></day></forecast>"
                           "</adc_database>"));
    const IAcuWeather root = IAcuWeather::GetWeather(doc);
    EXPECT_FALSE(root.GetLocal().Exists());
    EXPECT_EQ(root.GetLocal().GetCity(), "");
    // <temperature/> is present but empty and realfeel is absent entirely; neither gives a number.
    EXPECT_FALSE(root.GetCurrentConditions().GetTemperature());
    EXPECT_FALSE(root.GetCurrentConditions().GetRealFeel());
    EXPECT_EQ(root.GetCurrentConditions().GetPressureState(), "");
    // Active without an address is not active.
    EXPECT_FALSE(root.GetWatchWarnAreas().GetIsActive());
    // Indexing IAcuDays yields an AcuDay. Here the one <day> holds only an empty <daytime>, so its
    // number, date and high are all empty and its nighttime does not exist.
    const AcuDay day = root.GetForecast().GetDay()[0];
    EXPECT_FALSE(day.GetNumber());
    EXPECT_FALSE(day.GetObsDate().isValid());
    EXPECT_FALSE(day.GetDaytime().GetHighTemperature());
    EXPECT_FALSE(day.GetNighttime().Exists());
    EXPECT_EQ(root.GetMoonPhases().Count(), 0);

    pugi::xml_document other;
    // A document whose root is another element is neither the weather form nor the search form. An
    // empty document, even a temporary one, is neither either.
    ASSERT_TRUE(Parse(other, "<current_observation/>"));
    EXPECT_FALSE(IAcuWeather::GetWeather(other).Exists());
    EXPECT_FALSE(IAcuSearch::GetSearch(other).Exists());
    EXPECT_FALSE(IAcuWeather::GetWeather(pugi::xml_document()).Exists());
}

TEST(AcuWeatherDocument, AnAddressCountsOnlyWhileActive) {
    // Each case pairs a <watchwarnareas> fragment with whether GetIsActive should report it.
    struct Case {
        const char* xml;
        bool active;
    };
    // Only a flag that Boolean reads as true together with a non-blank URL counts as active.
    // "True" passes through Boolean's rules. A missing flag, a "0" flag or a URL of only a space
    // each make it inactive.
    const Case cases[] = {
        {"<watchwarnareas isactive='1'><url>http://a/b</url></watchwarnareas>", true},
        {"<watchwarnareas isactive='True'><url>http://a/b</url></watchwarnareas>", true},
        {"<watchwarnareas isactive='0'><url>http://a/b</url></watchwarnareas>", false},
        {"<watchwarnareas><url>http://a/b</url></watchwarnareas>", false},
        {"<watchwarnareas isactive='1'><url> </url></watchwarnareas>", false},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(Parse(doc, QStringLiteral("<adc_database>%1</adc_database>").arg(c.xml)));
        EXPECT_EQ(IAcuWeather::GetWeather(doc).GetWatchWarnAreas().GetIsActive(), c.active) << c.xml;
    }
}

TEST(AcuSearchDocument, TheCountIsTheSumOfTheAttributes) {
    // Each case gives: locations, the number of <location> children written; count, the expected
    // Count(); and present, how many Locations(Count()) returns. In every row present is the
    // smaller of the two, e.g. 4 children with a declared 1 give 1.
    struct Case {
        const char* attributes;
        int locations;
        qint64 count;
        size_t present;
    };
    // Count adds the us, intl and extra_cities attributes, whatever the children are. "x" and "-5"
    // each add nothing: "us='-5' intl='1'" gives 1. Three attributes of 2147483647 add up to
    // 6442450941, beyond 32 bits, which is why count is a qint64.
    const Case cases[] = {
        {"us='2' intl='0' extra_cities='1'", 3, 3, 3},
        {"us='2' intl='0' extra_cities='1'", 1, 3, 1}, // declares more than it holds
        {"us='1' intl='0' extra_cities='0'", 4, 1, 1}, // holds more than it declares
        {"us='x' extra_cities='2'", 2, 2, 2},          // a count that does not read counts 0
        {"us='-5' intl='1'", 2, 1, 1},
        {"us='2147483647' intl='2147483647' extra_cities='2147483647'", 2, 3 * qint64(2147483647), 2},
    };
    for (const Case& c : cases) {
        QString xml = QStringLiteral("<adc_database><citylist %1>").arg(c.attributes);
        // The children get ids "id0", "id1" and so on, so location 0 is known to be "id0" whenever
        // any child is written.
        for (int i = 0; i < c.locations; ++i)
            xml += QStringLiteral("<location city='C%1' state='S' location='id%1'/>").arg(i);
        xml += "</citylist></adc_database>";
        pugi::xml_document doc;
        ASSERT_TRUE(Parse(doc, xml));
        const AcuCityList list = IAcuSearch::GetSearch(doc).GetCityList();
        EXPECT_EQ(list.Count(), c.count) << c.attributes;
        EXPECT_EQ(list.Locations(list.Count()).size(), c.present) << c.attributes;
        EXPECT_EQ(list.Location(0).GetLocation(), c.locations > 0 ? "id0" : "");
        // An index equal to the number of children is past the end and gives a location that does
        // not exist.
        EXPECT_FALSE(list.Location(c.locations).Exists());
    }
}

// In the captured Springfield search the fourth entry, index 3, is in Australia. Its state text
// names the country and region, and its location id is a pipe-separated code.
TEST(AcuSearchDocument, ReadsTheSearchForm) {
    pugi::xml_document doc;
    ASSERT_TRUE(Parse(doc, ReadFile(Fixture("city-find.asp?Location=Springfield"))));
    const AcuCityList list = IAcuSearch::GetSearch(doc).GetCityList();
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Location(3).GetCity(), "Springfield");
    EXPECT_EQ(list.Location(3).GetState(), "Australia (Queensland)");
    EXPECT_EQ(list.Location(3).GetLocation(), "OCN|AU|QLD|SPRINGFIELD");
}

// The feed's own published answers, where the shared folder is present.
TEST(AcuPublishedDocuments, ReadAsTheirFormsSay) {
    // The shared folder is optional, so the test skips rather than fails when it is absent.
    const QDir folder(QStringLiteral(NIMBREL_EXTERNAL_FIXTURES "/accuweather-adc"));
    if (!folder.exists())
        GTEST_SKIP() << "no published documents here";
    // Every published weather answer must have a city, a temperature and a time containing ':'. It
    // must also have 15 forecast days numbered 1 to 15 in order, each with a valid date and a
    // daytime high.
    for (const QString& name : folder.entryList({"adc_database_weather-data*.xml"})) {
        SCOPED_TRACE(name.toStdString());
        pugi::xml_document doc;
        ASSERT_TRUE(Parse(doc, ReadFile(folder.filePath(name))));
        const IAcuWeather root = IAcuWeather::GetWeather(doc);
        ASSERT_TRUE(root.Exists());
        EXPECT_FALSE(root.GetLocal().GetCity().isEmpty());
        EXPECT_TRUE(root.GetCurrentConditions().GetTemperature().has_value());
        EXPECT_TRUE(root.GetCurrentConditions().GetObservationTime().contains(':'));
        const IAcuDays days = root.GetForecast().GetDay();
        EXPECT_EQ(days.Count(), 15);
        for (int i = 0; i < days.Count(); ++i) {
            EXPECT_TRUE(days[i].GetObsDate().isValid()) << i;
            EXPECT_EQ(days[i].GetNumber(), i + 1);
            EXPECT_TRUE(days[i].GetDaytime().GetHighTemperature().has_value()) << i;
        }
        EXPECT_FALSE(root.GetWatchWarnAreas().GetIsActive());
    }
    // For each published search answer, the declared attribute total must equal the number of
    // locations actually present.
    for (const QString& name : folder.entryList({"adc_database_city-find*.xml"})) {
        SCOPED_TRACE(name.toStdString());
        pugi::xml_document doc;
        ASSERT_TRUE(Parse(doc, ReadFile(folder.filePath(name))));
        const AcuCityList list = IAcuSearch::GetSearch(doc).GetCityList();
        EXPECT_GT(list.Count(), 0);
        EXPECT_EQ(qint64(list.Locations(list.Count()).size()), list.Count());
    }
}
