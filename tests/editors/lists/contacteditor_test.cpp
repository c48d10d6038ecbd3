// The digital contact editor over both of its lists: show, store, the paged database, the
// call types and the all-call ID, the ID and name tests, and the guard of the last group call.

#include "contactlistsfixture.h"

#include "editors/lists/contacteditor.h"
#include "editors/lists/contactid.h"

#include "core/lists/views.h"
#include "core/records/groups.h"

namespace hrx::test {
namespace {

using Box = int;
constexpr Box Id = ContactBox::Id;
constexpr Box Name = ContactBox::Name;

class ContactEditorTest : public ContactListsFixture {
protected:
    // Rows count from 1 and pages from 0, so row 5 edits index 4 of the contact list. The editor
    // is returned already loaded, with its boxes filled from the entry. Unless sameNames is
    // passed, a save refuses a name that is already taken.
    ContactEditor Open(int view, int row, int page = 0, bool sameNames = false) {
        EditorContext c = Context(view, row, page);
        c.sameNamesAllowed = sameNames;
        ContactEditor ed(cp(), c);
        ed.load();
        return ed;
    }
};

TEST_F(ContactEditorTest, ShowsAUsedEntryAndDefaultsForAFreeOne) {
    Contacts& c = Put(cp().Contacts, 4, QStringLiteral("Base"), 1234, 0);
    c.City.set(QStringLiteral("Oslo"));
    c.Ring = 1;
    ContactEditor used = Open(ContactView, 5);
    EXPECT_EQ(used.text(Id), QStringLiteral("1234"));
    EXPECT_EQ(used.text(Name), QStringLiteral("Base"));
    EXPECT_EQ(used.text(ContactBox::City), QStringLiteral("Oslo"));
    EXPECT_EQ(used.callType(), 0);
    // A private call has three ring rows, and the stored ring 1 picks the second. A group call has
    // fewer, as the ring test below shows.
    EXPECT_EQ(used.ringTexts(), (QStringList{Text(20553), Text(20554), Text(20557)}));
    EXPECT_EQ(used.ring(), 1);
    EXPECT_TRUE(used.idEnabled());
    EXPECT_TRUE(used.ringEnabled());
    EXPECT_EQ(used.title(), Text(20500) + QStringLiteral("---5"));

    // A free entry: a group call in the contact list, a private call in the database.
    ContactEditor free5 = Open(ContactView, 9);
    EXPECT_TRUE(free5.text(Id).isEmpty());
    // The number in the default name does not come from the row: row 9 is offered "Contact 2"
    // here, and "Contact 1" in the database.
    EXPECT_EQ(free5.text(Name), QStringLiteral("Contact 2"));
    EXPECT_EQ(free5.callType(), 1);
    ContactEditor free17 = Open(RxContactView, 9);
    EXPECT_EQ(free17.callType(), 0);
    EXPECT_EQ(free17.text(Name), QStringLiteral("Contact 1"));

    // The extra texts show in view 5 by their switches, always in view 17.
    EXPECT_FALSE(used.boxVisible(ContactBox::City));
    EXPECT_TRUE(used.boxVisible(Name));
    EditorContext flagged = Context(ContactView, 5);
    flagged.extendedFlags[3] = 1;
    // Not loaded on purpose: whether a box is visible depends on the view and the switches in the
    // context, not on the entry. Switch 3 governs Country and leaves Prov hidden.
    ContactEditor withCountry(cp(), flagged);
    EXPECT_TRUE(withCountry.boxVisible(ContactBox::Country));
    EXPECT_FALSE(withCountry.boxVisible(ContactBox::Prov));
    EXPECT_TRUE(free17.boxVisible(ContactBox::Remarks));
}

TEST_F(ContactEditorTest, StoresTheFieldsAndAnEmptyNameOrIdFreesTheEntry) {
    ContactEditor ed = Open(ContactView, 3);
    ed.chooseCallType(0);
    ed.editText(Id, QStringLiteral("007"));
    // Leaving the box rewrites the typed digits as a plain number, so "007" becomes "7" before the
    // save.
    ed.leaveId();
    EXPECT_EQ(ed.text(Id), QStringLiteral("7"));
    ed.editText(Name, QStringLiteral("Alpha"));
    ed.editText(ContactBox::Remarks, QStringLiteral("hidden box, still written"));
    ed.chooseRing(2);
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const Contacts& c = cp().Contacts[2];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Code, 7);
    EXPECT_EQ(c.Call_Type, 0);
    EXPECT_EQ(c.Ring, 2);
    // The name field holds 16 characters: the five of "Alpha", a closing null, and ten spaces to
    // fill the rest.
    EXPECT_EQ(c.Name.raw(), QStringLiteral("Alpha") + QChar(u'\0') + QString(10, u' '));
    // Longer text is cut to 16 characters, which ends it at "stil". No message is given for the
    // cut.
    EXPECT_EQ(c.Remarks.text(), QStringLiteral("hidden box, stil"));
    EXPECT_TRUE(messages().isEmpty());

