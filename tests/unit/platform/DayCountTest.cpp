// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DayCount.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

TEST(DayCount, KnownDatesConvertBothWays) {
    struct Case {
        QDateTime value;
        double days;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5},
        {QDateTime(QDate(2026, 12, 12), QTime(6, 0)), 46368.25},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(platform::ToDayCount(c.value), c.days) << c.value.toString().toStdString();
        EXPECT_EQ(platform::FromDayCount(c.days), c.value) << c.days;
    }
}

TEST(DayCount, NonsenseGivesAnInvalidDate) {
    EXPECT_FALSE(platform::FromDayCount(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(platform::FromDayCount(1e300).isValid());
}

TEST(Clock, TestsCanFixNow) {
    const QDateTime fixed(QDate(2026, 3, 1), QTime(10, 20));
    platform::SetNow(fixed);
    EXPECT_EQ(platform::Now(), fixed);
    platform::SetNow(QDateTime());
    EXPECT_LE(std::abs(platform::Now().secsTo(QDateTime::currentDateTime())), 2);
}
