// Building the default codeplug and copying the working codeplug into the file image: the
// cost of start-up's defaults and of every "new codeplug". Each row shows the time and the
// process's peak resident memory so far.

#include "core/records/defaults.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include "benchutil.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using hrx::bench::PeakMegabytes;

hrx::Codeplug& Cur() {
    static auto cp = std::make_unique<hrx::Codeplug>();
    return *cp;
}

hrx::Codeplug& Pre() {
    static auto cp = std::make_unique<hrx::Codeplug>();
    return *cp;
}

void BM_InitAllData(benchmark::State& state) {
    for (auto _ : state) {
        hrx::InitAllData(Cur(), Pre());
        benchmark::DoNotOptimize(Pre().ChannelData[0].RX_Fre);
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_InitAllData)->Unit(benchmark::kMillisecond);

void BM_CopyCurToPre(benchmark::State& state) {
    hrx::InitAllData(Cur(), Pre());
    for (auto _ : state) {
        Pre() = Cur();
        benchmark::ClobberMemory();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_CopyCurToPre)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A fresh per-user folder: no "Default.ini" of the user's shapes the channels.
    QTemporaryDir userDir;
    qputenv("HRX_USER_DIR", userDir.path().toUtf8());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
