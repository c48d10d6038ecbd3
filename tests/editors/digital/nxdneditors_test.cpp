/*
 * Tests the editors of NXDN settings, encryption codes, contacts, group contacts and status
 * messages against the fixture's codeplug. A test fills records, loads an editor, changes boxes
 * and lists by their index, and compares what ok() or save() left in the record; all editors but
 * the settings open on a row counted from 1. A refusal leaves a message in the fixture's recorder
 * and keeps both the record and the row. Stored values that a list has no entry for show as row 0
 * but have to survive until an entry is chosen.
 */
#include "editors/digital/nxdncodeeditor.h"
#include "editors/digital/nxdncontacteditor.h"
#include "editors/digital/nxdngroupcontacteditor.h"
#include "editors/digital/nxdnsettingseditor.h"
#include "editors/digital/nxdnstatuseditor.h"

#include "core/lists/views.h"
#include "digitalfixture.h"

namespace hrx::test {
namespace {

// ---- Settings ----

using NS = NxdnSettingsEditor;

class NxdnSettingsTest : public DigitalFixture {
protected:
    static NS Open() {
        NS ed(cp());
        ed.load();
        return ed;
    }
};

// OK without an edit used to store 0 for every value a list has no entry for, hidden lists
// included.
TEST_F(NxdnSettingsTest, OkWithoutEditsWritesTheRecordBackUnchanged) {
    nxdxSetting& s = cp().nxdxSetting;
    s.OwnId = 70000; // shown as stored, not clamped
    s.StationId = 12;
    s.PriCallBeep = 9;
    // List 7 has 596 entries, index 0 to 595, so 596 is the first value it cannot show and 595,
    // chosen further down, the last it can.
    s.TxBusyWait = 596;
    s.ShutState = 250;
    s.ResetTime = 77;
    s.TxAliasName.set(QStringLiteral("ALIAS"));
    s.TxAliasName2.set(QStringLiteral("Air name"));
    s.NxdnMoni = 1;
    const nxdxSetting before = s;
    NS ed = Open();
    EXPECT_EQ(ed.text(0), QStringLiteral("70000"));
    EXPECT_EQ(ed.row(22), 0);
    EXPECT_EQ(ed.row(7), 0);
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(cp().nxdxSetting, before);

    NS again = Open();
    again.choose(22, 3);
    again.choose(7, 595);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(cp().nxdxSetting.PriCallBeep, 3);
    EXPECT_EQ(cp().nxdxSetting.TxBusyWait, 595);
}

TEST_F(NxdnSettingsTest, IdBoxesAreHeldToTheirRangeWhateverTheyHold) {
    NS ed = Open();
    // Only a text made of digits is corrected: 0 rises to 1, 007 loses its zeros, and 70000 falls
    // to 65519, as does a number too long for 64 bits. 12a and the empty text stay as typed, and
    // ok() deals with them.
    const std::pair<const char*, const char*> cases[] = {{"0", "1"},
                                                         {"70000", "65519"},
                                                         {"65519", "65519"},
                                                         {"007", "7"},
                                                         {"99999999999999999999", "65519"},
                                                         {"12a", "12a"},
                                                         {"", ""}};
    for (const auto& [typed, left] : cases) {
        ed.editText(1, QString::fromLatin1(typed));
        ed.leaveBox(1);
        EXPECT_EQ(ed.text(1), QString::fromLatin1(left)) << typed;
    }
    EXPECT_EQ(NS::FilterKey(0, 'a'), (KeyDecision{false, false}));
    EXPECT_EQ(NS::FilterKey(0, 13), (KeyDecision{false, true}));
    EXPECT_EQ(NS::FilterKey(0, 22), (KeyDecision{false, false}));
    // Keys are judged box by box: the letter that ID box 0 turns away is accepted for the alias.
    EXPECT_TRUE(NS::FilterKey(NS::AliasBox, 'a').accept);
}

// A text that is no number (pasted) used to be converted into a number or dropped silently.
TEST_F(NxdnSettingsTest, OkRefusesAnIdThatIsNoNumberAndKeepsAnEmptyOne) {
    cp().nxdxSetting.StationId = 321;
    cp().nxdxSetting.OwnId = 5;
    const nxdxSetting before = cp().nxdxSetting;
    NS ed = Open();
    ed.editText(0, QStringLiteral("12a"));
    EXPECT_FALSE(ed.ok());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(Text(201050)));
    EXPECT_EQ(cp().nxdxSetting, before);
    ed.editText(0, QStringLiteral("44"));
    ed.editText(1, QString());
    // An emptied ID box means no change, so StationId stays 321 while the corrected OwnId is
    // stored from the same editor.
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(cp().nxdxSetting.OwnId, 44);
    EXPECT_EQ(cp().nxdxSetting.StationId, 321);
}

TEST_F(NxdnSettingsTest, ListsAndTheMonitorRule) {
    // The steps are 0.1: 0.5 + 5 * 0.1 is 1 and 0.5 + 595 * 0.1 is 60, which makes 596 entries.
    // Whole values are shown without a decimal place.
    EXPECT_EQ(NS::items(7).size(), 596);
    EXPECT_EQ(NS::items(7).first(), QStringLiteral("0.5"));
    EXPECT_EQ(NS::items(7)[5], QStringLiteral("1"));
    EXPECT_EQ(NS::items(7).last(), QStringLiteral("60"));
    EXPECT_EQ(NS::items(13).size(), 600);
    EXPECT_EQ(NS::items(14).last(), QStringLiteral("25"));
    EXPECT_EQ(NS::items(19).last(), QStringLiteral("6"));
    EXPECT_EQ(NS::items(21).first(), QStringLiteral("100ms"));
    EXPECT_EQ(NS::items(22)[1], QStringLiteral("提示音 1"));
    EXPECT_EQ(NS::items(34).size(), 208);
    int hidden = 0;
    for (int j = 0; j < NS::Lists; ++j)
        hidden += NS::listShown(j) ? 0 : 1;
    EXPECT_EQ(hidden, 18);

    NS ed = Open();
    EXPECT_FALSE(ed.listEnabled(12));
    EXPECT_FALSE(ed.listEnabled(30));
    // One choice in list 10 enables lists 12 and 30 together, and it has to take effect at once,
    // without another load().
    ed.choose(10, 1);
    EXPECT_TRUE(ed.listEnabled(12));
    EXPECT_TRUE(ed.listEnabled(30));
}

TEST_F(NxdnSettingsTest, TheAliasIsCutToFourteenBytes) {
    // The limit counts bytes in the system code page, so the test fixes one. In CP936 each of
    // these eight characters takes two bytes, so seven fit into fourteen bytes, just as fourteen
    // ASCII letters do.
    SetSystemCodePage("CP936");
    NS ed = Open();
    const QString wide = QStringLiteral("频道频道频道频道"); // 16 bytes
    ed.editText(NS::AliasBox, wide);
    EXPECT_EQ(ed.text(NS::AliasBox), wide.left(7));
    ed.editText(NS::AliasBox, QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(ed.text(NS::AliasBox), QStringLiteral("ABCDEFGHIJKLMN"));
    // The code page is set outside the editor and would carry over into later tests, so it is put
    // back. The checks above are EXPECTs, which do not return early, so this line is reached even
    // when one fails.
    SetSystemCodePage({});
}

// ---- Encryption codes ----

class NxdnCodeTest : public DigitalFixture {
protected:
    static NxdnCodeEditor Open(int row) {
        NxdnCodeEditor ed(cp(), Context(NxdnCodeView, row));
        ed.load();
        return ed;
    }
};

TEST_F(NxdnCodeTest, TheCodeDecidesTheUseAndIsHeldToItsRange) {
    // EmgType lies beside the code list in the same record. It is set here and read at the end to
    // show that saving single entries leaves it alone.
    cp().NXDN_EMG_Codes.EmgType = 3;
    NXDN_EMG_Code_List& e = cp().NXDN_EMG_Codes.Codes[0];
    e = {1, 55, 70}; // a key number the list has no entry for
    NxdnCodeEditor ed = Open(1);
    EXPECT_EQ(ed.keyRow(), 0);
    ed.editCode(QStringLiteral("0"));
    ed.save(SaveAction::Close);
    // Code 0 takes the entry out of use. The key list has 64 entries, so 70 shows as row 0, but it
    // is stored unchanged because no key was chosen.
    EXPECT_EQ(cp().NXDN_EMG_Codes.Codes[0], (NXDN_EMG_Code_List{0, 0, 70}));

    NxdnCodeEditor big = Open(2);
    big.editCode(QStringLiteral("40000"));
    big.leaveCode();
    EXPECT_EQ(big.code(), QStringLiteral("32767"));
    // Stepping up from the highest code stays there instead of passing it or wrapping round.
    big.stepCode(1);
    EXPECT_EQ(big.code(), QStringLiteral("32767"));
    big.chooseKey(63);
    big.save(SaveAction::Next);
    EXPECT_EQ(cp().NXDN_EMG_Codes.Codes[1], (NXDN_EMG_Code_List{1, 32767, 63}));
    EXPECT_EQ(big.row(), 3);
    EXPECT_EQ(NxdnCodeEditor::keyItems().size(), 64);
    EXPECT_EQ(cp().NXDN_EMG_Codes.EmgType, 3);
}

// An empty code box used to end the program on a save.
TEST_F(NxdnCodeTest, AnEmptyCodeIsRefused) {
    NxdnCodeEditor ed = Open(32);
    EXPECT_FALSE(ed.navigation().nextEnabled);
    ed.editCode(QString());
    EXPECT_EQ(ed.save(SaveAction::Previous), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{Text(21612)});
    // Row 32 is the last one, but Previous could have moved from it, so the unchanged row shows
    // that a refusal stops the move as well as the store.
    EXPECT_EQ(ed.row(), 32);
    EXPECT_EQ(cp().NXDN_EMG_Codes.Codes[31], NXDN_EMG_Code_List{});
}

// ---- Contacts ----

using NC = NxdnContactEditor;

class NxdnContactTest : public DigitalFixture {
protected:
    // The context is completed before the editor is built from it: the page selects a block of
    // rows in the received list, and extendedFlags[0] is set for every contact test.
    static NC Open(int view, int row, int page = 0) {
        EditorContext c = Context(view, row, page);
        c.extendedFlags[0] = 1;
        NC ed(cp(), c);
        ed.load();
        return ed;
    }
};

TEST_F(NxdnContactTest, ANewContactIsNamedAndStoredOnlyWithAnId) {
    NxdnContact(0, 0, 100, QStringLiteral("Contact 1"));
    NC ed = Open(NxdnContactView, 2);
    EXPECT_TRUE(ed.text(NC::Id).isEmpty());
    EXPECT_EQ(ed.text(NC::Name), QStringLiteral("Contact 2"));
    EXPECT_TRUE(ed.boxShown(NC::City));
    EXPECT_FALSE(ed.boxShown(NC::Country));
    // An empty ID is no error here, unlike an empty encryption code: the editor closes, and the
    // proposed name alone does not put the contact in use.
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().PrivateContacts[1].Valid, 0);

    NC again = Open(NxdnContactView, 2);
    again.choose(NC::CallType, 1);
    again.editText(NC::Id, QStringLiteral("0"));
    again.leaveBox(NC::Id);
    EXPECT_EQ(again.text(NC::Id), QStringLiteral("1"));
    // The box is not left after this edit, so save() itself has to bring 70000 down to 65519.
    again.editText(NC::Id, QStringLiteral("70000"));
    again.editText(NC::Name, QStringLiteral("Fifteen chars!!"));
    again.editText(NC::CallSign, QStringLiteral("ABCDEFGHIJKLMNOP"));
    again.choose(NC::Ring, 3);
    again.save(SaveAction::Close);
    const PrivateContacts& c = cp().PrivateContacts[1];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Code, 65519);
    // Fifteen characters are stored with a null as the sixteenth, while the sixteen letters typed
    // as a call sign are cut to twelve.
    EXPECT_EQ(c.name.raw(), QStringLiteral("Fifteen chars!!") + QChar(u'\0'));
    EXPECT_EQ(c.CallSign.raw(), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(c.Ring, 3);
}

TEST_F(NxdnContactTest, CallTypesSetTheIdAndTheBoxes) {
    PrivateContacts& c = NxdnContact(0, 1, 300, QStringLiteral("Group"));
    c.City.set(QStringLiteral("Town"));
    c.Ring = 2;
    NC ed = Open(NxdnContactView, 1);
    EXPECT_EQ(ed.text(NC::City), QStringLiteral("Town"));
    EXPECT_TRUE(ed.ringEnabled());
    // Leaving call type 1 empties and disables the city box and puts the ring back to 0, so the
    // old values cannot be saved with a call type that does not offer them.
    ed.choose(NC::CallType, 0);
    EXPECT_TRUE(ed.text(NC::City).isEmpty());
    EXPECT_FALSE(ed.boxEnabled(NC::City));
    EXPECT_EQ(ed.chosen(NC::Ring), 0);
    // Call type 2 brings its own fixed ID, 65535. It lies above the 65519 that typed IDs are held
    // to, so save() must not clamp it.
    ed.choose(NC::CallType, 2);
    EXPECT_EQ(ed.text(NC::Id), QStringLiteral("65535"));
    EXPECT_FALSE(ed.boxEnabled(NC::Id));
    ed.save(SaveAction::Close);
    EXPECT_EQ(cp().PrivateContacts[0].Code, 65535);
    EXPECT_EQ(cp().PrivateContacts[0].Attr, 2);
    EXPECT_TRUE(cp().PrivateContacts[0].City.isEmpty());
}

TEST_F(NxdnContactTest, IdsAreUniqueWithinACallType) {
    NxdnContact(0, 0, 100, QStringLiteral("A"));
    NxdnContact(1, 1, 200, QStringLiteral("B")).Valid = 2; // not in the test
    NC ed = Open(NxdnContactView, 3);
    ed.choose(NC::CallType, 1);
    ed.editText(NC::Id, QStringLiteral("100"));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    // No call type is chosen, so the new contact has type 0 like A, and ID 100 clashes. The
    // contact saved just before has the same ID but type 1, which is allowed.
    NC same = Open(NxdnContactView, 4);
    same.editText(NC::Id, QStringLiteral("100"));
    EXPECT_EQ(same.save(SaveAction::Next), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Code is duplicate")});
    EXPECT_EQ(same.row(), 4);
    EXPECT_EQ(cp().PrivateContacts[3].Valid, 0);
    // This repeats both the ID and the call type of B and is still accepted, because B's Valid is
    // 2: the duplicate test does not take every value other than 0 as in use.
    NC other = Open(NxdnContactView, 5);
    other.choose(NC::CallType, 1);
    other.editText(NC::Id, QStringLiteral("200"));
    EXPECT_EQ(other.save(SaveAction::Close), SaveResult::Closed);
}

// The received list: 66,000 entries in pages of 20,000 rows; IDs compared as text.
TEST_F(NxdnContactTest, TheReceivedListComparesIdsAsText) {
    PrivateContacts& far = cp().PrivateRxContacts[65999];
    far.Valid = 1;
    far.Code = 123;
    NC ed = Open(NxdnRxContactView, 1, 3); // record 60,000
    EXPECT_TRUE(ed.receivedList());
    // Page 3 and row 1 give 3 * 20000 + 1 - 1 = 60000, counted from 0; the title counts from 1.
    EXPECT_EQ(ed.index(), 60000);
    EXPECT_EQ(ed.title(), Text(291111) + QStringLiteral("---60001"));
    ed.editText(NC::Id, QStringLiteral("123"));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Refused);
    // As text 0123 differs from 123, so it passes the comparison, although both are stored as the
    // number 123.
    ed.editText(NC::Id, QStringLiteral("0123"));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().PrivateRxContacts[60000].Code, 123);
    EXPECT_EQ(cp().PrivateContacts[0].Valid, 0);
    NC last = Open(NxdnRxContactView, 1000);
    EXPECT_FALSE(last.navigation().nextEnabled);
}

