// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcuFixture.h"

#include "services/acu/AcuAlerts.h"
#include "support/TestPaths.h"

#include <QFileInfo>

namespace {

// The path that PageRequests counts and that ServePage answers on the AcuWeb server.
const QString PagePath = QStringLiteral("/watches-warnings.asp");

// The location is written after the base constructor has made the service, so the service takes it
// from the ini at refresh time; AnInactivePageIsNotRead writes 16801 back the same way.
class AcuAlerts : public AcuFixture {
protected:
    AcuAlerts() { ini.WriteString("Service1", "Location", "14201"); }

    // Stays null until a page has been read; Events checks it on every pass, so no collection
    // gives an empty list.
    TAlerts* Alerts() const { return service->Alerts(); }
    QStringList Events() const {
        QStringList events;
        for (int i = 0; Alerts() && i < Alerts()->Count(); ++i)
            events << Alerts()->Items(i)->GetEvent();
        return events;
    }
    // Counts AcuWeb requests whose path is exactly PagePath, whatever their query.
    int PageRequests() const {
        int n = 0;
        for (const FakeRequest& r : fake.Requests("AcuWeb"))
            n += r.path == PagePath ? 1 : 0;
        return n;
    }
    // Replaces the answer for the exact query sent for 14201, partner included.
    void ServePage(const QByteArray& body) {
        fake.Serve("AcuWeb", PagePath + "?partner=nimbrel&zipcode=14201", body);
    }
};

} // namespace

