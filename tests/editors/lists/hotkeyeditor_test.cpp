// The hot-key dialog's controller: the cells each hot key enables, the call kind that follows
// a digital contact, the commit rules of every column, the contact-list mode, the state
// information and quick-call grids, and OK and Cancel.

#include "keysettingsfixture.h"

#include "editors/lists/hotkeyeditor.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

constexpr int HK = HotKeyGrid::HotKeys;

// Works on contacts of both lists. The editor changes a copy, reached through edit(), and only
// ok() writes it back, so tests compare that copy with the codeplug. Hot keys name contacts and
// quick calls by numbers counted from 1, with 0 for none.
class HotKeyEditorTest : public KeySettingsFixture {
protected:
    void SetUp() override {
        KeySettingsFixture::SetUp();
        // Contacts 1-3: group 100, private 200, all call; NXDN contacts 1-2: group, private.
        SetContact(0, 1, 100, u"Group A"_s);
        SetContact(1, 0, 200, u"Alice"_s);
        SetContact(2, 2, 16777215, u"Everyone"_s);
        SetNxdn(0, 1, 10, u"N Group"_s);
        SetNxdn(1, 0, 20, u"N Bob"_s);
    }
    // Call types are 0 for private, 1 for group and 2 for all call. The index counts from 0, so
    // contact 2 in a hot key is index 1 here.
    static void SetContact(int i, int callType, int32_t code, const QString& name) {
        Contacts& c = cp().Contacts[i];
        c.Valid = 1;
        c.Call_Type = int16_t(callType);
        c.Code = code;
        c.Name.set(name);
    }
    static void SetNxdn(int i, int attr, int32_t code, const QString& name) {
        PrivateContacts& c = cp().PrivateContacts[i];
        c.Valid = 1;
        c.Attr = uint8_t(attr);
        c.Code = code;
        c.name.set(name);
    }
    // This is the stored record, not the editor's copy; it has to be set before Open to have an
    // effect.
    static OneKeys& Key(int k) { return cp().CodeplugSettings.OneKeyData.OneKeys[k]; }
    // An attribute of 1 makes list a quick call number and 2 makes it a contact number; with 0 it
    // names nothing. The kind also tells which contact list is meant.
    static OneKeys CallKey(int16_t attr, int32_t list, int16_t kind) {
        OneKeys k{};
        k.Kind = 0;
        k.CallAttr = attr;
        k.CallList = list;
        k.CallKind = kind;
        k.Call_ID_Index = -1;
        k.Content_Index = -1;
        return k;
    }
    static QString T(int key) { return GetLanguageText("OTHER", key); }
    HotKeyEditor Open(bool nxdn = false) {
        HotKeyEditor ed(cp(), nxdn);
        ed.load();
        return ed;
    }
    // The enabled states of columns 1-6 of hot key k.
    static std::vector<bool> Enabled(const HotKeyEditor& ed, int k) {
        // Row 0 is the header, so hot key k is in row k + 1. The columns are kind, menu, call
        // attribute, contact or quick call, call kind and content.
        std::vector<bool> out;
        for (int c = 1; c <= 6; ++c)
            out.push_back(ed.cellEnabled(HK, k + 1, c));
        return out;
    }
};

