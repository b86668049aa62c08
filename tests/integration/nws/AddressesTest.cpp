// SPDX-License-Identifier: GPL-3.0-or-later
// Values from the configuration and from search pages never change the address they are sent to.
#include "NwsFixture.h"

#include <ctime>

namespace {

class NwsAddresses : public NwsFixture {
protected:
    // The first request of a host as it was sent: path and query, not decoded.
    QString Sent(const QString& host) const {
        const QList<FakeRequest> requests = fake.Requests(host);
        if (requests.isEmpty())
            return QStringLiteral("(nothing)");
        return requests.first().path + '?' + requests.first().query;
    }
};

} // namespace

TEST_F(NwsAddresses, HandEditedSettingsAreSentAsValues) {
    // Written straight into the file, as a user or another program could.
    ini.WriteString("Service0", "Location", "../../../../etc/passwd");
    service->RefreshCurrent();
    EXPECT_EQ(Sent("NwsWeb"), "/data/current_obs/..%2F..%2F..%2F..%2Fetc%2Fpasswd.xml?");

    fake.ClearRequests();
    ini.WriteString("Service0", "StateCode", "MA/../../x?y#");
    service->RefreshAlerts();
    EXPECT_EQ(Sent("NwsWeb"), "/alerts/ma%2F..%2F..%2Fx%3Fy%23.cap?");

    fake.ClearRequests();
    ini.WriteString("Service0", "Latitude", "42.36#x");
    const QString url = service->GetForecastURL();
    EXPECT_TRUE(url.contains("?lat=42.36%23x&lon=-71.01&format=")) << url.toStdString();
    EXPECT_TRUE(url.contains("&numDays=7&Submit=Submit")) << url.toStdString();
    EXPECT_TRUE(service->GetTextForecastURL().contains("&textField1=42.36%23x&textField2=-71.01&TextType=1"));
}

TEST_F(NwsAddresses, ValidValuesAreSentExactlyAsWritten) {
    service->RefreshCurrent();
    EXPECT_EQ(Sent("NwsWeb"), "/data/current_obs/KBOS.xml?");
    EXPECT_TRUE(service->GetForecastURL().contains("?lat=42.36&lon=-71.01&format="));
    EXPECT_EQ(service->GetAlertURL(), service->GetHttpBase() + "/alerts/ma.cap");
}

TEST_F(NwsAddresses, AnOffsetEastOfGreenwichKeepsItsPlus) {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QString url = service->BuildForecastURL(true, QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    EXPECT_TRUE(url.contains("&startDate=2026-12-12T10:00:00.000%2B01:00&numDays=")) << url.toStdString();
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

TEST_F(NwsAddresses, StationIdsAndSearchFieldsStayOneValueOfTheQuery) {
    Route("NcdcSearch GET /cgi-win/wwcgi.dll status=404");
    TWxLocationRec rec;
    service->GetLocationInfo("KBOS X'1", rec);
    EXPECT_EQ(Sent("NcdcSearch"), "/cgi-win/wwcgi.dll?WWDI~StnSrch~StnID~KBOS+X'1");

    // An id that is no location code is not looked up at all.
    fake.ClearRequests();
    service->GetLocationInfo("KB~S&x=1#", rec);
    EXPECT_EQ(Sent("NcdcSearch"), "(nothing)");
    EXPECT_TRUE(rec.Location.isEmpty());

    // The query's separator cannot be typed into a search field.
    fake.ClearRequests();
    service->Search("", "", "", "02128#~x", "");
    EXPECT_EQ(Sent("NcdcSearch"), "/cgi-win/wwcgi.dll?WWDI~StnSrch~Zipcode~02128%23+x");
}
