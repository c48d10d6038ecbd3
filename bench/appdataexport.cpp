// The app-data export of a full codeplug (500,000 received contacts in use, the rest the
// defaults) as the whole JSON file set, beside the sqlite3 shell writing the same received
// contacts with "-json" from an on-disk table that the bench builds once, both in the same
// run. The table holds what the export writes: the 18 members of each record of
// "RxContacts.json", as texts. It prints both times and their ratio beside its goal; the
// sqlite3 row is left out when the shell is not on the PATH.
//
// Usage: bench_appdataexport [runs] [used]   (default 3 runs, the best counts; used: the
// received contacts in use, default all 500,000, the rest left untouched)

#include "exchange/appdata/export/appdataexport.h"
#include "exchange/appdata/schema.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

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

std::unique_ptr<hrx::Codeplug> Full(int used) {
    std::unique_ptr<hrx::Codeplug> full = hrx::bench::FullRxContacts(used);
    auto c = std::make_unique<hrx::Codeplug>();
    hrx::InitCodeplugDefaults(*c);
    c->RxContacts = std::move(full->RxContacts);
    return c;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir folder;
    const int used =
        argc > 2 ? std::clamp(std::atoi(argv[2]), 0, hrx::RxContactCount) : hrx::RxContactCount;
    const std::unique_ptr<hrx::Codeplug> cp = Full(used);
    const QString list = folder.filePath(u"set.LSTJ"_s);
    hrx::appdata::ExportProgress quiet;
    QString failure;
    const double ours = Best(runs, [&] {
        const auto out = hrx::appdata::ExportAppData(*cp, 0, list, {true, true, true, true}, quiet);
        failure = out.message;
        return out.ok;
    });
    if (ours < 0) {
        std::printf("app-data export: failed: %s\n", qPrintable(failure));
        return 1;
    }
    std::printf("app-data export (RxContacts.json %.1f MB): %.0f ms\n",
                double(QFile(folder.filePath(u"RxContacts.json"_s)).size()) / 1e6, ours);
    std::printf("peak memory: %.0f MB\n", hrx::bench::PeakMegabytes());

    const QString shell = hrx::bench::Sqlite3Shell();
    if (shell.isEmpty()) {
        std::printf("sqlite3 -json: not measured, the shell is not on the PATH\n");
        return 0;
    }
    // The table holds the members of the export's own received-contact file.
    const QString db = folder.filePath(u"rx.db"_s);
    const QString out = folder.filePath(u"sqlite.json"_s);
    const bool table =
        hrx::bench::MakeSqlite3JsonTable(shell, db, folder.filePath(u"RxContacts.json"_s),
                                         hrx::appdata::FindTable(u"RxContacts"_s)->columnNames());
    const double sqlite = table ? Best(runs,
                                       [&] {
                                           return hrx::bench::RunSqlite3(
                                               shell, {u"-json"_s, db, u"SELECT * FROM t;"_s}, out);
                                       })
                                : -1;
    if (sqlite < 0) {
        std::printf("sqlite3 -json: failed\n");
        return 0;
    }
    std::printf("sqlite3 -json of the same 18 columns (%.1f MB): %.0f ms\n",
                double(QFile(out).size()) / 1e6, sqlite);
    hrx::bench::PrintRatio("app-data export / sqlite3 -json 18 cols", ours, sqlite, 1.0);
    return 0;
}
