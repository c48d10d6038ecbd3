/*
 * Turns the table descriptions into a database: the groups add their descriptions, BuildSchema
 * puts copies of their tables in creation order, and the SQL for creating and filling a table
 * comes from the same column list. The descriptions, the schema and the name index are each built
 * once, on first use, and kept until the program ends, so Table pointers handed out stay valid.
 * CreateDatabase runs the statements in creation order with the built-in rows in between.
 * TableInserter reads each row through its columns' value functions and binds the results to one
 * prepared insert.
 */
#include "schema.h"

#include "tabledefs.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// `machine` gets its row after table 84 is created, `android_metadata` (85) is made with its
// row, then the auto-repeater offsets go in.
constexpr int TablesBeforeMetadata = 84;

// The engine takes a type word's affinity from its letters; the misspelt "varcahr" would
// make a text column numeric ("007" stored as 7), so it goes in as the text type it means.
QString typeWord(const char* type) {
    QString t = QString::fromLatin1(type);
    // Only the first seven characters change, so what follows stays: "varcahr(20)" becomes
    // "varchar(20)".
    if (t.startsWith(u"varcahr"_s, Qt::CaseInsensitive)) t.replace(0, 7, u"varchar"_s);
    return t;
}

// The engine's affinity of a column from its type word, by the engine's rules in their order.
enum class Affinity { Integer, Text, Blob, Real, Numeric };

Affinity AffinityOf(const QString& type) {
    const QString t = type.toUpper();
    // The order decides when a word matches twice: "CHARINT" holds both CHAR and INT and counts as
    // an integer.
    if (t.contains(u"INT"_s)) return Affinity::Integer;
    if (t.contains(u"CHAR"_s) || t.contains(u"CLOB"_s) || t.contains(u"TEXT"_s))
        return Affinity::Text;
    if (t.isEmpty() || t.contains(u"BLOB"_s)) return Affinity::Blob;
    if (t.contains(u"REAL"_s) || t.contains(u"FLOA"_s) || t.contains(u"DOUB"_s))
        return Affinity::Real;
    return Affinity::Numeric;
}

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// The tables at their places in the creation order, which every description names.
std::vector<Table> BuildSchema() {
    const std::vector<TableDescription>& all = Descriptions();
    std::vector<const Table*> ordered(all.size(), nullptr);
    for (const TableDescription& d : all) {
        // Distinct places from 0 to size - 1 fill every slot, so no null pointer is left for the
        // copying loop below.
        if (d.created < 0 || d.created >= int(all.size()) || ordered[size_t(d.created)])
            throw std::logic_error("no free place in the creation order for " +
                                   d.table.name.toStdString());
        ordered[size_t(d.created)] = &d.table;
    }
    std::vector<Table> tables;
    for (const Table* t : ordered)
        tables.push_back(*t);
    return tables;
}

} // namespace

bool Table::writesStraight() const {
    for (const Column& c : columns) {
        const Affinity affinity = AffinityOf(typeWord(c.type));
        // A field of form Other never matches, so a single decimal column makes the answer false
        // for the whole table.
        const bool same = (c.form == FieldForm::Whole && affinity != Affinity::Real) ||
                          (c.form == FieldForm::Text &&
                           (affinity == Affinity::Text || affinity == Affinity::Blob));
        if (!c.appendForm || !same) return false;
    }
    return !columns.empty();
}

QStringList Table::columnNames() const {
    QStringList names;
    for (const Column& c : columns)
        names << QString::fromLatin1(c.name);
    return names;
}

QString Table::createStatement() const {
    QString sql = u"create table "_s + quoted(name) + u" ("_s;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) sql += u", "_s;
        sql += quoted(QString::fromLatin1(columns[i].name));
        const QString type = typeWord(columns[i].type);
        // An untyped column goes in as its name alone, which AffinityOf counts as Blob.
        if (!type.isEmpty()) sql += u' ' + type;
    }
    return sql + u')';
}

QString Table::insertStatement() const {
    QString names, values;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            names += u", "_s;
            values += u", "_s;
        }
        names += quoted(QString::fromLatin1(columns[i].name));
        // The marks follow the column order; insertRow relies on this when it binds column i to
        // parameter i + 1.
        values += u'?';
    }
    return u"insert into "_s + quoted(name) + u" ("_s + names + u") values ("_s + values + u')';
}

// The row types stay null and the column functions empty, which is how TableInserter knows to
// refuse such a table.
Table ShapeOnly(const char* name, std::initializer_list<std::pair<const char*, const char*>> cols) {
    Table t{QString::fromLatin1(name), {}, nullptr, nullptr};
    for (const auto& [column, type] : cols)
        t.columns.push_back({column, type, {}, {}, {}});
    return t;
}

const std::vector<TableDescription>& Descriptions() {
    static const std::vector<TableDescription> all = [] {
        std::vector<TableDescription> out;
        AddChannelTables(out);
        AddSettingsTables(out);
        AddMemoryTables(out);
        AddKeyTables(out);
        AddSignallingTables(out);
        AddListTables(out);
        return out;
    }();
    return all;
}

const std::vector<Table>& Schema() {
    static const std::vector<Table> schema = BuildSchema();
    return schema;
}

const Table* FindTable(const QString& name) {
    // The pointers lead into Schema()'s own vector. Names differing only in letter case would
    // share a key, and the later table would win.
    static const QHash<QString, const Table*> byName =
        IndexByName(Schema(), [](const Table& t) { return t.name.toLower(); });
    return byName.value(name.toLower(), nullptr);
}

void CreateDatabase(MemDb& db, int bandCode, const FixedList<double, 250>& autoRepFreqs) {
    const std::vector<Table>& tables = Schema();
    db.begin();
    // Creates places 0 to 83; `machine` has to be among them for the insert that follows.
    for (int i = 0; i < TablesBeforeMetadata; ++i)
        db.execute(tables[size_t(i)].createStatement());
    TableInserter(db, u"machine"_s).insert(MachineRow{bandCode, u"K530TR"_s});
    db.execute(tables[TablesBeforeMetadata].createStatement());
    TableInserter(db, u"android_metadata"_s).insert(LocaleRow{u"en_US"_s});
    // Kept in a variable so that the 250 rows share one prepared statement. The row object is a
    // bare double, and the table has to exist by now.
    TableInserter offsets(db, u"AutoRepFreqs"_s);
    for (int i = 0; i < 250; ++i)
        offsets.insert(autoRepFreqs[size_t(i)]);
    for (size_t i = TablesBeforeMetadata + 1; i < tables.size(); ++i)
        db.execute(tables[i].createStatement());
    db.commit();
}

// An unknown name or a ShapeOnly table throws before insertStatement() is called, so a null table_
// is not followed. table_ is declared first in the class and is therefore set before the statement
// is made from it.
TableInserter::TableInserter(MemDb& db, const QString& table)
    : table_(FindTable(table)),
      statement_(table_ && table_->row ? db.prepare(table_->insertStatement())
                                       : throw DbError("no filled table " + table.toStdString())) {}

void TableInserter::insertRow(const void* row) {
    // The reset after the previous row let go of the values before they are replaced.
    const std::vector<Column>& columns = table_->columns;
    // The first row sets the size and later rows keep it, so the values stay at their addresses
    // while the statement refers to them.
    values_.resize(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        values_[i] = columns[i].value(row);
        statement_.bindHeld(int(i) + 1, values_[i]);
    }
    statement_.step();
    statement_.reset();
}

} // namespace hrx::appdata
