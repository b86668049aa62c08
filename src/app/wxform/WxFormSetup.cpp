// SPDX-License-Identifier: GPL-3.0-or-later
// Hosting the setup dialog: opening it on a page, applying a change of service while it is open, and the
// follow-up work its change flags call for once it closes.
#include "app/SplashScreen.h"
#include "app/wxform/RefreshTimer.h"
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"

#include "controls/GradientLabel.h"
#include "data/IniFile.h"
#include "notices/BalloonHints.h"
#include "platform/Clock.h"
#include "services/core/WxService.h"
#include "setup/ModalSeam.h"
#include "setup/WxSetupDlg.h"

namespace {

// What holds only while the dialog is open: the paused timers, the balloon header, the lowered progress
// threshold and the dialog itself. However setup ends (also with an error in its follow-up work) the header
// and the threshold return and the dialog goes; the timers run again unless the program is ending.
class SetupSession {
public:
    SetupSession(TWxForm* form, TWxSetupDlg*& slot, qint64& progressThreshold)
        : form_(form)
        , slot_(slot)
        , progressThreshold_(progressThreshold) {
        for (RefreshTimer* timer : {form->CurrentTimer, form->ForecastTimer, form->AlertTimer})
            timer->SetEnabled(false);
        dialog_ = new TWxSetupDlg(form);
        slot_ = dialog_;
        header_ = form->BalloonHints->Header();
        form->BalloonHints->SetHeader(QStringLiteral("Setting Info."));
    }
    ~SetupSession() {
        delete dialog_.data();
        if (!form_)
            return;
        slot_ = nullptr;
        form_->BalloonHints->SetHeader(header_);
        progressThreshold_ = wxform::NormalProgressThreshold;
        if (form_->State().ClosingFlag)
            return;
        form_->AlertTimer->SetEnabled(true);
        form_->ForecastTimer->SetEnabled(true);
        form_->CurrentTimer->SetEnabled(true);
    }
    SetupSession(const SetupSession&) = delete;
    SetupSession& operator=(const SetupSession&) = delete;

    TWxSetupDlg* Dialog() const { return dialog_; }

private:
    QPointer<TWxForm> form_;
    TWxSetupDlg*& slot_;
    qint64& progressThreshold_;
    QPointer<TWxSetupDlg> dialog_;
    QString header_;
};

} // namespace

void TWxForm::OpenSetup(int page) {
    if (setupDialog_ || ClosingFlag || !Ini)
        return;
    SetupSession session(this, setupDialog_, ProgressThreshold);
    TWxSetupDlg* dialog = session.Dialog();
    dialog->ShowPage(page);
    dialog->SetService(service_);
    dialog->OnServiceChange = [this](TWxSetupDlg*) { SetupApplied(); };
    dialog->AcceptsService = [this](const QString& section) { return AcceptServiceChoice(section); };
    dialog->SetTempText(glTemperature->Caption());
    if (splash_)
        splash_->hide();
    dialog->SetImages(&glyphImages_);
    ProgressThreshold = wxform::SetupProgressThreshold;
    QPointer<TWxSetupDlg> open(dialog);
    const int result = ExecModal(*dialog);
    ProgressThreshold = wxform::NormalProgressThreshold;
    if (!open)
        return;
    if (result != TWxSetupDlg::ResultOK) {
        // The service's own requests would put the dialog straight back; they wait for the next OK.
        setupDeclined_ = true;
        if (splash_)
            EndStartup();
        return;
    }
    setupDeclined_ = false;
    if (splash_) {
        splash_->Rewind(100);
        splash_->show();
    }
    ApplySetupChanges(*dialog);
}

void TWxForm::SetupRequested(int page) {
    if (!setupDeclined_)
        OpenSetup(page);
}

// Without a location there is nothing to show: a setup cancelled at the first start ends the program before
// its window appears.
void TWxForm::EndStartup() {
    splash_->hide();
    splash_->deleteLater();
    splash_ = nullptr;
    ClosingFlag = true;
    close();
}

// The colours apply at once; then, by the change flags, the service is re-created and what changed is shown
// again. A new location refreshes everything and checks for a program update at the next current refresh;
// "Update Now" checks at once.
void TWxForm::ApplySetupChanges(const TWxSetupDlg& dialog) {
    SetWindowColor(dialog.Color1());
    SetColor1(dialog.Color2());
    SetColor2(dialog.Color3());
    if (dialog.OptionsChanged && service_)
        service_->SaveSettings();
    if (dialog.LocationEdited) {
        LastUpdateCheck = platform::Now().addDays(-1);
        ApplyService();
        dbFiltersCloseUp();
        UpdateForecast();
        UpdateAlerts();
        UpdateCurrent();
    } else if (dialog.GeneralChanged || dialog.ForecastChanged || dialog.AdvisoryChanged) {
        ApplyService();
        if (dialog.GeneralChanged)
            UpdateCurrent();
        if (dialog.ForecastChanged)
            UpdateForecast();
        if (dialog.AdvisoryChanged)
            UpdateAlerts();
    }
    if (dialog.OptionsChanged) {
        ApplyOptions();
        UpdateTrayIcon();
        CheckInset();
        ShowImagery();
    }
    if (dialog.UpdateRequested) {
        Ini->WriteBool(QStringLiteral("Options"), QStringLiteral("Update"), true);
        CheckForUpdate(false);
    }
}

// The dialog works on the active service, so it lets go of the old one before the window replaces it.
void TWxForm::SetupApplied() {
    TWxSetupDlg* dialog = setupDialog_;
    if (!dialog)
        return;
    if (dialog->OptionsChanged && service_)
        service_->SaveSettings();
    dialog->SetService(nullptr);
    ApplyService();
    dialog->SetService(service_);
}