TEST_F(HotKeyEditorTest, EachKindEnablesItsCells) {
    Key(0).Kind = 1; // menu shortcut (the default)
    Key(1) = CallKey(0, 0, 0);
    Key(2) = CallKey(1, 2, 0);
    Key(3) = CallKey(2, 1, 1);
    // Call kinds 4 and 5 differ only in the last column: 4 takes a content, 5 does not.
    Key(4) = CallKey(2, 0, 4);
    Key(5) = CallKey(2, 0, 5);
    HotKeyEditor ed = Open();
    using V = std::vector<bool>;
    EXPECT_EQ(Enabled(ed, 0), (V{true, true, false, false, false, false}));
    EXPECT_EQ(Enabled(ed, 1), (V{true, false, true, false, false, false}));
    EXPECT_EQ(Enabled(ed, 2), (V{true, false, true, true, false, false}));
    EXPECT_EQ(Enabled(ed, 3), (V{true, false, true, true, true, false}));
    EXPECT_EQ(Enabled(ed, 4), (V{true, false, true, true, true, true}));
    EXPECT_EQ(Enabled(ed, 5), (V{true, false, true, true, true, false}));
    // Cells that are not enabled must refuse to open as well, so no edit can reach them.
    for (int c = 3; c <= 6; ++c)
        EXPECT_FALSE(ed.openEditor(HK, 1, c)) << c;
    // Headers and row labels open nothing.
    EXPECT_FALSE(ed.openEditor(HK, 0, 1));
    EXPECT_FALSE(ed.openEditor(HK, 2, 0));
    EXPECT_EQ(ed.cellText(HK, 1, 0), GetKeypadKeyText(1));
    EXPECT_EQ(ed.cellText(HK, 17, 0), T(30304) + u'*');
    EXPECT_EQ(ed.cellText(HK, 0, 6), T(30336));
}

TEST_F(HotKeyEditorTest, ADigitalCallFollowsItsContactsCallType) {
    // Contact 2 is private, which is kind 2, so the stored kind 1 is corrected while loading.
    // Likewise the all call of contact 3 turns 2 into 3, and a contact out of use gives 0.
    Key(0) = CallKey(2, 2, 1); // a private contact shown as a group call
    Key(1) = CallKey(2, 9, 3); // contact 9 is not in use
    Key(2) = CallKey(2, 3, 2);
    HotKeyEditor ed = Open();
    EXPECT_EQ(ed.edit().OneKeys[0].CallKind, 2);
    EXPECT_EQ(ed.cellText(HK, 1, 4), u"Alice"_s);
    EXPECT_EQ(ed.cellText(HK, 1, 5), T(30359));
    EXPECT_EQ(ed.edit().OneKeys[1].CallKind, 0);
    EXPECT_EQ(ed.cellText(HK, 2, 4), QString());
    EXPECT_EQ(ed.edit().OneKeys[2].CallKind, 3);
    // Only the copy changes.
    EXPECT_EQ(Key(0).CallKind, 1);
}

TEST_F(HotKeyEditorTest, TheShownCallKindsFollowTheContact) {
    // A contact number means nothing without its list: kinds such as 1 and 4 point to the digital
    // contacts, 8 and 10 to the NXDN ones. This holds even when no contact is set.
    Key(0) = CallKey(2, 1, 1);  // digital group
    Key(1) = CallKey(2, 2, 8);  // NXDN private
    Key(2) = CallKey(2, 0, 4);  // no contact, digital
    Key(3) = CallKey(2, 0, 10); // no contact, NXDN
    HotKeyEditor ed = Open();
    const QStringList all = ed.listEntries(HotKeyList::CallKind);
    // Turns positions in the full list of kinds into texts, so that the cases read as the
    // positions each contact leaves on offer.
    auto shown = [&](std::initializer_list<int> positions) {
        QStringList out;
        for (int p : positions)
            out << all.value(p);
        return out;
    };
    struct Case {
        int key;
        QStringList entries;
        int current;
    } cases[] = {{0, shown({0, 1, 4, 5, 6}), 1},
                 {1, shown({0, 8, 10}), 1},
                 {2, shown({0, 4, 5, 6}), 1},
                 {3, shown({0, 10}), 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ed.openEditor(HK, c.key + 1, 5)) << c.key;
        EXPECT_EQ(ed.editor().entries, c.entries) << c.key;
        EXPECT_EQ(ed.editor().current, c.current) << c.key;
    }
    // The commit stores the position in the full list.
    ed.openEditor(HK, 2, 5);
    // Position 2 of the shortened list {0, 8, 10} is kind 10. Storing the 2 itself would make it a
    // digital private call.
    ed.choose(2);
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[1].CallKind, 10);
}

