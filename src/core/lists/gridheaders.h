#pragma once
// Header texts and record numbers of the main window's 27 list views, as plain functions:
// the shell writes them into its grids, and the record editors use the number text in
// their captions.
//
// Column c (0 to the column count - 2) of view v is headed by the text of key base(v) + c
// of section "OTHER"; the last column of every grid is a spare one without a header.

#include "core/lists/views.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace hrx {

// The first header key of a view (its descriptor's): 10000 + 100 x view, but view 17 takes
// the keys of view 5 (10500), view 20 those of view 16 (11600), and views 21 to 26 take
// 10000 + 1000 x view; 0 outside 0 to 26.
int ViewHeaderBaseKey(int view);
// The header key of one column of a view.
int ViewHeaderKey(int view, int column);
// The header texts of columns 0 to columnCount - 2 (the last column gets none).
QStringList GetViewHeaderTexts(int view, int columnCount);
// Every header key the views ask for, view by view.
QList<int> GridHeaderKeys();

// The number text of 1-based row n as the editors show it: "VFO A"/"VFO B" for channel
// rows 4001 and 4002, "VFO1" for FM row 101, else page x 20000 + n (page 0 when unpaged).
QString GetViewRowNoText(int view, int n, int page);
// The label of grid row `row` (1-based) in the number column: "VFO A"/"VFO B" in view 0,
// "VFO" for the AM VFO row (257) and the FM VFO row (101), and in the paged views 17 and 24
// the record number on page `page` (the page shown).
QString GetViewRowLabel(int view, int row, int page);

} // namespace hrx