// ---- Group contacts and status messages ----

TEST_F(DigitalFixture, GroupContactsStoreAnIdAndKeepTheShownChoices) {
    GroupContact& used = cp().GroupContact[0];
    used = {1, 500, 1, 9, 2, {}, 1};
    using GC = NxdnGroupContactEditor;
    GC ed(cp(), Context(ViewNumber(View::Channels), 1));
    ed.load();
    EXPECT_EQ(ed.chosen(GC::Ring), 9);
    ed.save(SaveAction::Next); // onto an entry not in use: the choices stay
    EXPECT_TRUE(ed.text(GC::Id).isEmpty());
    EXPECT_EQ(ed.chosen(GC::Led), 2);
    // The choices carried over from row 1 do not put row 2 in use; without an ID its Valid stays
    // 0.
    ed.save(SaveAction::Close);
    EXPECT_EQ(cp().GroupContact[1].Valid, 0);
    GC again(cp(), Context(ViewNumber(View::Channels), 2));
    again.load();
    again.editText(GC::Id, QStringLiteral("70000"));
    again.save(SaveAction::Close);
    EXPECT_EQ(cp().GroupContact[1].Code, 65519);
    EXPECT_EQ(cp().GroupContact[1].Attr3, 0);
    // This editor is not loaded: navigation() needs only the row given in the context, here the
    // last one.
    GC end(cp(), Context(ViewNumber(View::Channels), 250));
    EXPECT_FALSE(end.navigation().nextEnabled);
    EXPECT_EQ(GC::items(GC::Ring).size(), 10);
}

