#pragma once
// The app-data import: a ".LSTJ" list file and the JSON files it names, read back into a
// fresh copy of the working codeplug. The copy is handed over only when the whole set was
// read; on any failure the caller keeps its codeplug as it was and gets what failed.
//
// Only the file names of the set are opened, from the list file's folder (never a path the
// list makes up, nor a link that leads out of the folder); other list lines are passed over.
// The set merges over the copy: a record or field no file names keeps its value.
//
// A record file is one JSON array of records in any layout (one record per line as the export
// writes it, pretty-printed, or on one line), in UTF-8 or in the code page
// (core/services/filetext.h). A file that is no such array, or that has elements and no record
// among them, refuses the set; an empty file or an empty array is an empty table. A record the
// JSON reader does not take is reported (its own message box, naming the line it starts on)
// and applies nothing; the import goes on with the next one. A value that does not convert
// ends its record without a word.

#include "exchange/appdata/export/appdataexport.h"

#include "core/records/codeplug.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace hrx::appdata {

struct ImportError {
    QString file; // the list file or the JSON file
    int line = 0; // from 1 (where the failing record or text starts); 0 for the file as a whole
    QString text; // the reader's error text, or what failed

    // "import data error", then the file, the line and the text.
    QString message() const;
};

// A record the JSON reader did not take, as its message box shows it.
struct LineReport {
    QString file;
    int line = 0;             // the line it starts on, from 1
    QString title;            // "Parsing Error(s) " for the reader's error text; else empty
    QString text;             // the box's text, naming the file and the line
    bool information = false; // the box shows the information icon
};

struct ImportOutcome {
    std::unique_ptr<Codeplug> codeplug; // the imported copy; null on failure
    std::optional<ImportError> error;
    std::vector<LineReport> reports; // in the order the records were read
    bool ok() const { return codeplug != nullptr; }
};

// The bar of the dialog, as the export drives it.
using ImportProgress = ExportProgress;

ImportOutcome ImportAppData(const Codeplug& working, const QString& listPath,
                            ImportProgress& progress);

} // namespace hrx::appdata
