// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FilterExpression.h"

#include <gtest/gtest.h>

namespace {

// USPS is a text column even though it holds digits. A number literal may still be compared
// against it, but only the same text matches: 20 equals "20", while 2 and -1 do not.
const std::vector<TFieldDef> Fields = {
    {"Key", TFieldType::Integer},       {"Service", TFieldType::Integer},
    {"Region", TFieldType::String, 32}, {"Country", TFieldType::String, 128},
    {"USPS", TFieldType::String, 4},    {"Name", TFieldType::String, 32},
};

// Key, Service, Region, Country, USPS, Name
const TRecord Local = {24, 0, "Local", "US", "20", "O'Hare Radar"};
// National has an empty USPS and Canada a null one. NoService has nulls in Service, Region and
// USPS.
const TRecord National = {420, 1, "National", "US", "", "Radar"};
const TRecord Canada = {423, 1, "National", "CA", QVariant(), "Radar"};
const TRecord NoService = {0, QVariant(), QVariant(), "Not Assigned", QVariant(), "Not Assigned"};

// Compiles with the chosen case rule and reports whether the record passes. A compile failure is
// flagged in the calling test.
bool Accepts(const QString& text, const TRecord& record, bool caseInsensitive = false) {
    TFilterExpression filter;
    QString error;
    EXPECT_TRUE(filter.Compile(text, Fields, caseInsensitive, &error))
        << text.toStdString() << ": " << error.toStdString();
    return filter.Matches(record);
}

} // namespace

// "and" binds tighter than "or": Local has Service 0, so "Service = 0 or (Service = 1 and Country
// = 'CA')" is true. Keywords and column names ignore case, brackets may wrap a name, and '' stands
// for one quote. A literal may stand on the left, and 24.0 equals 24. A null text compares equal
// to '', while a null number fails both = and <>. Empty or blank text accepts every row.
TEST(FilterExpression, SelectsTheRowsItDescribes) {
    struct Case {
        const char* text;
        const TRecord& record;
        bool expected;
    };
    const Case cases[] = {
        {"Service=0 and Region='Local'", Local, true},
        {"Service=0 and Region='Local'", National, false},
        {"Service=1 and Region='National' and Country='US'", National, true},
        {"Service=1 and Region='National' and Country='US'", Canada, false},
        {"USPS = 20", Local, true},
        {"USPS = 2", Local, false},
        {"USPS = -1", Local, false},
        {"USPS = '20'", Local, true},
        {"Key > 100 and Key < 421", National, true},
        {"Key >= 420 and Key <= 420", National, true},
        {"Key <> 24", Local, false},
        {"Key != 25", Local, true},
        {"Service = 0 or Service = 1", Canada, true},
        {"(Service = 0 or Service = 1) and not Country = 'CA'", Canada, false},
        {"not (Region = 'National')", Local, true},
        {"Service = 0 or Service = 1 and Country = 'CA'", Local, true},
        {"Name = 'O''Hare Radar'", Local, true},
        {"[Name] = 'Radar' AND SERVICE = 1", Canada, true},
        {"region = 'local'", Local, false},
        {"Service = 0", NoService, false},
        {"Service <> 0", NoService, false},
        {"Region = ''", NoService, true},
        {"Country = 'CA' or USPS = ''", Canada, true},
        {"24 = Key", Local, true},
        {"Key = 24.0", Local, true},
        {"Name > 'A'", Local, true},
        {"", NoService, true},
        {"   ", Local, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Accepts(c.text, c.record), c.expected) << c.text;
}

TEST(FilterExpression, ComparesTextWithoutCaseWhenTheTableAsks) {
    EXPECT_FALSE(Accepts("Region = 'local'", Local, false));
    EXPECT_TRUE(Accepts("Region = 'local'", Local, true));
    EXPECT_TRUE(Accepts("Country = 'us' and Region <> 'LOCAL'", National, true));
}

// Positions count from 1. In "Service 0", position 9 is the 0. Text that ends early reports its
// length plus one, for example 13 + 1 = 14. In each case the failed Compile leaves the earlier
// "Service = 1" filter working.
TEST(FilterExpression, MalformedTextIsAClearErrorAndKeepsThePreviousFilter) {
    struct Case {
        QString text;
        const char* message; // part of the error
    };
    const Case cases[] = {
        {"Service=0 and", "ends too early at position 14"},
        {"Service=", "ends too early"},
        {"Service 0", "Expected a comparison such as = or <> at position 9"},
        {"Service=0 Region='Local'", "Unexpected \"Region\" at position 11"},
        {"Regio = 'Local'", "Unknown column \"Regio\" at position 1"},
        {"Region = 'Local", "text at position 10 has no closing quote"},
        {"(Service = 0 or Service = 1", "Missing \")\" at position 28"},
        {"Service = 0)", "Unexpected \")\""},
        {"Service = 'abc'", "holds numbers; 'abc' is not a number"},
        {"Service == 0", "Expected a column, a number or a quoted text at position 10"},
        {"Service = 1.2.3", "\"1.2.3\" is not a number"},
        {"Service = 0 & Region = 'x'", "Unexpected character \"&\" at position 13"},
        {"[Region = 'x'", "no closing \"]\""},
        {"and", "Expected a column"},
        {"()", "Expected a column"},
        {"not", "ends too early"},
        {QString(TFilterExpression::MaxDepth + 1, '(') + "Key=1" +
             QString(TFilterExpression::MaxDepth + 1, ')'),
         "nested too deeply"},
        {QString("not ").repeated(TFilterExpression::MaxDepth + 1) + "Key=1", "nested too deeply"},
        {"Key=1 or " + QString("Key=1 or ").repeated(600) + "Key=2", "longer than 4096 characters"},
    };
    for (const Case& c : cases) {
        TFilterExpression filter;
        ASSERT_TRUE(filter.Compile("Service = 1", Fields, false));
        QString error;
        EXPECT_FALSE(filter.Compile(c.text, Fields, false, &error)) << c.text.toStdString();
        EXPECT_TRUE(error.contains(c.message)) << c.text.toStdString() << " gave: " << error.toStdString();
        EXPECT_TRUE(filter.Matches(National)) << "the previous filter stays";
        EXPECT_FALSE(filter.Matches(Local));
    }
}

// A chain of "or" does not count as nesting. The 401 links here take 9 + 9 × 400 + 6 = 3615
// characters, within the 4096 limit.
TEST(FilterExpression, NestingWithinTheLimitAndLongChainsAreFine) {
    const QString nested =
        QString(TFilterExpression::MaxDepth, '(') + "Key=24" + QString(TFilterExpression::MaxDepth, ')');
    EXPECT_TRUE(Accepts(nested, Local));
    EXPECT_TRUE(Accepts("Key=1 or " + QString("Key=2 or ").repeated(400) + "Key=24", Local));
}
