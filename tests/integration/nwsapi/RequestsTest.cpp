// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsApiFixture.h"

#include "services/core/HttpClient.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

class NwsApiRequests : public NwsApiFixture {
protected:
    // The number of requests to the path, tries included.
    int Tries(const QString& path) const { return int(Requests(path).size()); }
};

} // namespace

TEST_F(NwsApiRequests, EveryRequestAsksForGeoJsonAndNamesTheProgram) {
    service->RefreshCurrent();
    ASSERT_EQ(currentLoaded, 1) << Report().toStdString();
    ini.WriteString("Service0", "Contact", "weather@example.org");
    service->RefreshAlerts();
    // CR LF inside the contact must not start a second header line.
    ini.WriteString("Service0", "Contact", "evil\r\nX-Injected: yes");
    service->RefreshForecast();
    const QList<FakeRequest> all = fake.Requests("NwsApi");
    // At least the point, the observations, the alerts and the forecast.
    ASSERT_GE(all.size(), 4);
    for (const FakeRequest& r : all)
        EXPECT_EQ(r.Header("Accept"), "application/geo+json") << r.path.toStdString();
    // The first request was made before a contact was set, so the user agent has no contact part.
    EXPECT_EQ(all.first().Header("User-Agent"), "Nimbrel/1.5.0.4");
    EXPECT_EQ(Requests("/alerts/active")[0].Header("User-Agent"), "Nimbrel/1.5.0.4 (weather@example.org)");
    const FakeRequest forecast = Requests("/gridpoints/LWX/97,71/forecast")[0];
    // The CR LF pair became a single space, and no X-Injected header was sent.
    EXPECT_EQ(forecast.Header("User-Agent"), "Nimbrel/1.5.0.4 (evil X-Injected: yes)");
    EXPECT_TRUE(forecast.Header("X-Injected").isEmpty());
}

TEST_F(NwsApiRequests, AServerErrorIsTriedThreeTimesThenReported) {
    // Three 503 answers in a row, so every try fails.
    Route("NwsApi GET /stations/KDCA/observations status=503 file=errors/grid-expired.json "
          "type=application/problem+json times=3");
    QElapsedTimer clock;
    clock.start();
    service->RefreshCurrent();
    EXPECT_EQ(Tries("/stations/KDCA/observations"), 3);
    // Three tries have two pauses between them, so at least their sum must pass.
    EXPECT_GE(clock.elapsed(), TNWSAPIService::RetryPauseMs[0] + TNWSAPIService::RetryPauseMs[1]);
    EXPECT_EQ(currentLoaded, 0);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(
        failures[0].contains("/stations/KDCA/observations?limit=5 : Forecast Grid Expired. The requested "
                             "forecast grid was issued"))
        << failures[0].toStdString();
    // The failure ends with the status line of the last try.
    EXPECT_TRUE(failures[0].endsWith("(HTTP/1.1 503 Service Unavailable)")) << failures[0].toStdString();
    EXPECT_TRUE(messages.isEmpty());

    // The next refresh tries again, and a server that recovers within the three tries is not reported.
    fake.ClearRequests();
    failures.clear();
    // Two 500 answers and then the normal document: the third try succeeds.
    Route("NwsApi GET /stations/KDCA/observations status=500 file=errors/unexpected.json times=2");
    service->RefreshCurrent();
    EXPECT_EQ(Tries("/stations/KDCA/observations"), 3);
    EXPECT_EQ(currentLoaded, 1);
    EXPECT_TRUE(failures.isEmpty()) << Report().toStdString();
}

TEST_F(NwsApiRequests, AClientErrorIsNotTriedAgain) {
    // A 404 is answered once and not tried again.
    Route("NwsApi GET /stations/KDCA/observations status=404");
    service->RefreshCurrent();
    EXPECT_EQ(Tries("/stations/KDCA/observations"), 1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith(" : HTTP/1.1 404 Not Found")) << failures[0].toStdString();
}

