// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DataMod.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeWx.h"
#include "platform/Clock.h"
#include "platform/MessageSink.h"
#include "services/nws/NWxService.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"
#include "support/TestSeams.h"

#include <QPointer>
#include <gtest/gtest.h>

// The NWS service in a private profile, every server address pointed at an in-process fakewx that plays the
// documents of tests/fixtures/nws. Messages, setup requests, failures and "loaded" events are recorded.
class NwsFixture : public ::testing::Test {
protected:
    // The steps run in order: the fake server starts, the profile gets the Boston station's
    // settings, server addresses in the ini are pointed at the fake, the clock and message handler
    // go through seams, and only then is the service created, wired up and connected.
    NwsFixture()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nws")) {
        fake.Start();
        EnsureNWSService(ini);
        ini.WriteString("Service0", "Location", "KBOS");
        ini.WriteString("Service0", "Latitude", "42.36");
        ini.WriteString("Service0", "Longitude", "-71.01");
        ini.WriteString("Service0", "StateCode", "MA");
        ini.WriteString("Service0", "Site", "box");
        ini.WriteString("Wx", "NumDays", "7");
        // PointAt runs after Start and after the station keys are written.
        fake.PointAt(ini);
        seams.Set(platform::SetNow, QDateTime());
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& r) {
            messages << r.caption + ": " + r.message;
            return 1;
        });
        // The service is built from the ini filled in above and is owned by owner; the QPointer
        // turns null if it is deleted.
        service = TCustomWxService::CreateService<TNWxService>(&owner, 0, &ini);
        service->OnSetupRequest = [this](int page) { setupRequests << page; };
        service->OnConnectFailure = [this](const QString&, const QString& message) { failures << message; };
        service->OnCurrentLoaded = [this](QObject*) { ++currentLoaded; };
        service->OnForecastLoaded = [this](QObject*) { ++forecastLoaded; };
        service->OnAlertsLoaded = [this](QObject*) { ++alertsLoaded; };
        // CheckConnection comes after every callback is set, so any event it raises is recorded.
        service->CheckConnection();
    }

    void Route(const QString& line) { fake.AddRoute(line); }
    // The trailing slash lets tests append a file name directly.
    QString Cache() const { return profile.Profile() + "Cache/"; }
    // Only the path is compared, so requests to the same path with different queries all count.
    int RequestCount(const QString& host, const QString& path) const {
        int n = 0;
        for (const FakeRequest& r : fake.Requests(host))
            n += r.path == path ? 1 : 0;
        return n;
    }

    TempProfile profile;
    TData data;
    FakeWx fake;
    IniFile ini;
    QObject owner;
    QPointer<TNWxService> service;
    QStringList messages;
    QList<int> setupRequests;
    QStringList failures;
    int currentLoaded = 0;
    int forecastLoaded = 0;
    int alertsLoaded = 0;
    // Members are destroyed in reverse order, so seams is destroyed first.
    TestSeams seams;
};
