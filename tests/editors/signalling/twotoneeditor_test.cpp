// The 2Tone dialog's controller: the settings lists, the tone limits of the encode grid and
// the decode list, the decode settings that pass through unless edited, OK and Cancel.

#include "tonesettingsfixture.h"

#include "editors/signalling/twotoneeditor.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using Decode = TwoToneDecodeList;

// Runs the 2Tone controller over a fresh codeplug, typing through its grid and list as a user
// would. The encode grid commits an open cell when another is entered, and the decode list commits
// on request. Both hold their changes in the editor until ok() writes them to the codeplug, so a
// test reads the records after that call. Rows are counted from 1 in the editor and from 0 in the
// records.
class TwoToneEditorTest : public ToneSettingsFixture {};

// Enters the cell, types the text and moves to another row, which commits it.
void TypeEncode(TwoToneEditor& ed, int row, int column, const QString& text) {
    // enterCell returns the cell really opened, which for a row without a first tone is the
    // first-tone cell. A failed ASSERT here ends this helper alone; the calling test goes on.
    ASSERT_EQ(ed.enterCell(row, column), (TwoToneEditor::Cell{row, column}));
    ed.setEditorText(text);
    // The other row must differ from the one typed in, hence 2 for row 1 and 1 for the rest. Its
    // first-tone cell is left open afterwards.
    ed.enterCell(row == 1 ? 2 : 1, TwoToneEditor::FirstColumn);
}

void TypeDecode(Decode& list, int row, int column, const QString& text) {
    // As in the grid, the column opened can differ from the one asked for, so it is checked before
    // typing.
    ASSERT_EQ(list.openEditor(row, column), column);
    list.setEditorText(text);
    list.commit();
}

TEST_F(TwoToneEditorTest, SettingsListsShowTheirDefaultRowForValuesWithoutOne) {
    Tone2Data& t = tone2();
    t.Tone1 = 4;
    t.Tone2 = 101;
    t.LongTone = 0;
    t.Interval = 21;
    t.ResetTime = 251;
    t.Beep = 2;
    TwoToneEditor ed(cp());
    EXPECT_EQ(TwoToneEditor::comboItems(TwoToneEditor::Tone1Combo)
                  .value(ed.combo(TwoToneEditor::Tone1Combo)),
              u"0.5"_s);
    EXPECT_EQ(TwoToneEditor::comboItems(TwoToneEditor::LongToneCombo)
                  .value(ed.combo(TwoToneEditor::LongToneCombo)),
              u"1.0"_s);
    EXPECT_EQ(
        TwoToneEditor::comboItems(TwoToneEditor::GapCombo).value(ed.combo(TwoToneEditor::GapCombo)),
        u"1000"_s);
    EXPECT_FALSE(ed.sideTone());
    // OK writes the rows shown, not the values read, so numbers without a row are replaced even
    // though the user changed nothing: Tone1 goes from 4 to 5, shown as 0.5, and Interval from 21
    // to 10, shown as 1000.
    ed.ok();
    EXPECT_EQ(t.Tone1, 5);
    EXPECT_EQ(t.Tone2, 5);
    EXPECT_EQ(t.LongTone, 10);
    EXPECT_EQ(t.Interval, 10);
    EXPECT_EQ(t.ResetTime, 0);
    EXPECT_EQ(t.Beep, 0);
}

// The decode settings' tab cannot be opened: what the radio sent stays as it was.
TEST_F(TwoToneEditorTest, DecodeSettingsPassThroughUnlessEdited) {
    Tone2Data& t = tone2();
    t.Decode_FirstTone = 0.0;
    t.Decode_SecondTone = 321.77;
    t.Decode_ACK = 5;
    // Copied after the odd values are set, so the comparison covers them and the rest of the
    // record too.
    const Tone2Data before = t;
    {
        TwoToneEditor ed(cp());
        ed.ok();
        EXPECT_EQ(t, before);
    }
    TwoToneEditor ed(cp());
    ed.setDecodeTone(0, u"100"_s);
    ed.leaveDecodeTone(0);
    EXPECT_EQ(ed.decodeTone(0), u"288"_s);
    // Text that is no number survives leaving the box and becomes 2000.0 only when OK stores it,
    // whereas the number 100 is raised to 288 as soon as its box is left.
    ed.setDecodeTone(1, u"x"_s);
    ed.leaveDecodeTone(1);
    EXPECT_EQ(ed.decodeTone(1), u"x"_s);
    ed.chooseDecodeAck(2);
    ed.ok();
    EXPECT_EQ(t.Decode_FirstTone, 288.0);
    EXPECT_EQ(t.Decode_SecondTone, 2000.0);
    EXPECT_EQ(t.Decode_ACK, 2);
}

