// A codeplug write to an erased radio, then a read of it back, against the simulated radio
// on a pseudo-terminal paced at the wire speed (921600 baud 8N1, 1 ms turnaround by
// default). For each it prints the frames, the bytes each way, the least time the wire and
// the turnarounds need for them, the wall time measured and their ratio, and the program's
// own CPU time per frame (the thread's CPU time less the simulated radio's handlers), the
// codec's share of it and what is left without it, and the process's peak resident memory so
// far (after the read: the larger of the two runs). The codec's share is its encoders (write)
// or decoders (read) run once more on their own on the same codeplug and image, timed by the
// thread's CPU clock: what the link itself costs a frame is the rest, against a goal of 20 us.
// Beside it the floor the machine sets: a frame's bare system calls on a pseudo-terminal pair
// (the purge, the write, the two waits and the read the bench counts to the program), with no
// event loop and no program around them.
//
// What is transferred, by option (all three transfer choices each time):
//   (none)      the default codeplug with 2,000 received contacts and 1,000 NXDN received
//               contacts: the fixed ranges and both database phases, about a minute;
//   --codeplug  every list the codec carries at its largest count (radiofill.h), with the
//               same small databases: about 430,000 frames, some ten minutes;
//   --full      that and both databases full (500,000 and 64,000 records): millions of
//               frames, hours at wire speed.

#include "benchutil.h"
#include "radiofill.h"
#include "simradio.h"

#include "link/codeplugexchange.h"
#include "link/linkstate.h"

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"
#include "core/records/codeplug.h"
#include "core/records/fixedtext.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"
#include "files/defaultimage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

using namespace std::chrono;
using hrx::test::SimRadio;

namespace {

// The databases' sizes of the default run and of --full.
constexpr int QuickRxContacts = 2000;
constexpr int QuickNxdnRxContacts = 1000;
constexpr int FullRxContacts = 500000;
constexpr int FullNxdnRxContacts = 64000;

enum class Size { Quick, Codeplug, Full };

struct Options {
    Size size = Size::Quick;
    int rxContacts = QuickRxContacts;
    int nxdnRxContacts = QuickNxdnRxContacts;
    bool paced = true;
    int baud = 921600;
    microseconds turnaround{1000};
};

nanoseconds ThreadCpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return seconds(t.tv_sec) + nanoseconds(t.tv_nsec);
}

double Seconds(nanoseconds t) {
    return duration<double>(t).count();
}

// What the exchange reported, printed with its run.
QStringList& Reports() {
    static QStringList reports;
    return reports;
}

// What the link may cost a frame, the codec's work apart.
constexpr double LinkGoalMicroseconds = 20;

struct Run {
    bool ok = false;
    uint64_t frames = 0;
    uint64_t bytesToRadio = 0;
    uint64_t bytesFromRadio = 0;
    nanoseconds wall{0};
    nanoseconds programCpu{0};
    nanoseconds codecCpu{0};
};

// One exchange of `kind` against `radio` with the codec state `st`, its traffic counted from
// zero.
Run Exchange(SimRadio& radio, hrx::Codeplug& cp, hrx::CodecState& st, hrx::LinkState& link,
             hrx::ExchangeKind kind) {
    radio.frameCount = radio.bytesIn = radio.bytesOut = 0;
    radio.ownCpuTime = nanoseconds(0);
    radio.written.clear();
    radio.readAddresses.clear();

    st.CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1};
    hrx::CodeplugExchange ex(cp, st, link);
    // The radio's own password, as a user would type it.
    QObject::connect(&ex, &hrx::CodeplugExchange::passwordRequired, &ex, [&] {
        ex.ProvidePassword(hrx::CutNull(QString::fromLatin1(radio.bytes(0x4F80028, 4))), true);
    });
    QObject::connect(&ex, &hrx::CodeplugExchange::retryRequired, &ex, [&](const QString&) {
        std::fprintf(stderr, "the radio stopped answering\n");
        ex.ProvideRetry(false);
    });

    Run run;
    QEventLoop loop;
    QObject::connect(&ex, &hrx::CodeplugExchange::finished, &loop, [&](bool ok) {
        run.ok = ok;
        loop.quit();
    });
    const auto wallStart = steady_clock::now();
    const nanoseconds cpuStart = ThreadCpuNow();
    if (!ex.Start(kind, radio.slavePath())) return run;
    QMetaObject::invokeMethod(&ex, &hrx::CodeplugExchange::SendLinkCmd, Qt::QueuedConnection);
    loop.exec();
    run.wall = steady_clock::now() - wallStart;
    run.programCpu = ThreadCpuNow() - cpuStart - radio.ownCpuTime;
    run.frames = radio.frameCount;
    run.bytesToRadio = radio.bytesIn;
    run.bytesFromRadio = radio.bytesOut;
    return run;
}

