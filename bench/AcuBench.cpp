// SPDX-License-Identifier: GPL-3.0-or-later
// How long the AccuWeather client takes over its largest documents: the 15-day weather document and a big
// advisory page.
#include "services/acu/AcuAlertList.h"
#include "services/acu/AcuDocument.h"
#include "services/core/TextFile.h"
#include "services/core/XmlText.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Returns an empty string when the file can't be opened, so a missing file reaches the caller as
// empty text rather than as an error; PublishedWeatherDocument relies on this to skip itself.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? DecodeXmlText(file.readAll()) : QString();
}

// The sample weather document with its seven days repeated to the feed's 15.
QString FifteenDayDocument() {
    QString text = ReadText(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/acu/AcuFeed/widget/nimbrel/"
                                                              "weather-data.asp?location=16801&metric=0"));
    // The days are the text from the first "<day number=" up to "</forecast>". Splitting on the
    // opener removes it, so the loop has to put it back before each piece. Because the span starts
    // with the opener, SkipEmptyParts drops the empty piece before it. With seven sample days, i %
    // 7 picks days 0 to 6 twice and then day 0 again, keeping their own number attributes.
    const QLatin1String open("<day number=");
    const qsizetype first = text.indexOf(open);
    const qsizetype end = text.indexOf(QLatin1String("</forecast>"));
    QStringList days = text.mid(first, end - first).split(open, Qt::SkipEmptyParts);
    QString fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen += open + days.at(i % days.size());
    // Only the original span of days is swapped out, so the current conditions and closing tags
    // around it stay as they were.
    return text.replace(first, end - first, fifteen);
}

// Everything the service reads of a weather document: current conditions, the advisory page, every part of
// every day.
int ReadWeather(const pugi::xml_document& doc) {
    // Every value read is folded into one int so the reads have a result to keep. value_or(0)
    // counts a missing number as zero, and strings add only their length.
    const IAcuWeather root = IAcuWeather::GetWeather(doc);
    const IAcuCurrent cc = root.GetCurrentConditions();
    int sum = cc.GetTemperature().value_or(0) + cc.GetRealFeel().value_or(0) +
              cc.GetWeatherIcon().value_or(0) +
              int(cc.GetObservationTime().size() + cc.GetPressure().size() + cc.GetHumidity().size() +
                  cc.GetWindSpeed().size() + cc.GetVisibility().size() + root.GetLocal().GetLat().size()) +
              int(root.GetWatchWarnAreas().GetIsActive());
    const IAcuDays days = root.GetForecast().GetDay();
    for (int i = 0; i < days.Count(); ++i) {
        const AcuDay day = days[i];
        sum += day.GetNumber().value_or(0) + day.GetObsDate().day() + int(day.GetUrl().size());
        for (const AcuDayPart part : {AcuDayPart(day.GetDaytime()), AcuDayPart(day.GetNighttime())})
            sum += part.GetHighTemperature().value_or(0) + part.GetLowTemperature().value_or(0) +
                   part.GetTstormProb().value_or(0) + part.GetWeatherIcon().value_or(0) +
                   int(part.GetTxtShort().size() + part.GetTxtLong().size());
    }
    return sum;
}

// The document is built once, outside the timed loop, so each iteration times only a fresh parse
// and the full read. The bytes figure is text.size(), a count of UTF-16 code units rather than
// file bytes.
void WeatherDocument15Days(benchmark::State& state) {
    const QString text = FifteenDayDocument();
    for (auto _ : state) {
        pugi::xml_document doc;
        ParseXmlText(text, doc);
        benchmark::DoNotOptimize(ReadWeather(doc));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(WeatherDocument15Days)->Unit(benchmark::kMicrosecond);

// The feed's own published 15-day document, where the shared folder is present.
void PublishedWeatherDocument(benchmark::State& state) {
    const QString text =
        ReadText(QStringLiteral(NIMBREL_SOURCE_DIR "/../shared/external-fixtures/accuweather-adc/"
                                                   "adc_database_weather-data.asp-Cleveland.xml"));
    // An absent file gives empty text, so the run is reported as skipped instead of timing an
    // empty parse.
    if (text.isEmpty()) {
        state.SkipWithError("no published document here");
        return;
    }
    for (auto _ : state) {
        pugi::xml_document doc;
        ParseXmlText(text, doc);
        benchmark::DoNotOptimize(ReadWeather(doc));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(PublishedWeatherDocument)->Unit(benchmark::kMicrosecond);

// A 3 MB advisory page of 30,000 advisories in its second column.
void AdvisoryPage3MB(benchmark::State& state) {
    // The two column markers come first so that every advisory after them falls in the second
    // column. Each advisory is an 88-character div and a 37-character paragraph, so 30,000 of them
    // come to 3,750,000 characters.
    QStringList page = {"<html>", "<div id=\"content_column_1\">", "<div id=\"content_column_2\">"};
    for (int i = 0; i < 30000; ++i)
        page
            << QStringLiteral(
                   "<div><b>FLOOD WARNING</b><br/>NWS<br/>1053 AM EST MON DEC 14 2026<br/>A<br/>B<br/></div>")
            << QStringLiteral("<p>RIVER LEVELS ARE RISING.</p><div/>");
    page << "</html>";
    for (auto _ : state) {
        // TAcuAlertList takes a non-const pointer to the lines, so each iteration gets its own
        // copy of the page. The copy is made inside the timed loop and counts in the time.
        QStringList lines = page;
        const TAcuAlertList list(&lines);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(AdvisoryPage3MB)->Unit(benchmark::kMillisecond);

} // namespace

// The application object is created before benchmark::Initialize takes its own flags out of argc
// and argv. The exit code is 0 whatever the benchmarks report.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
