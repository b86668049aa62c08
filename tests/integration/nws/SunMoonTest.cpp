// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsFixture.h"

#include "services/core/ServiceError.h"
#include "services/nws/NwsSunMoonPage.h"

#include <QTimeZone>

namespace {

class NwsSunMoon : public NwsFixture {
protected:
    // Counts form posts to the observatory.
    int Posts() const { return RequestCount("Usno", "/cgi-bin/aa_pap.pl"); }
};

} // namespace

// The observatory asks for degrees and minutes: -104.87 degrees is 104 degrees 52 minutes west.
TEST_F(NwsSunMoon, TheFormCarriesDateCoordinatesAndZone) {
    platform::SetNow(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
    // The latitude "39.75N" keeps its hemisphere letter and is still read: 0.75 degrees is 45
    // minutes, the yy2 field.
    ini.WriteString("Service0", "Latitude", "39.75N");
    ini.WriteString("Service0", "Longitude", "-104.87");
    QStringList lines;
    service->LoadSunMoon(lines);
    ASSERT_EQ(Posts(), 1);
    // The zone field is the system's standard offset in hours with its sign flipped: an offset of
    // −18000 seconds gives 5.
    const int zone = -QTimeZone::systemTimeZone().standardTimeOffset(platform::Now()) / 60 / 60;
    EXPECT_EQ(fake.Requests("Usno").value(0).body,
              QStringLiteral("FFX=2&ID=Nimbrel&xxy=2026&xxm=3&xxd=7&xx0=1&xx1=-104&xx2=52&yy0=1&yy1=39&yy2=45"
                             "&zz1=%1&zz0=-1")
                  .arg(zone)
                  .toUtf8());
    // The expected times go through NwsSunMoonPage::TimeText, so the test follows its format.
    EXPECT_EQ(service->GetSunrise(), NwsSunMoonPage::TimeText(QTime(7, 8)));
    EXPECT_EQ(service->GetSunset(), NwsSunMoonPage::TimeText(QTime(16, 12)));
    EXPECT_EQ(service->GetMoonPhase(), "waning crescent");
}

TEST_F(NwsSunMoon, FetchedOnceAndAgainOnlyJustAfterMidnight) {
    // Before any fetch the getters return these starting texts.
    EXPECT_EQ(service->GetSunrise(), "0:00 am");
    EXPECT_EQ(service->GetSunset(), "0:00 pm");
    EXPECT_EQ(service->GetMoonPhase(), "Waxing Gibbous");
    struct Case {
        QTime time;
        int posts;
    };
    // Same day: the first 10:00 refresh posts, the second does not; 0:30 and 1:11 each post again
    // while 1:13 does not, so the window for refetching closes between 1:11 and 1:13.
    const Case cases[] = {
        {QTime(10, 0), 1}, {QTime(10, 0), 1}, {QTime(0, 30), 2}, {QTime(1, 11), 3}, {QTime(1, 13), 3}};
    for (const Case& c : cases) {
        platform::SetNow(QDateTime(QDate(2026, 12, 12), c.time));
        service->RefreshCurrent();
        EXPECT_EQ(Posts(), c.posts) << c.time.toString().toStdString();
    }
    // All five refreshes load the current conditions, whether or not they posted.
    EXPECT_EQ(currentLoaded, 5);
}

TEST_F(NwsSunMoon, AnUnreadablePageNeverStopsTheCurrentConditions) {
    // The page is optional: its texts stay as they were and the observation shows, without a message.
    Route("Usno POST /cgi-bin/aa_pap.pl body=Sunrise%20at%20dawn:%20soon%0ASunset%2016:12");
    for (int refresh = 1; refresh <= 2; ++refresh) {
        service->RefreshCurrent();
        EXPECT_EQ(currentLoaded, refresh);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(service->GetSunrise(), "0:00 am");
    EXPECT_EQ(Posts(), 2); // still unknown, so asked again at the next refresh

    // The program's other road to it, nimbrel-cli's sunmoon, still hears why.
    QStringList lines;
    // A direct LoadSunMoon call throws EServiceError for the same answer.
    EXPECT_THROW(service->LoadSunMoon(lines), EServiceError);
}

TEST_F(NwsSunMoon, AFailedPostKeepsTheTexts) {
    QStringList lines;
    // A first successful load sets the texts that the failed post must keep.
    service->LoadSunMoon(lines);
    const QString sunrise = service->GetSunrise();
    Route("Usno POST /cgi-bin/aa_pap.pl status=500");
    service->LoadSunMoon(lines);
    EXPECT_EQ(service->GetSunrise(), sunrise);
    // The 500 is reported once through the connect-failure callback.
    EXPECT_EQ(failures.size(), 1);
}