    // Emptying the name frees it; the stored fields stay.
    ContactEditor again = Open(ContactView, 3);
    again.editText(Name, QString());
    ASSERT_EQ(again.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().Contacts[2].Valid, 0);
    EXPECT_EQ(cp().Contacts[2].Code, 7);
    EXPECT_EQ(cp().Contacts[2].Name.text(), QStringLiteral("Alpha"));

    // An ID of 0 is an ID.
    ContactEditor zero = Open(RxContactView, 1);
    // Just the ID is typed. The name is the default that loading put in the box; with an empty
    // name the save would free the entry. The ID test therefore looks for an empty box, not for
    // the value 0.
    zero.editText(Id, QStringLiteral("0"));
    ASSERT_EQ(zero.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().RxContacts[0].Valid, 1);
    EXPECT_EQ(cp().RxContacts[0].Code, 0);
}

TEST_F(ContactEditorTest, RingRowsFollowTheCallTypeAndTheStoredRing) {
    Contacts& group = Put(cp().Contacts, 1, QStringLiteral("TG"), 91, 1);
    group.Ring = 1; // not offered to a group call
    ContactEditor ed = Open(ContactView, 2);
    EXPECT_EQ(ed.ringTexts(), (QStringList{Text(20553), Text(20557)}));
    // The stored ring 1 has no row for a group call, so the first row is shown instead.
    EXPECT_EQ(ed.ring(), 0);
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    // The save writes the row shown, so opening and closing this entry is enough to turn its ring
    // from 1 to 0.
    EXPECT_EQ(cp().Contacts[1].Ring, 0);

    Contacts& pal = Put(cp().RxContacts, 7, QStringLiteral("Pal"), 55, 0);
    pal.Ring = 2;
    pal.MyFriend = 1;
    ContactEditor friendEd = Open(RxContactView, 8);
    // Looks up the text at the chosen row, so the check does not depend on the row's number;
    // value() gives an empty string if there is no such row. For a friend, ring 2 reads as text
    // 20558.
    EXPECT_EQ(friendEd.ringTexts().value(friendEd.ring()), Text(20558));
    // Turning the friend into a group call changes the shown text at once, but the friend mark in
    // the record goes with the save.
    friendEd.chooseCallType(1);
    EXPECT_EQ(friendEd.ringTexts().value(friendEd.ring()), Text(20557));
    ASSERT_EQ(friendEd.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().RxContacts[7].MyFriend, 0) << "a friend is a private call";
}

TEST_F(ContactEditorTest, PagesOfTheDatabaseStepWithinThemselves) {
    // The index is page * 20000 + row - 1. Page 3, row 5 gives 60000 + 4 = 60004, shown as number
    // 60005; page 24, row 20000 gives 499999, the last contact. Previous and Next stop at the ends
    // of the page, not of the database.
    struct Case {
        int view, page, row;
        int index;
        QString number;
        bool previous, next;
    } cases[] = {
        {ContactView, 0, 1, 0, QStringLiteral("1"), false, true},
        {ContactView, 0, 10000, 9999, QStringLiteral("10000"), true, false},
        {RxContactView, 3, 5, 60004, QStringLiteral("60005"), true, true},
        // The database's pages have 20000 rows: Next stays enabled past row 10000.
        {RxContactView, 0, 10000, 9999, QStringLiteral("10000"), true, true},
        {RxContactView, 2, 20000, 59999, QStringLiteral("60000"), true, false},
        {RxContactView, 24, 20000, 499999, QStringLiteral("500000"), true, false},
    };
    for (const Case& c : cases) {
        ContactEditor ed = Open(c.view, c.row, c.page);
        EXPECT_EQ(ed.editIndex(), c.index) << c.row;
        EXPECT_TRUE(ed.title().endsWith(QStringLiteral("---") + c.number)) << c.row;
        EXPECT_EQ(ed.navigation(), (NavigationState{c.previous, c.next})) << c.row;
    }
    // Row 19999 of page 3 is index 60000 + 19998 = 79998. Next stores it there and moves to row
    // 20000, index 79999, the last row of that page.
    ContactEditor ed = Open(RxContactView, 19999, 3);
    ed.editText(Id, QStringLiteral("42"));
    ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(cp().RxContacts[79998].Code, 42);
    EXPECT_EQ(ed.row(), 20000);
    EXPECT_EQ(ed.editIndex(), 79999);
}

TEST_F(ContactEditorTest, OneIdPerCallTypeAndUniqueNames) {
    // Index 1 is row 2, so the rows edited below are other entries than this one.
    Put(cp().Contacts, 1, QStringLiteral("Group"), 1234, 1);
    ContactEditor priv = Open(ContactView, 3);
    // A free contact starts as a group call. Without this change of type the ID would clash with
    // the group call above.
    priv.chooseCallType(0);
    priv.editText(Id, QStringLiteral("1234"));
    EXPECT_EQ(priv.save(SaveAction::Close), SaveResult::Closed) << "another call type";

    ContactEditor second = Open(ContactView, 4);
    // Left as a group call, so this ID does clash. The refused save writes nothing and does not
    // move on, although Next was asked for.
    second.editText(Id, QStringLiteral("1234"));
    EXPECT_EQ(second.save(SaveAction::Next), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{Text(99001)});
    EXPECT_EQ(cp().Contacts[3].Valid, 0);
    EXPECT_EQ(second.row(), 4);

    // The recorder keeps adding messages, so it is emptied to show that the next refusal brings
    // the name message alone.
    messages().clear();
    // An unused ID, so that the repeated name is the one thing left to refuse.
    second.editText(Id, QStringLiteral("99"));
    second.editText(Name, QStringLiteral("Group"));
    EXPECT_EQ(second.save(SaveAction::Close), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{Text(99000)});

    ContactEditor relaxed = Open(ContactView, 4, 0, true);
    relaxed.editText(Id, QStringLiteral("99"));
    relaxed.editText(Name, QStringLiteral("Group"));
    EXPECT_EQ(relaxed.save(SaveAction::Close), SaveResult::Closed) << "names may repeat";
}

TEST_F(ContactEditorTest, TheLastGroupCallStays) {
    // Contact 1 is the only group call of a new codeplug.
    const Contacts before = cp().Contacts[0];
    // Four ways to lose the group call: make it a private call, make it an all call, or free the
    // entry through an empty ID or an empty name.
    const std::function<void(ContactEditor&)> edits[] = {
        [](ContactEditor& ed) { ed.chooseCallType(0); },
        [](ContactEditor& ed) { ed.chooseCallType(2); },
        [](ContactEditor& ed) { ed.editText(Id, QString()); },
        [](ContactEditor& ed) { ed.editText(Name, QString()); }, // the name path too
    };
    // The data needs no reset between rounds, because each refused save must leave contact 1 equal
    // to the copy taken above.
    for (const auto& edit : edits) {
        messages().clear();
        ContactEditor ed = Open(ContactView, 1);
        edit(ed);
        EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Refused);
        EXPECT_EQ(messages(), QStringList{Text(99006)});
        EXPECT_EQ(cp().Contacts[0], before);
    }
    // With a second group call the first may go, and leaves the receive group lists.
    Put(cp().Contacts, 5, QStringLiteral("Other"), 77, 1);
    // The list holds contact indexes counted from 0: contact 0, about to change, and contact 5,
    // the second group call. Once contact 0 is a private call it drops out, the count goes from 2
    // to 1 and index 5 moves up to the first place.
    GCall_List& list = cp().GCall_List[0];
    list.Valid = 1;
    list.G_Count = 2;
    list.G_Call[0] = 0;
    list.G_Call[1] = 5;
    ContactEditor ed = Open(ContactView, 1);
    ed.chooseCallType(0);
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().GCall_List[0].G_Count, 1);
    EXPECT_EQ(cp().GCall_List[0].G_Call[0], 5);
    // The save changed more than the contact list, and the editor reports the group lists as a
    // view that needs showing again.
    EXPECT_TRUE(ed.changedViews().has(View::GroupLists));
}

