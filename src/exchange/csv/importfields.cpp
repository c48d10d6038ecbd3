// The field store of the CSV import: the column tables hold each column's conversion; this
// finds the column and the record, and hands the cell over.

#include "importfields.h"

#include "importcell.h"
#include "listcolumns.h"

#include "core/records/fixedtext.h"

using namespace Qt::StringLiterals;

namespace hrx {

QString RecordBeyond(int number, int count) {
    return u"record %1 is beyond the list of %2 records"_s.arg(number).arg(count);
}

QString StoreListField(ImportBuffers& buffers, ListTexts& texts, ListKind kind, int row,
                       int columnId, const QString& text) {
    const ListColumn* column = FindListColumn(kind, columnId);
    if (!column || !column->store) return {};
    int index = row - 1;
    const int count = ListRowCount(kind);
    // A line whose number column chose its record stores into that record.
    const bool chosen = buffers.numberedRow == row && buffers.numberedKind == kind;
    if (kind == ListKind::AmChannels && chosen)
        index = buffers.amRow;
    else if ((kind == ListKind::MdcContacts || kind == ListKind::MdcCallList) && chosen)
        index = buffers.mdcRow;
    else if (count == 1)
        index = 0; // a settings record: the one row
    else if (row < 1 || row > count)
        return u"row %1 is beyond the list of %2 rows"_s.arg(row).arg(count);
    ImportCell cell{buffers, texts, kind, row, index, TrimNull(text), text};
    return column->store(cell);
}

QString ChooseRecord(ImportCell& cell, int& chosen, int count, bool& chose) {
    chose = false;
    if (cell.value.isEmpty()) return {};
    int64_t number = 0;
    const QString error = ParseWhole(cell.value, INT32_MIN, INT32_MAX, number);
    if (!error.isEmpty()) return error;
    if (number < 1 || number > count) return RecordBeyond(int(number), count);
    chosen = int(number) - 1;
    cell.index = chosen;
    cell.buffers.numberedRow = cell.row;
    cell.buffers.numberedKind = cell.kind;
    chose = true;
    return {};
}

} // namespace hrx
