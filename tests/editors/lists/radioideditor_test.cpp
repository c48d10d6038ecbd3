/*
 * Tests the radio-ID editor through its public calls, with no window. Each test opens an editor on
 * a row counted from 1, edits the ID, name or colour code, and saves; the result is then checked
 * in SelfCodeData, which counts from 0, in the message recorder or in the channels. A save checks
 * and normalises the boxes before it writes, and it can also change the channels' Own_ID when a
 * radio ID comes into or goes out of use.
 */
#include "editors/lists/radioideditor.h"

#include "core/lists/views.h"
#include "idlistfixture.h"

namespace hrx::test {
namespace {

using R = RadioIdEditor;

class RadioIdEditorTest : public IdListFixture {
protected:
    static R Open(int row) {
        R ed(cp(), Context(RadioIdView, row));
        ed.load();
        return ed;
    }
};

TEST_F(RadioIdEditorTest, ShowsTheRecordAndStoresTheBoxes) {
    RadioId(2, 1234, QStringLiteral("Base"), 20);
    R ed = Open(3);
    EXPECT_EQ(ed.title(), Text(20100) + QStringLiteral("---3"));
    EXPECT_EQ(ed.text(R::Id), QStringLiteral("1234"));
    EXPECT_EQ(ed.text(R::Name), QStringLiteral("Base"));
    // The stored 20 is only shown as row 0; the record keeps it until a save.
    EXPECT_EQ(ed.colourCode(), 0) << "a colour code beyond the list shows as its first row";

    ed.editText(R::Id, QStringLiteral("2345678"));
    ed.editText(R::Name, QStringLiteral("Mobile"));
    ed.chooseColourCode(7);
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const SelfCodeData& r = cp().SelfCodeData[2];
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.Code, 2345678);
    EXPECT_EQ(r.CC, 7);
    // 6 characters of name, the NUL and 19 blanks fill the 26 characters of the field.
    EXPECT_EQ(r.Name.raw(), QStringLiteral("Mobile") + QChar(u'\0') + QString(19, u' '));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(RadioIdEditorTest, TheIdIsNormalisedWhenTheBoxIsLeftAndOnSave) {
    // Leading zeros go, 0 rises to 1, and anything above 16777215, the largest 24-bit number, is
    // capped there. Text with a character that is not a digit is emptied as a whole: 12a does not
    // become 12.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"00012", "12"},          {"0", "1"},  {"99999999", "16777215"},
                 {"16777216", "16777215"}, {"12a", ""}, {"", ""}};
    for (const auto& c : cases) {
        R ed = Open(1);
        ed.editText(R::Id, QString::fromLatin1(c.typed));
        ed.leaveId();
        EXPECT_EQ(ed.text(R::Id), QString::fromLatin1(c.shown)) << c.typed;
    }
    R ed = Open(1);
    ed.editText(R::Id, QStringLiteral("00012"));
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().SelfCodeData[0].Code, 12) << "normalised without leaving the box";
}

TEST_F(RadioIdEditorTest, AnEmptyIdTakesTheEntryOutOfUseAndKeepsItsFields) {
    RadioId(0, 100, QStringLiteral("Keep"), 5);
    R ed = Open(1);
    ed.editText(R::Id, QString());
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const SelfCodeData& r = cp().SelfCodeData[0];
    EXPECT_EQ(r.Valid, 0);
    EXPECT_EQ(r.Code, 100);
    EXPECT_EQ(r.CC, 5);
    EXPECT_EQ(r.Name.text(), QStringLiteral("Keep"));
}

TEST_F(RadioIdEditorTest, AnEmptyNameTakesTheNextFreeDefaultName) {
    RadioId(0, 1, QStringLiteral("Radio 1"));
    R ed = Open(2);
    ed.enterName();
    EXPECT_EQ(ed.text(R::Name), QStringLiteral("Radio 2")) << "shown on entering the box";
    ed.editText(R::Id, QStringLiteral("2"));
    // Emptying the box again makes save find the default name itself instead of storing the one
    // enterName put there.
    ed.editText(R::Name, QString());
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().SelfCodeData[1].Name.text(), QStringLiteral("Radio 2"));
}