TEST_F(ContactEditorTest, TheAllCallIdBelongsToOneAllCallOfTheEditedList) {
    ContactEditor ed = Open(ContactView, 2);
    // Choosing the all call fills in its ID and locks both the ID and the ring. Going back to a
    // private call empties and unlocks the ID box, so the all-call ID does not linger.
    ed.chooseCallType(2);
    EXPECT_EQ(ed.text(Id), QStringLiteral("16777215"));
    EXPECT_FALSE(ed.idEnabled());
    EXPECT_FALSE(ed.ringEnabled());
    EXPECT_EQ(ed.ringTexts(), (QStringList{Text(20553), Text(20557)}));
    ed.chooseCallType(0);
    EXPECT_TRUE(ed.text(Id).isEmpty());
    EXPECT_TRUE(ed.idEnabled());
    ed.editText(Id, QStringLiteral("16777215"));
    // It works the other way too: the all-call ID typed into a private call turns it into an all
    // call once the box is left.
    ed.leaveId();
    EXPECT_EQ(ed.callType(), 2);
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().Contacts[1].Code, AllCallId);

    // It reopens in a disabled box; a second one is turned into a group call without an ID.
    EXPECT_FALSE(Open(ContactView, 2).idEnabled());
    // Contact 2 now holds the all call. Both ways to a second one, by type and by typed ID, end as
    // a group call with an empty box, and without a message.
    ContactEditor second = Open(ContactView, 3);
    second.chooseCallType(2);
    EXPECT_EQ(second.callType(), 1);
    EXPECT_TRUE(second.text(Id).isEmpty());
    second.editText(Id, QStringLiteral("16777215"));
    second.leaveId();
    EXPECT_EQ(second.callType(), 1);
    EXPECT_TRUE(second.text(Id).isEmpty());
    EXPECT_TRUE(messages().isEmpty());

    // In the database the test looks at the database, leaving out the edited entry alone:
    // the contact list's all call and the page row do not count.
    ContactEditor rx = Open(RxContactView, 2, 1);
    EXPECT_TRUE(rx.isAllCallIdFree());
    Put(cp().RxContacts, 7, QStringLiteral("All"), AllCallId, 2);
    EXPECT_FALSE(Open(RxContactView, 2, 1).isAllCallIdFree());
    // Row 8 of page 0 is index 7, the all call itself, so it is left out and the ID counts as free
    // for it.
    EXPECT_TRUE(Open(RxContactView, 8, 0).isAllCallIdFree());
}

