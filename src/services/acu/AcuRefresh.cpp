// SPDX-License-Identifier: GPL-3.0-or-later
// The AccuWeather service: the weather request that serves current conditions and the forecast.
#include "services/acu/AcuService.h"

#include "platform/Clock.h"
#include "platform/LocalDates.h"
#include "platform/Logging.h"
#include "services/acu/AcuTexts.h"
#include "services/core/ServiceError.h"
#include "services/core/XsdDateTime.h"

#include <QPointer>
#include <vector>

namespace {

// A forecast value the period cannot do without.
int Required(const std::optional<int>& value, const char* element, int day) {
    if (!value)
        throw EServiceError(
            QStringLiteral("Day %1 of the forecast has no readable \"%2\".").arg(day + 1).arg(element));
    return *value;
}

} // namespace

// The last observation is at most five minutes old by the clock's hour and minute. Going back past an hour
// (midnight) makes the hours' difference wrap to a large number, so the request is made.
bool TAcuService::ObservedRecently() const {
    if (ObservationText.isEmpty())
        return false;
    const QTime now = platform::Now().time();
    const QTime observed = FObservedAt.time();
    const int hours = quint16((now.hour() - observed.hour()) * 60);
    return now.minute() + hours - observed.minute() <= 5;
}

// "10:53 AM" becomes today at 10:53: the feed writes the local clock time, daylight saving included, so no
// hour is added. A text without a clock time is the start of today.
void TAcuService::ReadObservationTime(const QString& Text) {
    const QDate today = platform::Now().date();
    QString text = Text;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        text.replace(blank, 1, QStringLiteral(":00 "));
    const QTime time = Text.contains(QLatin1Char(':')) ? acu::ClockTime(text) : QTime();
    if (time.isValid()) {
        FObservedAt = platform::LocalDateTime(today, time);
        ObservationText = acu::DateTimeText(FObservedAt);
    } else {
        if (Text.contains(QLatin1Char(':')))
            qCDebug(lcAcu) << "an observation time that does not read:" << Text;
        FObservedAt = today.startOfDay();
        ObservationText = acu::DateText(today) + QStringLiteral(" 00:00:00");
    }
}

// Keeps what the document says about the place, the advisory page and the web page.
void TAcuService::ReadDocument(const IAcuWeather& Root) {
    ReadObservationTime(Root.GetCurrentConditions().GetObservationTime());
    const IAcuAlerts alerts = Root.GetWatchWarnAreas();
    AlertsURL = alerts.GetIsActive() ? alerts.GetUrl() : QString();
    const AcuLocal local = Root.GetLocal();
    StoreCoordinate(QStringLiteral("Latitude"), local.GetLat());
    StoreCoordinate(QStringLiteral("Longitude"), local.GetLon());
    PageURL = Root.GetCurrentConditions().GetUrl();
}

// A document without the coordinate leaves the stored one alone.
void TAcuService::StoreCoordinate(const QString& Key, const QString& Value) {
    if (Value.isEmpty())
        return;
    if (Key == QLatin1String("Latitude"))
        SetLatitude(Value);
    else
        SetLongitude(Value);
}

void TAcuService::RefreshCurrent() {
    // A refresh asked for while a document is being read (from a handler of its events) is served by it.
    if (FReading)
        return;
    QPointer<TAcuService> self(this);
    const QString url = GetCurrentURL();
    if (!self || ObservedRecently())
        return;
    FReading = true;
    ReadWeather(url);
    if (!self)
        return;
    FReading = false;
    WeatherRoot = IAcuWeather();
    CurrentDoc.reset();
}

