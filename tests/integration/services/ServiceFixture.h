// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/IniFile.h"
#include "fakewx/FakeWx.h"
#include "services/core/WxService.h"
#include "support/TempProfile.h"

#include <QPointer>
#include <gtest/gtest.h>

// A base service pointed at an in-process fakewx (host "Feed" as its httpBase), in a private profile, with
// its connection events recorded.
class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture() {
        fake.Start();
        fake.AddHost("Feed");
        ini.SetText("[Service0]\nName=NWS\n");
        ini.WriteString("Service0", "httpBase", fake.BaseUrl("Feed"));
        service = TCustomWxService::CreateService<TCustomWxService>(&owner, 0, &ini);
        service->OnConnectSuccess = [this](const QString& caption, const QString& message) {
            successes.append(caption + " | " + message);
        };
        service->OnConnectFailure = [this](const QString& caption, const QString& message) {
            failures.append(caption + " | " + message);
        };
    }

    QString Cache() const { return profile.Profile() + "Cache/"; }
    QString Url(const QString& target) const { return fake.Url("Feed", target); }
    bool Connect() { return service->CheckConnection(); }

    TempProfile profile;
    FakeWx fake;
    IniFile ini;
    QObject owner;
    QPointer<TCustomWxService> service;
    QStringList successes;
    QStringList failures;
};

// A port on 127.0.0.1 where nothing listens.
quint16 ClosedPort();
