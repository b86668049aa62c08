// SPDX-License-Identifier: GPL-3.0-or-later
#include "Render.h"

#include "controls/Colors.h"
#include "controls/nControl.h"
#include "controls/nLabel.h"
#include "controls/nPageControl.h"
#include "controls/nScrollBox.h"
#include "controls/nTabControl.h"

#include <gtest/gtest.h>

#include <QTest>

// Without round corners the window region is one pixel wider and taller than the 100×50 widget
// (101×51). With round corners the bounding box stays the same, but the corner pixels (0,0) and
// (100,50) drop out, while (8,0) on the top edge and the centre stay in.
TEST(GradientPanel, RoundCornersShapeTheWindow) {
    TnControl panel;
    panel.resize(100, 50);
    EXPECT_EQ(panel.WindowRegion(), QRegion(0, 0, 101, 51));
    panel.SetRoundCorners(true);
    const QRegion region = panel.WindowRegion();
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 101, 51));
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(100, 50)));
    EXPECT_TRUE(region.contains(QPoint(8, 0)));
    EXPECT_TRUE(region.contains(QPoint(50, 25)));
    // The region is built again on a resize: 60×40 gives a 61×41 bounding box, with the same
    // one-pixel excess.
    panel.resize(60, 40); // rebuilt after a size change
    EXPECT_EQ(panel.WindowRegion().boundingRect(), QRect(0, 0, 61, 41));
}

// The border and the client area each paint their own two-colour gradient. The client gradient
// runs top to bottom until SetVertical(false) turns it sideways.
TEST(GradientPanel, ClientAndBorderGradients) {
    TnControl panel;
    panel.resize(60, 60);
    panel.SetClientColor(clr::Navy);
    panel.SetClientColor2(clr::Aqua);
    panel.SetColor(clr::Red);
    panel.SetColor2(clr::Red);
    panel.SetBorderWidth(4);
    // A border width of 4 comes off every side: 60 - 2×4 = 52, starting at (4,4).
    EXPECT_EQ(panel.contentsRect(), QRect(4, 4, 52, 52));
    const QImage image = Render(panel);
    // Column 1 lies inside the 4-pixel border. Both border ends are Red, so any point along it
    // must be Red. Row 4 is the first client row (Navy end) and row 55 = 4 + 52 - 1 is the last
    // (Aqua end).
    EXPECT_TRUE(Near(image.pixel(1, 30), clr::Red, 4));
    EXPECT_TRUE(Near(image.pixel(30, 4), clr::Navy, 8));
    EXPECT_TRUE(Near(image.pixel(30, 55), clr::Aqua, 8));
    panel.SetVertical(false);
    // Once the gradient runs sideways, the last client column, 55, carries the Aqua end.
    EXPECT_TRUE(Near(Render(panel).pixel(55, 30), clr::Aqua, 8));
}

// While the left button is held, a button swaps both gradient pairs: ClientColor with
// ClientColor2, and Color with Color2. Release swaps them back. A new button is 72×24 with round
// corners of radius 12, half its height.
TEST(GradientPanel, ButtonTurnsItsGradientsOverWhileHeld) {
    TnButton button;
    button.SetClientColor(clr::White);
    button.SetClientColor2(clr::Navy);
    button.SetColor(clr::Red);
    button.SetColor2(clr::Maroon);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button.ClientColor(), clr::Navy);
    EXPECT_EQ(button.ClientColor2(), clr::White);
    EXPECT_EQ(button.Color(), clr::Maroon);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button.ClientColor(), clr::White);
    EXPECT_EQ(button.Color(), clr::Red);
    EXPECT_EQ(button.size(), QSize(72, 24));
    EXPECT_TRUE(button.RoundCorners());
    EXPECT_EQ(button.Radius(), 12);
}

// Selecting a label shows ClientColor2 blended 20/24 toward the select colour. Deselecting gives
// back the plain White that was set.
TEST(GradientPanel, SelectedLabelTintsItsGradientEnd) {
    TnLabel label;
    label.SetClientColor2(clr::White);
    label.SetSelectColor(clr::Navy);
    label.SetSelected(true);
    EXPECT_EQ(label.ClientColor2(), BlendColor(clr::White, clr::Navy, 20, 24));
    label.SetSelected(false);
    EXPECT_EQ(label.ClientColor2(), clr::White);
}

