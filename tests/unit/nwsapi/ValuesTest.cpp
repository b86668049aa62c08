// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataMod.h"
#include "services/nwsapi/NwsApiIcons.h"
#include "services/nwsapi/NwsApiProblem.h"
#include "services/nwsapi/NwsApiValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

using namespace nwsapi;

namespace {

// Tests the nwsapi value helpers. Measured turns a {unitCode, value} object into one fixed unit
// per quantity and refuses unknown or mismatched units; Number, Time, RoundEven and
// FahrenheitToScale are covered as well. NwsApiIcon turns icon addresses into a code, a rain
// chance and an NWS picture name, and TData's condition table is checked to map every code to the
// program's picture. Problem documents are tested for their code and text. Measure builds the
// measurement objects in the shape the API sends.
QJsonValue Measure(const char* unit, double value) {
    return QJsonObject{{"unitCode", unit}, {"value", value}};
}

} // namespace

TEST(NwsApiValues, UnitsAreConvertedAndUnknownOnesGiveNoValue) {
    struct Case {
        const char* unit;
        double value;
        nwsapi::Quantity quantity;
        std::optional<double> expected;
    };
    // From these cases, the results come out in °C, km/h, pascals, metres, degrees and percent.
    // For example, 212 °F → 100, 10 m/s → 36, 10 kt → 18.52, 1012.5 hPa → 101,250 and 5 mm →
    // 0.005. A unit belonging to a different quantity gives nothing, such as Pa read as a
    // temperature. So does a code without its prefix or in the wrong case.
    const Case cases[] = {
        {"wmoUnit:degC", 21.1, Quantity::Temperature, 21.1},
        {"unit:degC", -3, Quantity::Temperature, -3}, // the older code form
        {"wmoUnit:degF", 212, Quantity::Temperature, 100},
        {"wmoUnit:K", 273.15, Quantity::Temperature, 0},
        {"wmoUnit:km_h-1", 24.1, Quantity::Speed, 24.1},
        {"wmoUnit:m_s-1", 10, Quantity::Speed, 36},
        {"wmoUnit:kt", 10, Quantity::Speed, 18.52},
        {"wmoUnit:Pa", 101220, Quantity::Pressure, 101220},
        {"wmoUnit:hPa", 1012.5, Quantity::Pressure, 101250},
        {"wmoUnit:m", 16090, Quantity::Length, 16090},
        {"wmoUnit:mm", 5, Quantity::Length, 0.005},
        {"wmoUnit:km", 2, Quantity::Length, 2000},
        {"wmoUnit:degree_(angle)", 320, Quantity::Angle, 320},
        {"wmoUnit:percent", 43, Quantity::Percent, 43},
        // unknown, misspelt, without a prefix, of another quantity
        {"wmoUnit:degR", 500, Quantity::Temperature, std::nullopt},
        {"wmoUnit:furlong_fortnight-1", 1, Quantity::Speed, std::nullopt},
        {"degC", 20, Quantity::Temperature, std::nullopt},
        {"wmoUnit:DEGC", 20, Quantity::Temperature, std::nullopt},
        {"wmoUnit:Pa", 100000, Quantity::Temperature, std::nullopt},
        {"wmoUnit:m", 1, Quantity::Speed, std::nullopt},
        {"", 1, Quantity::Length, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const std::optional<double> got = Measured(Measure(c.unit, c.value), c.quantity);
        // Presence is asserted first, so the comparison below only dereferences when both sides
        // hold a value.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got)
            EXPECT_NEAR(*got, *c.expected, 1e-9);
    }
}

TEST(NwsApiValues, NullsAndWrongTypesGiveNoValue) {
    // A value needs an object with a string unitCode and a numeric value. A bare number, a string,
    // a null value, a numeric unitCode, a missing unitCode and an array are all refused.
    const QJsonValue values[] = {
        QJsonValue(),
        QJsonValue(QJsonValue::Null),
        QJsonValue(21.1),
        QJsonValue("21.1"),
        QJsonObject{{"unitCode", "wmoUnit:degC"}, {"value", QJsonValue::Null}},
        QJsonObject{{"unitCode", "wmoUnit:degC"}, {"value", "21.1"}},
        QJsonObject{{"unitCode", 7}, {"value", 21.1}},
        QJsonObject{{"value", 21.1}},
        QJsonArray{21.1},
    };
    for (const QJsonValue& value : values)
        EXPECT_FALSE(Measured(value, Quantity::Temperature).has_value())
            << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
    // NaN and infinity are not accepted as numbers.
    EXPECT_FALSE(Number(QJsonValue(std::nan(""))).has_value());
    EXPECT_FALSE(Number(QJsonValue(HUGE_VAL)).has_value());
    EXPECT_FALSE(Time(QJsonValue("yesterday")).isValid());
    EXPECT_FALSE(Time(QJsonValue(20240223)).isValid());
    // The offset is kept when parsing: 13:00 at -06:00 is 19:00 UTC.
    EXPECT_EQ(Time(QJsonValue("2024-02-23T13:00:00-06:00")).toUTC(),
              QDateTime(QDate(2024, 2, 23), QTime(19, 0), QTimeZone::utc()));
}

TEST(NwsApiValues, RoundingIsHalfToEven) {
    // Halves go to the even neighbour: 112.5 → 112, 113.5 → 114, -2.5 → -2. NaN gives 0.
    EXPECT_EQ(RoundEven(112.5), 112);
    EXPECT_EQ(RoundEven(113.5), 114);
    EXPECT_EQ(RoundEven(-2.5), -2);
    EXPECT_EQ(RoundEven(std::nan("")), 0);
    // The flag chooses Celsius. 72 °F → (72 - 32) × 5/9 = 22.2, which rounds to 22. Without the
    // flag the value is returned unchanged.
    EXPECT_EQ(FahrenheitToScale(72, true), 22); // round(40 x 0.555555)
    EXPECT_EQ(FahrenheitToScale(72, false), 72);
}

TEST(NwsApiIcons, AddressesGiveTheCodeShownAndItsNwsPictureName) {
    struct Case {
        const char* address;
        bool night;
        const char* code;
        int chance;
        const char* name;
    };
    // As the cases show: "night" in the address sets the night flag and adds an "n" to the name.
    // With two codes, a weather code wins over a sky code, and a known code wins over an unknown
    // one. The chance is the larger of the two given. Upper case is folded to lower case. A chance
    // that is not a number counts as 0. An unknown time of day, a missing code or a non-address
    // gives an empty code.
    const Case cases[] = {
        {"https://api.weather.gov/icons/land/day/few?size=medium", false, "few", 0, "few"},
        {"https://api.weather.gov/icons/land/night/skc?size=medium", true, "skc", 0, "nskc"},
        {"https://api.weather.gov/icons/land/day/tsra_sct,30/tsra_sct,50?size=medium", false, "tsra_sct", 50,
         "scttsra"},
        {"https://api.weather.gov/icons/land/night/tsra,40/tsra,30?size=medium", true, "tsra", 40, "ntsra"},
        {"https://api.weather.gov/icons/land/night/bkn/rain_showers,20?size=medium", true, "rain_showers", 20,
         "nshra"},
        {"https://api.weather.gov/icons/land/day/rain_showers,20/bkn", false, "rain_showers", 20, "shra"},
        {"https://api.weather.gov/icons/land/day/tsra_hi,20?size=small", false, "tsra_hi", 20, "hi_tsra"},
        {"https://api.weather.gov/icons/land/day/TSRA_SCT,30", false, "tsra_sct", 30, "scttsra"},
        {"https://api.weather.gov/icons/land/day/volcano,90/rain,10", false, "rain", 10,
         "ra"}, // the known one
        {"https://api.weather.gov/icons/land/day/volcano", false, "volcano", 0, ""},
        {"https://api.weather.gov/icons/land/dusk/skc", false, "", 0, ""},
        {"https://api.weather.gov/icons/land/day", false, "", 0, ""},
        {"https://api.weather.gov/icons/land/day/rain,lots", false, "rain", 0, "ra"},
        {"", false, "", 0, ""},
        {"not an address at all", false, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const NwsApiIcon icon = NwsApiIcon::FromAddress(c.address);
        EXPECT_EQ(icon.night, c.night);
        EXPECT_EQ(icon.code, c.code);
        EXPECT_EQ(icon.chance, c.chance);
        EXPECT_EQ(icon.name, c.name);
        // FileName is the name plus ".png", or empty when there is no name.
        EXPECT_EQ(icon.FileName(), QString(c.name).isEmpty() ? QString() : QString(c.name) + ".png");
    }
}

// The window finds the picture through the condition table (the live service counts as the NWS there): every
// code of the API, by day and by night, reaches the program's picture for it.
TEST(NwsApiIcons, EveryCodeReachesTheProgramsPictureByDayAndNight) {
    TData data;
    // Service 0 is selected so the condition table is read for the NWS.
    ASSERT_TRUE(data.SelectService(0));
    // Each code with its expected day and night picture numbers. Where both are equal, the picture
    // has no night form.
    const QList<std::tuple<const char*, int, int>> pictures = {
        {"skc", 0, 1},
        {"few", 2, 3},
        {"sct", 4, 5},
        {"bkn", 6, 7},
        {"ovc", 8, 9},
        {"wind_skc", 15, 16},
        {"wind_few", 15, 16},
        {"wind_sct", 15, 16},
        {"wind_bkn", 15, 16},
        {"wind_ovc", 15, 16},
        {"snow", 34, 35},
        {"rain_snow", 31, 31},
        {"rain_sleet", 30, 30},
        {"snow_sleet", 29, 29},
        {"fzra", 28, 28},
        {"rain_fzra", 28, 28},
        {"snow_fzra", 53, 53},
        {"sleet", 29, 29},
        {"rain", 36, 37},
        {"rain_showers", 20, 21},
        {"rain_showers_hi", 20, 21},
        {"tsra", 22, 23},
        {"tsra_sct", 24, 25},
        {"tsra_hi", 24, 25},
        {"tornado", 48, 48},
        {"hurricane", 50, 50},
        {"tropical_storm", 49, 49},
        {"dust", 14, 14},
        {"smoke", 13, 13},
        {"haze", 12, 12},
        {"hot", 17, 17},
        {"cold", 18, 18},
        {"blizzard", 46, 46},
        {"fog", 10, 11},
    };
    for (const auto& [code, day, night] : pictures) {
        EXPECT_EQ(data.ConditionIconFile(NwsApiIcon::NameFor(code, false)), QString::number(day) + ".PNG")
            << code;
        EXPECT_EQ(data.ConditionIconFile(NwsApiIcon::NameFor(code, true)), QString::number(night) + ".PNG")
            << code;
    }
    // volcano has no NWS picture name (see the icon test), yet the table still reaches 54.PNG for
    // it.
    EXPECT_EQ(data.ConditionIconFile(NwsApiIcon::NameFor("volcano", false)), "54.PNG");
}

TEST(NwsApiProblem, TitleAndDetailMakeTheText) {
    const auto invalid =
        NwsApiProblem::Read(R"({"correlationId": "x", "title": "Data Unavailable For Requested Point",
        "type": "https://api.weather.gov/problems/InvalidPoint", "status": 404,
        "detail": "Unable to provide data for requested point 90,120.5517605"})");
    ASSERT_TRUE(invalid);
    // Code is the last segment of the problem type address; with no type it is empty.
    EXPECT_EQ(invalid->Code(), "InvalidPoint");
    EXPECT_EQ(invalid->status, 404);
    // Text joins the title and detail with ". ". Without a detail, the message of the first
    // parameter error is used instead.
    EXPECT_EQ(
        invalid->Text(),
        "Data Unavailable For Requested Point. Unable to provide data for requested point 90,120.5517605");
    const auto parameters = NwsApiProblem::Read(R"({"parameterErrors": [{"parameter": "query.limit",
        "message": "Query parameter \"limit\" is not recognized"}], "title": "Bad Request", "status": 400})");
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->Text(), "Bad Request. Query parameter \"limit\" is not recognized");
    const auto titleOnly = NwsApiProblem::Read(R"({"title": "Bad Request", "status": 400})");
    ASSERT_TRUE(titleOnly);
    EXPECT_EQ(titleOnly->Text(), "Bad Request");
    EXPECT_EQ(titleOnly->Code(), "");
    const auto longDetail = NwsApiProblem::Read("{\"detail\": \"" + QByteArray(5000, 'x') + "\"}");
    ASSERT_TRUE(longDetail);
    // A 5,000-character detail is cut so the whole text is 300 characters.
    EXPECT_EQ(longDetail->Text().size(), 300);
    // Empty, HTML, an empty object, a non-string title, an array and cut-off JSON all give no
    // problem.
    for (const char* body :
         {"", "<HTML>Access Denied</HTML>", "{}", R"({"title": 7})", "[\"title\"]", "{\"title\""})
        EXPECT_FALSE(NwsApiProblem::Read(body)) << body;
}