// Fetches the weather document, keeps what outlives it and raises the current-conditions and forecast events
// while it is at hand. A handler may release the service: nothing is touched after that.
void TAcuService::ReadWeather(const QString& URL) {
    QPointer<TAcuService> self(this);
    try {
        TXmlDocument document;
        if (!LoadDocument(URL, QStringLiteral("AcuCurrent.xml"), document) || !self)
            return;
        const IAcuWeather root = IAcuWeather::GetWeather(*document);
        if (!root.Exists())
            throw EServiceError(QStringLiteral("The answer is not an AccuWeather weather document."));
        // Nothing of such an answer is kept: it would show zeros and forget the advisory page.
        if (!root.GetCurrentConditions().Exists())
            throw EServiceError(QStringLiteral("The answer holds no current conditions."));
        CurrentDoc = document;
        WeatherRoot = root;
        ReadDocument(root);
        TCustomWxService::RefreshCurrent();
        if (!self)
            return;
        if (!ReadForecast())
            throw EServiceError(QStringLiteral("The answer holds no forecast days."));
        DoForecastLoaded();
    } catch (const std::exception& error) {
        if (self)
            ReportDocumentError(URL, QString::fromUtf8(error.what()));
    }
}

void TAcuService::RefreshForecast() {
    RefreshCurrent();
}

ForecastPeriod TAcuService::AddForecastPeriod(const AcuDay& Day, bool Night, int Index) const {
    const AcuDayPart part = Night ? Day.GetNighttime() : Day.GetDaytime();
    const int number = Required(Day.GetNumber(), "number", Index);
    ForecastPeriod p;
    const QDate date = Day.GetObsDate();
    if (date.isValid())
        p.timestamp = date.startOfDay().addSecs(Night ? 18 * 3600 : 0);
    if (Night)
        p.name = number < 2 ? QStringLiteral("Tonight") : QStringLiteral("Night");
    else
        p.name = number < 2    ? QStringLiteral("Today")
                 : number == 2 ? QStringLiteral("Tomorrow")
                               : Day.GetDayCode();
    p.summary = part.GetTxtShort();
    const qsizetype around = p.summary.indexOf(QLatin1String("around"));
    if (around >= 0)
        p.summary.remove(around, 6);
    p.detail =
        (p.name.isEmpty() ? QStringLiteral("Forecast") : p.name) + QStringLiteral(": ") + part.GetTxtLong();
    p.high = Required(part.GetHighTemperature(), "hightemperature", Index);
    p.low = Required(part.GetLowTemperature(), "lowtemperature", Index);
    p.precip = QStringLiteral("Precip.: ") +
               QString::number(Required(part.GetTstormProb(), "tstormprob", Index)) + QLatin1Char('%');
    p.iconName = IconFile(Required(part.GetWeatherIcon(), "weathericon", Index));
    p.iconBase = IconBase();
    return p;
}

void TAcuService::LoadForecast() {
    ReadForecast();
}

// The periods are all read before any replaces the forecast on show, so a day that does not read, or a
// document without a day to show, leaves the last good forecast in place.
bool TAcuService::ReadForecast() {
    if (!WeatherRoot.Exists())
        return false;
    const IAcuDays days = WeatherRoot.GetForecast().GetDay();
    const bool periods12 = GetPeriods12();
    std::vector<ForecastPeriod> periods;
    for (int i = 0; i < days.Count(); ++i) {
        const AcuDay day = days[i];
        if (day.GetUrl().isEmpty())
            continue;
        // A part that is missing, or whose high is 0, has no data.
        for (const bool night : {false, true}) {
            if (night && !periods12)
                continue;
            const AcuDayPart part = night ? day.GetNighttime() : day.GetDaytime();
            if (!part.Exists() || part.GetTxtShort().isEmpty())
                continue;
            if (Required(part.GetHighTemperature(), "hightemperature", i) != 0)
                periods.push_back(AddForecastPeriod(day, night, i));
        }
    }
    if (periods.empty())
        return false;
    const QDateTime issued = ObservationText.contains(QLatin1Char(':')) ? FObservedAt : platform::Now();
    ForecastIssued = FormatXsdDateTime(issued);
    Forecasts()->Replace(periods);
    return true;
}
