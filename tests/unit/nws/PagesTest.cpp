// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/ServiceError.h"
#include "services/core/TextFile.h"
#include "services/nws/ForecastStrings.h"
#include "services/nws/NcdcPages.h"
#include "services/nws/NwsSunMoonPage.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

QStringList FixtureLines(const QString& relative) {
    // Each fixture path mirrors the address it stands for, below the source tree's nws fixtures
    // folder.
    return ReadTextLines(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nws/") + relative);
}

QStringList Worded(QStringList lines) {
    // The list is taken by value because TForecastStrings is given a pointer to it.
    return TForecastStrings(&lines, "Suffolk").GetResults();
}

} // namespace

TEST(ForecastStrings, OneResultPerPeriodIncludingLinesWithSeveral) {
    const QStringList words = Worded(FixtureLines("NwsForecast/MapClick.php"));
    // Each period becomes one result made of the bold label, its own trailing blank, one more
    // blank and the text up to <br>. For example "<b>Today: </b>Sunny.<br>" gives "Today:
    // Sunny.".
    ASSERT_EQ(words.size(), 14);
    EXPECT_EQ(words[0],
              "Today:  Snow likely, mainly after 11am.  Cloudy, with a high near 34. Northeast wind 15 "
              "to 20 mph.  Chance of precipitation is 80%. New snow accumulation of 1 to 3 inches possible.");
    // "Tonight" and "Sunday" share one page line.
    EXPECT_EQ(words[1], "Tonight:  Snow showers likely.  Mostly cloudy, with a low around 22. Chance of "
                        "precipitation is 60%.");
    EXPECT_EQ(words[2], "Sunday:  A chance of snow before 10am.  Mostly cloudy, with a high near 31.");
    EXPECT_EQ(words[13], "Friday Night:  A chance of rain.  Cloudy, with a low around 30.");
}

TEST(ForecastStrings, ALineWithoutBreakEndsItsPeriodAndTheScan) {
    const QStringList page = {"<table>",
                              "<table>",
                              "<tr>",
                              "<b>Today: </b>Sunny.<br><b>Tonight: </b>Clear and cold, no break here",
                              "<b>Monday: </b>Cloudy.<br>",
                              "</table>",
                              "end"};
    // Tonight has no closing <br>, so its text comes out empty and nothing more on that line is
    // read. Monday, on the next line, is still read.
    EXPECT_EQ(Worded(page), QStringList({"Today:  Sunny.", "Tonight:  ", "Monday:  Cloudy."}));
}

TEST(ForecastStrings, OnlyTheFirstRowOfTheSecondTableCounts) {
    const QStringList page = {"<table><tr><td><b>Header</b><br>",
                              "</table>",
                              "<table>",
                              "<tr><td>",
                              "<b>Today: </b>Sunny.<br>",
                              "</td></tr><tr><td>",
                              "<b>Point Forecast:</b> here<br>",
                              "</table>",
                              "end"};
    // Only periods inside the first row of the second table count. The header in the first table
    // and Point Forecast in the next row are both left out.
    EXPECT_EQ(Worded(page), QStringList({"Today:  Sunny."}));
}

TEST(ForecastStrings, EveryPeriodOfALineIsReadInPlace) {
    QStringList page = {
        "<table>",  "<table>",
        "<tr>",     "<b>Today: </b>Sunny.<br><br><b>Tonight: </b>Clear.<br> <b>Monday: </b>Cloudy.<br>",
        "</table>", "end"};
    const QStringList before = page;
    const TForecastStrings scan(&page, "Suffolk");
    // The doubled <br> and the blank before Monday add no empty results.
    EXPECT_EQ(scan.GetResults(), QStringList({"Today:  Sunny.", "Tonight:  Clear.", "Monday:  Cloudy."}));
    EXPECT_EQ(page, before); // the page is not rewritten on the way
}

