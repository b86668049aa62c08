// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/BalloonGeometry.h"
#include "notices/BalloonHints.h"
#include "platform/MessageSink.h"
#include "platform/Sound.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <QToolTip>

namespace {

// A fixed 1000 by 800 work area, so placement does not depend on the test machine's screen.
const QRect kWorkArea(0, 0, 1000, 800);
// The allowance passed to every placement call; for orientations 3 and 4 the stem tip sits this
// far above the anchor.
constexpr int kCursor = 20;

// A balloon rectangle as sized before any orientation is chosen, placed at the anchor.
QRect Unplaced(QPoint anchor, QSize size = QSize(200, 80)) {
    // Orientation 0 gives the offset before any orientation is chosen, the starting point
    // ChooseOrientation refits from.
    const balloon::Stem stem = balloon::StemForSize(1);
    return QRect(anchor + balloon::AnchorOffset(0, size, stem, kCursor), size);
}

// ChooseOrientation moves rect in place to fit the work area and returns the orientation it chose.
int Choose(QRect& rect, int orientation = 0) {
    return balloon::ChooseOrientation(rect, orientation, kWorkArea, balloon::StemForSize(1), kCursor);
}

// Restores the hint colour and the message and sound handlers a test changed.
class BalloonFixture : public ::testing::Test {
protected:
    // Keeps the tooltip palette and the WorkArea function so TearDown can restore them, makes
    // every balloon use kWorkArea, and routes sounds and messages into the lists; the message
    // handler always answers 1.
    void SetUp() override {
        palette_ = QToolTip::palette();
        workArea_ = TCustomHintWindow::WorkArea;
        TCustomHintWindow::WorkArea = [](QPoint) { return kWorkArea; };
        seams_.Set(platform::SetSoundHandler,
                   [this](const platform::SoundRequest& request) { sounds_ << request.name; });
        seams_.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& request) {
            messages_ << request.caption + ": " + request.message;
            return 1;
        });
    }
    void TearDown() override {
        // Restores the palette, the WorkArea function and both seams, so no test's changes leak
        // into the next.
        QToolTip::setPalette(palette_);
        TCustomHintWindow::WorkArea = workArea_;
        seams_.Restore();
    }

    QStringList sounds_;
    QStringList messages_;

private:
    QPalette palette_;
    std::function<QRect(QPoint)> workArea_;
    TestSeams seams_;
};

// The main window's hint settings.
void ConfigureMainWindowHints(TBalloonHints& hints) {
    hints.SetAlphaBlend(true);
    hints.SetAlphaValue(220);
    hints.SetIcon(ikInformation);
    hints.SetHeader("Click here to. . .");
    hints.SetShowHeader(true);
    hints.SetShowIcon(true);
    hints.SetPlaySound(false);
}

} // namespace

// An anchor in each quadrant of the work area picks its stem: upper left 3, upper right 4, lower
// left 1, lower right 2; for 1 and 2 the tip is the anchor itself, for 3 and 4 it is kCursor
// above.
TEST(BalloonOrientation, QuadrantOfTheStemTipChoosesTheStem) {
    struct Case {
        QPoint anchor;
        int orientation;
    };
    for (const Case& c :
         {Case{{300, 200}, 3}, Case{{700, 200}, 4}, Case{{300, 600}, 1}, Case{{700, 600}, 2}}) {
        QRect rect = Unplaced(c.anchor);
        EXPECT_EQ(Choose(rect), c.orientation) << c.anchor.x() << "," << c.anchor.y();
        EXPECT_EQ(balloon::StemTip(c.orientation, rect, balloon::StemForSize(1)),
                  c.orientation <= 2 ? c.anchor : c.anchor - QPoint(0, kCursor));
    }
}

TEST(BalloonOrientation, UpperLeftBalloonSitsAboveAndLeftOfTheTip) {
    QRect rect = Unplaced({300, 200});
    ASSERT_EQ(Choose(rect), 3);
    // Orientation 3 puts the bottom at 200 - 20 = 180 and the right edge 15 pixels past the
    // anchor, at 315.
    EXPECT_EQ(balloon::Bottom(rect), 200 - kCursor);
    EXPECT_EQ(balloon::Right(rect), 300 + 15);
}

TEST(BalloonOrientation, NearTheLowerRightCornerItRefitsUpwardsAndLeft) {
    // Even at (990,790) orientation 3 is kept, with the same offsets: the body lies up and to the
    // left, so it fits.
    QRect rect = Unplaced({990, 790});
    EXPECT_EQ(Choose(rect), 3);
    EXPECT_EQ(balloon::Bottom(rect), 790 - kCursor);
    EXPECT_EQ(balloon::Right(rect), 990 + 15);
}