// With tabs on the right, the tab height setting becomes each tab's width (32). The horizontal
// gradient runs from BtnFace at a tab's left edge to ActiveCaption at its right edge. Pixels are
// read 4 rows below the tab top, away from the corners.
TEST(PageControl, RightTabsRunFromButtonFaceToTheCaptionColour) {
    TnPageControl pages;
    pages.resize(300, 200);
    pages.SetTabPosition(TnPageControl::tpRight);
    pages.SetTabHeight(32);
    pages.SetVertical(false);
    pages.SetColor(SysColor::BtnFace());
    pages.SetColor2(SysColor::ActiveCaption());
    pages.AddPage(new QWidget, "Current");
    pages.AddPage(new QWidget, "Advisory");
    const QImage image = Render(pages);
    for (int index : {0, 1}) {
        const QRect tab = pages.TabRect(index);
        EXPECT_EQ(tab.width(), 32);
        EXPECT_TRUE(Near(image.pixel(tab.left() + 1, tab.top() + 4), SysColor::BtnFace(), 16)) << index;
        EXPECT_TRUE(Near(image.pixel(tab.right() - 1, tab.top() + 4), SysColor::ActiveCaption(), 16))
            << index;
    }
    // Tabs stack with no gap between them.
    EXPECT_EQ(pages.TabRect(1).top(), pages.TabRect(0).bottom() + 1);
    EXPECT_GT(pages.TabRect(0).height(), pages.TabRect(0).width()); // captions read downwards
}

// The page area is the control minus the 32-pixel tab strip and a 4-pixel client border on each
// side: (4, 4, 300-32-8, 200-8) = (4,4,260,192). With the border at 0 it grows by 4 on every side
// to (0,0,268,200), and the page widget is moved to match.
TEST(PageControl, ClientBorderSetsThePageArea) {
    TnPageControl pages;
    pages.resize(300, 200);
    pages.SetTabPosition(TnPageControl::tpRight);
    pages.SetTabHeight(32);
    auto* page = new QWidget;
    pages.AddPage(page, "Current");
    const QRect normal = pages.PageRect();
    EXPECT_EQ(normal, QRect(4, 4, 300 - 32 - 8, 200 - 8));
    pages.SetClientBorder(0);
    EXPECT_EQ(pages.PageRect(), normal.adjusted(-4, -4, 4, 4));
    EXPECT_EQ(page->geometry(), pages.PageRect());
}

// A hidden page gets an empty tab rectangle and takes no space, so tab 2 sits directly under tab
// 0. TabExtent is one past the last visible tab.
TEST(PageControl, HiddenPagesTakeNoTabAndClicksSwitch) {
    TnPageControl pages;
    pages.resize(300, 200);
    pages.SetTabPosition(TnPageControl::tpRight);
    pages.AddPage(new QWidget, "Current");
    pages.AddPage(new QWidget, "Advisory");
    pages.AddPage(new QWidget, "Imagery");
    pages.SetTabVisible(1, false);
    EXPECT_TRUE(pages.TabRect(1).isEmpty());
    EXPECT_EQ(pages.TabRect(2).top(), pages.TabRect(0).bottom() + 1);
    EXPECT_EQ(pages.TabExtent(), pages.TabRect(2).bottom() + 1);
    int changes = 0;
    // A click on a tab switches pages and raises OnChange once. An OnChanging handler that clears
    // `allow` vetoes the next click, so the active page stays at index 2.
    pages.OnChange = [&](TnPageControl*) { ++changes; };
    QTest::mouseClick(&pages, Qt::LeftButton, {}, pages.TabRect(2).center());
    EXPECT_EQ(pages.ActivePageIndex(), 2);
    EXPECT_EQ(changes, 1);
    pages.OnChanging = [](TnPageControl*, int, bool& allow) { allow = false; };
    QTest::mouseClick(&pages, Qt::LeftButton, {}, pages.TabRect(0).center());
    EXPECT_EQ(pages.ActivePageIndex(), 2);
}

// Items are laid out left to right at steps of 98 for 90-pixel-wide items: x = 0, 98, 196.
// ContentWidth is 3 × 98 = 294.
TEST(ScrollStrip, ItemsLineUpAndDeletingShrinksTheStrip) {
    TnScrollBox strip;
    strip.resize(200, 120);
    std::vector<int> deleted;
    strip.OnDeleteItem = [&](TnScrollBox*, int index) { deleted.push_back(index); };
    for (int i = 0; i < 3; ++i) {
        auto* item = new QWidget;
        item->resize(90, 100);
        strip.AddItem(item);
    }
    EXPECT_EQ(strip.Item(2)->x(), 196);
    EXPECT_EQ(strip.ContentWidth(), 294);
    // Deleting item 1 pulls the old item 2 back to x 98 and shrinks the content to 196.
    strip.DeleteItem(1);
    EXPECT_EQ(strip.ContentWidth(), 196);
    EXPECT_EQ(strip.Item(1)->x(), 98);
    strip.Clear();
    EXPECT_EQ(strip.ItemCount(), 0);
    // OnDeleteItem reports 1 for DeleteItem(1). Clear then reports the remaining two items from
    // the last down: 1, then 0.
    EXPECT_EQ(deleted, std::vector<int>({1, 1, 0}));
}

