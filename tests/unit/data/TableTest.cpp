// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Table.h"
#include "data/DataSource.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Tests TTable, an in-memory table with typed columns, a unique key index, a cursor, filters, an
// edit buffer with a change log and master-detail links, and TDataSource, which relays a table's
// signals. Images loads five rows out of key order so the tests can see index ordering, and leaves
// two IDs missing. Column reads one field across the visible rows by position, so it reflects
// filters and master links.
std::vector<TFieldDef> ImageFields() {
    return {{"Key", TFieldType::Integer},
            {"Service", TFieldType::Integer},
            {"Region", TFieldType::String, 32},
            {"ID", TFieldType::String, 3},
            {"Name", TFieldType::String, 32}};
}

std::unique_ptr<TTable> Images() {
    auto table = std::make_unique<TTable>("Images", ImageFields());
    EXPECT_TRUE(table->SetIndexFields("Key", true));
    EXPECT_TRUE(table->SetRows({
        {30, 2, "Global", QVariant(), "Africa Satellite"},
        {24, 0, "Local", "FTG", "Denver"},
        {1, 0, "Local", "TYX", "Montague"},
        {150, 0, "Regional", QVariant(), "Pacific Northwest"},
        {64, 0, "Local", "BOX", "Boston"},
    }));
    return table;
}

QStringList Column(const TTable& table, const QString& field) {
    QStringList values;
    for (int row = 0; row < table.RecordCount(); ++row)
        values << table.ValueAt(row, field).toString();
    return values;
}

} // namespace

// Rows come back sorted by Key, not in load order, and the cursor starts at row 0. Eof turns true
// once Next is called on the last row, and missing IDs read as empty strings through AsString.
// MoveTo past the end fails, and Value for an unknown column gives an invalid QVariant.
TEST(Table, KeepsRowsInIndexOrderAndWalksThemWithTheCursor) {
    auto images = Images();
    EXPECT_EQ(Column(*images, "Key"), QStringList({"1", "24", "30", "64", "150"}));
    EXPECT_EQ(images->RecNo(), 0);

    QStringList walked;
    for (images->First(); !images->Eof(); images->Next())
        walked << images->AsString("ID");
    EXPECT_EQ(walked, QStringList({"TYX", "FTG", "", "BOX", ""}));
    EXPECT_EQ(images->RecNo(), 4) << "Next at the end stays on the last row";
    EXPECT_TRUE(images->Prior());
    EXPECT_EQ(images->AsInteger("Key"), 64);
    EXPECT_TRUE(images->First());
    EXPECT_FALSE(images->Prior());
    EXPECT_TRUE(images->Bof());
    EXPECT_FALSE(images->MoveTo(5));
    EXPECT_EQ(images->Value("Nope"), QVariant());
}

// Locate compares text with case and as a whole value unless told otherwise; partialKey matches a
// prefix, and column names match without case. For an integer column the value is converted first,
// so 150, '150' and '0150' all find key 150. Each case starts from First, so key 1 is where a
// failed locate must leave the cursor.
TEST(Table, LocatesByValueWithCaseAndPartialOptions) {
    auto images = Images();
    struct Case {
        const char* field;
        QVariant value;
        TLocateOptions options;
        int key; // -1: not found
    };
    const Case cases[] = {
        {"ID", "FTG", {}, 24},
        {"ID", "ftg", {}, -1},
        {"id", "ftg", {.caseInsensitive = true}, 24},
        {"Name", "Bos", {}, -1},
        {"Name", "bos", {.caseInsensitive = true, .partialKey = true}, 64},
        {"Name", "Bos", {.partialKey = true}, 64},
        {"Key", 150, {}, 150},
        {"Key", "150", {}, 150},
        {"Key", "0150", {}, 150},
        {"Service", 2, {}, 30},
        {"Missing", "x", {}, -1},
    };
    for (const Case& c : cases) {
        images->First();
        const bool found = images->Locate(c.field, c.value, c.options);
        EXPECT_EQ(found, c.key >= 0) << c.field << " " << c.value.toString().toStdString();
        EXPECT_EQ(images->AsInteger("Key"), c.key >= 0 ? c.key : 1) << "a failed locate leaves the cursor";
    }
}