// The outside point is asked on each refresh, but the message comes only once; it is not reported
// as a failure.
TEST_F(NwsApiRequests, APointOutsideTheAreaSaysSoOnce) {
    ini.WriteString("Service0", "Latitude", "51.5074");
    ini.WriteString("Service0", "Longitude", "-0.1278");
    service->RefreshForecast();
    service->RefreshForecast();
    EXPECT_EQ(Tries("/points/51.5074,-0.1278"), 2);
    ASSERT_EQ(messages.size(), 1) << Report().toStdString();
    EXPECT_TRUE(
        messages[0].startsWith("US National Weather Service (live): There is no weather data for "
                               "51.5074,-0.1278: the place is outside the area of the US National Weather "
                               "Service"))
        << messages[0].toStdString();
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(forecastLoaded, 0);
}

TEST_F(NwsApiRequests, AnHtmlRefusalSaysTheServerRefusedTheRequest) {
    // A 403 in HTML gives a message, not a failure, about the user agent and the Contact setting.
    Route("NwsApi GET /stations/KDCA/observations status=403 file=errors/access-denied.html type=text/html");
    service->RefreshCurrent();
    EXPECT_EQ(Tries("/stations/KDCA/observations"), 1);
    ASSERT_EQ(messages.size(), 1) << Report().toStdString();
    EXPECT_TRUE(messages[0].contains("The weather server refused the request (HTTP/1.1 403 Forbidden)"));
    EXPECT_TRUE(messages[0].contains("user agent"));
    EXPECT_TRUE(messages[0].contains("\"Contact\" in the [Service0] section"));
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(NwsApiRequests, RedirectsAreFollowedAndALoopEndsWithAMessage) {
    // A single redirect is followed and the alerts load; a loop stops after 4 redirects with a
    // failure and no second load.
    Route("NwsApi GET /alerts/active redirect=1 to=/alerts/active?point=38.8894,-77.0353 times=1");
    service->RefreshAlerts();
    EXPECT_EQ(alertsLoaded, 1) << Report().toStdString();
    Route("NwsApi GET /alerts/active loop");
    service->RefreshAlerts();
    EXPECT_EQ(alertsLoaded, 1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("More than 4 redirects")) << failures[0].toStdString();
}

TEST_F(NwsApiRequests, AStalledServerEndsWithinTheTimeLimit) {
    // 400 ms limit against a server that never answers: one try, a "timed out" failure, and well
    // under 3 s in all.
    seams.Set(SetHttpTimeout, 400);
    Route("NwsApi GET /alerts/active stall");
    QElapsedTimer clock;
    clock.start();
    service->RefreshAlerts();
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("timed out")) << failures[0].toStdString();
    EXPECT_EQ(Tries("/alerts/active"), 1);
}

TEST_F(NwsApiRequests, ErrorAnswersAreNeverCachedAndGoodOnesOnlyOnRequest) {
    // Without SetAllowTemp(true), no cache file is written even for a good answer.
    service->RefreshCurrent();
    EXPECT_FALSE(QFile::exists(Cache() + "NWSAPICurrent.json"));
    service->SetAllowTemp(true);
    service->RefreshCurrent();
    EXPECT_TRUE(QFile::exists(Cache() + "NWSAPICurrent.json"));
    // Removed, so the next check shows only what the error answer left.
    QFile::remove(Cache() + "NWSAPICurrent.json");
    Route("NwsApi GET /stations/KDCA/observations status=404 file=errors/unexpected.json");
    service->RefreshCurrent();
    EXPECT_FALSE(QFile::exists(Cache() + "NWSAPICurrent.json"));
}

TEST_F(NwsApiRequests, NothingIsAskedWhileTheServerIsUnreachable) {
    // Port 1 on localhost is unreachable, so CheckConnection fails, and the three refreshes give
    // no messages, failures or loaded events.
    ini.WriteString("Service0", "httpBase", "http://127.0.0.1:1");
    EXPECT_FALSE(service->CheckConnection());
    service->RefreshCurrent();
    service->RefreshForecast();
    service->RefreshAlerts();
    EXPECT_TRUE(Report().isEmpty()) << Report().toStdString();
    EXPECT_EQ(currentLoaded + forecastLoaded + alertsLoaded, 0);
}
