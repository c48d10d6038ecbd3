// The received-contact database of a write and a read: 500,000 used records encoded into the
// database image (records, header and sorted index) and decoded back, without the serial
// transfer. Each row shows the time and the process's peak resident memory so far.
//
// The index must come out in the order of the radio's selection sort. The rows of
// BM_IndexSort show the sort that is used at 5,000, 50,000 and 500,000 keys; BM_SelectionSort
// shows the plain quadratic sort at 5,000 keys, so that the ratio shows beside the first row.

#include "codec/codecstate.h"
#include "codec/contactarrange.h"
#include "codec/contacttables.h"
#include "codec/dispatch.h"
#include "codec/rxcontactcodec.h"

#include "core/records/codeplug.h"
#include "core/services/reporter.h"

#include "benchutil.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

using hrx::bench::PeakMegabytes;
using hrx::bench::StopOnReport;

// Every record in use, with texts of typical lengths in both scripts; IDs repeat now and then
// so that the sort meets equal keys.
hrx::Codeplug& Full() {
    static std::unique_ptr<hrx::Codeplug> cp = [] {
        auto c = std::make_unique<hrx::Codeplug>();
        std::mt19937 rng(5);
        for (int i = 0; i < hrx::RxContactCount; ++i) {
            hrx::Contacts& r = c->RxContacts[i];
            r.ID = i + 1;
            r.Valid = 1;
            r.Call_Type = int16_t(i % 2);
            r.Code = int32_t(rng() % 16000000);
            r.Ring = int16_t(i % 16);
            r.Name.set(i % 2 ? QStringLiteral("名字%1").arg(i)
                             : QStringLiteral("Callsign %1").arg(i));
            r.City.set(QStringLiteral("City"));
            r.CallSign.set(QStringLiteral("BG%1").arg(i % 10000));
            r.Country.set(QStringLiteral("Country"));
        }
        return c;
    }();
    return *cp;
}

hrx::CodecState& State() {
    static auto st = [] {
        auto s = std::make_unique<hrx::CodecState>();
        s->CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0}; // the database alone
        return s;
    }();
    return *st;
}

// What a write does with the database: the arrangement at its start (SetAllCommData with
// only the database chosen), the encoder in the database phase.
void Encode(hrx::Codeplug& cp, hrx::CodecState& st) {
    hrx::ClearTransferMaps(st);
    hrx::SetAllCommData(cp, st);
    hrx::SetCommDataByRxContact(cp, st);
    if (!st.CommDataReady) StopOnReport(QStringLiteral("SetCommDataByRxContact failed"));
}

void BM_EncodeRxContacts(benchmark::State& state) {
    hrx::Codeplug& cp = Full();
    hrx::CodecState& st = State();
    for (auto _ : state) {
        Encode(cp, st);
        benchmark::DoNotOptimize(st.CommDataContact.peek(hrx::RxHeader));
    }
    state.counters["image_MB"] = double(st.CommDataContact.allocatedBytes()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_EncodeRxContacts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DecodeRxContacts(benchmark::State& state) {
    hrx::Codeplug& cp = Full();
    hrx::CodecState& st = State();
    Encode(cp, st);
    for (auto _ : state) {
        st.IsCommDecode = true;
        hrx::GetRxContactFromCommData(cp, st);
        if (!st.IsCommDecode) StopOnReport(QStringLiteral("GetRxContactFromCommData failed"));
        benchmark::DoNotOptimize(cp.RxContacts[0].Code);
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DecodeRxContacts)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keys with many repeats, as the database's IDs of both call types give them.
std::pair<std::vector<int64_t>, std::vector<int32_t>> Keys(int n) {
    std::mt19937 rng(11);
    std::vector<int64_t> keys(static_cast<size_t>(n));
    std::vector<int32_t> records(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        keys[size_t(i)] = hrx::IdKey(rng() % uint32_t(n / 2 + 1), i % 2);
        records[size_t(i)] = i;
    }
    return {keys, records};
}

void BM_IndexSort(benchmark::State& state) {
    const auto [keys, records] = Keys(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto k = keys;
        auto r = records;
        state.ResumeTiming();
        hrx::SortIdKeys(k, r);
        benchmark::DoNotOptimize(k.data());
    }
}
BENCHMARK(BM_IndexSort)->Arg(5000)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

// The radio's own sort, for comparison only.
void BM_SelectionSort(benchmark::State& state) {
    const auto [keys, records] = Keys(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto k = keys;
        auto r = records;
        state.ResumeTiming();
        const size_t n = k.size();
        for (size_t p = 0; p + 1 < n; ++p) {
            size_t best = p;
            for (size_t q = p + 1; q < n; ++q)
                if (k[q] < k[best]) best = q;
            std::swap(k[p], k[best]);
            std::swap(r[p], r[best]);
        }
        benchmark::DoNotOptimize(k.data());
    }
}
BENCHMARK(BM_SelectionSort)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    hrx::SetReportSink(StopOnReport);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
