// SPDX-License-Identifier: GPL-3.0-or-later
#include "NwsApiFixture.h"

#include "services/core/Alerts.h"

namespace {

class NwsApiAlerts : public NwsApiFixture {
protected:
    QStringList Events() const {
        QStringList events;
        for (int i = 0; service->Alerts() && i < service->Alerts()->Count(); ++i)
            events << service->Alerts()->Items(i)->GetEvent();
        return events;
    }
};

} // namespace

TEST_F(NwsApiAlerts, UpdatesReplaceCancelsEndAndExpiredAndExercisesAreLeftOut) {
    service->RefreshAlerts();
    ASSERT_EQ(alertsLoaded, 1) << Report().toStdString();
    EXPECT_EQ(Requests("/alerts/active").size(), 1);
    EXPECT_EQ(Requests("/alerts/active")[0].query, "point=38.8894,-77.0353");
    // The Wind Advisory is its update (the original is gone); the Flood Watch and its cancel are both gone;
    // the Frost Advisory expired at 9; the Tornado Warning is an exercise.
    EXPECT_EQ(Events(), QStringList({"Wind Advisory", "Winter Storm Watch"}));
    const TCustomAlertItem* wind = service->Alerts()->Items(0);
    EXPECT_TRUE(wind->GetHeadline().startsWith("Wind Advisory issued February 23 at 10:12AM EST"));
    EXPECT_EQ(wind->GetExpires(),
              At("2024-02-24T01:00:00-05:00")); // when it ends, not when the message expires
    EXPECT_EQ(wind->GetEffective(), At("2024-02-23T10:12:00-05:00"));
    EXPECT_EQ(wind->GetSeverity(), "Moderate");
    EXPECT_EQ(wind->GetAreaDesc(0), "District of Columbia; Arlington; Prince Georges");
    EXPECT_EQ(wind->GetGeocode(0), "DCZ001");
    EXPECT_EQ(wind->GetInstruction(), "Use extra caution when driving.");
    EXPECT_TRUE(wind->GetDescription().startsWith("* WHAT...Wind Advisory conditions."));
    EXPECT_TRUE(wind->GetDescription().endsWith("\n\nUse extra caution when driving."));
    EXPECT_EQ(service->Alerts()->GetSent(), At("2024-02-23T19:10:00Z"));
    EXPECT_TRUE(service->Alerts()->LastUpdate.isValid());
    // Before the point is known, the alert's own address; then the NWS page of the point's zones.
    EXPECT_TRUE(wind->GetWeb().endsWith(
        "/alerts/urn:oid:2.49.0.1.840.0.9c8b7a6f5e4d3c2b1a0f9e8d7c6b5a4f3e2d1c0b.001.1"));
    ASSERT_TRUE(service->EnsurePoint());
    service->RefreshAlerts();
    EXPECT_EQ(service->Alerts()->Items(0)->GetWeb(),
              ini.ReadString("Service0", "HTML", "") + "/showsigwx.php?warnzone=DCZ001&warncounty=DCC001");
}

TEST_F(NwsApiAlerts, ExpiryFollowsTheClock) {
    platform::SetNow(At("2024-02-23T13:00:00Z")); // 8 am: the frost advisory is still in force
    service->RefreshAlerts();
    EXPECT_EQ(Events(), QStringList({"Wind Advisory", "Frost Advisory", "Winter Storm Watch"}));
    platform::SetNow(At("2024-02-24T07:00:00Z")); // 2 am Saturday: the wind advisory has ended
    service->RefreshAlerts();
    EXPECT_EQ(Events(), QStringList({"Winter Storm Watch"}));
    platform::SetNow(At("2024-03-01T00:00:00Z")); // everything is over: no advisory data at all
    service->RefreshAlerts();
    EXPECT_EQ(service->Alerts(), nullptr);
    EXPECT_EQ(alertsLoaded, 3);
}

TEST_F(NwsApiAlerts, AFailedRefreshKeepsTheAdvisoriesItHad) {
    service->RefreshAlerts();
    ASSERT_EQ(Events().size(), 2);
    Route("NwsApi GET /alerts/active status=500 times=3");
    service->RefreshAlerts();
    EXPECT_EQ(Events().size(), 2);
    EXPECT_EQ(alertsLoaded, 1);
    EXPECT_EQ(failures.size(), 1);
    fake.Serve("NwsApi", "/alerts/active", "{\"type\": \"FeatureCollection\", \"features\": 7}");
    service->RefreshAlerts();
    EXPECT_EQ(Events().size(), 2);
    EXPECT_EQ(messages.size(), 1) << Report().toStdString();
    fake.Serve("NwsApi", "/alerts/active", "{\"type\": \"FeatureCollection\", \"features\": []}");
    service->RefreshAlerts();
    EXPECT_EQ(service->Alerts(), nullptr);
    EXPECT_EQ(alertsLoaded, 2);
}