TEST(ForecastStrings, ALineOfThousandsOfPeriodsIsReadInOnePass) {
    // Read by copying the rest of the line for every period, a line like this took gigabytes.
    QString line;
    for (int i = 0; i < 20000; ++i)
        line += QString("<b>Day %1: </b>Text %1.<br>").arg(i);
    // Upper-case <TABLE> and <TR> are found just as lower-case ones are.
    QStringList page = {"<table>", "<TABLE>", "<TR>", line, "end"};
    const QStringList words = TForecastStrings(&page, "").GetResults();
    ASSERT_EQ(words.size(), 20000);
    EXPECT_EQ(words.first(), "Day 0:  Text 0.");
    EXPECT_EQ(words.last(), "Day 19999:  Text 19999.");
    // The page keeps its five lines, so the long line is not split into the list.
    EXPECT_EQ(page.size(), 5);
}

TEST(ForecastStrings, PositionsStayRightAfterLettersThatChangeLengthInLowerCase) {
    // "İ" becomes two characters in lower case; the tags are still found where they are.
    QStringList page = {"<table>", "<table>", "<tr>", QString::fromUtf8("İİİ<B>Today: </B>Sunny.<br>"),
                        "end"};
    // The upper-case <B> and </B> tags match as well.
    EXPECT_EQ(TForecastStrings(&page, "").GetResults(), QStringList({"Today:  Sunny."}));
}

TEST(NcdcListPage, ListsStationsButSkipsThoseWithoutRecords) {
    QStringList texts;
    QStringList ids;
    // The callback runs once for each listed station with records, in page order. The text joins
    // the link's name with what follows it, the <br> becoming a comma with no blank, as in
    // "US,SUFFOLK".
    ReadNcdcListPage(FixtureLines("NcdcSearch/cgi-win/wwcgi.dll?WWDI~StnSrch~Name~Boston"),
                     [&](const QString& text, const QString& id) {
                         texts << text;
                         ids << id;
                     });
    EXPECT_EQ(ids, QStringList({"20002400", "20002455"}));
    EXPECT_EQ(texts.value(0), "BOSTON LOGAN INTL AP, MA, US,SUFFOLK County");
}

TEST(NcdcListPage, AResultTooCloseToTheEndIsAnError) {
    // Sixteen "<P>" lines put the result on the second-to-last line, with only "</TD>" after it.
    // The reader finds it too near the end and throws EServiceError.
    QStringList page(16, "<P>");
    page << "<TD><A HREF=\"x?WWDI~StnID~20002400\">BOSTON</A>, MA, US<br>SUFFOLK County"
         << "</TD>";
    EXPECT_THROW(ReadNcdcListPage(page, [](const QString&, const QString&) {}), EServiceError);
}

TEST(StationRec, ReadsNamePlaceIdCallSignCountyAndCoordinates) {
    QStringList page = FixtureLines("NcdcSearch/cgi-win/wwcgi.dll?WWDI~StnSrch~StnID~20002400");
    const TStationRec station(&page);
    EXPECT_EQ(station.Name, "BOSTON LOGAN INTERNATIONAL AIRPORT, MA, US");
    EXPECT_EQ(station.Place, "BOSTON LOGAN INTERNATIONAL AIRPORT");
    // The station page gives the ID with a leading zero, unlike the eight digits in the list page.
    EXPECT_EQ(station.StationID, "020002400");
    EXPECT_EQ(station.CallSign, "KBOS");
    EXPECT_EQ(station.County, "SUFFOLK");
    EXPECT_EQ(station.Latitude, "42.22'N");
    EXPECT_EQ(station.Longitude, "71.01'W");
}

TEST(StationRec, ACallSignWithThreeLettersStaysThree) {
    QStringList page = FixtureLines("NcdcSearch/cgi-win/wwcgi.dll?WWDI~StnSrch~CallSign~BED");
    // A three-letter call sign is not padded to four letters as KBOS has.
    EXPECT_EQ(TStationRec(&page).CallSign, "BED");
}

