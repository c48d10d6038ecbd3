#pragma once
// The export dialog without its widgets: one row per list kind with the path to write it to,
// the export of the rows that hold a path, and the export of a whole list set. The dialog
// asks the questions and shows the messages this returns.

#include "listkind.h"
#include "listrows.h"
#include "listwriter.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace hrx {

class Questions;

struct ExportOutcome {
    bool ok = true;  // every file written: the dialog closes
    QString message; // "Export Complete!", or what failed: a line per file, with the reason
};

class ExportForm : public ListRows {
public:
    // `settings` are the shell's: the files' code page, SameName, the switches, NXDN.
    // The title is T 29130, the list-set caption T 29131.
    explicit ExportForm(const CsvSettings& settings) : ListRows(settings, 29130, 29131) {}

    QString exportCaption() const; // T 29132
    // The note that some files hold the radio password or encryption codes in clear.
    QString secretsNote() const;
    // The save-dialog filter of a row.
    QString fileFilter(ListKind kind) const;
    // Asked before an existing file is chosen for a row (Yes keeps the path, No empties it).
    QString overwriteQuestion(const QString& path) const;

    // Whether to go on when the export would not keep texts whole: of the rows whose path is not
    // empty, or of every kind (a list set). True when nothing is lost or the user says OK.
    bool mayExport(const Codeplug& cp, Questions& ask) const;
    bool mayExportListSet(const Codeplug& cp, Questions& ask) const;

    // Writes every row whose path is not empty, in kind order.
    ExportOutcome exportFiles(const Codeplug& cp) const;
    // Writes the list set at `path` with every kind under its default name.
    ExportOutcome exportListSet(const Codeplug& cp, const QString& path) const;
};

} // namespace hrx
