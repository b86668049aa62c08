// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"
#include "services/core/WxService.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>

// An advisory as the test service reports it.
struct TestAdvisory {
    QString event;
    QString headline;
    QString description;
    QString web;
    QString geocode;
    QDateTime effective;
    QDateTime expires;
};

// Each getter reads the one TestAdvisory copied into `advisory`, so an item carries a single
// geocode: index 0 returns it and every other index returns an empty string.
class TTestAlertItem : public TCustomAlertItem {
public:
    using TCustomAlertItem::TCustomAlertItem;
    TestAdvisory advisory;
    QString GetEvent() const override { return advisory.event; }
    QString GetHeadline() const override { return advisory.headline; }
    QString GetDescription() const override { return advisory.description; }
    QString GetWeb() const override { return advisory.web; }
    QString GetGeocode(int index) const override { return index == 0 ? advisory.geocode : QString(); }
    QDateTime GetEffective() const override { return advisory.effective; }
    QDateTime GetExpires() const override { return advisory.expires; }
};

// GetSent and GetReferences return these fields as they stand; RefreshAlerts fills both before it
// hands the list to the base class.
class TTestAlerts : public TAlerts {
public:
    using TAlerts::TAlerts;
    QDateTime sent;
    QString references;
    QDateTime GetSent() const override { return sent; }
    QString GetReferences() const override { return references; }
};

// One forecast period.
struct TestPeriod {
    QString name;
    QDateTime start;
    int high = 0;
    int low = 0;
    // These defaults let a test build a period with only a name and start and still get a summary
    // and a precipitation text.
    QString summary = QStringLiteral("Sunny");
    QString detail;
    QString precip = QStringLiteral("10%");
};

// A service that answers from its fields instead of the network, so the window's reactions can be checked
// value by value. Each refresh counts itself and may run a hook before it reports.
class TTestService : public TCustomWxService {
public:
    // The name and title match the Name and the [Services] entry that WindowTest's configuration
    // gives Service7.
    explicit TTestService(QObject* owner)
        : TCustomWxService(owner) {
        FName = QStringLiteral("Test");
        SetTitle(QStringLiteral("The Test Service"));
        SetShowInset(true);
    }

    // The getters below return these fields directly, so a test changes a field between refreshes
    // to change what the window shows.
    int temperature = 72;
    int apparent = 0;
    int humidity = 55;
    int windDirection = 90;
    QString windSpeed = QStringLiteral("10");
    QString windGust = QStringLiteral("0");
    QString conditions = QStringLiteral("Fair");
    QString moon = QStringLiteral("Full");
    QString forecastTime;
    bool connected = true;
    QString failure; // a non-empty text makes every refresh fail with it
    QList<TestPeriod> periods;
    QList<TestAdvisory> advisories;
    bool hasAlerts = true;
    // Runs inside Fail before the failure check, so it runs on every refresh, failing or not.
    std::function<void()> duringRefresh;
    std::function<void()> duringSearch; // runs while a location search waits, as on the network
    QStringList* refreshLog = nullptr;  // "current", "forecast", "alerts" as they run, across services
    QString historyUrl;
    // Each counter is raised before Fail runs, so a refresh that fails is still counted.
    int currentRefreshes = 0;
    int forecastRefreshes = 0;
    int alertRefreshes = 0;

    // The base class's FConnected is set to the same value that is returned, so the two never
    // disagree after a check.
    bool CheckConnection() override {
        FConnected = connected;
        return connected;
    }
    QString GetLocationName() override { return QStringLiteral("Testville"); }
    int GetTemperature() override { return temperature; }
    int GetApparentTemp() override { return apparent; }
    int GetHumidity() override { return humidity; }
    int GetWindDirection() override { return windDirection; }
    QString GetWindSpeed() override { return windSpeed; }
    QString GetWindGust() override { return windGust; }
    QString GetConditions() override { return conditions; }
    QString GetVisibility() override { return QStringLiteral("10"); }
    QString GetMoonPhase() override { return moon; }
    QString GetForecastTime() override { return forecastTime; }
    QString GetWindText() override { return QStringLiteral("Wind East at 10 MPH"); }
    QString GetDewPoint() override { return QStringLiteral("50 F"); }
    QString GetPressure() override { return QStringLiteral("30.01 in"); }
    QString GetHistoryURL() override { return historyUrl; }

    // Finds the service's own location.
    void Search(const QString& city, const QString& county, const QString& state, const QString& zip,
                const QString& location) override {
        // The base search runs first and the hook second; then one result is added, formatted as
        // the city name followed by the location code in parentheses.
        TCustomWxService::Search(city, county, state, zip, location);
        if (duringSearch)
            duringSearch();
        AddSearchResult(GetCityName() + QStringLiteral(" (") + GetLocation() + QLatin1Char(')'),
                        GetLocation());
    }

    void RefreshCurrent() override {
        ++currentRefreshes;
        // On failure the base refresh is skipped, so whatever the base class last stored is left
        // in place.
        if (Fail(QStringLiteral("current")))
            return;
        TCustomWxService::RefreshCurrent();
    }

    void RefreshForecast() override {
        ++forecastRefreshes;
        if (Fail(QStringLiteral("forecast")))
            return;
        // LoadForecast runs before any item is added. The periods are then appended in list order,
        // and the base refresh runs only after all of them are in.
        LoadForecast();
        for (const TestPeriod& p : periods) {
            TForecastItem* item = Forecasts()->Add();
            item->SetName(p.name);
            item->Timestamp = p.start;
            item->High = p.high;
            item->Low = p.low;
            item->Summary = p.summary;
            item->Detail = p.detail;
            item->Precip = p.precip;
        }
        TCustomWxService::RefreshForecast();
    }

    void RefreshAlerts() override {
        ++alertRefreshes;
        if (Fail(QStringLiteral("alerts")))
            return;
        // With hasAlerts off, the alert list is dropped to empty and the base refresh is not
        // called.
        if (!hasAlerts) {
            FAlerts.reset();
            return;
        }
        // The item class is TTestAlertItem, which is what makes the static_cast on each Add below
        // valid. Sent and LastUpdate come from platform::Now, so they follow the test's clock.
        // FAlerts is replaced only once the list is fully built.
        auto alerts = std::make_unique<TTestAlerts>(parent(), AlertItemClass<TTestAlertItem>());
        alerts->sent = platform::Now();
        alerts->references = QStringLiteral("http://test.example/alerts.html");
        for (const TestAdvisory& a : advisories)
            static_cast<TTestAlertItem*>(alerts->Add())->advisory = a;
        alerts->LastUpdate = platform::Now();
        FAlerts = std::move(alerts);
        TCustomWxService::RefreshAlerts();
    }

private:
    bool Fail(const QString& what) {
        if (refreshLog)
            refreshLog->append(what);
        if (duringRefresh)
            duringRefresh();
        if (failure.isEmpty())
            return false;
        DoConnectFailure(QStringLiteral("http://test.example/") + what + QStringLiteral(" : ") + failure);
        return true;
    }
};
