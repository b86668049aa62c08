// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/IniFile.h"
#include "services/core/WxService.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The service fixture reads its settings from ini, whose Service2 section matches the index 2 used
// by Make, and its data path is profile's folder.
class WxServiceSettings : public ::testing::Test {
protected:
    WxServiceSettings() {
        // NumDays is written as "07" so the tests also cover a leading zero being read as 7.
        // City=1 and State=0 drive GetUseCity and GetUseState.
        ini.SetText("[Service2]\nName=NWS\nhttpBase=http://w1.example\nLocation=KBOS\nCity=1\nState=0\n"
                    "Latitude=42.36\n[Wx]\nNumDays=07\n");
    }

    // Counts OnChange and keeps the service it came from.
    TCustomWxService* Make(IniFile* config) {
        // Index 2 gives the section name "Service2". Every OnChange raised by the service adds one
        // to changes.
        TCustomWxService* service = TCustomWxService::CreateService<TCustomWxService>(&owner, 2, config);
        service->OnChange = [this](QObject*) { ++changes; };
        return service;
    }

    // Members are destroyed in reverse order, so owner goes first, then ini, then profile.
    // Anything torn down with owner can still reach both.
    TempProfile profile;
    IniFile ini;
    QObject owner;
    int changes = 0;
};

} // namespace

// With no configuration, getters return the member fields, which start at zero, false or empty.
// Setters still update those fields and raise OnChange, and the trailing 'N' of a latitude is
// removed.
TEST_F(WxServiceSettings, WithoutAConfigurationGettersReturnTheFieldsAsTheyStand) {
    TCustomWxService* service = Make(nullptr);
    EXPECT_EQ(service->GetPort(), 0);
    EXPECT_EQ(service->GetScale(), 0);
    EXPECT_EQ(service->GetSpeed(), 0);
    EXPECT_EQ(service->GetNumDays(), 0);
    EXPECT_FALSE(service->GetPeriods12());
    EXPECT_EQ(service->GetRadar(), 0);
    EXPECT_TRUE(service->GetHttpBase().isEmpty());
    EXPECT_TRUE(service->GetLocation().isEmpty());
    EXPECT_FALSE(service->GetUseCity());
    EXPECT_TRUE(service->GetIniFileName().isEmpty());

    service->SetLocation("KDEN");
    service->SetLatitude("39.75N");
    EXPECT_EQ(service->GetLocation(), "KDEN");
    EXPECT_EQ(service->GetLatitude(), "39.75");
    EXPECT_EQ(changes, 2);
}

// Changes written to ini after Make show up on the next call. Port falls back to 80. Without a
// Periods key the service uses 12-hour periods, and "24" turns them off.
TEST_F(WxServiceSettings, GettersReReadTheConfigurationOnEveryCall) {
    TCustomWxService* service = Make(&ini);
    EXPECT_EQ(service->GetSectionName(), "Service2");
    EXPECT_EQ(service->GetIndex(), 2);
    EXPECT_EQ(service->GetName(), "NWS");
    EXPECT_EQ(service->GetHttpBase(), "http://w1.example");
    EXPECT_EQ(service->GetPort(), 80); // the reader's default
    EXPECT_TRUE(service->GetUseCity());
    EXPECT_FALSE(service->GetUseState());
    EXPECT_EQ(service->GetNumDays(), 7);
    EXPECT_TRUE(service->GetPeriods12()); // 12 unless written otherwise

    ini.WriteString("Service2", "Location", "KDEN");
    ini.WriteString("Wx", "Periods", "24");
    ini.WriteString("Wx", "Scale", "1");
    EXPECT_EQ(service->GetLocation(), "KDEN");
    EXPECT_FALSE(service->GetPeriods12());
    EXPECT_EQ(service->GetScale(), 1);
}

// Scale and Speed come from the Wx section and drop to 0 once it is erased. NumDays and Periods
// keep the values last read even though their keys are gone.
TEST_F(WxServiceSettings, WithoutTheWxSectionScaleAndSpeedAreZeroButNumDaysAndPeriodsKeepTheirValues) {
    ini.WriteString("Wx", "Scale", "1");
    ini.WriteString("Wx", "Speed", "1");
    ini.WriteString("Wx", "Periods", "24");
    TCustomWxService* service = Make(&ini);
    EXPECT_EQ(service->GetScale(), 1);
    EXPECT_EQ(service->GetSpeed(), 1);
    EXPECT_EQ(service->GetNumDays(), 7);
    EXPECT_FALSE(service->GetPeriods12());

    ini.EraseSection("Wx");
    EXPECT_EQ(service->GetScale(), 0);
    EXPECT_EQ(service->GetSpeed(), 0);
    EXPECT_EQ(service->GetNumDays(), 7);
    EXPECT_FALSE(service->GetPeriods12());
}

