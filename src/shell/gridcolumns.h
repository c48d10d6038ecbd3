#pragma once
// The column tables of the list grids: one table per view, listing its data columns in
// grid order (column 1 first), so that a cell's place is its place in the table and not a
// number written beside its text. A column says what its cell shows for a record in use
// and when it is shown grey; a column the grid leaves empty has no text.

#include "core/records/codeplug.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace hrx {

// What a column reads: the codeplug, the view (views 5 and 17, 22 and 24, 25 and 26 share
// a table) and the record's index in the view's list.
struct ViewGridSource {
    const Codeplug& cp;
    int view;
    int index;
};

struct ViewGridColumn {
    // The cell text of the record; none: the column stays empty.
    std::function<QString(const ViewGridSource&)> text{};
    // Shown grey while this gives true; never when empty.
    std::function<bool(const ViewGridSource&)> grey{};
    // The captions of coded values the cell can show, in the program's language: the column
    // is made wide enough for the widest of them. None for a column of plain values.
    std::function<QStringList()> captions{};
};

struct ViewGridTable {
    // Columns 1 to the grid's column count - 2: the row label and the spare last column are
    // not in the table.
    std::vector<ViewGridColumn> columns;
    // The cells of a record not in use are shown too (the key and offset lists show their
    // empty entries as "off" or as stored).
    bool everyRecord = false;
};

// The table of view `view` (0-26); an empty table outside.
const ViewGridTable& GetViewGridTable(int view);

// The keys the cell texts compute from field values.
QList<int> ViewRowTextKeys();

} // namespace hrx
