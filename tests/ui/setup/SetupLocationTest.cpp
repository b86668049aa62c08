// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog's Location page: searching, applying a result, the forecast office and the service list.
#include "SetupFixture.h"

#include "controls/CheckLabel.h"
#include "controls/DBListBox.h"
#include "controls/StripedList.h"
#include "data/ServiceRegistration.h"
#include "setup/SetupCombos.h"
#include "setup/WFOForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

// Name and Location both take the code, so the record's name is the code itself.
TWxLocationRec Station(const QString& id, const QString& county, const QString& state, const QString& lat,
                       const QString& lon) {
    TWxLocationRec rec;
    rec.Name = id;
    rec.Location = id;
    rec.CountyCode = county;
    rec.StateCode = state;
    rec.Latitude = lat;
    rec.Longitude = lon;
    return rec;
}

// Boston's stations as the test service finds them.
void AddBoston(TestService& service) {
    // Boston is listed first on purpose; the dialog's sorting puts Beverly first.
    service.results = {{"BOSTON LOGAN INTERNATIONAL AIRPORT, MA", "KBOS"},
                       {"Beverly Municipal Airport, MA", "KBVY"}};
    // KBOS has N/W suffixes and KBVY plain signed numbers, so both coordinate forms reach the
    // dialog.
    service.locations["KBOS"] = Station("KBOS", "Suffolk", "MA", "42.36N", "71.01W");
    service.locations["KBVY"] = Station("KBVY", "Essex", "MA", "42.58", "-70.92");
}

// Linear scan of the image table by ID; -1 when no row matches.
int ImageKeyOf(TData& data, const QString& id) {
    for (const TRecord& row : data.ImageSet()->Rows()) {
        if (row.at(data.ImageSet()->FieldIndex("ID")).toString() == id)
            return row.at(data.ImageSet()->FieldIndex("Key")).toInt();
    }
    return -1;
}

} // namespace

TEST_F(SetupTest, APostCodeAloneIsSearchedButNeverStored) {
    Open(0);
    Type(dialog->Zipcode, "02128");
    Click(dialog->btnSearch);
    ASSERT_EQ(service->searches.size(), 1);
    const TestService::Query& query = service->searches.first();
    EXPECT_EQ(query.zip, "02128");
    EXPECT_EQ(query.city + query.county + query.state + query.location, "");
    // Not even in the raw text of the configuration.
    EXPECT_FALSE(ini.Text().contains("02128"));
    EXPECT_FALSE(dialog->AnyChange());
}

TEST_F(SetupTest, ASearchNeedsAnEnabledFieldWithTextAndTheLocationPage) {
    Open(2); // The Weather Channel offers no state field
    dialog->StateCode->setText("MA");
    Click(dialog->btnSearch);
    EXPECT_TRUE(service->searches.isEmpty());
    dialog->CityName->setText("Boston");
    dialog->ShowPage(TWxSetupDlg::WeatherPage);
    // A direct call while on the Weather page searches nothing.
    dialog->SearchLocations();
    EXPECT_TRUE(service->searches.isEmpty());
    dialog->ShowPage(TWxSetupDlg::LocationPage); // entering the page with no results searches
    EXPECT_EQ(service->searches.size(), 1);
}

TEST_F(SetupTest, AStoredLocationIsFoundAndSelectedWithoutBeingRewritten) {
    // The stored location is written before the service exists so that SetService finds it.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Location", "KBVY"}, {"CityName", "Beverly"}, {"StateCode", "MA"}, {"CountyCode", "Essex"}})
        ini.WriteString("Service0", key, value);
    // The dialog is built by hand rather than through Open, because the tables must be filled
    // before SetService runs its search.
    dialog = std::make_unique<TWxSetupDlg>();
    auto* stations = MakeService(0);
    AddBoston(*stations);
    dialog->SetService(stations);
    // SetService searches once, with the stored city and location code.
    ASSERT_EQ(stations->searches.size(), 1);
    EXPECT_EQ(stations->searches.first().city, "Beverly");
    EXPECT_EQ(stations->searches.first().location, "KBVY");
    EXPECT_EQ(dialog->clLocations->count(), 2);
    EXPECT_EQ(dialog->clLocations->ItemText(dialog->clLocations->ItemIndex()),
              "Beverly Municipal Airport, MA");
    // Selecting the stored location writes nothing and leaves OK off.
    EXPECT_TRUE(dialog->WrittenValues().isEmpty());
    EXPECT_FALSE(dialog->btnOK->isEnabled());
}

