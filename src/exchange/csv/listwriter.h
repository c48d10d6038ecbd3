#pragma once
// Writing the CSV list files: the header and data lines of a kind, one kind to one file, and
// a list set (a ".LST" file naming one CSV file per kind, beside it in the same folder).
//
// Files are 8-bit text in the settings' code page (the system's) with CR LF line ends. The
// export reads the codeplug only. A file replaces the earlier one at its path only once it is
// complete: one that fails, or whose writing is cut off, leaves the earlier file as it was. A
// failure is returned as the message to show, which names the file and why it failed.

#include "listkind.h"
#include "listtexts.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace hrx {

// The header line of a kind without its line end; "" for a number outside 0-37.
QString GetListHeaderLine(int kind, const CsvSettings& settings);
QString GetListHeaderLine(ListKind kind, ListTexts& texts);
// The data line of row `row` (1-based, within the kind's row count) without its line end;
// "" when the row's record is not written. Throws RowError for a record that cannot be
// written.
QString GetListRowLine(const Codeplug& cp, ListKind kind, int row, ListTexts& texts);

struct ExportResult {
    bool ok = true;
    QString message; // the text to show when not ok
    bool operator==(const ExportResult&) const = default;
};

// Writes one CSV list file (an existing file is replaced). A failure's message is
// "ExportToFileError---<kind>--<path>", then ": " and the reason unless the kind is unknown.
ExportResult ExportToFile(const Codeplug& cp, int kind, const QString& path,
                          const CsvSettings& settings);

struct ListSetEntry {
    int kind = 0;
    QString fileName; // a bare file name, relative to the folder of the ".LST" file
    bool operator==(const ListSetEntry&) const = default;
};
using ListSetTable = std::vector<ListSetEntry>;

// One entry per kind 0-37, named after the kind's button caption without "&" and blanks,
// with ".CSV" appended. The name is made safe: no folder separators, no "..", no characters
// a file name cannot hold; an empty name becomes "List" and the kind, and a name that an
// earlier entry already took gets the kind appended.
ListSetTable BuildListSetTable();
// The file name of a caption, made safe as BuildListSetTable says (without uniqueness).
QString SafeListFileName(const QString& caption, int kind);

// The bytes of the list-set file: the entry count, then one line per entry (kind, comma and
// the quoted file name).
QByteArray ListSetFileBytes(const ListSetTable& table, const QByteArray& codePage);

struct ListExportResult {
    bool listFileOk = true;
    // When the list-set file itself failed: "ExportToFileListError--<path>: <reason>".
    QString listFileMessage;
    QStringList failedEntries; // the message of every entry that failed
    bool ok() const { return listFileOk && failedEntries.isEmpty(); }
};

// Writes every entry's CSV file into the folder of `path`, then the list-set file at `path`,
// as one set (WholeFileSet): the files take the place of the earlier ones together, once
// every one is written. A failing entry is reported and the next one written, and every file
// of the set is then left as it was; a list-set file that cannot be made stops before the
// first entry.
ListExportResult ExportList(const Codeplug& cp, const ListSetTable& table, const QString& path,
                            const CsvSettings& settings);

} // namespace hrx
