// The CSV export of the received-contact database: 500,000 used records written as one CSV
// file, beside the sqlite3 shell writing the same rows with "-csv" from an on-disk table that
// the bench builds from the exported file, both in the same run. It prints both times and
// their ratio beside its goal; the sqlite3 row is left out when the shell is not on the PATH.
//
// Usage: bench_csvexport [runs] [used]   (default 3 runs, the best counts; used: the records in
// use, default all 500,000, the rest left untouched)

#include "exchange/csv/listwriter.h"

#include "core/records/codeplug.h"

#include "benchutil.h"
#include "rxcontactsfill.h"
#include "shellreference.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using hrx::bench::Best;

namespace {

constexpr int RxContactsKind = 15;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir folder;
    const QString csv = folder.filePath(u"rx.csv"_s);
    const int used =
        argc > 2 ? std::clamp(std::atoi(argv[2]), 0, hrx::RxContactCount) : hrx::RxContactCount;
    const std::unique_ptr<hrx::Codeplug> cp = hrx::bench::FullRxContacts(used);
    QString failure;
    const double ours = Best(runs, [&] {
        const hrx::ExportResult r = hrx::ExportToFile(*cp, RxContactsKind, csv, {});
        failure = r.message;
        return r.ok;
    });
    if (ours < 0) {
        std::printf("export: failed: %s\n", qPrintable(failure));
        return 1;
    }
    std::printf("export of %d records (%.1f MB): %.0f ms\n", used, double(QFile(csv).size()) / 1e6,
                ours);
    std::printf("peak memory: %.0f MB\n", hrx::bench::PeakMegabytes());

    const QString shell = hrx::bench::Sqlite3Shell();
    if (shell.isEmpty()) {
        std::printf("sqlite3 -csv: not measured, the shell is not on the PATH\n");
        return 0;
    }
    const QString db = folder.filePath(u"rx.db"_s);
    const QString out = folder.filePath(u"sqlite.csv"_s);
    const double sqlite =
        hrx::bench::MakeSqlite3Table(shell, db, csv)
            ? Best(runs,
                   [&] {
                       return hrx::bench::RunSqlite3(
                           shell, {u"-csv"_s, u"-header"_s, db, u"SELECT * FROM t;"_s}, out);
                   })
            : -1;
    if (sqlite < 0) {
        std::printf("sqlite3 -csv: failed\n");
        return 0;
    }
    std::printf("sqlite3 -csv of the same rows (%.1f MB): %.0f ms\n",
                double(QFile(out).size()) / 1e6, sqlite);
    hrx::bench::PrintRatio("export / sqlite3 -csv", ours, sqlite, 1.0);
    return 0;
}