TEST_F(SetupTest, WithoutALocationTheFirstResultIsAppliedWithItsForecastOffice) {
    Open(0);
    AddBoston(*service);
    Type(dialog->CityName, "Boston");
    Type(dialog->StateCode, "MA");
    Click(dialog->btnSearch);
    ASSERT_EQ(dialog->clLocations->count(), 2);
    EXPECT_EQ(dialog->clLocations->ItemIndex(), 0); // sorted: Beverly, then Boston
    EXPECT_EQ(dialog->Location->text(), "KBVY");
    EXPECT_EQ(IniValue("Service0", "Location"), "KBVY");
    EXPECT_EQ(IniValue("Service0", "CountyCode"), "Essex");
    EXPECT_EQ(IniValue("Service0", "Latitude"), "42.58");
    // The office is stored as the lower-case code "box" for this Massachusetts result.
    EXPECT_EQ(IniValue("Service0", "Site"), "box");
    EXPECT_TRUE(dialog->LocationEdited);
    EXPECT_TRUE(dialog->OptionsChanged);
    EXPECT_TRUE(dialog->btnOK->isEnabled());

    // The second row's rectangle is clicked through the viewport, as a user would.
    const QRect row = dialog->clLocations->visualItemRect(dialog->clLocations->item(1));
    QTest::mouseClick(dialog->clLocations->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(IniValue("Service0", "Location"), "KBOS");
    EXPECT_EQ(IniValue("Service0", "Latitude"), "42.36"); // normalised by the service
    EXPECT_EQ(IniValue("Service0", "Longitude"), "-71.01");
    EXPECT_EQ(dialog->Written("Service0", "Longitude"), "-71.01");
}

TEST_F(SetupTest, TheForecastOfficeFallsBackToTheChosenRadar) {
    // The radar with ID "BOX" is stored; with no office matching "Logan", the site comes from the
    // radar: "BOX" gives "box".
    ini.WriteInteger("Service0", "Radar", ImageKeyOf(*data, "BOX"));
    Open(0);
    AddBoston(*service);
    Type(dialog->CityName, "Logan"); // no office of that name
    Click(dialog->btnSearch);
    EXPECT_EQ(IniValue("Service0", "Site"), "box");
    // The fallback leaves no filter behind on the office table.
    EXPECT_TRUE(data->WFOSet()->Filter().isEmpty()); // the office table is left unfiltered
}

TEST_F(SetupTest, AResultThatCannotBeResolvedKeepsTheLocationInUse) {
    ini.WriteString("Service0", "Location", "KBOS");
    ini.WriteString("Service0", "CountyCode", "Suffolk");
    Open(0);
    // KXXX has no entry in locations, so its lookup falls to the base service.
    service->results = {{"Nowhere Field, MA", "KXXX"}};
    Type(dialog->CityName, "Nowhere");
    Click(dialog->btnSearch);
    EXPECT_EQ(dialog->clLocations->ItemIndex(), -1); // the stored code is not among the results
    // Applied explicitly, since no row is selected after the search.
    dialog->ApplyResult(0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().caption, "Location setup");
    EXPECT_EQ(dialog->Location->text(), "KBOS");
    EXPECT_EQ(IniValue("Service0", "Location"), "KBOS");
    EXPECT_EQ(IniValue("Service0", "CountyCode"), "Suffolk");
}

TEST_F(SetupTest, ASearchThatFindsNothingLeavesTheListEmptyAndOkOff) {
    Open(0);
    dialog->CityName->setText("Atlantis");
    // OK is turned off first so the check shows that the empty search does not turn it on.
    dialog->btnOK->setEnabled(false);
    Click(dialog->btnSearch);
    EXPECT_EQ(dialog->clLocations->count(), 0);
    EXPECT_FALSE(dialog->btnOK->isEnabled());
}

TEST_F(SetupTest, AFailingSearchIsReportedAndKeepsTheDialogUsable) {
    Open(0);
    // The throw comes before any result is added.
    service->duringSearch = [] { throw std::runtime_error("The station page ended early."); };
    dialog->CityName->setText("Boston");
    Click(dialog->btnSearch);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().caption, "Nimbrel");
    EXPECT_EQ(messages.first().message, "The station page ended early.");
    EXPECT_TRUE(dialog->btnSearch->isEnabled());
    // The busy cursor is removed even though the search threw.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SetupTest, ClosingDuringASearchWaitsForItToReturn) {
    Open(0);
    AddBoston(*service);
    bool stillOpen = false;
    // The dialog is closed while the search is still running; it must stay visible until the
    // search returns.
    service->duringSearch = [&] {
        dialog->done(TWxSetupDlg::ResultCancel);
        stillOpen = dialog->isVisible();
    };
    dialog->CityName->setText("Boston");
    dialog->LocationEdited = dialog->OptionsChanged = false; // closing asks nothing
    Click(dialog->btnSearch);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), TWxSetupDlg::ResultCancel);
    EXPECT_EQ(IniValue("Service0", "CountyCode"), "<absent>"); // nothing was applied after the close
    EXPECT_TRUE(service->SearchNames().isEmpty());             // cleared when the dialog closed
}

