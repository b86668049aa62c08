// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/DateTexts.h"
#include "support/TestSeams.h"
#include "support/TestTimeZone.h"

#include <gtest/gtest.h>

// An advisory's date-only time on a day whose midnight the clocks skip is written as the date alone and read
// back as that day's first moment, so the history keeps and expires it like any other.
TEST(DateTexts, ADateOnlyTimeOfADayWithoutMidnightReadsBack) {
    for (const MidnightGap& gap : MidnightGaps) {
        SCOPED_TRACE(gap.zone.toStdString());
        TestSeams seams;
        seams.Set(SetTestTimeZone, gap.zone);
        if (!LocalZoneIs(gap.zone))
            GTEST_SKIP() << "no time-zone data for " << gap.zone.toStdString();
        const QDateTime start = gap.date.startOfDay();
        const QString text = HistoryTimeText(start);
        EXPECT_FALSE(text.contains(':')) << text.toStdString(); // the date alone
        EXPECT_EQ(ParseHistoryTime(text), start);
        EXPECT_FALSE(SystemDateTimeText(start).contains(':'));
    }
}
