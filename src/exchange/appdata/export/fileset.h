#pragma once
// The app-data file set, made from the tables' descriptions (tabledefs.h): the JSON files of
// the export in the order written, each with the query that reads its table, the filler that
// fills the table, the box of the dialog that decides whether it is written, and the progress
// bar's value while it is written.
//
// A query selects the table's rows through its filter. Where it sorts, equal keys keep the
// insertion order (the rowid after the key), as the companion application expects.

#include "fillers.h"

#include <QString>

#include <vector>

namespace hrx::appdata {

// The key tables are written only when their box is ticked.
enum class Box { Always, Arc4Box, AesBox, CommonBox, NxdnBox };

struct FileSetRow {
    QString file;
    QString query;
    Filler filler; // run before the first row that names it
    Box box;
    int bar; // the bar's value with every box ticked; -1 for the two contact files
};

// The 96 rows.
const std::vector<FileSetRow>& FileSet();

} // namespace hrx::appdata
