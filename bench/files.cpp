// Saving and opening a full codeplug file: every list at its largest count, with the half a
// million used records of the received-contact database. Opening is shown beside reading the
// file's bytes alone, and saving beside writing them, so the share of the program's own work
// over raw I/O shows in one run. The file was just written, so its bytes come from the page
// cache: this is the floor of the raw read. The save is the program's whole save (the
// packing, the file written through a temporary one that replaces the target); writing the
// bytes is the same durable write of the same file's bytes without the packing: a temporary
// file beside the target, written, flushed to the disk with fdatasync, renamed over it.
// Each row shows the time and the process's peak resident memory so far.
//
// Every large buffer is taken from the system afresh, as the open takes its image: the
// allocator is told not to keep freed large blocks for reuse, so reading the bytes pays for
// its new pages like the open and the save do. The warm row reads into one buffer kept
// across iterations, for comparison.

#include "bodycodeplugs.h"

#include "files/container.h"
#include "files/defaultimage.h"
#include "files/fileimage.h"
#include "files/packedcontacts.h"
#include "files/textloss.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include "benchutil.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

using hrx::bench::PeakMegabytes;

// The goals: opening within nine times reading the same bytes, saving within twice writing
// them durably, the look for texts the file cannot keep whole (which the save command makes
// first) within the time of the save itself: both read every record, the save on its threads,
// the look in parts side by side. The rows leave their best iteration's seconds here for the
// summary after them: on a loaded machine the best of each side is the steadiest ratio.
constexpr double OpenGoal = 9;
constexpr double SaveGoal = 2;
constexpr double ScanGoal = 1;
double BlockPackSeconds = 0, BlockUnpackSeconds = 0;
double ScanSeconds = 0;
double PackSeconds = 0, SaveSeconds = 0, WriteSeconds = 0, BytesSeconds = 0, OpenSeconds = 0;

// Keeps the shorter of `best` (0: none yet) and `seconds`.
void KeepBest(double& best, double seconds) {
    if (best == 0 || seconds < best) best = seconds;
}

[[noreturn]] void Stop(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::exit(1);
}

