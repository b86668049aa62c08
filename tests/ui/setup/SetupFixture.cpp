// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupFixture.h"

#include "controls/CheckLabel.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"
#include "data/ServiceRegistration.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

TestService::TestService(QObject* owner)
    : TCustomWxService(owner) {}

// The query is recorded and duringSearch runs before any result is added, so a hook that throws or
// closes the dialog leaves the search with no results.
void TestService::Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                         const QString& Zipcode, const QString& Location) {
    TCustomWxService::Search(CityName, CountyCode, StateCode, Zipcode, Location);
    searches.append({CityName, CountyCode, StateCode, Zipcode, Location});
    if (duringSearch)
        duringSearch();
    for (const auto& [text, id] : results)
        AddSearchResult(text, id);
}

// A code in the locations table answers from it; any other code goes to the base lookup.
void TestService::GetLocationInfo(const QString& ID, TWxLocationRec& Rec) {
    if (locations.contains(ID))
        Rec = locations.value(ID);
    else
        TCustomWxService::GetLocationInfo(ID, Rec);
}

// An out-of-range index leaves Rec untouched.
void TestService::GetLocationInfoAt(int Index, TWxLocationRec& Rec) {
    if (Index >= 0 && Index < SearchIDs().size())
        GetLocationInfo(SearchIDs().at(Index), Rec);
}

int TestService::GetMaxForecastDays() {
    return GetName() == QLatin1String("NWS") ? 7 : 5;
}

// Counts the call before saving; tests compare this count to see whether the dialog saved.
void TestService::SaveSettings() {
    ++saves;
    TCustomWxService::SaveSettings();
}

// The ini lives in the temporary profile, and every service section is registered before Default
// is set to Service0.
SetupTest::SetupTest()
    : data(std::make_unique<TData>())
    , ini(profile.Profile() + "nimbrel.ini") {
    RegisterServices(ini);
    ini.WriteString("Service", "Default", "Service0");
    // Records caption and trimmed text and returns the answer set for that caption, 1 when none is
    // set.
    seams.Set(SetMsgDialogHook, [this](TMsgDialog& d) {
        messages.append({d.windowTitle(), d.Message->text().trimmed(), 0});
        return answers.value(d.windowTitle(), 1);
    });
    // Without an onModal handler every other modal dialog is rejected.
    seams.Set(SetModalHook, [this](QDialog& d) { return onModal ? onModal(d) : int(QDialog::Rejected); });
    // Each request is recorded as "alias:" or "file:" followed by its name.
    seams.Set(platform::SetSoundHandler, [this](const platform::SoundRequest& r) {
        sounds << (r.kind == platform::SoundRequest::Alias ? "alias:" : "file:") + r.name;
    });
    seams.Set(platform::SetShellOpenHandler, [this](const QString& target) {
        opened << target;
        return 42;
    });
}

// The destructor body runs before members are destroyed, so the dialog and the services it owns
// are torn down while the recording hooks are still installed.
SetupTest::~SetupTest() {
    dialog.reset();
}

TestService* SetupTest::MakeService(int section) {
    // The dialog is the parent, so resetting the dialog deletes the service and the service
    // pointer turns null.
    auto* made = TCustomWxService::CreateService<TestService>(dialog.get(), quint8(section), &ini);
    const QString name = made->GetName();
    // The title is picked from the name: NWS and Acu get their own titles, any other name gets
    // TWCTitle.
    made->SetTitle(name == "NWS" ? NWSTitle : name == "Acu" ? AcuTitle : TWCTitle);
    return made;
}

void SetupTest::Open(int section, int page) {
    if (!dialog)
        dialog = std::make_unique<TWxSetupDlg>();
    // Default is written before the service is made, so it points at the section being opened.
    ini.WriteString("Service", "Default", QString("Service%1").arg(section));
    service = MakeService(section);
    OpenOn(service, page);
}

void SetupTest::OpenOn(TCustomWxService* active, int page) {
    // Made only when absent, so several calls reuse one dialog until a test resets it.
    if (!dialog)
        dialog = std::make_unique<TWxSetupDlg>();
    dialog->ShowPage(page);
    dialog->SetService(active);
    dialog->show();
}

QString SetupTest::IniValue(const QString& section, const QString& key) const {
    // "<absent>" tells a missing key apart from an empty value.
    return ini.ReadString(section, key, "<absent>");
}

QString SetupTest::FileValue(const QString& section, const QString& key) const {
    // A new IniFile is read from the file on disk, so only values that were saved appear, not
    // those held by the ini the dialog writes to.
    return IniFile(ini.FileName()).ReadString(section, key, "<absent>");
}

void SetupTest::Reveal(QWidget* control) {
    // Selects the page that contains the control, then the tree node of the panel holding it, if
    // any.
    for (int page = 0; page < dialog->PageControl->PageCount(); ++page) {
        if (dialog->PageControl->Page(page)->isAncestorOf(control))
            dialog->ShowPage(page);
    }
    const QList<QPair<QWidget*, QString>> panels{
        {dialog->nGeneral, "General"}, {dialog->nAdvisories, "Advisories"}, {dialog->nImagery, "Imagery"}};
    for (const auto& [panel, node] : panels) {
        if (panel->isAncestorOf(control))
            dialog->tvWeather->setCurrentItem(dialog->tvWeather->findItems(node, Qt::MatchExactly).value(0));
    }
}

void SetupTest::Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void SetupTest::Tick(TgCheckLabel* check) {
    // The click lands on the box itself, not the middle of the whole label.
    QTest::mouseClick(check, Qt::LeftButton, {}, check->BoxRect().center());
}

void SetupTest::Pick(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
    // signal is emitted by hand to reach the dialog's handler.
    emit combo->activated(index);
}

void SetupTest::Type(QWidget* edit, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(edit);
    line->clear();
    // Clears first, then types key by key, so each change goes through the edit's signals.
    QTest::keyClicks(line, text);
}
