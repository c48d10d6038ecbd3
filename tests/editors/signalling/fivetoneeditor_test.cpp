// The 5Tone dialog's controller: settings lists, code forms in the encode grid and the
// PTT-ID boxes, own-ID substitution, information codes and OK / Cancel.

#include "fivetonefixture.h"

#include "editors/signalling/fivetonecodes.h"
#include "editors/signalling/fivetoneeditor.h"

#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class FiveToneEditorTest : public FiveToneFixture {};

QString ComboText(const FiveToneEditor& ed, int i) {
    return ed.combo1Items(i).value(ed.combo1(i));
}

// Types a code into the code cell of `row` and leaves the editor.
void TypeCode(FiveToneEditor& ed, int row, const QString& text) {
    ASSERT_EQ(ed.doubleClick(row, FiveToneEditor::CodeColumn, [] { return false; }),
              int(FiveToneEditor::CodeColumn));
    ed.setEditorText(text);
    ed.leaveEditor();
}

TEST_F(FiveToneEditorTest, SettingsListsShowAndStoreTheirValues) {
    Tone5Data& t = tone5();
    t.LockOutTM = 3;
    t.UncodeToneLong = 20;
    t.EncodeDelay = 1;
    t.StopTimeCode = 0;
    t.UncodeTones2 = u"12345"_s;
    FiveToneEditor ed(cp());
    EXPECT_EQ(ed.combo1(7), 0);
    EXPECT_EQ(ed.edit().LockOutTM, 0);
    EXPECT_EQ(ComboText(ed, 3), u"70"_s);
    EXPECT_EQ(ComboText(ed, 4), u"10"_s);
    EXPECT_FALSE(ed.stopTimeEnabled());
    EXPECT_EQ(ed.ownId(), u"12345"_s);

    ed.chooseCombo1(10, int(ed.combo1Items(10).indexOf(u"D"_s)));
    EXPECT_TRUE(ed.stopTimeEnabled());
    ed.chooseCombo1(4, int(ed.combo1Items(4).indexOf(u"2550"_s)));
    ed.chooseCombo1(1, 6); // CCIR1 sets the decode tone length
    EXPECT_EQ(ComboText(ed, 3), u"100"_s);
    ed.chooseCombo1(1, 14); // EIA
    EXPECT_EQ(ComboText(ed, 3), u"33"_s);
    ed.setDecodeUnit(0, true);
    ed.setDecodeUnit(6, true);
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(t.StopTimeCode, 13);
    EXPECT_EQ(t.EncodeDelay, 255);
    EXPECT_EQ(t.UncodeToneSet, 14);
    EXPECT_EQ(t.UncodeToneLong, 33);
    EXPECT_EQ(t.LockOutTM, 0);
    EXPECT_EQ(t.R5toneDecUnits, 1 + 64);
    EXPECT_EQ(t.UncodeTones2.raw(), u"12345  "_s);
    EXPECT_EQ(t.UncodeToneCount, 5);
}

TEST_F(FiveToneEditorTest, CodesShowInTheirRepeatDigitAndSpecialForms) {
    SetEntry(1, u"12"_s, 5);
    SetEntry(2, u"12345"_s, 3);
    SetEntry(3, u"E112345E4142"_s, 12);
    SetEntry(4, u"E1E2345E41"_s, 10); // the called ID's own repeat digit is resolved
    SetEntry(5, u"E61234"_s, 6);
    SetEntry(6, u"E1234"_s, 5); // too short for a message call
    SetEntry(7, u"E612"_s, 4);  // too short for a PTT-ID call
    tone5().Tone5InfoStart.Tones = u"12"_s;
    tone5().Tone5InfoStart.ToneCount = 5;
    tone5().Tone5InfoEnd.Tones = u"12345"_s;
    tone5().Tone5InfoEnd.ToneCount = 3;
    FiveToneEditor ed(cp());
    const QString message = ReadLanguageFileText("OPTION", 60073);
    const QString text = ReadLanguageFileText("OPTION", 60084);
    const struct {
        int row;
        QString label, code;
    } rows[] = {
        {1, {}, u"12EEE"_s},
        {2, {}, u"123"_s},
        {3, message, u"12345"_s + QString(8, u' ') + text + u"AB"_s},
        {4, message, u"12345"_s + QString(8, u' ') + text + u"A"_s},
        {5, u"PTTID"_s, {}},
        {6, {}, u"E1234"_s},
        {7, {}, u"E612"_s},
        {8, {}, {}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ed.cell(r.row, FiveToneEditor::LabelColumn), r.label) << r.row;
        EXPECT_EQ(ed.cell(r.row, FiveToneEditor::CodeColumn), r.code) << r.row;
    }
    EXPECT_EQ(ed.code(0), u"12EEE"_s);
    EXPECT_EQ(ed.code(1), u"123"_s);
}

