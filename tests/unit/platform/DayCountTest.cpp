// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DayCount.h"
#include "platform/Clock.h"
#include "support/TestSeams.h"

#include <QTimeZone>
#include <gtest/gtest.h>

TEST(DayCount, KnownDatesConvertBothWays) {
    struct Case {
        QDateTime value;
        double days;
    };
    // Each case is checked both ways. Day 0 is 1899-12-30 at midnight and the fraction is the time
    // of day, so 2.5 is two days later at noon. For the negative count -1.25, the whole part picks
    // the date 1899-12-29 and the quarter still runs forward from that midnight to 06:00; it does
    // not go back to 1899-12-28 18:00.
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

// A NaN or a count far outside any date gives an invalid QDateTime rather than a clamped one.
TEST(DayCount, NonsenseGivesAnInvalidDate) {
    EXPECT_FALSE(platform::FromDayCount(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(platform::FromDayCount(1e300).isValid());
}

// SetNow returns the fixed time it replaces, which is invalid when none was set. Setting an
// invalid time removes the fix, so Now() follows the real clock again.
TEST(Clock, TestsCanFixNow) {
    const QDateTime fixed(QDate(2026, 3, 1), QTime(10, 20));
    EXPECT_FALSE(platform::SetNow(fixed).isValid());
    EXPECT_EQ(platform::Now(), fixed);
    EXPECT_EQ(platform::SetNow(QDateTime()), fixed);
    // Two seconds of slack let the test run slowly without failing.
    EXPECT_LE(std::abs(platform::Now().secsTo(QDateTime::currentDateTime())), 2);
}

TEST(TestSeams, RestoreWhatWasThereBeforeTheFirstSetInReverseOrder) {
    const QDateTime first(QDate(2026, 3, 1), QTime(10, 20));
    const QDateTime second = first.addDays(1);
    {
        // TestSeams keeps what each setter returned on its first Set and puts it back when it is
        // destroyed. Here that is "no fixed time", so both Sets and the direct change below are
        // undone.
        TestSeams seams;
        seams.Set(platform::SetNow, first);
        seams.Set(platform::SetNow, second);
        EXPECT_EQ(platform::Now(), second);
        // This call bypasses the seams, yet the clock is still restored, because the value put
        // back is the one from before the first Set, not the last one set.
        platform::SetNow(second.addDays(1)); // moved directly in the middle of a test
    }
    EXPECT_LE(std::abs(platform::Now().secsTo(QDateTime::currentDateTime())), 2);
}

// A full date and time with seconds is accepted, with an optional Z or a ±hh:mm offset; without a
// zone it is local time. The rejected inputs show a date alone, a space separator, an impossible
// date, missing seconds, an offset without its colon and trailing text.
TEST(Clock, ACommandLineSettingReadsWithOrWithoutItsZone) {
    const QDateTime utc = platform::ParseClockSetting("2024-02-23T19:28:40Z");
    EXPECT_EQ(utc, QDateTime(QDate(2024, 2, 23), QTime(19, 28, 40), QTimeZone::utc()));
    const QDateTime central = platform::ParseClockSetting("2024-02-23T13:28:40-06:00");
    EXPECT_EQ(central.toUTC(), utc);
    const QDateTime local = platform::ParseClockSetting("2024-02-23T13:28:40");
    EXPECT_EQ(local, QDateTime(QDate(2024, 2, 23), QTime(13, 28, 40)));
    for (const char* bad :
         {"", "2024-02-23", "2024-02-23 13:28:40", "2024-02-30T13:28:40", "2024-02-23T13:28",
          "2024-02-23T13:28:40+0600", "2024-02-23T13:28:40Zjunk", "tomorrow"})
        EXPECT_FALSE(platform::ParseClockSetting(bad).isValid()) << bad;
}
