// The shorthands of the table files, without an include guard: each table file includes this
// after tabledefs.h and #undefs them at its end, since the library's files are compiled
// together in batches.
//
// Inside a table, `Row` names the row object: HRX_COLUMN(field, type) is a column read from
// the field of that name, HRX_CALC(name, type, expr) one that reads the field `expr` names
// in the row `r`. Either stores a value text back into the same field of the writable row.
// HRX_IN(place) names where a table's rows lie in the codeplug `cp`, for the export to read
// and the import to write.

#define HRX_CALC(name, type, expr)                                                                 \
    MakeCol<Row>(                                                                                  \
        name, type, [](const Row& r) -> const auto& { return expr; },                              \
        [](Writable<Row> & r) -> auto& { return expr; })
#define HRX_COLUMN(field, type) HRX_CALC(#field, type, r.field)
#define HRX_IN(place)                                                                              \
    [](auto& cp) -> auto& {                                                                        \
        return place;                                                                              \
    }
