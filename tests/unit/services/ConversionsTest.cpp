// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/Conversions.h"

#include <gtest/gtest.h>

TEST(Conversions, CoordinateNormalisation) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"39.75N", "39.75"},
        {"104.87W", "-104.87"},
        {"33.94S", "-33.94"},
        {"151.17E", "151.17"},
        {"42.3601", "42.3601"},      // already decimal: nothing changes
        {"-71.0589", "-71.0589"},    // the last "." at position 4
        {"-104.875", "-104.875"},    // ... and at position 5: still kept
        {"39 45'12.34N", "39 4512"}, // seconds lose their fraction, the "'" goes, N goes
        {"104 52'18.90W", "-104 5218"},
        {"39 45'12N", "39 4512"},      // no fraction to drop
        {"12 34'56'78", "12 3456'78"}, // only the first "'" goes
        {"N", ""},
        {"W", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeCoordinate(c.input), c.expected) << c.input;
}

TEST(Conversions, MilesToKilometresRoundsHalvesToEven) {
    const struct {
        const char* miles;
        const char* kilometres;
    } cases[] = {
        {"0", "0"},
        {"1", "2"},   // 1.60944
        {"5", "8"},   // 8.0472
        {"10", "16"}, // 16.0944
        {"12", "19"}, // 19.31328
        {"100", "161"},
        {"-3", "-5"},  // -4.82832
        {"7.5", "12"}, // 12.0708
        {" 10 ", "16"},
        // Inputs whose product is exactly a half: it goes to the even neighbour.
        {"0.310667064320509", "0"},   // 0.5
        {"0.93200119296152695", "2"}, // 1.5
        {"1.5533353216025449", "2"},  // 2.5
        {"2.1746694502435631", "4"},  // 3.5
        {"2.796003578884581", "4"},   // 4.5
        // Not a number: the text comes back unchanged.
        {"NA", "NA"},
        {"", ""},
        {"calm", "calm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MilesToKilometresText(c.miles), c.kilometres) << c.miles;
}

TEST(Conversions, StationPageDegreesAndMinutesBecomeDecimalDegrees) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"42.22'N", "42.3667"}, // 42 degrees 22 minutes, not 42.22 degrees
        {"71.01'W", "-71.0167"},
        {"33.52'S", "-33.8667"},
        {"151.12'E", "151.2"},
        {"42.22'30\"N", "42.375"}, // with seconds
        {"42.00'N", "42"},
        {"42.22", "42.22"}, // already decimal: unchanged
        {"-71.01056", "-71.01056"},
        {"42.75'N", "42.75'N"}, // no such minute: unchanged
        {"95.00'N", "95.00'N"}, // no such latitude
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DegreesMinutesToDecimal(c.input), c.expected) << c.input;
}

TEST(Conversions, DecimalDegreesBecomeDegreesAndMinutesForTheObservatory) {
    const struct {
        const char* input;
        const char* degrees;
        const char* minutes;
    } cases[] = {
        {"-104.87", "-104", "52"}, {"39.75", "39", "45"}, {"42.3667", "42", "22"},   {"-0.5", "-0", "30"},
        {"42.999", "43", "00"},    {"42", "42", "00"},    {"abc.defg", "abc", "de"}, // no number: split at
                                                                                     // the point as written
    };
    for (const auto& c : cases) {
        const auto [degrees, minutes] = DecimalToDegreesMinutes(c.input);
        EXPECT_EQ(degrees, c.degrees) << c.input;
        EXPECT_EQ(minutes, c.minutes) << c.input;
    }
}
