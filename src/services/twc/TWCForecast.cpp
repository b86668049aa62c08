// SPDX-License-Identifier: GPL-3.0-or-later
// The Weather Channel service: the forecast, one or two periods per forecast day.
#include "services/twc/TWCService.h"

#include "platform/Clock.h"
#include "services/core/XsdDateTime.h"
#include "services/twc/TwcDates.h"

#include <QPointer>

namespace {

// Returns null when the day has fewer parts, so a short day is never indexed past its end.
const TWChPart* PartAt(const TWChDay& day, size_t index) {
    return index < day.parts.size() ? &day.parts[index] : nullptr;
}

// The worded forecast of the day period; the prefixes are the feed's own wording, spacing and all.
QString DayDetail(const TWChDay* worded, int i, const QString& weekday) {
    // There is no day text when the worded day is missing. There is also none when today's worded
    // day has a single part, since that part is the night.
    const TWChPart* p = worded ? PartAt(*worded, 0) : nullptr;
    if (!p || (worded->parts.size() <= 1 && i == 0))
        return {};
    // The part's kind chooses the label. Today or the weekday is used for a day part, Tonight or
    // "<weekday> Night" for a night part.
    if (p->IsDayPart())
        return i == 0 ? QStringLiteral("Today : ") + p->t : weekday + QStringLiteral(": ") + p->t;
    return i == 0 ? QStringLiteral("Tonight :") + p->t : weekday + QStringLiteral(" Night: ") + p->t;
}

QString NightDetail(const TWChDay* worded, int i, const QString& weekday) {
    if (!worded || worded->parts.empty())
        return {};
    // With two worded parts, the second is the night.
    if (worded->parts.size() >= 2) {
        const QString& t = worded->parts[1].t;
        return i == 0 ? QStringLiteral("Tonight :") + t : weekday + QStringLiteral(" Night: ") + t;
    }
    // With only one worded part, it is labelled by its own kind.
    const TWChPart& p = worded->parts[0];
    if (p.IsDayPart())
        return weekday + QStringLiteral(": ") + p.t;
    return i == 0 ? QStringLiteral("Tonight: ") + p.t : weekday + QStringLiteral(" Night: ") + p.t;
}

} // namespace

void TTWCService::RefreshForecast() {
    const QString url = GetForecastURL();
    // BuildFeedURL returns empty when no location is set. The URL then lacks "HTTP", and the setup
    // request runs instead of a download.
    if (!url.toUpper().contains(QLatin1String("HTTP"))) {
        DoSetupRequest(0);
        return;
    }
    // Lets the code notice if the service is destroyed while the document loads.
    QPointer<TTWCService> self(this);
    std::shared_ptr<const TWChWeather> weather = LoadWeather(url, QStringLiteral("TWCForecast.xml"));
    if (!weather || !self)
        return;
    RootScope scope(*this, weather);
    // An answer without a day to show would empty the forecast on show.
    if (!LoadForecastFrom(*weather)) {
        Fail(url, QStringLiteral("The answer holds no forecast days."));
        return;
    }
    DoForecastLoaded();
}

void TTWCService::LoadForecast() {
    // Hold the document: the forecast must not change under us.
    if (const std::shared_ptr<const TWChWeather> weather = WeatherRoot)
        LoadForecastFrom(*weather);
}

bool TTWCService::LoadForecastFrom(const TWChWeather& weather) {
    // The issue date is day 0. If the date can't be read, today's date from the platform clock is
    // used. Day i is day 0 plus i.
    const QDateTime issued = twc::ReadFeedDateTime(weather.dayf.lsup);
    const QDate first = issued.isValid() ? issued.date() : platform::Now().date();

    const bool periods12 = GetPeriods12();
    const QString iconBase = IconBaseURL();
    const QString iconDir = IconSizeDir() + '/';
    std::vector<ForecastPeriod> periods;
    const auto& days = weather.dayf.days;
    // Each dayf day gives up to two periods: its day part, unless it is "N/A", and its night part
    // when 12-hour periods are on. Worded text comes from the dayd day at the same index.
    for (int i = 0; i < int(days.size()); ++i) {
        const TWChDay& f = days[size_t(i)];
        const TWChDay* worded =
            size_t(i) < weather.dayd.days.size() ? &weather.dayd.days[size_t(i)] : nullptr;
        const QDate date = first.addDays(i);
        // The returned reference points into periods. It stays valid only until the next
        // emplace_back, so each caller fills its fields at once.
        auto add = [&](const TWChPart& part) -> ForecastPeriod& {
            ForecastPeriod& p = periods.emplace_back();
            p.summary = part.t;
            p.high = f.hi;
            p.low = f.low;
            p.precip = QStringLiteral("Precip. :") + QString::number(part.ppcp) + '%';
            p.iconName = iconDir + IconFileName(part.icon);
            p.iconBase = iconBase;
            return p;
        };
        // The feed marks a day part that is already over "N/A".
        const TWChPart* dayPart = PartAt(f, 0);
        if (dayPart && dayPart->t != QLatin1String("N/A")) {
            ForecastPeriod& p = add(*dayPart);
            p.detail = DayDetail(worded, i, f.t);
            p.name = i == 0 ? QStringLiteral("Today") : f.t;
            p.timestamp = date.startOfDay();
        }
        const TWChPart* nightPart = PartAt(f, 1);
        if (periods12 && nightPart) {
            ForecastPeriod& p = add(*nightPart);
            p.detail = NightDetail(worded, i, f.t);
            // After its emplace_back, the night is "Tonight" only when it is the very first
            // period, as when today's day part is "N/A". Otherwise it is "Night".
            p.name = periods.size() < 2 ? QStringLiteral("Tonight") : QStringLiteral("Night");
            // Night periods are stamped 18:00 on their date, in local time.
            p.timestamp = QDateTime(date, QTime(18, 0));
        }
    }

    // An answer with no periods returns false before ForecastIssued or the forecast list change,
    // so the previous forecast stays.
    if (periods.empty())
        return false;
    ForecastIssued = issued.isValid() ? FormatXsdDateTime(issued) : QString();
    Forecasts()->Replace(periods);
    return true;
}
