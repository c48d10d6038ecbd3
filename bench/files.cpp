// Saving and opening a full codeplug file: every list at its largest count, with the half a
// million used records of the received-contact database. Opening is shown beside reading the
// file's bytes alone, so the share of parsing over raw I/O shows in one run. The file was
// just written, so its bytes come from the page cache: this is the floor of the raw read.
// Each row shows the time and the process's peak resident memory so far.
//
// Every large buffer is taken from the system afresh, as the open takes its image: the
// allocator is told not to keep freed large blocks for reuse, so reading the bytes pays for
// its new pages like the open and the save do. The warm row reads into one buffer kept
// across iterations, for comparison.

#include "bodycodeplugs.h"

#include "files/container.h"
#include "files/defaultimage.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include "benchutil.h"

#include <QFile>
#include <QTemporaryDir>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

using hrx::bench::PeakMegabytes;

// The goal: opening and saving within five times reading the same bytes. The rows leave their
// mean seconds here for the summary after them.
constexpr double Goal = 5;
double SaveSeconds = 0, BytesSeconds = 0, OpenSeconds = 0;

[[noreturn]] void Stop(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::exit(1);
}

// The English edition packs the digital contacts, as the body round trips do.
const hrx::PackOptions Options{.englishEdition = true, .nxdnEnabled = true};

hrx::Codeplug& Full() {
    static std::unique_ptr<hrx::Codeplug> cp = [] {
        auto c = std::make_unique<hrx::Codeplug>();
        hrx::BuildDefaultCodeplug(*c);
        hrx::test::FillCodeplug(*c, hrx::test::FillSize::Full);
        return c;
    }();
    return *cp;
}

// The body, as the save writes it: the file is its tag, its length, the body and the tag
// again, each written to the file as it stands.
QByteArray SaveBody(hrx::Codeplug& cp) {
    QByteArray body;
    const hrx::BodyError error = hrx::PackFileData(cp, Options, body);
    if (!error.ok()) Stop(hrx::DescribeBodyError(error));
    return body;
}

QString& FilePath() {
    static QString path;
    return path;
}

// The saved file, written once for the reading rows.
const QString& SavedFile() {
    QString& path = FilePath();
    if (path.isEmpty()) {
        path = qEnvironmentVariable("HRX_USER_DIR") + QStringLiteral("/full.rdt");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(hrx::BuildContainer(hrx::OwnFileTag, SaveBody(Full()))) < 0)
            Stop(QStringLiteral("cannot write ") + path);
    }
    return path;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Stop(QStringLiteral("cannot read ") + path);
    return file.readAll();
}

// PackFileData, in memory.
void BM_PackFileData(benchmark::State& state) {
    hrx::Codeplug& cp = Full();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const QByteArray file = SaveBody(cp);
        SaveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    SaveSeconds /= double(state.iterations());
    state.counters["body_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_PackFileData)->Unit(benchmark::kMillisecond)->Iterations(3);

// The file's bytes alone.
void BM_ReadFileBytes(benchmark::State& state) {
    const QString& path = SavedFile();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const QByteArray bytes = ReadBytes(path);
        BytesSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(bytes.constData());
    }
    BytesSeconds /= double(state.iterations());
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same bytes into one buffer whose pages were taken before.
void BM_ReadFileBytesWarm(benchmark::State& state) {
    QFile file(SavedFile());
    if (!file.open(QIODevice::ReadOnly)) Stop(QStringLiteral("cannot read ") + file.fileName());
    QByteArray buffer(file.size(), '\0');
    for (auto _ : state) {
        file.seek(0);
        if (file.read(buffer.data(), buffer.size()) != buffer.size())
            Stop(QStringLiteral("short read"));
        benchmark::DoNotOptimize(buffer.constData());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReadFileBytesWarm)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening from disk: the raw read, then the open road on the bytes. The counters split one
// iteration into the two and give their ratio.
void BM_ReadCodeplugFile(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const QString& path = SavedFile();
    double readSeconds = 0, parseSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const QByteArray bytes = ReadBytes(path);
        const auto t1 = Clock::now();
        const hrx::OpenedFile opened = hrx::ReadCodeplugFile(bytes, "CP1252");
        const auto t2 = Clock::now();
        if (!opened.ok) Stop(opened.message);
        if (opened.image->RxContacts[hrx::RxContactCount - 1].Valid != 1)
            Stop(QStringLiteral("the received contacts did not come back"));
        benchmark::DoNotOptimize(opened.image->RxContacts[0].Code);
        readSeconds += std::chrono::duration<double>(t1 - t0).count();
        parseSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    OpenSeconds = (readSeconds + parseSeconds) / n;
    state.counters["read_ms"] = readSeconds / n * 1000.0;
    state.counters["parse_ms"] = parseSeconds / n * 1000.0;
    state.counters["parse/read"] = parseSeconds / readSeconds;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReadCodeplugFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A fixed threshold: blocks of a megabyte and more come from the system and go back to it
    // when freed, rather than the allocator raising the threshold and reusing them.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    // A fresh per-user folder: no "Default.ini" of the user's shapes the defaults; the saved
    // file goes there too.
    QTemporaryDir userDir;
    qputenv("HRX_USER_DIR", userDir.path().toUtf8());
    hrx::ParseModelBandText(hrx::Program());
    hrx::SetReportSink([](const QString& text) { Stop(text); });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (BytesSeconds > 0) {
        std::printf("\n%-26s %10s %8s %8s\n", "against reading the bytes", "ms", "ratio", "goal");
        for (const auto& [name, seconds] : {std::pair{"save (PackFileData)", SaveSeconds},
                                            std::pair{"open (ReadCodeplugFile)", OpenSeconds}})
            if (seconds > 0)
                std::printf("%-26s %10.1f %8.1f %5s%.0f\n", name, seconds * 1000,
                            seconds / BytesSeconds, "<= ", Goal);
        std::printf("%-26s %10.1f\n", "reading the bytes", BytesSeconds * 1000);
    }
    return 0;
}
