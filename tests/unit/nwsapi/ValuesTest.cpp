// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiIcons.h"
#include "services/nwsapi/NwsApiProblem.h"
#include "services/nwsapi/NwsApiValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>

using namespace nwsapi;

namespace {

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
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got)
            EXPECT_NEAR(*got, *c.expected, 1e-9);
    }
}

TEST(NwsApiValues, NullsAndWrongTypesGiveNoValue) {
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
    EXPECT_FALSE(Number(QJsonValue(std::nan(""))).has_value());
    EXPECT_FALSE(Number(QJsonValue(HUGE_VAL)).has_value());
    EXPECT_FALSE(Time(QJsonValue("yesterday")).isValid());
    EXPECT_FALSE(Time(QJsonValue(20240223)).isValid());
    EXPECT_EQ(Time(QJsonValue("2024-02-23T13:00:00-06:00")).toUTC(),
              QDateTime(QDate(2024, 2, 23), QTime(19, 0), QTimeZone::utc()));
}

TEST(NwsApiValues, RoundingIsHalfToEven) {
    EXPECT_EQ(RoundEven(112.5), 112);
    EXPECT_EQ(RoundEven(113.5), 114);
    EXPECT_EQ(RoundEven(-2.5), -2);
    EXPECT_EQ(RoundEven(std::nan("")), 0);
    EXPECT_EQ(FahrenheitToScale(72, true), 22); // round(40 x 0.555555)
    EXPECT_EQ(FahrenheitToScale(72, false), 72);
}

TEST(NwsApiIcons, CodesMapToTheProgramsPicturesByDayAndNight) {
    struct Case {
        const char* address;
        bool night;
        const char* code;
        int chance, picture;
    };
    const Case cases[] = {
        {"https://api.weather.gov/icons/land/day/few?size=medium", false, "few", 0, 2},
        {"https://api.weather.gov/icons/land/night/skc?size=medium", true, "skc", 0, 1},
        {"https://api.weather.gov/icons/land/day/tsra_sct,30/tsra_sct,50?size=medium", false, "tsra_sct", 50,
         24},
        {"https://api.weather.gov/icons/land/night/tsra,40/tsra,30?size=medium", true, "tsra", 40, 23},
        {"https://api.weather.gov/icons/land/night/bkn/rain_showers,20?size=medium", true, "rain_showers", 20,
         21},
        {"https://api.weather.gov/icons/land/day/rain_showers,20/bkn", false, "rain_showers", 20, 20},
        {"https://api.weather.gov/icons/land/day/tsra_hi,20?size=small", false, "tsra_hi", 20, 24},
        {"https://api.weather.gov/icons/land/day/snow_fzra", false, "snow_fzra", 0, 53},
        {"https://api.weather.gov/icons/land/night/fog", true, "fog", 0, 11},
        {"https://api.weather.gov/icons/land/day/blizzard,100", false, "blizzard", 100, 46},
        {"https://api.weather.gov/icons/land/day/volcano,90/rain,10", false, "rain", 10, 36}, // the known one
        {"https://api.weather.gov/icons/land/day/volcano", false, "volcano", 0, NwsApiIcon::NotAvailable},
        {"https://api.weather.gov/icons/land/dusk/skc", false, "", 0, NwsApiIcon::NotAvailable},
        {"https://api.weather.gov/icons/land/day", false, "", 0, NwsApiIcon::NotAvailable},
        {"", false, "", 0, NwsApiIcon::NotAvailable},
        {"not an address at all", false, "", 0, NwsApiIcon::NotAvailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const NwsApiIcon icon = NwsApiIcon::FromAddress(c.address);
        EXPECT_EQ(icon.night, c.night);
        EXPECT_EQ(icon.code, c.code);
        EXPECT_EQ(icon.chance, c.chance);
        EXPECT_EQ(icon.picture, c.picture);
    }
    EXPECT_EQ(NwsApiIcon::FileName(24), "nwsapi-24.png");
}

TEST(NwsApiProblem, TitleAndDetailMakeTheText) {
    const auto invalid =
        NwsApiProblem::Read(R"({"correlationId": "x", "title": "Data Unavailable For Requested Point",
        "type": "https://api.weather.gov/problems/InvalidPoint", "status": 404,
        "detail": "Unable to provide data for requested point 90,120.5517605"})");
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->Code(), "InvalidPoint");
    EXPECT_EQ(invalid->status, 404);
    EXPECT_EQ(
        invalid->Text(),
        "Data Unavailable For Requested Point. Unable to provide data for requested point 90,120.5517605");
    const auto titleOnly = NwsApiProblem::Read(R"({"title": "Bad Request", "status": 400})");
    ASSERT_TRUE(titleOnly);
    EXPECT_EQ(titleOnly->Text(), "Bad Request");
    EXPECT_EQ(titleOnly->Code(), "");
    const auto longDetail = NwsApiProblem::Read("{\"detail\": \"" + QByteArray(5000, 'x') + "\"}");
    ASSERT_TRUE(longDetail);
    EXPECT_EQ(longDetail->Text().size(), 300);
    for (const char* body :
         {"", "<HTML>Access Denied</HTML>", "{}", R"({"title": 7})", "[\"title\"]", "{\"title\""})
        EXPECT_FALSE(NwsApiProblem::Read(body)) << body;
}