TEST_F(SetupTest, TypedLocationFieldsGoToTheServiceAndMarkTheLocationEdited) {
    Open(0);
    Type(dialog->CityName, "Worcester");
    EXPECT_EQ(IniValue("Service0", "CityName"), "Worcester");
    // The N suffix is dropped: "42.27N" is stored as "42.27".
    Type(dialog->Latitude, "42.27N");
    EXPECT_EQ(IniValue("Service0", "Latitude"), "42.27");
    EXPECT_TRUE(dialog->LocationEdited);
    EXPECT_TRUE(dialog->OptionsChanged);
    EXPECT_TRUE(dialog->btnOK->isEnabled());

    dialog->hide(); // changes made while hidden are stored but mark nothing
    dialog->LocationEdited = dialog->OptionsChanged = false;
    dialog->StateCode->setText("MA");
    EXPECT_EQ(IniValue("Service0", "StateCode"), "MA");
    EXPECT_FALSE(dialog->LocationEdited);
}

TEST_F(SetupTest, PickingAnotherServiceSwitchesTheDialogToIt) {
    Open(0, TWxSetupDlg::WeatherPage);
    dialog->CityName->setText("Boston");
    int changes = 0;
    QPointer<TestService> replacement;
    // The handler drops the old service, then builds one from the last digit of the new Default:
    // "Service2" gives section 2.
    dialog->OnServiceChange = [&](TWxSetupDlg* d) {
        ++changes;
        d->SetService(nullptr);
        const int section = ini.ReadString("Service", "Default", "").right(1).toInt();
        replacement = MakeService(section);
        d->SetService(replacement);
    };
    // One entry per service section registered, including the live NWS section 3.
    EXPECT_EQ(dialog->cbServices->count(), 4);
    EXPECT_EQ(dialog->cbServices->currentText(), NWSTitle);
    Pick(dialog->cbServices, TWCTitle);
    EXPECT_EQ(IniValue("Service", "Default"), "Service2");
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(replacement);
    EXPECT_EQ(dialog->Service(), replacement.data());
    EXPECT_EQ(dialog->cbServices->currentText(), TWCTitle);
    EXPECT_EQ(dialog->ActivePage(), TWxSetupDlg::LocationPage);
    EXPECT_EQ(replacement->searches.size(), 1); // the city is searched on the new service
    EXPECT_FALSE(dialog->WebImages->isHidden());
    EXPECT_TRUE(dialog->LocationEdited);
    EXPECT_TRUE(dialog->OptionsChanged);
    EXPECT_FALSE(dialog->btnOK->isEnabled()); // no location yet on the new service

    // Service1 is given a location so that switching to it enables OK.
    ini.WriteString("Service1", "Location", "USMA0046");
    Pick(dialog->cbServices, AcuTitle);
    EXPECT_EQ(dialog->Service()->GetName(), "Acu");
    EXPECT_TRUE(dialog->btnOK->isEnabled());
    Pick(dialog->cbServices, AcuTitle); // the same service again: nothing
    EXPECT_EQ(changes, 2);
}

