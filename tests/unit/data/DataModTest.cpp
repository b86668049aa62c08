// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataMod.h"
#include "data/DataPacket.h"
#include "data/StatesUSPS.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Reads one field as text from row 0 up to RecordCount(), which counts only the rows the table's
// current filter lets through (ImageSet reports 507 when unfiltered, FilterSet 3 of 36 once a
// service is chosen). So after a SetFilter call this lists only the matching rows, in table order.
QStringList Column(const TTable& table, const QString& field) {
    QStringList values;
    for (int row = 0; row < table.RecordCount(); ++row)
        values << table.ValueAt(row, field).toString();
    return values;
}

// Counts the matching rows without touching the caller's own filter. It copies the field
// definitions and Rows() into a throwaway table and filters that copy. A filter that fails to
// compile marks the calling test as failed, but the count is still returned.
int CountWhere(const TTable& table, const QString& filter) {
    TTable copy("Copy", table.Fields());
    copy.SetRows(table.Rows());
    EXPECT_TRUE(copy.SetFilter(filter)) << filter.toStdString();
    return copy.RecordCount();
}

// Each test gets a fresh TempProfile. The override test writes its .wxd files into
// profile.Profile() before building a TData, and that TData then picks them up.
class DataModule : public ::testing::Test {
protected:
    TempProfile profile;
};

} // namespace

// TData allows one live object at a time. Instance() is null before and after its lifetime and
// points at it meanwhile, and a second construction throws std::logic_error. The shipped tables
// also load without a single note.
TEST_F(DataModule, HoldsTheShippedTablesWithTheirSourcesAndOneGlobalReference) {
    EXPECT_EQ(TData::Instance(), nullptr);
    {
        TData data;
        EXPECT_EQ(TData::Instance(), &data);
        EXPECT_TRUE(data.LoadNotes().isEmpty()) << data.LoadNotes().join('\n').toStdString();
        EXPECT_THROW(TData second, std::logic_error);

        struct Expected {
            const TTable* table;
            const TDataSource* source;
            const char* name;
            const char* sourceName;
            int rows;
        };
        // The order here must match Tables(), because the loop compares Tables()[i] with
        // expected[i] by index.
        const Expected expected[] = {
            {data.RegionSet(), data.RegionSource(), "RegionSet", "RegionSource", 6},
            {data.WFOSet(), data.WFOSource(), "WFOSet", "WFOSource", 123},
            {data.ImageSet(), data.ImageSource(), "ImageSet", "ImageSource", 507},
            {data.OptionSet(), data.OptionSource(), "OptionSet", "OptionSource", 3},
            {data.FilterSet(), data.FilterSource(), "FilterSet", "FilterSource", 36},
            {data.LocationSet(), data.LocationSource(), "LocationSet", "LocationSource", 0},
            {data.ConditionSet(), data.ConditionSource(), "ConditionSet", "ConditionSource", 466},
        };
        ASSERT_EQ(data.Tables().size(), 7u);
        for (size_t i = 0; i < std::size(expected); ++i) {
            const Expected& e = expected[i];
            EXPECT_EQ(data.Tables()[i], e.table);
            EXPECT_EQ(e.table->Name(), e.name);
            EXPECT_EQ(e.table->TotalCount(), e.rows) << e.name;
            EXPECT_EQ(e.source->objectName(), e.sourceName);
            EXPECT_EQ(e.source->DataSet(), e.table);
            // The lookup uses the lower-cased name, so Table() finds tables without regard to
            // case. An unknown name gives nullptr.
            EXPECT_EQ(data.Table(QString(e.name).toLower()), e.table);
        }
        EXPECT_EQ(data.Table("Nope"), nullptr);
        // RecordCount counts rows past the current filter and TotalCount counts all rows. ImageSet
        // has no filter at first, so both are 507, while FilterSet already shows 3 of its 36 rows.
        EXPECT_EQ(data.ImageSet()->RecordCount(), 507) << "the catalogue starts unfiltered";
        EXPECT_EQ(data.FilterSet()->IndexFields(), "Service;Key");
    }
    EXPECT_EQ(TData::Instance(), nullptr);
}

