// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the current conditions: values, gauges, the condition picture, the moon and the units.
#include "app/wxform/ServiceWatch.h"
#include "app/wxform/WxForm.h"

#include "controls/Gauges.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/ImageButton.h"
#include "platform/ProgramFiles.h"
#include "platform/Sound.h"
#include "services/core/WxService.h"

#include <QTimer>

namespace {

// Pairs a lower-case fragment searched for in the moon phase text with the caption shown in its
// place.
struct MoonName {
    const char* test;
    const char* name;
};

// The first entry the lower-cased phase text contains names the phase; the index is its picture.
constexpr MoonName MoonNames[] = {
    {"new", "New Moon"},        {"waxing crescent", "Waxing Crescent"},
    {"first", "First Quarter"}, {"waxing gibbous", "Waxing Gibbous"},
    {"full", "Full Moon"},      {"waning gibbous", "Waning Gibbous"},
    {"last", "Last Quarter"},   {"waning crescent", "Waning Crescent"},
};

// Appends the degree sign to the whole number, so 72 gives "72°".
QString Degrees(int value) {
    return QString::number(value) + QChar(0xB0);
}

} // namespace

// Returns at once when the watch finds the service is no longer the same one; the picture branch
// checks it again after the graphic fetch, so a changed service gets no picture from the old one.
void TWxForm::ShowCurrent() {
    const ServiceWatch service(*this);
    if (!service.Same())
        return;
    glService->SetCaption(QStringLiteral("From ") + service->GetTitle());
    glLocation->SetCaption(QStringLiteral("For ") + service->GetLocationName());

    CurrentPic->ClearPicture();
    QImage* holder = service->GetCurrentIcon();
    // With service icons on, the held image is used as it is, or fetched from the service's icon
    // URL when it is empty; otherwise a local condition icon is picked by text.
    if (ServiceIcons && holder) {
        if (!holder->isNull()) {
            CurrentPic->SetPicture(TPicture::FromImage(*holder));
        } else if (!service->CurrentIconURL.isEmpty()) {
            QImage picture;
            service->GetGraphic(service->CurrentIconURL, service->CurrentIconName, picture);
            if (!service.Same())
                return;
            CurrentPic->SetPicture(TPicture::FromImage(picture));
            // The holder is read again after the fetch, so the clearing below acts on the
            // service's current icon.
            holder = service->GetCurrentIcon();
        }
    } else {
        LoadIconLibrary();
        TForecasts* forecasts = service->Forecasts();
        // Without a held icon the current conditions choose the picture; with one, the first
        // forecast's detail does when there is a forecast, else the conditions again.
        const QString text = !holder                               ? service->GetConditions()
                             : forecasts && forecasts->Count() > 0 ? forecasts->Items(0)->Detail
                                                                   : service->GetConditions();
        LoadConditionIcon(text, CurrentPic, holder ? service->CurrentIconName : QStringLiteral("54.png"));
        FreeIconLibrary();
    }
    // The held image is emptied once it has been used.
    if (holder)
        *holder = QImage();

    ShowTemperature(service->GetTemperature(), service->GetApparentTemp());
    UpdateTrayIcon();
    // The connect sound plays only when enabled and the duration timer is not running.
    if (CurrentSoundOn && !DurationTimer->isActive())
        platform::PlayProgramSound(QStringLiteral("Connect"));
    ShowWind(service->GetWindDirection(), service->GetWindSpeed(), service->GetWindGust());
    ShowHumidity(service->GetHumidity(), service->GetDewPoint(), service->GetPressure());
    glWeather->SetCaption(service->GetConditions());
    glVisibility->SetCaption(QStringLiteral("Visibility: ") + service->GetVisibility() +
                             (service->GetSpeed() != 0 ? QStringLiteral(" km.") : QStringLiteral(" mi.")));
    glSunRise->SetCaption(service->GetSunrise());
    glSunDown->SetCaption(service->GetSunset());
    glWind->SetCaption(service->GetWindText());
    ShowMoonPhase();
    glCurrentTime->SetCaption(service->GetObservationTime());
    // The history button works only when the service gives a history URL.
    iBtnHistory->setEnabled(!service->GetHistoryURL().isEmpty());
    NoteDisplayed(QStringLiteral("current"));
}