TEST_F(FiveToneEditorTest, TypedCodesAreStoredInRepeatDigitForm) {
    FiveToneEditor ed(cp());
    TypeCode(ed, 4, u"11234"_s);
    const Tone5Info& e = ed.edit().Tone5Info[3];
    EXPECT_EQ(e.Tones.text(), u"1E234"_s);
    EXPECT_EQ(e.ToneCount, 5);
    EXPECT_EQ(e.Valid, 1);
    EXPECT_EQ(ed.cell(4, FiveToneEditor::CodeColumn), u"1E234"_s);
    TypeCode(ed, 4, QString());
    EXPECT_EQ(ed.edit().Tone5Info[3].Valid, 0);

    ed.setCode(0, u"11234"_s);
    ed.leaveCode(0);
    EXPECT_EQ(ed.code(0), u"1E234"_s);
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(tone5().Tone5InfoStart.Tones.text(), u"1E234"_s);
    EXPECT_EQ(tone5().Tone5InfoStart.ToneCount, 5);
}

TEST_F(FiveToneEditorTest, CellStandardSetsTheRowsToneLengthAtOnce) {
    SetEntry(7, u"123"_s, 3);
    tone5().Tone5Info[6].ToneLong = 50;
    FiveToneEditor ed(cp());
    ASSERT_EQ(ed.doubleClick(7, FiveToneEditor::StandardColumn, {}),
              int(FiveToneEditor::StandardColumn));
    ed.chooseCellStandard(6); // CCIR1
    EXPECT_EQ(ed.edit().Tone5Info[6].ToneLong, 100);
    EXPECT_EQ(ed.cell(7, FiveToneEditor::LengthColumn), u"100"_s);
    ed.leaveEditor();
    EXPECT_EQ(ed.edit().Tone5Info[6].ToneSet, 6);
    EXPECT_EQ(ed.cell(7, FiveToneEditor::StandardColumn), u"CCIR1"_s);
    // Opening the list on a row of another standard moves the list, and with it the length.
    SetEntry(9, u"456"_s, 3);
    tone5().Tone5Info[8].ToneSet = 6;
    tone5().Tone5Info[8].ToneLong = 50;
    FiveToneEditor other(cp());
    ASSERT_EQ(other.doubleClick(9, FiveToneEditor::StandardColumn, {}),
              int(FiveToneEditor::StandardColumn));
    EXPECT_EQ(other.edit().Tone5Info[8].ToneLong, 100);
    // A row without a code takes no standard.
    EXPECT_EQ(ed.doubleClick(8, FiveToneEditor::StandardColumn, {}), 0);
}

TEST_F(FiveToneEditorTest, OwnIdTakesItsPlaceInTheCodesThatCarryIt) {
    tone5().UncodeTones2 = u"12345"_s;
    SetEntry(1, u"E612345"_s, 7);
    SetEntry(2, u"E2999"_s, 5);
    SetEntry(3, u"98765ASelfID"_s, 12);
    SetEntry(4, u"ABCDEF12345"_s, 11); // ends with the old own ID: an ordinary code now
    SetEntry(5, u"1234"_s, 4);         // carries no own ID
    FiveToneEditor ed(cp());
    ed.setOwnId(u"54321"_s);
    ed.leaveOwnId();
    const struct {
        int n;
        QString tones;
    } expected[] = {{1, u"E654321"_s},
                    {2, u"E254321"_s},
                    {3, u"98765A54321"_s},
                    {4, u"ABCDEF12345"_s},
                    {5, u"1234"_s}};
    for (const auto& e : expected) {
        const Tone5Info& rec = ed.edit().Tone5Info[size_t(e.n - 1)];
        EXPECT_EQ(rec.Tones.text(), e.tones) << e.n;
        EXPECT_EQ(rec.ToneCount, e.tones.size()) << e.n;
    }
    EXPECT_EQ(ed.cell(1, FiveToneEditor::LabelColumn), u"PTTID"_s);
    EXPECT_EQ(ed.cell(3, FiveToneEditor::CodeColumn), u"98765A54321"_s);
}

// OK's store pass leaves records out of use as they are, also where the own ID changed and
// their code would carry it: their rows hold nothing the user entered.
TEST_F(FiveToneEditorTest, StorePassLeavesRecordsNotInUse) {
    tone5().UncodeTones2 = u"12345"_s;
    Tone5Info& out = tone5().Tone5Info[9];
    out.Valid = 0;
    out.Tones = u"E2999"_s;
    out.ToneCount = 0;
    out.ToneSet = 5;
    out.ToneLong = 20;
    out.ToneShow = u"Old"_s;
    const Tone5Info before = out;
    FiveToneEditor ed(cp());
    ed.setOwnId(u"54321"_s);
    ed.leaveOwnId();
    ASSERT_TRUE(ed.ok());
    EXPECT_TRUE(out == before);
    EXPECT_EQ(ed.cell(10, FiveToneEditor::LengthColumn), u"70"_s)
        << "a placeholder, not the record's";
}