TEST_F(HotKeyEditorTest, ChangingTheCallAttributeKeepsOnlyWhatItNames) {
    // A quick call is set when its kind is not 0, so only number 2 is set here.
    cp().CodeplugSettings.OneKeyData.QiuckCall[1].Kind = 1;
    Key(0) = CallKey(1, 2, 0); // quick call 2
    Key(1) = CallKey(2, 2, 2); // contact 2
    Key(2) = CallKey(2, 3, 3); // contact 3; quick call 3 is not set
    HotKeyEditor ed = Open();
    // An ASSERT inside a lambda leaves just the lambda; the test itself goes on.
    auto setAttr = [&](int k, int attr) {
        ASSERT_TRUE(ed.openEditor(HK, k + 1, 3));
        ed.choose(attr);
        ed.commit();
    };
    // The number 2 is kept but now means contact 2 and no longer quick call 2. It survives only
    // because an entry with that number exists on the new side.
    setAttr(0, 2);
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 2); // contact 2 is in use
    setAttr(1, 1);
    EXPECT_EQ(ed.edit().OneKeys[1].CallList, 2); // quick call 2 is set
    setAttr(2, 1);
    EXPECT_EQ(ed.edit().OneKeys[2].CallList, 0);
    // Attribute 0 has nothing to name, so the number is cleared even though contact 2 is in use.
    setAttr(0, 0);
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 0);
    // Kind changes touch nothing else.
    ASSERT_TRUE(ed.openEditor(HK, 2, 1));
    ed.choose(1);
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[1].Kind, 1);
    EXPECT_EQ(ed.edit().OneKeys[1].CallAttr, 1);
    EXPECT_EQ(ed.edit().OneKeys[1].CallList, 2);
}

TEST_F(HotKeyEditorTest, TheQuickCallChoiceOffersTheSetQuickCalls) {
    OneKeyData& d = cp().CodeplugSettings.OneKeyData;
    d.QiuckCall[0].Kind = 2;
    d.QiuckCall[2].Kind = 3;
    Key(0) = CallKey(1, 3, 0);
    Key(1) = CallKey(1, 2, 0); // names a quick call that is not set
    HotKeyEditor ed = Open();
    EXPECT_EQ(ed.cellText(HK, 1, 4), u"QuickCall 3"_s);
    EXPECT_EQ(ed.cellText(HK, 2, 4), T(30350));
    ASSERT_TRUE(ed.openEditor(HK, 1, 4));
    // Quick call 2 is left out, so positions and numbers part: QuickCall 3 stands at position 2,
    // and a commit has to store the number.
    EXPECT_EQ(ed.editor().entries, (QStringList{T(30350), u"QuickCall 1"_s, u"QuickCall 3"_s}));
    EXPECT_EQ(ed.editor().current, 2);
    ed.choose(1);
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 1);
    ed.openEditor(HK, 1, 4);
    ed.choose(0);
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 0);
}

TEST_F(HotKeyEditorTest, TheContactButtonStoresThePickedContact) {
    Key(0) = CallKey(2, 2, 2);
    HotKeyEditor ed = Open(true);
    // Opened and left without a pick: the first contact with the shown ID and call type.
    ASSERT_TRUE(ed.openEditor(HK, 1, 4));
    EXPECT_EQ(ed.editor().kind, HotKeyCellEditor::Kind::ContactButton);
    EXPECT_EQ(ed.editor().caption, u"Alice"_s);
    EXPECT_EQ(ed.editor().toolTip, u"200 "_s + T(20550));
    // The button holds an ID and a call type, not a number. The commit looks them up and must
    // arrive at contact 2 again.
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 2);

    // The chooser sees the current contact and may pick from the NXDN list.
    HotKeyContactPreset seen;
    // Plays the part of the chooser dialog: it keeps what it was given for the checks below and
    // answers through setParameter, with the list last.
    ed.setContactChooser([&](HotKeyEditor& e, const HotKeyContactPreset& p) {
        seen = p;
        e.setParameter(u"N Group"_s, T(20551), 10, HotKeyEditor::NxdnList);
    });
    ed.openEditor(HK, 1, 4);
    ed.pickContact();
    EXPECT_TRUE(seen.offerNone);
    EXPECT_TRUE(seen.nxdnAllowed);
    EXPECT_EQ(seen.id, 200);
    EXPECT_EQ(seen.caption, u"Alice"_s);
    EXPECT_EQ(seen.typeText, T(20550));
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 2); // the number follows at the commit
    ed.commit();
    // The commit finds the NXDN group call with ID 10 as number 1 of its own list.
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 1);
    EXPECT_EQ(ed.cellText(HK, 1, 4), u"N Group"_s);
    // The kinds offered now are those of the NXDN group call.
    ed.openEditor(HK, 1, 5);
    EXPECT_EQ(ed.editor().entries.size(), 3);
    // For an NXDN group call position 1 is kind 7, where the private one has 8.
    ed.choose(1);
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[0].CallKind, 7);

    // The none entry clears the contact.
    ed.setContactChooser([](HotKeyEditor& e, const HotKeyContactPreset&) {
        // The none entry comes with the ID -1, which the commit stores as contact 0.
        e.setParameter(T(30350), QString(), -1, HotKeyEditor::DigitalList);
    });
    ed.openEditor(HK, 1, 4);
    ed.pickContact();
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 0);
}

