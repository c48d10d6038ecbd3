#pragma once
// The app-data schema: the 101 tables of the in-memory database in creation order, each
// with its columns (name and type word, as the JSON keys and their order) and, for the
// tables the export fills, where each column's value comes from.
//
// A table's rows are made from one kind of row object (a record, a member slot of a record,
// an element of an array); each column reads its value from that object. The import reads
// the same table for its column names.

#include "db/memdb.h"

#include "core/records/codeplug.h"

#include <QString>

#include <concepts>
#include <functional>
#include <typeinfo>
#include <vector>

namespace hrx::appdata {

// The value of a record field as a table row holds it: integers as they are (bytes 0-255,
// 16- and 32-bit fields signed), doubles as they are, singles to 7 digits, fixed texts
// through CutNull.
template <std::integral T>
DbValue ToValue(T v) { return int64_t(v); }
inline DbValue ToValue(double v) { return v; }
inline DbValue ToValue(float v) { return SingleValue(v); }
inline DbValue ToValue(const QString& v) { return v; }
template <int N>
DbValue ToValue(const FixedText<N>& v) { return v.text(); }

struct Column {
    const char* name;
    const char* type; // the type word; "" for none
    std::function<DbValue(const void* row)> value; // empty for tables no filler fills
};

struct Table {
    QString name;
    std::vector<Column> columns;
    const std::type_info* row = nullptr; // the row object its columns read

    // The columns as "create table" takes them.
    QString createStatement() const;
    // An insert naming every column, one parameter each.
    QString insertStatement() const;
};

// A column of a table whose rows are objects of type R.
template <class R>
struct Col {
    const char* name;
    const char* type;
    DbValue (*get)(const R&);
};

template <class R>
Table MakeTable(const char* name, std::initializer_list<Col<R>> cols) {
    Table t{QString::fromLatin1(name), {}, &typeid(R)};
    for (const Col<R>& c : cols) {
        auto get = c.get;
        t.columns.push_back({c.name, c.type, [get](const void* row) {
                                 return get(*static_cast<const R*>(row));
                             }});
    }
    return t;
}

// A table that no filler fills: its columns only.
Table ShapeOnly(const char* name, std::initializer_list<std::pair<const char*, const char*>> cols);

// A member slot of a record: the row of a child table (`zoness`, `GCall_List_G_Call`, ...).
template <class P>
struct Slot {
    const P& parent;
    int slot;
};

// The row of `option`: the option record and the GPS example text, which the table carries
// although the record does not.
struct OptionRow {
    const option& record;
    const FixedText<32>& gpsExampleText;
};

// The rows that come with the schema.
struct MachineRow {
    int id;       // the band code
    QString type; // always "K530TR"
};
struct LocaleRow {
    QString locale;
};

// The 101 tables in creation order.
const std::vector<Table>& Schema();
// The table of that name, letter case ignored; nullptr when the schema has none.
const Table* FindTable(const QString& name);

// Creates every table on a fresh database, with the rows that come with the schema: the
// `machine` row (the band code and the type "K530TR"), the `android_metadata` row and the
// 250 auto-repeater offsets. One batch.
void CreateDatabase(MemDb& db, int bandCode, const FixedList<double, 250>& autoRepFreqs);

// The inserts of one table: one statement prepared once, bound anew for every row.
class TableInserter {
public:
    TableInserter(MemDb& db, const QString& table);

    template <class R>
    void insert(const R& row) {
        if (typeid(R) != *table_->row) throw DbError("a row of another kind for " +
                                                     table_->name.toStdString());
        insertRow(&row);
    }

private:
    void insertRow(const void* row);
    const Table* table_;
    Statement statement_;
};

} // namespace hrx::appdata
