#pragma once
// The reading of list files into the import buffers of one run: CSV list files, contact lists
// downloaded from a web service (".cgi"), headerless received-contact files in the fixed
// seven-field layout, and list sets (".LST"). The run never writes the codeplug: the caller
// applies the buffers (ApplyImportedLists) only when every file was read.
//
// Everything a run remembers (the field conversions' buffers, the column map of the file
// being read, the conflict state and the duplicate-name answer) lives in the ListImport
// object; questions and progress go through interfaces that the import dialog implements.

#include "csvline.h"
#include "importbuffers.h"
#include "importconflicts.h"
#include "importtext.h"
#include "listkind.h"
#include "listtexts.h"

#include "core/records/codeplug.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace hrx {

// The conversion of one field into the buffers; StoreListField (importfields.h) by default.
// An empty result means stored; otherwise the message of the refused field.
using ImportFieldStore = std::function<QString(ImportBuffers&, ListTexts&, ListKind, int row,
                                               int columnId, const QString& text)>;

// What an import asks while it reads.
class ImportQuestions {
public:
    virtual ~ImportQuestions() = default;
    // Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // A message with an OK button.
    virtual void tell(const QString& text) = 0;
};

// The staged progress display of a run: one stage per file, one step per row.
class ImportProgress {
public:
    virtual ~ImportProgress() = default;
    virtual void reset() = 0;
    virtual void addStage(int steps) = 0;
    virtual void start(const QString& text) = 0;
    virtual void step() = 0;
    virtual void nextStage() = 0;
    virtual void end() = 0;
};

enum class ImportFileOutcome {
    Read,        // the file is in the buffers
    Skipped,     // a kind this program does not know: the file is not opened, and the run
                 // goes on
    NotAccepted, // its header is not accepted: nothing of the file is imported; a run of
                 // single files goes on, a list set is refused
    Refused,     // a row was refused over a conflict (or No to the duplicate-name question)
    Failed,      // the file cannot be read, or a line of it is bad
};

struct ImportFileResult {
    ImportFileOutcome outcome = ImportFileOutcome::Read;
    int rows = 0;    // data rows read
    QString message; // not Read: what happened, with the file and the line
    QString note;    // Read: lines beyond the list's rows that were not read
    // The run of single files goes on after the file.
    bool goesOn() const {
        return outcome == ImportFileOutcome::Read || outcome == ImportFileOutcome::Skipped ||
               outcome == ImportFileOutcome::NotAccepted;
    }
    // Nothing of the file was imported, and the run went on.
    bool skipped() const {
        return outcome == ImportFileOutcome::Skipped || outcome == ImportFileOutcome::NotAccepted;
    }
};

struct ImportedFile {
    int kind = 0;
    QString path;
    ImportFileResult result;
};

struct ListSetResult {
    bool ok = false;
    QString message; // the list file's own failure (cannot be read, bad entry, unsafe path)
    std::vector<ImportedFile> files; // the entries read, the failing one last
};

class ListImport {
public:
    // `settings` are the shell's (code page, SameName, extended switches) for the whole run.
    ListImport(const Codeplug& cur, ImportQuestions& questions, ImportProgress& progress,
               const CsvSettings& settings, ImportFieldStore store = {});
    ~ListImport();
    ListImport(const ListImport&) = delete;
    ListImport& operator=(const ListImport&) = delete;

    // A new run: the conflict state and report are cleared and the buffers start again from
    // the codeplug.
    void begin();

    // Reads one file of a kind (0-37) into the buffers; its progress stage is finished when
    // the file held fewer rows than the list. A header that is not accepted passes the file
    // over ("ImportFromFileError---" with the kind, the path, the line and why): its kind is
    // not imported.
    ImportFileResult importFile(int kind, const QString& path);
    // Reads a list set and every file it names, in order, until the first that fails or
    // whose header is not accepted: a set is read whole or refused (only an entry of a kind
    // this program does not know is passed over). The names are taken from the folder of the
    // list file and must stay inside it.
    ListSetResult importList(const QString& path);

    ImportBuffers& buffers() { return *buffers_; }
    // True when the conflict report is to be offered: a row was refused over a conflict, or
    // the duplicate-name question was asked.
    bool conflictsToReport() const { return conflictStopShown_ || duplicateNameAsked_; }
    const QStringList& conflictLines() const { return conflicts_.lines(); }
    ListTexts& texts() { return texts_; }

private:
    struct File;
    ImportFileResult readFile(File& f);
    ImportFileResult readCsv(File& f);
    ImportFileResult readDownloaded(File& f);
    ImportFileResult readFixedLayout(File& f);
    // A language a header may be written in (0 the current one) and the code page its files
    // are in.
    struct HeaderLanguage {
        int language;
        QByteArray codePage;
    };
    std::vector<HeaderLanguage> headerLanguages() const;
    // The texts of a language (0 the current one), read once per run.
    ListTexts& textsOf(int language);
    // Maps the header at `line` in the first language whose captions it has, and reads the
    // rest of the file in that language's code page; an error text when none has them.
    QString readHeader(File& f, ImportTextFile::Line& line, SplitLine& split, qsizetype limit);
    // The header's fields mapped to column ids; an error text when it is not accepted.
    QString mapHeader(File& f, const QStringList& fields);
    // A header not accepted: the file is passed over with its message.
    ImportFileResult headerRefused(File& f, const QString& what);
    // Whether most fields of the line that hold something are captions of the file's kind
    // (the row number's among them).
    bool isHeaderLine(File& f, const QString& line);
    // The line at `line`'s number read again, and the file from there on, in `codePage`; false
    // when the file cannot be read again.
    bool readAgainIn(File& f, const QByteArray& codePage, ImportTextFile::Line& line,
                     qsizetype limit);
    void setDefaultContactColumns(File& f);
    // One data row of `fields` at the line counter; an error text (or Refused) when refused.
    ImportFileResult storeRow(File& f, QStringList& fields, bool conflictPass);
    QString lineError(const File& f, const QString& what) const;

    const Codeplug& cur_;
    ImportQuestions& questions_;
    ImportProgress& progress_;
    ImportFieldStore store_;
    std::unique_ptr<ImportBuffers> buffers_;
    ListTexts texts_;
    std::array<std::unique_ptr<ListTexts>, 7> languageTexts_; // by language, 1-6
    ImportConflicts conflicts_;
    bool conflictStopShown_ = false;
    bool duplicateNameAsked_ = false;
    enum class DuplicateNames {
        Undecided,
        Rename,
        Keep
    } duplicateNames_ = DuplicateNames::Undecided;
};

// The row (1-based) a row-number field gives for a kind: a number from 1 to the kind's row
// count (rounded, halves to even), for the hot keys first the key whose name it is; -1 when
// it gives none.
int GetImportRowIndex(ListKind kind, const QString& text);

// The file a list-set entry names: `name` taken from the folder of `listFile`, as its
// canonical path when it exists. Empty, with `error` set, when the name, or the file it leads
// to through links, lies outside that folder, or when it names something other than a file.
QString ResolveListSetPath(const QString& listFile, const QString& name, QString* error);

} // namespace hrx
