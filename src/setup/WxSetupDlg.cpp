// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/WxSetupDlg.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/Picture.h"
#include "controls/StripedList.h"
#include "controls/nPageControl.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "notices/MsgDialog.h"
#include "platform/Shell.h"
#include "services/core/WxService.h"
#include "setup/AdvisoryTypeBox.h"
#include "setup/Help.h"
#include "setup/SetupCombos.h"
#include "setup/SpinField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Section names in the configuration: OptionChanged writes tags 0 to 2 under this section and
// higher tags under options.
const QString wx = QStringLiteral("Wx");
const QString options = QStringLiteral("Options");
const QString supportAddress = QStringLiteral("support@nimbrel.org");

// Every value goes through Write as text, so booleans are stored as "1" or "0" and read back with
// ReadBool.
QString BoolText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Pages are built and wired first, so every control member exists before anything touches it. OK
// stays disabled until Changed runs. The colours start at the same defaults LoadOptions falls back
// on, so the swatches are painted before any service is attached.
TWxSetupDlg::TWxSetupDlg(QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("WxSetupDlg"));
    BuildPages();
    ConnectControls();
    btnOK->setEnabled(false);
    color1_ = TColorToQColor(8388608);
    color2_ = TColorToQColor(15780518);
    color3_ = TColorToQColor(12639424);
    tempColor_ = QColor(0, 0, 0);
    ShowColors();
    LoadAutostart();
}

TWxSetupDlg::~TWxSetupDlg() = default;

// Passing the service already held does nothing. This avoids a reload, which would clear the
// change flags and disable OK again.
void TWxSetupDlg::SetService(TCustomWxService* service) {
    if (service == service_)
        return;
    service_ = service;
    if (service_)
        LoadFromService();
}

// Each tree item carries its glyph index in Qt::UserRole (BuildTree). With no list, or an index
// outside it, the icon is cleared. For example, with 12 images glyph 10 is drawn but glyph 12 is
// not.
void TWxSetupDlg::SetImages(const TImageList* images) {
    images_ = images;
    PageControl->SetImages(images);
    for (QTreeWidgetItemIterator it(tvWeather); *it; ++it) {
        const int glyph = (*it)->data(0, Qt::UserRole).toInt();
        const bool present = images && glyph >= 0 && glyph < images->Count();
        (*it)->setIcon(0, present ? QIcon(images->Item(glyph).Pixmap(devicePixelRatioF())) : QIcon());
    }
}

int TWxSetupDlg::ActivePage() const {
    return PageControl->ActivePageIndex();
}

void TWxSetupDlg::ShowPage(int page) {
    PageControl->SetActivePageIndex(page);
}

void TWxSetupDlg::SetTempText(const QString& text) {
    glTempColor->SetCaption(text);
}

// CloseQuery saves the service only when this is true. "Update Now" alone is enough to count.
bool TWxSetupDlg::AnyChange() const {
    return LocationEdited || GeneralChanged || ForecastChanged || AdvisoryChanged || OptionsChanged ||
           UpdateRequested;
}

// Searches from the newest entry backwards, so a key written twice yields its later value. The
// comparison ignores case, so "wx/numdays" finds "Wx/NumDays".
QString TWxSetupDlg::Written(const QString& section, const QString& key) const {
    const QString name = section + QLatin1Char('/') + key;
    for (auto it = written_.crbegin(); it != written_.crend(); ++it) {
        if (it->first.compare(name, Qt::CaseInsensitive) == 0)
            return it->second;
    }
    return QString();
}

// ---- Loading ----

void TWxSetupDlg::LoadFromService() {
    // While loading_ is set, OptionChanged ignores the controls being filled, so loading writes
    // nothing back. Afterwards only the General, Forecast and Advisory flags are cleared;
    // LocationEdited, OptionsChanged and UpdateRequested keep their values. A stored location
    // starts a search unless the load comes from a service switch.
    if (!service_)
        return;
    loading_ = true;
    LoadServiceList();
    LoadValues();
    loading_ = false;
    GeneralChanged = false;
    ForecastChanged = false;
    AdvisoryChanged = false;
    btnOK->setEnabled(false);
    if (!Location->text().isEmpty() && !changingService_)
        SearchLocations();
}

