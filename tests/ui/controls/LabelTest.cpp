// SPDX-License-Identifier: GPL-3.0-or-later
#include "Render.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// Crisp pixels make shadow copies countable.
QFont SharpFont(int pixels) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The rightmost column holding a pixel of the colour, or -1.
int RightmostColumn(const QImage& image, const QColor& color) {
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            // A tolerance of 4 per channel lets slightly blended pixels still match.
            if (Near(image.pixel(x, y), color, 4))
                return x;
        }
    }
    return -1;
}

} // namespace

TEST(GradientLabel, TurnedTextBoxFollowsTheAngle) {
    TgLabel label;
    label.setFont(SharpFont(12));
    label.SetCaption("Advisories");
    const int w = label.TextBox().textWidth;
    const int h = label.TextBox().textHeight;
    // The text must be clearly wider than tall, or the swapped 90 and 270 degree boxes could not
    // be told from the 0 degree one.
    ASSERT_GT(w, 2 * h);

    struct Case {
        int angle;
        QSize box;
        QPoint offset;
    };
    // At 90 degrees the box is height by width, and the text origin drops to (0, w), so it reads
    // upward from the bottom left. At 270 the origin moves to (h, 0). A turn of 360 matches 0.
    for (const Case& c : {Case{0, QSize(w, h), QPoint(0, 0)}, Case{90, QSize(h, w), QPoint(0, w)},
                          Case{270, QSize(h, w), QPoint(h, 0)}, Case{360, QSize(w, h), QPoint(0, 0)}}) {
        label.SetAngle(c.angle);
        const TTextBox box = label.TextBox();
        EXPECT_EQ(QSize(box.width, box.height), c.box) << c.angle;
        EXPECT_EQ(QPoint(box.ox, box.oy), c.offset) << c.angle;
        EXPECT_EQ(label.size(), c.box) << c.angle; // sized to the turned text
    }
}

TEST(GradientLabel, Angle90TextRunsUpwardsFromTheBottomLeft) {
    TgLabel label;
    label.setFont(SharpFont(12));
    label.SetCaption("Advisories");
    label.SetAngle(90);
    label.SetTransparent(true);
    label.SetDropShadow(false);
    label.SetFontColor(clr::Black);
    // The text starts at the bottom-left corner, textWidth down from the top.
    EXPECT_EQ(label.TextRect().topLeft(), QPoint(0, label.TextBox().textWidth));
    const QImage image = Render(label);
    EXPECT_GE(RightmostColumn(image, clr::Black), 0);
    // The turned text must fall inside the box's width, not run off to the right.
    EXPECT_LT(RightmostColumn(image, clr::Black), label.TextBox().width);
}

TEST(GradientLabel, ShadowCopiesStepOnePixelEach) {
    TgLabel label;
    label.setFont(SharpFont(14));
    label.SetCaption("I");
    label.SetAutoSize(false);
    label.resize(40, 24);
    label.SetTransparent(true);
    label.SetFontColor(clr::Navy);
    label.SetShadowColor(clr::Red);
    // The test expects a drop shadow by default: with a shadow width of 3, the rightmost red
    // column lies exactly 3 past the rightmost navy one, one copy per pixel.
    label.SetShadowWidth(3);
    const QImage image = Render(label);
    const int text = RightmostColumn(image, clr::Navy);
    ASSERT_GE(text, 0);
    EXPECT_EQ(RightmostColumn(image, clr::Red), text + 3);
    label.SetDropShadow(false);
    EXPECT_EQ(RightmostColumn(Render(label), clr::Red), -1);
}

TEST(GradientLabel, TransparentLabelDrawsOnlyItsText) {
    TgLabel label;
    label.SetCaption("Text");
    label.SetAutoSize(false);
    label.resize(80, 30);
    label.SetRoundCorners(TRoundCorners(rcTop) | rcBottom);
    label.SetTransparent(true);
    const QImage image = Render(label);
    // Near the bottom-right corner the rounded, transparent label leaves nothing. Made opaque, the
    // same column at mid-height is fully covered.
    EXPECT_EQ(qAlpha(image.pixel(75, 25)), 0);
    label.SetTransparent(false);
    EXPECT_EQ(qAlpha(Render(label).pixel(75, 15)), 255);
}

TEST(GradientLabel, RoundedEndsFollowTheGradientDirection) {
    TgLabel label;
    label.SetAutoSize(false);
    label.resize(80, 30);
    label.SetColor(clr::Navy);
    label.SetColor2(clr::Aqua);
    label.SetRadius(20);
    label.SetVertical(false);
    // With a horizontal gradient only left and right ends can round, so rcTop leaves the corner
    // filled.
    label.SetRoundCorners(rcTop); // a top end has no meaning for a horizontal gradient
    EXPECT_EQ(qAlpha(Render(label).pixel(0, 0)), 255);
    label.SetRoundCorners(rcLeft);
    const QImage rounded = Render(label);
    EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0);
    // The gradient runs from Color on the left to Color2 on the right.
    EXPECT_TRUE(Near(rounded.pixel(2, 15), clr::Navy, 8));
    EXPECT_TRUE(Near(rounded.pixel(79, 15), clr::Aqua, 8));
}

