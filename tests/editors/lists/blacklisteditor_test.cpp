// The relay black list editor: the ID box, the list's call type, freeing, and the all-call
// ID, which no black list holds.

#include "contactlistsfixture.h"

#include "editors/lists/blacklisteditor.h"
#include "editors/lists/contactid.h"

namespace hrx::test {
namespace {

class BlackListEditorTest : public ContactListsFixture {
protected:
    BlackListEditor Open(int view, int row) {
        BlackListEditor ed(cp(), Context(view, row, 7));
        ed.load();
        return ed;
    }
    Relay_Black_contact& Entry(int view, int row) {
        return (view == BlackListView ? cp().Relay_Black_contact
                                      : cp().Relay_Black_Rxcontact)[row - 1];
    }
};

TEST_F(BlackListEditorTest, SavesTheIdUnderTheListsCallType) {
    struct Case {
        int view;
        QString typed;
        int valid;
        int32_t code;
        int callType;
    } cases[] = {
        {BlackListView, QStringLiteral("00123"), 1, 123, 1},
        {RxBlackListView, QStringLiteral("123"), 1, 123, 0},
        {BlackListView, QStringLiteral("0"), 1, 0, 1},
        // Empty frees the entry and keeps the old ID; the call type is the list's all the same.
        {BlackListView, QString(), 0, 55, 1},
        // The all-call ID is no black-list ID: it empties the box and so frees the entry.
        {RxBlackListView, QStringLiteral("16777215"), 0, 55, 0},
    };
    for (const Case& c : cases) {
        ResetData();
        Relay_Black_contact& r = Entry(c.view, 4);
        r.Valid = 1;
        r.Code = 55;
        r.Call_Type = c.view == BlackListView ? 0 : 1; // as an import may leave it
        BlackListEditor ed = Open(c.view, 4);
        EXPECT_EQ(ed.id(), QStringLiteral("55"));
        ed.editId(c.typed);
        ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed) << c.typed.toStdString();
        EXPECT_EQ(r.Valid, c.valid) << c.typed.toStdString();
        EXPECT_EQ(r.Code, c.code) << c.typed.toStdString();
        EXPECT_EQ(r.Call_Type, c.callType) << c.typed.toStdString();
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(BlackListEditorTest, AnIdAboveTheAllCallIdIsRefusedAndAStoredAllCallIsFreed) {
    Relay_Black_contact& r = Entry(BlackListView, 2);
    r.Valid = 1;
    r.Code = 321;
    BlackListEditor ed = Open(BlackListView, 2);
    ed.editId(QStringLiteral("16777216"));
    ed.leaveId();
    EXPECT_EQ(ed.id(), QStringLiteral("16777216"));
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{Text(IdTooLargeKey)});
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.Code, 321);
    EXPECT_EQ(ed.row(), 2);

    r.Code = AllCallId;
    BlackListEditor stored = Open(BlackListView, 2);
    EXPECT_EQ(stored.id(), QStringLiteral("16777215"));
    EXPECT_FALSE(stored.idEnabled());
    ASSERT_EQ(stored.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(r.Valid, 0);
}

TEST_F(BlackListEditorTest, StepsThroughThousandEntriesThatMayRepeat) {
    EXPECT_EQ(Open(BlackListView, 1).navigation(), (NavigationState{false, true}));
    EXPECT_EQ(Open(RxBlackListView, 1000).navigation(), (NavigationState{true, false}));
    // The row number alone, whatever page of the database was shown.
    EXPECT_EQ(Open(RxBlackListView, 12).title(), Text(12043) + QStringLiteral("---12"));

    BlackListEditor ed = Open(BlackListView, 1);
    for (int i = 0; i < 2; ++i) {
        ed.editId(QStringLiteral("777"));
        ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    }
    EXPECT_EQ(ed.row(), 3);
    EXPECT_EQ(Entry(BlackListView, 1).Code, 777);
    EXPECT_EQ(Entry(BlackListView, 2).Code, 777);
    EXPECT_TRUE(ed.id().isEmpty()) << "entry 3 is free";
}

} // namespace
} // namespace hrx::test