// An apparent temperature of 0 counts as none.
void TWxForm::ShowTemperature(int temperature, int apparent) {
    glTemperature->SetCaption(Degrees(temperature));
    setWindowTitle(QStringLiteral("Weather"));
    Temperature->SetValue(temperature);
    Temperature->SetAlpha(temperature);
    Temperature->SetBeta(apparent);
    // The feels-like value is the truncated mean of the two temperatures: 80 and 91 give (80+91)/2
    // = 85, shown as "Feels Like 85°"; with apparent 0 it is just 80.
    const int feels = apparent == 0 ? temperature : apparent;
    glHeatIndex->SetCaption(QStringLiteral("Feels Like ") + Degrees((temperature + feels) / 2));
}

void TWxForm::ShowWind(int degrees, const QString& speed, const QString& gust) {
    // Without a service the unit falls back to mph.
    const QString unit =
        service_ && service_->GetSpeed() != 0 ? QStringLiteral(" kph") : QStringLiteral(" mph");
    Compass->SetDegree(degrees);
    glWindSpeed->SetCaption(speed + unit);
    // Only the exact text "0" counts as steady wind; any other gust text is shown with the unit.
    if (gust != QLatin1String("0")) {
        gLabel3->SetCaption(QStringLiteral(" Gusts to: "));
        glWindGust->SetCaption(gust + unit);
    } else {
        gLabel3->SetCaption(QStringLiteral(" Steady "));
        glWindGust->SetCaption(QString());
    }
}

void TWxForm::ShowHumidity(int humidity, const QString& dewPoint, const QString& pressure) {
    HumidityGauge->SetValue(humidity);
    HumidityGauge->SetAlpha(humidity);
    glHumidity->SetCaption(QString::number(humidity) + QLatin1Char('%'));
    glDewPoint->SetCaption(dewPoint);
    glBarometer->SetCaption(pressure);
    // Without a service the precipitation caption keeps whatever it showed before.
    if (service_)
        glPrecipAmount->SetCaption(service_->GetPrecipitation());
}

void TWxForm::ShowMoonPhase() {
    // With no service or empty phase text, picture and caption stay as they were.
    if (!service_)
        return;
    QString text = service_->GetMoonPhase();
    if (text.isEmpty())
        return;
    const QString lower = text.toLower();
    // The first matching entry wins, so table order matters: "waxing crescent" picks index 1 and
    // its picture; text matching nothing is shown as given, with the picture unchanged.
    for (int i = 0; i < int(std::size(MoonNames)); ++i) {
        if (lower.contains(QLatin1String(MoonNames[i].test))) {
            iMoon->SetPicture(moonImages_.Item(i));
            text = QString::fromLatin1(MoonNames[i].name);
            break;
        }
    }
    glMoonPhase->SetCaption(text);
}

// SetScale and SetSpeed save and refresh through the service's change event as well, which waits on the
// network.
void TWxForm::ScaleClick() {
    const ServiceWatch service(*this);
    if (!service.Same())
        return;
    // Scale 0 becomes 1 and the caption reads "Celsius"; scale 1 becomes 0 and it reads
    // "Fahrenheit".
    const bool celsius = service->GetScale() == 0;
    service->SetScale(celsius ? 1 : 0);
    Scale->SetCaption(celsius ? QStringLiteral("Celsius") : QStringLiteral("Fahrenheit"));
    UpdateCurrent();
}

void TWxForm::glWindSpeedClick() {
    const ServiceWatch service(*this);
    if (!service.Same())
        return;
    // Toggles the speed setting between 0 and 1; because the change waits on the network, the
    // watch is checked again before anything more is painted.
    service->SetSpeed(service->GetSpeed() != 0 ? 0 : 1);
    if (!service.Same())
        return;
    // The scale caption is repainted from the service's current scale, with 1 meaning Celsius.
    Scale->SetCaption(service->GetScale() == 1 ? QStringLiteral("Celsius") : QStringLiteral("Fahrenheit"));
    UpdateCurrent();
}
