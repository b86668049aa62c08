// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "app/wxform/DayControl.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/StripedList.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeWx.h"
#include "platform/MessageSink.h"
#include "services/twc/TWCService.h"
#include "support/TestPaths.h"

#include <QBuffer>
#include <QPainter>

namespace {

// The window on The Weather Channel, every server played by fakewx from the TWC fixtures.
class TwcWindowTest : public WindowTest {
protected:
    // The fake serves the TWC fixtures. The configuration picks Service2 at USMA0046, points the
    // service at the fake, and is flushed before any window reads it. Every message is recorded,
    // so a test can demand none. The clock is fixed at 10:20 on Saturday 12 December 2026.
    TwcWindowTest()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/twc")) {
        fake.Start();
        IniFile ini(IniPath());
        RegisterServices(ini);
        ini.WriteString("Service", "Default", "Service2");
        ini.WriteString("Service2", "Location", "USMA0046");
        ini.WriteInteger("Service2", "Radar", 168);
        ini.WriteString("Wx", "NumDays", "10");
        ini.WriteString("Wx", "Periods", "12");
        fake.PointAt(ini);
        ini.UpdateFile();
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& r) {
            messages << r.message;
            return 1;
        });
        platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(10, 20)));
    }

    // Writes one option and flushes it, so it must run before Create for the window to read it.
    void SetOption(const QString& section, const QString& key, bool value) {
        IniFile ini(IniPath());
        ini.WriteBool(section, key, value);
        ini.UpdateFile();
    }
    // Returns null when the active service is not the TWC service.
    TTWCService* Twc() const { return qobject_cast<TTWCService*>(form->Service()); }
    QStringList IconRequests() const {
        QStringList paths;
        // Lists the paths the icon server received, in request order.
        for (const FakeRequest& r : fake.Requests("TwcIcons"))
            paths << r.path;
        return paths;
    }
    // A 52×52 image of one colour, so the pixel at (26,26) identifies which served icon is shown.
    static QByteArray Png(const QColor& colour) {
        QImage image(52, 52, QImage::Format_ARGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    FakeWx fake;
    QStringList messages;
};

} // namespace

TEST_F(TwcWindowTest, StartShowsConditionsForecastAndAlerts) {
    Start();
    // Start fires every refresh at once; the wait allows up to 10000 ms for all three panes to
    // fill.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !form->glTemperature->Caption().isEmpty() && form->DayControlCount() > 0 &&
                   form->clbAdvisories->count() > 0;
        },
        10000));
    EXPECT_EQ(form->glService->Caption(), "From The Weather Channel");
    EXPECT_EQ(form->glLocation->Caption(), "For Boston, MA (02108)");
    EXPECT_EQ(form->glTemperature->Caption(), "28°");
    EXPECT_EQ(form->glWeather->Caption(), "Light Snow and Breezy");
    EXPECT_EQ(form->glHumidity->Caption(), "79%");
    EXPECT_EQ(form->glWind->Caption(), "Wind from the NE at 22 mph gusting to 32 mph");
    EXPECT_EQ(form->glCurrentTime->Caption(),
              "Last Updated on " + QLocale().toString(QDate(2026, 12, 12), QLocale::ShortFormat));
    EXPECT_FALSE(form->CurrentPic->Picture().IsEmpty());
    EXPECT_FALSE(form->Logo1->Picture().IsEmpty());
    EXPECT_FALSE(form->iBtnHistory->isEnabled()); // the service has no history page

    // Twenty controls for the ten configured days, alternating day and night. Since the clock's
    // date is a Saturday, index 2 is Sunday.
    EXPECT_EQ(form->DayControlCount(), 20);
    EXPECT_EQ(form->GetDayControl(0)->OfWeek()->Caption(), "Today");
    EXPECT_EQ(form->GetDayControl(1)->OfWeek()->Caption(), "Night");
    EXPECT_EQ(form->GetDayControl(2)->OfWeek()->Caption(), "Sunday");

    ASSERT_EQ(form->clbAdvisories->count(), 2);
    EXPECT_EQ(form->clbAdvisories->item(0)->text(), "Severe Weather Alert");
    // The alert's address is shown whole: its "&" marks no shortcut.
    EXPECT_EQ(form->glAlertLink->Caption(),
              "http://www.weather.com/weather/alerts?alertId=BOXWSWBOX202612120954001&par=xoap");
    EXPECT_FALSE(form->glAlertLink->ShowAccelChar());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    // ServiceIcons is not set here, so the icon server must see no request.
    EXPECT_TRUE(IconRequests().isEmpty()); // the program's own pictures
}

