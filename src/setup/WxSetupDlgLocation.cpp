// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog's Location page: the search, applying a result, the forecast office and the service list.
#include "setup/WxSetupDlg.h"

#include "controls/StripedList.h"
#include "data/DataMod.h"
#include "data/IniFile.h"
#include "data/StatesUSPS.h"
#include "notices/MsgDialog.h"
#include "services/core/WxService.h"
#include "setup/ModalSeam.h"
#include "setup/SetupCombos.h"
#include "setup/SetupData.h"
#include "setup/WFOForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <exception>

namespace {

// Shows the busy cursor and keeps the dialog from starting a second network operation meanwhile.
class BusyScope {
public:
    // The flag and the disabled button are what ApplyResult, ChooseForecastOffice and
    // ServiceListChanged test before acting; holding this on the stack clears both again when the
    // scope ends, even by an exception.
    BusyScope(bool& busy, QPushButton* button)
        : busy_(busy)
        , button_(button) {
        busy_ = true;
        button_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Undoes the constructor's steps in reverse order; the override cursor is stacked, so each
    // scope restores exactly the one it set.
    ~BusyScope() {
        QApplication::restoreOverrideCursor();
        button_->setEnabled(true);
        busy_ = false;
    }
    // Copying is refused because a copy would restore the cursor and clear the flag a second time.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    QPushButton* button_;
};

// The offices of a state, for the time of one lookup; the table's own filter returns afterwards.
class OfficeFilter {
public:
    // Remembers the table's current filter, narrows the shared office table to one state and moves
    // to its first record. Without a data instance Offices() is null and the destructor does
    // nothing.
    explicit OfficeFilter(const QString& stateCode)
        : offices_(TData::Instance() ? TData::Instance()->WFOSet() : nullptr) {
        if (!offices_)
            return;
        previous_ = offices_->Filter();
        offices_->SetFilter(WFOStateFilter(stateCode));
        offices_->First();
    }
    // Puts the saved filter back so other users of the shared office table see it as it was before
    // the lookup.
    ~OfficeFilter() {
        if (offices_)
            offices_->SetFilter(previous_);
    }
    OfficeFilter(const OfficeFilter&) = delete;
    OfficeFilter& operator=(const OfficeFilter&) = delete;
    TTable* Offices() const { return offices_; }

private:
    TTable* offices_;
    QString previous_;
};

// Partial, case-insensitive match used by the office lookups by city name and by image ID.
constexpr TLocateOptions startsWith{.caseInsensitive = true, .partialKey = true};

} // namespace

// Pushes the edited field into the active service, then records the value read back from the
// service rather than the raw text. Nothing happens while the dialog is loading or when there is
// no service.
void TWxSetupDlg::LocationFieldChanged(QLineEdit* field) {
    if (loading_ || !service_)
        return;
    const QString text = field->text();
    QString stored;
    if (field == Location) {
        service_->SetLocation(text);
        stored = service_->GetLocation();
    } else if (field == CityName) {
        service_->SetCityName(text);
        stored = service_->GetCityName();
    } else if (field == StateCode) {
        service_->SetStateCode(text);
        stored = service_->GetStateCode();
    } else if (field == CountyCode) {
        service_->SetCountyCode(text);
        stored = service_->GetCountyCode();
    } else if (field == Latitude) {
        service_->SetLatitude(text);
        stored = service_->GetLatitude();
    } else {
        service_->SetLongitude(text);
        stored = service_->GetLongitude();
    }
    // The key joins the section and the field's object name, e.g. "Service2" and "Latitude" give
    // "Service2/Latitude".
    written_.append({Section() + QLatin1Char('/') + field->objectName(), stored});
    // Edits made while the dialog is hidden still reach the service and written_, but do not raise
    // the edited flags.
    if (isVisible()) {
        LocationEdited = true;
        OptionsChanged = true;
    }
    Changed();
}

// Location alone is enough even when disabled; the other fields count only while enabled and not
// blank.
bool TWxSetupDlg::SearchWanted() const {
    if (!Location->text().trimmed().isEmpty())
        return true;
    for (const QLineEdit* field : {CityName, CountyCode, StateCode, Zipcode}) {
        if (field->isEnabled() && !field->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

// service_ can be replaced while the network call runs (a service chosen meanwhile is queued in
// pendingService_). The guarded copy lets later steps tell whether the results still belong to the
// current service, and it becomes null if the service is deleted.
void TWxSetupDlg::SearchLocations() {
    if (busy_ || !service_ || ActivePage() != LocationPage || !SearchWanted())
        return;
    const QPointer<TCustomWxService> service = service_;
    clLocations->clear();
    {
        BusyScope busy(busy_, btnSearch);
        try {
            service->Search(CityName->text().trimmed(), CountyCode->text().trimmed(),
                            StateCode->text().trimmed(), Zipcode->text().trimmed(),
                            Location->text().trimmed());
        } catch (const std::exception& error) {
            // What was found before the failure stays listed.
            ShowMsg(this, QString::fromUtf8(error.what()), QStringLiteral("Nimbrel"), QString(),
                    QStringLiteral("btnHidden"), 16);
        }
    }
    // A close requested while the search ran is carried out now with its stored result, which is
    // reset to 0.
    if (pendingResult_) {
        pendingService_ = -1;
        done(std::exchange(pendingResult_, 0));
        return;
    }
    // When a service chosen meanwhile has taken over, the old service's results are dropped.
    if (FinishWaitingChoice())
        return;
    if (service && service == service_) {
        clLocations->SetItems(service->SearchNames());
        // processEvents can run other handlers, so the same check is repeated below.
        QCoreApplication::processEvents();
    }
    if (service && service == service_ && clLocations->count() > 0) {
        // With a location already set, its entry is only selected (indexOf gives -1 when it is
        // absent); with none, the first result is also applied.
        if (!Location->text().trimmed().isEmpty())
            clLocations->SetItemIndex(service->SearchIDs().indexOf(Location->text().trimmed()));
        else {
            clLocations->SetItemIndex(0);
            ApplyResult(0);
        }
    }
}

void TWxSetupDlg::ApplyResult(int index) {
    // Out-of-range indexes return quietly, e.g. index 3 when there are three IDs.
    if (busy_ || !service_ || index < 0 || index >= service_->SearchIDs().size())
        return;
    const QPointer<TCustomWxService> service = service_;
    TWxLocationRec rec;
    {
        BusyScope busy(busy_, btnSearch);
        try {
            service->GetLocationInfoAt(index, rec);
        } catch (const std::exception& error) {
            // A failed lookup leaves an empty record, so the message below keeps the location in
            // use.
            rec = TWxLocationRec();
            ShowMsg(this, QString::fromUtf8(error.what()), QStringLiteral("Nimbrel"), QString(),
                    QStringLiteral("btnHidden"), 16);
        }
    }
    if (service && service == service_ && rec.Location.trimmed().isEmpty()) {
        // Keep the location in use rather than clearing it for one that cannot be resolved.
        ShowMsg(this,
                QStringLiteral("The details of \"%1\" could not be found. The location in use is kept; try "
                               "again, or choose another entry.")
                    .arg(clLocations->ItemText(index)),
                QStringLiteral("Location setup"), QString(), QStringLiteral("btnHidden"), 48);
    } else if (service && service == service_) {
        for (QLineEdit* field : {Location, StateCode, CountyCode, Latitude, Longitude})
            field->clear();
        // OK stays disabled here; ServiceListChanged enables it again only when the service has a
        // location.
        btnOK->setEnabled(false);
        CountyCode->setText(rec.CountyCode);
        Location->setText(rec.Location);
        StateCode->setText(rec.StateCode);
        Latitude->setText(rec.Latitude);
        Longitude->setText(rec.Longitude);
        // Services for which IsNWS() is true also take their forecast office from the city.
        if (IsNWS())
            OfficeFromCity();
    }
    // A close requested during the lookup is carried out now with the result stored for it.
    if (pendingResult_ && !busy_) {
        pendingService_ = -1;
        done(std::exchange(pendingResult_, 0));
        return;
    }
    FinishWaitingChoice();
}

// Finds the office for the city within the service's state, first by name prefix and then by the
// ID of the chosen radar image. When neither matches, Site is left unchanged.
void TWxSetupDlg::OfficeFromCity() {
    const QString city = CityName->text().trimmed();
    if (city.isEmpty() || !service_)
        return;
    // The state filter holds until this function returns, then the previous one is restored.
    const OfficeFilter filter(service_->GetStateCode());
    TTable* offices = filter.Offices();
    if (!offices)
        return;
    QString site;
    if (offices->Locate(QStringLiteral("Name"), city, startsWith))
        site = offices->AsString(QStringLiteral("ID"));
    else if (service_->GetRadar() > 0) {
        const QString imageId = SetupData::ImageField(service_->GetRadar(), QStringLiteral("ID"));
        if (!imageId.isEmpty() && offices->Locate(QStringLiteral("ID"), imageId, startsWith))
            site = offices->AsString(QStringLiteral("ID"));
    }
    if (!site.isEmpty())
        WriteSite(site);
}

void TWxSetupDlg::WriteSite(const QString& site) {
    Write(Section(), QStringLiteral("Site"), site);
}

// The office is read from the shared table's current record after the form closes, so the choice
// arrives through the table's position. A table with no current record writes an empty Site.
void TWxSetupDlg::ChooseForecastOffice() {
    if (!service_ || busy_)
        return;
    const OfficeFilter filter(service_->GetStateCode());
    TTable* offices = filter.Offices();
    if (!offices)
        return;
    // The office in use is offered first when it belongs to the state.
    const QString site = Ini() ? Ini()->ReadString(Section(), QStringLiteral("Site"), QString()) : QString();
    // When the stored office is not in this state, the cursor stays on the state's first office.
    if (!site.isEmpty())
        offices->Locate(QStringLiteral("ID"), site, {.caseInsensitive = true});
    TWFOForm form(this);
    if (ExecModal(form) != TWFOForm::ResultOk)
        return;
    WriteSite(offices->RecNo() >= 0 ? offices->AsString(QStringLiteral("ID")) : QString());
    LocationEdited = true;
    OptionsChanged = true;
    Changed();
}

void TWxSetupDlg::ServiceListChanged(int index) {
    // Sections are "Service" followed by the list index, e.g. index 3 gives "Service3".
    const QString section = QStringLiteral("Service%1").arg(index);
    if (loading_ || !Ini() || index < 0)
        return;
    // While busy the choice is only queued; FinishWaitingChoice applies it after the network call
    // returns.
    if (busy_) {
        // The service in use is waiting on the network: the choice takes over once it has returned.
        pendingService_ = index;
        return;
    }
    pendingService_ = -1;
    if (section == Section())
        return;
    // A refused service restores the list to the section in use; mid(7) drops "Service", so
    // "Service2" selects index 2. The blocker keeps this from calling the handler again.
    if (AcceptsService && !AcceptsService(section)) {
        const QSignalBlocker blocker(cbServices);
        cbServices->setCurrentIndex(Section().mid(7).toInt());
        return;
    }
    Write(QStringLiteral("Service"), QStringLiteral("Default"), section);
    OptionsChanged = true;
    LocationEdited = true;
    if (OnServiceChange) {
        // changingService_ stays true only while OnServiceChange runs.
        changingService_ = true; // the search follows below, once
        OnServiceChange(this);
        changingService_ = false;
    }
    // Entering the page starts its search through PageChanged; when already on the page there is
    // no page change, so the search is called directly.
    const bool onLocationPage = ActivePage() == LocationPage;
    ShowPage(LocationPage); // entering the page searches
    if (onLocationPage)
        SearchLocations();
    btnOK->setEnabled(service_ && !service_->GetLocation().isEmpty());
}

// A service chosen while a search or lookup waited takes over now; true when it did.
bool TWxSetupDlg::FinishWaitingChoice() {
    // Clears the queued index before applying it, so it is applied once. Returns false when the
    // choice was the current section or was refused, and the caller then goes on with its own
    // results.
    if (busy_ || pendingService_ < 0)
        return false;
    const QPointer<TCustomWxService> before = service_;
    ServiceListChanged(std::exchange(pendingService_, -1));
    return service_ != before;
}

void TWxSetupDlg::PageChanged() {
    // Searches only while the list is empty, so coming back to the page keeps earlier results.
    if (ActivePage() == LocationPage && clLocations->count() == 0)
        SearchLocations();
    else if (ActivePage() == WeatherPage)
        tvWeather->setFocus();
}
