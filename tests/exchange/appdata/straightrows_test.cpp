// The contact files written straight from the records give the bytes the database gives: for
// awkward values (quotes, backslashes, CR LF, non-ASCII and control characters, blanks before
// a NUL, extreme numbers), and only for the columns whose stored value the database gives
// back unchanged.

#include "appdatafixture.h"

#include "export/fillers.h"
#include "schema.h"
#include "tabledefs.h"
#include "tablemacros.h"

#include "core/records/defaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::appdata {
namespace {

constexpr const char* Page = "CP1252";

QByteArray Written(const QStringList& columns, RecordRows& rows) {
    QByteArray out;
    WriteRecordFile(columns, rows, test::BytesInto(out), Page);
    return out;
}

QByteArray FromQuery(MemDb& db, const QString& query) {
    QByteArray out;
    Statement s = db.prepare(query);
    WriteRecordFile(s, test::BytesInto(out), Page);
    return out;
}

// Sets the characters as they are, a NUL and what follows it included.
template <int N> void SetRaw(FixedText<N>& field, const QString& text) {
    field.ch.fill(u' ');
    for (int i = 0; i < std::min<int>(N, int(text.size())); ++i)
        field.ch[size_t(i)] = text.at(i).unicode();
}

void Awkward(Contacts& c, int i) {
    const QString texts[] = {u"a\"b\\c"_s,
                             u"l1\r\nl2"_s,
                             u"x\ny\r"_s,
                             u"\u00dc\u4e2d"_s,
                             u"\x01"
                             "c\x1f"_s,
                             u"ab  \0cd"_s,
                             u"\U0001F600"_s,
                             u"007"_s,
                             u"  "_s};
    const int32_t numbers[] = {INT32_MIN, INT32_MAX, -1, 0, 255};
    const auto text = [&](int k) { return texts[size_t(i + k) % std::size(texts)]; };
    c.ID = numbers[size_t(i) % std::size(numbers)];
    c.Valid = 1;
    c.Call_Type = int16_t(i % 2 ? -32768 : 32767);
    c.Code = numbers[size_t(i + 1) % std::size(numbers)];
    c.Ring = int16_t(i);
    c.MyFriend = int16_t(-i);
    SetRaw(c.Name, text(0));
    SetRaw(c.Reserved_Name, text(1));
    SetRaw(c.City, text(2));
    SetRaw(c.CallSign, text(3));
    SetRaw(c.Prov, text(4));
    SetRaw(c.Country, text(5));
    SetRaw(c.Remarks, text(6));
    SetRaw(c.Reserved_Remarks, text(7));
}

// Both contact lists with awkward records, a few not in use, through the filler and the
// query of the file set, and straight.
TEST(StraightRows, ContactFilesMatchTheDatabase) {
    auto cp = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*cp);
    for (int i = 0; i < 12; ++i) {
        Awkward(cp->Contacts[size_t(i * 3)], i);
        Awkward(cp->RxContacts[size_t(i * 5 + 1)], i + 4);
    }
    cp->Contacts[3].Valid = 0;
    cp->Contacts[6].Valid = 2;   // in use
    cp->RxContacts[6].Valid = 2; // received contacts: only Valid 1 is in use
    cp->RxContacts[11].Valid = -1;
    const std::size_t touched = cp->RxContacts.touchedRecords();
    const std::pair<Filler, const char16_t*> files[] = {
        {Filler::Contacts, u"Select * From  Contacts where  Valid>0"},
        {Filler::RxContacts, u"Select * From  RxContacts where valid>0"}};
    for (const auto& [filler, query] : files) {
        SCOPED_TRACE(ContactTableName(filler).toStdString());
        MemDb db;
        CreateDatabase(db, 0, cp->AutoRepFreqs);
        RunFiller(filler, db, *cp);
        const Table& table = *FindTable(ContactTableName(filler));
        ASSERT_TRUE(table.writesStraight());
        const std::unique_ptr<RecordRows> rows = StraightContactRows(filler, *cp, table);
        const QByteArray straight = Written(table.columnNames(), *rows);
        EXPECT_EQ(straight, FromQuery(db, QString::fromUtf16(query)));
        EXPECT_EQ(straight.count("\r\n{"), filler == Filler::Contacts ? 11 : 10);
    }
    EXPECT_EQ(UsedRxContactCount(*cp), 10);
    EXPECT_EQ(cp->RxContacts.touchedRecords(), touched) << "the walks made no chunk of their own";
    // A list never touched gives the empty file, as the query of its empty table does.
    auto fresh = std::make_unique<Codeplug>();
    const Table& rx = *FindTable(u"RxContacts"_s);
    EXPECT_EQ(Written(rx.columnNames(), *StraightContactRows(Filler::RxContacts, *fresh, rx)),
              QByteArray());
    EXPECT_EQ(fresh->RxContacts.touchedRecords(), 0u);
}