// A setter compares the new value with the stored one and writes and raises OnChange only when
// they differ.
TEST_F(WxServiceSettings, SettersWriteOnlyRealChanges) {
    TCustomWxService* service = Make(&ini);
    service->SetLocation("KBOS");
    EXPECT_EQ(changes, 0);
    service->SetLocation("KDEN");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ini.ReadString("Service2", "Location", ""), "KDEN");

    // Compared after normalisation: "42.36N" is the stored "42.36".
    service->SetLatitude("42.36N");
    EXPECT_EQ(changes, 1);
    // The longitude is normalised before storing: 'W' becomes a leading '-', the apostrophe is
    // removed and ".90" is dropped.
    service->SetLongitude("104 52'18.90W");
    EXPECT_EQ(ini.ReadString("Service2", "Longitude", ""), "-104 5218");

    // Each of these three setters writes once. The count so far is one for KDEN and one for the
    // longitude, so the three writes bring it to 5.
    for (auto [setter, key] : {std::pair{&TCustomWxService::SetStateCode, "StateCode"},
                               std::pair{&TCustomWxService::SetCountyCode, "CountyCode"},
                               std::pair{&TCustomWxService::SetCityName, "CityName"}}) {
        (service->*setter)("value");
        EXPECT_EQ(ini.ReadString("Service2", key, ""), "value") << key;
    }
    EXPECT_EQ(changes, 5);
}

// A value containing '/', "..", '?', '#' or '&' is not stored. The key is written empty rather
// than left at its old value.
TEST_F(WxServiceSettings, LocationSettingsThatWouldChangeAnAddressAreNotStored) {
    TCustomWxService* service = Make(&ini);
    using Setter = void (TCustomWxService::*)(const QString&);
    const struct {
        Setter set;
        const char* key;
        const char* value;
        const char* stored;
    } cases[] = {
        {&TCustomWxService::SetLocation, "Location", "KDEN", "KDEN"},
        {&TCustomWxService::SetLocation, "Location", "USMA0046", "USMA0046"},
        {&TCustomWxService::SetLocation, "Location", "../../../../etc/passwd", ""},
        {&TCustomWxService::SetLocation, "Location", "KBOS?x=1", ""},
        {&TCustomWxService::SetLocation, "Location", "KBOS#", ""},
        {&TCustomWxService::SetStateCode, "StateCode", "MA", "MA"},
        {&TCustomWxService::SetStateCode, "StateCode", "MA/../../x?y#", ""},
        {&TCustomWxService::SetStateCode, "StateCode", "RI&x", ""},
        {&TCustomWxService::SetLatitude, "Latitude", "39.75N", "39.75"},
        {&TCustomWxService::SetLatitude, "Latitude", "42.36#x", ""},
        {&TCustomWxService::SetLatitude, "Latitude", "42.36&lon=0", ""},
        {&TCustomWxService::SetLongitude, "Longitude", "104 52'18.90W", "-104 5218"},
        {&TCustomWxService::SetLongitude, "Longitude", "-71.01/../x", ""},
    };
    for (const auto& c : cases) {
        // Priming each key with "before" shows that the setter wrote something in every case, not
        // that it skipped the write.
        ini.WriteString("Service2", c.key, "before");
        (service->*c.set)(c.value);
        EXPECT_EQ(ini.ReadString("Service2", c.key, "x"), c.stored) << c.key << " " << c.value;
    }
}

// The comparison is made against the configuration, not the cached field. The ini says KDEN, so
// setting KBOS is a real change and is written.
TEST_F(WxServiceSettings, ASettingChangedBehindTheServicesBackIsNeverSwallowed) {
    TCustomWxService* service = Make(&ini);
    ini.WriteString("Service2", "Location", "KDEN"); // the field still says KBOS
    service->SetLocation("KBOS");
    EXPECT_EQ(ini.ReadString("Service2", "Location", ""), "KBOS");
    EXPECT_EQ(changes, 1);
}