TEST_F(ContactEditorTest, AnIdAboveTheAllCallIdIsRefused) {
    for (int view : {ContactView, RxContactView}) {
        messages().clear();
        // Index 2 is row 3, the entry opened below; it is filled so that a refused save has
        // something to leave untouched.
        if (view == ContactView)
            Put(cp().Contacts, 2, QStringLiteral("Keep"), 5, 0);
        else
            Put(cp().RxContacts, 2, QStringLiteral("Keep"), 5, 0);
        ContactEditor ed = Open(view, 3);
        // One above the all-call ID 16777215. Leaving the box neither shortens the number nor
        // changes the call type; the save is what refuses it.
        ed.editText(Id, QStringLiteral("16777216"));
        ed.leaveId();
        EXPECT_EQ(ed.text(Id), QStringLiteral("16777216")) << "kept for the user to mend";
        EXPECT_EQ(ed.callType(), 0);
        EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Refused);
        EXPECT_EQ(messages(), QStringList{Text(IdTooLargeKey)});
        const Contacts& c = view == ContactView ? cp().Contacts[2] : cp().RxContacts[2];
        EXPECT_EQ(c.Valid, 1);
        EXPECT_EQ(c.Code, 5);
        EXPECT_EQ(ed.row(), 3);
    }
}

// A private call holding the all-call ID (as an import can leave it) shows an empty ID box;
// a save that would free it is refused until the user types an ID. Browsing passes it
// unsaved, so it keeps it.
TEST_F(ContactEditorTest, APrivateCallHoldingTheAllCallIdIsNotFreedByBrowsing) {
    Put(cp().Contacts, 4, QStringLiteral("Odd"), AllCallId, 0);
    ContactEditor ed = Open(ContactView, 5);
    EXPECT_TRUE(ed.text(Id).isEmpty());
    // Nothing was edited, so Next and Previous pass without a message although the ID box is
    // empty. Close on the same unedited entry does save, and is refused.
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(ed.save(SaveAction::Previous), SaveResult::Moved);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{Text(HiddenAllCallIdKey)});
    EXPECT_EQ(cp().Contacts[4].Valid, 1);
    EXPECT_EQ(cp().Contacts[4].Code, AllCallId);

    // A typed ID settles it: the entry stays in use and 77 replaces the all-call ID.
    ed.editText(Id, QStringLiteral("77"));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().Contacts[4].Code, 77);
}

} // namespace
} // namespace hrx::test
