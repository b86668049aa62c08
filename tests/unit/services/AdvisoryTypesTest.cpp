// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/AdvisoryTypes.h"
#include "data/IniFile.h"

#include <gtest/gtest.h>

namespace {

// It throws when no list has that name, so a mistyped name fails the test instead of returning
// nothing.
const TAdvisoryTypeList& ListNamed(const QString& objectName) {
    for (const TAdvisoryTypeList& list : AdvisoryTypeLists()) {
        if (list.objectName == objectName)
            return list;
    }
    throw std::runtime_error("no such list");
}

} // namespace

TEST(AdvisoryTypes, TheFiveListsHoldTheirTypesOnceEach) {
    const struct {
        const char* node;
        const char* objectName;
        int size;
    } expected[] = {{"Statements", "clbStatements", 9},
                    {"Watches", "clbWatches", 21},
                    {"Advisories", "clbAdvisoryTypes", 26},
                    {"Warnings", "clbWarnings", 40},
                    {"Other", "clbOther", 10}};
    const auto& lists = AdvisoryTypeLists();
    // The lists come in a fixed order, and each size below is checked.
    ASSERT_EQ(lists.size(), std::size(expected));
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i].node, expected[i].node);
        EXPECT_EQ(lists[i].objectName, expected[i].objectName);
        EXPECT_EQ(lists[i].types.size(), expected[i].size);
        // The size equals that of the set of its types, so a repeated type in a list would fail.
        EXPECT_EQ(lists[i].types.size(), QSet<QString>(lists[i].types.begin(), lists[i].types.end()).size());
    }
}

TEST(AdvisoryTypes, TheFilterHidesOnlyTheUntickedTypesOfItsLists) {
    IniFile ini;
    ini.SetText("[Wx]\nclbWarnings=Winter Storm Warning,Wind Chill Warning\n"
                "clbAdvisoryTypes= Wind Advisory , Not A Type Advisory,,\n"
                "clbOther=Tornado Warning\n");
    // Each list's key in [Wx] holds comma-separated hidden types. Entries are trimmed and empty
    // ones skipped. A hidden entry counts only for a type of the list it is stored under, and
    // matching ignores case and extra blanks.
    const AdvisoryTypeFilter filter = AdvisoryTypeFilter::Read(ini);
    const struct {
        const char* event;
        bool shown;
    } cases[] = {
        {"Winter Storm Warning", false},
        {"WINTER STORM WARNING", false},      // services that write events in capitals
        {"  Winter   storm warning ", false}, // stray blanks
        {"Wind Chill Warning", false},
        {"Wind Advisory", false},       // stored with blanks around it
        {"Winter Storm Watch", true},   // another type of the same hazard
        {"Tornado Warning", true},      // stored under a list that does not hold it
        {"Not A Type Advisory", true},  // not a type of any list
        {"Severe Weather Alert", true}, // a service's own wording
        {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(filter.Shown(QString::fromUtf8(c.event)), c.shown);
    }
}

TEST(AdvisoryTypes, AFreshConfigurationShowsEveryType) {
    IniFile ini;
    // An empty configuration hides nothing.
    const AdvisoryTypeFilter filter = AdvisoryTypeFilter::Read(ini);
    for (const TAdvisoryTypeList& list : AdvisoryTypeLists()) {
        EXPECT_TRUE(AdvisoryTypeFilter::ReadHidden(ini, list).isEmpty());
        for (const QString& type : list.types)
            EXPECT_TRUE(filter.Shown(type)) << type.toStdString();
    }
}

TEST(AdvisoryTypes, StoredTypesReadBackInTheListsSpellingWithoutRepeats) {
    IniFile ini;
    const TAdvisoryTypeList& watches = ListNamed("clbWatches");
    // HiddenText joins the names with commas; a repeat in other letter case and a name not in the
    // list are added after them.
    ini.WriteString("Wx", "clbWatches",
                    AdvisoryTypeFilter::HiddenText({"Tornado Watch", "Flood Watch"}) +
                        ",tornado watch,Bogus");
    // ReadHidden keeps the stored order and the list's own spelling. It drops the repeat and the
    // unknown name.
    EXPECT_EQ(AdvisoryTypeFilter::ReadHidden(ini, watches), QStringList({"Tornado Watch", "Flood Watch"}));
    // Values stored under one list's key do not leak into another list.
    EXPECT_TRUE(AdvisoryTypeFilter::ReadHidden(ini, ListNamed("clbWarnings")).isEmpty());
}
