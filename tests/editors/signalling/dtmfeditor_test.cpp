// The DTMF dialog's controller: codes shown with "*" and "#", the lists, the own-ID and
// interval-character rewrites, the special call, and what OK and Cancel store.

#include "tonesettingsfixture.h"

#include "editors/signalling/dtmfeditor.h"
#include "editors/signalling/toneboxkeys.h"

#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Checks how the DTMF controller turns stored codes, numbers and flags into what the dialog shows,
// and what it writes back. Tests fill the record, build a DtmfEditor from it, change the editor
// and compare the record after ok(), or after the editor is dropped for Cancel. Values the lists
// cannot show get a substitute on screen, but the record keeps the original unless the user
// changes that setting. The own ID takes two calls, setOwnId() for the typing and leaveOwnId() for
// completing it and rewriting the codes. The key filter of the input boxes is tested apart,
// without an editor.
class DtmfEditorTest : public ToneSettingsFixture {};

TEST_F(DtmfEditorTest, StoredEAndFShowAsStarAndHashAndGoBackOnOk) {
    SetDtmfCode(0, u"12E4F"_s);
    SetDtmfCode(16, u"EF"_s);
    dtmf().DTMFEncInfo[1].Code = u"123456"_s;
    dtmf().DTMFEncInfo[1].Length = 3; // only the first Length characters count
    DtmfEditor ed(cp());
    EXPECT_EQ(ed.code(0), u"12*4#"_s);
    EXPECT_EQ(ed.code(16), u"*#"_s);
    EXPECT_EQ(ed.code(1), u"123"_s);
    ed.setCode(2, u"#0*"_s);
    ASSERT_TRUE(ed.ok());
    // raw() includes the blanks that fill the field, while text() below comes without them; Length
    // counts just the three characters entered.
    EXPECT_EQ(dtmf().DTMFEncInfo[2].Code.raw(), u"F0E             "_s);
    EXPECT_EQ(dtmf().DTMFEncInfo[2].Length, 3);
    EXPECT_EQ(dtmf().DTMFEncInfo[0].Code.text(), u"12E4F"_s);
}

// Opening repaired the working record even when the dialog was then cancelled.
TEST_F(DtmfEditorTest, OpeningAndCancelLeaveTheRecordAsItWas) {
    // d refers to the live record and before is a copy, so the last comparison sees a write made
    // at any time. The values are ones the dialog cannot show as they are, such as speed 7 or a
    // pause of 3, where the pause list starts at 5.
    DTMFData& d = dtmf();
    d.GroupCode = 255;
    d.PTTID = 10;
    d.DTMF_Beep = 2;
    d.DTMFID = u"5"_s;
    d.DTMFSpeed = 7;
    d.InterCode = 3;
    d.DTMF_LOCKOUTTM = 3;
    d.UncodeAck = -1;
    const DTMFData before = d;
    {
        DtmfEditor ed(cp());
        EXPECT_EQ(ed.position(DtmfEditor::GroupList), 0);
        EXPECT_FALSE(ed.pttId());
        EXPECT_FALSE(ed.sideTone());
        // A short ID is filled with zeros on the right to three digits: "5" shows as "500".
        EXPECT_EQ(ed.ownId(), u"500"_s);
        EXPECT_EQ(ed.position(DtmfEditor::SpeedList), 0);
        EXPECT_EQ(ed.text(DtmfEditor::IntervalList), u"*"_s);
        EXPECT_EQ(ed.position(DtmfEditor::PauseList), 0);
        EXPECT_EQ(ed.position(DtmfEditor::AckList), 0);
    }
    EXPECT_EQ(d, before);
}