TEST_F(WxServiceSettings, ScaleSpeedAndRadar) {
    TCustomWxService* service = Make(&ini);
    // The value is masked with 0x7F, so 0x81 is stored as 1.
    service->SetScale(0x81);
    EXPECT_EQ(ini.ReadInteger("Wx", "Scale", -1), 1); // masked with 0x7F
    EXPECT_EQ(changes, 1);
    service->SetSpeed(1);
    EXPECT_EQ(ini.ReadInteger("Wx", "Speed", -1), 1);
    // SetSpeed stores its value without raising OnChange.
    EXPECT_EQ(changes, 1); // speed raises no change
    service->SetRadar(42);
    // Setting the same radar value twice gives only one change.
    service->SetRadar(42);
    EXPECT_EQ(ini.ReadInteger("Service2", "Radar", 0), 42);
    EXPECT_EQ(service->GetRadar(), 42);
    EXPECT_EQ(changes, 2);
}

// Speeds pass through unchanged while Speed is 0. With Speed 1, 10 becomes 16 and 0 stays 0.
TEST_F(WxServiceSettings, ToMetricSpeedFollowsTheSpeedSetting) {
    TCustomWxService* service = Make(&ini);
    EXPECT_EQ(service->ToMetricSpeed("10"), "10");
    service->SetSpeed(1);
    EXPECT_EQ(service->ToMetricSpeed("10"), "16");
    EXPECT_EQ(service->ToMetricSpeed("0"), "0");
}

// Each flag starts false, so SetAllowTemp(false) raises nothing, and a repeated true raises
// nothing either. Each event receives the service as its sender.
TEST_F(WxServiceSettings, FlagsRaiseTheirEventsOnlyOnAChange) {
    TCustomWxService* service = Make(&ini);
    int allowTemp = 0;
    int showInset = 0;
    service->OnAllowTempChange = [&](QObject* sender) { allowTemp += sender == service; };
    service->OnShowInsetChange = [&](QObject* sender) { showInset += sender == service; };
    service->SetAllowTemp(false);
    service->SetAllowTemp(true);
    service->SetAllowTemp(true);
    service->SetShowInset(true);
    service->SetShowInset(false);
    EXPECT_EQ(allowTemp, 1);
    EXPECT_EQ(showInset, 2);
}

namespace {

// Fixed readings for checking how GetFeelsLike combines the temperature and apparent temperature.
class Chilly : public TCustomWxService {
public:
    using TCustomWxService::TCustomWxService;
    int GetTemperature() override { return -5; }
    int GetApparentTemp() override { return -12; }
};

// Readings at the ends of an int, as a hostile document could give them.
class Extreme : public TCustomWxService {
public:
    using TCustomWxService::TCustomWxService;
    int GetTemperature() override { return INT_MIN; }
    int GetApparentTemp() override { return -1; }
};

} // namespace

// The base service returns fixed placeholder readings. The forecast and history links fall back to
// httpBase, and GetEndpoint uses an [Endpoints] entry when one is present, otherwise its own
// default.
TEST_F(WxServiceSettings, BaseReadersAndLinks) {
    TCustomWxService* service = Make(&ini);
    EXPECT_EQ(service->GetLocationName(), "Location");
    EXPECT_EQ(service->GetCurrentIcon(), nullptr);
    EXPECT_EQ(service->GetLogo(), nullptr);
    EXPECT_EQ(service->GetPrecipitation(), "0.00");
    EXPECT_EQ(service->GetSunrise(), "0:00 am");
    EXPECT_EQ(service->GetSunset(), "0:00 pm");
    EXPECT_EQ(service->GetMoonPhase(), "Waxing Gibbous");
    EXPECT_EQ(service->GetObservationTime(), "00:00:00");
    EXPECT_EQ(service->GetForecastTime(), "00:00:00");
    EXPECT_EQ(service->GetFeelsLike(), "0");
    EXPECT_EQ(service->GetMaxForecastDays(), 7);
    EXPECT_EQ(service->GetForecastPageURL(), "http://w1.example");
    EXPECT_EQ(service->GetHistoryURL(), "http://w1.example");
    // The cache folder is relative and lives under GetDataPath, which is the profile folder.
    EXPECT_EQ(service->GetCacheDir(), "Cache/");
    EXPECT_EQ(service->GetDataPath(), profile.Profile());
    EXPECT_EQ(service->GetEndpoint("Usno"), "https://aa.usno.navy.mil");
    ini.WriteString("Endpoints", "Usno", "http://127.0.0.1:8000");
    EXPECT_EQ(service->GetEndpoint("Usno"), "http://127.0.0.1:8000");

    Chilly chilly(nullptr);
    // Chilly's readings give (-5 + -12) / 2 = -17 / 2, which truncates to -8.
    EXPECT_EQ(chilly.GetFeelsLike(), "-8"); // -17 / 2 truncates toward zero
    Extreme extreme(nullptr);
    // INT_MIN + (-1) = -2147483649, which does not fit in an int. The shown result is that sum
    // halved and truncated toward zero: -1073741824.
    EXPECT_EQ(extreme.GetFeelsLike(), "-1073741824");
}

