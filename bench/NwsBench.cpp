// SPDX-License-Identifier: GPL-3.0-or-later
// How long the NWS client takes over its largest documents.
#include "platform/MessageSink.h"
#include "services/core/TextFile.h"
#include "services/core/XmlText.h"
#include "services/nws/ForecastStrings.h"
#include "services/nws/NWSAlerts.h"
#include "services/nws/NWxService.h"
#include "services/nws/NwsDwml.h"
#include "services/nws/NwsStationIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Paths are rooted in the source tree, so the fixtures are read in place.
QString Fixture(const QString& relative) {
    return QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nws/") + relative;
}

// The lines are rejoined with '\n', so the text gets one uniform separator and no newline after
// the last line.
QString ReadText(const QString& path) {
    return ReadTextLines(path).join('\n');
}

// A state feed with the given number of advisories, each with two areas.
QString CapFeed(int infos) {
    // Each info takes its index for %1 (in the event and the web anchor), 400 'x' characters as
    // its description, and an area name. Every third info, where i % 3 == 0, names "Suffolk;
    // Norfolk". With 200 infos that is i = 0, 3, …, 198, which makes 67 advisories that the
    // Suffolk filter can match.
    QString text = "<alert xmlns='http://www.incident.com/cap/1.0'><sender>w-nws.webmaster@noaa.gov</sender>"
                   "<sent>2026-12-12T09:40:00-05:00</sent><status>Actual</status>";
    for (int i = 0; i < infos; ++i) {
        text += QStringLiteral(
                    "<info><category>Met</category><event>Winter Storm Warning %1</event>"
                    "<urgency>Expected</urgency><severity>Moderate</severity><certainty>Likely</certainty>"
                    "<effective>2026-12-12T09:40:00-05:00</effective><expires>2026-12-13T19:00:00-05:00"
                    "</expires><headline>\"HEAVY SNOW EXPECTED\"</headline><description>%2</description>"
                    "<web>http://www.weather.gov/alerts/ma.html#%1</web><area><areaDesc>%3</areaDesc>"
                    "<geocode>025025</geocode></area><area><areaDesc>Essex</areaDesc><geocode>025009"
                    "</geocode></area></info>")
                    .arg(i)
                    .arg(QString(400, 'x'))
                    .arg(i % 3 == 0 ? "Suffolk; Norfolk" : "Worcester");
    }
    return text + "</alert>";
}

// Each iteration parses the cached station index again and reads it, so the time covers both
// parsing and building the station list.
void StationIndexLoad(benchmark::State& state) {
    const QString text = ReadText(Fixture("NwsWeb/data/current_obs/index.xml"));
    for (auto _ : state) {
        pugi::xml_document doc;
        ParseXmlText(text, doc);
        benchmark::DoNotOptimize(NwsStationIndex::Read(doc.document_element()).stations.size());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(StationIndexLoad)->Unit(benchmark::kMillisecond);

// The whole search as the setup dialog runs it, with the index read from the cache (the NCDC page is not
// fetched: the service is not connected).
void StationSearch(benchmark::State& state) {
    // XDG_DATA_HOME is pointed at a fresh temporary folder before the service is built, so the
    // index copied into its Cache folder is the one it finds. The handler answers every message
    // request with 1, so no prompt waits for a user.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QDir().mkpath(home.path() + "/Nimbrel/Cache");
    QFile::copy(Fixture("NwsWeb/data/current_obs/index.xml"), home.path() + "/Nimbrel/Cache/NWSStations.xml");
    platform::SetMessageHandler([](const platform::MessageRequest&) { return 1; });
    QObject owner;
    TNWxService service(&owner);
    for (auto _ : state) {
        service.Search("Field", "", "MA", "", "");
        benchmark::DoNotOptimize(service.SearchNames().size());
    }
}
BENCHMARK(StationSearch)->Unit(benchmark::kMillisecond);

// A station search whose key every station of a 150,000-station index matches: the results are collected,
// the first 1000 kept and sorted once.
void StationSearchOf150000Stations(benchmark::State& state) {
    // Names are "Field N" with N = i*7919 mod 150000. Since 7919 shares no factor with 150000
    // (2^4·3·5^5), this is a permutation: every name is distinct and out of step with the ids. For
    // example, i = 19 gives 150461 mod 150000 = 461. The largest product, about 1.19e9, still fits
    // in an int.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QByteArray index = "<wx_station_index>";
    for (int i = 0; i < 150000; ++i)
        index += "<station><station_id>K" + QByteArray::number(i) + "</station_id><state>MA</state>" +
                 "<station_name>Field " + QByteArray::number((i * 7919) % 150000) +
                 "</station_name></station>";
    index += "</wx_station_index>";
    QDir().mkpath(home.path() + "/Nimbrel/Cache");
    QFile file(home.path() + "/Nimbrel/Cache/NWSStations.xml");
    file.open(QIODevice::WriteOnly);
    file.write(index);
    file.close();
    platform::SetMessageHandler([](const platform::MessageRequest&) { return 1; });
    QObject owner;
    TNWxService service(&owner);
    for (auto _ : state) {
        // No state is given here, unlike StationSearch, so the state does not narrow the search.
        service.Search("Field", "", "", "", "");
        benchmark::DoNotOptimize(service.SearchNames().size());
    }
}
BENCHMARK(StationSearchOf150000Stations)->Unit(benchmark::kMillisecond);

// One worded-forecast page line of about 200 KB holding thousands of periods.
void WordedForecastLongLine(benchmark::State& state) {
    // A period is 44 characters at i = 0 and gets two characters longer with each extra digit of
    // i, so the loop stops at about four thousand periods.
    QString line;
    for (int i = 0; line.size() < 200000; ++i)
        line += QStringLiteral("<b>Day %1: </b>Sunny, with a high near %1.<br>").arg(i);
    const QStringList page = {"<table>", "<table>", "<tr>", line, "</table>", "end"};
    for (auto _ : state) {
        QStringList lines = page;
        benchmark::DoNotOptimize(TForecastStrings(&lines, "Suffolk").GetResults().size());
    }
    // Only the long line is counted, at two bytes per UTF-16 unit; the short lines around it are
    // left out.
    state.SetBytesProcessed(state.iterations() * line.size() * 2);
}
BENCHMARK(WordedForecastLongLine)->Unit(benchmark::kMillisecond);

void DwmlDocument(benchmark::State& state) {
    const QString text = ReadText(Fixture("NwsWeb/forecasts/xml/SOAP_server/forecast-12hourly.xml"));
    for (auto _ : state) {
        pugi::xml_document doc;
        ParseXmlText(text, doc);
        benchmark::DoNotOptimize(NwsDwml::Read(doc.document_element())->iconLinks.size());
    }
}
BENCHMARK(DwmlDocument)->Unit(benchmark::kMicrosecond);

void CapFeedWith200Advisories(benchmark::State& state) {
    const QString text = CapFeed(200);
    for (auto _ : state) {
        pugi::xml_document doc;
        ParseXmlText(text, doc);
        // A new alert list is built in each iteration, with the county filter set before the root.
        // The root is a shared const NwsCapDocument built from what Read returns, so building it
        // is included in the time.
        TNWSAlerts alerts(nullptr);
        alerts.SetCountyFilter("Suffolk");
        alerts.SetRoot(std::make_shared<const NwsCapDocument>(*NwsCapDocument::Read(doc.document_element())));
        benchmark::DoNotOptimize(alerts.Count());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(CapFeedWith200Advisories)->Unit(benchmark::kMillisecond);

} // namespace

// The application object exists before benchmark::Initialize strips its own flags. The exit code
// is always 0.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