// "WebImages" chooses the service's icon set; with the service's own icons the web set is downloaded once and
// the large set is read from beside the program.
TEST_F(TwcWindowTest, TheIconSetFollowsTheWebImagesOption) {
    // Only icon 14 is expected to be fetched, so the blue image shows in the current conditions
    // picture and the white one stays unrequested.
    fake.Serve("TwcIcons", "/web/common/wxicons/93/14.png", Png(Qt::blue), "image/png");
    fake.Serve("TwcIcons", "/web/common/wxicons/93/16.png", Png(Qt::white), "image/png");
    SetOption("Options", "ServiceIcons", true);
    SetOption("Wx", "WebImages", true);
    Create();
    ASSERT_EQ(Twc()->IconSet, 9);
    form->UpdateCurrent();
    EXPECT_EQ(IconRequests(), QStringList({"/web/common/wxicons/93/14.png"}));
    EXPECT_EQ(form->CurrentPic->Picture().ToImage().pixelColor(26, 26), QColor(Qt::blue));
    // The second update reuses the saved picture, so the request count stays at one.
    form->UpdateCurrent();
    EXPECT_EQ(IconRequests().size(), 1); // kept in the profile's picture folder

    // The window is destroyed before the option is changed, so its own write-back cannot overwrite
    // WebImages=false.
    form.reset(); // the window writes its configuration back when it goes
    SetOption("Wx", "WebImages", false);
    Create();
    ASSERT_EQ(Twc()->IconSet, 12);
    form->UpdateCurrent();
    EXPECT_EQ(IconRequests().size(), 1);
    // With the large set read from disk, the picture is 128×128 and no new request reaches the
    // server.
    EXPECT_EQ(form->CurrentPic->Picture().ToImage().size(), QSize(128, 128));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(TwcWindowTest, AFailedOrBadAnswerLeavesThePageAsItWas) {
    Create();
    form->UpdateCurrent();
    ASSERT_EQ(form->glTemperature->Caption(), "28°");
    // Each route is percent-encoded: the second is an unclosed "<weather><cc>" and the third a
    // "<search/>" document. Each one must keep 28° and raise one connect-failure balloon.
    for (const char* route : {"status=500", "body=%3Cweather%3E%3Ccc%3E", "body=%3Csearch/%3E"}) {
        fake.AddRoute(QStringLiteral("TwcFeed GET /weather/local/USMA0046 ") + route);
        form->UpdateCurrent();
        EXPECT_EQ(form->glTemperature->Caption(), "28°") << route;
    }
    ASSERT_EQ(tray->balloons.size(), 3);
    for (const auto& balloon : tray->balloons)
        EXPECT_EQ(balloon.title, "Nimbrel - Connect Failure");
    // Failures show only as balloons, never as dialogs.
    EXPECT_TRUE(dialogs.isEmpty());
}

// The evening: the first forecast period is tonight, and an alert list without alerts empties the page.
TEST_F(TwcWindowTest, TheEveningForecastAndNoAlerts) {
    IniFile ini(IniPath());
    // USNY0998's fixtures hold an evening forecast and an alert list without alerts.
    ini.WriteString("Service2", "Location", "USNY0998");
    ini.UpdateFile();
    Create();
    form->UpdateForecast();
    ASSERT_GT(form->DayControlCount(), 0);
    EXPECT_EQ(form->GetDayControl(0)->OfWeek()->Caption(), "Tonight");
    EXPECT_EQ(form->GetDayControl(0)->LowLabel()->Caption(), "Low: 30°");
    form->UpdateAlerts();
    EXPECT_EQ(form->clbAdvisories->count(), 0);
}

// Numbers no weather has still show, and nothing overflows on the way (the feels-like average, the gauges).
TEST_F(TwcWindowTest, HostileNumbersShowWithoutHarm) {
    // Decoded, the feed sends a temperature of -999999, a feels-like of 999999, a humidity of
    // -999, a dew point of 1e300, a wind speed of 999, a gust of -2147483648 and a direction of
    // 999999.
    fake.AddRoute(
        "TwcFeed GET /weather/local/USMA0046 body=%3Cweather%3E%3Ccc%3E%3Ctmp%3E-999999%3C/tmp%3E"
        "%3Cflik%3E999999%3C/flik%3E%3Chmid%3E-999%3C/hmid%3E%3Cdewp%3E1e300%3C/dewp%3E%3Cwind%3E%3Cs%3E"
        "999%3C/s%3E%3Cgust%3E-2147483648%3C/gust%3E%3Cd%3E999999%3C/d%3E%3C/wind%3E%3C/cc%3E%3C/weather%3E");
    Create();
    // The window is shown so that repaint below really paints the gauges with these values.
    ShowWindow();
    form->UpdateCurrent();
    EXPECT_EQ(form->glTemperature->Caption(), "-999999°");
    EXPECT_EQ(form->glHumidity->Caption(), "-999%");
    EXPECT_EQ(form->glWindSpeed->Caption(), "999 mph");
    EXPECT_EQ(form->glDewPoint->Caption(), "0° "); // no head: no unit
    form->repaint();
}