TEST(GradientLabel, BevelsSetTheBorderWidth) {
    TgLabel label;
    label.SetBevelKind(TBevelKind::bkSoft);
    // The expected widths equal the bevel width times the cuts in use: 1 x 2 = 2, 2 x 2 = 4, then
    // 2 x 1 = 2 once the inner cut is gone. With no bevel, the border is 0.
    EXPECT_EQ(label.BorderWidth(), 2);
    label.SetBevelWidth(2);
    EXPECT_EQ(label.BorderWidth(), 4);
    label.SetBevelInner(TBevelCut::bvNone);
    EXPECT_EQ(label.BorderWidth(), 2);
    label.SetBevelKind(TBevelKind::bkNone);
    EXPECT_EQ(label.BorderWidth(), 0);
}

TEST(GradientLabel, SelectionAndCaptionRaiseTheirEvents) {
    TgLabel label;
    QStringList messages;
    label.OnChanging = [&](TgLabel*, QString& message) { messages << "changing " + message; };
    label.OnChange = [&](TgLabel*, QString& message) { messages << "change " + message; };
    label.SetCaption("72°");
    // Setting the same caption again raises nothing. Selection changes report "1" and "0" through
    // OnChange only.
    label.SetCaption("72°");
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_TRUE(label.Selected());
    QTest::keyClick(&label, Qt::Key_Space);
    EXPECT_FALSE(label.Selected());
    EXPECT_EQ(messages, QStringList({"changing 72°", "change 72°", "change 1", "change 0"}));
}

TEST(GradientLabel, RepaintsOnlyOnARealChange) {
    TgLabel label;
    label.SetCaption("Forecast");
    label.show();
    PaintCounter counter(label);
    counter.Settle();
    label.SetCaption("Forecast");
    label.SetColor(label.Color());
    // Each of these three calls sets the value the label already has.
    label.SetAngle(0);
    EXPECT_EQ(counter.Paints(), 0);
    label.SetColor2(clr::Red);
    EXPECT_GE(counter.Paints(), 1);
}

TEST(CheckLabel, OnlyTheBoxToggles) {
    TgCheckLabel check;
    check.SetCaption("Play a sound for new advisories");
    check.SetAutoSize(false);
    check.resize(220, 22);
    int checks = 0;
    check.OnCheck = [&](TgCheckLabel*) { ++checks; };
    // A click on the text, past the box, neither checks nor raises OnCheck.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(150, 11));
    EXPECT_FALSE(check.Checked());
    QTest::mouseClick(&check, Qt::LeftButton, {}, check.BoxRect().center());
    EXPECT_TRUE(check.Checked());
    EXPECT_EQ(checks, 1);
    // The test expects Space to clear the check while OnCheck stays at one call.
    QTest::keyClick(&check, Qt::Key_Space);
    EXPECT_FALSE(check.Checked());
    EXPECT_EQ(checks, 1);
}

TEST(CheckLabel, TextStartsPastTheBox) {
    TgCheckLabel check;
    check.SetCaption("Restore");
    // The box starts half of BoxWidth + 2 in from the left, and the auto-sized width leaves room
    // for two box widths beside the text.
    EXPECT_EQ(check.BoxRect().left(), (check.BoxWidth() + 2) / 2);
    EXPECT_EQ(check.width(), check.TextBox().width + 2 * check.BoxWidth());
    check.setEnabled(false);
    // A disabled check label ignores clicks on its box.
    QTest::mouseClick(&check, Qt::LeftButton, {}, check.BoxRect().center());
    EXPECT_FALSE(check.Checked());
}

TEST(GradientLabel, DrawsAtDoubleDensity) {
    TgLabel label;
    label.SetAutoSize(false);
    label.resize(80, 30);
    label.SetColor(clr::Navy);
    label.SetColor2(clr::Aqua);
    label.SetRoundCorners(TRoundCorners(rcTop) | rcBottom);
    label.SetRadius(12);
    const QImage image = Render(label, 2.0);
    // 160 x 60 device pixels for an 80 x 30 label at ratio 2. The vertical gradient shows Navy on
    // the top row and Aqua on the bottom.
    ASSERT_EQ(image.size(), QSize(160, 60));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0); // the rounded end leaves the corner open
    EXPECT_TRUE(Near(image.pixel(80, 1), clr::Navy, 16));
    EXPECT_TRUE(Near(image.pixel(80, 58), clr::Aqua, 16));
}

TEST(GradientLabel, AWrappedAddressBreaksOnlyBetweenItsParts) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString head = QStringLiteral("http://www.weather.gov/alerts/ma.html#");
    const QString address = head + QStringLiteral("MAZ015.BOXWSWBOX.094000");
    // The area is 10 px narrower than the whole address, so it must wrap.
    const QRect area(0, 0, metrics.horizontalAdvance(address) - 10, 100);
    TTextOptions options;
    options.wordWrap = true;
    // Lines may also break after any of these characters, not only at blanks.
    options.breakAfter = QStringLiteral("/?&#");
    const TTextBox box = MeasureTextBox(font, address, options, area);
    // The wrapped address must be exactly two lines high, and its widest line no wider than the
    // part up to "#".
    EXPECT_EQ(box.textHeight, MeasureTextBox(font, "two\nlines", options, area).textHeight);
    EXPECT_LE(box.textWidth, metrics.horizontalAdvance(head) + 1); // the first line ends after "#"

    // Blanks still break lines as usual.
    const QString words = QStringLiteral("No Advisory Link");
    // The width of "No Advisory" leaves no room for "Link", so the blank still breaks the text
    // into two lines.
    EXPECT_EQ(MeasureTextBox(font, words, options, QRect(0, 0, metrics.horizontalAdvance("No Advisory"), 100))
                  .textHeight,
              MeasureTextBox(font, "two\nlines", options, area).textHeight);
}
