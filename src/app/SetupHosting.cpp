// Setup requests. Until the setup dialog arrives, a request names what is missing and where it is set.
#include "app/RefreshTimer.h"
#include "app/SplashScreen.h"
#include "app/WxForm.h"

#include "data/IniFile.h"
#include "notices/MsgDialog.h"
#include "services/core/WxService.h"

namespace {

// Clears the setup-open flag and puts the timers and the progress threshold back however setup ends.
class SetupScope {
public:
    // Turns the three refresh timers off and sets the open flag that OpenSetup checks, for as long
    // as setup is open.
    SetupScope(TWxForm* form, bool& open)
        : form_(form)
        , open_(open) {
        open_ = true;
        for (RefreshTimer* timer : {form->CurrentTimer, form->ForecastTimer, form->AlertTimer})
            timer->SetEnabled(false);
        form->ProgressThreshold = 48000;
    }
    // Through the QPointer, a form destroyed while setup was open is left untouched, flag
    // included.
    ~SetupScope() {
        if (!form_)
            return;
        open_ = false;
        form_->ProgressThreshold = 430080;
        // The timers come back in the reverse of the order the constructor stopped them.
        form_->AlertTimer->SetEnabled(true);
        form_->ForecastTimer->SetEnabled(true);
        form_->CurrentTimer->SetEnabled(true);
    }
    SetupScope(const SetupScope&) = delete;
    SetupScope& operator=(const SetupScope&) = delete;

private:
    QPointer<TWxForm> form_;
    bool& open_;
};

} // namespace

void TWxForm::OpenSetup(int page) {
    // A page already in setupReported_ is never reported again, and nothing is reported while
    // setup is open.
    if (setupOpen_ || setupReported_.contains(page))
        return;
    setupReported_.insert(page);
    // The scope ends when OpenSetup returns, so the timers stay off through the ShowMsgDetail
    // call.
    SetupScope scope(this, setupOpen_);
    if (splash_)
        splash_->hide();
    // An empty or missing Default entry is named as the Service0 section in the message.
    const QString section = Ini->ReadString(QStringLiteral("Service"), QStringLiteral("Default"), QString());
    const QString title = service_ ? service_->GetTitle() : QStringLiteral("the weather service");
    const QString where =
        QStringLiteral("Close Nimbrel, set them in the [%1] section of %2 and start it again.")
            .arg(section.isEmpty() ? QStringLiteral("Service0") : section, Ini->FileName());
    // Page 0 is the location request; every other page number gets the weather-settings message.
    if (page == 0)
        ShowMsgDetail(this, QStringLiteral("Nimbrel needs a location for ") + title + QLatin1Char('.'),
                      QStringLiteral("The location settings (Location, StateCode, CountyCode, Latitude, "
                                     "Longitude) are missing. ") +
                          where,
                      QStringLiteral("Setup"), QString(), QStringLiteral("btnHidden"), 48);
    else
        ShowMsgDetail(this, QStringLiteral("Nimbrel needs its weather settings."),
                      QStringLiteral("The [Wx] settings are incomplete. ") + where, QStringLiteral("Setup"),
                      QString(), QStringLiteral("btnHidden"), 48);
}
