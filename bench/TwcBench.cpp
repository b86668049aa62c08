// SPDX-License-Identifier: GPL-3.0-or-later
// How long The Weather Channel client takes over its documents.
#include "data/IniFile.h"
#include "services/core/TextFile.h"
#include "services/core/XmlText.h"
#include "services/twc/TWCService.h"
#include "services/twc/TwcSearch.h"
#include "services/twc/TwcWeather.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

QString TenDayText() {
    return ReadTextLines(
               QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/twc/TwcFeed/weather/local/USMA0046"))
        .join('\n');
}

// The answer to a current-conditions and ten-day request: parsed and read into the document model.
void TenDayDocument(benchmark::State& state) {
    const QString text = TenDayText();
    for (auto _ : state) {
        pugi::xml_document doc;
        ParseXmlText(text, doc);
        benchmark::DoNotOptimize(TWChWeather::Read(doc.document_element()));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(TenDayDocument)->Unit(benchmark::kMicrosecond);

// The forecast periods the window shows, built from the read document (twenty 12-hour periods).
void TenDayForecast(benchmark::State& state) {
    pugi::xml_document doc;
    ParseXmlText(TenDayText(), doc);
    const auto weather = std::make_shared<const TWChWeather>(*TWChWeather::Read(doc.document_element()));
    IniFile ini;
    ini.WriteString(QStringLiteral("Wx"), QStringLiteral("Periods"), QStringLiteral("12"));
    QObject owner;
    TTWCService* service = TCustomWxService::CreateService<TTWCService>(&owner, 2, &ini);
    service->WeatherRoot = weather;
    for (auto _ : state) {
        service->LoadForecast();
        benchmark::DoNotOptimize(service->Forecasts()->Count());
    }
}
BENCHMARK(TenDayForecast)->Unit(benchmark::kMicrosecond);

// A search answer of 5,000 places, read and listed in name order as the setup dialog shows them.
void SearchOf5000Places(benchmark::State& state) {
    QString text = QStringLiteral("<search ver=\"2.0\">");
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("<loc id=\"USXX%1\" type=\"1\">Springfield %2</loc>")
                    .arg(i)
                    .arg((i * 7919) % 5000);
    text += QStringLiteral("</search>");
    QObject owner;
    IniFile ini;
    TTWCService* service = TCustomWxService::CreateService<TTWCService>(&owner, 2, &ini);
    for (auto _ : state) {
        pugi::xml_document doc;
        ParseXmlText(text, doc);
        service->TCustomWxService::Search({}, {}, {}, {}, {});
        // Held while the loop runs: a range over a member of a temporary would outlive it.
        const std::optional<TWChSearch> search = TWChSearch::Read(doc.document_element());
        for (const TWChLocationID& loc : search->locs)
            service->AddSearchResult(loc.name, loc.id);
        benchmark::DoNotOptimize(service->SearchNames().size());
    }
}
BENCHMARK(SearchOf5000Places)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
