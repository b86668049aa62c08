// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "controls/GradientLabel.h"
#include "controls/StripedList.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeWx.h"
#include "platform/MessageSink.h"
#include "support/TestPaths.h"

namespace {

// The window on the live National Weather Service, its server played by fakewx from tests/fixtures/nwsapi
// (Washington, DC, Friday 2024-02-23 14:30 EST).
class NwsApiWindowTest : public WindowTest {
protected:
    // Service3 is the default here, and RegisterServices is used instead of EnsureNWSService.
    // Messages are collected so a failure can print them.
    NwsApiWindowTest()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nwsapi")) {
        fake.Start();
        IniFile ini(IniPath());
        RegisterServices(ini);
        ini.WriteString("Service", "Default", "Service3");
        for (const auto& [key, value] : {std::pair{"Location", "KDCA"},
                                         {"Latitude", "38.8894"},
                                         {"Longitude", "-77.0353"},
                                         {"StateCode", "VA"},
                                         {"CityName", "Washington"}})
            ini.WriteString("Service3", key, value);
        ini.WriteString("Wx", "NumDays", "7");
        fake.PointAt(ini);
        ini.UpdateFile();
        // Captures this so each message text lands in the fixture's list while every request is
        // answered with 1.
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& r) {
            messages << r.message;
            return 1;
        });
        // The clock is fixed to match the fixtures, so the "Last Updated" text and the day panels
        // come out the same on every run.
        seams.Set(platform::SetNow, QDateTime::fromString("2024-02-23T19:30:00Z", Qt::ISODate));
    }

    FakeWx fake;
    QStringList messages;
};

} // namespace

TEST_F(NwsApiWindowTest, StartShowsConditionsForecastAndAdvisoriesOfTheLiveService) {
    Start();
    // Conditions, forecast and advisories arrive separately, so the test waits up to 10 s for all
    // three. The ASSERT stops the test if any stays empty.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !form->glTemperature->Caption().isEmpty() && form->DayControlCount() > 0 &&
                   form->clbAdvisories->count() > 0;
        },
        10000));
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetName(), "NWSAPI");
    EXPECT_EQ(form->glService->Caption(), "From US National Weather Service (live)");
    EXPECT_EQ(form->glLocation->Caption(), "For Washington, DC - KDCA");
    EXPECT_EQ(form->glTemperature->Caption(), "52°");
    EXPECT_EQ(form->glWeather->Caption(), "A Few Clouds");
    EXPECT_EQ(form->glHumidity->Caption(), "30%");
    EXPECT_EQ(form->glCurrentTime->Caption(), "Last Updated on Feb 23 2024, 12:52 pm EST");
    // Fourteen day controls for NumDays 7, twice the configured count.
    EXPECT_EQ(form->DayControlCount(), 14);
    ASSERT_EQ(form->clbAdvisories->count(), 2);
    EXPECT_EQ(form->clbAdvisories->item(0)->text(), "Wind Advisory");
    EXPECT_EQ(form->clbAdvisories->item(1)->text(), "Winter Storm Watch");
    // The streamed text shows every collected message if any appeared.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(dialogs.isEmpty());
}
