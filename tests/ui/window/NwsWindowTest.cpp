// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "controls/Gauges.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/StripedList.h"
#include "controls/nPageControl.h"
#include "controls/nScrollBox.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeWx.h"
#include "platform/MessageSink.h"
#include "support/TestPaths.h"

#include <QPointer>
#include <QTimer>

namespace {

// The Boston observation document. Tests reroute it to answer 500, a non-observation body, 404 or
// a delay.
const QString CurrentPath = QStringLiteral("/data/current_obs/KBOS.xml");

// The window on the National Weather Service, every server played by fakewx from the NWS fixtures.
class NwsWindowTest : public WindowTest {
protected:
    NwsWindowTest()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nws")) {
        fake.Start();
        // Both routes serve a fixture file for their path; they are added before the ini is
        // written.
        fake.AddRoute("NwsWeb GET /forecasts/xml/SOAP_server/ndfdSOAPclientByDay.php "
                      "file=forecasts/xml/SOAP_server/forecast-12hourly.xml");
        fake.AddRoute("NwsForecast GET /MapClick.php file=MapClick.php");
        IniFile ini(IniPath());
        EnsureNWSService(ini);
        ini.WriteString("Service", "Default", "Service0");
        for (const auto& [key, value] : {std::pair{"Location", "KBOS"},
                                         {"Latitude", "42.36"},
                                         {"Longitude", "-71.01"},
                                         {"StateCode", "MA"},
                                         {"CountyCode", "Suffolk"},
                                         {"CityName", "Boston"},
                                         {"Site", "box"}})
            ini.WriteString("Service0", key, value);
        ini.WriteString("Wx", "NumDays", "7");
        fake.PointAt(ini);
        ini.UpdateFile();
        // Set directly instead of through seams. The previous handler is kept and put back in the
        // destructor, so later tests get it again.
        previousMessages = platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            messages << r.message;
            return 1;
        });
        platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(10, 20)));
    }
    ~NwsWindowTest() override { platform::SetMessageHandler(previousMessages); }

    // Counts requests of any method for a host and exact path; the click test uses it to check for
    // one fetch per click.
    int Requests(const QString& host, const QString& path) const {
        int n = 0;
        for (const FakeRequest& r : fake.Requests(host))
            n += r.path == path ? 1 : 0;
        return n;
    }

    FakeWx fake;
    QStringList messages;
    platform::MessageHandler previousMessages;
};

} // namespace

TEST_F(NwsWindowTest, StartShowsConditionsForecastAndAdvisories) {
    Start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !form->glTemperature->Caption().isEmpty() && form->DayControlCount() > 0 &&
                   form->clbAdvisories->count() > 0;
        },
        10000));
    EXPECT_EQ(form->glTemperature->Caption(), "28°");
    EXPECT_EQ(form->glWeather->Caption(), "Light Snow and Breezy");
    EXPECT_EQ(form->glHumidity->Caption(), "79%");
    EXPECT_EQ(form->glService->Caption(), "From The US National Weather Service");
    EXPECT_EQ(form->DayControlCount(), 14);
    EXPECT_EQ(form->clbAdvisories->item(0)->text(), "Winter Storm Warning");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(NwsWindowTest, AServerErrorOrAGarbageDocumentLeavesThePageAsItWas) {
    Create();
    // The first update sets 28°, which later failures must leave unchanged.
    form->UpdateCurrent();
    ASSERT_EQ(form->glTemperature->Caption(), "28°");

    // A 500 answer keeps the caption and raises one connect-failure balloon in the tray, not a
    // dialog.
    fake.AddRoute("NwsWeb GET " + CurrentPath + " status=500");
    form->UpdateCurrent();
    EXPECT_EQ(form->glTemperature->Caption(), "28°");
    ASSERT_EQ(tray->balloons.size(), 1);
    EXPECT_EQ(tray->balloons[0].title, "Nimbrel - Connect Failure");

    // A body that is no observation also leaves the caption alone and raises no dialog.
    fake.AddRoute("NwsWeb GET " + CurrentPath + " body=%3Chtml%3Enot%20an%20observation");
    form->UpdateCurrent();
    EXPECT_EQ(form->glTemperature->Caption(), "28°");
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(NwsWindowTest, TheDetailsOfAMissingDocumentSayWhatTheServerAnsweredAndShowItsWholeAddress) {
    fake.AddRoute("NwsWeb GET " + CurrentPath + " status=404");
    Create();
    ShowWindow();
    const QString address = fake.Url("NwsWeb", CurrentPath);
    QString detailShown;
    bool addressFits = false;
    // The first dialog is answered 2 to press Details. The second records the detail text and
    // checks that the scroll box is at least as wide as the address's text width plus the label's
    // left and right margins.
    answer = [&](TMsgDialog& dialog) {
        if (dialogs.size() == 1)
            return 2; // "Details"
        detailShown = dialog.Detail->text();
        const int needed = dialog.Detail->fontMetrics().horizontalAdvance(address) +
                           dialog.Detail->contentsMargins().left() + dialog.Detail->contentsMargins().right();
        addressFits = dialog.ScrollBox->width() >= needed;
        return 1;
    };
    // Two dialogs follow: the connect failure and then its details, which give the 404 status and
    // the full address.
    form->UpdateCurrent();
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0].message, "Could not connect to the Remote Server.");
    EXPECT_EQ(dialogs[1].message, "The Server answered: 404 Not Found");
    EXPECT_EQ(detailShown, address); // no break opportunity inserted into the address
    EXPECT_TRUE(addressFits) << "the dialog is " << dialogs.size();
}

