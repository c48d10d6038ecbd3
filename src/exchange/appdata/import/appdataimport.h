#pragma once
// The app-data import: a ".LSTJ" list file and the JSON files it names, read back into a
// fresh copy of the working codeplug. The copy is handed over only when the whole set was
// read; on any failure the caller keeps its codeplug as it was and gets what failed.
//
// Only the file names of the set are opened, from the list file's folder (never a path the
// list makes up, nor a link that leads out of the folder); other list lines are passed over.
// The set merges over the copy: a record or field no line names keeps its value. A line the
// JSON reader does not take is reported (its own message box) and applies nothing; the import
// goes on with the next line. A value that does not convert ends its line without a word.

#include "exchange/appdata/export/appdataexport.h"

#include "core/records/codeplug.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace hrx::appdata {

struct ImportError {
    QString file; // the list file or the JSON file
    int line = 0; // from 1; 0 for the file as a whole
    QString text; // the reader's error text, or what failed

    // "import data error", then the file, the line and the text.
    QString message() const;
};

// A line the JSON reader did not take, as its message box shows it.
struct LineReport {
    QString file;
    int line = 0;             // from 1
    QString title;            // "Parsing Error(s) " for the reader's error text; else empty
    QString text;             // the box's text, naming the file and the line
    bool information = false; // the box shows the information icon
};

struct ImportOutcome {
    std::unique_ptr<Codeplug> codeplug; // the imported copy; null on failure
    std::optional<ImportError> error;
    std::vector<LineReport> reports; // in the order the lines were read
    bool ok() const { return codeplug != nullptr; }
};

// The bar of the dialog, as the export drives it.
using ImportProgress = ExportProgress;

ImportOutcome ImportAppData(const Codeplug& working, const QString& listPath,
                            ImportProgress& progress);

} // namespace hrx::appdata
