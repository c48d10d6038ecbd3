// The CSV export of the received-contact database: 500,000 used records written as one CSV
// file, beside the sqlite3 shell writing the same rows with "-csv" from an on-disk table that
// the bench builds from the exported file. The ratio of the two times is the figure; the
// sqlite3 row is skipped when the shell is not on the PATH.

#include "exchange/csv/listwriter.h"

#include "core/records/codeplug.h"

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
    static const std::unique_ptr<hrx::Codeplug> cp = hrx::bench::FullRxContacts();
    return *cp;
}

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

void BM_ExportRxContacts(benchmark::State& state) {
    const hrx::Codeplug& cp = Full();
    const QString path = Folder().filePath(u"rx.csv"_s);
    for (auto _ : state) {
        const hrx::ExportResult r = hrx::ExportToFile(cp, RxContactsKind, path, {});
        if (!r.ok) state.SkipWithError(qPrintable(r.message));
    }
    state.counters["MB"] = double(QFile(path).size()) / 1e6;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ExportRxContacts)->Unit(benchmark::kMillisecond);

// The table holds the exported rows (header included as column names), made once.
bool MakeTable(const QString& shell, const QString& db) {
    if (QFile::exists(db)) return true;
    const QString csv = Folder().filePath(u"rx.csv"_s);
    if (!hrx::ExportToFile(Full(), RxContactsKind, csv, {}).ok) return false;
    QProcess p;
    p.start(shell, {db, u".mode csv"_s, u".import '%1' t"_s.arg(csv)});
    return p.waitForFinished(-1) && p.exitCode() == 0;
}

void BM_Sqlite3CsvRxContacts(benchmark::State& state) {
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
    const QString out = Folder().filePath(u"sqlite.csv"_s);
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(out);
        p.start(shell, {u"-csv"_s, u"-header"_s, db, u"SELECT * FROM t;"_s});
        if (!p.waitForFinished(-1) || p.exitCode() != 0) state.SkipWithError("sqlite3 failed");
    }
    state.counters["MB"] = double(QFile(out).size()) / 1e6;
}
BENCHMARK(BM_Sqlite3CsvRxContacts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
