// The app-data export of a full codeplug (500,000 received contacts in use, the rest the
// defaults) as the whole JSON file set, beside the sqlite3 shell writing the same received
// contacts with "-json" from an on-disk table that the bench builds once. The ratio of the
// two times is the figure; the sqlite3 row is skipped when the shell is not on the PATH.

#include "exchange/appdata/export/appdataexport.h"
#include "exchange/csv/listwriter.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

#include "benchutil.h"
#include "rxcontactsfill.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using hrx::bench::PeakMegabytes;

constexpr int RxContactsKind = 15;

hrx::Codeplug& Full() {
    static const std::unique_ptr<hrx::Codeplug> cp = [] {
        std::unique_ptr<hrx::Codeplug> full = hrx::bench::FullRxContacts();
        auto c = std::make_unique<hrx::Codeplug>();
        hrx::InitCodeplugDefaults(*c);
        c->RxContacts = std::move(full->RxContacts);
        return c;
    }();
    return *cp;
}

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

void BM_AppDataExportFull(benchmark::State& state) {
    const hrx::Codeplug& cp = Full();
    const QString list = Folder().filePath(u"set.LSTJ"_s);
    hrx::appdata::ExportProgress quiet;
    for (auto _ : state) {
        const auto out = hrx::appdata::ExportAppData(cp, 0, list, {true, true, true, true}, quiet);
        if (!out.ok) state.SkipWithError(qPrintable(out.message));
    }
    state.counters["rx_MB"] = double(QFile(Folder().filePath(u"RxContacts.json"_s)).size()) / 1e6;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_AppDataExportFull)->Unit(benchmark::kMillisecond);

// The table holds the received contacts (the CSV export's columns), made once.
bool MakeTable(const QString& shell, const QString& db) {
    if (QFile::exists(db)) return true;
    const QString csv = Folder().filePath(u"rx.csv"_s);
    if (!hrx::ExportToFile(Full(), RxContactsKind, csv, {}).ok) return false;
    QProcess p;
    p.start(shell, {db, u".mode csv"_s, u".import '%1' t"_s.arg(csv)});
    return p.waitForFinished(-1) && p.exitCode() == 0;
}

void BM_Sqlite3JsonRxContacts(benchmark::State& state) {
    const QString shell = QStandardPaths::findExecutable(u"sqlite3"_s);
    if (shell.isEmpty()) {
        state.SkipWithError("sqlite3 is not on the PATH");
        return;
    }
    const QString db = Folder().filePath(u"rx.db"_s);
    if (!MakeTable(shell, db)) {
        state.SkipWithError("the sqlite3 table could not be made");
        return;
    }
    const QString out = Folder().filePath(u"sqlite.json"_s);
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(out);
        p.start(shell, {u"-json"_s, db, u"SELECT * FROM t;"_s});
        if (!p.waitForFinished(-1) || p.exitCode() != 0) state.SkipWithError("sqlite3 failed");
    }
    state.counters["MB"] = double(QFile(out).size()) / 1e6;
}
BENCHMARK(BM_Sqlite3JsonRxContacts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
