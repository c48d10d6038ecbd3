// Encoding a full codeplug into the radio memory image and decoding it back: the computing
// part of every write to and read from the radio, without the serial transfer. The codeplug
// holds 4000 used channels, 10,000 used digital contacts and every other list the codec
// carries at its largest count, with values the radio accepts. Each row shows the time and
// the process's peak resident memory so far.
//
// The first rows choose the codeplug alone; the *WithDatabases rows are a whole transfer
// that also chooses both databases (both received-contact lists in CommObj): 500,000 used received
// contacts and 64,000 used NXDN received contacts, encoded and decoded in their own phases as the
// link runs them. The database encoder and decoder alone, and how its index sort scales, are in
// rxcontacts.cpp.

#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"
#include "files/defaultimage.h"
#include "radiofill.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include "benchutil.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using hrx::bench::PeakMegabytes;
using hrx::bench::StopOnReport;

hrx::Codeplug& Full() {
    static std::unique_ptr<hrx::Codeplug> cp = [] {
        auto c = std::make_unique<hrx::Codeplug>();
        hrx::BuildDefaultCodeplug(*c);
        hrx::bench::FillForTheRadio(*c);
        // The radio's used bitmap of the NXDN received contacts has entries 0 to 64007 only.
        hrx::bench::FillDatabases(*c, hrx::RxContactCount, 64000);
        return c;
    }();
    return *cp;
}

// The codec state is large too (three images, the line maps): one for the whole run.
hrx::CodecState& State() {
    static auto st = std::make_unique<hrx::CodecState>();
    return *st;
}

// The transfer choice: the codeplug alone, or the codeplug and both databases.
void Choose(hrx::CodecState& st, bool databases) {
    st.CommObj = {.RxContacts = int16_t(databases), .OtherData = 1, .NxdnRx = int16_t(databases)};
}

// A write: the codeplug, then each chosen database in its phase.
void Encode(hrx::Codeplug& cp, hrx::CodecState& st, bool databases = false) {
    Choose(st, databases);
    hrx::ClearCommData(st);
    hrx::ClearTransferMaps(st);
    if (!hrx::SetAllCommData(cp, st)) StopOnReport(QStringLiteral("SetAllCommData failed"));
    if (!databases) return;
    hrx::SetCommDataByRxContact(cp, st);
    hrx::ArrangeContactLists(cp, st);
    hrx::SetCommDataByNxdnRxContact(cp, st);
    if (!st.CommDataReady) StopOnReport(QStringLiteral("database encoders failed"));
}

void BM_SetAllCommData(benchmark::State& state) {
    hrx::Codeplug& cp = Full();
    hrx::CodecState& st = State();
    for (auto _ : state) {
        Encode(cp, st);
        benchmark::DoNotOptimize(st.CommData.peek(0));
    }
    state.counters["image_MB"] =
        double(st.CommData.allocatedBytes() + st.CommDataHigh.allocatedBytes()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_SetAllCommData)->Unit(benchmark::kMillisecond)->Iterations(5);

// Decoding into the codeplug in place: the decoders alone.
void BM_GetAllFromCommData(benchmark::State& state) {
    hrx::Codeplug& cp = Full();
    hrx::CodecState& st = State();
    Encode(cp, st);
    for (auto _ : state) {
        st.IsCommDecode = true;
        if (!hrx::GetAllFromCommData(cp, st))
            StopOnReport(QStringLiteral("GetAllFromCommData failed"));
        benchmark::DoNotOptimize(cp.ChannelData[0].RX_Fre);
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_GetAllFromCommData)->Unit(benchmark::kMillisecond)->Iterations(5);

// What a read from the radio does: the decoders on a copy that replaces the working codeplug.
void BM_DecodeCodeplug(benchmark::State& state) {
    hrx::Codeplug& cp = Full();
    hrx::CodecState& st = State();
    Encode(cp, st);
    for (auto _ : state) {
        st.IsCommDecode = true;
        if (!hrx::DecodeCodeplug(cp, st)) StopOnReport(QStringLiteral("DecodeCodeplug failed"));
        benchmark::DoNotOptimize(cp.ChannelData[0].RX_Fre);
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DecodeCodeplug)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SetAllCommDataWithDatabases(benchmark::State& state) {
    hrx::Codeplug& cp = Full();
    hrx::CodecState& st = State();
    for (auto _ : state) {
        Encode(cp, st, true);
        benchmark::DoNotOptimize(st.CommDataContact.peek(hrx::RxHeader));
    }
    state.counters["image_MB"] =
        double(st.CommData.allocatedBytes() + st.CommDataHigh.allocatedBytes() +
               st.CommDataContact.allocatedBytes()) /
        (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_SetAllCommDataWithDatabases)->Unit(benchmark::kMillisecond)->Iterations(3);

// A read that chose both databases: their decoders, then the codeplug's, on one copy that
// replaces the working codeplug.
void BM_DecodeCodeplugWithDatabases(benchmark::State& state) {
    hrx::Codeplug& cp = Full();
    hrx::CodecState& st = State();
    Encode(cp, st, true);
    for (auto _ : state) {
        st.IsCommDecode = true;
        auto fresh = std::make_unique<hrx::Codeplug>(cp);
        hrx::GetRxContactFromCommData(*fresh, st);
        hrx::GetNxdnRxContactFromCommData(*fresh, st);
        if (!st.IsCommDecode || !hrx::GetAllFromCommData(*fresh, st))
            StopOnReport(QStringLiteral("decoders with databases failed"));
        cp = *fresh;
        benchmark::DoNotOptimize(cp.RxContacts[0].Code);
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DecodeCodeplugWithDatabases)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // A fresh per-user folder: no "Default.ini" of the user's shapes the defaults.
    QTemporaryDir userDir;
    qputenv("HRX_USER_DIR", userDir.path().toUtf8());
    hrx::SetReportSink(StopOnReport);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