// The encoders a write of every choice runs, in the exchange's order, on a copy of `source`.
nanoseconds EncodersCpu(const hrx::Codeplug& source) {
    auto cp = std::make_unique<hrx::Codeplug>(source);
    hrx::CodecState st;
    st.CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1};
    hrx::ClearCommData(st);
    const nanoseconds start = ThreadCpuNow();
    hrx::SetAllCommData(*cp, st);
    st.CommDataContact.clear();
    hrx::SetCommDataByRxContact(*cp, st);
    hrx::ArrangeContactLists(*cp, st);
    hrx::SetCommDataByNxdnRxContact(*cp, st);
    const nanoseconds spent = ThreadCpuNow() - start;
    if (!st.CommDataReady) std::fprintf(stderr, "the encoders refused the codeplug\n");
    return spent;
}

// The decoders a read of every choice runs on the image it brought, into a copy of `working`
// as the exchange decodes.
nanoseconds DecodersCpu(const hrx::Codeplug& working, hrx::CodecState& st) {
    auto fresh = std::make_unique<hrx::Codeplug>(working);
    st.IsCommDecode = true;
    const nanoseconds start = ThreadCpuNow();
    hrx::GetRxContactFromCommData(*fresh, st);
    if (st.IsCommDecode) hrx::GetNxdnRxContactFromCommData(*fresh, st);
    if (st.IsCommDecode) hrx::GetAllFromCommData(*fresh, st);
    const nanoseconds spent = ThreadCpuNow() - start;
    if (!st.IsCommDecode) std::fprintf(stderr, "the decoders refused the image\n");
    st.IsCommDecode = false;
    return spent;
}