struct Probe {
    int64_t n = 0;
    FixedText<4> t;
    double d = 0;
};

Probe Number(int64_t n) {
    return {n, {}, 0};
}
Probe Text(const QString& text) {
    Probe p;
    p.t.set(text);
    return p;
}

// The rows of a vector of probes.
class ProbeRows : public RecordRows {
public:
    ProbeRows(const Table& t, const std::vector<Probe>& rows) : table_(t), rows_(rows) {}
    bool next() override { return ++at_ < rows_.size(); }
    void appendValue(int column, RecordBytes& line) override {
        table_.columns[size_t(column)].appendForm(&rows_[at_], line);
    }

private:
    const Table& table_;
    const std::vector<Probe>& rows_;
    size_t at_ = size_t(-1);
};

// A column is written straight only where the database keeps the value as it is; where it
// would not, its text differs for some value, which is why such a table goes through it.
TEST(StraightRows, OnlyColumnsTheDatabaseKeepsAsTheyAre) {
    using Row = Probe;
    struct Case {
        Col<Probe> column;
        bool straight;
        Probe changed; // a value the database gives back otherwise; unused where straight
    };
    const Case cases[] = {
        {HRX_COLUMN(n, "int"), true, {}},
        {HRX_COLUMN(n, "long"), true, {}},
        {HRX_COLUMN(n, "varchar(8)"), true, {}},
        {HRX_COLUMN(n, ""), true, {}},
        {HRX_COLUMN(n, "Double"), false, Number(1234567890123456789)}, // a REAL one holds decimals
        {HRX_COLUMN(t, "varchar(4)"), true, {}},
        {HRX_COLUMN(t, "text"), true, {}},
        {HRX_COLUMN(t, ""), true, {}},
        {HRX_COLUMN(t, "int"), false, Text(u"007"_s)}, // "007" becomes 7
        {HRX_COLUMN(t, "long"), false, Text(u"1e2"_s)},
        {HRX_COLUMN(d, "double"), false, {}},
    };
    std::vector<Probe> values;
    for (const int64_t n : {INT64_MIN, int64_t(-1), int64_t(0), int64_t(7), INT64_MAX})
        values.push_back(Number(n));
    for (const QString& t : {u"007"_s, u"a\"\\"_s, u"x\r\ny"_s, u" 12 "_s, u"\u00e9"_s})
        values.push_back(Text(t));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column.name) + " " + c.column.type);
        const Table table = MakeTable<Probe>("p", {c.column});
        EXPECT_EQ(table.writesStraight(), c.straight);
        std::vector<Probe> rows = values;
        if (!c.straight) {
            if (!table.columns[0].appendForm) continue; // a decimal: no straight form at all
            rows = {c.changed};
        }
        MemDb db;
        db.execute(table.createStatement());
        Statement insert = db.prepare(table.insertStatement());
        for (const Probe& p : rows) {
            insert.bind(1, table.columns[0].value(&p));
            insert.step();
            insert.reset();
        }
        ProbeRows straight(table, rows);
        const QByteArray fromDb = FromQuery(db, u"select * from p"_s);
        if (c.straight)
            EXPECT_EQ(Written(table.columnNames(), straight), fromDb);
        else
            EXPECT_NE(Written(table.columnNames(), straight), fromDb);
    }
}

} // namespace
} // namespace hrx::appdata

#undef HRX_CALC
#undef HRX_COLUMN
#undef HRX_IN
