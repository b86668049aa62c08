// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"
#include "services/twc/TwcDates.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The user's locale for one test, and the clock fixed in December 2026.
class TwcDates : public ::testing::Test {
protected:
    // Every test in this fixture sees the same current time, so results that depend on today's
    // date do not change from run to run.
    TwcDates() { platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(10, 0))); }
    // Restores the locale that was default when the fixture was built, and passes an invalid
    // QDateTime back to SetNow, so the next test inherits neither this test's locale nor its time.
    ~TwcDates() override {
        QLocale::setDefault(previous_);
        platform::SetNow(QDateTime());
    }
    void UseLocale(QLocale::Language language, QLocale::Territory territory) {
        QLocale::setDefault(QLocale(language, territory));
    }

private:
    // A default-constructed QLocale copies the default locale in force at construction, which is
    // before any UseLocale call.
    QLocale previous_;
};

} // namespace

// The feed writes month first; a day-first or a year-first locale reads the same date and shows it its way.
TEST_F(TwcDates, ObservationTextUnderMonthFirstAndDayFirstLocales) {
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* shown;
    };
    // The shown column is each locale's short date for 14 June 2007: US M/d/yy, UK dd/MM/yyyy,
    // German dd.MM.yy, Swedish yyyy-MM-dd.
    const Case cases[] = {
        {QLocale::English, QLocale::UnitedStates, "6/14/07"},
        {QLocale::English, QLocale::UnitedKingdom, "14/06/2007"},
        {QLocale::German, QLocale::Germany, "14.06.07"},
        {QLocale::Swedish, QLocale::Sweden, "2007-06-14"},
    };
    for (const Case& c : cases) {
        UseLocale(c.language, c.territory);
        // The same month-first feed text is read under every locale, so ReadFeedDate must not
        // depend on the default locale.
        const QDate date = twc::ReadFeedDate("6/14/07 3:15 PM EDT");
        EXPECT_EQ(date, QDate(2007, 6, 14)) << c.shown;
        // At midnight DateTimeText shows no time, so the result is the locale's short date alone.
        EXPECT_EQ(twc::DateTimeText(QDateTime(date, QTime(0, 0))), c.shown);
    }
}

TEST_F(TwcDates, FeedDatesAndTimes) {
    struct Case {
        const char* text;
        QDateTime expected;
    };
    // Hour 12 is the edge case: "12:05 AM" gives 00:05 and "12:05 PM" gives 12:05. A 24-hour time
    // is accepted, and a missing or unreadable time ("noon") falls back to midnight. Two-digit
    // "99" gives 1999 but "75" gives 2075, and a four-digit year is taken as written. Day-first,
    // ISO, year-less, empty and "N/A" texts all give an invalid QDateTime.
    const Case cases[] = {
        {"4/21/05 5:03 PM EDT", QDateTime(QDate(2005, 4, 21), QTime(17, 3))},
        {"3/27/13 10:08 AM EDT", QDateTime(QDate(2013, 3, 27), QTime(10, 8))},
        {"12/12/26 12:05 AM EST", QDateTime(QDate(2026, 12, 12), QTime(0, 5))},
        {"12/12/26 12:05 PM EST", QDateTime(QDate(2026, 12, 12), QTime(12, 5))},
        {"12/12/26 17:45", QDateTime(QDate(2026, 12, 12), QTime(17, 45))},
        {"12/12/26", QDateTime(QDate(2026, 12, 12), QTime(0, 0))},
        {"12/12/26 noon", QDateTime(QDate(2026, 12, 12), QTime(0, 0))},
        {"1/2/99 1:00 AM", QDateTime(QDate(1999, 1, 2), QTime(1, 0))},
        {"1/2/75 1:00 AM", QDateTime(QDate(2075, 1, 2), QTime(1, 0))},
        {"1/2/2001 1:00 AM", QDateTime(QDate(2001, 1, 2), QTime(1, 0))},
        {"", QDateTime()},
        {"N/A", QDateTime()},
        {"14/6/07 3:15 PM", QDateTime()},
        {"2007-06-14 3:15 PM", QDateTime()},
        {"6/14 3:15 PM", QDateTime()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(twc::ReadFeedDateTime(c.text), c.expected) << c.text;
}

TEST_F(TwcDates, DateTimeTextShowsATimeOnlyWhenThereIsOne) {
    UseLocale(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(twc::DateTimeText(QDateTime(QDate(2026, 12, 12), QTime(0, 0))), "12/12/26");
    const QString evening = twc::DateTimeText(QDateTime(QDate(2026, 12, 12), QTime(17, 3)));
    // Only the start and the end are checked, which leaves unchecked whatever separates the
    // seconds from "PM".
    EXPECT_TRUE(evening.startsWith("12/12/26 5:03:00")) << evening.toStdString();
    EXPECT_TRUE(evening.endsWith("PM")) << evening.toStdString();
    // An invalid QDateTime gives an empty string, not a placeholder.
    EXPECT_EQ(twc::DateTimeText(QDateTime()), "");
}

TEST_F(TwcDates, HeadlineExpiryAfterTheMonthsAbbreviation) {
    const QDate june20(2008, 6, 20);
    struct Case {
        const char* headline;
        bool named;
        QDateTime expires;
    };
    // named reports whether the reference month's upper-case abbreviation was found; expires is
    // read from what follows it. "JUNCTION" does not hide the later "JUN 22", whereas a July date
    // and a lower-case "jun" are not named. A named month followed by no readable date or by an
    // impossible day (JUN 31) gives an invalid expiry, and a date without a time gives midnight.
    const Case cases[] = {
        {"SEVERE THUNDERSTORM WARNING UNTIL JUN 14 2008 08:00 PM EDT", true,
         QDateTime(QDate(2008, 6, 14), QTime(20, 0))},
        {"FLOOD WATCH UNTIL JUN 21 2008 12:15 AM EDT", true, QDateTime(QDate(2008, 6, 21), QTime(0, 15))},
        {"JUNCTION CITY FLOOD WARNING UNTIL JUN 22 2008 10:00 AM CDT", true,
         QDateTime(QDate(2008, 6, 22), QTime(10, 0))},
        {"HEAT ADVISORY UNTIL JUN 23 2008", true, QDateTime(QDate(2008, 6, 23), QTime(0, 0))},
        {"HEAT ADVISORY UNTIL JUL 01 2008 08:00 PM EDT", false, QDateTime()},
        {"HEAT ADVISORY UNTIL jun 23 2008 08:00 PM EDT", false, QDateTime()},
        {"HEAT ADVISORY IN EFFECT", false, QDateTime()},
        {"", false, QDateTime()},
        {"HEAT ADVISORY UNTIL JUN EVENING", true, QDateTime()},
        {"HEAT ADVISORY UNTIL JUN 31 2008 08:00 PM EDT", true, QDateTime()},
    };
    for (const Case& c : cases) {
        const twc::HeadlineExpiry e = twc::ReadHeadlineExpiry(c.headline, june20);
        EXPECT_EQ(e.named, c.named) << c.headline;
        EXPECT_EQ(e.expires, c.expires) << c.headline;
    }
    // Months are numbered from 1, and a number outside 1 to 12 gives an empty string.
    EXPECT_EQ(twc::MonthAbbreviation(1), "JAN");
    EXPECT_EQ(twc::MonthAbbreviation(12), "DEC");
    EXPECT_EQ(twc::MonthAbbreviation(13), "");
}
