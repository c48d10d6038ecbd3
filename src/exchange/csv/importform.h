#pragma once
// The import dialog without its widgets: one row per list kind with the path of the file to
// read, the import of the rows that hold a path, and the import of a list set. A run reads
// every file into the import buffers first; the codeplug takes them only when every file was
// read, so a refused row or a bad line leaves it as it was. The dialog asks the questions,
// shows the progress and the messages this returns.

#include "importapply.h"
#include "listimport.h"
#include "listkind.h"
#include "listrows.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace hrx {

struct ImportOutcome {
    bool applied = false; // the files reached the codeplug: the dialog closes
    QString message;      // what was imported, what was not, and why
    // Offer the conflict report (its lines) before the dialog goes on.
    bool offerConflicts = false;
    QStringList conflictLines;
    bool complete = false; // applied, and no file was passed over
};

class ImportForm : public ListRows {
public:
    // `settings` are the shell's: the files' code page, SameName, the switches, NXDN.
    // The title is T 29100, the list-set caption T 29101.
    explicit ImportForm(const CsvSettings& settings) : ListRows(settings, 29100, 29101) {}

    QString importCaption() const; // T 29102
    // The open-dialog filters of a row ("Channels (*.CSV)", and for the two contact lists the
    // downloaded lists too).
    QStringList fileFilters(ListKind kind) const;
    // Asked before the conflict report is shown.
    QString conflictQuestion() const;

    // True while a run reads its files: a second run is refused.
    bool running() const { return running_; }

    // Reads every row whose path is not empty, in kind order, then applies them. A run that
    // runs out of memory imports nothing and says so.
    ImportOutcome importFiles(Codeplug& cur, ImportQuestions& questions, ImportProgress& progress);
    // Reads the list set at `path` and every file it names, then applies them.
    ImportOutcome importListSet(Codeplug& cur, const QString& path, ImportQuestions& questions,
                                ImportProgress& progress);

    // The field conversions and the after-import pass a run uses (the tests give their own).
    using ApplyFunction = std::function<void(Codeplug&, ImportBuffers&, ListTexts&)>;
    void setFieldStore(ImportFieldStore store) { store_ = std::move(store); }
    void setApply(ApplyFunction apply) { apply_ = std::move(apply); }

private:
    ImportOutcome readFiles(Codeplug& cur, ImportQuestions& questions, ImportProgress& progress);
    ImportOutcome readListSet(Codeplug& cur, const QString& path, ImportQuestions& questions,
                              ImportProgress& progress);
    static ImportOutcome outOfMemory(ImportProgress& progress, const QString& text);
    ImportOutcome finish(Codeplug& cur, ListImport& run, const std::vector<ImportedFile>& files,
                         bool allRead, const QString& failure);
    QString fileLine(const ImportedFile& f) const;

    bool running_ = false;
    ImportFieldStore store_;
    ApplyFunction apply_ = ApplyImportedLists;
};

// The note the import command shows before the dialog, with OK and Cancel: CSV files move
// only between copies of the same program version.
QString ImportCompatibilityNote();

} // namespace hrx
