// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/XsdDateTime.h"
#include "support/TestSeams.h"
#include "support/TestTimeZone.h"

#include <gtest/gtest.h>

// A date-time written without a zone at a midnight the local clocks skip still reads: the day's first moment.
TEST(XsdDateTime, ALocalMidnightTheClocksSkipIsTheStartOfTheDay) {
    for (const MidnightGap& gap : MidnightGaps) {
        SCOPED_TRACE(gap.zone.toStdString());
        TestSeams seams;
        seams.Set(SetTestTimeZone, gap.zone);
        if (!LocalZoneIs(gap.zone))
            GTEST_SKIP() << "no time-zone data for " << gap.zone.toStdString();
        const QString day = gap.date.toString(Qt::ISODate);
        EXPECT_EQ(ParseXsdDateTime(day + "T00:00:00"), gap.date.startOfDay());
        EXPECT_EQ(ParseXsdDateTime(day + "T12:00:00"), QDateTime(gap.date, QTime(12, 0)));
        EXPECT_EQ(ParseXsdDateTime(day + "T00:00:00Z"), QDateTime(gap.date, QTime(0, 0), Qt::UTC));
        EXPECT_FALSE(ParseXsdDateTime(day + "T25:00:00").isValid());
    }
}
