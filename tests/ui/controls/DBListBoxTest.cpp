// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/DBListBox.h"
#include "data/DataSource.h"
#include "data/Table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <memory>

namespace {

std::unique_ptr<TTable> Images() {
    auto table =
        std::make_unique<TTable>("ImageSet", std::vector<TFieldDef>{{"Key", TFieldType::AutoInc},
                                                                    {"Name", TFieldType::String, 40},
                                                                    {"Region", TFieldType::String, 20}});
    std::vector<TRecord> rows;
    // Four of the six rows are "Local", so the Region='Local' filter in the tests below leaves
    // four rows: Boston, Albany, Gray and Caribou.
    const char* names[][2] = {{"Boston Radar", "Local"}, {"US Satellite", "National"},
                              {"Albany Radar", "Local"}, {"NE Sector", "Regional"},
                              {"Gray Radar", "Local"},   {"Caribou Radar", "Local"}};
    for (const auto& row : names)
        rows.push_back({QVariant(), QString(row[0]), QString(row[1])});
    // EXPECT rather than ASSERT is used because gtest's fatal assertions can only be used in
    // functions returning void, and this one returns the table.
    EXPECT_TRUE(table->SetRows(std::move(rows)));
    return table;
}

// Members are built in declaration order, so the table exists before the source takes table.get(),
// and the list is bound in SetUp only after both exist. Destruction runs in reverse, so the list
// goes first, then the source, then the table.
class BoundList : public ::testing::Test {
protected:
    void SetUp() override {
        list.resize(200, 160);
        list.SetDataSource(&source);
        list.SetDataField("Name");
    }
    std::unique_ptr<TTable> table = Images();
    TDataSource source{"ImageSource", table.get()};
    TclDBListBox list;
};

} // namespace

TEST_F(BoundList, ListsTheFieldWithRecordNumbers) {
    ASSERT_EQ(list.count(), 6);
    // An item is "Name=record number", and the numbers start at 1. ItemText returns only the part
    // before "=".
    EXPECT_EQ(list.Items().first(), "Boston Radar=1");
    EXPECT_EQ(list.ItemText(5), "Caribou Radar");
}

TEST_F(BoundList, AFilteredTableListsOnlyWhatPassesAndAClickMovesItsCursor) {
    ASSERT_TRUE(table->SetFilter("Region='Local'"));
    // Numbers restart within the filtered set, so Gray Radar, fifth in the table, becomes "=3".
    EXPECT_EQ(list.Items(),
              QStringList({"Boston Radar=1", "Albany Radar=2", "Gray Radar=3", "Caribou Radar=4"}));
    list.show();
    int clicks = 0;
    list.AfterClick = [&](TclDBListBox*) { ++clicks; };
    // Row 2 is Gray Radar. The table's RecNo then reads 2 while the item's suffix reads 3, so the
    // cursor count and the listed number differ by one.
    const QRect third = list.visualItemRect(list.item(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(table->RecNo(), 2);
    EXPECT_EQ(table->AsString("Name"), "Gray Radar");
    EXPECT_EQ(clicks, 1);
}

TEST_F(BoundList, RefillKeepsTheSelectedRowOrTakesTheLast) {
    // Row 4 is Gray Radar. The Local filter leaves rows 0 to 3, so the selection falls back to the
    // last row, 3.
    list.SelectRow(4);
    ASSERT_TRUE(table->SetFilter("Region='Local'"));
    EXPECT_EQ(list.currentRow(), 3); // row 4 no longer exists
    // A filter that matches nothing empties the list, and Qt reports no current row as -1.
    ASSERT_TRUE(table->SetFilter("Region='Nowhere'"));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentRow(), -1);
    // Detaching the data set with nullptr must leave the list empty rather than fail.
    source.SetDataSet(nullptr);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(BoundList, AddAndDeleteChangeTheTable) {
    QStringList events;
    list.OnAdd = [&](TclDBListBox*, const QString& text) { events << "add " + text; };
    list.OnDelete = [&](TclDBListBox*, const QString& text) { events << "delete " + text; };
    ASSERT_TRUE(list.AddRecord("Portland Radar"));
    EXPECT_EQ(table->TotalCount(), 7);
    // The appended record is the seventh row, so its item ends "=7".
    EXPECT_TRUE(list.Items().contains("Portland Radar=7"));
    list.SetItemIndex(0);
    // Row 0 is Boston Radar, so deleting it leaves US Satellite first and raises OnDelete with the
    // removed name.
    ASSERT_TRUE(list.DeleteSelected());
    EXPECT_EQ(table->TotalCount(), 6);
    EXPECT_EQ(list.ItemText(0), "US Satellite");
    EXPECT_EQ(events, QStringList({"add Portland Radar", "delete Boston Radar"}));
}

// However the user selects a row, the table stands on the record that row shows.
TEST_F(BoundList, EveryWayOfSelectingMovesTheTable) {
    list.show();
    // visualItemRect only gives real geometry once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const auto at = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
    // Builds raw mouse events so a drag can end with a release away from the press point and with
    // no buttons held. QTest::mouseClick presses and releases at the same spot.
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, list.viewport()->mapToGlobal(pos), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(list.viewport(), &event);
    };
    // The ways run in order, and each starts from the row the previous one left. "Gr" jumps to
    // Gray Radar (row 4), Up then moves to NE Sector (row 3), the drag ends on Albany Radar (row
    // 2), and the click lands on Caribou Radar (row 5).
    const struct {
        const char* name;
        std::function<void()> select;
        QString expected;
    } ways[] = {
        {"type-ahead", [&] { QTest::keyClicks(&list, "Gr"); }, "Gray Radar"},
        {"arrow key", [&] { QTest::keyClick(&list, Qt::Key_Up); }, "NE Sector"},
        {"drag released outside",
         [&] {
             send(QEvent::MouseButtonPress, at(0), Qt::LeftButton);
             send(QEvent::MouseMove, at(2), Qt::LeftButton);
             // The release lands 40 px right of the list with no buttons down; the test expects
             // the row dragged to, Albany Radar, to stay selected and the table to follow it.
             send(QEvent::MouseButtonRelease, QPoint(list.width() + 40, at(2).y()), Qt::NoButton);
         },
         "Albany Radar"},
        {"click", [&] { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(5)); }, "Caribou Radar"},
    };
    // Key clicks go to the focused widget, so the type-ahead and arrow ways need focus first.
    list.setFocus();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.select();
        ASSERT_GE(list.currentRow(), 0);
        EXPECT_EQ(list.ItemText(list.currentRow()), way.expected);
        // The table's Name must match the listed text, not just the widget's current row.
        EXPECT_EQ(table->AsString("Name"), way.expected);
    }
}
