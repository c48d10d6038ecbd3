/*
 * Builds the export's file rows from the table descriptions on the first call and returns that
 * same list afterwards; descriptions without a file name are skipped, and the order of
 * Descriptions() is kept.
 */
#include "fileset.h"

#include "tabledefs.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

const std::vector<FileSetRow>& FileSet() {
    static const std::vector<FileSetRow> rows = [] {
        std::vector<FileSetRow> out;
        for (const TableDescription& d : Descriptions()) {
            if (d.file.isEmpty()) continue;
            QString query = u"Select * From "_s + d.table.name;
            if (!d.filter.isEmpty()) query += u' ' + d.filter;
            out.push_back({d.file, query, d.filler, d.box, d.exportBar});
        }
        return out;
    }();
    return rows;
}

} // namespace hrx::appdata