TEST_F(TwoToneEditorTest, EncodeTonesAreLimitedAndAFirstToneDecidesTheEntry) {
    struct Case {
        const char16_t* typed;
        double stored;
    };
    // Every round writes the same entry, and the checks after the loop start from what the last
    // one stored, so 1000.5 has to stay the last case.
    for (const Case c :
         {Case{u"5000", 3106.0}, Case{u"100", 288.0}, Case{u"0", 288.0}, Case{u"1000.5", 1000.5}}) {
        TwoToneEditor ed(cp());
        // The first tone goes in before the second because the second column of an unused row
        // cannot be entered.
        TypeEncode(ed, 1, TwoToneEditor::FirstColumn, QString::fromUtf16(c.typed));
        TypeEncode(ed, 1, TwoToneEditor::SecondColumn, QString::fromUtf16(c.typed));
        ed.ok();
        const tone2inf& e = tone2().tone2inf[0];
        EXPECT_EQ(e.Valid, 1);
        EXPECT_EQ(e.FirstTone, c.stored);
        EXPECT_EQ(e.SecondTone, c.stored);
    }
    TwoToneEditor ed(cp());
    EXPECT_EQ(ed.cell(1, TwoToneEditor::FirstColumn), u"1000.5"_s);
    TypeEncode(ed, 1, TwoToneEditor::SecondColumn, QString());
    EXPECT_TRUE(ed.cell(1, TwoToneEditor::SecondColumn).isEmpty());
    // Gives the row a text, so that emptying the first tone has something to clear.
    TypeEncode(ed, 1, TwoToneEditor::NameColumn, u"Base"_s);
    TypeEncode(ed, 1, TwoToneEditor::FirstColumn, QString());
    for (int c = TwoToneEditor::FirstColumn; c < TwoToneEditor::Columns; ++c)
        EXPECT_TRUE(ed.cell(1, c).isEmpty());
    ed.ok();
    const tone2inf& e = tone2().tone2inf[0];
    EXPECT_EQ(e.Valid, 0);
    // The emptied second tone is stored as 0.0, while the first tone's old value stays beside
    // Valid 0.
    EXPECT_EQ(e.SecondTone, 0.0);
    EXPECT_EQ(e.FirstTone, 1000.5); // kept for a later use
    EXPECT_TRUE(e.ToneShow.isEmpty());
}

TEST_F(TwoToneEditorTest, EncodeGridEntersTheFirstToneOfARowNotInUse) {
    TwoToneEditor ed(cp());
    EXPECT_EQ(ed.enterCell(3, TwoToneEditor::NameColumn),
              (TwoToneEditor::Cell{3, TwoToneEditor::FirstColumn}));
    // A first tone typed and then the second tone's cell: the first is committed.
    ed.setEditorText(u"600"_s);
    // The pending 600 is committed before the target cell is decided. The row then counts as in
    // use, and the second column is not redirected to the first.
    EXPECT_EQ(ed.enterCell(3, TwoToneEditor::SecondColumn),
              (TwoToneEditor::Cell{3, TwoToneEditor::SecondColumn}));
    EXPECT_EQ(ed.cell(3, TwoToneEditor::FirstColumn), u"600.0"_s);
    // Enter moves on: second tone to text, text to the next row's first tone.
    EXPECT_EQ(ed.enterKey(), (TwoToneEditor::Cell{3, TwoToneEditor::NameColumn}));
    EXPECT_EQ(ed.enterKey(), (TwoToneEditor::Cell{4, TwoToneEditor::FirstColumn}));
    EXPECT_EQ(ed.enterCell(24, TwoToneEditor::FirstColumn),
              (TwoToneEditor::Cell{24, TwoToneEditor::FirstColumn}));
    EXPECT_EQ(ed.enterKey(), (TwoToneEditor::Cell{
                                 1, TwoToneEditor::FirstColumn})); // empty: one row down, wrapping
    // With a tone typed, Enter commits it and moves right within the row; with the cell empty it
    // went down from row 24 to row 1.
    ed.setEditorText(u"700"_s);
    EXPECT_EQ(ed.enterKey(), (TwoToneEditor::Cell{1, TwoToneEditor::SecondColumn}));
    EXPECT_EQ(ed.cell(1, TwoToneEditor::FirstColumn), u"700.0"_s);
}

