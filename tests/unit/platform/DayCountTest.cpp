// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DayCount.h"
#include "platform/Clock.h"
#include "support/TestSeams.h"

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
    EXPECT_FALSE(platform::SetNow(fixed).isValid());
    EXPECT_EQ(platform::Now(), fixed);
    EXPECT_EQ(platform::SetNow(QDateTime()), fixed);
    EXPECT_LE(std::abs(platform::Now().secsTo(QDateTime::currentDateTime())), 2);
}

TEST(TestSeams, RestoreWhatWasThereBeforeTheFirstSetInReverseOrder) {
    const QDateTime first(QDate(2026, 3, 1), QTime(10, 20));
    const QDateTime second = first.addDays(1);
    {
        TestSeams seams;
        seams.Set(platform::SetNow, first);
        seams.Set(platform::SetNow, second);
        EXPECT_EQ(platform::Now(), second);
        platform::SetNow(second.addDays(1)); // moved directly in the middle of a test
    }
    EXPECT_LE(std::abs(platform::Now().secsTo(QDateTime::currentDateTime())), 2);
}
