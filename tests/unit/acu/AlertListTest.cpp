// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"
#include "services/acu/AcuAlertList.h"
#include "services/core/TextFile.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

namespace {

const QString Column1 = QStringLiteral("<div id=\"content_column_1\">");
const QString Column2 = QStringLiteral("<div id=\"content_column_2\">");
const QString Column3 = QStringLiteral("<div id=\"content_column_3\">");

QString Header(const QString& title, const QString& time) {
    return QStringLiteral("<div><b>%1</b><br/>NATIONAL WEATHER SERVICE BUFFALO NY<br/>%2<br/></div>")
        .arg(title, time);
}

class AcuAlertList : public ::testing::Test {
protected:
    AcuAlertList() { seams.Set(platform::SetNow, QDateTime(QDate(2026, 12, 14), QTime(12, 0))); }

    // The scan skips the page's last line, as every page ends with its closing tags.
    std::unique_ptr<TAcuAlertList> Scan(QStringList lines) {
        lines.append("</html>");
        page = lines;
        return std::make_unique<TAcuAlertList>(&page);
    }
    QStringList page;
    TestSeams seams;
};

} // namespace

TEST(AcuSplitTags, CollectsTheTextsBetweenTags) {
    struct Case {
        const char* line;
        QStringList pieces;
    };
    const Case cases[] = {
        {"<b>A</b><br/>B<br/>", {"A", "B"}},
        {"before <b>A</b> after", {"A"}}, // text before the first and after the last tag is not collected
        {"<p>A</p><div/>", {"A", ""}},    // a paragraph break
        {"<p>A</p><div/> ", {"A"}},
        {"plain text", {}},
        {"", {}},
        {"a > b <i>c</i>", {}}, // a ">" before the first "<" ends the scan
        {"<unclosed", {}},
        {"<a><b><c>", {}},
        {">>>", {}},
    };
    for (const Case& c : cases) {
        QStringList pieces;
        SplitTags(c.line, pieces);
        EXPECT_EQ(pieces, c.pieces) << c.line;
    }
}

TEST(AcuSplitTags, ALongLineIsWalkedOnce) {
    QString line;
    for (int i = 0; i < 200000; ++i)
        line += QStringLiteral("<i>x</i>");
    line += QString(200000, '>');
    QStringList pieces;
    SplitTags(line, pieces);
    EXPECT_EQ(pieces.size(), 200000);
}

TEST(AcuTitleCase, RaisesWordStartsButNeverTheLastCharacter) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"SEVERE THUNDERSTORM WARNING", "Severe Thunderstorm Warning"},
        {"A B", "A b"},
        {"winter storm watch", "Winter Storm Watch"},
        {"AB", "Ab"},
        {"a", "A"},
        {"", ""},
        {"WIND  ADVISORY", "Wind  Advisory"},
        {"FLOOD WATCH X", "Flood Watch x"},
        {" LEADING", " Leading"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleCase(c.text), c.expected) << c.text;
}

TEST_F(AcuAlertList, ReadsTheHeaderOfEachAdvisoryInTheSecondColumn) {
    const auto list = Scan({
        Column1, Header("FLOOD WATCH", "1053 AM EST MON DEC 14 2026"), // first column: not read
        "</div>", Column2, Header("URGENT - WINTER WEATHER MESSAGE", "953 AM EST WED DEC 16 2026"),
        "<p>HEAVY SNOW.</p><div/>", Header("SEVERE THUNDERSTORM WARNING", "1053 AM EDT MON JUN 16 2008"),
        Column3, Header("TORNADO WARNING", "1200 PM EST MON DEC 14 2026"), // third column: not read
    });
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->MarkerCount, 3);
    EXPECT_EQ(list->GetResults(), QStringList({"message", "warning"}));

    const TAcuAlertItemRec* first = list->Item(0);
    EXPECT_EQ(first->Title, "URGENT - WINTER WEATHER MESSAGE");
    EXPECT_EQ(first->Event, "Winter Weather Message");
    // The page's own date is not used: today with the header's clock time.
    EXPECT_EQ(first->Issued, QDateTime(QDate(2026, 12, 14), QTime(9, 53)));
    EXPECT_EQ(*first->Lines, QStringList({"HEAVY SNOW.", ""}));

    const TAcuAlertItemRec* second = list->Item(1);
    EXPECT_EQ(second->Event, "Severe Thunderstorm Warning");
    EXPECT_EQ(second->Issued, QDateTime(QDate(2026, 12, 14), QTime(10, 53)));
    EXPECT_TRUE(second->Lines->isEmpty());
    EXPECT_EQ(list->Item(2), nullptr);
    EXPECT_EQ(list->Item(-1), nullptr);
}

