// hrx_simradio: the simulated radio as a program of its own, to point the programming
// software at by hand. It prints the path of its pseudo-terminal and answers on it until it
// is stopped (Ctrl+C or a kill), keeping its memory in a dump file when asked to.
//
//   hrx_simradio --codeplug my.rdt           a radio that holds that codeplug
//   hrx_simradio --image radio.img --save radio.img
//   hrx_simradio --paced --turnaround-us 1000

#include "simradio.h"

#include "files/container.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The self-pipe that carries a stop signal into the event loop: the handler writes to [1], and a
// QSocketNotifier in main watches [0]. It is global because a signal handler takes no context
// argument.
int StopPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls, stdio and allocation are not allowed, so it does nothing
// but write(2), which is async-signal-safe. The dump is saved later by main, in ordinary context.
void OnStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(StopPipe[1], &byte, 1);
}

// Does not return, so callers go on without a check of their own. std::exit does not unwind main's
// locals, and no dump is saved on this path.
void Fail(const QString& text) {
    std::fprintf(stderr, "hrx_simradio: %s\n", qPrintable(text));
    std::exit(1);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(path + u": "_s + file.errorString());
    return file.readAll();
}

// QSaveFile writes to a temporary file and commit() puts it in place, so a save that fails leaves
// the previous dump whole. That matters when --image and --save name the same file. The failure is
// printed here; the caller only decides the exit code.
bool SaveDump(const hrx::test::SimRadio& radio, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(radio.saveImage()) < 0 || !file.commit()) {
        std::fprintf(stderr, "hrx_simradio: %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

// The radio's memory as a write of the whole codeplug file would leave it; its band becomes
// the radio's band. `limits` are those a sibling model's file is read with.
int LoadCodeplugFile(hrx::test::SimRadio& radio, const QString& path,
                     const hrx::BandLimits& limits) {
    const QByteArray bytes = ReadFile(path);
    hrx::OpenedFile opened = hrx::ReadCodeplugFile(bytes, "CP1252", limits);
    if (!opened.ok) Fail(path + u": "_s + opened.message);
    // The encoder has already printed its reason through the report sink, which main must
    // therefore install first.
    if (!radio.loadCodeplug(*opened.image)) Fail(path + u": the codeplug cannot be encoded"_s);
    return opened.band;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"hrx_simradio"_s);
    hrx::SetReportSink(
        [](const QString& text) { std::fprintf(stderr, "hrx_simradio: %s\n", qPrintable(text)); });

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"A simulated radio on a pseudo-terminal, for trying the programming software by hand."_s);
    parser.addHelpOption();
    const QCommandLineOption codeplug(u"codeplug"_s,
                                      u"Start with the memory a write of this codeplug file "
                                      u"(.rdt) leaves, and its band."_s,
                                      u"file"_s);
    const QCommandLineOption image(u"image"_s, u"Start with the memory of this dump."_s, u"file"_s);
    const QCommandLineOption save(u"save"_s,
                                  u"Keep the memory in this dump after every transfer and at "
                                  u"the end."_s,
                                  u"file"_s);
    const QCommandLineOption password(u"password"_s, u"The radio's password (up to 4 bytes)."_s,
                                      u"text"_s);
    const QCommandLineOption band(u"band"_s, u"The band code the radio reports."_s, u"code"_s);
    const QCommandLineOption model(u"model"_s, u"The model the radio reports."_s, u"text"_s,
                                   u"HRX-5N3"_s);
    const QCommandLineOption version(u"version"_s, u"The version the radio reports."_s, u"text"_s,
                                     u"V100"_s);
    const QCommandLineOption noNxdn(u"no-nxdn"_s, u"Report NXDN as not available."_s);
    const QCommandLineOption echo(u"echo"_s, u"Echo every frame before the reply."_s);
    const QCommandLineOption paced(u"paced"_s, u"Answer at wire speed."_s);
    const QCommandLineOption baud(u"baud"_s, u"The wire speed of --paced (921600)."_s, u"rate"_s,
                                  u"921600"_s);
    const QCommandLineOption turnaround(u"turnaround-us"_s,
                                        u"The pause before each reply of --paced (1000)."_s,
                                        u"microseconds"_s, u"1000"_s);
    parser.addOptions({codeplug, image, save, password, band, model, version, noNxdn, echo, paced,
                       baud, turnaround});
    parser.process(app);
    // Both fill the memory: the image would replace what the codeplug left there, while the
    // codeplug's band stayed.
    if (parser.isSet(codeplug) && parser.isSet(image))
        Fail(u"--codeplug and --image exclude each other"_s);

    hrx::ProgramState program;
    hrx::ParseModelBandText(program);
    hrx::test::SimRadio radio;
    if (!radio.isOpen()) Fail(u"no pseudo-terminal could be opened"_s);
    // The tool may run for hours, and only the frame count is used below, which is kept either
    // way.
    radio.keepFrames = false;
    radio.model = parser.value(model).toLatin1();
    radio.version = parser.value(version).toLatin1();
    radio.nxdn = !parser.isSet(noNxdn);
    radio.echo = parser.isSet(echo);
    radio.paced = parser.isSet(paced);
    bool numbers = true;
    // Gathers failures in `numbers` so that one check covers all numeric options. "96x" fails
    // toInt, and -5 parses but is refused as negative; either leaves `numbers` false for good.
    const auto number = [&](const QCommandLineOption& option) {
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        numbers = numbers && ok && value >= 0;
        return value;
    };
    // Rate and turnaround count only with --paced. At the defaults the 16-byte identify reply
    // takes 160 bits / 921600, about 174 µs, after a pause of 1000 µs.
    radio.baud = number(baud);
    radio.turnaround = std::chrono::microseconds(number(turnaround));
    if (parser.isSet(codeplug))
        radio.bandCode = LoadCodeplugFile(radio, parser.value(codeplug), program);
    if (parser.isSet(image) && !radio.loadImage(ReadFile(parser.value(image))))
        Fail(parser.value(image) + u": not a radio memory dump"_s);
    // After the codeplug, so that an explicit --band wins over the file's band.
    if (parser.isSet(band)) radio.bandCode = number(band);
    if (!numbers || radio.baud == 0) Fail(u"--baud, --turnaround-us and --band take numbers"_s);
    // Must follow the loading above, since loadImage replaces the whole memory and would take the
    // password with it.
    if (parser.isSet(password)) radio.setPassword(parser.value(password).toLatin1());

    const QString dump = parser.value(save);
    // Connected before the progress line below. Slots run in connection order, so the save has
    // been tried by the time "transfer ended" is printed. Its result does not affect the exit
    // code.
    if (!dump.isEmpty())
        QObject::connect(&radio, &hrx::test::SimRadio::transferEnded, &app,
                         [&] { SaveDump(radio, dump); });
    QObject::connect(&radio, &hrx::test::SimRadio::transferEnded, &app, [&] {
        std::printf("transfer ended: %llu frames so far, %zu lines held\n",
                    static_cast<unsigned long long>(radio.frameCount), radio.lines().size());
        std::fflush(stdout);
    });

    // Pipe and notifier come before the handlers, which write to StopPipe[1]. A signal that
    // arrives before exec() leaves its byte in the pipe, and the loop quits as soon as it starts.
    if (::pipe(StopPipe) != 0) Fail(u"no pipe for the stop signals"_s);
    QSocketNotifier stop(StopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    // The first line on stdout is the path, which a parent process reads to find the device. It is
    // flushed because stdout to a pipe is block buffered, and printed after the handlers are in
    // place, so a reader may send SIGTERM at once and still get the final save.
    std::printf("%s\n", qPrintable(radio.slavePath()));
    std::fflush(stdout);
    const int result = app.exec();
    // Also catches memory no transfer has saved, such as a freshly loaded codeplug or password. A
    // failure here turns the exit code to 1.
    if (!dump.isEmpty() && !SaveDump(radio, dump)) return 1;
    return result;
}
