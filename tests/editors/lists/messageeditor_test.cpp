/*
 * Drives the message editor without a window: a test fills records of the shared codeplug, opens
 * an editor on a row, changes its boxes, saves, and reads the records back. Rows count from 1 and
 * SMSData from 0, so Open(1) works on SMSData[0]. The boxes are the editor's own copy until save
 * writes them to the record, which is why the tests check both sides.
 */
#include "editors/lists/messageeditor.h"

#include "idlistfixture.h"

namespace hrx::test {
namespace {

using M = MessageEditor;

class MessageEditorTest : public IdListFixture {
protected:
    static M Open(int row) {
        M ed(cp(), Context(MessageView, row));
        ed.load();
        return ed;
    }
    // A message as read from a radio.
    static void Message(int index, const QString& text, int32_t code, int16_t read, int16_t attr) {
        SMSData& m = cp().SMSData[index];
        m.Valid = 1;
        m.Context.set(text + QChar(u'\0'));
        m.Code = code;
        m.Readed = read;
        m.Attr = attr;
        // Duration and Seq are set to values other than zero so that a save that cleared them
        // would show when whole records are compared.
        m.Duration = 99;
        m.Seq = 4;
    }
};

// Browsing with Next and Previous used to reset the number, the read flag and the attribute
// of every message passed.
TEST_F(MessageEditorTest, BrowsingKeepsTheMessagesAsTheRadioSentThem) {
    Message(0, QStringLiteral("Hello"), 42, 1, 2);
    Message(1, QStringLiteral("Where"), 7, 0, 9);
    const SMSData first = cp().SMSData[0];
    const SMSData second = cp().SMSData[1];
    M ed = Open(1);
    EXPECT_EQ(ed.title(), Text(20903) + QStringLiteral("---1"));
    EXPECT_EQ(ed.text(M::Number), QStringLiteral("42"));
    EXPECT_EQ(ed.readRow(), 1);
    EXPECT_EQ(ed.attributeRow(), 2);
    // Next saves row 1 and loads row 2 into the same editor, and Previous does the reverse, so
    // both records have gone through a save before they are compared. The attribute 9 must survive
    // although row 0 is shown for it.
    ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(ed.attributeRow(), 0) << "an attribute beyond the list shows as the first row";
    ASSERT_EQ(ed.save(SaveAction::Previous), SaveResult::Moved);
    EXPECT_EQ(cp().SMSData[0], first);
    EXPECT_EQ(cp().SMSData[1], second);
}

TEST_F(MessageEditorTest, WhatTheUserChangesIsStored) {
    Message(0, QStringLiteral("Hello"), 42, 1, 2);
    M ed = Open(1);
    ed.editText(M::Number, QStringLiteral("0077"));
    ed.chooseAttribute(1);
    ed.editText(M::Message, QStringLiteral("Bye"));
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const SMSData& m = cp().SMSData[0];
    EXPECT_EQ(m.Code, 77);
    EXPECT_EQ(m.Attr, 1);
    EXPECT_EQ(m.Readed, 1) << "the read flag is never edited";
    // The text, its NUL and the blanks fill the field: 3 + 1 + 196 = 200 characters.
    EXPECT_EQ(m.Context.raw(), QStringLiteral("Bye") + QChar(u'\0') + QString(196, u' '));
    EXPECT_EQ(m.Duration, 99);

    // A message coming into use takes what is shown and is unread.
    SMSData& fresh = cp().SMSData[5];
    // These leftovers sit in a record that is not in use, so the editor must not show them or
    // carry them over.
    fresh.Code = 5;
    fresh.Readed = 1;
    fresh.Attr = 2;
    M other = Open(6);
    other.editText(M::Message, QStringLiteral("New"));
    ASSERT_EQ(other.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(fresh.Valid, 1);
    EXPECT_EQ(fresh.Code, 0);
    EXPECT_EQ(fresh.Readed, 0);
    EXPECT_EQ(fresh.Attr, 0);
}

TEST_F(MessageEditorTest, OnlyBlanksAndLineBreaksTakeTheMessageOutOfUse) {
    Message(0, QStringLiteral("Old text"), 1, 0, 0);
    M ed = Open(1);
    ed.editText(M::Message, QStringLiteral("  \n \n  "));
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().SMSData[0].Valid, 0);
    // Only Valid is cleared; the old text stays in the field, and the editor shows an empty box
    // because the record is out of use.
    EXPECT_EQ(cp().SMSData[0].Context.text(), QStringLiteral("Old text"));
    EXPECT_EQ(Open(1).text(M::Message), QString());
}

TEST_F(MessageEditorTest, LinesAreStoredWithCrLfAndShownBack) {
    M ed = Open(3);
    ed.editText(M::Message, QStringLiteral("one\ntwo"));
    EXPECT_EQ(ed.text(M::Message), QStringLiteral("one\r\ntwo"));
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().SMSData[2].Context.text(), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(Open(3).text(M::Message), QStringLiteral("one\r\ntwo"));
}

TEST_F(MessageEditorTest, ALongMessageIsCutToOneHundredCharactersAndBytes) {
    M ed = Open(1);
    ed.editText(M::Message, QString(120, u'y'));
    EXPECT_EQ(ed.text(M::Message), QString(100, u'y'));
    // With its line break stored as CR LF this is 99 + 2 characters before the letters, so a plain
    // cut at 100 would keep the CR alone.
    ed.editText(M::Message, QString(99, u'z') + QStringLiteral("\nab"));
    EXPECT_EQ(ed.text(M::Message), QString(99, u'z')) << "no half line break is left";
    SetSystemCodePage("CP936");
    ed.editText(M::Message, QString(100, QChar(0x4e00)));
    EXPECT_EQ(ed.text(M::Message), QString(50, QChar(0x4e00)));
    // Trimmed first, 60 wide characters are cut to 50; cut first, the two blanks would use two of
    // the 100 bytes and leave 49.
    ed.editText(M::Message, QStringLiteral("  ") + QString(60, QChar(0x4e00)) + u' ');
    EXPECT_EQ(ed.text(M::Message), QString(50, QChar(0x4e00))) << "trimmed before the cut";
    // The fixture does not put the code page back, so without this later tests would count bytes
    // in CP936.
    SetSystemCodePage({});
}

TEST_F(MessageEditorTest, TheCaretLineAfterEnterHoldsUntilTheNextLoad) {
    M ed = Open(2);
    EXPECT_FALSE(ed.caretLineOnFocus());
    ed.noteEnter(2);
    EXPECT_EQ(ed.caretLineOnFocus(), 3);
    EXPECT_EQ(ed.caretLineOnFocus(), 3) << "every later focus entry";
    ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_FALSE(ed.caretLineOnFocus());
    EXPECT_EQ(Open(1).navigation(), (NavigationState{false, true}));
    EXPECT_EQ(Open(100).navigation(), (NavigationState{true, false}));
    EXPECT_EQ(M::FilterKey(M::Message, 13), (KeyDecision{true, false}));
    EXPECT_EQ(M::FilterKey(M::Number, 13), (KeyDecision{false, true}));
}

} // namespace
} // namespace hrx::test
