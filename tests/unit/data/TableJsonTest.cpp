// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TableJson.h"
#include "data/DataMod.h"
#include "support/TempProfile.h"

#include <gtest/gtest.h>

// Tests the JSON export over a TData catalogue. TableCountsJson gives a name and row count per
// table, seven in all. TableRowsJson finds a table by name without regard to case ('wfoset'),
// applies a filter expression, and returns name, count, field list and rows, with missing values
// as JSON null. It returns false with a message for an unknown table or an incomplete filter.
TEST(TableJson, CountsEveryTableAndListsRowsThatMatchAFilter) {
    TempProfile profile;
    TData data;
    const QJsonArray counts = TableCountsJson(data);
    ASSERT_EQ(counts.size(), 7);
    EXPECT_EQ(counts[0].toObject(), (QJsonObject{{"name", "RegionSet"}, {"rows", 6}}));
    EXPECT_EQ(counts[6].toObject(), (QJsonObject{{"name", "ConditionSet"}, {"rows", 466}}));

    QJsonObject result;
    QString error;
    ASSERT_TRUE(TableRowsJson(data, "wfoset", "USPS = 20", result, &error)) << error.toStdString();
    EXPECT_EQ(result["name"].toString(), "WFOSet");
    EXPECT_EQ(result["count"].toInt(), 1);
    EXPECT_EQ(result["fields"].toArray().first().toString(), "Key");
    EXPECT_EQ(result["rows"].toArray()[0].toObject(),
              (QJsonObject{{"Key", 2}, {"ID", "box"}, {"Name", "Boston"}, {"Region", 0}, {"USPS", "20"}}));

    data.SelectService(0);
    ASSERT_TRUE(TableRowsJson(data, "FilterSet", "region='GLOBAL'", result, &error));
    EXPECT_EQ(result["count"].toInt(), 2) << "every row, whatever the table's master shows";
    ASSERT_TRUE(TableRowsJson(data, "ImageSet", "", result, &error));
    EXPECT_EQ(result["count"].toInt(), 507);
    EXPECT_TRUE(result["rows"].toArray()[0].toObject()["Service"].isNull());

    EXPECT_FALSE(TableRowsJson(data, "Stations", "", result, &error));
    EXPECT_EQ(error, "There is no table named \"Stations\".");
    EXPECT_FALSE(TableRowsJson(data, "ImageSet", "Service=", result, &error));
    EXPECT_TRUE(error.contains("ends too early"));
}