TEST_F(AcuAlertList, FewerThanTwoColumnMarkersGiveNoAdvisory) {
    EXPECT_EQ(Scan({Header("WIND ADVISORY", "1053 AM EST MON DEC 14 2026"), "x"})->Count(), 0);
    EXPECT_EQ(Scan({Column1, Header("WIND ADVISORY", "1053 AM EST MON DEC 14 2026"), "x"})->Count(), 0);
}

TEST_F(AcuAlertList, TextsThatAreNoHeaderGoToTheAdvisoryBefore) {
    const auto list = Scan({
        Column1,
        Column2,
        "<p>Active warnings</p>",               // nothing found yet: dropped
        "<h2>Active Watches and Warnings</h2>", // ">active " is a heading, not an advisory
        Header("WIND ADVISORY", "1115 AM EST MON DEC 14 2026"),
        "<h3>Active warning nearby</h3>",              // the heading's text joins the advisory
        "<p><b>GALE WARNING ALSO</b> on the lake</p>", // a keyword but no weekday: no header
        "<div><b>A</b><br/>B<br/>C<br/>1115 AM EST THU DEC 17 2026<br/>D<br/></div>",
    });
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(0)->Event, "Wind Advisory");
    EXPECT_EQ(*list->Item(0)->Lines,
              QStringList({"Active warning nearby", "GALE WARNING ALSO", " on the lake", "A", "B", "C",
                           "1115 AM EST THU DEC 17 2026", "D"}));
}

TEST_F(AcuAlertList, HeaderPieces) {
    struct Case {
        const char* line;
        const char* keyword;
        bool header;
        const char* title;
        const char* event;
        QTime issued;
        int lines;
    };
    const Case cases[] = {
        {"<b>LAKE EFFECT SNOW WARNING</b><br/>NWS<br/>953 AM EST MON DEC 14<br/>", "warning", true,
         "LAKE EFFECT SNOW WARNING", "Lake Effect Snow Warning", QTime(9, 53), 0},
        // More than four pieces: the pieces after the first are the advisory's first lines.
        {"<b>T WATCH</b><br/>NWS<br/>1200 PM EST SUN DEC 13<br/>AREA-<br/>CITIES<br/>", "watch", true,
         "T WATCH", "T Watch", QTime(12, 0), 4},
        // The event ends with its keyword; what follows in the title is not part of it.
        {"<b>WIND ADVISORY IN EFFECT</b><br/>NWS<br/>1053 AM EST MON DEC 14<br/>", "advisory", true,
         "WIND ADVISORY IN EFFECT", "Wind Advisory", QTime(10, 53), 0},
        // A clock time that does not read leaves the issue time unset.
        {"<b>FLOOD WATCH</b><br/>NWS<br/>MON DEC 14<br/>", "watch", true, "FLOOD WATCH", "Flood Watch",
         QTime(), 0},
        {"<b>FLOOD WATCH</b><br/>NWS<br/>noon EST MON DEC 14<br/>", "watch", true, "FLOOD WATCH",
         "Flood Watch", QTime(), 0},
        // The time in the first piece: there is no title two pieces before it.
        {"<b>1053 AM EST MON DEC 14</b><br/>FLOOD WATCH<br/>", "watch", true, "FLOOD WATCH", "Flood Watch",
         QTime(10, 53), 0},
        {"<b>FLOOD WATCH</b><br/>NO DAY HERE<br/>", "watch", false, "", "", QTime(), 0},
        {"", "watch", false, "", "", QTime(), 0},
        {"<b>FLOOD WATCH</b><br/>NWS<br/>953 AM EST MON DEC 14<br/>", "", false, "", "", QTime(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TAcuAlertItemRec record;
        ASSERT_EQ(record.ParseHeader(c.line, c.keyword), c.header);
        if (!c.header)
            continue;
        EXPECT_EQ(record.Title, c.title);
        EXPECT_EQ(record.Event, c.event);
        EXPECT_EQ(record.Issued.time(), c.issued);
        EXPECT_EQ(record.Issued.isValid(), c.issued.isValid());
        EXPECT_EQ(record.Lines->size(), c.lines);
    }
}

TEST_F(AcuAlertList, ABigPageWithoutMarkersEndsQuickly) {
    QStringList lines;
    for (int i = 0; i < 50000; ++i)
        lines.append(Header("WIND ADVISORY", "1053 AM EST MON DEC 14 2026"));
    EXPECT_EQ(Scan(lines)->Count(), 0);
    lines.prepend(Column2);
    lines.prepend(Column1);
    EXPECT_EQ(Scan(lines)->Count(), 50000);
}