// The thread's CPU time per frame of bare system calls on a fresh pseudo-terminal pair: what
// the bench counts to the program of a frame, less all the program's own work. The radio's
// side (its read and its reply) is left out as the simulated radio's handlers are.
nanoseconds BareFrameCpu(int frames) {
    const int radio = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (radio < 0 || grantpt(radio) != 0 || unlockpt(radio) != 0) return nanoseconds(0);
    const int port = open(ptsname(radio), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios raw{};
    if (port < 0 || tcgetattr(port, &raw) != 0) return nanoseconds(0);
    cfmakeraw(&raw);
    tcsetattr(port, TCSANOW, &raw);
    const char frame[24] = {'W'};
    char reply[64];
    nanoseconds spent{0};
    for (int i = 0; i < frames; ++i) {
        nanoseconds start = ThreadCpuNow();
        tcflush(port, TCIOFLUSH);
        if (write(port, frame, sizeof frame) != ssize_t(sizeof frame)) break;
        pollfd toRadio{radio, POLLIN, 0};
        poll(&toRadio, 1, 1000);
        spent += ThreadCpuNow() - start;
        if (read(radio, reply, sizeof reply) <= 0 || write(radio, "\6", 1) != 1) break;
        start = ThreadCpuNow();
        pollfd toPort{port, POLLIN, 0};
        poll(&toPort, 1, 1000);
        if (read(port, reply, sizeof reply) <= 0) break;
        spent += ThreadCpuNow() - start;
    }
    close(port);
    close(radio);
    return spent / frames;
}

void Print(const char* what, const Run& run, const SimRadio& radio, const Options& options) {
    const nanoseconds wire = radio.wireTime(run.bytesToRadio + run.bytesFromRadio);
    const nanoseconds best =
        wire + (options.paced ? radio.turnaround * run.frames : nanoseconds(0));
    std::printf("%s: %s\n", what, run.ok ? "ok" : "FAILED");
    std::printf("  frames sent            %llu\n", static_cast<unsigned long long>(run.frames));
    std::printf("  bytes to the radio     %llu\n",
                static_cast<unsigned long long>(run.bytesToRadio));
    std::printf("  bytes from the radio   %llu\n",
                static_cast<unsigned long long>(run.bytesFromRadio));
    std::printf("  wire time at best      %.3f s (bytes %.3f s + turnarounds %.3f s)\n",
                Seconds(best), Seconds(wire), Seconds(best - wire));
    std::printf("  wall time              %.3f s\n", Seconds(run.wall));
    if (best.count() > 0)
        std::printf("  wall / best            %.2f\n", Seconds(run.wall) / Seconds(best));
    if (run.frames > 0) {
        const auto perFrame = [&](nanoseconds t) { return Seconds(t) * 1e6 / double(run.frames); };
        std::printf("  program CPU per frame  %.1f us (%.3f s in all)\n", perFrame(run.programCpu),
                    Seconds(run.programCpu));
        std::printf("  of which the codec     %.1f us (%.3f s in all)\n", perFrame(run.codecCpu),
                    Seconds(run.codecCpu));
        std::printf("  without the codec      %.1f us per frame, goal <= %.0f us\n",
                    perFrame(run.programCpu - run.codecCpu), LinkGoalMicroseconds);
        std::printf("  bare system calls      %.1f us per frame (the pseudo-terminal alone)\n",
                    Seconds(BareFrameCpu(20000)) * 1e6);
    }
    std::printf("  peak memory so far     %.1f MB\n", hrx::bench::PeakMegabytes());
    if (!Reports().isEmpty())
        std::printf("  messages               %s\n", qPrintable(Reports().join(u" | ")));
    Reports().clear();
    std::fflush(stdout);
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(a, "--codeplug") == 0) {
            options.size = Size::Codeplug;
        } else if (std::strcmp(a, "--full") == 0) {
            options.size = Size::Full;
            options.rxContacts = FullRxContacts;
            options.nxdnRxContacts = FullNxdnRxContacts;
        } else if (std::strcmp(a, "--unpaced") == 0) {
            options.paced = false;
        } else if (std::strcmp(a, "--baud") == 0 && hasValue) {
            options.baud = std::atoi(argv[++i]);
        } else if (std::strcmp(a, "--turnaround-us") == 0 && hasValue) {
            options.turnaround = microseconds(std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr,
                         "usage: %s [--codeplug | --full] [--unpaced] [--baud N] "
                         "[--turnaround-us N]\n"
                         "  --codeplug  every list full, small databases (some ten minutes)\n"
                         "  --full      every list and both databases full (hours)\n"
                         "  --unpaced   replies at once: the program's own speed\n",
                         argv[0]);
            return false;
        }
    }
    return options.baud > 0 && options.turnaround.count() >= 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    QCoreApplication app(argc, argv);
    // A fresh per-user folder: no "Default.ini" of the user's shapes the defaults.
    QTemporaryDir userDir;
    qputenv("HRX_USER_DIR", userDir.path().toUtf8());
    hrx::ProgramState program;
    hrx::ParseModelBandText(program);
    hrx::SetReportSink([](const QString& text) { Reports() << text; });

    static const char* const sizeText[] = {
        "the default codeplug with small databases (about a minute paced); --codeplug for "
        "every list full (some ten minutes), --full for the databases full too (hours)",
        "every list at its largest count with small databases (some ten minutes paced)",
        "fully populated: every list and both databases full (hours paced)",
    };
    std::printf("codeplug: %s\n", sizeText[int(options.size)]);
    std::printf("databases: %d received contacts, %d NXDN received contacts\n", options.rxContacts,
                options.nxdnRxContacts);
    if (options.paced)
        std::printf("radio: paced at %d baud 8N1, %lld us turnaround\n", options.baud,
                    static_cast<long long>(options.turnaround.count()));
    else
        std::printf("radio: unpaced (replies at once)\n");
    std::fflush(stdout);

    auto source = std::make_unique<hrx::Codeplug>();
    hrx::BuildDefaultCodeplug(*source);
    if (options.size != Size::Quick) hrx::bench::FillForTheRadio(*source);
    hrx::bench::FillDatabases(*source, options.rxContacts, options.nxdnRxContacts);

    SimRadio radio;
    if (!radio.isOpen()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    radio.keepFrames = false;
    radio.paced = options.paced;
    radio.baud = options.baud;
    radio.turnaround = options.turnaround;
    radio.bandCode = program.CodeplugBandCode;
    hrx::LinkState link;

    // The encoders run on the codeplug as it was before the write arranged its lists.
    const nanoseconds encoders = EncodersCpu(*source);
    hrx::CodecState writeState;
    Run write = Exchange(radio, *source, writeState, link, hrx::ExchangeKind::Write);
    write.codecCpu = encoders;
    Print("write to an erased radio", write, radio, options);
    if (!write.ok) return 1;

    auto back = std::make_unique<hrx::Codeplug>();
    hrx::BuildDefaultCodeplug(*back);
    const auto before = std::make_unique<hrx::Codeplug>(*back);
    hrx::CodecState readState;
    Run read = Exchange(radio, *back, readState, link, hrx::ExchangeKind::Read);
    read.codecCpu = DecodersCpu(*before, readState);
    Print("read of it back", read, radio, options);
    return write.ok && read.ok ? 0 : 1;
}