void TWxSetupDlg::LoadServiceList() {
    // The combo's Qt signals are held off while it is cleared and refilled.
    const QSignalBlocker blocker(cbServices);
    cbServices->clear();
    IniFile* ini = Ini();
    // Reads at most Service0 to Service4 and stops at the first missing key, so a gap hides every
    // entry after it.
    for (int i = 0; ini && i <= 4; ++i) {
        const QString key = QStringLiteral("Service%1").arg(i);
        if (!ini->ValueExists(QStringLiteral("Services"), key))
            break;
        cbServices->addItem(ini->ReadString(QStringLiteral("Services"), key, QString()));
    }
    // The digits after the seven letters of "Service" give the row. "Service3" selects row 3 when
    // at least four services are listed. Any other section, or a row past the list, falls back to
    // row 0, or to no row when the list is empty.
    const int index = Section().mid(7).toInt();
    const bool matched = Section().startsWith(QLatin1String("Service")) && index < cbServices->count();
    cbServices->setCurrentIndex(matched ? index : cbServices->count() > 0 ? 0 : -1);
    // The internet-images choice is offered only while the service named "TWC" is active.
    WebImages->setVisible(ServiceName() == QLatin1String("TWC"));
}

void TWxSetupDlg::LoadValues() {
    const QString name = ServiceName();
    glCurrentService->SetCaption(QLatin1Char(' ') + service_->GetTitle());
    btnWFO->setVisible(IsNWS());
    CityName->setEnabled(service_->GetUseCity());
    CountyCode->setEnabled(service_->GetUseCounty());
    StateCode->setEnabled(service_->GetUseState());
    Zipcode->setEnabled(service_->GetUsePostal());
    Location->setText(service_->GetLocation());
    clLocations->clear();

    // The lowest day count is 5 for the service named "Acu" and 1 for any other, the highest is
    // the service's maximum, and the step is 1.
    NumDays->SetLimits(name == QLatin1String("Acu") ? 5 : 1, service_->GetMaxForecastDays(), 1);

    // Names and coordinates are copied only when a location is stored. Otherwise the fields keep
    // whatever they showed before.
    if (!Location->text().isEmpty()) {
        CityName->setText(service_->GetCityName());
        StateCode->setText(service_->GetStateCode());
        CountyCode->setText(service_->GetCountyCode());
        Latitude->setText(service_->GetLatitude());
        Longitude->setText(service_->GetLongitude());
    }
    if (IniFile* ini = Ini())
        LoadOptions(*ini);
    LoadImageChoice();
    UpdateDependentControls();
}