TEST(BalloonOrientation, RefitsKeepTheBalloonOnTheWorkArea) {
    struct Case {
        QPoint anchor;
        int start;
        int expected;
    };
    const Case cases[] = {
        {{500, 790}, 1, 3}, // crosses the bottom: the stem moves to the bottom
        {{990, 300}, 2, 1}, // crosses the right edge: the balloon extends left
        {{10, 300}, 1, 2},  // crosses the left edge: the balloon extends right
        {{500, 30}, 3, 1},  // crosses the top: the balloon hangs below
        {{10, 30}, 3, 2},   // top and left at once
    };
    for (const Case& c : cases) {
        // Each case starts from the offset for its start orientation, so the rectangle crosses an
        // edge and must be refit to the expected orientation.
        QRect rect(c.anchor +
                       balloon::AnchorOffset(c.start, QSize(200, 80), balloon::StemForSize(1), kCursor),
                   QSize(200, 80));
        EXPECT_EQ(Choose(rect, c.start), c.expected) << c.anchor.x() << "," << c.anchor.y();
        // After refitting, the stem tip still lands on the anchor, or kCursor above it for
        // orientations 3 and 4.
        EXPECT_EQ(balloon::StemTip(c.expected, rect, balloon::StemForSize(1)),
                  c.expected <= 2 ? c.anchor : c.anchor - QPoint(0, kCursor)); // the stem stays on the anchor
    }
}

TEST(BalloonShape, RegionHoldsTheBodyAndTheStem) {
    const balloon::Stem stem = balloon::StemForSize(1);
    // Orientation 1 on a 200 by 100 body puts the stem on the top edge 15 pixels from the right (x
    // 183); orientation 4 puts it on the bottom edge 15 from the left (x 17), so (180,97) is
    // empty.
    const QRegion top = balloon::BalloonRegion(200, 100, 1, stem);
    EXPECT_TRUE(top.contains(QPoint(200 - 15 - 2, 2))); // the stem rises to the top edge near the right
    EXPECT_FALSE(top.contains(QPoint(20, 5)));          // no body above the stem's height
    EXPECT_TRUE(top.contains(QPoint(100, 50)));
    const QRegion bottom = balloon::BalloonRegion(200, 100, 4, stem);
    EXPECT_TRUE(bottom.contains(QPoint(15 + 2, 97)));
    EXPECT_FALSE(bottom.contains(QPoint(180, 97)));
    // Stem size 0 is 8 pixels high and size 2 has an offset of 17, while size 1 gives the 15 used
    // above.
    EXPECT_EQ(balloon::StemForSize(0).height, 8);
    EXPECT_EQ(balloon::StemForSize(2).offset, 17);
}

TEST_F(BalloonFixture, MainWindowSettingsGiveATranslucentInformationBalloon) {
    TBalloonHints hints;
    // The component's settings reach balloons created after it, so this TBalloonHint takes them on
    // when shown.
    ConfigureMainWindowHints(hints);
    TBalloonHint balloon;
    balloon.ShowAt(QPoint(300, 200), "Update Observed Conditions.", 300);
    EXPECT_TRUE(balloon.isVisible());
    // An alpha value of 220 becomes a window opacity of 220 / 255, about 0.863.
    EXPECT_NEAR(balloon.windowOpacity(), 220 / 255.0, 0.01);
    EXPECT_EQ(balloon.Icon, ikInformation);
    EXPECT_TRUE(balloon.ShowIcon);
    EXPECT_EQ(balloon.Header, "Click here to. . .");
    // The anchor (300,200) is in the upper-left quadrant, so orientation 3 as in the geometry
    // tests; with the icon shown the header starts at 36.
    EXPECT_EQ(balloon.Orientation, 3);
    EXPECT_TRUE(sounds_.isEmpty());
    EXPECT_EQ(balloon.HeaderRect().left(), 16 + 20);
}

TEST_F(BalloonFixture, SoundFollowsTheIconKind) {
    TBalloonHints hints;
    ConfigureMainWindowHints(hints);
    hints.SetPlaySound(true);
    hints.SetIcon(ikWarning);
    TBalloonHint balloon;
    balloon.ShowAt(QPoint(300, 200), "Tornado Warning", 300);
    // A warning icon plays the SystemExclamation sound once sound is on; the main-window settings
    // alone play none.
    EXPECT_EQ(sounds_, QStringList({"SystemExclamation"}));
}

TEST_F(BalloonFixture, EmptyTextLeavesOnlyTheHeaderLine) {
    TBalloonHints hints;
    ConfigureMainWindowHints(hints);
    TBalloonHint balloon;
    const QRect withText = balloon.CalcHintRect(300, "Some hint text");
    const QRect empty = balloon.CalcHintRect(300, "");
    EXPECT_LT(empty.height(), withText.height());
    // With empty text the height is only the header part: TextTop - 1, plus the stem height, plus
    // 10.
    EXPECT_EQ(empty.height(), balloon.TextTop - 1 + balloon.StemHeight + 10);
}