// Stored configurations refer to images by Key, so these keys must not move. Key 0 is a
// placeholder with a null Service. Locate makes the found row current, and AsString and Value then
// read from it.
TEST_F(DataModule, KeepsTheKeysThatStoredConfigurationsUse) {
    TData data;
    TTable& images = *data.ImageSet();
    ASSERT_TRUE(images.Locate("Key", 0));
    EXPECT_EQ(images.AsString("Name"), "Not Assigned");
    EXPECT_TRUE(images.Value("Service").isNull());
    ASSERT_TRUE(images.Locate("Key", 24));
    EXPECT_EQ(images.AsString("ID"), "FTG");
    EXPECT_EQ(images.AsString("State"), "CO");
    ASSERT_TRUE(images.Locate("Key", 168));
    EXPECT_EQ(images.AsString("Name"), "Africa Satellite");
    EXPECT_EQ(images.AsInteger("Service"), 2);
    // Builds "0" to "506" to show the 507 keys run without gaps, in row order.
    EXPECT_EQ(Column(images, "Key"), [] {
        QStringList keys;
        for (int key = 0; key < 507; ++key)
            keys << QString::number(key);
        return keys;
    }());

    // Three option rows keyed 0 to 2, matching the services 0 to 2 that SelectService accepts. Row
    // 0's Location 24 and ID FTG agree with image Key 24 located above.
    EXPECT_EQ(Column(*data.OptionSet(), "Key"), QStringList({"0", "1", "2"}));
    EXPECT_EQ(Column(*data.OptionSet(), "Location"), QStringList({"24", "391", "183"}));
    EXPECT_EQ(Column(*data.OptionSet(), "ID"), QStringList({"FTG", "", ""}));
    EXPECT_EQ(Column(*data.OptionSet(), "Filter"), QStringList({"0", "26", "3"}));

    EXPECT_EQ(Column(*data.RegionSet(), "ID"), QStringList({"erh", "wrh", "crh", "srh", "prh", "arh"}));
    EXPECT_EQ(data.RegionSet()->ValueAt(5, "Name"), QVariant("Alaska Region"));
    // USPS holds the state number as text. Here "20" is the number StateNumber gives for MA,
    // served by office box.
    EXPECT_EQ(data.WFOSet()->ValueAt(2, "ID"), QVariant("box"));
    EXPECT_EQ(data.WFOSet()->ValueAt(2, "USPS"), QVariant("20"));
    EXPECT_EQ(data.WFOSet()->ValueAt(122, "ID"), QVariant("http://pajk."));
}