TEST_F(HotKeyEditorTest, TheContentEditorOffersMessagesOrStateInformation) {
    OneKeyData& d = cp().CodeplugSettings.OneKeyData;
    d.StatusInformation[1].Valid = 1;
    // A grid cell has one line, so the line break in this text is shown as a bar.
    d.StatusInformation[1].Content.set(u"On site\r\nall well"_s);
    d.StatusInformation[4].Valid = 1;
    d.StatusInformation[4].Content.set(u"Busy"_s);
    cp().SMSData[2].Valid = 1;
    cp().SMSData[2].Context.set(u"Call me"_s);
    // The call kind decides what Content_ID refers to: state information for 6, a message for 4,
    // nothing for 5.
    Key(0) = CallKey(2, 0, 6);
    Key(0).Content_ID = 2;
    Key(1) = CallKey(2, 0, 4);
    Key(1).Content_ID = 3;
    Key(2) = CallKey(2, 0, 5);
    HotKeyEditor ed = Open();
    EXPECT_EQ(ed.cellText(HK, 1, 6), u"On site|all well"_s);
    EXPECT_EQ(ed.cellText(HK, 2, 6), u"Call me"_s);
    EXPECT_FALSE(ed.openEditor(HK, 3, 6));
    ASSERT_TRUE(ed.openEditor(HK, 1, 6));
    // Only entries in use are offered, by their numbers counted from 1, so indexes 1 and 4 appear
    // as 2 and 5.
    EXPECT_EQ(ed.editor().entries, (QStringList{T(30350), u"2"_s, u"5"_s}));
    EXPECT_EQ(ed.editor().current, 1);
    // Position 2 is the entry numbered 5, and it is the 5 that gets stored.
    ed.choose(2);
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[0].Content_ID, 5);
    EXPECT_EQ(ed.cellText(HK, 1, 6), u"Busy"_s);
    ASSERT_TRUE(ed.openEditor(HK, 2, 6));
    EXPECT_EQ(ed.editor().entries, (QStringList{T(30350), u"3"_s}));
    ed.choose(0);
    ed.commit();
    EXPECT_EQ(ed.edit().OneKeys[1].Content_ID, 0);
    EXPECT_EQ(ed.cellText(HK, 2, 6), T(30350));
}

