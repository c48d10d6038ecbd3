// The shell beside the least a Qt program can do, on the offscreen platform:
// - start-up to the shown main window: a program that runs StartProgram and shows and paints
//   the main window (bench_shellwindow), against one that shows and paints one empty
//   QTableView (bench_minimalwindow), both built beside this one. The two are started in
//   turn, several times each, so that a machine busier at one moment weighs on both; the
//   time runs from the start of the process to its "shown" line, the median start of each is
//   the figure, and each one's resident memory a second after that is printed beside the goal;
//   --earlier=<program> starts an earlier build's bench_shellwindow in the same turns, so that
//   a change's before and after come from one run;
// - switching the grid to a page of 20,000 used received contacts (the tree's page node)
//   against switching a stacked widget to a QTableView over a 20,000-row model, in process.
// The ratio of each pair's times is printed: it is the figure, the absolute times depend on
// the machine.

#include "app/ui/mainwindow.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/services/reporter.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/shellsettings.h"
#include "shell/startup.h"

#include "benchchild.h"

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

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using hrx::bench::WindowHeight;
using hrx::bench::WindowWidth;

// The goals: start-up within 1.5 times the minimal program's, and memory after it.
constexpr double StartupGoal = 1.5;
constexpr double MemoryGoalMB = 150;
constexpr int Starts = 21; // of each program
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
    window->resize(WindowWidth, WindowHeight);
    window->show();
    hrx::FinishStartup();
    hrx::bench::WaitUntilPainted(*window);
    return window;
}

void Show(QWidget& w) {
    w.resize(WindowWidth, WindowHeight);
    w.show();
    hrx::bench::WaitUntilPainted(w);
}

// One start of a child program, timed to its "shown" line; the second it then settles and
// its exit are not part of the time.
bool TimeChildStart(const QString& program, double& seconds, double& residentMB) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {});
    QByteArray out;
    while (!out.contains("shown\n")) {
        if (!child.waitForReadyRead(30000)) return false;
        out += child.readAllStandardOutput();
    }
    seconds = double(clock.nsecsElapsed()) / 1e9;
    if (!child.waitForFinished(30000)) return false;
    out += child.readAllStandardOutput();
    const qsizetype at = out.indexOf("rss ");
    if (at < 0) return false;
    residentMB = out.mid(at + 4).trimmed().toDouble() / 1024.0;
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

struct StartFigures {
    std::vector<double> ms;
    double residentMB = 0; // the last start's
    double median() const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

// Starts the programs in turn and prints their median starts, the ratio and the memory.
bool TimeStartups(const QString& earlierShell) {
    const QString dir = QCoreApplication::applicationDirPath();
    StartFigures shell, minimal, earlier;
    std::vector<std::pair<QString, StartFigures*>> programs = {
        {dir + u"/bench_shellwindow"_s, &shell}, {dir + u"/bench_minimalwindow"_s, &minimal}};
    if (!earlierShell.isEmpty()) programs.emplace_back(earlierShell, &earlier);
    for (int i = 0; i < Starts; ++i) {
        for (const auto& [program, figures] : programs) {
            double seconds = 0, mb = 0;
            if (!TimeChildStart(program, seconds, mb)) {
                std::fprintf(stderr, "%s did not show its window\n", qPrintable(program));
                return false;
            }
            figures->ms.push_back(seconds * 1000);
            figures->residentMB = mb;
        }
    }
    const double ratio = shell.median() / minimal.median();
    std::printf("start-up, the median of %d starts each\n", Starts);
    std::printf("%-30s %10s %12s %8s %8s\n", "", "shell", "minimal", "ratio", "goal");
    std::printf("%-30s %10.2f %12.2f %8.2f %8s\n", "to the shown window, ms", shell.median(),
                minimal.median(), ratio, "<= 1.5");
    std::printf("%-30s %10.1f %12.1f %8s %8s\n", "resident MB after 1 s", shell.residentMB,
                minimal.residentMB, "", "<= 150");
    if (!earlierShell.isEmpty())
        std::printf("%-30s %10.2f %12s %8.2f   (%.1f MB)\n", "the earlier shell, ms",
                    earlier.median(), "", earlier.median() / minimal.median(), earlier.residentMB);
    if (ratio > StartupGoal) std::printf("  start-up is above its goal\n");
    if (shell.residentMB > MemoryGoalMB) std::printf("  memory is above its goal\n");
    std::printf("\n");
    return true;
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

BENCHMARK(BM_ContactPageShell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContactPageMinimal)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console rows, and the ratio of the shell's page switch to its minimal partner after them.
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
        const auto s = seconds_.find(Name("BM_ContactPageShell"));
        const auto m = seconds_.find(Name("BM_ContactPageMinimal"));
        if (s == seconds_.end() || m == seconds_.end() || m->second <= 0) return;
        std::printf("\n%-22s %12s %12s %8s\n", "shell / minimal", "shell ms", "minimal ms",
                    "ratio");
        std::printf("%-22s %12.2f %12.2f %8.1f\n", "ContactPageShell", s->second, m->second,
                    s->second / m->second);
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

    QApplication app(argc, argv);
    // The first window of a process loads fonts and styles: not part of the page figures.
    {
        QTableView warm;
        Show(warm);
    }

    // Our own argument first: the benchmark library refuses the ones it does not know.
    QString earlierShell;
    const QByteArray earlierFlag = "--earlier=";
    for (int i = 1; i < argc; ++i) {
        if (!QByteArray(argv[i]).startsWith(earlierFlag)) continue;
        earlierShell = QString::fromLocal8Bit(argv[i] + earlierFlag.size());
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        break;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!TimeStartups(earlierShell)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
