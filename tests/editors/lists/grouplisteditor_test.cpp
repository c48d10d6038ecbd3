/*
 * Checks the group list editor by loading a list from the codeplug, moving rows between its
 * members and the group calls on offer, and saving. The codeplug stores members as contact
 * positions while the editor shows them by ID, so loading and saving translate between the two,
 * and most tests compare both sides. The tests also cover the limit of 64 members, the selection
 * after a removal, default and clashing names, channels that refer to a list, and members that are
 * duplicated or out of use. Contacts and lists have to be in place before Open, which loads at
 * once.
 */
#include "editors/lists/grouplisteditor.h"

#include "core/lists/views.h"
#include "idlistfixture.h"

namespace hrx::test {
namespace {

using G = GroupListEditor;

// Helpers that fill the codeplug and read lists back. Positions and indexes count from 0, but the
// rows given to Open and the list numbers in channels count from 1.
class GroupListEditorTest : public IdListFixture {
protected:
    // Each call gives a freshly loaded editor, so edits left unsaved in an earlier one are not
    // seen in it.
    static G Open(int row) {
        G ed(cp(), Context(GroupListView, row));
        ed.load();
        return ed;
    }
    // Group calls at positions first.., IDs 1000 + position, named "TG<position>".
    static void GroupCalls(int first, int count) {
        // The fixed offset of 1000 lets a test tell position from ID: position 3 has ID 1003.
        for (int i = first; i < first + count; ++i)
            Contact(i, 1, 1000 + i, QStringLiteral("TG%1").arg(i));
    }
    static void List(int index, const QList<int32_t>& members, const QString& name) {
        GCall_List& g = cp().GCall_List[index];
        g.Valid = 1;
        g.G_Name.set(name);
        // Only the first G_Count slots are written and counted; the slots after them keep whatever
        // they held.
        g.G_Count = int16_t(members.size());
        for (int k = 0; k < members.size(); ++k)
            g.G_Call[k] = members[k];
    }
    static QStringList Ids(const ListViewState& list) {
        QStringList ids;
        // The ID is the first sub-item, while the row's own text is the name. The order of the
        // rows is kept.
        for (const ListItem& item : list.items)
            ids << item.subItems.value(0).text;
        return ids;
    }
    // Returns only the counted slots, since a save may leave old values behind them.
    static QList<int32_t> Stored(int index) {
        const GCall_List& g = cp().GCall_List[index];
        return QList<int32_t>(g.G_Call.begin(), g.G_Call.begin() + g.G_Count);
    }
};

TEST_F(GroupListEditorTest, MembersShowByIdAndTheOtherGroupCallsAreOffered) {
    GroupCalls(0, 4);
    Contact(4, 0, 2000, QStringLiteral("Private")); // not a group call: never offered
    // The positions are out of order on purpose: the members must show as stored, 1002 before
    // 1000, and not sorted.
    List(0, {2, 0}, QStringLiteral("Region"));
    G ed = Open(1);
    EXPECT_EQ(ed.title(), Text(21500) + QStringLiteral("---1"));
    EXPECT_EQ(ed.name(), QStringLiteral("Region"));
    EXPECT_EQ(Ids(ed.members()), (QStringList{QStringLiteral("1002"), QStringLiteral("1000")}));
    EXPECT_EQ(Ids(ed.available()), (QStringList{QStringLiteral("1001"), QStringLiteral("1003")}));
    const ListItem& row = ed.members().items[0];
    // The key is the ID with M for a member row and C for its sub-item.
    EXPECT_EQ(row.key, QStringLiteral("1002M"));
    EXPECT_EQ(row.text, QStringLiteral("TG2"));
    EXPECT_EQ(row.subItems.value(0).key, QStringLiteral("1002C"));
    EXPECT_TRUE(ed.duplicateMessage().isEmpty());

    // Row 1 of the offered calls is 1003. It joins at the end, and then row 0 of the members,
    // 1002, goes back among those on offer.
    ed.selectAvailable({1}, 1);
    ASSERT_TRUE(ed.add());
    ed.selectMember(0);
    ASSERT_TRUE(ed.remove());
    EXPECT_EQ(Ids(ed.members()), (QStringList{QStringLiteral("1000"), QStringLiteral("1003")}));
    EXPECT_EQ(Ids(ed.available()), (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    // The save turns the IDs 1000 and 1003 back into the positions 0 and 3.
    EXPECT_EQ(Stored(0), (QList<int32_t>{0, 3}));
    // The name field is filled with spaces to 35 characters: 6 of the name and 29 blanks.
    EXPECT_EQ(cp().GCall_List[0].G_Name.raw(), QStringLiteral("Region") + QString(29, u' '));
}

TEST_F(GroupListEditorTest, AddingStopsAtSixtyFourMembers) {
    GroupCalls(0, 70);
    QList<int32_t> sixty;
    for (int i = 0; i < 60; ++i)
        sixty << i;
    List(0, sixty, QStringLiteral("Full"));
    G ed = Open(1);
    ASSERT_EQ(ed.available().items.size(), 10);
    QList<int> all;
    for (int r = 0; r < 10; ++r)
        all << r;
    // All ten rows are selected but there is room for four, so 1060 to 1063 move and 1064 to 1069
    // stay.
    ed.selectAvailable(all, 0);
    ASSERT_TRUE(ed.add());
    EXPECT_EQ(ed.members().items.size(), 64);
    EXPECT_EQ(Ids(ed.members()).last(), QStringLiteral("1063"));
    ASSERT_EQ(ed.available().items.size(), 6);
    for (const ListItem& item : ed.available().items)
        EXPECT_TRUE(item.selected) << "the rows beyond the room stay selected";
    EXPECT_EQ(ed.available().current, 0) << "the first row left behind";

    messages().clear();
    EXPECT_TRUE(ed.add()) << "full: nothing happens, no message";
    EXPECT_EQ(ed.members().items.size(), 64);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(GroupListEditorTest, RemovingMovesTheSelectionOnAndEmptySelectionsAreRefused) {
    GroupCalls(0, 3);
    List(0, {0, 1, 2}, QStringLiteral("Three"));
    G ed = Open(1);
    ed.selectMember(2);
    ASSERT_TRUE(ed.remove());
    EXPECT_EQ(ed.members().current, 0) << "the last row gone: the first is selected";
    EXPECT_TRUE(ed.members().items[0].selected);
    EXPECT_EQ(Ids(ed.available()).last(), QStringLiteral("1002"));

    // Without a selection each call returns false and changes nothing; the messages below are in
    // call order, first for remove and then for add.
    ed.selectMember(-1);
    EXPECT_FALSE(ed.remove());
    ed.selectAvailable({}, -1);
    EXPECT_FALSE(ed.add());
    EXPECT_EQ(messages(), (QStringList{Text(99003), Text(99002)}));

    // The removal above was never saved, so this editor starts with all three members again.
    G one = Open(1);
    for (int i = 0; i < 2; ++i) {
        one.selectMember(0);
        ASSERT_TRUE(one.remove());
    }
    one.selectMember(0);
    ASSERT_TRUE(one.remove());
    EXPECT_EQ(one.members().current, -1) << "the only row gone: nothing selected";
}

TEST_F(GroupListEditorTest, AListWithoutMembersGoesOutOfUseAndChannelsLetGoOfIt) {
    GroupCalls(0, 2);
    List(0, {0, 1}, QStringLiteral("Gone"));
    // List 2 bears the default name "Group List 1", which forces the next default to the number 2
    // at the end of this test.
    List(1, {0}, QStringLiteral("Group List 1"));
    // The last argument is the list number counted from 1: channel 0 uses the list that will go,
    // channel 1 the one that stays.
    Channel(0, 0, 1);
    Channel(1, 0, 2);
    G ed = Open(1);
    for (int i = 0; i < 2; ++i) {
        ed.selectMember(0);
        ASSERT_TRUE(ed.remove());
    }
    // The typed name must not survive: a list left without members is stored with an empty name.
    ed.editName(QStringLiteral("Typed"));
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const GCall_List& g = cp().GCall_List[0];
    EXPECT_EQ(g.Valid, 0);
    EXPECT_EQ(g.G_Count, 0);
    EXPECT_TRUE(g.G_Name.isEmpty());
    EXPECT_EQ(g.G_Call[1], 1) << "the slots keep their values";
    // Only channels that name the emptied list are set to 0. Channel 1 keeps 2, because the lists
    // don't move up.
    EXPECT_EQ(cp().ChannelData[0].GroupID, 0);
    EXPECT_EQ(cp().ChannelData[1].GroupID, 2);
    EXPECT_TRUE(ed.changedViews().has(View::Channels));
    EXPECT_EQ(Open(1).name(), QStringLiteral("Group List 2")) << "a default name again";
}

// Member rows whose IDs no used group call holds any more (the contacts became private
// calls while the editor was open) are all dropped, yet the list had rows: it stays in use,
// with its name and no member, and the channels keep it.
TEST_F(GroupListEditorTest, AListWhoseRowsAreAllDroppedStaysInUse) {
    GroupCalls(0, 2);
    List(0, {0, 1}, QStringLiteral("Kept"));
    Channel(0, 0, 1);
    G ed = Open(1);
    ASSERT_EQ(ed.members().items.size(), 2);
    // The change has to come after the load, so that the editor still shows two rows whose IDs no
    // longer lead to a group call.
    cp().Contacts[0].Call_Type = 0;
    cp().Contacts[1].Call_Type = 0;
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const GCall_List& g = cp().GCall_List[0];
    // What decides is whether the editor had rows, not how many members could be stored.
    EXPECT_EQ(g.Valid, 1);
    EXPECT_EQ(g.G_Count, 0);
    EXPECT_EQ(g.G_Name.text(), QStringLiteral("Kept"));
    EXPECT_EQ(cp().ChannelData[0].GroupID, 1);
}

TEST_F(GroupListEditorTest, NamesDefaultAndMustBeUnique) {
    GroupCalls(0, 2);
    List(0, {0}, QStringLiteral("Taken"));
    G ed = Open(2);
    // The default takes the first number not in use, not the row: row 2 gets "Group List 1"
    // because list 1 has another name.
    EXPECT_EQ(ed.name(), QStringLiteral("Group List 1"));
    ed.selectAvailable({0}, 0);
    ASSERT_TRUE(ed.add());
    ed.editName(QStringLiteral("Taken"));
    // A copy is needed to show that a refused save writes nothing, not even the member just added.
    const GCall_List before = cp().GCall_List[1];
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{Text(99000)});
    EXPECT_EQ(cp().GCall_List[1], before);
    EXPECT_EQ(ed.row(), 2);

    ed.editName(QString());
    ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(cp().GCall_List[1].G_Name.text(), QStringLiteral("Group List 1"));
    EXPECT_EQ(Open(1).navigation(), (NavigationState{false, true}));
    // Row 250 is the last, so it can only go back.
    EXPECT_EQ(Open(250).navigation(), (NavigationState{true, false}));
}

TEST_F(GroupListEditorTest, MembersOfContactsOutOfUseAreDroppedByTheNextSave) {
    GroupCalls(0, 3);
    List(0, {0, 1, 2}, QStringLiteral("Three"));
    cp().Contacts[1].Valid = 0;
    G ed = Open(1);
    EXPECT_EQ(Ids(ed.members()), (QStringList{QStringLiteral("1000"), QStringLiteral("1002")}));
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(Stored(0), (QList<int32_t>{0, 2}));

    // The count is cut to the 64 slots that exist, and what the slots after the first two hold
    // adds no row.
    cp().GCall_List[0].G_Count = 300; // from elsewhere: no slot past the 64th is read
    EXPECT_EQ(Open(1).members().items.size(), 2);
}

// Two group calls or two members with one ID used to make the editor report an error and
// close; now each ID is listed once, the pairs are named and the list can be saved.
TEST_F(GroupListEditorTest, IdsListedTwiceAreNamedAndTheListStaysEditable) {
    Contact(0, 1, 500, QStringLiteral("First"));
    Contact(1, 1, 600, QStringLiteral("Other"));
    Contact(4, 1, 500, QStringLiteral("Twin"));  // the same ID as contact 1
    List(0, {4, 1, 1}, QStringLiteral("Mixed")); // contact 2 listed twice
    G ed = Open(1);
    EXPECT_EQ(Ids(ed.members()), (QStringList{QStringLiteral("500"), QStringLiteral("600")}));
    EXPECT_TRUE(ed.available().items.isEmpty()) << "both IDs are members";
    const QString message = ed.duplicateMessage();
    const QString no = Text(10500);
    EXPECT_TRUE(message.contains(Text(21505))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("600: ") + Text(12005) + u' ' + no +
                                 QStringLiteral("2, ") + no + u'2'));
    EXPECT_TRUE(message.contains(Text(21506)));
    // Contacts are named by their numbers counted from 1, so positions 0 and 4 appear as 1 and 5.
    EXPECT_TRUE(message.contains(QStringLiteral("500: ") + Text(12005) + u' ' + no +
                                 QStringLiteral("1, ") + no + u'5'));
    EXPECT_TRUE(messages().isEmpty()) << "the dialog shows the message, the load does not";

    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    // Saving goes by ID and takes the first group call that has it. The member at position 4 is
    // therefore stored as 0, its twin with ID 500, and 600 is stored once.
    EXPECT_EQ(Stored(0), (QList<int32_t>{0, 1})) << "once each, the first group call of an ID";
    EXPECT_EQ(cp().GCall_List[0].Valid, 1);
}

} // namespace
} // namespace hrx::test
