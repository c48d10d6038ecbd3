#include "viewrows.h"

#include "core/lists/gridheaders.h"
#include "core/lists/listedit.h"
#include "core/lists/views.h"
#include "shell/gridcolumns.h"
#include "shell/viewtable.h"

namespace hrx {

QString ViewRowLabel(int view, int row, int page) {
    if (IsPagedView(view)) return QString::number(int64_t(page) * ListPageRows + row);
    return GetViewRowLabel(view, row, page);
}

int ShownChannelType(const Codeplug& cp, const ChannelData& channel) {
    if (cp.Optional_Ex.DigiProtocal == 1 && channel.Type > 1) return 1;
    return channel.Type;
}

ViewRowTexts FormatViewRow(const Codeplug& cp, int view, int row, int page) {
    ViewRowTexts r;
    const int columns = GridColumnCount(view);
    if (columns == 0 || row < 1 || row > ViewGridRowCount(view, page)) return r;
    r.cells.resize(columns);
    r.cells[0] = ViewRowLabel(view, row, page);
    const int index = ListRecordIndex(view, row, page);
    if (index < 0 || index >= ViewRecordCount(view)) return r;
    const ViewGridTable& grid = GetViewGridTable(view);
    if (!grid.everyRecord && !IsViewRecordInUse(cp, view, index)) return r;
    const ViewGridSource source{cp, view, index};
    // Column c of the grid is column c - 1 of the table; a table longer than the grid (a
    // slip the tests catch) is cut rather than read past the row.
    for (int c = 1; c < columns - 1 && c <= int(grid.columns.size()); ++c) {
        const ViewGridColumn& column = grid.columns[std::size_t(c - 1)];
        if (column.text) r.cells[c] = column.text(source);
        if (column.grey && column.grey(source)) r.greyColumns |= 1u << c;
    }
    return r;
}

} // namespace hrx