// Results are kept sorted by name. A name matching an earlier one without regard to case keeps the
// first code, so Boston stays KBOS rather than KBED. An empty name or an empty code is skipped.
TEST_F(WxServiceSettings, SearchResultsStaySortedAndKeepTheFirstCode) {
    TCustomWxService* service = Make(&ini);
    service->AddSearchResult("Denver, CO", "KDEN");
    service->AddSearchResult("Boston, MA", "KBOS");
    service->AddSearchResult("boston, ma", "KBED");
    service->AddSearchResult("Albany, NY", "KALB");
    service->AddSearchResult("", "KXXX");
    service->AddSearchResult("Nowhere", "");
    EXPECT_EQ(service->SearchNames(), QStringList({"Albany, NY", "Boston, MA", "Denver, CO"}));
    EXPECT_EQ(service->SearchIDs(), QStringList({"KALB", "KBOS", "KDEN"}));

    // A search with every field empty clears both lists.
    service->Search("", "", "", "", "");
    EXPECT_TRUE(service->SearchNames().isEmpty());
    EXPECT_TRUE(service->SearchIDs().isEmpty());
}

// 15000 distinct stations are offered, each followed by an upper-cased duplicate that is ignored.
// Only MaxSearchResults are kept, and a note is added that more matched.
TEST_F(WxServiceSettings, AHugeSearchKeepsTheFirstResultsSortedAndSaysMoreMatched) {
    TCustomWxService* service = Make(&ini);
    const int found = 3 * TCustomWxService::MaxSearchResults;
    const auto name = [](int n) { return QString("Station %1").arg(n, 5, 10, QChar('0')); };
    for (int i = 0; i < found; ++i) {
        // 7919 shares no factor with 15000, so i * 7919 mod 15000 visits every number once, in a
        // scattered order.
        const int n = int((qint64(i) * 7919) % found); // in no order
        service->AddSearchResult(name(n), QString("K%1").arg(n));
        service->AddSearchResult(name(n).toUpper(), "duplicate");
    }
    const QStringList names = service->SearchNames();
    ASSERT_EQ(names.size(), TCustomWxService::MaxSearchResults);
    EXPECT_TRUE(service->SearchResultsCapped());
    EXPECT_TRUE(service->SearchResultText().endsWith(
        "\nMore stations match; only the first 5000 are listed. Add details to narrow the search."));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // mid(8) skips "Station ", so "Station 00042" gives 42 and the expected ID "K42". This
    // confirms that each ID stays paired with its name after sorting.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ("K" + QString::number(names[i].mid(8).toInt()), service->SearchIDs()[i]);
    // The first ones found are the ones kept.
    EXPECT_EQ(names.first(), name(0));
    // The 5000th station found is kept even though it sorts somewhere in the middle of the list.
    EXPECT_TRUE(names.contains(name(int((qint64(TCustomWxService::MaxSearchResults - 1) * 7919) % found))));

    // A new search resets the cap, and the summary text then counts the single station found.
    service->Search("", "", "", "", "");
    EXPECT_FALSE(service->SearchResultsCapped());
    service->AddSearchResult("Station 00001", "K1");
    EXPECT_EQ(service->SearchNames(), QStringList({"Station 00001"}));
    EXPECT_EQ(service->SearchResultText(),
              "1 Station(s) found, matching all or some of the information provided.");
}

// The base lookup leaves Name alone, empties Location, sets the coordinates to "0" and sets every
// other field to "N/A".
TEST_F(WxServiceSettings, AnUnknownLocationResolvesToTheBaseValues) {
    TCustomWxService* service = Make(&ini);
    TWxLocationRec rec;
    rec.Name = "kept";
    rec.Location = "KBOS";
    service->GetLocationInfo("KBOS", rec);
    EXPECT_EQ(rec.Name, "kept");
    EXPECT_EQ(rec.Location, "");
    EXPECT_EQ(rec.Latitude, "0");
    EXPECT_EQ(rec.Longitude, "0");
    EXPECT_EQ(rec.Place, "N/A");
    EXPECT_EQ(rec.CountyCode, "N/A");
    EXPECT_EQ(rec.StateCode, "N/A");

    TWxLocationRec untouched;
    untouched.Location = "same";
    // The base GetLocationInfoAt leaves the record untouched.
    service->GetLocationInfoAt(0, untouched);
    EXPECT_EQ(untouched.Location, "same");
}

