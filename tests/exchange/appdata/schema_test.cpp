// The schema and the fillers: the tables with their columns, the rows that come with the
// schema, and how many rows each filler gives whatever the codeplug holds.

#include "appdatafixture.h"

#include "export/fillers.h"
#include "schema.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using namespace appdata;

// The table name is joined into the SQL text because SQLite takes no bound parameter in place of a
// table name. An aggregate without "group by" gives one row even for an empty table, so a single
// step is enough and the count is then 0.
int Rows(MemDb& db, const QString& table) {
    Statement s = db.prepare(u"select count(*) from "_s + table);
    s.step();
    return s.columnText(0).toInt();
}

// Gives each test the schema with the rows that come with it and no filler run yet. GoogleTest
// builds a new fixture object for each test, so rows one test inserts into `db_` never reach
// another.
class Tables : public AppDataFixture {
protected:
    void SetUp() override {
        AppDataFixture::SetUp();
        // The 7 is the id that the test of the schema's own rows reads back from `machine`.
        CreateDatabase(db_, 7, defaults().AutoRepFreqs);
    }
    int rows(const QString& table) { return Rows(db_, table); }
    // Gives the first column of each row, in the order the query returns them. A query that needs
    // more than one value has to join them with ||, as the one on `machine` does.
    QStringList column(const QString& query) {
        Statement s = db_.prepare(query);
        QStringList out;
        while (s.step())
            out << s.columnText(0);
        return out;
    }
    MemDb db_;
};

TEST(Schema, HoldsTheTablesInCreationOrder) {
    const std::vector<Table>& tables = Schema();
    ASSERT_EQ(tables.size(), 101u);
    EXPECT_EQ(tables.front().name, u"ChannelData"_s);
    EXPECT_EQ(tables.front().columns.size(), 90u);
    // Positions count from 0, so a table added or moved ahead of this one shifts it and fails the
    // check.
    EXPECT_EQ(tables[84].name, u"android_metadata"_s);
    EXPECT_EQ(tables.back().name, u"nxdxSetting"_s);
    EXPECT_EQ(tables.back().columns.size(), 45u);
    // The two results are compared as pointers: both spellings must lead to the same entry, as
    // SQLite too ignores case in table names.
    EXPECT_EQ(FindTable(u"ARC4s"_s), FindTable(u"arc4s"_s));
    EXPECT_EQ(FindTable(u"nosuch"_s), nullptr);
}

TEST_F(Tables, ComeWithTheirOwnRows) {
    EXPECT_EQ(column(u"select id || ',' || type from machine"_s), QStringList{u"7,K530TR"_s});
    EXPECT_EQ(column(u"select locale from android_metadata"_s), QStringList{u"en_US"_s});
    // These rows come from the list handed to `CreateDatabase`, not from a filler.
    EXPECT_EQ(rows(u"AutoRepFreqs"_s), 250);
    EXPECT_EQ(rows(u"Order_Code"_s), 0);
    // A second schema on the same database fails on the first table.
    EXPECT_THROW(CreateDatabase(db_, 0, defaults().AutoRepFreqs), DbError);
}

TEST_F(Tables, KeysFollowTheCreationOrderNotTheRecord) {
    Statement s = db_.prepare(u"Select * From  nxdnStatus"_s);
    QStringList names;
    // The column names belong to the prepared statement, so they can be read without a step and
    // with the table empty.
    for (int c = 0; c < s.columnCount(); ++c)
        names << s.columnName(c);
    EXPECT_EQ(names, (QStringList{u"ID"_s, u"Valid"_s, u"StateNum"_s, u"TxForbid"_s, u"name"_s,
                                  u"Beep"_s}));
}

TEST_F(Tables, MisspeltTextTypeKeepsLeadingZeros) {
    // With numeric affinity, SQLite would store '007' as the number 7. The declared type of `Name`
    // must therefore give an affinity that leaves text alone.
    db_.execute(
        u"insert into ScanList (ID, Valid, Name, Reserved_Name) values (1, 1, '007', '')"_s);
    EXPECT_EQ(column(u"select Name from ScanList"_s), QStringList{u"007"_s});
}

