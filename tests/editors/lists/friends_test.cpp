// The friends list: who is a friend, the search, Add and Del, the list's room, and OK, which
// keeps the flags of the friends the list had no room for.

#include "contactlistsfixture.h"

#include "editors/lists/friendseditor.h"

namespace hrx::test {
namespace {

// Adds a helper that writes a contact already flagged as a friend, so that a test can set up the
// list before it constructs the editor, which reads the flags at once.
class FriendsTest : public ContactListsFixture {
protected:
    // Call type 0 makes it a private call. The reference returned is to the stored record, so a
    // caller can spoil one field, such as Valid or Call_Type, in the same statement.
    Contacts& Friend(int index, const QString& name, int32_t code, const QString& callSign = {}) {
        Contacts& c = Put(cp().RxContacts, index, name, code, 0);
        c.CallSign.set(callSign);
        c.MyFriend = 1;
        return c;
    }
};

TEST_F(FriendsTest, ListsFlaggedPrivateContactsAndOkRewritesTheFlags) {
    Friend(3, QStringLiteral("Ann"), 30);
    Friend(9, QStringLiteral("Bob"), 90);
    Friend(5, QStringLiteral("Group"), 50).Call_Type = 1; // flagged, but no private call
    Friend(6, QStringLiteral("Gone"), 60).Valid = 0;
    FriendsEditor ed(cp());
    ASSERT_EQ(ed.rowCount(), 2);
    // Column 0 shows the contact's number counted from 1, so index 3 reads "4"; columns 1 and 2
    // hold the name and the ID.
    EXPECT_EQ(ed.data(ed.index(0, 0)).toString(), QStringLiteral("4"));
    EXPECT_EQ(ed.data(ed.index(1, 1)).toString(), QStringLiteral("Bob"));
    EXPECT_EQ(ed.data(ed.index(1, 2)).toString(), QStringLiteral("90"));

    ed.select(0);
    ed.remove();
    EXPECT_EQ(ed.selected(), 0) << "the next item takes the place";
    ed.accept();
    EXPECT_EQ(cp().RxContacts[3].MyFriend, 0);
    EXPECT_EQ(cp().RxContacts[9].MyFriend, 1);
    // Contacts 5 and 6 were never listed, yet OK clears their flags too, since a group call or a
    // record out of use can't be a friend.
    EXPECT_EQ(cp().RxContacts[5].MyFriend, 0);
    EXPECT_EQ(cp().RxContacts[6].MyFriend, 0);
    EXPECT_TRUE(messages().isEmpty());

    // With nothing selected, remove() only reports a message.
    ed.select(-1);
    ed.remove();
    EXPECT_EQ(messages(), QStringList{Text(99026)});
}

TEST_F(FriendsTest, SearchFindsWholeTextsInAnyCaseAndSkipsListedContacts) {
    // Three contacts share the name in different case. Index 15 is a group call, so searches must
    // pass from 10 straight to 20.
    Put(cp().RxContacts, 10, QStringLiteral("BOB"), 7, 0).CallSign.set(QStringLiteral("K1AB"));
    Put(cp().RxContacts, 20, QStringLiteral("Bob"), 8, 0);
    Put(cp().RxContacts, 15, QStringLiteral("bob"), 9, 1); // a group call
    FriendsEditor ed(cp());
    EXPECT_FALSE(ed.addEnabled());

    // Text that is no number has a message of its own. "bo" fails because part of a name is not
    // enough, and the last case because all given fields must fit one contact: ID 8 is index 20,
    // K1AB is index 10.
    struct Case {
        QString id, name, callSign;
        int message; // 0: found
    } misses[] = {
        {QStringLiteral("12a"), {}, {}, 99126},
        {{}, QStringLiteral("bo"), {}, 99127},
        {QStringLiteral("8"), QStringLiteral("bob"), QStringLiteral("K1AB"), 99127},
    };
    for (const Case& c : misses) {
        messages().clear();
        ed.search(c.id, c.name, c.callSign);
        EXPECT_EQ(messages(), QStringList{Text(c.message)}) << c.name.toStdString();
        EXPECT_FALSE(ed.addEnabled());
    }

    messages().clear();
    // Index 10 is found first and is reported as number 11, counted from 1.
    ed.search({}, QStringLiteral("bob"), {});
    ASSERT_TRUE(ed.addEnabled());
    EXPECT_EQ(ed.resultText(),
              Text(10500) + QStringLiteral(":11\r\n") + Text(10501) + QStringLiteral(":7\r\n") +
                  Text(10503) + QStringLiteral(":BOB\r\n") + Text(10506) + QStringLiteral(":K1AB"));
    // Adding uses up the result, so the text is emptied and Add stays off until another search
    // succeeds.
    ed.add();
    EXPECT_FALSE(ed.addEnabled());
    EXPECT_TRUE(ed.resultText().isEmpty());
    ed.search({}, QStringLiteral("bob"), {});
    ed.add();
    ASSERT_EQ(ed.rowCount(), 2);
    EXPECT_EQ(ed.entries()[1].contactIndex, 20) << "the second search finds the next one";
    ed.search({}, QStringLiteral("bob"), {});
    EXPECT_EQ(messages(), QStringList{Text(99127)});

    // Sorting may change the rows, so accept() has to go by each entry's contactIndex and not by
    // its place in the list.
    ed.sort(1);
    EXPECT_EQ(ed.entries()[0].code, 7);
    ed.accept();
    EXPECT_EQ(cp().RxContacts[10].MyFriend, 1);
    EXPECT_EQ(cp().RxContacts[20].MyFriend, 1);
}

TEST_F(FriendsTest, FriendsBeyondTheListsRoomKeepTheirFlags) {
    // The friends take the even indexes 0 to 2008, which leaves index 1 free for a contact that is
    // not yet a friend.
    for (int i = 0; i < 1005; ++i)
        Friend(2 * i, QStringLiteral("F%1").arg(i), 1000 + i);
    Put(cp().RxContacts, 1, QStringLiteral("Extra"), 1, 0);
    FriendsEditor ed(cp());
    EXPECT_EQ(messages(), QStringList{Text(99129)}) << "one message, not one per friend";
    EXPECT_EQ(ed.rowCount(), FriendListLimit);
    // 1005 friends less the limit of 1000 leaves 5 that are counted but not listed.
    EXPECT_EQ(ed.unlisted(), 5);

    messages().clear();
    ed.search(QStringLiteral("1"), {}, {});
    // The search does find the contact; it is Add that refuses it because the list is full.
    ed.add();
    EXPECT_EQ(messages(), QStringList{Text(99129)});
    EXPECT_EQ(ed.rowCount(), FriendListLimit);

    // Removing the last selects the first.
    ed.select(FriendListLimit - 1);
    ed.remove();
    EXPECT_EQ(ed.selected(), 0);
    ed.accept();
    int flagged = 0;
    // The range takes in each friend and the extra contact: 1005 flags less the one removed make
    // 1004. The place freed by the removal is not given to an unlisted friend.
    for (int i = 0; i < 2010; ++i)
        flagged += cp().RxContacts[i].MyFriend;
    EXPECT_EQ(flagged, 1004) << "999 listed and the 5 the list had no room for";
    EXPECT_EQ(cp().RxContacts[2 * 999].MyFriend, 0) << "the removed one";
    EXPECT_EQ(cp().RxContacts[2 * 1004].MyFriend, 1);
    EXPECT_EQ(cp().RxContacts[1].MyFriend, 0);
}

TEST_F(FriendsTest, AnUntouchedDatabaseHasNoFriendsAndOkLeavesItUntouched) {
    *(&cp()) = Codeplug{};
    FriendsEditor ed(cp());
    EXPECT_EQ(ed.rowCount(), 0);
    ed.search({}, QStringLiteral("x"), {});
    EXPECT_EQ(messages(), QStringList{Text(99127)});
    ed.accept();
    // Neither building the list, searching nor accept() may touch a record here; writing a 0 over
    // a flag that is already 0 would count as a change.
    EXPECT_EQ(cp().RxContacts.touchedRecords(), 0u);
}

} // namespace
} // namespace hrx::test
