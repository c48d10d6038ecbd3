#pragma once
// The conversion of one imported field: the text of a column of a data row becomes the
// value of its record field in the import buffers (or a name kept for later resolution).

#include "importbuffers.h"
#include "listkind.h"
#include "listtexts.h"

#include <QString>

namespace hrx {

struct ListColumn;

// Stores the text of column `columnId` of the 1-based `row` of a file of `kind`. An empty
// result means stored (or a column the kind ignores); otherwise it is the message of the
// refused field, to which the caller adds the file and line.
//
// Column ids are the import's numbering of each kind's captions: 0 the row-number column,
// data columns from 1. The receive group lists' wider layout (one column per member,
// `ImportBuffers::groupListWide`) numbers the members' names 2-15 and their IDs 16-29.
QString StoreListField(ImportBuffers& buffers, ListTexts& texts, ListKind kind, int row,
                       int columnId, const QString& text);

// The column of the kind's table that the import numbers `columnId`; none for an id the
// kind does not have (the wide group-list columns have no table column).
const ListColumn* FindImportColumn(ListKind kind, int columnId);
// The import's number of a column of the kind's table; -1 when it has none.
int ImportColumnId(ListKind kind, const ListColumn& column);

} // namespace hrx
