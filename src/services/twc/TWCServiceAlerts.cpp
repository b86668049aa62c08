// SPDX-License-Identifier: GPL-3.0-or-later
// The Weather Channel service: severe-weather alerts, one detail page per alert.
#include "services/twc/TWCService.h"

#include "data/Endpoints.h"
#include "platform/Clock.h"
#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "services/core/FormEncode.h"
#include "services/core/TextFile.h"
#include "services/twc/TWCAlerts.h"
#include "services/twc/TwcAlertPage.h"
#include "services/twc/TwcDates.h"

#include <QFile>
#include <QPointer>
#include <QSet>

namespace {

// Every alert's detail page is downloaded to this one path under the data folder, so each download
// overwrites the page of the alert before it.
const QString DetailFile = QStringLiteral("Cache/TWCAlItem.tmp");

// The alert id: the 24 characters after the link's first "=" (from its start when it has none).
QString AlertId(const QString& link) {
    // Without "=", indexOf gives -1 and the +1 turns it into 0, which is why the id then starts at
    // the link's first character.
    return link.mid(link.indexOf(QLatin1Char('=')) + 1, 24);
}

} // namespace

void TTWCService::RefreshAlerts() {
    const QString url = GetAlertsURL();
    // The test ignores case, so "http" and "https" both pass; an empty address (no location
    // chosen) fails and opens setup page 0 instead of sending a request.
    if (!url.toUpper().contains(QLatin1String("HTTP"))) {
        DoSetupRequest(0);
        return;
    }
    // The QPointer turns null if the service is destroyed while LoadWeather downloads, and each
    // later check stops before members of a deleted object are touched.
    QPointer<TTWCService> self(this);
    std::shared_ptr<const TWChWeather> weather = LoadWeather(url, QStringLiteral("TWCAlerts.xml"));
    if (!self)
        return;
    // An unusable answer clears the alert list rather than keeping the alerts of an earlier
    // refresh.
    if (!weather) {
        FAlerts.reset();
        return;
    }
    // LoadAlerts reads WeatherRoot, so the new document is installed only for this scope; the one
    // held before is put back when the scope ends.
    RootScope scope(*this, weather);
    LoadAlerts();
    if (self)
        TCustomWxService::RefreshAlerts();
}

// Built apart, so the window never sees a half-built list while a detail page downloads.
void TTWCService::LoadAlerts() {
    // The local copy keeps the document alive even if a nested refresh replaces WeatherRoot during
    // one of the detail downloads below.
    const std::shared_ptr<const TWChWeather> weather = WeatherRoot;
    if (!weather || weather->swa.alerts.empty()) {
        FAlerts.reset();
        return;
    }
    auto alerts = std::make_unique<TTWCAlerts>(parent());
    // This is the aliasing constructor: the pointer refers to the swa member but shares ownership
    // of the whole document, so the alerts stay valid after WeatherRoot is reset.
    alerts->SetSevereWeather(std::shared_ptr<const TWChSevereWeather>(weather, &weather->swa));
    const QDate observed = twc::ReadFeedDate(weather->cc.lsup);
    // Sent is the start of the observation day read from cc.lsup; if that date does not read, it
    // is the last stored observation time, and failing both, the current time.
    alerts->Sent = observed.isValid()          ? observed.startOfDay()
                   : ObservationDate.isValid() ? ObservationDate
                                               : platform::Now();
    alerts->Scope = weather->loc.dnam.isEmpty() ? QStringLiteral("Location") : weather->loc.dnam;

    const QString server = GetEndpoint(Endpoints::TwcAlerts);
    const QString detail = GetDataPath() + DetailFile;
    QPointer<TTWCService> self(this);
    QSet<QString> seen;
    for (const std::shared_ptr<const TWChAlert>& a : weather->swa.alerts) {
        const QString id = AlertId(a->l);
        // A detail page that comes back empty leaves no file: it must not inherit the alert before.
        QFile::remove(detail);
        // An alert whose detail page cannot be downloaded is left out of the list entirely.
        const bool fetched =
            Download(server + QStringLiteral("/weather/alerts?alertId=") + QString::fromLatin1(UrlEncode(id)),
                     QString(), DetailFile, HttpLimits::Page);
        if (!self)
            return;
        if (!fetched)
            continue;
        TTWCAlertItem* item = alerts->Add();
        item->AlertNode = a;
        item->Event = QStringLiteral("Severe Weather Alert");
        item->Headline = a->t;
        // A detail file that cannot be read only leaves the description empty; the item is still
        // listed.
        try {
            const QStringList lines = ReadTextLines(detail);
            if (!lines.isEmpty())
                item->Description = TwcAlertDescription(lines.join(QLatin1Char('\n')));
        } catch (const std::exception& error) {
            qCDebug(lcTwc) << "alert" << id << "has no detail:" << error.what();
        }
        // Id and headline together form the key, so a reworded headline counts as a new alert with
        // its own first-seen time.
        const QString key = id + QLatin1Char('|') + a->t;
        seen.insert(key);
        item->Expires = AlertExpiry(*a, key);
        if (!self)
            return;
    }
    // Entries for alerts missing from this answer are dropped, which keeps SeenAlerts bounded to
    // the current alerts; an early return above skips this step.
    SeenAlerts.removeIf([&seen](const auto& entry) { return !seen.contains(entry.key()); });
    // If every detail download failed, no list is kept at all, not an empty one.
    if (alerts->Count() == 0) {
        FAlerts.reset();
        return;
    }
    alerts->LastUpdate = platform::Now();
    FAlerts = std::move(alerts);
}

QDateTime TTWCService::AlertExpiry(const TWChAlert& Alert, const QString& Key) {
    const QDateTime now = platform::Now();
    // operator[] inserts a default entry the first time a key appears, and its first-seen time is
    // then set to now.
    SeenAlert& seen = SeenAlerts[Key];
    if (!seen.firstSeen.isValid())
        seen.firstSeen = now;
    const twc::HeadlineExpiry expiry = twc::ReadHeadlineExpiry(Alert.t, now.date());
    if (expiry.expires.isValid())
        return expiry.expires;
    // The message about an unreadable expiry is shown once per key, not on every refresh.
    if (expiry.named && !seen.reported) {
        seen.reported = true;
        const QString month = twc::MonthAbbreviation(now.date().month());
        const QString text = Alert.t.mid(Alert.t.indexOf(month)).left(60);
        platform::ShowMessage({QStringLiteral("'%1' is not a valid date and time").arg(text), QString(),
                               QStringLiteral("Get Alert Epires Time"), QString(),
                               QStringLiteral("btnHidden"), 48});
    }
    // When no expiry reads, the value is seven days before the alert was first seen: it already
    // lies in the past and is the same on each refresh.
    return seen.firstSeen.addDays(-7);
}