// Order matters: the advisory page address comes only from a weather document, so alerts refreshed
// before current conditions make no request and no loaded event.
TEST_F(AcuAlerts, TheWeatherDocumentNamesThePageAndThePageTheAdvisories) {
    service->RefreshAlerts(); // no weather document yet: no page to read
    EXPECT_EQ(alertsLoaded, 0);
    EXPECT_EQ(PageRequests(), 0);

    service->RefreshCurrent();
    EXPECT_EQ(service->GetAlertsURL(),
              fake.BaseUrl("AcuWeb") + "/watches-warnings.asp?partner=nimbrel&zipcode=14201");
    service->RefreshAlerts();
    ASSERT_EQ(alertsLoaded, 1);
    EXPECT_EQ(Events(), QStringList({"Winter Weather Message", "Lake Effect Snow Warning", "Wind Advisory",
                                     "Hazardous Weather Outlook"}));
    // The status text is kept although four advisories follow, while sender, sent time and
    // LastUpdate stay empty or invalid.
    EXPECT_EQ(Alerts()->GetStatus(), "There are no active watches, warnings or advisories.");
    EXPECT_EQ(Alerts()->GetSender(), "");
    EXPECT_FALSE(Alerts()->GetSent().isValid());
    EXPECT_FALSE(Alerts()->LastUpdate.isValid());

    const TCustomAlertItem* message = Alerts()->Items(0);
    EXPECT_EQ(message->GetHeadline(), "URGENT - WINTER WEATHER MESSAGE");
    // Effective 09:53 on the 14th and expiry exactly one day later.
    EXPECT_EQ(message->GetEffective(), QDateTime(QDate(2026, 12, 14), QTime(9, 53)));
    EXPECT_EQ(message->GetExpires(), QDateTime(QDate(2026, 12, 15), QTime(9, 53)));
    EXPECT_EQ(message->GetWeb(), service->GetAlertsURL());
    EXPECT_EQ(message->GetDescription(),
              "HEAVY LAKE EFFECT SNOW WILL CONTINUE EAST OF LAKE ERIE THROUGH TUESDAY.\r\n\r\n"
              "ACCUMULATIONS OF 1 TO 2 FEET ARE EXPECTED IN THE MOST PERSISTENT BANDS.\r\n");

    // A header of five pieces brings its first lines; a keyword line without a weekday is text.
    EXPECT_EQ(
        Alerts()->Items(1)->GetDescription(),
        "NATIONAL WEATHER SERVICE BUFFALO NY\r\n1053 AM EST MON DEC 14 2026\r\nERIE-GENESEE-WYOMING-\r\n"
        "INCLUDING THE CITIES OF BUFFALO...BATAVIA\r\nWIND ADVISORY ALSO IN EFFECT\r\n along the lake "
        "shore\r\nTRAVEL WILL BE VERY DIFFICULT TO IMPOSSIBLE.\r\n");
    // The ">active " heading after it is text of the advisory before.
    EXPECT_TRUE(
        Alerts()->Items(2)->GetDescription().endsWith("Active weather elsewhere: Lake Ontario shore\r\n"));
    EXPECT_EQ(Alerts()->Items(3)->GetEffective().time(), QTime(5, 0));
    // The advisory page leaves no AcuAlert.htm copy in the cache.
    EXPECT_FALSE(QFileInfo::exists(Cache() + "AcuAlert.htm"));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_F(AcuAlerts, AnInactivePageIsNotRead) {
    // The 16801 document marks its advisories inactive, so it names no page and nothing is
    // fetched.
    ini.WriteString("Service1", "Location", "16801"); // isactive="0"
    service->RefreshCurrent();
    EXPECT_EQ(service->GetAlertsURL(), "");
    service->RefreshAlerts();
    EXPECT_EQ(Alerts(), nullptr);
    EXPECT_EQ(alertsLoaded, 0);
    EXPECT_EQ(PageRequests(), 0);
}

TEST_F(AcuAlerts, WhenThePageNamesNoneTheCollectionStaysEmptyOrAbsent) {
    service->RefreshCurrent();
    ServePage(
        "<html>\n<div id=\"content_column_1\">\n<div id=\"content_column_2\">\n<p>None.</p>\n</html>\n");
    // A page with no advisories still counts as loaded but makes no collection.
    service->RefreshAlerts();
    EXPECT_EQ(alertsLoaded, 1);
    EXPECT_EQ(Alerts(), nullptr); // never had one

    // ServePage replaced the fixture answer, so the sample page is read from disk and served
    // again.
    ServePage(TempProfile::ReadFile(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/acu/AcuWeb/") +
                                    "watches-warnings.asp?partner=nimbrel&zipcode=14201"));
    service->RefreshAlerts();
    ASSERT_EQ(Events().size(), 4);
    // With one column marker the page holds none: the earlier collection is kept but emptied, and
    // this is the third load.
    ServePage("<html>\n<div id=\"content_column_2\">\n<p>Only one column marker.</p>\n</html>\n");
    service->RefreshAlerts();
    ASSERT_NE(Alerts(), nullptr); // kept, empty
    EXPECT_EQ(Alerts()->Count(), 0);
    EXPECT_EQ(alertsLoaded, 3);
}

// One failed download must not hide active warnings: the failure is reported and the last list stays.
TEST_F(AcuAlerts, APageThatCannotBeHadKeepsTheLastAdvisories) {
    service->RefreshCurrent();
    struct Case {
        const char* route;
        const char* failure;
    };
    // Each route makes the page fail in a different way, and each failure message is checked for
    // its own phrase.
    const Case cases[] = {
        {"status=404", "404"}, {"empty", "empty answer"}, {"oversize=5000000", "larger than"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // Reloads the good page first, so every case starts from four advisories.
        service->RefreshAlerts();
        ASSERT_EQ(Events().size(), 4);
        failures.clear();
        const int before = alertsLoaded;
        fake.AddRoute(QStringLiteral("AcuWeb GET ") + PagePath + " " + c.route);
        service->RefreshAlerts();
        EXPECT_EQ(Events().size(), 4);
        // A failed download fires no loaded event and leaves the last list.
        EXPECT_EQ(alertsLoaded, before);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains(c.failure)) << failures[0].toStdString();
        // Puts the file route back so the next case's first refresh succeeds again.
        fake.AddRoute(QStringLiteral("AcuWeb GET ") + PagePath +
                      " file=watches-warnings.asp?partner=nimbrel&zipcode=14201");
    }
}

// An answer without current conditions is a failure and forgets nothing: the advisory page stays named.
TEST_F(AcuAlerts, AnAnswerWithoutCurrentConditionsKeepsTheAdvisoryPage) {
    service->RefreshCurrent();
    const QString page = service->GetAlertsURL();
    const QString web = service->GetCurrentPageURL();
    ASSERT_FALSE(page.isEmpty());
    service->ObservationText.clear();
    // An answer with only units and no currentconditions element, for the 14201 query.
    fake.Serve("AcuFeed", "/widget/nimbrel/weather-data.asp?location=14201&metric=0",
               "<adc_database><units/></adc_database>");
    service->RefreshCurrent();
    // Still one load across both refreshes, so the answer without conditions adds no loaded event.
    EXPECT_EQ(currentLoaded, 1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith("The answer holds no current conditions.")) << failures[0].toStdString();
    // Both addresses from the earlier answer survive the failure, so the alerts refresh still
    // reaches four advisories.
    EXPECT_EQ(service->GetAlertsURL(), page);
    EXPECT_EQ(service->GetCurrentPageURL(), web);
    service->RefreshAlerts();
    EXPECT_EQ(Events().size(), 4);
}

TEST_F(AcuAlerts, ABigPageIsScannedWithoutDelay) {
    service->RefreshCurrent();
    QByteArray page = "<html>\n<div id=\"content_column_1\">\n<div id=\"content_column_2\">\n";
    const QByteArray header =
        "<div><b>FLOOD WARNING</b><br/>NWS<br/>1053 AM EST MON DEC 14 2026<br/>TEXT<br/>MORE<br/></div>\n";
    // count ends as the number of headers appended, the first size at or above 3,000,000 bytes,
    // and must match the advisory count.
    int count = 0;
    for (; page.size() < 3000000; ++count)
        page += header;
    // A long run of '>' characters closes the page.
    page += QByteArray(200000, '>') + "\n</html>\n";
    ServePage(page);
    service->RefreshAlerts();
    ASSERT_NE(Alerts(), nullptr);
    EXPECT_EQ(Alerts()->Count(), count);
    // A header of five pieces: the bold title is the event, and the four later pieces become the
    // description lines.
    EXPECT_EQ(Alerts()->Items(0)->GetDescription(), "NWS\r\n1053 AM EST MON DEC 14 2026\r\nTEXT\r\nMORE\r\n");
}
