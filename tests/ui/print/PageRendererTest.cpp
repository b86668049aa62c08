// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print/PageRenderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Builds and renders with a fixed font, so line breaks match the metrics the tests measure with.
// The tests call Render again after every setting they change, before reading pages or line
// counts.
TPageRenderer Rendered(const QStringList& lines, int size = 10) {
    TPageRenderer renderer;
    renderer.SetFontName(QStringLiteral("DejaVu Sans"));
    renderer.SetFontSize(size);
    renderer.SetLines(lines);
    renderer.Render();
    return renderer;
}

} // namespace

// An entry of only a line break is one empty line; breaks inside an entry start new lines.
TEST(PageRenderer, EntriesAreParagraphs) {
    // Each of "\n", "\r\n", "\n\r" and a lone "\r" ends a line, so the fourth entry gives five
    // lines. An entry of only a break, or an empty entry, gives one empty line. Text() joins the
    // nine lines with "\r\n", so the final empty line leaves a trailing "\r\n".
    const TPageRenderer renderer =
        Rendered({"\n\r", "Winter Storm Warning", "\r\n", "one\ntwo\r\nthree\n\rfour\rfive", ""});
    EXPECT_EQ(renderer.PageLines(0),
              QStringList({"", "Winter Storm Warning", "", "one", "two", "three", "four", "five", ""}));
    EXPECT_EQ(renderer.Text(), "\r\nWinter Storm Warning\r\n\r\none\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
}

// No laid-out line may be wider than the space between the margins, with one pixel to spare. The
// sentences break only at spaces, since their lines rejoined with spaces equal the input. The
// 300-letter word breaks anywhere, and its pieces join back to exactly the word.
TEST(PageRenderer, LongLinesBreakWithinTheTextWidth) {
    const QString words =
        QStringLiteral("The storm brings heavy snow and strong winds to the coast tonight. ").repeated(6);
    const QString word = QString(300, 'W');
    const TPageRenderer renderer = Rendered({words, word, "a\tb"});
    const QStringList lines = renderer.PageLines(0);
    ASSERT_GT(lines.size(), 4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(42); // 10 points at 300 dpi
    const QFontMetricsF metrics(font);
    // Page width minus both margins, in the same 300 dpi pixels as the 42-pixel font.
    const qreal width = renderer.PageSize().width() - renderer.Margins().left() - renderer.Margins().right();
    QString joined;
    QString letters;
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), width + 1) << line.toStdString();
        if (line.startsWith('W'))
            letters += line;
        else if (!line.contains('\t') && line != "a       b")
            joined += line + ' ';
    }
    EXPECT_EQ(joined.simplified(), words.simplified());
    EXPECT_EQ(letters, word);
    EXPECT_EQ(lines.last(), "a       b"); // a tab to the next stop of eight
}

TEST(PageRenderer, PagesHoldWhatFitsBetweenTheMargins) {
    // No lines gives no pages. 10000 lines take 10000 divided by the lines per page, rounded up:
    // with 60 a page that is (10000 + 59) / 60 = 167 pages.
    TPageRenderer renderer = Rendered({});
    EXPECT_EQ(renderer.PageCount(), 0);
    const int perPage = renderer.LinesPerPage();
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("Line %1 of the long advisory text").arg(i);
    renderer.SetLines(lines);
    renderer.Render();
    EXPECT_EQ(renderer.PageCount(), (10000 + perPage - 1) / perPage);
    EXPECT_EQ(renderer.PageLines(renderer.PageCount() - 1).last(), "Line 9999 of the long advisory text");

    // Letter paper and wider margins: fewer lines a page.
    renderer.SetPageSize(QSize(2550, 3300));
    renderer.SetMargins(QMargins(300, 300, 300, 300));
    renderer.Render();
    EXPECT_LT(renderer.LinesPerPage(), perPage);
    // Negative margins are stored as zero and read back without a Render.
    renderer.SetMargins(QMargins(-5, -5, -5, -5));
    EXPECT_EQ(renderer.Margins(), QMargins(0, 0, 0, 0));
}

TEST(PageRenderer, DrawsTheTextInsideThePage) {
    // The 248 by 351 image is a tenth of a 2480 by 3507 page, so the 54 and 64 pixel margins
    // become about 5 and 6 here. Page 5 does not exist and adds no ink, and the bounding box of
    // the dark pixels starts inside the margins.
    const TPageRenderer renderer = Rendered({"Flood Watch", "Effective Date: today"}, 24);
    QImage page(QSize(248, 351), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    renderer.DrawPage(painter, 0, QRectF(0, 0, 248, 351));
    renderer.DrawPage(painter, 5, QRectF(0, 0, 248, 351)); // no such page: nothing
    painter.end();
    int dark = 0;
    QRect inked;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                ++dark;
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_GT(dark, 50);
    EXPECT_GE(inked.left(), 5);    // the left margin, 54 of 2480
    EXPECT_GE(inked.top(), 6);     // the top margin, 64 of 3507
    EXPECT_LT(inked.bottom(), 60); // two lines at the top
}
