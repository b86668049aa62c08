// SPDX-License-Identifier: GPL-3.0-or-later
// The live NWS service's forecast: the grid's 12-hour periods as 12-hour items, or paired into days (the
// day's high with the following night's low).
#include "services/nwsapi/NWSAPIService.h"

#include "platform/Clock.h"
#include "services/nwsapi/NwsApiIcons.h"
#include "services/nwsapi/NwsApiValues.h"

#include <QPointer>

namespace {

// Gives an empty text when the period has no detailed forecast, so a caller can leave out the
// blank-line join; otherwise it prefixes the period's name, as in "Tonight: Mostly clear, with a
// low around 41.".
QString Detail(const NwsApiPeriod& period) {
    if (period.detailedForecast.isEmpty())
        return {};
    return period.name.isEmpty() ? period.detailedForecast
                                 : period.name + QStringLiteral(": ") + period.detailedForecast;
}

// A period that carries no precipitation chance counts as 0%.
int Chance(const NwsApiPeriod& period) {
    return period.precipitationChance.value_or(0);
}

// The icon base is set only when the period's icon address maps to a file name, so an item without
// an icon carries no base either.
void SetIcon(TForecastItem& item, const NwsApiPeriod& period, const QString& base) {
    item.IconName = NwsApiIcon::FromAddress(period.icon).FileName();
    item.IconBase = item.IconName.isEmpty() ? QString() : base;
}

} // namespace

// The path is built from the grid keys that WritePoint stores, so EnsurePoint must succeed first:
// GridId "LWX", GridX 97 and GridY 71 give "/gridpoints/LWX/97,71/forecast".
void TNWSAPIService::RefreshForecast() {
    QPointer<TNWSAPIService> self(this);
    if (!EnsurePoint() || !self)
        return;
    const QString path = QStringLiteral("/gridpoints/%1/%2,%3/forecast")
                             .arg(Section(QStringLiteral("GridId")), Section(QStringLiteral("GridX")),
                                  Section(QStringLiteral("GridY")));
    QByteArray body;
    if (!FetchJson(path, body, QStringLiteral("NWSAPIForecast.json")) || !self)
        return;
    QString error;
    // The read document is held in FForecastDoc only while LoadForecast fills the items, and it is
    // released before the base refresh runs.
    FForecastDoc = NwsApiForecast::Read(body, error);
    if (!FForecastDoc) {
        ReportDocument(GetHttpBase() + path, error);
        return;
    }
    ForecastTimeText = FForecastDoc->updateTime;
    LoadForecast();
    FForecastDoc.reset();
    TCustomWxService::RefreshForecast();
}

// Does nothing when no forecast document is held.
void TNWSAPIService::LoadForecast() {
    if (FForecastDoc)
        LoadForecastDocument(*FForecastDoc);
}

void TNWSAPIService::LoadForecastDocument(const NwsApiForecast& forecast) {
    // The forecast starts with the period in progress: those already over are left out.
    const QDateTime now = platform::Now();
    // A period whose end cannot be read is kept rather than dropped.
    std::vector<const NwsApiPeriod*> periods;
    for (const NwsApiPeriod& period : forecast.periods) {
        if (!period.end.isValid() || period.end > now)
            periods.push_back(&period);
    }
    // Any scale other than 0 means Celsius.
    const bool celsius = GetScale() != 0;
    auto degrees = [celsius](const NwsApiPeriod& period) {
        return period.temperatureF ? nwsapi::FahrenheitToScale(*period.temperatureF, celsius) : 0;
    };
    // At least one day is shown; in 12-hour mode that allows up to twice as many items, so 3 days
    // give up to 6 periods.
    const int days = std::max(GetNumDays(), 1);
    Forecasts()->Clear();
    if (GetPeriods12()) {
        for (size_t i = 0; i < periods.size() && int(i) < 2 * days; ++i) {
            const NwsApiPeriod& period = *periods[i];
            TForecastItem* item = Forecasts()->Add();
            item->SetName(period.name);
            item->Timestamp = period.start.toLocalTime();
            (period.isDaytime ? item->High : item->Low) = degrees(period);
            item->Summary = period.shortForecast;
            item->Detail = Detail(period);
            item->Precip = QStringLiteral("Precip. :%1%").arg(Chance(period));
            SetIcon(*item, period, IconBase());
        }
        return;
    }
    for (size_t i = 0; i < periods.size() && Forecasts()->Count() < days; ++i) {
        const NwsApiPeriod& first = *periods[i];
        // A night is paired only with the daytime period just before it. For [Tonight, Monday,
        // Monday Night], the first item is Tonight with only a Low, and the second is Monday with
        // Monday Night's low.
        const NwsApiPeriod* night = first.isDaytime && i + 1 < periods.size() && !periods[i + 1]->isDaytime
                                        ? periods[i + 1]
                                        : nullptr;
        TForecastItem* item = Forecasts()->Add();
        item->SetName(first.name);
        item->Timestamp = first.start.toLocalTime();
        (first.isDaytime ? item->High : item->Low) = degrees(first);
        item->Summary = first.shortForecast;
        item->Detail = Detail(first);
        int chance = Chance(first);
        if (night) {
            item->Low = degrees(*night);
            if (!Detail(*night).isEmpty())
                item->Detail +=
                    (item->Detail.isEmpty() ? QString() : QStringLiteral("\n\n")) + Detail(*night);
            // The day shows the wetter of its two halves: 20% and 60% give 60%.
            chance = std::max(chance, Chance(*night));
            // Skips the night that was just merged, so it does not become an item of its own.
            ++i;
        }
        item->Precip = QStringLiteral("Precip. : %1%").arg(chance);
        // The paired item uses the daytime period's icon.
        SetIcon(*item, first, IconBase());
    }
}
