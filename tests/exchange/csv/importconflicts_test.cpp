/*
 * Checks how an import finds repeated names and IDs among the rows it has already taken in. Cells
 * go one at a time through ImportConflicts::check, and only then is the row written to the
 * fixture's buffers, so a row is compared with those stored before it. Zones are compared by name,
 * channels by five columns together, contacts by name and by ID within a call type. Expected texts
 * are written as language keys such as K99008, because the test texts give the key itself.
 */
#include "csvfixture.h"

#include "core/records/programstate.h"
#include "exchange/csv/importconflicts.h"
#include "exchange/csv/listcolumns.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Import buffers as an import fills them: a row is checked field by field, then stored.
class ImportConflictsTest : public CsvFixture {
protected:
    void SetUp() override {
        CsvFixture::SetUp();
        zoneBuffer = std::make_unique<FixedList<zones, 250>>();
        channelBuffer = std::make_unique<FixedList<ChannelData, 4002>>();
        contactBuffer = std::make_unique<FixedList<Contacts, ContactCount>>();
        contactNames.assign(4002, QString());
        // `records` takes plain pointers into the fixture's buffers, so these must be filled in
        // first and live as long as any check runs.
        records.zoneList = zoneBuffer.get();
        records.channels = channelBuffer.get();
        records.channelContactNames = &contactNames;
        records.contacts = contactBuffer.get();
    }

    // Checks the fields of a channel row (name, RX, contact, CC, slot) and stores it.
    Conflict channelRow(ImportConflicts& c, int row, const QString& name, double rx,
                        const QString& contact, int cc, const QString& slot, bool withSlot = true) {
        Conflict result;
        // Keeps the last real conflict. A cell without one leaves the result alone, so a conflict
        // raised in the middle of a row is still returned.
        const auto take = [&](Conflict x) {
            if (x) result = x;
        };
        // The slot goes last: it is the cell that completes the row and sets off the comparison of
        // all five values.
        take(c.check(ListKind::Channels, row, 1, name));
        take(c.check(ListKind::Channels, row, 2, QString::number(rx, 'f', 3)));
        take(c.check(ListKind::Channels, row, 9, contact));
        take(c.check(ListKind::Channels, row, 18, QString::number(cc)));
        if (withSlot) take(c.check(ListKind::Channels, row, 19, slot));
        // Rows count from 1 and the buffer from 0, so row 3 is stored at index 2. Storing before
        // the checks would let the row meet itself.
        ChannelData& ch = (*channelBuffer)[size_t(row - 1)];
        ch.Valid = 1;
        ch.Name.set(name);
        ch.RX_Fre = rx;
        ch.CC = int16_t(cc);
        ch.Slot = slot == u"2"_s ? 1 : 0;
        contactNames[size_t(row - 1)] = contact;
        return result;
    }

    // The call type is written in the texts of `fileTexts`, the current language's when none.
    Conflict contactRow(ImportConflicts& c, int row, int32_t id, const QString& name, int type,
                        ListTexts* fileTexts = nullptr) {
        ListTexts current(settings);
        ListTexts& texts = fileTexts ? *fileTexts : current;
        Conflict result;
        const auto take = [&](Conflict x) {
            if (x) result = x;
        };
        take(c.check(ListKind::Contacts, row, 1, QString::number(id), fileTexts));
        take(c.check(ListKind::Contacts, row, 3, name, fileTexts));
        // The type is handed over as the text a file would hold, so the check has to turn it back
        // into a number using the same language.
        take(c.check(ListKind::Contacts, row, 8,
                     GetListValueText(texts, ListKind::Contacts, 8, type), fileTexts));
        Contacts& k = (*contactBuffer)[size_t(row - 1)];
        k.Valid = 1;
        k.Code = id;
        k.Name.set(name);
        k.Call_Type = int16_t(type);
        return result;
    }

    // Takes a buffer index, not a row: storeZone(0, ...) fills the place of row 1.
    void storeZone(int index, const QString& name) {
        (*zoneBuffer)[size_t(index)].Valid = 1;
        (*zoneBuffer)[size_t(index)].ZoneName.set(name);
    }

    std::unique_ptr<FixedList<zones, 250>> zoneBuffer;
    std::unique_ptr<FixedList<ChannelData, 4002>> channelBuffer;
    std::unique_ptr<FixedList<Contacts, ContactCount>> contactBuffer;
    std::vector<QString> contactNames;
    ImportRecords records;
};