TEST(StationRec, ALabelNearTheEndOfThePageIsAnError) {
    QStringList page = FixtureLines("NcdcSearch/cgi-win/wwcgi.dll?WWDI~StnSrch~CallSign~ACK");
    EXPECT_THROW(TStationRec station(&page), EServiceError);
}

TEST(SunMoonPage, ReadsTimesAndPhase) {
    NwsSunMoonPage page;
    ASSERT_TRUE(page.Read(FixtureLines("Usno/cgi-bin/aa_pap.pl")));
    // The expected times go through the same TimeText as the reader, so the check holds whatever
    // clock format TimeText uses.
    EXPECT_EQ(page.sunrise, NwsSunMoonPage::TimeText(QTime(7, 8)));
    EXPECT_EQ(page.sunset, NwsSunMoonPage::TimeText(QTime(16, 12)));
    EXPECT_EQ(page.moonPhase, "waning crescent");
}

TEST(SunMoonPage, PhaseWordsAndPhaseLines) {
    struct Case {
        QStringList lines;
        QString expected;
    };
    // A "Phase:" line sets the phase to the rest of its line and wins over a phase word, whichever
    // comes first. A phase word counts only when a blank follows it. Lines with neither keep the
    // starting value.
    const Case cases[] = {
        {{"the moon is waxing tonight"}, "waxing"},
        {{"the moon is waxing tonight", "Phase: Full Moon today"}, "Full Moon today"},
        {{"Phase: first quarter", "later a new moon comes"}, "first quarter"},
        {{"nothing here"}, "before"},
        {{"ends in full"}, "before"}, // a word without a blank after it gives nothing
    };
    for (const Case& c : cases) {
        // The page starts with the phase "before", so a read that finds no phase shows up as that
        // value.
        NwsSunMoonPage page{QString(), QString(), "before"};
        ASSERT_TRUE(page.Read(c.lines));
        EXPECT_EQ(page.moonPhase, c.expected) << c.lines.join(" | ").toStdString();
    }
}

TEST(SunMoonPage, TimeTextDropsTheSeconds) {
    const QString text = NwsSunMoonPage::TimeText(QTime(7, 3));
    EXPECT_FALSE(text.contains(":00")) << text.toStdString();
    EXPECT_TRUE(text.contains("7:03")) << text.toStdString();
    // 16:00 still shows ":00" for its minutes, so only the seconds are dropped.
    EXPECT_TRUE(NwsSunMoonPage::TimeText(QTime(16, 0)).contains(":00"));
}

TEST(SunMoonPage, AnUnreadableTimeStopsAtItsLineKeepingWhatCameBefore) {
    NwsSunMoonPage page;
    QString error;
    // Reading stops at the unreadable Sunset line. Sunrise and the phase from earlier lines are
    // kept, the later valid Sunset is never reached, and the error quotes the bad text.
    EXPECT_FALSE(
        page.Read({"Sunrise   7:08", "Phase: waxing crescent", "Sunset    xx:yy", "Sunset 18:00"}, &error));
    EXPECT_EQ(page.sunrise, NwsSunMoonPage::TimeText(QTime(7, 8)));
    EXPECT_EQ(page.moonPhase, "waxing crescent");
    EXPECT_TRUE(page.sunset.isEmpty());
    EXPECT_TRUE(error.contains("xx:yy"));
}

TEST(SunMoonPage, AnUnreadableLineIsQuotedShortly) {
    NwsSunMoonPage page;
    QString error;
    // 4 << 20 makes 4,194,304 nines. The error quotes only the start of the line, at most 300
    // characters in all.
    EXPECT_FALSE(page.Read({"Sunrise " + QString(4 << 20, '9')}, &error));
    EXPECT_LE(error.size(), 300);
    EXPECT_TRUE(error.startsWith("The sun and moon page has no readable time in: Sunrise 999"));
}
