// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwcFixture.h"

#include "services/twc/TWCAlerts.h"

#include <QTimer>

namespace {

class TwcAlerts : public TwcFixture {
protected:
    // dynamic_cast gives null both when there is no collection and when it is of another type, so
    // ASSERT_TRUE(Alerts()) covers both cases.
    TTWCAlerts* Alerts() const { return dynamic_cast<TTWCAlerts*>(service->Alerts()); }
    // Only requests to /weather/alerts are detail pages; their queries are kept in request order,
    // one per alert.
    QStringList DetailRequests() const {
        QStringList ids;
        for (const FakeRequest& r : Requests("TwcAlerts")) {
            if (r.path == "/weather/alerts")
                ids << r.query;
        }
        return ids;
    }
    // An alert list whose one alert has this headline and link.
    void ServeOneAlert(const QString& headline, const QString& link) {
        // Serving at GetAlertsURL replaces the list document; %1 and %2 take the headline and
        // link, and uc="3" later shows up as the urgency.
        Serve("TwcAlerts", service->GetAlertsURL(),
              QStringLiteral(
                  "<weather><loc id=\"USMA0046\"><dnam>Boston, MA</dnam></loc><cc><lsup>12/12/26 9:54 "
                  "AM EST</lsup></cc><swa><a uc=\"3\"><t>%1</t><l>%2</l></a></swa></weather>")
                  .arg(headline, link)
                  .toUtf8());
    }
};

} // namespace