// The fixed row counts of the fillers, for the default and for the populated codeplug.
TEST_F(Tables, FillersGiveTheirFixedRowCounts) {
    for (const Codeplug* cp : {&defaults(), &populated()}) {
        // Each codeplug gets its own database; in a shared one the second run would meet the rows
        // of the first.
        MemDb db;
        CreateDatabase(db, 0, cp->AutoRepFreqs);
        for (Filler f : {Filler::ScanLists,
                         Filler::AmChannels,
                         Filler::FmChannels,
                         Filler::GroupLists,
                         Filler::RoamChannels,
                         Filler::RoamZones,
                         Filler::Arc4Keys,
                         Filler::AesKeys,
                         Filler::CommonKeys,
                         Filler::QuickCalls,
                         Filler::Tone2,
                         Filler::Tone5,
                         Filler::Dtmf,
                         Filler::Alarm,
                         Filler::RadioIds,
                         Filler::Messages,
                         Filler::CommunicationUnits,
                         Filler::Aprs,
                         Filler::Option,
                         Filler::ToneTips,
                         Filler::Nxdn})
            RunFiller(f, db, *cp);
        // Member tables hold a row for each slot, used or not: 250 scan lists of 50 slots give
        // 12500 rows, 250 group lists of 64 give 16000, and 64 roaming zones of 64 give 4096.
        const std::pair<const char16_t*, int> expected[] = {
            {u"ScanList", 250},
            {u"ScanList_ScanSetting", 250},
            {u"ScanList_ChannelList2", 250},
            {u"ScanList_ChannelList2_Zone_Index", 12500},
            {u"ScanList_ChannelList2_CH_Index", 12500},
            {u"AMData", 257},
            {u"Fmdata", 101},
            {u"GCall_List", 250},
            {u"GCall_List_G_Call", 16000},
            {u"Wander_Channel", 250},
            {u"Cur_RomaZones", 64},
            {u"Cur_RomaZonesList", 4096},
            {u"arc4s", 255},
            {u"EMG_Code32s", 255},
            {u"emg_codes", 32},
            {u"QiuckCall", 4},
            {u"StatusInformation", 32},
            {u"OneKeys", 18},
            {u"Tone2Data", 1},
            {u"tone2inf", 24},
            {u"Tone2_Decode", 16},
            {u"Tone5Data", 1},
            {u"Tone5Infomation2", 16},
            {u"Tone5InfoStart", 1},
            {u"Tone5InfoEnd", 1},
            {u"Tone5Info", 100},
            {u"CurTone5DefineTS", 16},
            {u"DTMFData", 1},
            {u"DTMFEncInfo", 16},
            {u"DTMFEncStart", 1},
            {u"DTMFEncEnd", 1},
            {u"DTMFKill", 1},
            {u"DTMFStun", 1},
            {u"alert_Information", 1},
            {u"alert_Information_contact", 1},
            {u"SelfCodeData", 250},
            {u"SMSData", 100},
            {u"CommunicationUnit", 128},
            {u"APRS_Information", 1},
            {u"APRS_Information_ANA_APRS", 32},
            {u"APRS_Information_DigiUpId1", 8},
            {u"APRS_Information_LongtiKind_1", 4},
            {u"APRS_Information_LongtiKind_2", 3},
            {u"option", 1},
            {u"option_key", 10},
            {u"ToneTip_B", 5},
            {u"NXDN_EMG_Codes", 1},
            {u"NxdnGCall_List", 250},
            {u"NxdnGCall_List_G_Call", 16000},
            {u"nxdxSetting", 1}};
        for (const auto& [table, count] : expected)
            EXPECT_EQ(Rows(db, QString::fromUtf16(table)), count)
                << QString::fromUtf16(table).toStdString();
    }
}

TEST_F(Tables, MembersBeyondTheirSlotsStopTheFiller) {
    Codeplug cp = defaults();
    // The limit itself is still accepted: 250 members pass and 251 throw. Only the count is
    // changed here, not the members.
    cp.zones[3].CH_Count = 250;
    EXPECT_NO_THROW(RunFiller(Filler::Zones, db_, cp));
    EXPECT_EQ(rows(u"zoness"_s), 250);
    // A database without zone rows, so that those of the first run cannot be what raises the
    // error.
    MemDb db;
    CreateDatabase(db, 0, cp.AutoRepFreqs);
    cp.zones[3].CH_Count = 251;
    EXPECT_THROW(RunFiller(Filler::Zones, db, cp), DbError);
}

} // namespace
} // namespace hrx::test