// The URL='' rows show a split within service 0. All 149 local rows have an empty URL, and no
// other service 0 row and no service 2 row does.
TEST_F(DataModule, TheCatalogueHasTheRowsEachServiceAndRegionNeeds) {
    TData data;
    const TTable& images = *data.ImageSet();
    struct Expected {
        const char* filter;
        int rows;
    };
    const Expected expected[] = {
        {"Service=0 and Region='Local'", 149},
        {"Service=0 and Region='Regional'", 12},
        {"Service=0 and Region='National'", 2},
        {"Service=1", 116},
        {"Service=1 and Region='State'", 56},
        {"Service=1 and Region='Region'", 4},
        {"Service=1 and Region='Province'", 8},
        {"Service=1 and Region='National' and Country='US'", 5},
        {"Service=2", 227},
        {"Service=2 and Region='North America'", 71},
        {"Service=2 and Region='Northeast'", 15},
        {"Service=0 and Region='Local' and URL=''", 149},
        {"Service=0 and Region<>'Local' and URL=''", 0},
        {"Service=2 and URL=''", 0},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(CountWhere(images, e.filter), e.rows) << e.filter;

    // Expected URL shapes: service 2 uses the first pattern, service 1 the second, and non-local
    // service 0 rows the relative radar path.
    const QRegularExpression twc("^http://image\\.weather\\.com/(images|web)/[a-z0-9/_]+\\.jpg$");
    const QRegularExpression acu(
        "^http://sirocco\\.accuweather\\.com/(sat|nx)_mosaic_640x480_public/\\w+/i[a-z]+$");
    const QRegularExpression ridge("^/ridge/Conus/RadarImg/\\w+\\.gif$");
    for (const TRecord& row : images.Rows()) {
        const QString url = row[images.FieldIndex("URL")].toString();
        const QVariant service = row[images.FieldIndex("Service")];
        const QString region = row[images.FieldIndex("Region")].toString();
        const bool local = service == 0 && region == "Local";
        const QRegularExpression& shape = service == 2 ? twc : service == 1 ? acu : ridge;
        // Skips rows the shape rules don't cover: the null-service placeholder, local radar rows
        // with no URL, and service 1 rows left without a URL.
        if (!service.isNull() && !local && !(service == 1 && url.isEmpty())) {
            EXPECT_TRUE(shape.match(url).hasMatch()) << url.toStdString();
        }
        // Each local radar row must carry a two-letter State code.
        if (local) {
            EXPECT_EQ(row[images.FieldIndex("State")].toString().size(), 2);
        }
    }
}

// Service 0 is already selected after construction. As a worked check, the condition rows shown
// for services 0, 1 and 2 are 317 + 49 + 45 = 411. That is the 466 total less the 55 rows with
// Service 255, which no service shows.
TEST_F(DataModule, OptionRowChoosesTheFiltersLocationsAndConditionsShown) {
    TData data;
    EXPECT_EQ(data.FilterSet()->RecordCount(), 3);
    EXPECT_EQ(data.ConditionSet()->RecordCount(), 317);

    ASSERT_TRUE(data.SelectService(2));
    EXPECT_EQ(data.FilterSet()->RecordCount(), 21);
    EXPECT_EQ(data.ConditionSet()->RecordCount(), 49);
    EXPECT_EQ(data.LocationSet()->RecordCount(), 0);

    ASSERT_TRUE(data.SelectService(1));
    // The eight service 1 filters must appear in exactly this order, since the lists are compared
    // element by element.
    EXPECT_EQ(Column(*data.FilterSet(), "Name"),
              QStringList({"World", "International", "United States", "Regional US", "State US", "Canada",
                           "Province CA", "Marine"}));
    EXPECT_EQ(data.ConditionSet()->RecordCount(), 45);
    // There are only three option rows, so service 3 is refused.
    EXPECT_FALSE(data.SelectService(3));
}

// Every visible filter row's Filter text must compile against ImageSet and select at least one
// image. All of those images must belong to the selected service, and the first one's Region must
// equal the filter's Region without regard to case.
TEST_F(DataModule, EveryFilterOfAServiceSelectsImagesOfThatService) {
    TData data;
    TTable& filters = *data.FilterSet();
    TTable& images = *data.ImageSet();
    int shown = 0;
    for (int service = 0; service < 3; ++service) {
        // The return value is not checked here, since services 0 to 2 are shown to be valid in the
        // previous test.
        data.SelectService(service);
        for (int row = 0; row < filters.RecordCount(); ++row, ++shown) {
            const QString name = filters.ValueAt(row, "Name").toString();
            ASSERT_TRUE(images.SetFilter(filters.ValueAt(row, "Filter").toString())) << name.toStdString();
            EXPECT_GT(images.RecordCount(), 0) << name.toStdString();
            // The copy made by CountWhere carries no filter, so the current one is repeated and
            // narrowed to the other services. The result must be zero.
            EXPECT_EQ(CountWhere(images, images.Filter() + " and Service<>" + QString::number(service)), 0);
            EXPECT_EQ(filters.ValueAt(row, "Region").toString().toLower(),
                      images.ValueAt(0, "Region").toString().toLower());
        }
    }
    // 3 + 21 + 8 = 32 rows shown across the three services, out of FilterSet's 36.
    EXPECT_EQ(shown, 32) << "four filters have no service and are never shown";

    data.SelectService(0);
    ASSERT_TRUE(filters.Locate("Name", "Local"));
    ASSERT_TRUE(images.SetFilter(filters.AsString("Filter")));
    // Matches the 149 rows counted for Service=0 and Region='Local' in the catalogue test.
    EXPECT_EQ(images.RecordCount(), 149);
    EXPECT_TRUE(filters.Locate("Region", "LOCAL", {.caseInsensitive = true}));
    EXPECT_TRUE(filters.SetFilter("Region = 'LOCAL'"));
    // Locate takes case-insensitivity as an option. SetFilter on FilterSet compares without regard
    // to case on its own, unlike the default of a plain TFilterExpression.
    EXPECT_EQ(filters.RecordCount(), 1) << "the filter table compares texts without regard to case";
}

// StateNumber accepts codes in either case, plus forms such as "Guam" and "ind" that resolve to
// the same numbers as GU and IN. Unknown or empty text gives -1. WFOStateFilter turns the number
// into a USPS filter whose rows come back in table order, and the ids list is compared in that
// order.
TEST_F(DataModule, FindsTheForecastOfficesOfAState) {
    TData data;
    TTable& offices = *data.WFOSet();
    struct Case {
        const char* code;
        int number;
        QStringList ids;
    };
    const Case cases[] = {
        {"IN", 13, {"iwx", "ind"}},
        {"or", 36, {"pdt", "pqr", "mfr"}},
        {"MA", 20, {"box"}},
        {"ak", 1, {"http://pafc.", "http://pafg.", "http://pajk."}},
        {"GU", 50, {"guam"}},
        {"Guam", 50, {"guam"}},
        {"PR", 51, {"sju"}},
        {"ind", 13, {"iwx", "ind"}},
        // States whose offices stand in a neighbouring state list the offices that serve them.
        {"RI", 38, {"box"}},
        {"NJ", 29, {"okx", "phi"}},
        {"nh", 28, {"box", "gyx"}},
        {"CT", 6, {"box", "aly", "okx"}},
        {"DE", 7, {"phi"}},
        {"MD", 19, {"phi", "pbz", "lwx", "akq"}},
        {"XX", -1, {}},
        {"", -1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StateNumber(c.code), c.number) << c.code;
        // Even for -1 the filter must compile; it then selects no office.
        ASSERT_TRUE(offices.SetFilter(WFOStateFilter(c.code))) << c.code;
        EXPECT_EQ(Column(offices, "ID"), c.ids) << c.code;
    }
    EXPECT_EQ(WFOStateFilter("IN"), "USPS = 13");

    offices.SetFilter(WFOStateFilter("NY"));
    // With the NY filter in place, partialKey matches a leading part of the value without regard
    // to case. "new" lands on okx, and "BU" on Buffalo.
    EXPECT_TRUE(offices.Locate("Name", "new", {.caseInsensitive = true, .partialKey = true}));
    EXPECT_EQ(offices.AsString("ID"), "okx");
    EXPECT_TRUE(offices.Locate("ID", "BU", {.caseInsensitive = true, .partialKey = true}));
    EXPECT_EQ(offices.AsString("Name"), "Buffalo");
}

// ConditionIconFile looks up a name within the selected service. Service 0 names match without
// regard to case, and any name not found, including an empty one, gives 54.PNG. The same text can
// differ by service: "05" gives 54.PNG under service 0 but 31.PNG under service 2, where "5" and
// "05" agree.
TEST_F(DataModule, MapsConditionIconNamesToTheProgramsIcons) {
    TData data;
    struct Case {
        int service;
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {0, "cloudynight", "9.PNG"}, {0, "CloudyNight", "9.PNG"}, {0, "nskc", "1.PNG"},
        {0, "ra50", "36.PNG"},       {0, "blizzard10", "46.PNG"}, {0, "hi_ntsra100", "25.PNG"},
        {0, "unknown", "54.PNG"},    {0, "", "54.PNG"},           {0, "05", "54.PNG"},
        {1, "01", "0.PNG"},          {1, "44", "35.PNG"},         {1, "00", "54.PNG"},
        {1, "bkn", "54.PNG"},        {2, "5", "31.PNG"},          {2, "05", "31.PNG"},
        {2, "32", "0.PNG"},          {2, "na", "54.PNG"},         {2, "47", "25.PNG"},
        {2, "48", "54.PNG"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(data.SelectService(c.service));
        EXPECT_EQ(data.ConditionIconFile(c.name), c.file) << c.service << " " << c.name;
    }

    const TTable& icons = *data.ConditionSet();
    // These 55 rows are the ones no service shows, as the counts in the option test add up.
    EXPECT_EQ(CountWhere(icons, "Service=255"), 55);
    for (const TRecord& row : icons.Rows()) {
        bool ok = false;
        // Every UserIcon must be a whole number from 0 to 54, the range of the N.PNG names
        // returned above.
        const int icon = row[icons.FieldIndex("UserIcon")].toString().toInt(&ok);
        EXPECT_TRUE(ok && icon >= 0 && icon <= 54);
    }
}

// Each table may be replaced by <TableName>.wxd in the profile folder. A file that fails to load
// leaves the shipped table in place and adds a note. Here only ImageSet.wxd is a valid packet for
// its table.
TEST_F(DataModule, OverrideFilesReplaceTablesAndUnreadableOnesAreIgnored) {
    QDir().mkpath(profile.Profile());
    {
        // The edit is made through Locate, Edit, SetValue and Post on the current row. Saving that
        // gives the only good override.
        TData shipped;
        TTable& images = *shipped.ImageSet();
        images.Locate("Key", 24);
        images.Edit();
        images.SetValue("Name", "Front Range");
        images.Post();
        ASSERT_TRUE(DataPacket::SaveTableFile(images, profile.Profile() + "ImageSet.wxd"));
    }
    const QByteArray good = TempProfile::ReadFile(profile.Profile() + "ImageSet.wxd");
    // The override files are: a third of a good packet (not well-formed), a short byte sequence, a
    // packet for another table under FilterSet's name, and an empty file.
    TempProfile::WriteFile(profile.Profile() + "WFOSet.wxd", good.left(good.size() / 3));
    TempProfile::WriteFile(profile.Profile() + "RegionSet.wxd", QByteArray("\x96\x19\xe0\xbd\0\0\0\0", 8));
    TempProfile::WriteFile(profile.Profile() + "FilterSet.wxd", good);
    TempProfile::WriteFile(profile.Profile() + "ConditionSet.wxd", "");

    TData data;
    ASSERT_TRUE(data.ImageSet()->Locate("Key", 24));
    EXPECT_EQ(data.ImageSet()->AsString("Name"), "Front Range");
    EXPECT_EQ(data.ImageSet()->TotalCount(), 507);
    EXPECT_EQ(data.WFOSet()->TotalCount(), 123);
    EXPECT_EQ(data.RegionSet()->TotalCount(), 6);
    // The ImageSet packet lacks the field Gobal that FilterSet needs, so the shipped 36 rows stay.
    // The service 0 selection still shows 3 of them.
    EXPECT_EQ(data.FilterSet()->TotalCount(), 36) << "a packet of another table is refused";
    EXPECT_EQ(data.ConditionSet()->TotalCount(), 466);
    EXPECT_EQ(data.FilterSet()->RecordCount(), 3);

    const QStringList notes = data.LoadNotes();
    // There is one note per override file, including a success note for ImageSet. The notes come
    // in the order of Tables(): Region, WFO, Image, Filter, Condition.
    ASSERT_EQ(notes.size(), 5) << notes.join('\n').toStdString();
    EXPECT_TRUE(notes[0].contains("RegionSet.wxd: The file is not an XML data packet"));
    EXPECT_TRUE(notes[1].contains("WFOSet.wxd: The file is not well-formed XML"));
    EXPECT_TRUE(notes[2].contains("ImageSet.wxd: 507 rows loaded"));
    EXPECT_TRUE(notes[3].contains("FilterSet.wxd: The data packet has no field Gobal"));
    EXPECT_TRUE(notes[4].contains("ConditionSet.wxd: The file is empty"));
}