TEST_F(DigitalFixture, StatusMessagesAreAlwaysStoredInUse) {
    nxdnStatus& odd = cp().nxdnStatus[1];
    odd = {0, 1, 250, 1, {}, 12};
    using St = NxdnStatusEditor;
    St ed(cp(), Context(NxdnStatusView, 1));
    ed.load();
    ed.choose(St::Beep, 9);
    // Next stores the edited message in use before it moves to row 2. There the state number 250
    // lies beyond the list's 208 entries, so row 0 is shown.
    ed.save(SaveAction::Next);
    EXPECT_EQ(cp().nxdnStatus[0].Valid, 1);
    EXPECT_EQ(cp().nxdnStatus[0].Beep, 9);
    EXPECT_EQ(ed.row(St::StateNumber), 0);
    ed.editName(QStringLiteral("On duty"));
    ed.save(SaveAction::Close);
    const nxdnStatus& kept = cp().nxdnStatus[1];
    EXPECT_EQ(kept.StateNum, 250); // values without an entry stay
    EXPECT_EQ(kept.Beep, 12);
    EXPECT_EQ(kept.name.text(), QStringLiteral("On duty"));
    EXPECT_EQ(St::items(St::StateNumber).size(), 208);
    EXPECT_EQ(St::items(St::Beep).last(), Text(302023));
}

// Paging through the messages does not put each one passed in use; OK does.
TEST_F(DigitalFixture, PagingPastStatusMessagesLeavesThemAsTheyAre) {
    using St = NxdnStatusEditor;
    for (int i : {3, 4, 5})
        cp().nxdnStatus[i] = {};
    // The path runs from row 5 to 6, back to 5 and on to 4, which are the indexes 4, 5, 4 and 3.
    // Nothing is edited on the way.
    St ed(cp(), Context(NxdnStatusView, 5));
    ed.load();
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(ed.save(SaveAction::Previous), SaveResult::Moved);
    EXPECT_EQ(ed.save(SaveAction::Previous), SaveResult::Moved);
    EXPECT_EQ(ed.row(), 4);
    for (int i : {3, 4, 5})
        EXPECT_EQ(cp().nxdnStatus[i].Valid, 0) << i;
    // Row 4 is put in use although nothing in it was edited, so here the action decides and not a
    // change.
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().nxdnStatus[3].Valid, 1);
}

} // namespace
} // namespace hrx::test
