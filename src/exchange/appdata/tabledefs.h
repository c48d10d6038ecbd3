#pragma once
// The one description of each app-data table, from which the schema, the export's file set,
// its fillers and the import's bindings are all made.
//
// Adding a table: add one entry to the table file of its group (tableschannels.cpp, ...),
// at its place in the export's file order (the files' order below, then the tables no file
// carries). The entry names
//   - `table`: the name and the columns, one HRX_COLUMN or HRX_CALC per column in the order of
//     the JSON keys (tablemacros.h: how a column reads its field and stores it back);
//   - `created`: its place in the creation order of the database (renumber the ones after);
//   - for a table a file carries: `file`, `filter` (what follows the table's name in the
//     file's query), `filler` (the group of tables filled together before the first of their
//     files is written), `box` (the dialog's box that lets it through) and `exportBar`;
//   - `rows`: where its rows lie in the codeplug (EachRecord, OneRecord, SlotsOf, ...), which
//     the export reads and the import writes;
//   - `read`: how an import line chooses its record (Single, IdCounter, Step, MembersOf, ...).
// Adding a column is one more line in `table`.

#include "export/fileset.h"
#include "import/bindings.h"
#include "schema.h"

#include "core/services/language.h"

#include <memory>
#include <vector>

namespace hrx::appdata {

// Inserts the rows of one table for the export; `recordDone` runs after each record of the
// contact lists.
using Fill = std::function<void(TableInserter& rows, const Codeplug& cp,
                                const std::function<void()>& recordDone)>;

// Where a table's rows lie in the codeplug: the export reads them from there, the import
// writes a line's values back.
struct Rows {
    Rows() = default;
    Rows(Fill f, Target t) : fill(std::move(f)), target(std::move(t)) {}