TEST_F(BalloonFixture, WithoutIconTheHeaderStartsAtTwelveAndNoPictureIsKept) {
    TBalloonHints hints;
    ConfigureMainWindowHints(hints);
    hints.SetShowIcon(false);
    hints.SetPicture(QIcon(QPixmap(16, 16)));
    TBalloonHint balloon;
    balloon.CustomPicture = QIcon(QPixmap(16, 16));
    balloon.CalcHintRect(300, "Choose mph or kph");
    // With ShowIcon off, working out the rectangle drops any custom picture and the header moves
    // left to 12.
    EXPECT_TRUE(balloon.CustomPicture.isNull());
    EXPECT_EQ(balloon.HeaderRect().left(), 12);
}

TEST_F(BalloonFixture, UnhandledBalloonIsPlain) {
    // A plain hint window with no TBalloonHints component: CalcHintRect clears header and icon and
    // starts the text at 7.
    TCustomHintWindow balloon;
    balloon.ShowHeader = true;
    balloon.ShowIcon = true;
    balloon.Header = "Header";
    balloon.CalcHintRect(300, "Text");
    EXPECT_FALSE(balloon.ShowHeader);
    EXPECT_FALSE(balloon.ShowIcon);
    EXPECT_TRUE(balloon.Header.isEmpty());
    EXPECT_EQ(balloon.TextTop, 7);
}

TEST_F(BalloonFixture, OwnerHandlingKeepsItsStyle) {
    TBalloonHints hints;
    ConfigureMainWindowHints(hints);
    // An owner that sets handled keeps its own header, and the component's alpha blend is not
    // applied.
    hints.OnHintShow = [](TCustomHintWindow* window, bool& handled) {
        window->Header = "Forecast For. . .";
        window->ShowHeader = true;
        handled = true;
    };
    TBalloonHint balloon;
    balloon.CalcHintRect(300, "Text");
    EXPECT_EQ(balloon.Header, "Forecast For. . .");
    EXPECT_FALSE(balloon.AlphaBlend); // the component's own settings were not applied
}

TEST_F(BalloonFixture, OnlyOneComponentPerApplication) {
    // Only the first component becomes active and is the instance; the second is refused with a
    // message through the message seam, and the first keeps the hint window class it saved.
    TBalloonHints first;
    TBalloonHints second;
    EXPECT_TRUE(first.Active());
    EXPECT_FALSE(second.Active());
    EXPECT_EQ(TBalloonHints::Instance(), &first);
    EXPECT_EQ(messages_, QStringList({"TBalloonHints: Only 1 BalloonHints Component per. Application!"}));
    EXPECT_EQ(first.SavedHintWindowClass(), "THintWindow");
}

TEST_F(BalloonFixture, ControlsChooseTheirHintWindowAndLimits) {
    TBalloonHints hints;
    QWidget control;
    control.setToolTip("Setup");
    // A control that asks for THintWindow is not shown as a balloon, so ShowHintFor returns false.
    control.setProperty("HintWindowClass", "THintWindow");
    EXPECT_FALSE(hints.ShowHintFor(&control, QPoint(300, 200)));
    control.setProperty("HintWindowClass", QVariant());
    control.setProperty("HintColor", QColor(254, 249, 245));
    // A maximum width of 20 is ignored and the default applies; the control's HintColor becomes
    // the window colour.
    control.setProperty("HintMaxWidth", 20); // too small: the default applies
    EXPECT_TRUE(hints.ShowHintFor(&control, QPoint(300, 200)));
    TCustomHintWindow* window = hints.HintWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Color(), QColor(254, 249, 245));
    hints.CancelHint();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(BalloonFixture, ABalloonAtTheWorkAreasSideStaysOnItWithItsStemOnTheAnchor) {
    TBalloonHints hints;
    ConfigureMainWindowHints(hints);
    // Anchors at the right edge, the left edge and the middle, all near the top, each of which
    // must be kept on the work area.
    for (const QPoint anchor : {QPoint(995, 10), QPoint(4, 10), QPoint(600, 10)}) {
        TBalloonHint balloon;
        balloon.ShowAt(anchor, "Nimbrel", 300);
        const QRect shown = balloon.geometry();
        EXPECT_GE(shown.left(), kWorkArea.left()) << anchor.x();
        EXPECT_LE(shown.right(), kWorkArea.right()) << anchor.x();
        // The shown window is 4 pixels taller than the body the stem position is worked out from,
        // so the extra height is removed before checking the tip.
        const QRect body(shown.topLeft(), shown.size() - QSize(0, 4)); // shown 4 pixels taller
        EXPECT_EQ(balloon::StemTip(balloon.Orientation, body, balloon.StemGeometry()), anchor) << anchor.x();
    }
}