// The helpers above pass bare column numbers (1, 2, 9, 18, 19 for channels; 1, 3, 8 for contacts).
// If the tables were renumbered, this test would show why the others fail.
TEST_F(ImportConflictsTest, ColumnIdsAreThoseOfTheColumnTables) {
    ListTexts t(settings);
    EXPECT_EQ(GetListColumnId(ListKind::Channels, t.other(20001)), 1);
    EXPECT_EQ(GetListColumnId(ListKind::Channels, t.other(20010)), 2);
    EXPECT_EQ(GetListColumnId(ListKind::Channels, t.other(20025)), 9);
    EXPECT_EQ(GetListColumnId(ListKind::Channels, t.other(20034)), 18);
    EXPECT_EQ(GetListColumnId(ListKind::Channels, t.other(20035)), 19);
    EXPECT_EQ(GetListColumnId(ListKind::RadioIds, t.other(10103)), 2);
    EXPECT_EQ(GetListColumnId(ListKind::Zones, t.other(20211)), 1);
    EXPECT_EQ(GetListColumnId(ListKind::ScanLists, t.other(20301)), 1);
    EXPECT_EQ(GetListColumnId(ListKind::Contacts, u"Radio ID"_s), 1);
    EXPECT_EQ(GetListColumnId(ListKind::Contacts, u" Name "_s), 3);
    EXPECT_EQ(GetListColumnId(ListKind::Contacts, t.other(10505)), 8);
    EXPECT_EQ(GetListColumnId(ListKind::Contacts, u"City"_s), 4);
    EXPECT_EQ(GetListColumnId(ListKind::AprsSettings, t.other(29917) + u"7"_s), 176);
}

TEST_F(ImportConflictsTest, RepeatedZoneNameIsReportedAndRenamed) {
    ImportConflicts c(records, settings);
    c.beginImport();
    EXPECT_FALSE(c.check(ListKind::Zones, 1, 1, u"Zone"_s));
    storeZone(0, u"Zone"_s);
    // The spaces around the name do not make it a different one.
    const Conflict second = c.check(ListKind::Zones, 2, 1, u" Zone "_s);
    EXPECT_EQ(second.kind, ConflictCase::NameTaken);
    EXPECT_EQ(second.renameColumn, 1);
    // The last digits are row numbers: K990122 is K99012 followed by 2, the new row, and K990121
    // ends in 1, the row that already has the name.
    EXPECT_EQ(c.lines(), QStringList{u"K99008,K29112:Zone(K990122,K990121)"_s});

    EXPECT_EQ(c.uniqueName(ListKind::Zones, u"Zone"_s), u"Zone1"_s);
    storeZone(1, u"Zone1"_s);
    EXPECT_EQ(c.uniqueName(ListKind::Zones, u"Zone"_s), u"Zone2"_s);
    // Digits at the end are dropped before counting, but the space before them stays. "Zone 1" is
    // free although "Zone1" is taken.
    EXPECT_EQ(c.uniqueName(ListKind::Zones, u"Zone 5"_s), u"Zone 1"_s);
    for (int n = 2; n <= 9; ++n)
        storeZone(n, u"Zone%1"_s.arg(n));
    EXPECT_EQ(c.uniqueName(ListKind::Zones, u"Zone"_s), u"Zone10"_s);
    // A 16-character name loses its first character when the counter does not fit.
    EXPECT_EQ(c.uniqueName(ListKind::Zones, u"ABCDEFGHIJKLMNOP"_s), u"BCDEFGHIJKLMNOP1"_s);
    // A list with name width 0 has no names to keep apart, so even a name that a zone uses counts
    // as free.
    EXPECT_EQ(GetListNameWidth(ListKind::CommunicationUnits), 0);
    EXPECT_TRUE(c.isNameFree(ListKind::CommunicationUnits, u"Zone"_s));
}

TEST_F(ImportConflictsTest, ChannelRepeatsOnlyAsAWholeAndRenamesItsName) {
    ImportConflicts c(records, settings);
    c.beginImport();
    EXPECT_FALSE(channelRow(c, 1, u"CH"_s, 438.5, u"Contact"_s, 1, u"1"_s));
    EXPECT_FALSE(channelRow(c, 2, u"CH"_s, 438.5, u"Contact"_s, 1, u"2"_s)); // other slot
    const Conflict same = channelRow(c, 3, u"CH"_s, 438.5, u"Contact"_s, 1, u"1"_s);
    EXPECT_EQ(same.kind, ConflictCase::NameTaken);
    EXPECT_EQ(same.renameColumn, 1); // the name, not the slot that ran the check
    EXPECT_EQ(c.lines(), QStringList{u"K99008,K29110:CH(K990123,K990121)"_s});
    EXPECT_EQ(c.uniqueName(ListKind::Channels, u"CH"_s), u"CH1"_s);

    // A file without the slot column gives no channel conflicts.
    EXPECT_FALSE(channelRow(c, 4, u"CH"_s, 438.5, u"Contact"_s, 1, u"1"_s, false));
    // A colour code that is no number is thrown as an error, not returned as a conflict.
    EXPECT_THROW(c.check(ListKind::Channels, 5, 18, u"x"_s), ImportValueError);
}