// A row whose code stopped being a special call loses its label and the reset question.
TEST_F(FiveToneEditorTest, RowThatIsNoLongerSpecialLosesItsLabelAndResetQuestion) {
    tone5().UncodeTones2 = u"12345"_s;
    SetEntry(1, u"E612345"_s, 7);
    SetEntry(2, u"E112345E41"_s, 10);
    SetEntry(3, u"123"_s, 3);
    FiveToneEditor ed(cp());
    EXPECT_EQ(ed.cell(1, FiveToneEditor::LabelColumn), u"PTTID"_s);
    // Without an own ID the PTT-ID code is "E6" alone: an ordinary code.
    ed.setOwnId(QString());
    ed.leaveOwnId();
    EXPECT_EQ(ed.cell(1, FiveToneEditor::LabelColumn), QString());
    EXPECT_EQ(ed.cell(1, FiveToneEditor::CodeColumn), u"E6"_s);
    int asked = 0;
    const auto ask = [&asked] {
        ++asked;
        return false;
    };
    EXPECT_EQ(ed.doubleClick(1, FiveToneEditor::CodeColumn, ask), int(FiveToneEditor::CodeColumn));
    EXPECT_EQ(asked, 0);
    ed.leaveEditor();

    // A special row above an ordinary one leaves no label on it.
    EXPECT_EQ(ed.cell(3, FiveToneEditor::LabelColumn), QString());
    // Reset and retype the message call: the label goes with the code.
    EXPECT_EQ(ed.doubleClick(2, FiveToneEditor::CodeColumn,
                             [&asked] {
                                 ++asked;
                                 return true;
                             }),
              int(FiveToneEditor::CodeColumn));
    EXPECT_EQ(asked, 1);
    ed.setEditorText(u"777"_s);
    ed.leaveEditor();
    EXPECT_EQ(ed.cell(2, FiveToneEditor::LabelColumn), QString());
    EXPECT_EQ(ed.doubleClick(2, FiveToneEditor::CodeColumn, ask), int(FiveToneEditor::CodeColumn));
    EXPECT_EQ(asked, 1);
}

TEST_F(FiveToneEditorTest, SpecialCallKeepsItsCodeUntilTheUserAgreesToReset) {
    SetEntry(1, u"E61234"_s, 6);
    FiveToneEditor ed(cp());
    EXPECT_EQ(ed.doubleClick(1, FiveToneEditor::CodeColumn, [] { return false; }), 0);
    EXPECT_EQ(ed.edit().Tone5Info[0].Tones.text(), u"E61234"_s);
    // Its other cells stay editable.
    EXPECT_EQ(ed.doubleClick(1, FiveToneEditor::NameColumn, {}), int(FiveToneEditor::NameColumn));
    ed.setEditorText(u"Boss"_s);
    ed.leaveEditor();
    EXPECT_EQ(ed.edit().Tone5Info[0].ToneShow.text(), u"Boss"_s);
}

// Every pair of information codes is compared: a code given under two types is refused in
// whichever order the two stand, whatever the types.
TEST_F(FiveToneEditorTest, InformationCodeGivenTwiceIsRefusedWhicheverComesFirst) {
    const struct {
        int firstType, secondType;
        QString firstCode, secondCode;
        bool refused;
    } cases[] = {
        {InfoWakeUp, 1, u"111"_s, u"111"_s, true},
        {1, InfoWakeUp, u"111"_s, u"111"_s, true}, // passed before: only later codes were compared
        {1, 2, u"222"_s, u"222"_s, true},          // passed before: only kill, stun and wake-up
        {1, 1, u"222"_s, u"222"_s, false},         // the same type twice is no conflict
        {1, 2, u"222"_s, u"333"_s, false},
        {0, 6, QString(), QString(), false}, // empty codes are no codes
    };
    for (const auto& c : cases) {
        Init5ToneData(cp());
        messages().clear();
        SetInfo(2, c.firstType, c.firstCode);
        SetInfo(7, c.secondType, c.secondCode);
        const Tone5Data before = tone5();
        FiveToneEditor ed(cp());
        EXPECT_EQ(ed.ok(), !c.refused) << c.firstType << " " << c.secondType;
        if (c.refused) {
            EXPECT_EQ(messages(), QStringList{ReadLanguageFileText("OPTION", 60301)});
            EXPECT_TRUE(tone5() == before);
        }
    }
}

