// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocalDates.h"
#include "platform/DayCount.h"
#include "support/TestSeams.h"
#include "support/TestTimeZone.h"

#include <gtest/gtest.h>

// Where midnight does not exist, a date becomes the first moment of its day; the clock time the clocks skip
// becomes the one after the skip.
TEST(LocalDates, ADayWithoutMidnightStartsWhenTheClocksJump) {
    // Each entry names a zone and a date whose clocks jump at midnight; the expected start at
    // 01:00 shows the jump is one hour.
    for (const MidnightGap& gap : MidnightGaps) {
        SCOPED_TRACE(gap.zone.toStdString());
        TestSeams seams;
        seams.Set(SetTestTimeZone, gap.zone);
        // The zone is only checked after it is set, because a system without its data keeps
        // another zone. The skip ends the whole test, not just this entry.
        if (!LocalZoneIs(gap.zone))
            GTEST_SKIP() << "no time-zone data for " << gap.zone.toStdString();
        const QDateTime start = platform::LocalDateTime(gap.date, QTime(0, 0));
        ASSERT_TRUE(start.isValid());
        EXPECT_EQ(start, gap.date.startOfDay());
        EXPECT_EQ(start.date(), gap.date);
        EXPECT_EQ(start.time(), QTime(1, 0));
        EXPECT_TRUE(platform::IsStartOfDay(start));
        // A time inside the skipped hour moves forward by the jump: 00:30 becomes 01:30.
        EXPECT_EQ(platform::LocalDateTime(gap.date, QTime(0, 30)).time(), QTime(1, 30));
        EXPECT_EQ(platform::LocalDateTime(gap.date, QTime(13, 15)), QDateTime(gap.date, QTime(13, 15)));
        EXPECT_FALSE(platform::IsStartOfDay(QDateTime(gap.date, QTime(13, 15))));
        // Noon minus half a day is midnight by count, and FromDayCount follows the same rule as
        // LocalDateTime, landing at 01:00.
        EXPECT_EQ(platform::FromDayCount(platform::ToDayCount(QDateTime(gap.date, QTime(12, 0))) - 0.5),
                  start);
    }
}

TEST(LocalDates, AnOrdinaryDayStartsAtMidnight) {
    TestSeams seams;
    seams.Set(SetTestTimeZone, QByteArray("America/New_York"));
    const QDate day(2026, 12, 12);
    EXPECT_EQ(platform::LocalDateTime(day, QTime(0, 0)), QDateTime(day, QTime(0, 0)));
    EXPECT_TRUE(platform::IsStartOfDay(QDateTime(day, QTime(0, 0))));
    // A UTC midnight also counts, so the check is made in the value's own time spec.
    EXPECT_TRUE(platform::IsStartOfDay(QDateTime(day, QTime(0, 0), Qt::UTC)));
    EXPECT_FALSE(platform::IsStartOfDay(QDateTime(day, QTime(0, 0, 1))));
    // Invalid inputs give false or an invalid result rather than a guessed moment.
    EXPECT_FALSE(platform::IsStartOfDay(QDateTime()));
    EXPECT_FALSE(platform::LocalDateTime(QDate(), QTime(0, 0)).isValid());
    EXPECT_FALSE(platform::LocalDateTime(day, QTime()).isValid());
}
