// SPDX-License-Identifier: GPL-3.0-or-later
// How long the configuration file takes at start with many sections.
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"

#include <benchmark/benchmark.h>

namespace {

// A configuration with the given number of sections of three keys each, after the program's own.
QByteArray ManySections(int sections) {
    QByteArray text = "[Service]\nDefault=Service0\n[Wx]\nNumDays=5\nPeriods=12\n";
    for (int i = 0; i < sections; ++i)
        text +=
            "[Section" + QByteArray::number(i) + "]\nName=S" + QByteArray::number(i) + "\nValue=1\nOther=x\n";
    return text;
}

// What a start does with the file: read it, register the three services, read a few settings, write it back.
void StartWith10000Sections(benchmark::State& state) {
    const QByteArray text = ManySections(10000);
    for (auto _ : state) {
        IniFile ini;
        ini.SetText(text);
        RegisterServices(ini);
        benchmark::DoNotOptimize(ini.ReadInteger("Wx", "NumDays", 5));
        benchmark::DoNotOptimize(ini.ReadString("Service", "Default", "Service0"));
        benchmark::DoNotOptimize(ini.Text().size());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(StartWith10000Sections)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