// Only the name must be unique among the used radio IDs; a DMR ID may repeat.
TEST_F(RadioIdEditorTest, ATakenNameIsRefusedAndARepeatedIdIsNot) {
    RadioId(0, 500, QStringLiteral("Taken"));
    cp().SelfCodeData[2].Name.set(QStringLiteral("Idle")); // not in use
    RadioId(3, 700, QStringLiteral("Mine"));
    // The copy proves that a refusal writes nothing; the editor also stays on row 4 although Next
    // was asked for.
    const SelfCodeData before = cp().SelfCodeData[3];

    R ed = Open(4);
    ed.editText(R::Name, QStringLiteral("Taken"));
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Refused);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().last(), Text(99000));
    EXPECT_EQ(ed.row(), 4);
    EXPECT_EQ(cp().SelfCodeData[3], before);

    // The first pass takes Idle, which only the unused record 2 holds; the second renames the
    // record back to Mine. Both give it ID 500, which record 0 already uses.
    for (const QString& name : {QStringLiteral("Idle"), QStringLiteral("Mine")}) {
        R other = Open(4);
        other.editText(R::Id, QStringLiteral("500"));
        other.editText(R::Name, name);
        EXPECT_EQ(other.save(SaveAction::Close), SaveResult::Closed) << name.toStdString();
    }
    EXPECT_EQ(cp().SelfCodeData[3].Code, 500);
}

TEST_F(RadioIdEditorTest, PreviousAndNextStayWithinTheList) {
    EXPECT_EQ(Open(1).navigation(), (NavigationState{false, true}));
    EXPECT_EQ(Open(250).navigation(), (NavigationState{true, false}));
    EXPECT_EQ(Open(7).navigation(), (NavigationState{true, true}));

    R ed = Open(5);
    ed.editText(R::Id, QStringLiteral("55"));
    // Row 5 is stored at index 4 first, then row 4 is loaded into the same editor, so the box read
    // below belongs to another record.
    EXPECT_EQ(ed.save(SaveAction::Previous), SaveResult::Moved);
    EXPECT_EQ(ed.row(), 4);
    EXPECT_EQ(cp().SelfCodeData[4].Code, 55);
    EXPECT_EQ(ed.text(R::Id), QString()) << "record 4 is shown, not in use";
}

TEST_F(RadioIdEditorTest, ChannelsFollowTheRadioIdsComingIntoAndOutOfUse) {
    // Own_ID is an index into SelfCodeData counted from 0. Index 9 is not in use, so both channels
    // point at nothing usable until row 4, index 3, is saved.
    Channel(0, 9);
    Channel(1, 9);
    R first = Open(4);
    first.editText(R::Id, QStringLiteral("44"));
    ASSERT_EQ(first.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().ChannelData[0].Own_ID, 3) << "the only radio ID in use";
    EXPECT_EQ(cp().ChannelData[1].Own_ID, 3);
    EXPECT_TRUE(first.changedViews().has(View::Channels));

    // Written straight into the codeplug, this does not touch the channels; they stay on index 3
    // until the editor takes that entry out of use, and then move to index 1.
    RadioId(1, 22, QStringLiteral("Second"));
    R clear = Open(4);
    clear.editText(R::Id, QString());
    ASSERT_EQ(clear.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().ChannelData[0].Own_ID, 1) << "moved to the first radio ID left";

    R same = Open(2);
    ASSERT_EQ(same.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_TRUE(same.changedViews().empty()) << "still in use: nothing to repair";
}

TEST_F(RadioIdEditorTest, BoxesKeepTheirLengths) {
    SetSystemCodePage("CP936");
    R ed = Open(1);
    // Eight characters of two bytes take 16 bytes; a ninth would need 18, and half a character is
    // not kept.
    ed.editText(R::Name, QString(17, QChar(0x4e00)));
    EXPECT_EQ(ed.text(R::Name), QString(8, QChar(0x4e00))) << "17 bytes hold eight of them";
    SetSystemCodePage({});
    ed.editText(R::Name, QStringLiteral("123456789012345678"));
    EXPECT_EQ(ed.text(R::Name).size(), 17);
}

TEST_F(RadioIdEditorTest, TheIdBoxTakesDigitsOnly) {
    // In ASCII, 8 is Backspace, 13 is Enter, and 3 and 22 are the codes of Ctrl+C and Ctrl+V. The
    // first flag lets the key into the box; only Enter sets the second one here.
    const struct {
        int code;
        KeyDecision id;
    } cases[] = {{'7', {true, false}},  {'a', {false, false}}, {22, {false, false}},
                 {3, {false, false}},   {13, {false, true}},   {8, {true, false}},
                 {0xe9, {false, false}}};
    for (const auto& c : cases)
        EXPECT_EQ(R::FilterKey(R::Id, c.code), c.id) << c.code;
    EXPECT_EQ(R::FilterKey(R::Name, 'a'), (KeyDecision{true, false}));
}

} // namespace
} // namespace hrx::test
