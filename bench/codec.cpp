// Encoding a full codeplug into the radio memory image and decoding it back: the computing
// part of every write to and read from the radio, without the serial transfer. The codeplug
// holds 4000 used channels, 10,000 used digital contacts and every other list the codec
// carries at its largest count, with values the radio accepts. Each row shows the time and
// the process's peak resident memory so far.
//
// The first rows choose the codeplug alone; the *WithDatabases rows are a whole transfer
// that also chooses both databases (CommObj {1, 1, 1}): 500,000 used received contacts and
// 64,000 used NXDN received contacts, encoded and decoded in their own phases as the link
// runs them. The database encoder and decoder alone, and how its index sort scales, are in
// rxcontacts.cpp.

#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"
#include "files/defaultimage.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kilobytes
}

// A reported message would mean the codec refused the codeplug: the numbers would not
// measure a whole transfer, so the run stops.
void StopOnReport(const QString& text) {
    std::fprintf(stderr, "codec reported: %s\n", qPrintable(text));
    std::exit(1);
}

// Names in Latin and Chinese script by turns.
QString Name(const char* latin, int k) {
    return k % 2 ? QStringLiteral("名字%1").arg(k)
                 : QString::fromLatin1(latin) + QString::number(k);
}

// Every list the codec carries, filled on top of the defaults; the option area keeps its
// defaults. Frequencies are whole 10 Hz units inside the common bands.
void FillForTheRadio(hrx::Codeplug& cp) {
    for (int i = 0; i < hrx::ChannelCount; ++i) {
        hrx::ChannelData& c = cp.ChannelData[i];
        c.Valid = 1;
        c.RX_Fre = double(13600000 + int64_t(i % 2 ? i : i + 29000) * 1250) / 100000.0;
        c.Offset_Fre = double((i % 50) * 100000) / 100000.0;
        c.Type = i % 4, c.Power = (i / 4) % 4, c.WN = (i / 16) % 2;
        c.Enc_CTCSS = int16_t(i % 51), c.Dec_CTCSS = int16_t((i + 7) % 51);
        c.Call_ID = i * 2;
        c.ScanList = int16_t(i % 250);
        c.CC = int16_t(i % 16), c.Slot = i % 2;
        c.Name.set(Name("Channel ", i));
    }
    for (int i = 0; i < cp.SelfCodeData.size(); ++i) {
        cp.SelfCodeData[i].Valid = 1;
        cp.SelfCodeData[i].Code = 1000000 + i;
        cp.SelfCodeData[i].Name.set(Name("Radio ID ", i));
    }
    for (int z = 0; z < cp.zones.size(); ++z) {
        hrx::zones& zone = cp.zones[z];
        zone.Valid = 1;
        zone.CH_Count = hrx::ZoneMemberCount;
        for (int k = 0; k < hrx::ZoneMemberCount; ++k)
            zone.CH_Index[k] = int16_t((z * 16 + k) % hrx::ChannelCount);
        zone.CurWorkCH = zone.CurWorkCH_Sub = zone.CH_Index[0];
        zone.ZoneName.set(Name("Zone ", z));
    }
    for (int i = 0; i < cp.Amdata.size(); ++i) {
        cp.Amdata[i].Valid = 1;
        cp.Amdata[i].RxFre = 0.53 + i * 0.009;
        cp.Amdata[i].Name.set(Name("AM ", i));
    }
    for (int z = 0; z < cp.AMZoneDatas.size(); ++z) {
        hrx::AMZoneDatas& zone = cp.AMZoneDatas[z];
        zone.Valid = 1;
        zone.count = zone.count1 = hrx::AmZoneMemberCount;
        for (int k = 0; k < hrx::AmZoneMemberCount; ++k)
            zone.CH_Index[k] = zone.CH_Scan[k] = int16_t((z + k) % cp.Amdata.size());
        zone.ZoneName.set(Name("AM zone ", z));
    }
    for (int i = 0; i < cp.CommunicationUnit.size(); ++i) {
        hrx::CommunicationUnit& u = cp.CommunicationUnit[i];
        u.Valid = 1;
        u.Num = 8;
        u.CallID.set(QString::number(10000000 + i));
        u.CBName.set(Name("Unit ", i));
    }
    for (int i = 0; i < cp.SMSData.size(); ++i) {
        cp.SMSData[i].Valid = 1;
        cp.SMSData[i].Context.set(Name("Message ", i).repeated(8));
    }
    for (int i = 0; i < cp.Fmdata.size(); ++i) {
        cp.Fmdata[i].Valid = 1;
        cp.Fmdata[i].RxFre = 76.0 + i * 0.1;
        cp.Fmdata[i].Name.set(Name("FM ", i));
    }
    for (int i = 0; i < hrx::ContactCount; ++i) {
        hrx::Contacts& c = cp.Contacts[i];
        c.Valid = 1;
        c.Call_Type = int16_t(i % 3 == 2 ? 1 : 0);
        c.Code = 2000000 + i;
        c.Name.set(QStringLiteral("Contact %1").arg(i));
        c.City.set(QStringLiteral("Town"));
    }
    for (int i = 0; i < cp.PrivateContacts.size(); ++i) {
        hrx::PrivateContacts& c = cp.PrivateContacts[i];
        c.Valid = 1;
        c.Code = i + 1;
        c.name.set(Name("NX ", i));
    }
}

// The two databases, used only by the *WithDatabases rows.
void FillDatabases(hrx::Codeplug& cp) {
    for (int i = 0; i < hrx::RxContactCount; ++i) {
        hrx::Contacts& r = cp.RxContacts[i];
        r.ID = i + 1;
        r.Valid = 1;
        r.Call_Type = int16_t(i % 2);
        r.Code = 3000000 + i;
        r.Name.set(Name("Callsign ", i));
        r.City.set(QStringLiteral("City"));
    }
    // The radio's used bitmap of the NXDN received contacts has entries 0 to 64007 only.
    for (int i = 0; i < 64000; ++i) {
        hrx::PrivateContacts& c = cp.PrivateRxContacts[i];
        c.Valid = 1;
        c.Code = 10000 + i;
        c.name.set(Name("NX rx ", i));
    }
}

hrx::Codeplug& Full() {
    static std::unique_ptr<hrx::Codeplug> cp = [] {
        auto c = std::make_unique<hrx::Codeplug>();
        hrx::BuildDefaultCodeplug(*c);
        FillForTheRadio(*c);
        FillDatabases(*c);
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
    st.CommObj = databases ? std::array<int16_t, 3>{1, 1, 1} : std::array<int16_t, 3>{0, 1, 0};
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
    hrx::ParseModelBandText();
    hrx::SetReportSink(StopOnReport);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
