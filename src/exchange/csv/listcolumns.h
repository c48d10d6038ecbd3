#pragma once
// The column tables of the CSV list files: one table per list kind, shared by the export
// and the import, so that the two cannot drift apart.
//
// A column has a stable id (the import's number of the column, the same whether optional
// columns are present or not), a caption (the header text in the current language, or a
// fixed text) and a formatter (the text of the column for one record). A kind adds which
// rows are written and how its lines end. Optional columns (the SameName columns, the
// contact columns of the extended-function switches) are left out of header and rows alike
// when their condition is off.

#include "listkind.h"
#include "listtexts.h"

#include "core/records/codeplug.h"

#include <QHash>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace hrx {

// What a formatter reads: the codeplug, the record's index (row - 1) and the texts of the
// export.
struct RowSource {
    const Codeplug& cp;
    int index;
    ListTexts& texts;
};

// Thrown by a formatter for a record that cannot be written: a member count beyond its
// table, a value beyond its 16-bit column. The export of that file stops with its message.
struct RowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ImportCell;

struct ListColumn {
    int id = -1;
    std::function<QString(ListTexts&)> caption;
    std::function<QString(const RowSource&)> value;
    // Present only while this gives true for the run's settings; always present when empty.
    std::function<bool(const CsvSettings&)> present{};
    // Written after the closing quote of the caption (the APRS frequency captions).
    QString captionSuffix{};
    // The import's conversion of the column's text into the record (importcell.h): an empty
    // result means stored, else the message of the refused text. None for the row-number
    // columns and the columns the import does not read.
    std::function<QString(ImportCell&)> store{};
};

// The column with an import conversion.
inline ListColumn Stored(ListColumn column, std::function<QString(ImportCell&)> store) {
    column.store = std::move(store);
    return column;
}

struct ListLayout {
    ListKind kind{};
    std::vector<ListColumn> columns;
    // The row's record is written; every row when empty.
    std::function<bool(const Codeplug&, int index)> inUse;
    bool headerEndsWithComma = false;
    bool rowEndsWithComma = false;
};

// The table of a kind.
const ListLayout& GetListLayout(ListKind kind);

// The import's id of the column of a kind whose caption is `caption` (blanks around it and
// anything from a NUL on ignored, letter case significant) in the current language: 0 the
// row-number column, above 0 a data column, -1 a caption the kind does not have. The ids are
// the numbering the field conversions switch on; the wider group-list layout has captions of
// its own (importcolumns.cpp).
int GetListColumnId(ListKind kind, const QString& caption, ListTexts& texts,
                    bool wideGroupLayout = false);
int GetListColumnId(ListKind kind, const QString& caption);

// The same for every field of a header: the kind's captions are made once, not once per field.
class ListColumnIds {
public:
    ListColumnIds(ListKind kind, ListTexts& texts, bool wideGroupLayout = false);
    // GetListColumnId of `caption`.
    int of(const QString& caption) const;

private:
    QHash<QString, int> ids_; // the first id of each caption, trimmed
};

// The number of header fields the import considers for a kind; fields beyond are not read.
int GetListColumnMapSize(ListKind kind, bool sameName, bool wideGroupLayout = false);
// True for the header line of a group list (kinds 8 and 25) in the wider member layout, whose
// captions are in the language of `texts`.
bool IsWideGroupListHeader(ListKind kind, const QString& line, ListTexts& texts);

// ---- Building blocks of the tables (listcolumns.cpp and the per-kind files) ----
namespace columns {

using Caption = std::function<QString(ListTexts&)>;
using Value = std::function<QString(const RowSource&)>;

Caption Other(int key);  // the text of a key in section "OTHER"
Caption Option(int key); // the text of a key in section "OPTION"
Caption Fixed(const QString& text);
// Two captions joined by `glue` (one blank unless said).
Caption Joined(Caption a, Caption b, const QString& glue = QStringLiteral(" "));

std::function<bool(const CsvSettings&)> SameNameColumn();
std::function<bool(const CsvSettings&)> SwitchColumn(int flag);

// The row-number column (no id): the row's position + 1.
ListColumn RowNumber(Caption caption);

// Numbers by their width: 8-bit unsigned, 16- and 32-bit signed.
inline QString Dec(int64_t v) {
    return QString::number(v);
}
// The 16-bit value plus one; throws RowError when it leaves the 16-bit range.
QString PlusOne16(int16_t v);
// "#0.0", "#0.000", "#0.0000", "#0.00000" and "#00.00" patterns, "." as the separator.
QString Pattern(double v, int decimals, int integerDigits = 1);
// The texts of the first `count` members joined by "|"; throws RowError when `count` is
// beyond `capacity`.
QString Members(int count, int capacity, const std::function<QString(int member)>& text);

// The table of the receive group lists (kinds 8 and 25): the same columns over the DMR and
// the NXDN lists.
ListLayout GroupListLayout(bool nxdn);
// The import conversions of the receive group lists' columns.
std::function<QString(ImportCell&)> StoreGroupListName(bool nxdn);
std::function<QString(ImportCell&)> StoreGroupListMembers(bool nxdn);
std::function<QString(ImportCell&)> StoreGroupListMemberIds(bool nxdn);
// The wider layout of older files: one column per member (1-14), the name and, under
// SameName, the ID.
std::function<QString(ImportCell&)> StoreGroupListWideName(bool nxdn, int member);
std::function<QString(ImportCell&)> StoreGroupListWideId(bool nxdn, int member);

// The rows in use of a list of the codeplug: those whose Valid is above 0.
template <class List> std::function<bool(const Codeplug&, int)> ValidAbove0(List Codeplug::*list) {
    // Read without making the record's chunk: the export asks this of every row.
    return [list](const Codeplug& cp, int i) {
        return (cp.*list).read(size_t(i), [](const auto& r) { return r.Valid > 0; });
    };
}

// The assembled table: columns without an id get their position among those, in order.
ListLayout Layout(ListKind kind, std::vector<ListColumn> cols);

// The tables of each group of kinds.
ListLayout ChannelLayout();
std::vector<ListLayout> ListsLayouts();      // 1-8, 15
std::vector<ListLayout> SignallingLayouts(); // 9-13, 16-18
std::vector<ListLayout> NxdnLayouts();       // 14, 20, 23-26, 31, 34
std::vector<ListLayout> SmallListsLayouts(); // 27-30, 32, 33, 35-37
std::vector<ListLayout> SettingsLayouts();   // 19, 21, 22

} // namespace columns

} // namespace hrx