// Without beginFile between two files, the slot cell below would complete the remembered values of
// row 1 and be reported as its repeat.
TEST_F(ImportConflictsTest, RememberedRowValuesEndWithTheirFile) {
    ImportConflicts c(records, settings);
    c.beginImport();
    EXPECT_FALSE(channelRow(c, 1, u"CH"_s, 438.5, u"Contact"_s, 1, u"1"_s));
    // A later file whose rows carry a slot but none of the other compared columns: the
    // values of the last file's row no longer stand for its rows.
    c.beginFile();
    EXPECT_FALSE(c.check(ListKind::Channels, 2, 19, u"1"_s));
    EXPECT_TRUE(c.lines().isEmpty());
}

TEST_F(ImportConflictsTest, ContactsConflictByIdWithinACallTypeAndByName) {
    ImportConflicts c(records, settings);
    c.beginImport();
    EXPECT_FALSE(contactRow(c, 1, 100, u"Alice"_s, 0));
    EXPECT_FALSE(contactRow(c, 2, 100, u"Group"_s, 1)); // same ID, other call type
    // ID 100 is held by row 1 with type 0 and row 2 with type 1. Only row 2 shares Carol's type,
    // so the line names rows 3 and 2.
    const Conflict id = contactRow(c, 3, 100, u"Carol"_s, 1);
    EXPECT_EQ(id.kind, ConflictCase::IdTaken);
    EXPECT_EQ(c.lines().last(), u"K99007,K29115:K20551(K990123,K990122)"_s);
    EXPECT_EQ(contactRow(c, 4, 200, u"Alice"_s, 0).kind, ConflictCase::NameTaken);

    // Where names need not be unique, a run lets the name repeat.
    settings.sameName = true;
    ImportConflicts relaxed(records, settings);
    relaxed.beginImport();
    // ID 300 is new, so only the name could conflict, and Alice is still stored in rows 1 and 4.
    EXPECT_FALSE(contactRow(relaxed, 5, 300, u"Alice"_s, 0));
}

// A file written under another language names its call types in that language's texts.
TEST_F(ImportConflictsTest, ContactCallTypesAreReadInTheLanguageOfTheFile) {
    // The language file has to be in place before `german` reads its texts.
    WriteTestFile(dirs().dataFile(u"language/German.ini"_s),
                  "[OTHER]\r\n20550=Einzelruf\r\n20551=Gruppenruf\r\n20552=Sammelruf\r\n");
    ListTexts german(settings, 4);
    ImportConflicts c(records, settings);
    c.beginImport();
    EXPECT_FALSE(contactRow(c, 1, 100, u"Group"_s, 1, &german));
    EXPECT_EQ(contactRow(c, 2, 100, u"Carol"_s, 1, &german).kind, ConflictCase::IdTaken);
}

TEST_F(ImportConflictsTest, ReportKeepsTheFirst10000Conflicts) {
    ImportConflicts c(records, settings);
    c.beginImport();
    storeZone(0, u"Zone"_s);
    // Rows 2 to MaxConflictLines + 2 give one conflict more than the report holds. The check must
    // still return that last one, though it adds no line.
    for (int row = 2; row <= MaxConflictLines + 2; ++row)
        EXPECT_TRUE(c.check(ListKind::Zones, row, 1, u"Zone"_s));
    EXPECT_EQ(c.lines().size(), MaxConflictLines);
    c.beginImport();
    EXPECT_TRUE(c.lines().isEmpty());
}

TEST_F(ImportConflictsTest, QuestionTexts) {
    EXPECT_EQ(GetImportConflictText(ConflictCase::IdTaken), u"K99007"_s);
    // Both name cases open with the same line, K99008, and differ only in the question after it.
    EXPECT_EQ(GetImportConflictText(ConflictCase::NameTaken), u"K99008\r\nK99010"_s);
    EXPECT_EQ(GetImportConflictText(ConflictCase::Rename), u"K99008\r\nK99009"_s);
}

} // namespace
} // namespace hrx::test