TEST_F(SetupTest, TheOfficePickerStoresTheChosenOfficeOnlyOnOk) {
    ini.WriteString("Service0", "StateCode", "TX");
    Open(0);
    QStringList listed;
    int answer = TWFOForm::ResultCancel;
    // Lists the offices shown, selects Houston, and returns whatever answer the test has set.
    onModal = [&](QDialog& d) {
        auto* form = qobject_cast<TWFOForm*>(&d);
        EXPECT_NE(form, nullptr);
        listed.clear();
        for (int row = 0; row < form->WFOs->count(); ++row)
            listed << form->WFOs->ItemText(row);
        form->WFOs->SelectRow(listed.indexOf("Houston"));
        return answer;
    };
    Click(dialog->btnWFO);
    // The listed count must equal the number of office rows whose USPS field holds "42".
    int texas = 0;
    for (const TRecord& row : data->WFOSet()->Rows())
        texas += row.at(data->WFOSet()->FieldIndex("USPS")).toString() == "42";
    EXPECT_EQ(listed.size(), texas);
    EXPECT_TRUE(listed.contains("El Paso"));
    // A cancelled picker stores no site and marks no change.
    EXPECT_EQ(IniValue("Service0", "Site"), "<absent>");
    EXPECT_FALSE(dialog->AnyChange());

    answer = TWFOForm::ResultOk;
    Click(dialog->btnWFO);
    // After OK, the selected Houston office is stored as "hgx".
    EXPECT_EQ(IniValue("Service0", "Site"), "hgx");
    EXPECT_TRUE(dialog->LocationEdited);
    EXPECT_TRUE(data->WFOSet()->Filter().isEmpty());
}

TEST_F(SetupTest, NewJerseyListsTheOfficesThatServeIt) {
    ini.WriteString("Service0", "StateCode", "NJ");
    Open(0);
    QStringList listed;
    onModal = [&](QDialog& d) {
        auto* form = qobject_cast<TWFOForm*>(&d);
        for (int row = 0; row < form->WFOs->count(); ++row)
            listed << form->WFOs->ItemText(row);
        form->WFOs->SelectRow(listed.indexOf("Philadelphia"));
        return int(TWFOForm::ResultOk);
    };
    Click(dialog->btnWFO);
    // Only these two offices are listed for this state, in this order.
    EXPECT_EQ(listed, QStringList({"New York", "Philadelphia"}));
    EXPECT_EQ(IniValue("Service0", "Site"), "phi");
}

TEST_F(SetupTest, AStateWithoutOfficesGivesAnEmptyListAndAnEmptySite) {
    // A state with no offices; the stored site "box" is replaced by an empty one after OK.
    ini.WriteString("Service0", "StateCode", "ZZ");
    ini.WriteString("Service0", "Site", "box");
    Open(0);
    int rows = -1;
    onModal = [&](QDialog& d) {
        rows = qobject_cast<TWFOForm*>(&d)->WFOs->count();
        return int(TWFOForm::ResultOk);
    };
    Click(dialog->btnWFO);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(IniValue("Service0", "Site"), "");
}
