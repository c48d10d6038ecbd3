// The field store of the CSV import: the column tables hold each column's conversion; this
// finds the column and the record, and hands the cell over.

#include "importfields.h"

#include "importcell.h"
#include "listcolumns.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

// The number fills the lowest placeholder and the count the next, so a translation may put them in
// either order.
QString RecordBeyond(int number, int count) {
    return ProgramText(3053).arg(number).arg(count);
}

namespace {

// The table positions of the import's ids, for the kinds that number their columns in an
// order of their own (-1: a column the table does not have).
constexpr int ChannelPositions[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16, 17,
                                    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                    11, 34, 10, 35, 36, 37, 38, 39, 40, 41, 42, -1, 43, 44, 45, 46,
                                    47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
                                    63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
// Indexed by import id: zone column 3 is at table position 5, and column 5 at position 3. When a
// table column moves, its position here must follow, or cells go through another column's
// conversion.
constexpr int ZonePositions[] = {0, 1, 2, 5, 8, 3, 4, 6, 7, 9, 10, 11};
constexpr int ScanPositions[] = {0, 1, 2, 5, 6, 7, 10, 13, 14, 15, 16, 17, 3, 4, 8, 9, 11, 12};
constexpr int HotKeyPositions[] = {0, 1, 2, 3, 4, 7, 8, 5, 6};

// An id outside the array gives -1, the same answer as a column the table does not have.
template <size_t N> int positionIn(const int (&positions)[N], int id) {
    return id >= 0 && size_t(id) < N ? positions[id] : -1;
}

int tablePosition(ListKind kind, int id) {
    switch (kind) {
    case ListKind::Channels:
        return positionIn(ChannelPositions, id);
    case ListKind::Zones:
        return positionIn(ZonePositions, id);
    case ListKind::ScanLists:
        return positionIn(ScanPositions, id);
    case ListKind::HotKeys:
        return positionIn(HotKeyPositions, id);
    default:
        // A table without a row-number column starts with the data column of id 1, so id 1 is
        // position 0 and id 0 becomes -1.
        return HasRowNumberColumn(kind) ? id : id - 1;
    }
}

// The columns the tables do not write: the channels' roaming zone and the wider layout of
// the group lists.
constexpr int ChannelRoamZoneId = 43;

// Keeps the zone's text beside the channel instead of in its record. The single static object
// gives the column a lasting address, which ImportColumnId compares.
const ListColumn& channelRoamZone() {
    static const ListColumn column = Stored({}, [](ImportCell& c) {
        c.buffers.channelRefs[size_t(c.index)].roamZone = c.value;
        return QString();
    });
    return column;
}

// Names come first, then IDs, 14 of each: id 2 is member 1's name at index 0, and id 16 is member
// 1's ID at index 14. The lists are built once, so the returned pointers stay valid.
const ListColumn* wideGroupColumn(bool nxdn, int id) {
    static const auto make = [](bool n) {
        std::vector<ListColumn> cols;
        for (int member = 1; member <= 14; ++member)
            cols.push_back(Stored({}, columns::StoreGroupListWideName(n, member)));
        for (int member = 1; member <= 14; ++member)
            cols.push_back(Stored({}, columns::StoreGroupListWideId(n, member)));
        return cols;
    };
    static const std::vector<ListColumn> groups = make(false), nxdnGroups = make(true);
    if (id < 2 || id > 29) return nullptr;
    return &(nxdn ? nxdnGroups : groups)[size_t(id - 2)];
}

} // namespace

const ListColumn* FindImportColumn(ListKind kind, int columnId) {
    // Must come before the position lookup, where id 43 is -1.
    if (kind == ListKind::Channels && columnId == ChannelRoamZoneId) return &channelRoamZone();
    const int p = tablePosition(kind, columnId);
    const auto& cols = GetListLayout(kind).columns;
    return p >= 0 && size_t(p) < cols.size() ? &cols[size_t(p)] : nullptr;
}

int ImportColumnId(ListKind kind, const ListColumn& column) {
    // Ids can run past the number of table columns: without a row-number column the last one has
    // id size(), and the channels have an extra id for the roaming zone. Columns are matched by
    // address, so a copy of one yields -1.
    for (int id = 0; id < int(GetListLayout(kind).columns.size()) + 2; ++id)
        if (FindImportColumn(kind, id) == &column) return id;
    return -1;
}

QString StoreListField(ImportBuffers& buffers, ListTexts& texts, ListKind kind, int row,
                       int columnId, const QString& text) {
    const bool groups = kind == ListKind::GroupLists || kind == ListKind::NxdnGroupLists;
    // In the wide layout ids 0 and 1 still use the ordinary table; only the member columns differ.
    const ListColumn* column = groups && buffers.groupListWide && columnId > 1
                                   ? wideGroupColumn(kind == ListKind::NxdnGroupLists, columnId)
                                   : FindImportColumn(kind, columnId);
    // Comes before the row check, so an ignored column gives no error even in a row beyond the
    // list.
    if (!column || !column->store) return {};
    int index = row - 1;
    const int count = ListRowCount(kind);
    // A line whose number column chose its record stores into that record.
    const bool chosen = buffers.numberedRow == row && buffers.numberedKind == kind;
    // Both row and kind must match the mark left by ChooseRecord, so a choice made for another
    // line does not carry over. An unmarked line falls through to the ordinary row check.
    if (kind == ListKind::AmChannels && chosen)
        index = buffers.amRow;
    else if ((kind == ListKind::MdcContacts || kind == ListKind::MdcCallList) && chosen)
        index = buffers.mdcRow;
    else if (count == 1)
        index = 0; // a settings record: the one row
    else if (row < 1 || row > count)
        return ProgramText(3054).arg(row).arg(count);
    ImportCell cell{buffers, texts, kind, row, index, TrimNull(text), text};
    return column->store(cell);
}

// An empty result alone does not mean a record was chosen, since an empty cell gives one too;
// chose tells the two apart.
QString ChooseRecord(ImportCell& cell, int& chosen, int count, bool& chose) {
    chose = false;
    if (cell.value.isEmpty()) return {};
    int64_t number = 0;
    // Parsed over the whole int32 range, so that 0 or a negative number gets the message naming
    // the count, and the cast to int below fits.
    const QString error = ParseWhole(cell.value, INT32_MIN, INT32_MAX, number);
    if (!error.isEmpty()) return error;
    if (number < 1 || number > count) return RecordBeyond(int(number), count);
    chosen = int(number) - 1;
    // Moves the current cell to the chosen record as well: number 5 gives index 4. The mark set
    // next lets the later columns of the same line follow.
    cell.index = chosen;
    cell.buffers.numberedRow = cell.row;
    cell.buffers.numberedKind = cell.kind;
    chose = true;
    return {};
}

} // namespace hrx
