/*
 * Tests the editors of MDC1200 settings, with their call list, and of MDC1200 contacts against the
 * fixture's codeplug. Each test prepares records, builds an editor on them, calls load(), acts
 * through the editor's methods as a user would and then reads the result. The settings editor
 * collects changes in a copy of the record, which copy() exposes, and ok() carries them to the
 * codeplug. The contact editor works on one row and stores through save(), whose action also
 * decides whether it closes or moves to a neighbouring row.
 */
#include "editors/digital/mdccontacteditor.h"
#include "editors/digital/mdcsettingseditor.h"

#include "digitalfixture.h"

namespace hrx::test {
namespace {

using S = MdcSettingsEditor;
using G = MdcCallList;

using MdcSettingsTest = DigitalFixture;

TEST_F(MdcSettingsTest, AFreshRecordShowsEachListsFirstEntry) {
    S ed(cp());
    ed.load();
    const std::pair<S::List, const char*> shown[] = {{S::ResetTime, "0"},
                                                     {S::PreTime, "10"},
                                                     {S::AckWait, "0.5"},
                                                     {S::Resend, "1"},
                                                     {S::MonitorTime, "5"}};
    // row() is an index, so the text is looked up through items(). QStringList::value() returns an
    // empty string for an index outside the list, so a bad row fails the comparison instead of
    // ending the program.
    for (const auto& [list, text] : shown)
        EXPECT_EQ(S::items(list).value(ed.row(list)), QString::fromLatin1(text)) << list;
    EXPECT_EQ(S::items(S::PreTime).size(), 250);
    EXPECT_EQ(S::items(S::PreTime).last(), QStringLiteral("2500"));
    EXPECT_EQ(S::items(S::AckWait).last(), QStringLiteral("60.0"));
    EXPECT_EQ(S::items(S::ResetTime).size(), 251);
    EXPECT_EQ(S::items(S::MonitorTime).last(), QStringLiteral("240"));
    EXPECT_EQ(ed.text(S::PrivateIdBox), QStringLiteral("0000"));
    EXPECT_EQ(ed.text(S::GroupIdBox), QStringLiteral("000"));
    EXPECT_FALSE(ed.checked(S::SideTone));
    for (int r = 1; r <= G::Rows; ++r) {
        EXPECT_EQ(ed.callList().cell(r, G::Number), QString::number(r));
        EXPECT_TRUE(ed.callList().cell(r, G::CallType).isEmpty());
    }
}

// OK without an edit used to store the first entry's index for every value a list has no
// entry for.
TEST_F(MdcSettingsTest, OkWithoutEditsKeepsValuesTheListsCannotShow) {
    // The fields hold list indexes, not the texts shown. ResetTime has 251 entries, so 251 is the
    // first index without one; 240 is the last text of the monitor list, yet as a stored value it
    // matches no entry and row 0 is shown.
    mdc& m = cp().mdc;
    m.DEC_DECTM = 251;
    m.MdcMoniTime = 240;
    m.DEC_COUNT = 7;
    m.MdcKillEn = 2;
    m.DEC_Beep = 255;
    m.DEC_PRI_ID = 0x1234;
    m.mdc_list[5].ENC_Valid = 1;
    m.mdc_list[5].Enc_Type = 9;
    S ed(cp());
    ed.load();
    EXPECT_EQ(ed.row(S::ResetTime), 0);
    EXPECT_EQ(ed.row(S::MonitorTime), 0);
    // A stored 2 shows as checked, but writing the check back as 1 would alter the record. The 2
    // has to survive until the box is really changed, as the second editor does further down.
    EXPECT_TRUE(ed.checked(S::KillAllowed));
    EXPECT_FALSE(ed.checked(S::SideTone));
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(cp().mdc.DEC_DECTM, 251);
    EXPECT_EQ(cp().mdc.MdcMoniTime, 240);
    EXPECT_EQ(cp().mdc.DEC_COUNT, 7);
    EXPECT_EQ(cp().mdc.MdcKillEn, 2);
    EXPECT_EQ(cp().mdc.DEC_Beep, 0); // 255 is "not set"
    EXPECT_EQ(cp().mdc.mdc_list[5].Enc_Type, 9);

    S again(cp());
    again.load();
    again.choose(S::ResetTime, 3);
    again.setChecked(S::KillAllowed, false);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(cp().mdc.DEC_DECTM, 3);
    EXPECT_EQ(cp().mdc.MdcKillEn, 0);
}

TEST_F(MdcSettingsTest, IdBoxesTakeHexadecimalDigitsAndAreFilledWhenLeft) {
    S ed(cp());
    ed.load();
    // Typing raises letters to upper case and drops characters that are no hexadecimal digits, so
    // G-7 leaves 7. Zeros are added only when the box is left.
    ed.editText(S::PrivateIdBox, QStringLiteral("1a"));
    EXPECT_EQ(ed.text(S::PrivateIdBox), QStringLiteral("1A"));
    ed.leaveBox(S::PrivateIdBox);
    EXPECT_EQ(ed.text(S::PrivateIdBox), QStringLiteral("001A"));
    ed.editText(S::GroupIdBox, QStringLiteral("G-7"));
    EXPECT_EQ(ed.text(S::GroupIdBox), QStringLiteral("7"));
    ASSERT_TRUE(ed.ok()); // the leave rule runs for boxes not left
    // The text is read in base 16: 001A is 1 * 16 + 10 = 26.
    EXPECT_EQ(cp().mdc.DEC_PRI_ID, 26);
    EXPECT_EQ(cp().mdc.DEC_GROUP_ID, 7);

    // DEEE is the highest individual ID: E000 is cut back to it, DEEE itself passes, and 7 only
    // gains its leading zeros.
    for (const auto& [typed, left] : {std::pair{"E000", "DEEE"}, {"DEEE", "DEEE"}, {"7", "0007"}}) {
        ed.editText(S::PrivateIdBox, QString::fromLatin1(typed));
        ed.leaveBox(S::PrivateIdBox);
        EXPECT_EQ(ed.text(S::PrivateIdBox), QString::fromLatin1(left)) << typed;
    }
}

// An emptied individual ID used to be read as a number that is not there.
TEST_F(MdcSettingsTest, AnEmptyPrivateIdIsRefusedAndAnEmptyGroupIdIsZero) {
    cp().mdc.DEC_PRI_ID = 5;
    cp().mdc.DEC_GROUP_ID = 9;
    const mdc before = cp().mdc;
    S ed(cp());
    ed.load();
    ed.editText(S::PrivateIdBox, QString());
    ed.choose(S::Resend, 2);
    // The refusal has to come before anything is written. The Resend choice made next to the empty
    // ID must not reach the codeplug either, which is why the whole record is compared.
    EXPECT_FALSE(ed.ok());
    EXPECT_EQ(messages(), QStringList{Text(23021)});
    EXPECT_EQ(cp().mdc, before);

    // The editor stays usable after a refusal and still holds the earlier Resend choice, so the
    // next ok() stores DEC_COUNT as 2 along with the corrected ID.
    ed.editText(S::PrivateIdBox, QStringLiteral("2"));
    ed.editText(S::GroupIdBox, QString());
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(cp().mdc.DEC_PRI_ID, 2);
    EXPECT_EQ(cp().mdc.DEC_GROUP_ID, 0);
    EXPECT_EQ(cp().mdc.DEC_COUNT, 2);
}

class MdcCallListTest : public MdcSettingsTest {
protected:
    // Types into the open editor, or chooses its entry.
    static void Type(S& ed, const QString& text) { ed.callList().editText(text); }
    static void Choose(S& ed, int row) { ed.callList().chooseItem(row); }
    // Grid rows count from 1 and mdc_list from 0. The entry is read from the editor's copy, so it
    // shows what a cell commit did before ok() runs.
    static const mdc_list& Entry(const S& ed, int row) { return ed.copy().mdc_list[row - 1]; }
};

TEST_F(MdcCallListTest, NewEntriesComeIntoUseWhenTheirIdIsCommitted) {
    S ed(cp());
    ed.load();
    G& grid = ed.callList();
    // Individual: call type 0, ID 12.
    ASSERT_TRUE(grid.enterCell(1, G::CallType));
    Choose(ed, 0);
    // enterCell() commits the editor that is open, then tries to open one in the target cell, and
    // returns whether it did. The call type is therefore committed here, but an individual call
    // stays out of use until its ID is committed as well.
    ASSERT_TRUE(grid.enterCell(1, G::PrivateId));
    EXPECT_FALSE(Entry(ed, 1).ENC_Valid);
    Type(ed, QStringLiteral("12"));
    grid.enterCell(1, G::GroupId); // no editor for call type 0
    EXPECT_FALSE(grid.editing());
    EXPECT_EQ(grid.cell(1, G::PrivateId), QStringLiteral("0012"));
    EXPECT_EQ(Entry(ed, 1).ENC_Valid, 1);
    // The typed 12 is hexadecimal, so 0x12 is stored as 18.
    EXPECT_EQ(Entry(ed, 1).ENC_PRI_ID, 18);
    // All call: in use as soon as the call type is committed.
    grid.enterCell(2, G::CallType);
    Choose(ed, 2);
    grid.enterCell(2, G::Function);
    EXPECT_EQ(Entry(ed, 2).ENC_Valid, 1);
    EXPECT_TRUE(grid.cell(2, G::PrivateId).isEmpty());
    // Group: call type 1, ID 7.
    grid.enterCell(3, G::CallType);
    Choose(ed, 1);
    grid.enterCell(3, G::GroupId);
    Type(ed, QStringLiteral("7"));
    grid.enterCell(4, G::Number);
    EXPECT_EQ(grid.cell(3, G::GroupId), QStringLiteral("007"));
    EXPECT_EQ(Entry(ed, 3).ENC_Valid, 1);
    // Individual IDs above DEEE are cut back.
    grid.enterCell(1, G::PrivateId);
    Type(ed, QStringLiteral("E000"));
    // Besides committing the ID, this opens the name editor that the next two Type() calls write
    // to. Each call replaces the whole text.
    grid.enterCell(1, G::Name);
    EXPECT_EQ(Entry(ed, 1).ENC_PRI_ID, 0xDEEE);
    EXPECT_EQ(grid.cell(1, G::PrivateId), QStringLiteral("DEEE"));
    // A name with trailing blanks; more than 12 characters cannot be typed.
    Type(ed, QStringLiteral("Base station 12345"));
    EXPECT_EQ(grid.editor().text, QStringLiteral("Base station"));
    Type(ed, QStringLiteral("Base   "));
    ASSERT_TRUE(ed.ok()); // OK commits the open editor
    // The raw field is compared because its padding counts: four letters and twenty blanks fill 24
    // positions, although the editor accepts only 12 characters.
    EXPECT_EQ(cp().mdc.mdc_list[0].ENC_MDC_ENC_NAME.raw(),
              QStringLiteral("Base").leftJustified(24));
    EXPECT_EQ(cp().mdc.mdc_list[0].ENC_PRI_ID, 0xDEEE);
    EXPECT_EQ(cp().mdc.mdc_list[2].ENC_GROUP_ID, 7);
}

TEST_F(MdcCallListTest, OkCommitsAnOpenIdEditor) {
    S ed(cp());
    ed.load();
    G& grid = ed.callList();
    grid.enterCell(1, G::CallType);
    // No call type is chosen here, yet the ID editor opens afterwards: on an unused row the call
    // type editor starts on an entry that can be committed as it stands.
    grid.enterCell(1, G::PrivateId);
    Type(ed, QStringLiteral("abcd"));
    ASSERT_TRUE(ed.ok());
    // 0xABCD is 43981. Both the ID and the in-use mark come from committing the cell, so ok() has
    // to commit the open editor before it writes the copy back.
    EXPECT_EQ(cp().mdc.mdc_list[0].ENC_PRI_ID, 43981);
    EXPECT_EQ(cp().mdc.mdc_list[0].ENC_Valid, 1);
}

TEST_F(MdcCallListTest, EmptyingAnIdTakesTheEntryOutOfUse) {
    mdc_list& e = cp().mdc.mdc_list[99];
    e.ENC_Valid = 1;
    e.ENC_KIND = 0;
    e.ENC_PRI_ID = 0x42;
    e.Enc_Type = 2;
    e.ENC_MDC_ACK = 1;
    e.ENC_MDC_ENC_NAME.set(QStringLiteral("Last"));
    S ed(cp());
    ed.load();
    G& grid = ed.callList();
    EXPECT_EQ(grid.cell(100, G::Ack), MdcCallList::AckTexts()[1]);
    grid.enterCell(100, G::PrivateId);
    EXPECT_EQ(grid.editor().text, QStringLiteral("0042"));
    Type(ed, QString());
    grid.enterCell(99, G::CallType);
    for (int c = G::CallType; c < G::Columns; ++c)
        EXPECT_TRUE(grid.cell(100, c).isEmpty()) << c;
    EXPECT_EQ(grid.cell(100, G::Number), QStringLiteral("100"));
    // The blanked row is not a zeroed record: the in-use mark, the ID and the name are cleared,
    // while the function number stays behind.
    const mdc_list& out = Entry(ed, 100);
    EXPECT_EQ(out.ENC_Valid, 0);
    EXPECT_EQ(out.ENC_PRI_ID, 0);
    EXPECT_EQ(out.Enc_Type, 2); // kept
    EXPECT_TRUE(out.ENC_MDC_ENC_NAME.isEmpty());
    // Passing through column 1 of a row never used names its call type but leaves it out of use.
    grid.enterCell(99, G::Function);
    EXPECT_FALSE(grid.cell(99, G::CallType).isEmpty());
    EXPECT_EQ(Entry(ed, 99).ENC_Valid, 0);
}

TEST_F(MdcCallListTest, EditorsOpenOnlyWhereTheirFieldApplies) {
    mdc_list& g = cp().mdc.mdc_list[0];
    g.ENC_Valid = 1;
    g.ENC_KIND = 1;
    g.ENC_GROUP_ID = 0;
    g.Enc_Type = 5;
    g.ENC_PRI_ID = 0x77;
    mdc_list& p = cp().mdc.mdc_list[1];
    p.ENC_Valid = 1;
    p.ENC_KIND = 0;
    p.ENC_PRI_ID = 1;
    p.Enc_Type = 6;
    p.ENC_MDC_ACK = 1;
    S ed(cp());
    ed.load();
    G& grid = ed.callList();
    // An empty row: only the call type.
    for (int c : {G::PrivateId, G::GroupId, G::Function, G::Ack, G::Name})
        EXPECT_FALSE(grid.enterCell(5, c)) << c;
    EXPECT_TRUE(grid.enterCell(5, G::CallType));
    // A group entry of function 5: three functions, the third chosen; the group ID opens empty.
    ASSERT_TRUE(grid.enterCell(1, G::Function));
    EXPECT_EQ(grid.editor().items.size(), 3);
    EXPECT_EQ(grid.editor().chosen, 2);
    EXPECT_FALSE(grid.enterCell(1, G::Ack));
    // Leaving the function cell commits the chosen index 2, which has to be turned back into
    // function 5 through the group call's list; storing the index itself would change the entry.
    EXPECT_EQ(Entry(ed, 1).Enc_Type, 5);
    ASSERT_TRUE(grid.enterCell(1, G::GroupId));
    EXPECT_TRUE(grid.editor().text.isEmpty());
    // Changing a private entry's call type to 1 empties cells 2 and 5, keeping the fields.
    ASSERT_TRUE(grid.enterCell(2, G::CallType));
    Choose(ed, 1);
    grid.enterCell(2, G::Name);
    EXPECT_TRUE(grid.cell(2, G::PrivateId).isEmpty());
    EXPECT_TRUE(grid.cell(2, G::Ack).isEmpty());
    EXPECT_EQ(Entry(ed, 2).ENC_PRI_ID, 1);
    EXPECT_EQ(Entry(ed, 2).ENC_MDC_ACK, 1);
    // The entry stays in use although its group ID is still 0, because only the call type was
    // committed.
    EXPECT_EQ(Entry(ed, 2).ENC_Valid, 1);
    // Back to call type 0: the acknowledge opens for function 6; another function clears it.
    grid.enterCell(2, G::CallType);
    Choose(ed, 0);
    ASSERT_TRUE(grid.enterCell(2, G::Ack));
    ASSERT_TRUE(grid.enterCell(2, G::Function));
    Choose(ed, 1);
    grid.enterCell(2, G::Name);
    // Here the acknowledge is cleared in the record too, unlike the change of call type above,
    // which only emptied the cell and let the value return.
    EXPECT_EQ(Entry(ed, 2).Enc_Type, 1);
    EXPECT_EQ(Entry(ed, 2).ENC_MDC_ACK, 0);
    EXPECT_TRUE(grid.cell(2, G::Ack).isEmpty());
    EXPECT_FALSE(grid.enterCell(2, G::Ack));
}

TEST_F(MdcCallListTest, CancelLeavesTheWorkingRecord) {
    const mdc before = cp().mdc;
    {
        S ed(cp());
        ed.load();
        // Moving from the call type to another cell commits it into the editor's own copy, so
        // there is a real change to throw away when the editor is destroyed without ok().
        ed.callList().enterCell(1, G::CallType);
        ed.callList().enterCell(1, G::Name);
        ed.choose(S::PreTime, 9);
    } // closed without OK
    EXPECT_EQ(cp().mdc, before);
}

class MdcContactTest : public DigitalFixture {
protected:
    using C = MdcContactEditor;
    // Rows count from 1, so row 3 edits Mdc_Contacts[2]. The record has to be prepared before this
    // call, because load() fills the boxes from it.
    static C Open(int row) {
        C ed(cp(), Context(MdcContactView, row));
        ed.load();
        return ed;
    }
};

// A new all call used to be stored out of use: choosing its call type empties both ID boxes.
TEST_F(MdcContactTest, ANewAllCallIsStoredInUse) {
    C ed = Open(3);
    ed.chooseCallType(2);
    EXPECT_FALSE(ed.boxEnabled(C::PrivateId));
    EXPECT_FALSE(ed.boxEnabled(C::GroupId));
    ed.editText(C::Name, QStringLiteral("Everyone"));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const Mdc_Contacts& c = cp().Mdc_Contacts[2];
    // With both ID boxes empty and disabled, the in-use mark has to follow from call type 2
    // itself; judging by the boxes would leave it 0.
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Attr, 2);
    EXPECT_EQ(c.name.text(), QStringLiteral("Everyone"));
}

TEST_F(MdcContactTest, TheIdBoxesDecideWhetherAnEntryIsInUse) {
    cp().Mdc_Contacts[0].GROUP_ID = 0x55;
    C fresh = Open(1);
    fresh.editText(C::PrivateId, QStringLiteral("1"));
    fresh.save(SaveAction::Close);
    EXPECT_EQ(cp().Mdc_Contacts[0].Valid, 1);
    EXPECT_EQ(cp().Mdc_Contacts[0].PRI_ID, 1);
    // The private ID alone puts the entry in use, and the group ID left over in the unused record
    // comes through unchanged.
    EXPECT_EQ(cp().Mdc_Contacts[0].GROUP_ID, 0x55);

    // Both boxes empty: only Valid is written.
    Mdc_Contacts& second = cp().Mdc_Contacts[1];
    second.Type = 3;
    second.name.set(QStringLiteral("Old"));
    // The copy is taken once the old name and type are set, so comparing whole records also proves
    // that the typed name was not stored.
    Mdc_Contacts expected = second;
    C empty = Open(2);
    empty.editText(C::Name, QStringLiteral("New"));
    empty.save(SaveAction::Close);
    EXPECT_EQ(cp().Mdc_Contacts[1], expected);

    // A used private call shows both IDs; an emptied private box keeps it in use by the group
    // box, until a change of call type has emptied that box too.
    Mdc_Contacts& used = cp().Mdc_Contacts[4];
    // The group ID 0xABC stands before the private ID 0x1234 in this initialiser, as the two box
    // texts below confirm.
    used = {5, 1, 0, 0, 0, 0xABC, 0x1234, {}};
    C ed = Open(5);
    EXPECT_EQ(ed.text(C::PrivateId), QStringLiteral("1234"));
    EXPECT_EQ(ed.text(C::GroupId), QStringLiteral("ABC"));
    EXPECT_FALSE(ed.boxEnabled(C::GroupId));
    ed.editText(C::PrivateId, QString());
    ed.save(SaveAction::Close);
    EXPECT_EQ(cp().Mdc_Contacts[4].Valid, 1);
    EXPECT_EQ(cp().Mdc_Contacts[4].PRI_ID, 0x1234);
    // The stored call type is set to 1 so that choosing 0 is a real change, which empties the
    // group box. With both boxes empty Valid falls to 0, while the old private ID stays in the
    // record.
    cp().Mdc_Contacts[4].Attr = 1;
    C again = Open(5);
    again.chooseCallType(0);
    EXPECT_TRUE(again.text(C::GroupId).isEmpty());
    again.editText(C::PrivateId, QString());
    again.save(SaveAction::Close);
    EXPECT_EQ(cp().Mdc_Contacts[4].Valid, 0);
    EXPECT_EQ(cp().Mdc_Contacts[4].PRI_ID, 0x1234);
}

TEST_F(MdcContactTest, CallTypeOffersItsFunctionsAndReselectsTheStoredOne) {
    Mdc_Contacts& c = cp().Mdc_Contacts[0];
    c = {1, 1, 5, 0, 1, 0, 0x10, {}};
    C ed = Open(1);
    EXPECT_EQ(ed.items(C::Function).size(), 7);
    ed.chooseFunction(2);
    EXPECT_TRUE(ed.ackEnabled());
    ed.chooseFunction(1);
    EXPECT_FALSE(ed.ackEnabled());
    // Changing the call type swaps seven functions for three and looks up the stored function
    // again, not the choices made meanwhile. Function 5 is the third entry, index 2, and save()
    // writes 5 rather than the index.
    ed.chooseCallType(1);
    EXPECT_EQ(ed.items(C::Function).size(), 3);
    EXPECT_EQ(ed.chosen(C::Function), 2); // the stored function 5
    ed.editText(C::GroupId, QStringLiteral("f"));
    ed.leaveBox(C::GroupId);
    EXPECT_EQ(ed.text(C::GroupId), QStringLiteral("00F"));
    ed.save(SaveAction::Close);
    EXPECT_EQ(cp().Mdc_Contacts[0].Type, 5);
    EXPECT_EQ(cp().Mdc_Contacts[0].GROUP_ID, 15);
}

TEST_F(MdcContactTest, NextAndPreviousStayWithinTheList) {
    C ed = Open(127);
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(ed.row(), 128);
    // navigation() describes the row the editor is on now, so it is read after the move: row 128
    // has no next, and the move from row 2 ends on row 1, which has no previous.
    EXPECT_FALSE(ed.navigation().nextEnabled);
    C first = Open(2);
    first.save(SaveAction::Previous);
    EXPECT_FALSE(first.navigation().previousEnabled);
}

} // namespace
} // namespace hrx::test
