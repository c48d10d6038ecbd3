#pragma once
// The app-data export: the whole working codeplug as the JSON files of the file set beside a
// ".LSTJ" list file that names them, through a fresh in-memory database; the two contact
// files, which may hold half a million rows, are written straight from the records with the
// same bytes.
//
// The export reads the codeplug only. The files and the list replace the earlier ones together,
// once every one is complete (WholeFileSet), the list last. It stops at the first failure (a
// table that cannot be filled, a file that cannot be created or written) and says which file
// and why; every earlier file is then left as it was.

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

namespace hrx::appdata {

// The boxes of the dialog's frame "Option Encryption Export ": which key tables are written.
struct KeyBoxes {
    bool arc4 = false;   // "ARC4s.json"
    bool aes = false;    // "EMG_Code32s.json"
    bool common = false; // "EMG_Codes.json"
    bool nxdn = false;   // "NXDN_EMG_Codes.json" and "NXDN_EMG_Code_List.json"
};

// What the export shows while it runs; the default shows nothing.
class ExportProgress {
public:
    virtual ~ExportProgress() = default;
    // The bar's value and maximum of the file set's rows and the contact phases.
    virtual void setValue(int) {}
    virtual void setMaximum(int) {}
    // Lets the window process its pending events `times` times.
    virtual void processEvents(int /*times*/) {}
    // A file was written and listed: `written` of the `total` files the boxes let through.
    // Rises by one per file, so that a window can show how far the whole export is.
    virtual void fileWritten(int /*written*/, int /*total*/) {}
};

struct ExportOutcome {
    bool ok = false;
    QString message;    // "Export Data to App is Ok", or "export data error" and what failed
    QStringList listed; // the files written, in order: the names the list holds when ok
};

ExportOutcome ExportAppData(const Codeplug& cp, int bandCode, const QString& listPath,
                            const KeyBoxes& boxes, ExportProgress& progress);

} // namespace hrx::appdata
