// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DataMod.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeWx.h"
#include "platform/Clock.h"
#include "platform/MessageSink.h"
#include "services/acu/AcuService.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"
#include "support/TestSeams.h"

#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>

// The AccuWeather service in a private profile, section Service1 as on a new configuration, every server
// address pointed at an in-process fakewx that plays tests/fixtures/acu; the clock stands at 11:00 on the
// day of the sample documents. Messages, setup requests, failures and "loaded" events are recorded.
class AcuFixture : public ::testing::Test {
protected:
    AcuFixture()
        : fake(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/acu")) {
        fake.Start();
        seams.Set(platform::SetNow, QDateTime(QDate(2026, 12, 14), QTime(11, 0)));
        RegisterServices(ini);
        ini.WriteString("Service1", "Location", "16801");
        ini.WriteString("Wx", "Periods", "12");
        fake.PointAt(ini);
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& r) {
            messages << r.caption + ": " + r.message;
            return 1;
        });
        service = TCustomWxService::CreateService<TAcuService>(&owner, 1, &ini);
        service->OnSetupRequest = [this](int page) { setupRequests << page; };
        service->OnConnectFailure = [this](const QString&, const QString& message) { failures << message; };
        service->OnCurrentLoaded = [this](QObject*) { ++currentLoaded; };
        service->OnForecastLoaded = [this](QObject*) { ++forecastLoaded; };
        service->OnAlertsLoaded = [this](QObject*) { ++alertsLoaded; };
        service->CheckConnection();
    }

    static QByteArray Fixture(const QString& relative) {
        QFile file(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/acu/") + relative);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        return file.readAll();
    }
    static QByteArray WeatherFixture(const QString& query) {
        return Fixture(QStringLiteral("AcuFeed/widget/nimbrel/weather-data.asp?") + query);
    }
    // Serves body as the weather document of the configured location, imperial units.
    void ServeWeather(const QByteArray& body) {
        fake.Serve("AcuFeed", "/widget/nimbrel/weather-data.asp?location=16801&metric=0", body);
    }
    QList<FakeRequest> FeedRequests(const QString& path) const {
        QList<FakeRequest> found;
        for (const FakeRequest& r : fake.Requests("AcuFeed"))
            if (r.path.endsWith(path))
                found << r;
        return found;
    }
    QString Cache() const { return profile.Profile() + "Cache/"; }

    TestSeams seams;
    TempProfile profile;
    TData data;
    FakeWx fake;
    IniFile ini;
    QObject owner;
    QPointer<TAcuService> service;
    QStringList messages;
    QList<int> setupRequests;
    QStringList failures;
    int currentLoaded = 0;
    int forecastLoaded = 0;
    int alertsLoaded = 0;
};
