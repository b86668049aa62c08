// SPDX-License-Identifier: GPL-3.0-or-later
// How long the live NWS service takes to compute a day's sun and moon, and to read its largest documents.
#include "services/nwsapi/NwsApiAlertDoc.h"
#include "services/nwsapi/NwsApiForecast.h"
#include "services/nwsapi/SunMoon.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

QByteArray Fixture(const QString& relative) {
    QFile file(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nwsapi/NwsApi/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One day at Washington, DC: sunrise, sunset and the moon's phase, a new date each time.
void SunAndMoonOfADay(benchmark::State& state) {
    const QTimeZone zone("America/New_York");
    QDate date(2024, 1, 1);
    for (auto _ : state) {
        const sunmoon::SunDay sun = sunmoon::SunOn(date, 38.889444, -77.035278, zone);
        const sunmoon::MoonPhase moon = sunmoon::MoonOn(date, zone);
        benchmark::DoNotOptimize(sun.rise);
        benchmark::DoNotOptimize(moon.illuminated);
        date = date.addDays(1);
    }
}
BENCHMARK(SunAndMoonOfADay)->Unit(benchmark::kMicrosecond);

// The 7-day forecast of 14 periods.
void ForecastDocument(benchmark::State& state) {
    const QByteArray bytes = Fixture("gridpoints/LWX/97,71/forecast");
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(NwsApiForecast::Read(bytes, error));
    }
}
BENCHMARK(ForecastDocument)->Unit(benchmark::kMicrosecond);

// A busy day's alerts: the fixture's seven alerts repeated to 200, read and sorted into those in force.
void AlertsWith200Alerts(benchmark::State& state) {
    QJsonObject root = QJsonDocument::fromJson(Fixture("alerts/active?point=38.8894,-77.0353")).object();
    const QJsonArray seven = root["features"].toArray();
    QJsonArray features;
    for (int i = 0; features.size() < 200; ++i) {
        QJsonObject feature = seven[i % seven.size()].toObject();
        QJsonObject properties = feature["properties"].toObject();
        properties["id"] = properties["id"].toString() + QString::number(i);
        feature["properties"] = properties;
        features.append(feature);
    }
    root["features"] = features;
    const QByteArray bytes = QJsonDocument(root).toJson();
    const QDateTime now(QDate(2024, 2, 23), QTime(19, 30), QTimeZone::utc());
    for (auto _ : state) {
        QString error;
        const auto collection = NwsApiAlertCollection::Read(bytes, error);
        benchmark::DoNotOptimize(AlertsInForce(collection->alerts, now));
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(AlertsWith200Alerts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