// The tab is a separate label named "FTab" with caption "--Tab--", turned 270° so it is taller
// than wide. It sits on the window outside the panel's left edge. At (200,50) with radius 16 the
// tab is at x = 204 - tab width, y = 50 + 8 = 58.
TEST(TabPanel, TabSitsOutsideTheLeftEdgeAndFollowsThePanel) {
    QWidget window;
    window.resize(400, 300);
    auto* panel = new TnTabControl(&window);
    panel->SetRadius(16);
    panel->setGeometry(200, 50, 150, 120);
    window.show();
    TnLabel* tab = panel->Tab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->objectName(), "FTab");
    EXPECT_EQ(tab->Caption(), "--Tab--");
    EXPECT_EQ(tab->Angle(), 270);
    EXPECT_GT(tab->height(), tab->width());
    EXPECT_EQ(tab->pos(), QPoint(200 + 8 / 2 - tab->width(), 50 + 16 / 2));
    // The tab follows a move of the panel: from (180,60) it is at x = 184 - width, y = 68.
    panel->move(180, 60);
    EXPECT_EQ(tab->pos(), QPoint(180 + 4 - tab->width(), 68));
    tab->move(tab->pos() + QPoint(-30, 10)); // dragging the tab drags an unaligned panel
    EXPECT_EQ(panel->pos(), QPoint(150, 70));
    // Hiding the panel hides the tab too. SetShowTab(false) removes the tab, so Tab() returns
    // null.
    panel->hide();
    EXPECT_FALSE(tab->isVisible());
    panel->SetShowTab(false);
    EXPECT_EQ(panel->Tab(), nullptr);
}

TEST(TabPanel, ClickingTheTabRaisesTheEvent) {
    QWidget window;
    auto* panel = new TnTabControl(&window);
    panel->setGeometry(100, 20, 120, 80);
    TnLabel* clicked = nullptr;
    panel->OnTabClick = [&](TnTabControl*, TnLabel* tab) { clicked = tab; };
    // A click inside the tab raises OnTabClick with the tab itself as the argument.
    QTest::mouseClick(panel->Tab(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicked, panel->Tab());
}

TEST(GradientPanel, RepaintsOnlyOnARealChange) {
    TnLabel label;
    label.SetCaption("Hide");
    label.show();
    PaintCounter counter(label);
    // Settle lets the paints from show() happen and then resets the count. After that, only the
    // setters below are counted.
    counter.Settle();
    // Each of these three calls sets a value the label already has, so none of them may schedule a
    // paint.
    label.SetCaption("Hide");
    label.SetClientColor(label.ClientColor());
    label.SetRoundCorners(false);
    EXPECT_EQ(counter.Paints(), 0);
    // A real colour change must bring at least one paint. Paints() runs the event loop before it
    // reads the count.
    label.SetClientColor(clr::Red);
    EXPECT_GE(counter.Paints(), 1);
}

// A rounded panel inside a window is not cut by a region (which has no partial pixels): it paints its outline
// with soft edges at any density and keeps the whole bevel, also when it holds children.
TEST(GradientPanel, RoundedCornersInsideAWindowAreSoftAtEveryDensity) {
    // The panel is 114×80 with radius 14 and a flat bevel. It holds a child, and an empty mask()
    // shows that no region clips it.
    QWidget window;
    window.resize(200, 120);
    auto* panel = new TnControl(&window);
    panel->setGeometry(10, 10, 114, 80);
    panel->SetRoundCorners(true);
    panel->SetRadius(14);
    panel->SetBorderWidth(1);
    panel->SetBevelKind(TBevelKind::bkFlat);
    (new TnControl(panel))->setGeometry(20, 20, 40, 30); // a child, which once made the panel take a region
    EXPECT_TRUE(panel->mask().isEmpty());
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // At ratio 2 the image is in device pixels, twice the widget size, so every sample below
        // is measured in device pixels.
        const QImage image = Render(*panel, ratio);
        const int w = image.width();
        const int h = image.height();
        // Render fills with transparent first, so a pixel outside the outline keeps alpha 0.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0); // outside the outline
        EXPECT_EQ(qAlpha(image.pixel(w / 2, h / 2)), 255);
        // Along the rounded corner some pixels are partly covered: the edge is antialiased, not stepped.
        int soft = 0;
        // The scan covers an 8×8 logical corner (16×16 device pixels at ratio 2). At least 4 or 8
        // pixels there must be partly covered.
        for (int y = 0; y < int(8 * ratio); ++y) {
            for (int x = 0; x < int(8 * ratio); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                soft += alpha > 0 && alpha < 255;
            }
        }
        EXPECT_GE(soft, int(4 * ratio)) << "stepped corner";
        // The flat bevel's outline is whole on every edge: black at the middle of each side.
        for (QPoint edge : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
            EXPECT_LT(qGray(image.pixel(edge)), 120) << edge.x() << "," << edge.y();
    }
    // A window still takes its shape from the region, until it is put inside another.
    auto* shaped = new TnControl;
    // A top-level rounded panel does get a mask. Giving it a parent clears the mask again.
    shaped->resize(100, 50);
    shaped->SetRoundCorners(true);
    EXPECT_FALSE(shaped->mask().isEmpty());
    shaped->setParent(&window);
    EXPECT_TRUE(shaped->mask().isEmpty());
}