TEST_F(WxServiceSettings, EventsOfTheBaseOperations) {
    TCustomWxService* service = Make(&ini);
    QStringList raised;
    service->OnCurrentLoaded = [&](QObject*) { raised << "current"; };
    service->OnForecastLoaded = [&](QObject*) { raised << "forecast"; };
    service->OnAlertsLoaded = [&](QObject*) { raised << "alerts"; };
    service->OnSetupRequest = [&](int page) { raised << QString("setup %1").arg(page); };
    service->OnConnectSuccess = [&](const QString& caption, const QString& m) {
        raised << caption + " " + m;
    };
    service->OnConnectFailure = [&](const QString& caption, const QString& m) {
        raised << caption + " " + m;
    };
    // Each refresh raises its loaded event. The connect helpers prefix the message with "Connect
    // Success!" or "Connect Failure".
    service->RefreshCurrent();
    service->RefreshForecast();
    service->RefreshAlerts();
    service->DoSetupRequest(3);
    service->DoConnectSuccess("a");
    service->DoConnectFailure("b");
    EXPECT_EQ(raised, QStringList({"current", "forecast", "alerts", "setup 3", "Connect Success! a",
                                   "Connect Failure b"}));

    // Unassigned events are simply not called.
    TCustomWxService quiet(nullptr);
    quiet.RefreshCurrent();
    quiet.DoConnectFailure("nobody listens");
}

// While not connected, Download and PostForm return false and raise no connect event. No file is
// written and the form lines stay unchanged. CheckHost on an empty address is false.
TEST_F(WxServiceSettings, WhileNotConnectedNothingIsRequested) {
    TCustomWxService* service = Make(&ini);
    int events = 0;
    service->OnConnectFailure = [&](const QString&, const QString&) { ++events; };
    service->OnConnectSuccess = [&](const QString&, const QString&) { ++events; };
    QStringList form{"a=b"};
    EXPECT_FALSE(service->GetConnected());
    EXPECT_FALSE(service->Download("http://127.0.0.1:1/x", "Cache/", "x.xml"));
    EXPECT_FALSE(service->PostForm("http://127.0.0.1:1/x", form));
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(QFileInfo::exists(profile.Profile() + "Cache/x.xml"));
    EXPECT_EQ(form, QStringList({"a=b"}));
    EXPECT_FALSE(service->CheckHost(""));
}

// With AllowTemp true, ClearCache keeps every file. With it false, every file in the cache folder
// goes except NWSStations.xml, and files in subfolders are kept either way.
TEST_F(WxServiceSettings, ClearCacheKeepsTheStationIndexSubFoldersAndEverythingUnderAllowTemp) {
    const QString cache = profile.Profile() + "Cache/";
    for (const char* name : {"NWSCurrent.xml", "NWSStations.xml", "NWSSearch.htm", "Images/frame1.gif"})
        TempProfile::WriteFile(cache + name, "x");
    {
        TCustomWxService* service = Make(&ini);
        service->SetAllowTemp(true);
        service->ClearCache();
        EXPECT_EQ(QDir(cache).entryList(QDir::Files).size(), 3);
        service->SetAllowTemp(false);
        service->ClearCache();
        EXPECT_EQ(QDir(cache).entryList(QDir::Files), QStringList({"NWSStations.xml"}));
        EXPECT_TRUE(QFileInfo::exists(cache + "Images/frame1.gif"));
        delete service;
    }
    // Freeing a service empties the cache the same way.
    TempProfile::WriteFile(cache + "NWSForecast.xml", "x");
    // Deleting a service clears the cache by the same rule, as AllowTemp starts false.
    delete Make(&ini);
    EXPECT_EQ(QDir(cache).entryList(QDir::Files), QStringList({"NWSStations.xml"}));
}

TEST_F(WxServiceSettings, LoadForecastAndLoadAlertsEmptyTheCollections) {
    TCustomWxService* service = Make(&ini);
    // The forecast collection belongs to the object the service was created with.
    EXPECT_EQ(service->Forecasts()->GetOwner(), &owner);
    service->Forecasts()->Add();
    service->LoadForecast();
    EXPECT_EQ(service->Forecasts()->Count(), 0);
    EXPECT_EQ(service->Alerts(), nullptr);
    // The base service has no alert collection, so LoadAlerts does nothing.
    service->LoadAlerts(); // no collection: nothing to do
}