// TotalCount ignores the filter, while RecordCount and Locate see only matching rows. A filter
// that fails to parse returns false with a message and the previous filter stays in force. String
// comparison in a filter respects case until SetFilterCaseInsensitive, which refilters at once; an
// empty filter shows all rows.
TEST(Table, FilterShowsMatchingRowsAndAMalformedFilterChangesNothing) {
    auto images = Images();
    ASSERT_TRUE(images->SetFilter("Service=0 and Region='Local'"));
    EXPECT_EQ(Column(*images, "ID"), QStringList({"TYX", "FTG", "BOX"}));
    EXPECT_EQ(images->TotalCount(), 5);
    EXPECT_FALSE(images->Locate("Key", 150)) << "filtered-out rows cannot be found";

    QString error;
    EXPECT_FALSE(images->SetFilter("Service=0 and (Region='Local'", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(images->Filter(), "Service=0 and Region='Local'");
    EXPECT_EQ(images->RecordCount(), 3);

    EXPECT_TRUE(images->SetFilter("region = 'local'"));
    EXPECT_EQ(images->RecordCount(), 0);
    images->SetFilterCaseInsensitive(true);
    EXPECT_EQ(images->RecordCount(), 3);
    EXPECT_TRUE(images->SetFilter(""));
    EXPECT_EQ(images->RecordCount(), 5);
}

// SetRows converts each value to its column type: '7' and 1.0 become integers 7 and 1, texts
// longer than the column size are shortened, and empty text becomes null. A value that cannot be
// converted, a duplicate key or the oversized '99999999999' rejects the whole load.
TEST(Table, ConvertsCutsAndRefusesValuesBeforeStoringThem) {
    TTable table("T", ImageFields());
    ASSERT_TRUE(table.SetIndexFields("Key", true));
    EXPECT_TRUE(table.SetRows({{"7", 1.0, "Local", "ABCDEF", ""}}));
    EXPECT_EQ(table.ValueAt(0, "Key"), QVariant(7));
    EXPECT_EQ(table.ValueAt(0, "Service"), QVariant(1));
    EXPECT_EQ(table.ValueAt(0, "ID"), QVariant("ABC")) << "texts are cut to the column size";
    EXPECT_TRUE(table.ValueAt(0, "Name").isNull()) << "an empty text is a missing value";

    QString error;
    EXPECT_FALSE(table.SetRows({{"x7", 1, "", "", ""}}, &error));
    EXPECT_TRUE(error.contains("\"x7\" is not a whole number for the column Key")) << error.toStdString();
    EXPECT_FALSE(table.SetRows({{1, 0, "", "", ""}, {1, 2, "", "", ""}}, &error));
    EXPECT_TRUE(error.contains("The key 1 appears twice")) << error.toStdString();
    EXPECT_FALSE(table.SetRows({{"99999999999", 1, "", "", ""}}));
    EXPECT_EQ(table.TotalCount(), 1) << "a refused load keeps the rows";
    EXPECT_EQ(table.ValueAt(0, "Key"), QVariant(7));
}

// Edit copies the current row into a buffer that the current row reads from until Post. Each
// posted edit, append and delete adds one change log entry. An appended row is placed in key
// order, which puts key 2 at RecNo 1. CancelUpdates rolls back every logged change, while
// MergeChangeLog empties the log so a later CancelUpdates has nothing to undo.
TEST(Table, EditAndPostKeepAChangeLogThatCanBeMergedOrUndone) {
    auto images = Images();
    ASSERT_TRUE(images->Locate("Key", 24));
    ASSERT_TRUE(images->Edit());
    EXPECT_EQ(images->State(), TTableState::Edit);
    ASSERT_TRUE(images->SetValue("Name", "Denver/Boulder"));
    EXPECT_EQ(images->AsString("Name"), "Denver/Boulder") << "the current row shows the edit buffer";
    EXPECT_EQ(images->ValueAt(1, "Name"), QVariant("Denver")) << "the row keeps its value until posted";
    ASSERT_TRUE(images->Post());
    EXPECT_EQ(images->ChangeCount(), 1);

    ASSERT_TRUE(images->Append());
    ASSERT_TRUE(images->SetValue("Key", 2));
    ASSERT_TRUE(images->SetValue("Name", "Kenai"));
    ASSERT_TRUE(images->Post());
    EXPECT_EQ(images->AsInteger("Key"), 2) << "the new row is current, in key order";
    EXPECT_EQ(images->RecNo(), 1);
    ASSERT_TRUE(images->Locate("Key", 150));
    ASSERT_TRUE(images->Delete());
    EXPECT_EQ(images->AsInteger("Key"), 64) << "after a delete the cursor stays at the same place";
    EXPECT_EQ(images->ChangeCount(), 3);

    images->CancelUpdates();
    EXPECT_EQ(images->ChangeCount(), 0);
    EXPECT_EQ(Column(*images, "Key"), QStringList({"1", "24", "30", "64", "150"}));
    EXPECT_EQ(images->ValueAt(1, "Name"), QVariant("Denver"));

    images->Locate("Key", 1);
    images->Edit();
    images->SetValue("Service", 2);
    images->Post();
    images->MergeChangeLog();
    EXPECT_EQ(images->ChangeCount(), 0);
    images->CancelUpdates();
    EXPECT_EQ(images->ValueAt(0, "Service"), QVariant(2)) << "merged changes are the data now";
}

// SetValue outside an edit, a non-integer for an integer column and an unknown column are each
// refused with a message. A key clash is found only at Post, and Cancel then restores the row. For
// the AutoInc key, a null key is numbered on load (1 after 0), an appended row gets 2, and setting
// the key is refused.
TEST(Table, RefusedEditsSayWhy) {
    auto images = Images();
    QString error;
    EXPECT_FALSE(images->SetValue("Name", "x", &error));
    EXPECT_TRUE(error.contains("not being edited"));

    images->Edit();
    EXPECT_FALSE(images->SetValue("Service", "two", &error));
    EXPECT_TRUE(error.contains("not a whole number"));
    EXPECT_FALSE(images->SetValue("Nope", 1, &error));
    EXPECT_TRUE(error.contains("no column \"Nope\""));
    ASSERT_TRUE(images->SetValue("Key", 24));
    EXPECT_FALSE(images->Post(&error)) << "the first row may not take key 24";
    EXPECT_TRUE(error.contains("The key 24 appears twice"));
    EXPECT_EQ(images->State(), TTableState::Edit) << "a refused post keeps the edit open";
    images->Cancel();
    EXPECT_EQ(images->AsInteger("Key"), 1);

    TTable regions("Regions", {{"Key", TFieldType::AutoInc, 0, true}, {"Name", TFieldType::String, 10}});
    regions.SetIndexFields("Key", true);
    regions.SetRows({{0, "East"}, {QVariant(), "West"}});
    EXPECT_EQ(Column(regions, "Key"), QStringList({"0", "1"}))
        << "missing auto-increment values are numbered";
    regions.Append();
    EXPECT_FALSE(regions.SetValue("Key", 9, &error));
    EXPECT_TRUE(error.contains("cannot be changed"));
    regions.SetValue("Name", "Central");
    regions.Post();
    EXPECT_EQ(regions.AsInteger("Key"), 2);
}

// A move with an open edit posts it first. When the post is refused, as with key 1 given to the
// row with key 24, the edit is cancelled instead, the move still happens, and the rows stay as
// they were.
TEST(Table, MovingPostsAPendingEditOrCancelsOneThatCannotBePosted) {
    auto images = Images();
    images->Edit();
    images->SetValue("Name", "Fort Drum");
    images->Next();
    EXPECT_EQ(images->State(), TTableState::Browse);
    EXPECT_EQ(images->ValueAt(0, "Name"), QVariant("Fort Drum"));

    images->Edit();
    images->SetValue("Key", 1);
    images->Next();
    EXPECT_EQ(images->State(), TTableState::Browse);
    EXPECT_EQ(Column(*images, "Key"), QStringList({"1", "24", "30", "64", "150"}));
}

// Linking by an unknown detail field fails and leaves no master. Once linked, the detail shows
// only rows whose Service matches the master's current Key, and the string '0' matches integer 0.
// Moving the master refilters the detail, sets its cursor to row 0 and emits RowsChanged once. A
// master post that changes the linked Key, or a master left with no row, empties the detail;
// unlinking brings back all five rows.
TEST(Table, DetailShowsTheRowsOfTheMastersCurrentRow) {
    TTable options("Options", {{"Key", TFieldType::String, 20}, {"Service", TFieldType::Integer}});
    options.SetIndexFields("Key", true);
    options.SetRows({{"0", 0}, {"1", 1}, {"2", 2}});
    auto images = Images();
    EXPECT_FALSE(images->SetMasterLink(&options, "Key", "Nope"));
    EXPECT_EQ(images->Master(), nullptr);
    ASSERT_TRUE(images->SetMasterLink(&options, "Key", "Service"));
    EXPECT_EQ(Column(*images, "Key"), QStringList({"1", "24", "64", "150"}));

    images->Locate("Key", 64);
    QSignalSpy rows(images.get(), &TTable::RowsChanged);
    options.Locate("Key", "2");
    EXPECT_EQ(Column(*images, "Key"), QStringList({"30"}));
    EXPECT_EQ(images->RecNo(), 0);
    EXPECT_EQ(rows.count(), 1);

    images->Append();
    images->SetValue("Key", 31);
    ASSERT_TRUE(images->Post());
    EXPECT_EQ(Column(*images, "Key"), QStringList({"30", "31"}))
        << "an appended row belongs to the master row";
    images->Delete();
    rows.clear();

    options.Edit();
    options.SetValue("Service", 5);
    options.Post();
    EXPECT_EQ(rows.count(), 0) << "a master post that keeps the linked value leaves the detail alone";

    options.Edit();
    options.SetValue("Key", "7");
    options.Post();
    EXPECT_TRUE(images->IsEmpty());
    options.SetFilter("Key = '99'");
    EXPECT_TRUE(images->IsEmpty()) << "without a master row the detail is empty";
    images->SetMasterLink(nullptr, {}, {});
    EXPECT_EQ(images->RecordCount(), 5);
}

// Next emits only CurrentChanged, and MoveTo to the current row emits nothing. A filter change
// emits RowsChanged and CurrentChanged. Edit and Post each emit StateChanged, and Post also emits
// RowsChanged. Between DisableControls and EnableControls nothing is emitted; EnableControls then
// sends one RowsChanged and one CurrentChanged.
TEST(Table, TellsBoundListsWhatChanged) {
    auto images = Images();
    QSignalSpy rows(images.get(), &TTable::RowsChanged);
    QSignalSpy current(images.get(), &TTable::CurrentChanged);
    QSignalSpy state(images.get(), &TTable::StateChanged);

    images->Next();
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(current.count(), 1);
    images->MoveTo(images->RecNo());
    EXPECT_EQ(current.count(), 1) << "no move, no signal";

    images->SetFilter("Service = 0");
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(current.count(), 2);

    images->Edit();
    images->SetValue("Name", "x");
    images->Post();
    EXPECT_EQ(state.count(), 2);
    EXPECT_EQ(rows.count(), 2);

    rows.clear();
    current.clear();
    images->DisableControls();
    images->SetFilter("");
    images->Last();
    images->First();
    EXPECT_EQ(rows.count(), 0);
    images->EnableControls();
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(current.count(), 1);
}

// TDataSource re-emits the signals of the table it holds, and each SetDataSet emits
// DataSetChanged. Destroying the followed table sets DataSet to null and emits DataSetChanged
// again, for three in all.
TEST(DataSource, PassesOnTheSignalsOfTheTableItNames) {
    auto images = Images();
    TDataSource source("ImageSource", images.get());
    QSignalSpy rows(&source, &TDataSource::RowsChanged);
    QSignalSpy current(&source, &TDataSource::CurrentChanged);
    QSignalSpy changed(&source, &TDataSource::DataSetChanged);

    images->SetFilter("Service = 0");
    images->Next();
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(current.count(), 2);

    TTable other("Other", ImageFields());
    source.SetDataSet(&other);
    images->Next();
    EXPECT_EQ(current.count(), 2) << "the old table is no longer followed";
    EXPECT_EQ(changed.count(), 1);

    source.SetDataSet(images.get());
    images.reset();
    EXPECT_EQ(source.DataSet(), nullptr);
    EXPECT_EQ(changed.count(), 3);
}