    Fill fill;     // empty where the schema brings the rows, or no file carries the table
    Target target; // empty where no file carries the table
    // The contact lists only: their rows straight from the records, and how many there are.
    std::function<std::unique_ptr<RecordRows>(const Codeplug& cp, const Table& table)> straight;
    std::function<int(const Codeplug& cp)> count;
};

struct TableDescription {
    int created = -1;    // the place in the creation order
    QString file = {};   // empty for the tables no file carries
    QString filter = {}; // the query's words after the table's name: which rows, in what order
    Filler filler = Filler::None;
    Box box = Box::Always;
    int exportBar = 0; // the export's bar while the file is written; -1 for the contact files
    Rows rows = {};
    Binding read = {}; // its file, table and target are the description's
    Table table;
};

// Every table, the files' in their order, then the ones no file carries.
const std::vector<TableDescription>& Descriptions();

// Each adds its group's tables in the files' order; Descriptions() puts the groups one after
// the other.
void AddChannelTables(std::vector<TableDescription>& out);
void AddSettingsTables(std::vector<TableDescription>& out);
void AddMemoryTables(std::vector<TableDescription>& out);
void AddKeyTables(std::vector<TableDescription>& out);
void AddSignallingTables(std::vector<TableDescription>& out);
void AddListTables(std::vector<TableDescription>& out);

// The tables of contacts, of group lists and of their members, which several groups use.
Table ContactTable(const char* name);
Table GroupListTable(const char* name);
Table GroupMemberTable(const char* name);
// The reserved texts of a contact, read and dropped by the import.
inline QStringList ReservedContactTexts() {
    return {QStringLiteral("Reserved_Name"),     QStringLiteral("Reserved_City"),
            QStringLiteral("Reserved_CallSign"), QStringLiteral("Reserved_Prov"),
            QStringLiteral("Reserved_Country"),  QStringLiteral("Reserved_Remarks")};
}

// --- Tables of member slots and array elements -----------------------------------------

// The column of a member slot's parent field, or of the slot's own value.
template <class Parent, auto Key>
Col<Slot<Parent>> ParentColumn(const char* name, const char* type) {
    return MakeCol<Slot<Parent>>(
        name, type, [](const Slot<Parent>& r) -> const auto& { return r.parent.*Key; },
        [](SlotRef<Parent> & r) -> auto& { return r.parent.*Key; });
}
template <class Parent, auto Members>
Col<Slot<Parent>> SlotColumn(const char* name, const char* type) {
    return MakeCol<Slot<Parent>>(
        name, type,
        [](const Slot<Parent>& r) -> const auto& { return (r.parent.*Members)[r.slot]; },
        [](SlotRef<Parent> & r) -> auto& { return (r.parent.*Members)[r.slot]; });
}

// The child table of a record's member slots, a row per slot: the parent's key, then the
// slot's value (`zoness`, `GCall_List_G_Call`, ...).
template <class Parent, auto Key, auto Members>
Table MemberTable(const char* name, const char* key, const char* keyType, const char* member,
                  const char* memberType) {
    return MakeTable<Slot<Parent>>(name, {ParentColumn<Parent, Key>(key, keyType),
                                          SlotColumn<Parent, Members>(member, memberType)});
}

// The same without a key: the elements of an array inside a single record.
template <class Parent, auto Members>
Table ElementTable(const char* name, const char* member, const char* memberType) {
    return MakeTable<Slot<Parent>>(name, {SlotColumn<Parent, Members>(member, memberType)});
}

// --- Where the rows lie -----------------------------------------------------------------
// `in` gives the list or record from the codeplug, const for the export and writable for the
// import: HRX_IN(cp.zones) in the table files.

// A count of member slots that does not depend on the record: all of them.
template <int N> inline constexpr auto AllSlots = [](const auto&) { return N; };

// The record at a position of a list or array; nullptr outside it.
template <class L> auto* At(L& list, int at) {
    return at >= 0 && at < int(list.size()) ? &list[size_t(at)] : nullptr;
}

struct EveryRecord {
    bool operator()(const auto&) const { return true; }
};
// The records the export writes of most lists; the received contacts only take Valid 1.
inline constexpr auto InUse = [](const auto& r) { return r.Valid > 0; };

// The member slots 0 to count - 1 of a record; a count beyond the slots is an error (a
// record that cannot be written), not a read past them.
template <class P> void InsertSlots(TableInserter& rows, const P& parent, int count, int capacity) {
    if (count > capacity) throw DbError(ProgramText(3112).toStdString());
    for (int i = 0; i < count; ++i)
        rows.insert(Slot<P>{parent, i});
}

// Import targets: the record at the line's position of a list; the single record; member
// slots 0..capacity-1 of the parent at the position; elements 0..count-1 of an array inside
// a single record, chosen by position.
template <class In> Target RecordAt(In in) {
    return [in](Codeplug& cp, int at, int, const Table& t, int c, const QString& v) {
        auto* row = At(in(cp), at);
        return row && t.store(c, *row, v);
    };
}
template <class In> Target TheRecord(In in) {
    return [in](Codeplug& cp, int, int, const Table& t, int c, const QString& v) {
        return t.store(c, in(cp), v);
    };
}
template <class In> Target SlotAt(In in, int capacity) {
    return
        [in, capacity](Codeplug& cp, int at, int member, const Table& t, int c, const QString& v) {
            auto* parent = At(in(cp), at);
            if (!parent || member < 0 || member >= capacity) return false;
            SlotRef<std::remove_pointer_t<decltype(parent)>> row{*parent, member};
            return t.store(c, row, v);
        };
}
template <class In> Target ElementAt(In in, int count) {
    return [in, count](Codeplug& cp, int at, int, const Table& t, int c, const QString& v) {
        if (at < 0 || at >= count) return false;
        SlotRef<std::remove_reference_t<decltype(in(cp))>> row{in(cp), at};
        return t.store(c, row, v);
    };
}

// Calls `visit(record)` for every record of a list or array, in order. A codeplug list is
// walked without making the chunks nobody touched (their records are their defaults, made
// for the call and valid only during it), so an export costs memory by the records in use.
template <class List, class Visit> void VisitRecords(const List& list, Visit visit) {
    if constexpr (requires { list.forEachRecord([](std::size_t, const auto&) {}); })
        list.forEachRecord([&](std::size_t, const auto& record) { visit(record); });
    else
        for (const auto& record : list)
            visit(record);
}

// Every record of a list that passes the test, in order.
template <class In, class Test = EveryRecord> Rows EachRecord(In in, Test test = {}) {
    return {[in, test](TableInserter& rows, const Codeplug& cp, const std::function<void()>&) {
                VisitRecords(in(cp), [&](const auto& record) {
                    if (test(record)) rows.insert(record);
                });
            },
            RecordAt(in)};
}

// A single record.
template <class In> Rows OneRecord(In in) {
    return {[in](TableInserter& rows, const Codeplug& cp, const std::function<void()>&) {
                rows.insert(in(cp));
            },
            TheRecord(in)};
}

// The member slots of each record of a list that passes the test: `count(record)` of them
// go out, `capacity` can come back.
template <class In, class Count, class Test = EveryRecord>
Rows SlotsOf(In in, Count count, int capacity, Test test = {}) {
    return {[in, count, capacity, test](TableInserter& rows, const Codeplug& cp,
                                        const std::function<void()>&) {
                VisitRecords(in(cp), [&](const auto& record) {
                    if (test(record)) InsertSlots(rows, record, count(record), capacity);
                });
            },
            SlotAt(in, capacity)};
}

// Only the used member slots (0 or above) of the array `Members` of each record in use; an
// empty slot leaves no row.
template <auto Members, class In> Rows UsedSlotsOf(In in, int capacity) {
    return {[in, capacity](TableInserter& rows, const Codeplug& cp, const std::function<void()>&) {
                VisitRecords(in(cp), [&](const auto& record) {
                    if (!InUse(record)) return;
                    for (int i = 0; i < capacity; ++i)
                        if ((record.*Members)[size_t(i)] >= 0)
                            rows.insert(Slot<std::remove_cvref_t<decltype(record)>>{record, i});
                });
            },
            SlotAt(in, capacity)};
}

// The `count` elements of an array inside a single record, a row each.
template <class In> Rows ElementsOf(In in, int count) {
    return {[in, count](TableInserter& rows, const Codeplug& cp, const std::function<void()>&) {
                InsertSlots(rows, in(cp), count, count);
            },
            ElementAt(in, count)};
}

// The received-contact lists are huge; one that was never touched holds only its defaults,
// which are records not in use, so there is nothing to read.
template <class L> bool OnlyDefaults(const L& list) {
    return list.touchedRecords() == 0;
}

// The records of a list that pass the test, as rows of the table.
template <class L, class Test> class ListRows : public RecordRows {
public:
    ListRows(const L& list, Test test, const Table& table) : test_(test), table_(table) {
        if (typeid(Record) != *table.row)
            throw std::logic_error("records of another kind for " + table.name.toStdString());
        if (OnlyDefaults(list)) return;
        list_ = &list;
        end_ = std::size_t(list.size());
    }
    // The test reads a record without making its chunk; a record that passes is then taken
    // by reference, which lasts, from a chunk in use (or made for it, a default in use).
    bool next() override {
        for (; at_ != end_; ++at_)
            if (list_->read(at_, test_)) {
                current_ = &(*list_)[at_++];
                return true;
            }
        return false;
    }
    void appendValue(int column, RecordBytes& line) override {
        table_.columns[size_t(column)].appendForm(current_, line);
    }

private:
    using Record = std::remove_cvref_t<decltype(*std::declval<const L&>().data())>;
    Test test_;
    const Table& table_;
    const L* list_ = nullptr;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    const Record* current_ = nullptr;
};

// A contact list: the records that pass the test, none of a list never touched, with
// `recordDone` after each; the rows can also go out straight from the records.
template <class In, class Test> Rows ContactList(In in, Test test) {
    Rows list = EachRecord(in, test);
    list.fill = [in, test](TableInserter& rows, const Codeplug& cp,
                           const std::function<void()>& recordDone) {
        if (OnlyDefaults(in(cp))) return;
        VisitRecords(in(cp), [&](const auto& record) {
            if (!test(record)) return;
            rows.insert(record);
            if (recordDone) recordDone();
        });
    };
    list.straight = [in, test](const Codeplug& cp, const Table& table) {
        using L = std::remove_cvref_t<decltype(in(cp))>;
        return std::unique_ptr<RecordRows>(
            std::make_unique<ListRows<L, Test>>(in(cp), test, table));
    };
    list.count = [in, test](const Codeplug& cp) {
        if (OnlyDefaults(in(cp))) return 0;
        int n = 0;
        VisitRecords(in(cp), [&](const auto& record) { n += test(record) ? 1 : 0; });
        return n;
    };
    return list;
}

// --- How an import line chooses its record ------------------------------------------------

// The binding of a description, written on one line: how the file picks its records, then
// what sets it apart. The file, the table and the target come from the description.
struct Reading : Binding {
    Reading(Pick how, QStringView keyName, Counter counter) {
        pick = how;
        key = keyName.isNull() ? QString() : keyName.toString();
        record = counter;
        // A member's parent key only places the member.
        storeKey = how != Pick::Member && how != Pick::ZoneMember;
    }
    Reading& members(Counter c) {
        member = c;
        return *this;
    }
    // The bar's value after each line.
    Reading& barAt(int value) {
        mark = value;
        return *this;
    }
    Reading& barOutOf100() {
        progress = Progress::Hundred;
        return *this;
    }
    // The bar's maximum from the file's size, and a step for each line.
    Reading& barPerLine() {
        progress = Progress::Contacts;
        return *this;
    }
    Reading& ignore(const QStringList& columns) {
        ignored = columns;
        return *this;
    }
    Reading& numberedFrom(int first) {
        base = first;
        return *this;
    }
    Reading& keyNotStored() {
        storeKey = false;
        return *this;
    }
    Reading& wide32() {
        wide = true;
        return *this;
    }
    Reading& refusesBadValues() {
        strict = true;
        return *this;
    }
    // The zone files, the zone switches, the programmable keys, the tone tips and the APRS
    // arrays pass over an element that is no JSON at all without a word.
    Reading& passOverNoJson() {
        quietOnNoJson = true;
        return *this;
    }
};

inline Reading Single() {
    return Reading(Pick::One, nullptr, Counter::None);
}
// The key's number names the record and is kept in the record counter for the keys after it.
inline Reading IdCounter(QStringView key, Counter c) {
    return Reading(Pick::IdCounter, key, c);
}
// Each line that holds the key steps the record counter on: records in the file's order.
inline Reading Step(QStringView key, Counter c) {
    return Reading(Pick::Step, key, c);
}
// The key names the parent; its lines fill its member slots in order.
inline Reading MembersOf(QStringView key, Counter parent) {
    return Reading(Pick::Member, key, parent).members(Counter::Own);
}

} // namespace hrx::appdata
