#pragma once
// Writing the schema's tables: one column per line, named after the row's field it reads.
// Inside a table, `Row` names the row object: FIELD(field, type) is a column read from the field
// of that name, CALC(name, type, expr) one that reads the field `expr` names in the row `r`.
// Either stores a value text back into the same field of the writable row.

#include "schema.h"

#include <vector>

#define CALC(name, type, expr)                                                                     \
    MakeCol<Row>(                                                                                  \
        name, type, [](const Row& r) -> const auto& { return expr; },                              \
        [](Writable<Row> & r) -> auto& { return expr; })
#define FIELD(field, type) CALC(#field, type, r.field)

namespace hrx::appdata {

// Each adds its group's tables, in any order: Schema() puts them in creation order.
void AddChannelTables(std::vector<Table>& out);
void AddSettingsTables(std::vector<Table>& out);
void AddSignallingTables(std::vector<Table>& out);
void AddListTables(std::vector<Table>& out);

} // namespace hrx::appdata
