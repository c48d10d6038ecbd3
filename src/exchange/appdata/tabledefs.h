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

// The child table of a record's member slots, a row per slot: the parent's key, then the
// slot's value (`zoness`, `GCall_List_G_Call`, ...).
template <class Parent, auto Key, auto Members>
Table MemberTable(const char* name, const char* key, const char* keyType, const char* member,
                  const char* memberType) {
    using Row = Slot<Parent>;
    return MakeTable<Row>(name, {CALC(key, keyType, r.parent.*Key),
                                 CALC(member, memberType, (r.parent.*Members)[r.slot])});
}

// The same without a key: the elements of an array inside a single record.
template <class Parent, auto Members>
Table ElementTable(const char* name, const char* member, const char* memberType) {
    using Row = Slot<Parent>;
    return MakeTable<Row>(name, {CALC(member, memberType, (r.parent.*Members)[r.slot])});
}

// Each adds its group's tables, in any order: Schema() puts them in creation order.
void AddChannelTables(std::vector<Table>& out);
void AddSettingsTables(std::vector<Table>& out);
void AddSignallingTables(std::vector<Table>& out);
void AddListTables(std::vector<Table>& out);

} // namespace hrx::appdata