TEST_F(TwcAlerts, EachAlertWithItsDetailPage) {
    service->RefreshAlerts();
    ASSERT_EQ(alertsLoaded, 1);
    ASSERT_TRUE(Alerts());
    ASSERT_EQ(Alerts()->Count(), 2);
    EXPECT_EQ(Alerts()->GetSender(), "Weather Channel");
    EXPECT_EQ(Alerts()->GetSent(), QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
    EXPECT_EQ(Alerts()->GetStatus(), "N/A");
    EXPECT_EQ(Alerts()->GetMsgType(), "Weather Channel Message");
    EXPECT_EQ(Alerts()->GetScope(), "Boston, MA (02108)");
    EXPECT_EQ(Alerts()->GetNote(), "N/A");
    EXPECT_EQ(Alerts()->GetReferences(), "N/A");
    // LastUpdate must equal platform::Now(), so the test clock decides this value.
    EXPECT_EQ(Alerts()->LastUpdate, platform::Now());

    const TCustomAlertItem* warning = Alerts()->Items(0);
    EXPECT_EQ(warning->GetEvent(), "Severe Weather Alert");
    EXPECT_EQ(warning->GetHeadline(), "WINTER STORM WARNING UNTIL DEC 13 2026 07:00 AM EST");
    EXPECT_EQ(warning->GetUrgency(), "1");
    // An item's effective time is the collection's sent time.
    EXPECT_EQ(warning->GetEffective(), Alerts()->GetSent());
    // The expiry is read from the "UNTIL DEC 13 2026 07:00 AM EST" part of the headline.
    EXPECT_EQ(warning->GetExpires(), QDateTime(QDate(2026, 12, 13), QTime(7, 0)));
    EXPECT_EQ(warning->GetWeb(),
              "http://www.weather.com/weather/alerts?alertId=BOXWSWBOX202612120954001&par=xoap");
    EXPECT_EQ(
        warning->GetDescription(),
        "\n\r...WINTER STORM WARNING REMAINS IN EFFECT UNTIL 7 AM EST SUNDAY...\n\r\n\r* LOCATIONS...BOSTON "
        "AND SUFFOLK COUNTY.\n\r* SNOW ACCUMULATIONS...8 TO 12 INCHES.\n\r\n\rTRAVEL WILL BE VERY "
        "DIFFICULT.");
    EXPECT_EQ(Alerts()->Items(1)->GetExpires(), QDateTime(QDate(2026, 12, 12), QTime(23, 0)));
    EXPECT_EQ(Alerts()->Items(1)->GetUrgency(), "2");

    const QList<FakeRequest> requests = Requests("TwcAlerts");
    // Three requests: the list, then one detail page for each of the two alerts.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].path, "/weather/local/USMA0046");
    EXPECT_EQ(requests[0].query, "cc=*&swa=");
    // The id is the 24 characters after the link's "=": the "&par=xoap" behind it is not part of it.
    EXPECT_EQ(DetailRequests(),
              QStringList({"alertId=BOXWSWBOX202612120954001", "alertId=BOXNPWBOX202612120954002"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    // The refresh leaves the detail page in TWCAlItem.tmp in the cache folder.
    EXPECT_TRUE(QFileInfo::exists(Cache() + "TWCAlItem.tmp"));
}

TEST_F(TwcAlerts, NoAlertsMeansNoCollection) {
    service->RefreshAlerts();
    ASSERT_TRUE(Alerts());
    // This location's document has no swa element; the refresh still completes and counts, but
    // leaves no collection.
    ini.WriteString("Service2", "Location", "USNY0998"); // no "swa" at all
    service->RefreshAlerts();
    EXPECT_EQ(alertsLoaded, 2);
    EXPECT_EQ(service->Alerts(), nullptr);

    // An empty swa element also leaves no collection.
    Serve("TwcAlerts", service->GetAlertsURL(), "<weather><cc/><swa/></weather>");
    service->RefreshAlerts();
    EXPECT_EQ(alertsLoaded, 3);
    EXPECT_EQ(service->Alerts(), nullptr);
}

TEST_F(TwcAlerts, AFailedListDropsTheCollectionAndAFailedDetailOnlyItsAlert) {
    service->RefreshAlerts();
    ASSERT_EQ(Alerts()->Count(), 2);
    // When the first alert's detail page fails, only that alert is dropped, so the wind advisory
    // moves to index 0 and one failure is recorded.
    Route("TwcAlerts GET /weather/alerts?alertId=BOXWSWBOX202612120954001 status=404");
    service->RefreshAlerts();
    ASSERT_EQ(Alerts()->Count(), 1);
    EXPECT_EQ(Alerts()->Items(0)->GetHeadline(), "WIND ADVISORY IN EFFECT UNTIL DEC 12 2026 11:00 PM EST");
    EXPECT_EQ(failures.size(), 1);

    // When the list itself fails, the whole collection is dropped and a second failure is
    // recorded.
    Route("TwcAlerts GET /weather/local/USMA0046 status=500");
    service->RefreshAlerts();
    EXPECT_EQ(alertsLoaded, 2);
    EXPECT_EQ(service->Alerts(), nullptr);
    EXPECT_EQ(failures.size(), 2);
}

// An empty detail page gives an empty description, never the page of the alert before.
TEST_F(TwcAlerts, AnEmptyDetailPageLeavesTheDescriptionEmpty) {
    // The "empty" option serves an empty body for the second alert's detail page only.
    Route("TwcAlerts GET /weather/alerts?alertId=BOXNPWBOX202612120954002 empty");
    service->RefreshAlerts();
    ASSERT_EQ(Alerts()->Count(), 2);
    EXPECT_FALSE(Alerts()->Items(0)->GetDescription().isEmpty());
    EXPECT_EQ(Alerts()->Items(1)->GetDescription(), "");
}

TEST_F(TwcAlerts, ALinkWithoutEqualsUsesItsFirst24Characters) {
    // The body decodes to <t>Hot</t>, and the description is that element's text.
    Route("TwcAlerts GET /weather/alerts?alertId=ABCDEFGHIJKLMNOPQRSTUVWX body=%3Ct%3EHot%3C/t%3E");
    // The link has 30 characters and no "=", so the id is its first 24, A through X.
    ServeOneAlert("HEAT ADVISORY", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    service->RefreshAlerts();
    EXPECT_EQ(DetailRequests(), QStringList({"alertId=ABCDEFGHIJKLMNOPQRSTUVWX"}));
    ASSERT_TRUE(Alerts());
    EXPECT_EQ(Alerts()->Items(0)->GetUrgency(), "3");
    EXPECT_EQ(Alerts()->Items(0)->GetDescription(), "Hot");
    // An id is a query value, whatever it holds. Without a detail page the alert is dropped, and the list
    // with it.
    ServeOneAlert("HEAT ADVISORY", "id=../../x y");
    service->RefreshAlerts();
    // The id is percent-encoded in the query: each "/" becomes %2F and the space becomes "+".
    EXPECT_EQ(DetailRequests().last(), "alertId=..%2F..%2Fx+y");
    EXPECT_EQ(service->Alerts(), nullptr);
}

// Without the month's abbreviation the expiry is a week before the alert was first seen, and it stays there;
// an abbreviation without a readable date is reported once.
TEST_F(TwcAlerts, ExpiryWithoutTheMonthsAbbreviation) {
    // This route has no query and answers every detail page with <t>Text</t>.
    Route("TwcAlerts GET /weather/alerts body=%3Ct%3EText%3C/t%3E");
    ServeOneAlert("FLOOD WATCH IN EFFECT THROUGH SUNDAY", "x?alertId=FLOODWATCH");
    service->RefreshAlerts();
    ASSERT_TRUE(Alerts());
    const QDateTime first = platform::Now();
    // "THROUGH SUNDAY" has no month abbreviation, so the expiry is Now minus 7 days.
    EXPECT_EQ(Alerts()->Items(0)->GetExpires(), first.addDays(-7));
    EXPECT_EQ(Alerts()->Items(0)->GetDescription(), "Text");
    // Moving the clock 120 seconds ahead leaves the expiry where it was, so it is kept from the
    // first time the alert was seen and not recomputed.
    platform::SetNow(first.addSecs(120));
    service->RefreshAlerts();
    EXPECT_EQ(Alerts()->Items(0)->GetExpires(), first.addDays(-7));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // "DEC EVENING" has a month abbreviation but no readable date after it.
    ServeOneAlert("FLOOD WATCH UNTIL DEC EVENING", "x?alertId=FLOODWATCH2");
    service->RefreshAlerts();
    // Two refreshes still produce only one message.
    service->RefreshAlerts();
    EXPECT_EQ(messages, QStringList({"Get Alert Epires Time: 'DEC EVENING' is not a valid date and time"}));
    // For the new alert id the expiry is worked out from the later clock.
    EXPECT_EQ(Alerts()->Items(0)->GetExpires(), platform::Now().addDays(-7));
}

TEST_F(TwcAlerts, AnItemWithoutItsAlertOrCollection) {
    TTWCAlertItem loose;
    EXPECT_EQ(loose.GetUrgency(), "");
    EXPECT_EQ(loose.GetWeb(), "");
    EXPECT_EQ(loose.GetEffective(), platform::Now().addDays(-7));
    // An item with no alert or collection gives empty texts and a week before Now for both times.
    EXPECT_EQ(loose.GetExpires(), platform::Now().addDays(-7));
}

// A current-conditions refresh that runs while a detail page downloads reads its own document and leaves the
// alert refresh its own.
TEST_F(TwcAlerts, ARefreshInsideADetailDownloadKeepsEachItsDocument) {
    // delay=200 holds back the first detail page for 200 ms, and file= serves the fixture file of
    // the same name.
    Route("TwcAlerts GET /weather/alerts?alertId=BOXWSWBOX202612120954001 delay=200 "
          "file=weather/alerts?alertId=BOXWSWBOX202612120954001");
    int temperature = -100;
    service->OnCurrentLoaded = [&](QObject*) { temperature = service->GetTemperature(); };
    // At 50 ms, while that download is held back, the event loop runs a current-conditions
    // refresh.
    QTimer::singleShot(50, service, [this] { service->RefreshCurrent(); });
    service->RefreshAlerts();
    // 28 is the temperature in the current-conditions document, so the inner refresh read its own
    // document.
    EXPECT_EQ(temperature, 28);
    ASSERT_TRUE(Alerts());
    EXPECT_EQ(Alerts()->Count(), 2);
    EXPECT_EQ(Alerts()->GetScope(), "Boston, MA (02108)");
    // Once both refreshes are done, WeatherRoot is null.
    EXPECT_EQ(service->WeatherRoot, nullptr);
}

// The service may be released while one of its downloads waits: the refresh ends without touching it.
TEST_F(TwcAlerts, ReleasingTheServiceDuringADownloadIsSafe) {
    Route("TwcAlerts GET /weather/alerts?alertId=BOXWSWBOX202612120954001 delay=200 "
          "file=weather/alerts?alertId=BOXWSWBOX202612120954001");
    // The deletion runs from the event loop during the held-back download; service is a guarded
    // pointer, so isNull shows it is gone.
    QTimer::singleShot(50, service, [this] { service->deleteLater(); });
    service->RefreshAlerts();
    EXPECT_TRUE(service.isNull());
    // No completion is counted once the service has been released.
    EXPECT_EQ(alertsLoaded, 0);
}
