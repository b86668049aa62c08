// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeWx.h"
#include "platform/Clock.h"
#include "platform/MessageSink.h"
#include "services/nwsapi/NWSAPIService.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"
#include "support/TestSeams.h"

#include <QPointer>
#include <QTimeZone>
#include <gtest/gtest.h>

// The live NWS service in a private profile at Washington, DC (station KDCA), its server an in-process fakewx
// playing tests/fixtures/nwsapi, the clock at Friday 2024-02-23 14:30 EST. Messages, setup requests,
// failures and "loaded" events are recorded.
class NwsApiFixture : public ::testing::Test {
protected:
    // Order matters: the server starts and the clock is set before the service exists, and the
    // Service0 settings are written before the service is created from them.
    NwsApiFixture()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nwsapi")) {
        fake.Start();
        // 19:30Z is Friday 14:30 EST.
        seams.Set(platform::SetNow, At("2024-02-23T19:30:00Z"));
        EnsureNWSAPIService(ini);
        ini.WriteString("Service0", "Location", "KDCA");
        // Six decimals here; requests round them to four.
        ini.WriteString("Service0", "Latitude", "38.889444");
        ini.WriteString("Service0", "Longitude", "-77.035278");
        ini.WriteString("Wx", "NumDays", "7");
        // Makes the service send its requests to this fakewx.
        fake.PointAt(ini);
        // Instead of showing a dialog, each message is recorded as "caption: message", and 1 is
        // returned as the answer.
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& r) {
            messages << r.caption + ": " + r.message;
            return 1;
        });
        // Owned by owner; the QPointer turns null if the service is destroyed.
        service = TCustomWxService::CreateService<TNWSAPIService>(&owner, 0, &ini);
        service->OnSetupRequest = [this](int page) { setupRequests << page; };
        service->OnConnectFailure = [this](const QString&, const QString& message) { failures << message; };
        service->OnCurrentLoaded = [this](QObject*) { ++currentLoaded; };
        service->OnForecastLoaded = [this](QObject*) { ++forecastLoaded; };
        service->OnAlertsLoaded = [this](QObject*) { ++alertsLoaded; };
        // The connection is checked first; while that check fails, refreshes ask nothing.
        service->CheckConnection();
    }

    // ISO text with Z or an offset; the tests compare these instants with the clock and with
    // forecast times.
    static QDateTime At(const char* text) {
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    }
    void Route(const QString& line) { fake.AddRoute(line); }
    // Matches the path alone, so a request for /alerts/active?point=... counts under
    // /alerts/active.
    QList<FakeRequest> Requests(const QString& path) const {
        QList<FakeRequest> found;
        for (const FakeRequest& r : fake.Requests("NwsApi"))
            if (r.path == path)
                found << r;
        return found;
    }
    QString Cache() const { return profile.Profile() + "Cache/"; }
    // Messages come first, then failures; the result is empty when there were none.
    QString Report() const { return (messages + failures).join('\n'); }

    // Members are destroyed in reverse order, so owner and its child service go before ini, fake,
    // profile and the seams that set the clock and the message handler.
    TestSeams seams;
    TempProfile profile;
    FakeWx fake;
    IniFile ini;
    QObject owner;
    QPointer<TNWSAPIService> service;
    QStringList messages;
    QList<int> setupRequests;
    QStringList failures;
    int currentLoaded = 0;
    int forecastLoaded = 0;
    int alertsLoaded = 0;
};
