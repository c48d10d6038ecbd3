#pragma once
// The conversion of one imported field: the text of a column of a data row becomes the
// value of its record field in the import buffers (or a name kept for later resolution).

#include "importbuffers.h"
#include "listkind.h"
#include "listtexts.h"

#include <QString>

namespace hrx {

// Stores the text of column `columnId` of the 1-based `row` of a file of `kind`. An empty
// result means stored (or a column the kind ignores); otherwise it is the message of the
// refused field, to which the caller adds the file and line.
QString StoreListField(ImportBuffers& buffers, ListTexts& texts, ListKind kind, int row,
                       int columnId, const QString& text);

} // namespace hrx
