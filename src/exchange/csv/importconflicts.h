#pragma once
// The name and ID conflicts of a CSV import: while a file is read, every row is compared
// with the rows of the same import stored before it (a repeated channel; a radio ID, zone,
// scan list or contact name already imported; a contact ID already imported with the same
// call type). Each conflict adds a line to the report; the import asks its questions with
// GetImportConflictText and renames with uniqueName.
//
// The check reads the import's own record buffers, never the working lists.

#include "listkind.h"
#include "listtexts.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace hrx {

// The buffers an import fills before it stores them; a list left null has no conflicts.
struct ImportRecords {
    const FixedList<ChannelData, 4002>* channels = nullptr;
    // The contact name the import keeps beside each channel until names are resolved.
    const std::vector<QString>* channelContactNames = nullptr;
    const FixedList<SelfCodeData, 250>* radioIds = nullptr;
    const FixedList<zones, 250>* zoneList = nullptr;
    const FixedList<ScanList, 250>* scanLists = nullptr;
    const FixedList<Contacts, ContactCount>* contacts = nullptr;
};

enum class ConflictCase { None = 0, IdTaken = 1, NameTaken = 2, Rename = 3 };

struct Conflict {
    ConflictCase kind = ConflictCase::None;
    // The column whose text a rename replaces: the name (for a channel too, although the
    // channel's check runs on its slot column).
    int renameColumn = -1;
    explicit operator bool() const { return kind != ConflictCase::None; }
};

// Thrown for a colour-code text that is no number: an import error of the file.
struct ImportValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int MaxConflictLines = 10000;

class ImportConflicts {
public:
    ImportConflicts(ImportRecords records, const CsvSettings& settings)
        : records_(records), texts_(settings) {}

    // A new import: the report is emptied and the row values forgotten.
    void beginImport();
    // A new file of the import: the remembered values of its rows are forgotten, so that
    // nothing of one file's columns is compared with another file's rows.
    void beginFile();

    // Checks one field of the row that will take `row` (1-based), by the column id of the
    // kind's table. Called for every field of a row, in column order, before the row is
    // stored. Throws ImportValueError for a colour code that is no number. A call type is
    // read in `fileTexts`, the language of the file (the current one when none).
    Conflict check(ListKind kind, int row, int columnId, const QString& field,
                   ListTexts* fileTexts = nullptr);

    // A name that no record in use of the kind's buffer has: a number at the end replaced
    // by a counter from 1, the name shortened at the front when the counter does not fit.
    QString uniqueName(ListKind kind, const QString& name) const;
    bool isNameFree(ListKind kind, const QString& name) const;

    const QStringList& lines() const { return lines_; }

private:
    std::optional<int> findName(ListKind kind, const QString& name) const;
    std::optional<int> findChannel() const;
    Conflict report(ConflictCase c, ListKind kind, int row, int index, const QString& value,
                    int renameColumn);

    ImportRecords records_;
    ListTexts texts_;
    QStringList lines_;
    // The values of the row in progress, kept between the calls of its columns.
    QString channelName_;
    QString channelRxText_;
    QString channelContact_;
    int16_t channelCc_ = 0;
    int16_t channelSlot_ = 0;
    std::optional<int32_t> contactId_;
};

// The question texts: case 1 T 99007; 2 T 99008, CR LF, T 99010; 3 T 99008, CR LF, T 99009.
QString GetImportConflictText(ConflictCase c);

// 16 for the kinds whose names the check compares (0, 1, 2, 3 and 5), else 0.
int GetListNameWidth(ListKind kind);

// The texts of the report window.
struct ConflictReportTexts {
    QString title;  // T 29210
    QString header; // T 29211
    QString close;  // T 90002
};
ConflictReportTexts GetConflictReportTexts();

} // namespace hrx
