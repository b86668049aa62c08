// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh cycle: what the timers start, the forecast timer's aim, the connection light and the busy
// indicator.
#include "app/SplashScreen.h"
#include "app/WaitProcessing.h"
#include "app/wxform/FlagScope.h"
#include "app/wxform/RefreshTimer.h"
#include "app/wxform/ServiceWatch.h"
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"

#include "art/Glyphs.h"
#include "controls/GradientLabel.h"
#include "controls/ImageLabel.h"
#include "controls/nPageControl.h"
#include "controls/nTabControl.h"
#include "data/IniFile.h"
#include "imagery/widgets/GifObject.h"
#include "platform/Clock.h"
#include "services/core/WxService.h"

namespace {

// Shows the busy indicator for as long as it lives, also when a refresh ends with an error.
class BusyScope {
public:
    explicit BusyScope(TWxForm* form)
        : form_(form) {
        form_->BusyOn();
    }
    ~BusyScope() {
        if (form_)
            form_->BusyOff();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    QPointer<TWxForm> form_;
};

} // namespace

void TWxForm::BusyOn() {
    if (busy_)
        busy_->Play();
    WaitProcessing(0);
}

void TWxForm::BusyOff() {
    if (busy_)
        busy_->Stop();
    WaitProcessing(0);
}

bool TWxForm::ShowConnection() {
    const ServiceWatch service(*this);
    if (!service.Same())
        return false;
    const bool connected = service->CheckConnection();
    if (!service.Same())
        return false;
    iConnected->SetPicture(glyphImages_.Item(connected ? art::GlyphConnected : art::GlyphDisconnected));
    iConnected->SetFontColor(connected ? QColor(0, 0x80, 0) : QColor(0xFF, 0, 0));
    return connected;
}

// A refresh that is already running (a click or a tray event while it waits on the network) is not started a
// second time: the service keeps one document per kind, and the running one still needs it. When the service
// was replaced while it ran (setup changed the location or the service), its answer reached nobody; a refresh
// asked for meanwhile then runs once more, for the new service. The refresh returns the service it asked.
// Once the program is ending nothing more is fetched. A refresh counts as its timer's tick, however it was
// started, so the timer does not fetch the same again at once.
template <class Refresh>
void TWxForm::RunRefresh(RefreshState& state, RefreshTimer* timer, Refresh&& refresh) {
    if (ClosingFlag)
        return;
    if (state.running) {
        state.askedAgain = true;
        return;
    }
    QPointer<TWxForm> self(this);
    QPointer<TCustomWxService> refreshed;
    {
        FlagScope running(this, state.running);
        state.askedAgain = false;
        refreshed = refresh();
    }
    if (!self)
        return;
    timer->CountAsTick();
    if (std::exchange(state.askedAgain, false) && service_ && service_ != refreshed && !ClosingFlag)
        RunRefresh(state, timer, refresh);
}

// With or without a connection, every current-conditions refresh runs the daily update check.
void TWxForm::UpdateCurrent() {
    QPointer<TWxForm> self(this);
    RunRefresh(current_, CurrentTimer, [this]() -> QPointer<TCustomWxService> {
        BusyScope busy(this);
        const ServiceWatch service(*this);
        if (service.Same() && ShowConnection() && service.Same())
            service->RefreshCurrent();
        return service.get();
    });
    if (self)
        DailyUpdateCheck();
}

void TWxForm::CloseSplash() {
    if (!splash_)
        return;
    WaitUntilHidden(splash_);
    // A start-up that ended meanwhile (setup cancelled, the session over) shows no window.
    if (!ClosingFlag) {
        if (isActiveWindow() || ApplicationVisible() ||
            !Ini->ReadBool(QStringLiteral("Options"), QStringLiteral("Minimize"), false))
            ShowApplication();
        else
            HideApplication();
    }
    if (splash_)
        splash_->deleteLater();
    splash_ = nullptr;
}

void TWxForm::UpdateForecast() {
    CloseSplash();
    if (!service_)
        return;
    RunRefresh(forecast_, ForecastTimer, [this]() -> QPointer<TCustomWxService> {
        BusyScope busy(this);
        AimForecastTimer(15);
        WaitProcessing(0);
        const ServiceWatch service(*this);
        if (!service.Same())
            return nullptr;
        // Hidden in the tray, the forecast is fetched only while none has been shown yet.
        if (ApplicationVisible() || service->GetForecastTime().isEmpty())
            service->RefreshForecast();
        if (nInset->TabText() == QLatin1String("Hide"))
            SetInsetWidth(InsetOpenWidth);
        return service.get();
    });
}

void TWxForm::UpdateAlerts() {
    if (ClosingFlag)
        return;
    ReadAlertOptions();
    if (!service_) {
        clPageControl1->SetTabVisible(1, false);
        TabHideShow();
        return;
    }
    RunRefresh(alerts_, AlertTimer, [this]() -> QPointer<TCustomWxService> {
        const ServiceWatch service(*this);
        BusyScope busy(this);
        UpdateHistory();
        if (service.Same())
            service->RefreshAlerts();
        if (service_)
            clPageControl1->SetTabVisible(1, service_->Alerts() != nullptr);
        NoteDisplayed(QStringLiteral("alerts"));
        return service.get();
    });
    TabHideShow();
}

// The next forecast refresh falls at 14 minutes past the next hour (with extraMinutes 15), unless this one
// ran at minute 0 or 59: then the configured interval plus extraMinutes.
void TWxForm::AimForecastTimer(int extraMinutes) {
    int base = Ini->ReadInteger(QStringLiteral("Wx"), QStringLiteral("fcInterval"), 60);
    const int minute = platform::Now().time().minute();
    if (minute >= 1 && minute <= 58)
        base = 59 - minute;
    ForecastTimer->SetInterval(std::max(1, base + extraMinutes) * wxform::MinuteMs);
}

void TWxForm::ServiceChanged() {
    if (SetupOpen() || !service_)
        return;
    service_->SaveSettings();
    UpdateCurrent();
    UpdateForecast();
}