TEST_F(FiveToneEditorTest, KillAndStunNeedAWakeUpCodeAndNoneMayBeTheOwnId) {
    tone5().UncodeTones2 = u"12345"_s;
    SetInfo(1, InfoStun, u"111"_s);
    {
        FiveToneEditor ed(cp());
        EXPECT_FALSE(ed.ok());
        EXPECT_EQ(messages(), QStringList{ReadLanguageFileText("OPTION", 60300)});
    }
    SetInfo(3, InfoWakeUp, u"222"_s);
    SetInfo(4, InfoKill, u"12345"_s);
    messages().clear();
    {
        FiveToneEditor ed(cp());
        EXPECT_FALSE(ed.ok());
        EXPECT_EQ(messages(), QStringList{ReadLanguageFileText("OPTION", 60350)});
    }
    SetInfo(4, InfoKill, u"333"_s);
    messages().clear();
    FiveToneEditor ed(cp());
    EXPECT_TRUE(ed.ok());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FiveToneEditorTest, InformationPanelStoresTheShownCodeAndFollowsItsType) {
    FiveToneEditor ed(cp());
    ed.chooseInfo(2);
    ed.chooseCodeType(1);
    EXPECT_EQ(ed.ackItems().size(), 2);
    EXPECT_EQ(ed.infoAck(), 0);
    ed.setInfoTones(u"123"_s);
    ed.setInfoName(u"Call"_s);
    ed.chooseInfo(4);
    EXPECT_EQ(ed.infoTones(), QString());
    ed.chooseCodeType(4);
    EXPECT_EQ(ed.infoAck(), 2);
    EXPECT_FALSE(ed.infoAckEnabled());
    ed.chooseCodeType(0);
    EXPECT_TRUE(ed.infoAckEnabled());
    EXPECT_EQ(ed.ackItems().size(), 3);
    EXPECT_EQ(ed.infoAck(), 2);
    EXPECT_FALSE(ed.infoNameEnabled());
    ed.chooseCodeType(2);
    EXPECT_EQ(ed.infoAck(), 0);
    EXPECT_FALSE(ed.infoAckEnabled());
    ed.chooseInfo(2);
    EXPECT_EQ(ed.infoTones(), u"123"_s);
    EXPECT_EQ(ed.infoName(), u"Call"_s);
    EXPECT_EQ(ed.codeType(), 1);
    ed.chooseCodeType(6);
    EXPECT_EQ(ed.infoName(), QString());
    ASSERT_TRUE(ed.ok());
    const Tone5Infomation2& three = tone5().Tone5Infomation2[2];
    EXPECT_EQ(three.CodeType, 6);
    EXPECT_EQ(three.ToneCount, 3);
    EXPECT_EQ(three.ToneShow.text(), QString());
    EXPECT_EQ(tone5().Tone5Infomation2[4].CodeType, 2);
}

TEST_F(FiveToneEditorTest, CancelChangesNothingAndOkOnlyWhatWasEdited) {
    tone5().Tone5InfoStart.ToneLong = 70;
    tone5().Tone5InfoEnd.ToneLong = 70;
    tone5().Tone5Info[9].ToneSet = 5; // out of use: shown as nothing, kept as it is
    const Tone5Data before = tone5();
    {
        FiveToneEditor ed(cp());
        TypeCode(ed, 1, u"123"_s);
        ed.setOwnId(u"999"_s);
        ed.leaveOwnId();
        ed.chooseCombo1(2, 1);
        ed.chooseInfo(5);
        // No OK: the dialog was cancelled.
    }
    EXPECT_TRUE(tone5() == before);
    FiveToneEditor ed(cp());
    ASSERT_TRUE(ed.ok());
    EXPECT_TRUE(tone5() == before);
}

TEST_F(FiveToneEditorTest, UserToneSetStandardIsKeptWhereNoListEntryNamesIt) {
    SetEntry(1, u"123"_s, 3);
    tone5().Tone5Info[0].ToneSet = 15;
    tone5().Tone5InfoStart.ToneSet = 15;
    tone5().UncodeToneSet = 15;
    FiveToneEditor ed(cp());
    EXPECT_EQ(ed.cell(1, FiveToneEditor::StandardColumn), GetLanguageText("OTHER", 3102));
    EXPECT_EQ(ed.codeStandard(0), -1);
    EXPECT_EQ(ed.doubleClick(1, FiveToneEditor::StandardColumn, {}),
              int(FiveToneEditor::StandardColumn));
    ed.leaveEditor();
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(tone5().Tone5Info[0].ToneSet, 15);
    EXPECT_EQ(tone5().Tone5InfoStart.ToneSet, 15);
    EXPECT_EQ(tone5().UncodeToneSet, 15);
}

} // namespace
} // namespace hrx::test