TEST_F(DtmfEditorTest, OkStoresOnlyWhatTheUserChanged) {
    DTMFData& d = dtmf();
    d.GroupCode = 255;
    d.PTTID = 10;
    d.DTMFID = u"5"_s;
    {
        // The editor shows "500" for the stored "5", yet an OK without edits must not write the
        // completed form.
        const DTMFData before = d;
        DtmfEditor ed(cp());
        ASSERT_TRUE(ed.ok());
        EXPECT_EQ(d, before);
    }
    {
        DtmfEditor ed(cp());
        // Position 0 means no group code and is stored as 255; position 1, "A", is stored as 10.
        ed.choose(DtmfEditor::GroupList, 1); // "A"
        ed.setPttId(true);
        ed.choose(DtmfEditor::SpeedList, 4);
        // Pretime is stored in tens: "30" becomes 3.
        ed.choose(DtmfEditor::PretimeList, 2); // "30"
        ASSERT_TRUE(ed.ok());
        EXPECT_EQ(d.GroupCode, 10);
        EXPECT_EQ(d.PTTID, 1);
        EXPECT_EQ(d.DTMFSpeed, 4);
        EXPECT_EQ(d.DTMF_TM, 3);
        EXPECT_EQ(d.DTMFID.text(), u"5"_s);
    }
    {
        DtmfEditor ed(cp());
        ed.choose(DtmfEditor::GroupList, 0);
        // Now the user has edited the ID, so its completed form is stored: "7" becomes "700".
        ed.setOwnId(u"7"_s);
        ed.leaveOwnId();
        ASSERT_TRUE(ed.ok());
        EXPECT_EQ(d.GroupCode, 255);
        EXPECT_EQ(d.DTMFID.text(), u"700"_s);
    }
}

TEST_F(DtmfEditorTest, PauseListFollowsTheAutoResetTime) {
    // The pause list runs from 5 up to the auto reset time, after one entry for none. A time of 10
    // gives six values, and the stored 60 falls outside them, so none is shown.
    dtmf().DTMF_DECTM = 10;
    dtmf().DTMF_LOCKOUTTM = 60;
    {
        DtmfEditor ed(cp());
        EXPECT_EQ(ed.items(DtmfEditor::PauseList).size(), 1 + 6); // none, 5..10
        EXPECT_EQ(ed.position(DtmfEditor::PauseList), 0);
        ed.choose(DtmfEditor::PauseList, 3); // "7"
        // A reset time of 3 is below the smallest pause, so just the entry for none is left and
        // the chosen "7" is lost. Raising the time to 200 afterwards does not bring it back, and
        // OK stores 0.
        ed.choose(DtmfEditor::AutoResetList, 3);
        EXPECT_EQ(ed.items(DtmfEditor::PauseList).size(), 1);
        EXPECT_EQ(ed.position(DtmfEditor::PauseList), 0);
        ed.choose(DtmfEditor::AutoResetList, 200);
        ASSERT_TRUE(ed.ok());
        EXPECT_EQ(dtmf().DTMF_LOCKOUTTM, 0);
        EXPECT_EQ(dtmf().DTMF_DECTM, 200);
    }
    // A pause the rebuilt list holds shows, though the list held only 5..75 before.
    dtmf().DTMF_DECTM = 100;
    dtmf().DTMF_LOCKOUTTM = 80;
    DtmfEditor ed(cp());
    EXPECT_EQ(ed.text(DtmfEditor::PauseList), u"80"_s);
}

TEST_F(DtmfEditorTest, OwnIdAndIntervalCharacterRewriteTheCodesThatCarryThem) {
    dtmf().InterCode = 14; // "*"
    dtmf().DTMFID = u"123"_s;
    SetDtmfCode(0, u"456E123"_s);
    SetDtmfCode(1, u"E123"_s);
    SetDtmfCode(2, u"456E999"_s); // another ID
    SetDtmfCode(17, u"456E999"_s);
    SetDtmfCode(18, u"456E123"_s); // kill and stun never change
    DtmfEditor ed(cp());
    // A code is rewritten where the old character stands directly before the own ID, either as the
    // fourth character, "456*123", or as the first, "*123".
    ed.choose(DtmfEditor::IntervalList, 5); // "#"
    EXPECT_EQ(ed.code(0), u"456#123"_s);
    EXPECT_EQ(ed.code(1), u"#123"_s);
    EXPECT_EQ(ed.code(2), u"456*999"_s);
    EXPECT_EQ(ed.code(18), u"456*123"_s);
    // The ID is replaced behind the interval character now in force, so codes 0 and 1 are found by
    // the "#" they have just received.
    ed.setOwnId(u"7"_s);
    ed.leaveOwnId();
    EXPECT_EQ(ed.ownId(), u"700"_s);
    EXPECT_EQ(ed.code(0), u"456#700"_s);
    EXPECT_EQ(ed.code(1), u"#700"_s);
    EXPECT_EQ(ed.code(2), u"456*999"_s); // its fourth character is not "#"
    EXPECT_EQ(ed.code(18), u"456*123"_s);
}

