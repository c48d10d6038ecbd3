// The AES key, ARC4 key and encryption code editors: keys shown only when typed here, kept
// when the box is left empty or as shown, filled to their width; the AES key-ID check; the
// codes' limits; and the number boxes' key filter.

#include "keysettingsfixture.h"

#include "editors/lists/codeboxes.h"
#include "editors/lists/encryptioneditors.h"

#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Adds a helper for keys read from a radio and a short form for looking up language texts. Context
// takes rows counted from 1 while the codeplug arrays count from 0, so row 7 is EMG_Code32s[6].
class EncryptionEditorsTest : public KeySettingsFixture {
protected:
    // A key as a radio read gives it: hidden, with its digit count.
    static void RadioKey(int index, const QString& key, int digits, int keyId) {
        EMG_Code32s& k = cp().EMG_Code32s[index];
        // Spare 0 is what makes the box load empty; saving a typed key sets it to 1.
        k.Spare = 0;
        k.key_id = uint8_t(keyId);
        // The digits sit at the right end of a 64-digit field, so the true length has to be kept
        // apart in aes_key_num.
        k.EMG_Key.set(key.rightJustified(64, u'0'));
        k.aes_key_num = uint8_t(digits);
    }
    QString T(int key) { return GetLanguageText("OTHER", key); }
};

