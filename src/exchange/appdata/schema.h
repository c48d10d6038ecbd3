#pragma once
// The app-data schema: the 101 tables of the in-memory database in creation order, each
// with its columns (name and type word, as the JSON keys and their order) and, for the
// tables the export fills, where each column's value comes from.
//
// A table's rows are made from one kind of row object (a record, a member slot of a record,
// an element of an array); each column reads its value from that object, and the import
// stores a value text into the same field, converted by the field's own width.

#include "db/memdb.h"
#include "db/recordfile.h"
#include "valuestore.h"

#include "core/records/codeplug.h"
#include "files/textfields.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <concepts>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace hrx::appdata {

// The value of a record field as a table row holds it: integers as they are (bytes 0-255,
// 16- and 32-bit fields signed), doubles as they are, singles to 7 digits, fixed texts
// through CutNull.
template <std::integral T> DbValue ToValue(T v) {
    return int64_t(v);
}
inline DbValue ToValue(double v) {
    return v;
}
inline DbValue ToValue(float v) {
    return SingleValue(v);
}
inline DbValue ToValue(const QString& v) {
    return v;
}
// The text is made once, straight from the field's characters (half a million records go
// through here in one export).
template <int N> DbValue ToValue(const FixedText<N>& v) {
    return QString(reinterpret_cast<const QChar*>(v.ch.data()), CutNullLength(v));
}

// The text form of a field as a record file carries it, for the fields whose stored value the
// database gives back unchanged: whole numbers as decimal digits, fixed texts through CutNull.
// Added straight, without a value in between (half a million records go through here).
template <std::integral T> void AppendForm(RecordBytes& line, T v) {
    line.addWhole(int64_t(v));
}
inline void AppendForm(RecordBytes& line, const QString& v) {
    line.addText(v);
}
template <int N> void AppendForm(RecordBytes& line, const FixedText<N>& v) {
    line.addText(QStringView(v.ch.data(), CutNullLength(v)));
}

// A member slot of a record: the row of a child table (`zoness`, `GCall_List_G_Call`, ...).
template <class P> struct Slot {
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

// What the import writes a row of a table into: the row object itself for a record, and for
// the rows that only refer to fields elsewhere, the same references made writable.
template <class R> struct WritableOf { using type = R; };
template <class R> using Writable = typename WritableOf<R>::type;

template <class P> struct SlotRef {
    P& parent;
    int slot; // checked against the array by whoever makes the row
};
template <class P> struct WritableOf<Slot<P>> { using type = SlotRef<P>; };
struct OptionRef {
    option& record;
    FixedText<32>& gpsExampleText;
};
template <> struct WritableOf<OptionRow> { using type = OptionRef; };
// The band code of the codeplug; the type is read and dropped.
struct MachineRef {
    int16_t& id;
    QString type;
};
template <> struct WritableOf<MachineRow> { using type = MachineRef; };

// What a field is when its text form is written straight: a whole number, a text, or neither
// (a decimal number, whose text the database makes).
enum class FieldForm { Other, Whole, Text };

struct Column {
    const char* name;
    const char* type;                              // the type word; "" for none
    std::function<DbValue(const void* row)> value; // empty for tables no filler fills
    // Stores a value text into the writable row's field; false when it does not convert.
    // Empty where the table has no row object.
    std::function<bool(void* row, const QString& text)> store;
    // Appends the value's text form straight from the row, where the field is a whole
    // number or a text; empty for the others.
    std::function<void(const void* row, RecordBytes& line)> appendForm;
    FieldForm form = FieldForm::Other;
};

struct Table {
    QString name;
    std::vector<Column> columns;
    const std::type_info* row = nullptr;      // the row object its columns read
    const std::type_info* writable = nullptr; // the object its columns store into

    // Stores a value text into column `column` of `target`; false when it does not convert.
    template <class W> bool store(int column, W& target, const QString& text) const {
        if (!writable || typeid(W) != *writable)
            throw std::logic_error("a row of another kind for " + name.toStdString());
        return columns[size_t(column)].store(&target, text);
    }

    // True when every column's text form can be written straight from the row with the same
    // text the database would give back: whole numbers in any column but a REAL one (which
    // would turn them into decimal numbers), texts in TEXT or untyped columns (a numeric one
    // would turn "007" into 7).
    bool writesStraight() const;
    // The column names in order, as the record file's members.
    QStringList columnNames() const;

    // The columns as "create table" takes them.
    QString createStatement() const;
    // An insert naming every column, one parameter each.
    QString insertStatement() const;
};

// A column of a table whose rows are objects of type R.
template <class R> struct Col {
    const char* name;
    const char* type;
    DbValue (*get)(const R&);
    bool (*set)(Writable<R>&, const QString&);
    void (*append)(const R&, RecordBytes&); // nullptr where the field has no straight form
    FieldForm form;
};

// The column that reads the field `Read` names in a row and stores into the field `Write`
// names in the writable row: both are lambdas without captures that return the field.
template <class R, class Read, class Write>
Col<R> MakeCol(const char* name, const char* type, Read, Write) {
    using Field = std::remove_cvref_t<std::invoke_result_t<Read, const R&>>;
    constexpr bool straight = requires(RecordBytes & line, const Field& f) {
        AppendForm(line, f);
    };
    void (*append)(const R&, RecordBytes&) = nullptr;
    if constexpr (straight)
        append = [](const R& r, RecordBytes& line) { AppendForm(line, Read{}(r)); };
    const FieldForm form = !straight                   ? FieldForm::Other
                           : std::is_integral_v<Field> ? FieldForm::Whole
                                                       : FieldForm::Text;
    return {name,
            type,
            [](const R& r) { return ToValue(Read{}(r)); },
            [](Writable<R>& r, const QString& v) { return Store(Write{}(r), v); },
            append,
            form};
}

template <class R> Table MakeTable(const char* name, std::initializer_list<Col<R>> cols) {
    Table t{QString::fromLatin1(name), {}, &typeid(R), &typeid(Writable<R>)};
    for (const Col<R>& c : cols) {
        auto get = c.get;
        auto set = c.set;
        auto append = c.append;
        t.columns.push_back({c.name, c.type,
                             [get](const void* row) { return get(*static_cast<const R*>(row)); },
                             [set](void* row, const QString& text) {
                                 return set(*static_cast<Writable<R>*>(row), text);
                             },
                             append ? std::function<void(const void*, RecordBytes&)>(
                                          [append](const void* row, RecordBytes& line) {
                                              append(*static_cast<const R*>(row), line);
                                          })
                                    : nullptr,
                             c.form});
    }
    return t;
}

// A table that no filler fills: its columns only.
Table ShapeOnly(const char* name, std::initializer_list<std::pair<const char*, const char*>> cols);

// The entries of `list` by the name `nameOf` gives each, for the look-ups by name of the
// tables and of the import's files.
template <class T, class NameOf>
QHash<QString, const T*> IndexByName(const std::vector<T>& list, NameOf nameOf) {
    QHash<QString, const T*> byName;
    for (const T& item : list)
        byName.insert(nameOf(item), &item);
    return byName;
}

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

    template <class R> void insert(const R& row) {
        if (typeid(R) != *table_->row)
            throw DbError("a row of another kind for " + table_->name.toStdString());
        insertRow(&row);
    }

private:
    void insertRow(const void* row);
    const Table* table_;
    // The values of the row being inserted, bound without a copy; declared before the
    // statement so that they outlive it.
    std::vector<DbValue> values_;
    Statement statement_;
};

} // namespace hrx::appdata
