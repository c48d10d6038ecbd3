// The shell beside the least a Qt program can do, on the offscreen platform:
// - start-up to the shown main window: a process that starts, runs StartProgram and shows and
//   paints the main window, against a process that shows and paints one empty QTableView
//   (both are this program, started again with --child=shell or --child=minimal; the time
//   runs from the start of the process to its "shown" line);
// - switching the grid to a page of 20,000 used received contacts (the tree's page node)
//   against switching a stacked widget to a QTableView over a 20,000-row model, in process.
// Each pair runs in the same run, one after the other, and the ratio of their times is
// printed at the end: it is the figure, the absolute times depend on the machine.

#include "app/helptips.h"
#include "app/shellsettings.h"
#include "app/startup.h"
#include "app/ui/mainwindow.h"
#include "core/records/codeplug.h"
#include "core/records/globals.h"
#include "core/records/programstate.h"
#include "core/services/reporter.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int Width = 1280;
constexpr int Height = 900;
constexpr int PageRows = 20000;
constexpr int ContactView = 17;
constexpr int ContactColumns = 10;

void FreshStart() {
    hrx::Program() = hrx::ProgramState{};
    hrx::Shell() = hrx::ShellState{};
    hrx::HelpTips() = hrx::HelpTipStore{};
    hrx::StartProgram(hrx::Cur, hrx::Pre,
                      {QLocale(QLocale::English, QLocale::UnitedStates), false});
}

std::unique_ptr<hrx::MainWindow> ShownMainWindow() {
    auto window = std::make_unique<hrx::MainWindow>();
    window->resize(Width, Height);
    window->show();
    hrx::FinishStartup();
    window->repaint();
    return window;
}

void Show(QWidget& w) {
    w.resize(Width, Height);
    w.show();
    w.repaint();
}

// One start of this program in a child mode, timed to its "shown" line; the child's exit is
// not part of the time.
bool TimeChildStart(const char* mode, double& seconds) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    QByteArray out;
    while (!out.contains("shown\n")) {
        if (!child.waitForReadyRead(30000)) return false;
        out += child.readAllStandardOutput();
    }
    seconds = double(clock.nsecsElapsed()) / 1e9;
    child.closeWriteChannel();
    child.waitForFinished(30000);
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

void StartupPair(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        double seconds = 0;
        if (!TimeChildStart(mode, seconds)) {
            state.SkipWithError("the child did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupShell(benchmark::State& state) {
    StartupPair(state, "--child=shell");
}

void BM_StartupMinimal(benchmark::State& state) {
    StartupPair(state, "--child=minimal");
}

void FillContactPage() {
    for (int i = 0; i < PageRows; ++i) {
        hrx::Contacts& c = hrx::Cur.RxContacts[i];
        c.ID = i + 1;
        c.Valid = 1;
        c.Call_Type = int16_t(i % 2);
        c.Code = 4600000 + i;
        c.Name.set(u"Callsign %1"_s.arg(i + 1));
        c.City.set(u"City"_s);
        c.CallSign.set(u"BG%1"_s.arg(i % 10000));
    }
}

void BM_ContactPageShell(benchmark::State& state) {
    FreshStart();
    FillContactPage();
    auto window = ShownMainWindow();
    window->ShowListByData();
    for (auto _ : state) {
        state.PauseTiming();
        window->NodeClick(u"N0"_s); // the channels
        window->repaint();
        state.ResumeTiming();
        window->NodeClick(u"C170"_s);
        window->repaint();
    }
    if (hrx::Program().CurrentView != ContactView) state.SkipWithError("the page was not shown");
}

// Twenty thousand rows of short texts, the contact grid's width.
class PageModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : PageRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ContactColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return u"Text %1"_s.arg(index.row() + 1);
    }
};

void BM_ContactPageMinimal(benchmark::State& state) {
    QStackedWidget stack;
    auto* empty = new QTableView(&stack);
    auto* page = new QTableView(&stack);
    PageModel model;
    page->setModel(&model);
    stack.addWidget(empty);
    stack.addWidget(page);
    Show(stack);
    for (auto _ : state) {
        state.PauseTiming();
        stack.setCurrentWidget(empty);
        stack.repaint();
        state.ResumeTiming();
        stack.setCurrentWidget(page);
        stack.repaint();
    }
}

BENCHMARK(BM_StartupShell)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StartupMinimal)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ContactPageShell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContactPageMinimal)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console rows, and the ratio of each shell row to its minimal partner after them.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> pairs[] = {
            {"BM_StartupShell", "BM_StartupMinimal"},
            {"BM_ContactPageShell", "BM_ContactPageMinimal"},
        };
        std::printf("\n%-22s %12s %12s %8s\n", "shell / minimal", "shell ms", "minimal ms",
                    "ratio");
        for (const auto& [shell, minimal] : pairs) {
            const auto s = seconds_.find(Name(shell));
            const auto m = seconds_.find(Name(minimal));
            if (s == seconds_.end() || m == seconds_.end() || m->second <= 0) continue;
            std::printf("%-22s %12.2f %12.2f %8.1f\n", shell + 3, s->second, m->second,
                        s->second / m->second);
        }
    }

private:
    std::string Name(const char* base) const {
        for (const char* suffix : {"/manual_time", "/real_time"})
            if (seconds_.count(std::string(base) + suffix)) return std::string(base) + suffix;
        return base;
    }
    std::map<std::string, double> seconds_;
};

// The offscreen platform says this on every resize of a shown window.
QtMessageHandler StandardHandler = nullptr;

void QuietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(u"propagateSizeHints"_s)) return;
    if (StandardHandler) StandardHandler(type, context, text);
}

int RunChild(const QString& mode, int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> shown;
    if (mode == u"--child=shell"_s) {
        FreshStart();
        shown = ShownMainWindow();
    } else {
        auto view = std::make_unique<QTableView>();
        Show(*view);
        shown = std::move(view);
    }
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Nothing of the user's: settings and user files in a folder removed afterwards. The
    // children inherit the environment and leave the folder to the parent.
    std::unique_ptr<QTemporaryDir> user;
    if (qEnvironmentVariableIsEmpty("HRX_USER_DIR")) {
        user = std::make_unique<QTemporaryDir>();
        qputenv("HRX_USER_DIR", user->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", user->filePath(u"config"_s).toUtf8());
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            QDir().mkpath(user->filePath(u"runtime"_s));
            QFile::setPermissions(user->filePath(u"runtime"_s), QFileDevice::ReadOwner |
                                                                    QFileDevice::WriteOwner |
                                                                    QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", user->filePath(u"runtime"_s).toUtf8());
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    StandardHandler = qInstallMessageHandler(QuietSizeHints);
    hrx::SetReportSink(
        [](const QString& text) { std::fprintf(stderr, "reported: %s\n", qPrintable(text)); });
    if (argc >= 2 && QByteArray(argv[1]).startsWith("--child=")) {
        const QString mode = QString::fromLatin1(argv[1]);
        return RunChild(mode, 1, argv);
    }

    QApplication app(argc, argv);
    // The first window of a process loads fonts and styles: not part of the page figures.
    {
        QTableView warm;
        Show(warm);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
