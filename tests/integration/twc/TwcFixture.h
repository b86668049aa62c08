// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DataMod.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeWx.h"
#include "platform/Clock.h"
#include "platform/MessageSink.h"
#include "services/twc/TWCService.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"
#include "support/TestSeams.h"

#include <QLocale>
#include <QPointer>
#include <gtest/gtest.h>

// The Weather Channel service in a private profile, registered as on a new configuration (section Service2),
// every server address pointed at an in-process fakewx that plays tests/fixtures/twc. The clock stands on the
// fixtures' morning (Saturday 12 December 2026, 10:00) and the user's locale is US English. Messages, setup
// requests, failures and "loaded" events are recorded.
class TwcFixture : public ::testing::Test {
protected:
    TwcFixture()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/twc")) {
        fake.Start();
        RegisterServices(ini);
        ini.WriteString("Service", "Default", "Service2");
        ini.WriteString("Service2", "Location", "USMA0046");
        ini.WriteString("Wx", "NumDays", "10");
        ini.WriteString("Wx", "Periods", "12");
        fake.PointAt(ini);
        seams.Set(platform::SetNow, QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& r) {
            messages << r.caption + ": " + r.message;
            return 1;
        });
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        service = TCustomWxService::CreateService<TTWCService>(&owner, 2, &ini);
        service->IconSet = 12;
        service->OnSetupRequest = [this](int page) { setupRequests << page; };
        service->OnConnectFailure = [this](const QString&, const QString& message) { failures << message; };
        service->OnCurrentLoaded = [this](QObject*) { ++currentLoaded; };
        service->OnForecastLoaded = [this](QObject*) { ++forecastLoaded; };
        service->OnAlertsLoaded = [this](QObject*) { ++alertsLoaded; };
        service->CheckConnection();
    }

    ~TwcFixture() override { QLocale::setDefault(previousLocale); }

    void Route(const QString& line) { fake.AddRoute(line); }
    // Answers the exact request of `url` (as the service builds it) with `body`.
    void Serve(const QString& host, const QString& url, const QByteArray& body) {
        const QString target = url.mid(url.indexOf('/', url.indexOf("//") + 2));
        fake.Serve(host, target, body, "text/xml");
    }
    QList<FakeRequest> Requests(const QString& host) const { return fake.Requests(host); }
    QString Cache() const { return profile.Profile() + "Cache/"; }

    QLocale previousLocale;
    TempProfile profile;
    TData data;
    FakeWx fake;
    IniFile ini;
    QObject owner;
    QPointer<TTWCService> service;
    TestSeams seams;
    QStringList messages;
    QList<int> setupRequests;
    QStringList failures;
    int currentLoaded = 0;
    int forecastLoaded = 0;
    int alertsLoaded = 0;
};