TEST_F(NwsWindowTest, ReplacingTheServiceWhileItsDownloadWaitsIsSafe) {
    fake.AddRoute("NwsWeb GET " + CurrentPath + " delay=300");
    Create();
    QPointer<TCustomWxService> first = form->Service();
    // With the observation delayed by 300 ms, ApplyService at 50 ms replaces the service while
    // UpdateCurrent waits. The old service is deleted later, and a fresh update then fills 28°.
    QTimer::singleShot(50, form.get(), [this] { form->ApplyService(); });
    form->UpdateCurrent();
    ASSERT_TRUE(form->Service());
    EXPECT_NE(form->Service(), first.data());
    EXPECT_EQ(form->glTemperature->Caption(), ""); // the released service reached nobody
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));

    form->UpdateCurrent();
    EXPECT_EQ(form->glTemperature->Caption(), "28°");
}

TEST_F(NwsWindowTest, FreeingTheServiceWhileItsDownloadWaitsIsSafe) {
    fake.AddRoute("NwsWeb GET " + CurrentPath + " delay=300");
    Create();
    // Freeing the service mid-download leaves none. The following updates then do nothing and the
    // advisories tab stays hidden.
    QTimer::singleShot(50, form.get(), [this] { form->FreeService(); });
    form->UpdateCurrent();
    EXPECT_EQ(form->Service(), nullptr);
    form->UpdateForecast();
    form->UpdateAlerts();
    EXPECT_FALSE(form->clPageControl1->TabVisible(1));
}

TEST_F(NwsWindowTest, TheWindowServesTrayClicksWhileADownloadWaits) {
    fake.AddRoute("NwsWeb GET " + CurrentPath + " delay=300");
    Create();
    bool shownDuringDownload = false;
    // A tray click during the delayed download must already show the window with an empty caption;
    // the caption fills once the download ends.
    QTimer::singleShot(50, form.get(), [this, &shownDuringDownload] {
        tray->OnClick(Qt::LeftButton);
        shownDuringDownload = form->isVisible() && form->glTemperature->Caption().isEmpty();
    });
    form->UpdateCurrent();
    EXPECT_TRUE(shownDuringDownload);
    EXPECT_EQ(form->glTemperature->Caption(), "28°");
}

// One click, with the mouse, on any part of the current conditions asks for them once: a click on a
// picture or a text inside the day panel does not also count as a click on the panel.
TEST_F(NwsWindowTest, OneClickOnTheCurrentConditionsRequestsThemOnce) {
    Create();
    ShowWindow();
    form->UpdateCurrent();
    ASSERT_EQ(form->glTemperature->Caption(), "28°");
    // The panel is clicked at a point of its own. Every other target is clicked at its centre, the
    // default for an empty QPoint.
    const struct {
        QWidget* target;
        QPoint at; // a point of the target no child covers
    } clicks[] = {{form->glDay, QPoint(100, 135)}, {form->glTemperature, {}}, {form->CurrentPic, {}},
                  {form->glWeather, {}},           {form->glHeatIndex, {}},   {form->glVisibility, {}},
                  {form->HumidityGauge, {}},       {form->Compass, {}}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.target->objectName().toStdString());
        const int before = Requests("NwsWeb", CurrentPath);
        QTest::mouseClick(click.target, Qt::LeftButton, {}, click.at);
        // Lets queued events run before counting, so a click handled twice would show up as two
        // requests.
        Settle();
        EXPECT_EQ(Requests("NwsWeb", CurrentPath), before + 1);
    }
}