TEST_F(EncryptionEditorsTest, BrowsingPastRadioKeysKeepsThem) {
    // The %1 completes 32 digits and differs per entry, as do the IDs 10 to 12, so a key saved
    // into the wrong record would show in the comparison below.
    for (int i = 0; i < 3; ++i)
        RadioKey(i, u"ABCDEF0123456789ABCDEF012345678%1"_s.arg(i), 32, 10 + i);
    const Codeplug before = cp();
    AesKeyEditor ed(cp(), Context(AesKeyView, 1));
    ed.load();
    EXPECT_EQ(ed.key().text(), QString());
    // Each Next saves the row and loads the one after it, so two of them and the Close put all
    // three keys through a save with an empty box.
    ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(ed.key().text(), QString());
    ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    // The whole array is compared, so a changed ID, digit count or Spare would fail the test as
    // well as a changed key.
    EXPECT_TRUE(cp().EMG_Code32s == before.EMG_Code32s);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(EncryptionEditorsTest, ATypedShortKeyIsFilledAndShownAgain) {
    AesKeyEditor ed(cp(), Context(AesKeyView, 7));
    ed.load();
    // The mixed case shows that letters are stored in upper case: 32 typed digits become 32 zeros
    // followed by the same digits in capitals.
    ed.key().edit(u"0123456789abcdef0123456789ABCDEF"_s);
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const EMG_Code32s& k = cp().EMG_Code32s[6];
    const QString filled = QString(32, u'0') + u"0123456789ABCDEF0123456789ABCDEF"_s;
    EXPECT_EQ(k.EMG_Key.text(), filled);
    // The count is that of the typed digits, 32, and not the filled width of 64.
    EXPECT_EQ(k.aes_key_num, 32);
    EXPECT_EQ(k.Spare, 1);

    // Reopened it shows all 64 digits; left as shown, the key keeps its digit count.
    AesKeyEditor again(cp(), Context(AesKeyView, 7));
    again.load();
    EXPECT_EQ(again.key().text(), filled);
    EXPECT_FALSE(again.key().revealed);
    again.save(SaveAction::Close);
    EXPECT_EQ(cp().EMG_Code32s[6].aes_key_num, 32);
    EXPECT_EQ(cp().EMG_Code32s[6].EMG_Key.text(), filled);

    // An emptied box keeps the stored key too.
    again.load();
    again.key().edit({});
    again.save(SaveAction::Close);
    EXPECT_EQ(cp().EMG_Code32s[6].EMG_Key.text(), filled);
    EXPECT_EQ(cp().EMG_Code32s[6].aes_key_num, 32);
}

TEST_F(EncryptionEditorsTest, AKeyIdHeldByAnotherKeyIsRefused) {
    // Rows 2 and 4 hold the IDs 5 and 9; the editor below is opened on row 4, so 9 is its own.
    cp().EMG_Code32s[1].key_id = 5;
    cp().EMG_Code32s[3].key_id = 9;
    AesKeyEditor ed(cp(), Context(AesKeyView, 4));
    ed.load(); // the stored ID is shown without a check
    EXPECT_EQ(ed.keyId(), 9);
    EXPECT_TRUE(messages().isEmpty());

    // pickKeyId returns the ID that stands after the pick: 0 when another entry holds the wanted
    // one.
    EXPECT_EQ(ed.pickKeyId(5), 0);
    EXPECT_EQ(messages(), QStringList{T(21700)});
    // The entry's own ID and none are always taken.
    EXPECT_EQ(ed.pickKeyId(9), 9);
    EXPECT_EQ(ed.pickKeyId(0), 0);
    EXPECT_EQ(ed.pickKeyId(200), 200);
    EXPECT_EQ(messages().size(), 1);
    // The last pick was 200, so 9 has to be picked again for the save to store it.
    ed.pickKeyId(9);
    ed.save(SaveAction::Close);
    EXPECT_EQ(cp().EMG_Code32s[3].key_id, 9);

    // After a refusal the save stores none; many keys may have none.
    AesKeyEditor other(cp(), Context(AesKeyView, 10));
    other.load();
    other.pickKeyId(5);
    other.save(SaveAction::Close);
    EXPECT_EQ(cp().EMG_Code32s[9].key_id, 0);
    // The list has as many entries as a uint8_t ID has values, with the text for no ID at position
    // 0.
    EXPECT_EQ(KeyIdEntries().size(), 256);
    EXPECT_EQ(KeyIdEntries().first(), T(20050));
}

TEST_F(EncryptionEditorsTest, Arc4KeysAreFilledKeptAndMayShareIds) {
    // The 3 is the ID that entry 2 picks further down; unlike the AES editor, this one accepts it
    // without a message.
    cp().ARC4s[0] = ARC4s{0, 3, {}};
    cp().ARC4s[0].emg_key.set(u"12345ABCDE"_s); // as read from the radio
    Arc4KeyEditor ed(cp(), Context(Arc4KeyView, 1));
    ed.load();
    EXPECT_EQ(ed.key().text(), QString());
    ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(cp().ARC4s[0].emg_key.text(), u"12345ABCDE"_s);
    EXPECT_EQ(cp().ARC4s[0].isshowdata, 0);

    // The Next above moved the editor to row 2, so these edits go to ARC4s[1].
    ed.pickKeyId(3);
    ed.key().edit(u"c0ffee"_s);
    ed.save(SaveAction::Close);
    // ARC4 keys are ten digits wide: the six of "c0ffee" get four zeros in front.
    EXPECT_EQ(cp().ARC4s[1].emg_key.text(), u"0000C0FFEE"_s);
    EXPECT_EQ(cp().ARC4s[1].key_id, 3);
    EXPECT_EQ(cp().ARC4s[1].isshowdata, 1);
    EXPECT_TRUE(messages().isEmpty());
    // Row 2 now has isshowdata 1, so a reload shows its key, where the hidden key of row 1 gave an
    // empty box.
    ed.load();
    EXPECT_EQ(ed.key().text(), u"0000C0FFEE"_s);
}

TEST_F(EncryptionEditorsTest, NavigationStopsAtEachListsEnds) {
    struct Case {
        int view, last;
    } cases[] = {{AesKeyView, 255}, {Arc4KeyView, 255}, {EncryptionCodeView, 32}};
    for (const Case& c : cases) {
        // Builds the editor that belongs to the view and asks it without a load, so the answer
        // must come from the view and row alone.
        auto nav = [&](int row) {
            if (c.view == AesKeyView) return AesKeyEditor(cp(), Context(c.view, row)).navigation();
            if (c.view == Arc4KeyView)
                return Arc4KeyEditor(cp(), Context(c.view, row)).navigation();
            return EncryptionCodeEditor(cp(), Context(c.view, row)).navigation();
        };
        // The first flag is for going back and the second for going on: row 1 has only the second,
        // the last row only the first.
        EXPECT_EQ(nav(1), (NavigationState{false, true})) << c.view;
        EXPECT_EQ(nav(c.last), (NavigationState{true, false})) << c.view;
        EXPECT_EQ(nav(c.last - 1), (NavigationState{true, true})) << c.view;
    }
}

TEST_F(EncryptionEditorsTest, EncryptionCodesStayWithinTheirLimits) {
    // Row 2 is EMG_Codes[1]; box 0 edits Code_N and box 1 edits Code_E.
    EncryptionCodeEditor ed(cp(), Context(EncryptionCodeView, 2));
    ed.load();
    EXPECT_EQ(ed.code(0), u"FFFF"_s);
    EXPECT_EQ(ed.code(1), u"FFFF"_s);
    // Entering a box that shows FFFF empties it. Leaving it unedited must bring FFFF back, because
    // each save in the loop below still expects Code_E to be 0xFFFF.
    ed.enterBox(1);
    EXPECT_EQ(ed.code(1), QString());
    ed.leaveBox(1);

    // In the first code a typed 0 is raised to 1, while an emptied box stores 0. "12g3" loses the
    // g and is filled to 0123, which stores 0x123.
    struct Case {
        const char16_t* typed;
        const char16_t* shown;
        int32_t stored;
    } cases[] = {{u"0", u"0001", 1},
                 {u"", u"0000", 0},
                 {u"1a", u"001A", 0x1A},
                 {u"fFfF", u"FFFF", 0xFFFF},
                 {u"12g3", u"0123", 0x123}};
    for (const Case& c : cases) {
        ed.editCode(0, QString::fromUtf16(c.typed));
        ed.leaveBox(0);
        EXPECT_EQ(ed.code(0), QString::fromUtf16(c.shown));
        ed.save(SaveAction::Close);
        EXPECT_EQ(cp().EMG_Codes[1].Code_N, c.stored) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(cp().EMG_Codes[1].Code_E, 0xFFFF);
    }
    // A save with the focus still in a box stores what it holds; 0 is a valid second code.
    ed.editCode(1, u"0"_s);
    ed.editCode(0, u"beef"_s);
    // Previous has to store row 2 before it moves to row 1, so the values are read from
    // EMG_Codes[1] and the editor then stands on row 1.
    ASSERT_EQ(ed.save(SaveAction::Previous), SaveResult::Moved);
    EXPECT_EQ(cp().EMG_Codes[1].Code_N, 0xBEEF);
    EXPECT_EQ(cp().EMG_Codes[1].Code_E, 0);
    EXPECT_EQ(ed.row(), 1);
}

TEST_F(EncryptionEditorsTest, HexBoxesTakeHexDigitsOnly) {
    // Hex letters come back in capitals. Code 13, Enter, types nothing but moves the focus on; 8,
    // Backspace, passes unchanged; the other control codes are refused.
    struct Case {
        int code;
        CodeKey expected;
    } cases[] = {
        {'b', {true, false, u'B'}},   {'F', {true, false, u'F'}}, {'7', {true, false, u'7'}},
        {'g', {false, false, {}}},    {' ', {false, false, {}}},  {22, {false, false, {}}},
        {3, {false, false, {}}},      {24, {false, false, {}}},   {13, {false, true, {}}},
        {8, {true, false, QChar(8)}}, {0xE9, {false, false, {}}},
    };
    for (const Case& c : cases) {
        const CodeKey k = FilterHexKey(c.code);
        EXPECT_EQ(k.accept, c.expected.accept) << c.code;
        EXPECT_EQ(k.focusNext, c.expected.focusNext) << c.code;
        if (k.accept) {
            EXPECT_EQ(k.ch, c.expected.ch) << c.code;
        }
    }
    // Other characters are dropped before the cut to four: the text cleans to ABCD12 and then to
    // ABCD. Cutting first would leave only AB.
    EXPECT_EQ(CleanHexText(u"a-b c\u00e9d12"_s, 4), u"ABCD"_s);
}

} // namespace
} // namespace hrx::test
