// SPDX-License-Identifier: GPL-3.0-or-later
#include "Render.h"

#include "controls/CheckList.h"
#include "controls/Colors.h"
#include "controls/StripedList.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

QColor RowBackground(TclListBox& list, const QImage& image, int row) {
    // Item rectangles are in viewport coordinates, so they are shifted by the viewport's offset
    // into the widget image. The sample is taken 2 px inside the right edge at mid-height, away
    // from the text.
    const QRect rect = list.visualItemRect(list.item(row)).translated(list.viewport()->pos());
    return QColor(image.pixel(rect.right() - 2, rect.center().y()));
}

} // namespace

TEST(StripedList, RowsAlternateAndTheSelectionHighlights) {
    TclListBox list;
    list.resize(160, 120);
    list.SetItems({"one", "two", "three", "four", "five"});
    list.SetItemIndex(2);
    const QImage image = Render(list);
    // Even rows get Color1 and odd rows Color2. The selected row 2 shows the system highlight
    // instead.
    EXPECT_EQ(RowBackground(list, image, 0), list.Color1());
    EXPECT_EQ(RowBackground(list, image, 1), list.Color2());
    EXPECT_EQ(RowBackground(list, image, 2), SysColor::Highlight());
    EXPECT_EQ(RowBackground(list, image, 3), list.Color2());
    EXPECT_EQ(RowBackground(list, image, 4), list.Color1());
    EXPECT_EQ(list.Color1(), TColorToQColor(12639424));
    EXPECT_EQ(list.Color2(), TColorToQColor(15780518));
}

TEST(StripedList, NameValueItemsShowTheNameAndPickThePicture) {
    TImageList pictures(16, 16);
    for (int i = 0; i < 3; ++i) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        pictures.Add(TPicture::FromImage(image));
    }
    TclListBox list;
    // Each item is "name=value", and only the name is shown, so "=x" shows an empty name.
    list.SetItems({"Boston=box", "=x", "Quincy=2", "Salem", "Lynn="});
    EXPECT_EQ(list.ItemText(0), "Boston");
    EXPECT_EQ(list.ItemText(1), "");
    EXPECT_EQ(list.GetImageIndex(0), -1); // pictures are off without a list
    list.SetImageList(&pictures);
    EXPECT_TRUE(list.Images());
    // The expected indices: a numeric value "2" picks picture 2; "box" gives 0; "x", a missing
    // value and an empty value give -1.
    EXPECT_EQ(list.GetImageIndex(0), 0); // not a number: the row's own
    EXPECT_EQ(list.GetImageIndex(1), -1);
    EXPECT_EQ(list.GetImageIndex(2), 2);
    EXPECT_EQ(list.GetImageIndex(3), -1);
    EXPECT_EQ(list.GetImageIndex(4), -1);
    // The handler overrides the worked-out index, here giving picture 1 to row 3.
    list.OnImageIndex = [](TclListBox*, int row, int& index) { index = row == 3 ? 1 : -1; };
    EXPECT_EQ(list.GetImageIndex(3), 1);
}

TEST(StripedList, SetItemValueReplacesOrAppendsTheValue) {
    TclListBox list;
    list.SetItems({"Boston=1", "Salem"});
    list.SetItemValue(0, "7");
    list.SetItemValue(1, "3");
    // Row 0 has its value replaced and row 1 gains "=3". Row 5 does not exist, so that call
    // changes nothing.
    list.SetItemValue(5, "9");
    EXPECT_EQ(list.Items(), QStringList({"Boston=7", "Salem=3"}));
    EXPECT_EQ(list.GetItemValue(0), "7");
}

class HeaderGroups : public ::testing::Test {
protected:
    void SetUp() override {
        list.resize(200, 120);
        // Rows 0 and 3 become headers, so rows 1 and 2 form one group and row 4 another.
        list.SetItems({"H1", "a", "b", "H2", "c"});
        list.SetHeader(0, true);
        list.SetHeader(3, true);
        list.SetHeaderGroups(true);
    }
    TclCheckListBox list;
};

TEST_F(HeaderGroups, CheckingARowUnchecksTheOthersOfItsGroup) {
    list.ClickCheck(1);
    list.ClickCheck(2);
    EXPECT_FALSE(list.Checked(1));
    EXPECT_TRUE(list.Checked(2));
    // Row 4 is in another group, so checking it leaves row 2 checked. UpdateGroups reports two
    // groups.
    list.ClickCheck(4);
    EXPECT_TRUE(list.Checked(2));
    EXPECT_TRUE(list.Checked(4));
    EXPECT_EQ(list.GroupOf(3), -1);
    EXPECT_NE(list.GroupOf(4), list.GroupOf(2));
    EXPECT_EQ(list.UpdateGroups(), 2);
}

TEST_F(HeaderGroups, HeadersAndRowsBeforeTheFirstHeaderAreLeftAlone) {
    // Inserting at 0 shifts the headers to rows 1 and 4. The loose row before the first header
    // belongs to no group and keeps its check.
    list.insertItem(0, "loose");
    list.SetChecked(0, true);
    list.ClickCheck(2);
    list.ClickCheck(3);
    EXPECT_TRUE(list.Checked(0));
    EXPECT_EQ(list.GroupOf(0), -1);
    list.ClickCheck(1); // a header never checks
    EXPECT_FALSE(list.Checked(1));
}

TEST_F(HeaderGroups, AClickInTheBoxTogglesAndOnTheTextDoesNot) {
    list.show();
    const QRect row = list.visualItemRect(list.item(1));
    // A click 60 px into the row, on the text, does not toggle the check.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(row.left() + 60, row.center().y()));
    EXPECT_FALSE(list.Checked(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CheckRect(1).center());
    EXPECT_TRUE(list.Checked(1));
    // Row 2's box moves the check within the group, so row 1 is cleared.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CheckRect(2).center());
    EXPECT_FALSE(list.Checked(1));
    EXPECT_TRUE(list.Checked(2));
}

TEST_F(HeaderGroups, HeaderRowsDrawInTheHeaderColours) {
    list.SetHeaderColor(clr::White);
    list.SetHeaderBackgroundColor(clr::Navy);
    list.SetItemIndex(1);
    const QImage image = Render(list);
    EXPECT_EQ(RowBackground(list, image, 0), clr::Navy);
    // A selected ordinary row in a checklist keeps its stripe colour rather than the highlight.
    EXPECT_EQ(RowBackground(list, image, 1), list.Color2()); // the selection keeps its stripe
}