// What the program reported since the last look: the save says "File saved.", anything else
// stops the run.
QStringList& Reported() {
    static QStringList texts;
    return texts;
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
        KeepBest(PackSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    state.counters["body_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_PackFileData)->Unit(benchmark::kMillisecond)->Iterations(3);

// The converters alone: the received contacts' block packed into a body whose room is taken,
// and unpacked into records whose memory is taken, so that neither row pays for new pages.
void BM_PackReceivedContacts(benchmark::State& state) {
    const auto& db = Full().RxContacts;
    const std::span<const hrx::Contacts> list(db.data(), db.size());
    for (auto _ : state) {
        hrx::BodyWriter w("CP1252");
        w.File_Set_Byte(0);
        const auto t0 = std::chrono::steady_clock::now();
        hrx::WritePackedContactBlock(w, list);
        KeepBest(BlockPackSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!w.ok()) Stop(hrx::DescribeBodyError(w.error()));
        benchmark::DoNotOptimize(w.bytes().constData());
    }
}
BENCHMARK(BM_PackReceivedContacts)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UnpackReceivedContacts(benchmark::State& state) {
    const auto& db = Full().RxContacts;
    hrx::BodyWriter w("CP1252");
    hrx::WritePackedContactBlock(w, std::span<const hrx::Contacts>(db.data(), db.size()));
    const QByteArray block = w.take();
    std::vector<hrx::Contacts> list(std::size_t(db.size()));
    for (auto _ : state) {
        hrx::BodyReader r(block, "CP1252");
        const auto t0 = std::chrono::steady_clock::now();
        hrx::ReadPackedContactBlock(r, list);
        KeepBest(BlockUnpackSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!r.ok() || list.back().Valid != 1) Stop(QStringLiteral("the block did not read back"));
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_UnpackReceivedContacts)->Unit(benchmark::kMillisecond)->Iterations(5);

// The program's save of the working copy and the file image of the full codeplug, both set
// up before the clock starts.
void BM_SaveFileData(benchmark::State& state) {
    const QString path = qEnvironmentVariable("HRX_USER_DIR") + QStringLiteral("/saved.rdt");
    for (auto _ : state) {
        state.PauseTiming();
        auto cur = std::make_unique<hrx::Codeplug>(Full());
        auto pre = std::make_unique<hrx::Codeplug>(Full());
        Reported().clear();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const bool saved = hrx::SaveFileData(path, *cur, *pre, Options, hrx::PackFileData,
                                             [](const QString&) { return false; });
        KeepBest(SaveSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!saved || Reported() != QStringList{QStringLiteral("File saved.")})
            Stop(QStringLiteral("the save failed: ") + Reported().join(u" | "));
        state.PauseTiming();
        cur.reset();
        pre.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_SaveFileData)->Unit(benchmark::kMillisecond)->Iterations(5);

// The look over every text of the full codeplug, in a code page whose characters take two
// bytes, before the save command saves.
void BM_FindTextLosses(benchmark::State& state) {
    const hrx::Codeplug& cp = Full();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const hrx::TextLosses losses =
            hrx::FindTextLosses(cp, "CP936", hrx::TextWrite::FileFields, Options.englishEdition);
        KeepBest(ScanSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(losses.count);
        state.counters["texts_lost"] = double(losses.count);
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_FindTextLosses)->Unit(benchmark::kMillisecond)->Iterations(5);

// The file's bytes alone.
void BM_ReadFileBytes(benchmark::State& state) {
    const QString& path = SavedFile();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const QByteArray bytes = ReadBytes(path);
        KeepBest(BytesSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The saved file's bytes written durably beside it, as the save writes its file: a temporary
// file, written, flushed with fdatasync, renamed over the target.
void BM_WriteFileBytes(benchmark::State& state) {
    const QByteArray bytes = ReadBytes(SavedFile());
    const QString path = qEnvironmentVariable("HRX_USER_DIR") + QStringLiteral("/copy.rdt");
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".part";
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool written = fd >= 0;
        for (qsizetype at = 0; written && at < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + at, std::size_t(bytes.size() - at));
            written = n > 0;
            at += written ? n : 0;
        }
        written = written && ::fdatasync(fd) == 0;
        if (fd >= 0) written = ::close(fd) == 0 && written;
        if (!written || ::rename(temporary.constData(), target.constData()) != 0)
            Stop(QStringLiteral("cannot write ") + path);
        KeepBest(WriteSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_WriteFileBytes)->Unit(benchmark::kMillisecond)->Iterations(5);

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

// The band limits of the default band, as the program holds them after start-up.
const hrx::BandLimits& Limits() {
    static const hrx::BandLimits limits = [] {
        hrx::BandLimits l;
        hrx::ParseModelBandText(l);
        return l;
    }();
    return limits;
}

// Opening from disk: the raw read, then the open path on the bytes. The counters split one
// iteration into the two and give their ratio.
void BM_ReadCodeplugFile(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const QString& path = SavedFile();
    double readSeconds = 0, parseSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const QByteArray bytes = ReadBytes(path);
        const auto t1 = Clock::now();
        const hrx::OpenedFile opened = hrx::ReadCodeplugFile(bytes, "CP1252", Limits());
        const auto t2 = Clock::now();
        if (!opened.ok) Stop(opened.message);
        if (opened.image->RxContacts[hrx::RxContactCount - 1].Valid != 1)
            Stop(QStringLiteral("the received contacts did not come back"));
        benchmark::DoNotOptimize(opened.image->RxContacts[0].Code);
        readSeconds += std::chrono::duration<double>(t1 - t0).count();
        parseSeconds += std::chrono::duration<double>(t2 - t1).count();
        KeepBest(OpenSeconds, std::chrono::duration<double>(t2 - t0).count());
    }
    const double n = double(state.iterations());
    state.counters["read_ms"] = readSeconds / n * 1000.0;
    state.counters["parse_ms"] = parseSeconds / n * 1000.0;
    state.counters["parse/read"] = parseSeconds / readSeconds;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReadCodeplugFile)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    hrx::SetReportSink([](const QString& text) {
        if (text != QStringLiteral("File saved.")) Stop(text);
        Reported() << text;
    });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto row = [](const char* name, double seconds, double reference, double goal) {
        if (seconds > 0 && reference > 0)
            std::printf("%-32s %10.1f %10.1f %8.2f %5s%.0f\n", name, seconds * 1000,
                        reference * 1000, seconds / reference, "<= ", goal);
    };
    std::printf("\n%-32s %10s %10s %8s %8s\n", "", "ms", "reference", "ratio", "goal");
    row("open (read + ReadCodeplugFile)", OpenSeconds, BytesSeconds, OpenGoal);
    row("save (SaveFileData)", SaveSeconds, WriteSeconds, SaveGoal);
    if (ScanSeconds > 0 && SaveSeconds > 0)
        std::printf("%-32s %10.1f %10.1f %8.2f %5s%.0f\n", "text-loss look (FindTextLosses)",
                    ScanSeconds * 1000, SaveSeconds * 1000, ScanSeconds / SaveSeconds,
                    "<= ", ScanGoal);
    const auto alone = [](const char* name, double seconds) {
        if (seconds > 0) std::printf("%-32s %10.1f\n", name, seconds * 1000);
    };
    alone("packing alone (PackFileData)", PackSeconds);
    alone("received contacts packed", BlockPackSeconds);
    alone("received contacts unpacked", BlockUnpackSeconds);
    std::printf("references: reading the file's bytes into new memory, writing them durably "
                "(temporary file, write, fdatasync, rename)\n");
    return 0;
}