void TWxSetupDlg::LoadOptions(IniFile& ini) {
    // Each read names the value used when the key is absent. NumDays has an empty fallback.
    ccInterval->SetText(ini.ReadString(wx, QStringLiteral("ccInterval"), QStringLiteral("30")));
    fcInterval->SetText(ini.ReadString(wx, QStringLiteral("fcInterval"), QStringLiteral("60")));
    NumDays->SetText(ini.ReadString(wx, QStringLiteral("NumDays"), QString()));
    Periods->SetText(ini.ReadString(wx, QStringLiteral("Periods"), QStringLiteral("12")));
    fbTransparency->SetText(ini.ReadString(wx, QStringLiteral("fbTransparency"), QStringLiteral("220")));

    const QList<QPair<TgCheckLabel*, bool>> wxChecks{
        {AlAuto, true},      {AlRestore, false}, {AlSwitch, true},  {AlSound, false},
        {AlSoundAny, false}, {AlAnimate, true},  {WebImages, false}};
    // A check's object name is its key, the same key OptionChanged writes, so each box reads back
    // exactly what it stored.
    for (const auto& [check, fallback] : wxChecks)
        check->SetChecked(ini.ReadBool(wx, check->objectName(), fallback));
    const QList<QPair<TgCheckLabel*, bool>> optionChecks{{ServiceIcons, false}, {Tray, true},
                                                         {Notify, true},        {cNotifySound, true},
                                                         {fNotifySound, false}, {Minimize, false}};
    for (const auto& [check, fallback] : optionChecks)
        check->SetChecked(ini.ReadBool(options, check->objectName(), fallback));

    // Each advisory type box gets the hidden types stored for its own list.
    for (TAdvisoryTypeBox* box : AdvisoryLists)
        box->SetHidden(AdvisoryTypeFilter::ReadHidden(ini, box->List()));

    soundText_ = ini.ReadString(wx, QStringLiteral("AlSoundFile"), QStringLiteral("Warning"));
    FillSoundList(soundText_);
    URL->setText(ini.ReadString(wx, QStringLiteral("URL"), Endpoints::Get(&ini, Endpoints::Update)));
    email->setText(ini.ReadString(wx, QStringLiteral("email"), supportAddress));

    // Colours are stored as integers and converted with TColorToQColor. The fallbacks match the
    // constructor's.
    tempColor_ = TColorToQColor(quint32(ini.ReadInteger(options, QStringLiteral("TempColor"), 0)));
    color1_ = TColorToQColor(quint32(ini.ReadInteger(options, QStringLiteral("Color1"), 8388608)));
    color2_ = TColorToQColor(quint32(ini.ReadInteger(options, QStringLiteral("Color2"), 15780518)));
    color3_ = TColorToQColor(quint32(ini.ReadInteger(options, QStringLiteral("Color3"), 12639424)));
    ShowColors();
}

// AlSoundAny follows AlSound and WebImages follows ServiceIcons. The forecast sound is disabled
// for the service named "Acu".
void TWxSetupDlg::UpdateDependentControls() {
    AlSoundAny->setEnabled(AlSound->Checked());
    WebImages->setEnabled(ServiceIcons->Checked());
    fNotifySound->setEnabled(ServiceName() != QLatin1String("Acu"));
}

// ---- Writing ----

IniFile* TWxSetupDlg::Ini() const {
    // All configuration access goes through the service. Without one, Write, OptionChanged and
    // LoadServiceList do nothing.
    return service_ ? service_->GetIniFile() : nullptr;
}

QString TWxSetupDlg::Section() const {
    return service_ ? service_->GetSectionName() : QString();
}

QString TWxSetupDlg::ServiceName() const {
    return service_ ? service_->GetName() : QString();
}

bool TWxSetupDlg::IsNWS() const {
    return ServiceName() == QLatin1String("NWS");
}

// Besides writing the value, it appends to written_ on every call, duplicates included, which is
// what WrittenValues and Written report.
void TWxSetupDlg::Write(const QString& section, const QString& key, const QString& value) {
    IniFile* ini = Ini();
    if (!ini)
        return;
    ini->WriteString(section, key, value);
    written_.append({section + QLatin1Char('/') + key, value});
}

void TWxSetupDlg::Changed() {
    btnOK->setEnabled(true);
}

// Tags 0, 1 and 2 each have their own flag. Tag 3, tag 4 and any other value set OptionsChanged.
void TWxSetupDlg::SetTagFlag(int tag) {
    switch (tag) {
    case 0:
        GeneralChanged = true;
        break;
    case 1:
        ForecastChanged = true;
        break;
    case 2:
        AdvisoryChanged = true;
        break;
    default:
        OptionsChanged = true;
        break;
    }
}

void TWxSetupDlg::OptionChanged(QObject* control) {
    // Skips values arriving during a load, calls made without a configuration, and controls never
    // registered in tags_.
    if (loading_ || !Ini() || !tags_.contains(control))
        return;
    const int tag = tags_.value(control);
    // Tag 2 or lower writes to "Wx", anything higher to "Options". For example, NumDays (tag 1)
    // writes Wx/NumDays and Tray (tag 4) writes Options/Tray, each in the format of its control
    // type.
    const QString section = tag <= 2 ? wx : options;
    const QString key = control->objectName();
    if (auto* spin = qobject_cast<TSpinField*>(control))
        Write(section, key, spin->Text());
    else if (auto* check = qobject_cast<TgCheckLabel*>(control))
        Write(section, key, BoolText(check->Checked()));
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        Write(section, key, edit->text());
    SetTagFlag(tag);
    if (control == AlSound)
        AlSoundAny->setEnabled(AlSound->Checked());
    // WebImages, tag 1, sets ForecastChanged through SetTagFlag and GeneralChanged here as well.
    if (control == WebImages)
        GeneralChanged = true;
    // Toggling the service icon set also re-enables or disables WebImages and counts as a location
    // change.
    if (control == ServiceIcons) {
        WebImages->setEnabled(ServiceIcons->Checked());
        LocationEdited = true;
    }
    Changed();
}