TEST_F(HotKeyEditorTest, StateInformationTexts) {
    OneKeyData& d = cp().CodeplugSettings.OneKeyData;
    d.StatusInformation[0].Valid = 1;
    d.StatusInformation[0].Content.set(u"Old text"_s);
    HotKeyEditor ed = Open();
    constexpr int SI = HotKeyGrid::StateInfo;
    EXPECT_EQ(ed.cellText(SI, 1, 1), u"Old text"_s);
    EXPECT_EQ(ed.cellText(SI, 2, 1), QString());
    // Emptied: out of use, the old text stays in the record.
    ASSERT_TRUE(ed.openEditor(SI, 1, 1));
    EXPECT_EQ(ed.editor().text, u"Old text"_s);
    // An empty text only clears Valid. The cell shows nothing because it goes by Valid, not by the
    // text still in the record.
    ed.editText({});
    ed.commit();
    EXPECT_EQ(ed.edit().StatusInformation[0].Valid, 0);
    EXPECT_EQ(ed.edit().StatusInformation[0].Content.text(), u"Old text"_s);
    EXPECT_EQ(ed.cellText(SI, 1, 1), QString());
    // 32 characters fill the field without a NUL; a shorter text is ended by one.
    const QString full = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"_s;
    ed.openEditor(SI, 2, 1);
    // 36 characters are given; the cut to 32 is made while editing, before the commit.
    ed.editText(full + u"6789"_s);
    EXPECT_EQ(ed.editor().text, full);
    ed.commit();
    EXPECT_EQ(ed.edit().StatusInformation[1].Content.raw(), full);
    ed.openEditor(SI, 3, 1);
    ed.editText(u"Ok"_s);
    ed.commit();
    // The literal keeps its written NUL, so three characters are compared: the text and the NUL
    // that ends it.
    EXPECT_EQ(ed.edit().StatusInformation[2].Content.raw().left(3), u"Ok\0"_s);
    EXPECT_EQ(ed.edit().StatusInformation[2].Valid, 1);
    // The commit also fills in the entry's number, counted from 1.
    EXPECT_EQ(ed.edit().StatusInformation[2].ID, 3);
}

TEST_F(HotKeyEditorTest, QuickCallKindsKeepOnlyCallIdsTheirListHolds) {
    Codeplug& c = cp();
    // Each list marks its used entries in its own way: DTMF by a length, 2Tone by Valid and MDC by
    // ENC_Valid. In use are DTMF 3, 2Tone 1 and 5, and MDC 7.
    c.CodeplugSettings.DTMFData.DTMFEncInfo[2].Length = 3;
    c.CodeplugSettings.Tone2Data.tone2inf[4].Valid = 1;
    c.CodeplugSettings.Tone2Data.tone2inf[0].Valid = 1;
    c.mdc.mdc_list[6].ENC_Valid = 1;
    OneKeyData& d = c.CodeplugSettings.OneKeyData;
    d.QiuckCall[0] = QiuckCall{1, 3};
    // DTMF entry 5 is not in use, but the load leaves the number alone; a later change of kind
    // checks it against the new list.
    d.QiuckCall[1] = QiuckCall{1, 5};
    constexpr int QC = HotKeyGrid::QuickCalls;
    HotKeyEditor ed = Open();
    EXPECT_EQ(ed.cellText(QC, 1, 1), T(30351));
    EXPECT_EQ(ed.cellText(QC, 1, 2), u"3"_s);
    EXPECT_EQ(ed.cellText(QC, 3, 2), T(30350));
    EXPECT_FALSE(ed.openEditor(QC, 3, 2)); // kind 0 has no call IDs
    ASSERT_TRUE(ed.openEditor(QC, 1, 2));
    EXPECT_EQ(ed.editor().entries, (QStringList{T(30350), u"3"_s}));
    EXPECT_EQ(ed.editor().current, 1);

    auto setKind = [&](int row, int kind) {
        ASSERT_TRUE(ed.openEditor(QC, row, 1));
        ed.choose(kind);
        ed.commit();
    };
    setKind(1, 2); // 2Tone entry 3 is not in use
    EXPECT_EQ(ed.edit().QiuckCall[0].Call_ID, 0);
    setKind(2, 2); // 2Tone entry 5 is
    EXPECT_EQ(ed.edit().QiuckCall[1].Call_ID, 5);
    ed.openEditor(QC, 2, 2);
    EXPECT_EQ(ed.editor().entries, (QStringList{T(30350), u"1"_s, u"5"_s}));
    setKind(2, 4); // "KTC 1200" keeps whatever it names
    // The 5 stays although entry 7 is the only one this kind offers.
    EXPECT_EQ(ed.edit().QiuckCall[1].Call_ID, 5);
    ed.openEditor(QC, 2, 2);
    EXPECT_EQ(ed.editor().entries, (QStringList{T(30350), u"7"_s}));
    ed.choose(1);
    ed.commit();
    EXPECT_EQ(ed.edit().QiuckCall[1].Call_ID, 7);
    // Kind 0 has no call IDs, so the 7 is cleared.
    setKind(2, 0);
    EXPECT_EQ(ed.edit().QiuckCall[1].Call_ID, 0);
}

