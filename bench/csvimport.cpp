// The CSV import of the received-contact database: 500,000 records exported to one CSV file,
// then imported into a fresh codeplug by the import dialog's run (buffers reset, file read and
// converted, buffers applied), beside the sqlite3 shell's ".import" of the same file into a
// table, in the same run. It prints both times and their ratio beside its goal, and the time
// of the reader alone (fields counted, not converted). The sqlite3 row is left out when the
// shell is not on the PATH.
//
// Usage: bench_csvimport [runs]   (default 3; the best run counts)

#include "exchange/csv/importform.h"
#include "exchange/csv/listwriter.h"

#include "core/records/codeplug.h"

#include "benchutil.h"
#include "rxcontactsfill.h"
#include "shellreference.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using hrx::bench::Best;

namespace {

constexpr int RxContactsKind = 15;

struct NoQuestions : hrx::ImportQuestions {
    bool askYesNo(const QString&) override { return false; }
    void tell(const QString&) override {}
};
struct NoProgress : hrx::ImportProgress {
    void reset() override {}
    void addStage(int) override {}
    void start(const QString&) override {}
    void step() override {}
    void nextStage() override {}
    void end() override {}
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir folder;
    const QString csv = folder.filePath(u"rx.csv"_s);
    {
        const auto source = hrx::bench::FullRxContacts();
        const hrx::ExportResult r = hrx::ExportToFile(*source, RxContactsKind, csv, {});
        if (!r.ok) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(r.message));
            return 1;
        }
    }
    std::printf("file: %d records, %.1f MB\n", hrx::RxContactCount,
                double(QFile(csv).size()) / 1e6);

    auto cur = std::make_unique<hrx::Codeplug>();
    NoQuestions questions;
    NoProgress progress;
    QString failure;
    const auto importWith = [&](hrx::ImportFieldStore store) {
        return [&, store] {
            hrx::ImportForm form({});
            if (store) form.setFieldStore(store);
            form.setPath(hrx::ListKind::RxContacts, csv);
            const hrx::ImportOutcome o = form.importFiles(*cur, questions, progress);
            if (!o.applied) failure = o.message;
            return o.applied;
        };
    };
    long long fields = 0;
    const double reader = Best(runs, importWith([&fields](hrx::ImportBuffers&, hrx::ListTexts&,
                                                          hrx::ListKind, int, int, const QString&) {
                                   ++fields;
                                   return QString();
                               }));
    std::printf("reader alone (fields counted, not converted): %.0f ms, %lld fields a run\n",
                reader, fields / runs);
    const double import = Best(runs, importWith({}));
    if (import < 0)
        std::printf("import: not measured, the import failed:\n%s\n", qPrintable(failure));
    else
        std::printf("import (read, converted, applied): %.0f ms\n", import);
    std::printf("peak memory: %.0f MB\n", hrx::bench::PeakMegabytes());

    const QString shell = hrx::bench::Sqlite3Shell();
    if (shell.isEmpty()) {
        std::printf("sqlite3 .import: not measured, the shell is not on the PATH\n");
        return 0;
    }
    const double sqlite = Best(runs, [&] {
        return hrx::bench::RunSqlite3(
            shell, {u":memory:"_s, u".mode csv"_s, u".import '%1' t"_s.arg(csv)});
    });
    if (sqlite < 0) {
        std::printf("sqlite3 .import: failed\n");
        return 0;
    }
    std::printf("sqlite3 .import: %.0f ms\n", sqlite);
    const double ours = import >= 0 ? import : reader;
    hrx::bench::PrintRatio(import >= 0 ? "import / sqlite3 .import"
                                       : "reader alone / sqlite3 .import",
                           ours, sqlite, 1.0);
    return 0;
}