// ---- Buttons ----

void TWxSetupDlg::UpdateNow() {
    // The flag is set before done, so CloseQuery sees a change and saves the service.
    UpdateRequested = true;
    done(ResultOK);
}

void TWxSetupDlg::EmailSupport() {
    // Builds a mail link from the trimmed contact field with a fixed subject and body, then closes
    // with OK.
    platform::ShellOpen(QStringLiteral("mailto:") + email->text().trimmed() +
                        QStringLiteral("?subject=Update&body=Inquiring about updates."));
    done(ResultOK);
}

void TWxSetupDlg::ShowHelp() {
    // Indexes 0 to 2 follow the page order of BuildPages. Any other index opens help with an empty
    // page name.
    const QString pages[] = {Help::SetupLocationPage, Help::SetupWeatherPage, Help::SetupOptionsPage};
    const int page = ActivePage();
    Help::Show(this, page >= 0 && page < 3 ? pages[page] : QString());
}

bool TWxSetupDlg::eventFilter(QObject* watched, QEvent* event) {
    // Return or Enter in the found list applies the highlighted row, as a click would. The key is
    // consumed, so the dialog does not also act on it.
    if (watched == clLocations && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplyResult(clLocations->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Closing ----

void TWxSetupDlg::reject() {
    done(ResultCancel);
}

void TWxSetupDlg::done(int result) {
    // closing_ blocks re-entry while CloseQuery's questions are open.
    if (closing_)
        return;
    // The result is only stored in pendingResult_; the dialog stays open for now.
    if (busy_) {
        // A search or lookup is waiting on the network; close once it has returned.
        pendingResult_ = result;
        return;
    }
    closing_ = true;
    const bool mayClose = CloseQuery();
    closing_ = false;
    if (!mayClose)
        return;
    // The service's search is cleared before the dialog really closes.
    ClearSearch();
    QDialog::done(result);
}

// Skips CloseQuery, so nothing is asked and nothing is saved here.
void TWxSetupDlg::Abandon() {
    ClearSearch();
    QDialog::done(ResultCancel);
}

bool TWxSetupDlg::CloseQuery() {
    // With no change or no service the dialog may close without saving. Either question below can
    // keep it open.
    if (!AnyChange() || !service_)
        return true;
    if (!AskImageChoice() || !AskCounty())
        return false;
    service_->SaveSettings();
    return true;
}

bool TWxSetupDlg::AskCounty() {
    // Asked only for the NWS service when its county code is blank after trimming.
    if (!IsNWS() || !service_->GetCountyCode().trimmed().isEmpty())
        return true;
    const int answer =
        ShowMsg(this,
                QStringLiteral("If you do not specifiy your County you will be alerted to all "
                               "Statements and Advisories by State. Would you like to enter it "
                               "now?"),
                QStringLiteral("Location setup - County"), QStringLiteral("Yes"), QStringLiteral("No"), 32);
    // Only answer 1 ("Yes") keeps the dialog open: it shows the Location page and focuses the
    // county field. Any other answer lets the close go ahead.
    if (answer != 1)
        return true;
    ShowPage(LocationPage);
    CountyCode->setFocus();
    return false;
}

void TWxSetupDlg::ClearSearch() {
    // The explicitly qualified call runs the base class's Search with five empty texts, bypassing
    // any override in the service's own class.
    if (service_)
        service_->TCustomWxService::Search(QString(), QString(), QString(), QString(), QString());
}