TEST_F(TwoToneEditorTest, CancelLeavesSettingsAndDecodeListUnchanged) {
    const Tone2Data before = tone2();
    const auto decodeBefore = cp().Tone2_Decode;
    {
        // Cancel has no call of its own: the editor is destroyed without ok(), and its edits go
        // with it.
        TwoToneEditor ed(cp());
        TypeEncode(ed, 2, TwoToneEditor::FirstColumn, u"900"_s);
        ed.chooseCombo(TwoToneEditor::Tone1Combo, 30);
        TypeDecode(ed.decodeList(), 1, Decode::FirstColumn, u"1200"_s);
    }
    EXPECT_EQ(tone2(), before);
    EXPECT_TRUE(cp().Tone2_Decode == decodeBefore);
}

TEST_F(TwoToneEditorTest, DecodeListLimitsTonesAndKeepsAnEntryOutOfUse) {
    // Refers into the codeplug itself, so it shows new values only after ok().
    Tone2_Decode& stored = cp().Tone2_Decode[0];
    TwoToneEditor ed(cp());
    Decode& list = ed.decodeList();
    EXPECT_EQ(list.openEditor(1, Decode::AckColumn), int(Decode::FirstColumn));
    list.setEditorText(u"5000"_s);
    list.commit();
    EXPECT_EQ(list.cell(1, Decode::FirstColumn), u"3106.0"_s);
    // Committing a first tone puts the row in use and fills its answer column with the list's
    // first item.
    EXPECT_EQ(list.cell(1, Decode::AckColumn), Decode::ackItems().value(0));
    TypeDecode(list, 2, Decode::FirstColumn, u"100"_s);
    // The decode list does not raise a second tone to 288: 0.5 is stored as typed, although the
    // cell shows nothing for it.
    TypeDecode(list, 1, Decode::SecondColumn, u"0.5"_s);
    EXPECT_TRUE(list.cell(1, Decode::SecondColumn).isEmpty());
    ASSERT_EQ(list.openEditor(1, Decode::AckColumn), int(Decode::AckColumn));
    list.chooseAck(2);
    list.commit();
    TypeDecode(list, 1, Decode::NameColumn, u"Fire"_s);
    list.commit(); // no editor open: nothing happens
    ed.ok();
    EXPECT_EQ(stored.Valid, 1);
    EXPECT_EQ(stored.FirstTone, 3106.0);
    EXPECT_EQ(stored.SecondTone, 0.5);
    EXPECT_EQ(stored.Decode_ACK, 2);
    EXPECT_EQ(stored.ToneShow.raw(), u"Fire            "_s);
    EXPECT_EQ(cp().Tone2_Decode[1].FirstTone, 288.0);

    TwoToneEditor again(cp());
    Decode& list2 = again.decodeList();
    // Emptying the first tone blanks the whole row on screen. The new tone of 400 below brings
    // back the answer kept behind it, item 2, but leaves the text cell blank.
    TypeDecode(list2, 1, Decode::FirstColumn, QString());
    for (int c = Decode::FirstColumn; c < Decode::Columns; ++c)
        EXPECT_TRUE(list2.cell(1, c).isEmpty());
    TypeDecode(list2, 1, Decode::FirstColumn, u"400"_s);
    EXPECT_EQ(list2.cell(1, Decode::AckColumn), Decode::ackItems().value(2));
    EXPECT_TRUE(list2.cell(1, Decode::NameColumn).isEmpty());
    TypeDecode(list2, 1, Decode::SecondColumn, QString());
    again.ok();
    EXPECT_EQ(stored.SecondTone, 0.0);
    // The blank text cell does not overwrite the record, which still holds the earlier text after
    // OK.
    EXPECT_EQ(stored.ToneShow.text(), u"Fire"_s);
}

TEST_F(TwoToneEditorTest, ShownTextPaddedWithNulsIsWrittenBackWithBlanks) {
    Tone2_Decode& stored = cp().Tone2_Decode[3];
    // Valid and a first tone are needed for the list to show the entry. OK then rewrites its text
    // although no cell was edited.
    stored.Valid = 1;
    stored.FirstTone = 500.0;
    stored.ToneShow.setNulEmpty();
    stored.ToneShow.ch[0] = u'A';
    stored.ToneShow.ch[1] = u'\0';
    TwoToneEditor ed(cp());
    EXPECT_EQ(ed.decodeList().cell(4, Decode::NameColumn), u"A"_s);
    ed.ok();
    EXPECT_EQ(stored.ToneShow.raw(), u"A               "_s);
}

} // namespace
} // namespace hrx::test