TEST_F(HotKeyEditorTest, AQuickCallTakenOutOfUseLeavesTheHotKeysThatNameIt) {
    cp().CodeplugSettings.OneKeyData.QiuckCall[0] = QiuckCall{1, 0};
    Key(0) = CallKey(1, 1, 0);
    HotKeyEditor ed = Open();
    EXPECT_EQ(ed.cellText(HK, 1, 4), u"QuickCall 1"_s);
    ed.openEditor(HotKeyGrid::QuickCalls, 1, 1);
    ed.choose(0);
    ed.commit();
    // The hot-key row shows the change when it is shown again.
    EXPECT_EQ(ed.cellText(HK, 1, 4), u"QuickCall 1"_s);
    // The quick call is no longer offered, so a commit without any choice stores 0 and the row
    // then shows none.
    ed.openEditor(HK, 1, 4);
    EXPECT_EQ(ed.editor().entries, QStringList{T(30350)});
    ed.commit();
    EXPECT_EQ(ed.cellText(HK, 1, 4), T(30350));
    EXPECT_EQ(ed.edit().OneKeys[0].CallList, 0);
}

TEST_F(HotKeyEditorTest, OkWritesAllThreePartsAndCancelNothing) {
    const OneKeyData before = cp().CodeplugSettings.OneKeyData;
    {
        // The block ends the editor's life before the check, so its destructor must not write
        // either. One change was committed to the copy and one left pending.
        HotKeyEditor ed = Open();
        ed.openEditor(HotKeyGrid::StateInfo, 1, 1);
        ed.editText(u"Here"_s);
        ed.commit();
        ed.openEditor(HotKeyGrid::QuickCalls, 1, 1);
        ed.choose(3);
        // Cancel: the dialog closes without ok().
    }
    EXPECT_EQ(cp().CodeplugSettings.OneKeyData, before);

    HotKeyEditor ed = Open();
    ed.openEditor(HotKeyGrid::StateInfo, 1, 1);
    ed.editText(u"Here"_s);
    ed.openEditor(HotKeyGrid::QuickCalls, 1, 1); // commits the text first
    ed.choose(3);
    // Opening this cell commits the quick call kind, just as opening that one committed the text;
    // an open cell is never dropped by moving to another.
    ed.openEditor(HK, 1, 2);
    ed.choose(14);
    ed.ok(); // commits the open menu list
    const OneKeyData& d = cp().CodeplugSettings.OneKeyData;
    EXPECT_EQ(d.StatusInformation[0].Content.text(), u"Here"_s);
    EXPECT_EQ(d.QiuckCall[0].Kind, 3);
    EXPECT_EQ(d.OneKeys[0].MenuType, 14);
    // A field the dialog did not edit must come through ok() with its old value.
    EXPECT_EQ(d.OneKeys[0].Call_ID_Index, before.OneKeys[0].Call_ID_Index);
}

TEST_F(HotKeyEditorTest, MenuAndCallEntriesHaveQuickHelp) {
    // The entry text is the key and has to match in case too: "zone" finds nothing and gives an
    // empty text.
    EXPECT_EQ(HotKeyEditor::QuickHelpText(u"Zone"_s), u"Quick access to Zone in the Menu"_s);
    EXPECT_TRUE(HotKeyEditor::QuickHelpText(u"Analog"_s).contains(u"set.\r\n Press"_s));
    EXPECT_EQ(HotKeyEditor::QuickHelpText(u"zone"_s), QString());
}

} // namespace
} // namespace hrx::test