TEST_F(DtmfEditorTest, SpecialCallWritesTheFocusedEncodeOrPttIdBox) {
    dtmf().DTMFID = u"321"_s;
    DtmfEditor ed(cp());
    EXPECT_TRUE(ed.canOpenSpecialCall());
    // An empty call ID becomes "000", followed by the interval character and the own ID.
    ed.applySpecialCall(QString());
    EXPECT_EQ(ed.code(0), u"000*321"_s); // no box had the focus: M1
    ed.setCurrentCodeIndex(17);
    ed.choose(DtmfEditor::IntervalList, 0);
    ed.setOwnId(u"99"_s); // shown, not yet stored or completed
    // The called ID is completed, "4" to "400", but the own ID is taken as typed, so the code ends
    // in "99".
    ed.applySpecialCall(u"4"_s);
    EXPECT_EQ(ed.code(17), u"400A99"_s);
    for (const int box : {DtmfEditor::KillCode, DtmfEditor::StunCode}) {
        ed.setCurrentCodeIndex(box);
        EXPECT_FALSE(ed.canOpenSpecialCall());
        // The call must have no effect even when made directly, not merely be disabled in the
        // dialog.
        ed.applySpecialCall(u"1"_s);
        EXPECT_TRUE(ed.code(box).isEmpty());
    }
}

TEST_F(DtmfEditorTest, EqualKillAndStunCodesRefuseOk) {
    DtmfEditor ed(cp());
    // Two empty codes are equal too, but they do not count as a conflict.
    ASSERT_TRUE(ed.ok()); // two empty codes
    ed.setCode(DtmfEditor::KillCode, u"12#"_s);
    ed.setCode(DtmfEditor::StunCode, u"12#"_s);
    EXPECT_FALSE(ed.ok());
    EXPECT_EQ(messages(), QStringList{GetLanguageText("OTHER", 3001)});
    // The refusal comes before anything is stored, so the kill code is still empty.
    EXPECT_TRUE(dtmf().DTMFKill.Code.isEmpty());
    ed.setCode(DtmfEditor::StunCode, u"12*"_s);
    EXPECT_TRUE(ed.ok());
    EXPECT_EQ(dtmf().DTMFKill.Code.text(), u"12F"_s);
}

TEST(ToneBoxKeysTest, BoxesTakeTheirCharacters) {
    struct Case {
        ToneBox box;
        char typed;
        int result; // 0: dropped
    };
    // Letters come out in upper case. A DTMF box drops "E" because that tone is entered as "*".
    // Backspace, 8, passes, whereas control character 22 is dropped. A comma turns into a decimal
    // point in a frequency box alone.
    const Case cases[] = {
        {ToneBox::DtmfCode, 'b', 'B'},  {ToneBox::DtmfCode, 'E', 0},
        {ToneBox::DtmfCode, '*', '*'},  {ToneBox::DtmfCode, '#', '#'},
        {ToneBox::DtmfCode, 8, 8},      {ToneBox::DtmfCode, 22, 0},
        {ToneBox::Digits, '*', 0},      {ToneBox::Digits, '7', '7'},
        {ToneBox::Frequency, '.', '.'}, {ToneBox::Frequency, 'e', 0},
        {ToneBox::ToneName, '~', 0},    {ToneBox::ToneName, '\\', 0},
        {ToneBox::ToneName, 'z', 'z'},  {ToneBox::Hex, 'e', 'E'},
        {ToneBox::Hex, 'g', 0},         {ToneBox::Frequency, ',', '.'},
        {ToneBox::ToneName, ',', ','},  {ToneBox::Digits, ',', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterToneKey(c.box, c.typed).code, c.result) << int(c.box) << " " << c.typed;
    // Enter yields no character but sets the second member, which tells it apart from a key that
    // is merely dropped, as 200 is.
    EXPECT_EQ(FilterToneKey(ToneBox::DtmfCode, 13), (ToneKey{0, true}));
    EXPECT_EQ(FilterToneKey(ToneBox::Hex, 200), ToneKey{});
}

} // namespace
} // namespace hrx::test
