/*
 * Checks the NXDN group-list editor and the NXDN contact picker without a window, both working on
 * the codeplug that cp() returns. The group-list tests store contacts and a list there, open an
 * editor on the list's row, move members, save, and then read the stored record back. The picker
 * tests hand over a record count, a function that returns a record by index, and a preset contact
 * that decides which entry starts out selected. Rows and the contact numbers in messages count
 * from 1, while record slots and the G_Call entries count from 0, so row 5 is slot 4.
 */
#include "editors/digital/nxdncontactpicker.h"
#include "editors/digital/nxdngrouplisteditor.h"

#include "digitalfixture.h"

#include "core/lists/lookups.h"

namespace hrx::test {
namespace {

using GL = NxdnGroupListEditor;

class NxdnGroupListTest : public DigitalFixture {
protected:
    // The row is one-based, so Open(1) edits NxdnGCall_List[0]. The editor is loaded before it is
    // returned, and later changes to the codeplug therefore reach it only where its own methods
    // read the records again.
    static GL Open(int row) {
        GL ed(cp(), Context(NxdnGroupListView, row));
        ed.load();
        return ed;
    }
    // The first subitem carries the contact's ID as text. value(0) gives a default item for a row
    // without subitems, so such a row shows up as an empty string in the comparison.
    static QStringList Ids(const ListViewState& list) {
        QStringList ids;
        for (const ListItem& i : list.items)
            ids << i.subItems.value(0).text;
        return ids;
    }
};

// The second argument of NxdnContact is the call type: 1 makes a group call, 0 a private one. ID
// 11 is private and ID 12 is already a member, which leaves 10 and 13 to choose from.
TEST_F(NxdnGroupListTest, OnlyGroupCallsNotYetMembersAreAvailable) {
    NxdnContact(0, 1, 10, QStringLiteral("Ten"), QStringLiteral("North"));
    NxdnContact(1, 0, 11, QStringLiteral("Private"));
    NxdnContact(2, 1, 12, QStringLiteral("Twelve"));
    NxdnContact(3, 1, 13, QStringLiteral("Thirteen"));
    GCall_List& g = cp().NxdnGCall_List[0];
    g.Valid = 1;
    g.G_Count = 1;
    // The entry is a contact's slot, not its ID: slot 2 holds ID 12.
    g.G_Call[0] = 2;
    g.G_Name.set(QStringLiteral("Mine"));
    GL ed = Open(1);
    EXPECT_EQ(ed.name(), QStringLiteral("Mine"));
    EXPECT_EQ(Ids(ed.members()), QStringList{QStringLiteral("12")});
    EXPECT_EQ(Ids(ed.available()), (QStringList{QStringLiteral("10"), QStringLiteral("13")}));
    EXPECT_EQ(ed.available().items[0].text, QStringLiteral("Ten,North"));
    EXPECT_EQ(ed.available().items[0].key, QStringLiteral("M10"));

    // The removed member goes to the end, so the available rows become 10, 13, 12. Choosing rows 0
    // and 2 next therefore takes 10 and 12 and leaves 13 behind.
    ed.selectMember(0);
    ASSERT_TRUE(ed.remove());
    EXPECT_EQ(Ids(ed.available()).last(), QStringLiteral("12"));
    ed.selectAvailable({0, 2}, 0);
    ASSERT_TRUE(ed.add());
    EXPECT_EQ(Ids(ed.members()), (QStringList{QStringLiteral("10"), QStringLiteral("12")}));
    ed.save(SaveAction::Close);
    // The save turns the shown IDs back into slots: 10 and 12 are stored as 0 and 2.
    EXPECT_EQ(cp().NxdnGCall_List[0].G_Count, 2);
    EXPECT_EQ(cp().NxdnGCall_List[0].G_Call[0], 0);
    EXPECT_EQ(cp().NxdnGCall_List[0].G_Call[1], 2);

    // Nothing is chosen in a freshly opened editor, so both moves fail and report, in this order,
    // 99002 for adding and 99003 for removing.
    GL none = Open(2);
    EXPECT_FALSE(none.add());
    EXPECT_FALSE(none.remove());
    EXPECT_EQ(messages(), (QStringList{Text(99002), Text(99003)}));
}

TEST_F(NxdnGroupListTest, MembersAreHeldToSixtyFour) {
    for (int i = 0; i < 70; ++i)
        NxdnContact(i, 1, 1000 + i, QStringLiteral("G%1").arg(i));
    GCall_List& g = cp().NxdnGCall_List[0];
    g.Valid = 1;
    g.G_Count = 60;
    for (int i = 0; i < 60; ++i)
        g.G_Call[i] = i;
    GL ed = Open(1);
    // With 60 members only four places are left of 64, so four of the five chosen contacts move.
    // Of the ten available at first, six remain.
    ed.selectAvailable({0, 1, 2, 3, 4}, 0);
    ASSERT_TRUE(ed.add());
    EXPECT_EQ(ed.members().items.size(), 64);
    EXPECT_EQ(ed.available().items.size(), 6);
    EXPECT_TRUE(ed.available().items[0].selected); // the fifth stays selected
    ed.selectAvailable({0}, 0);
    // The true result does not mean that a contact moved; false is what the call gives when
    // nothing is chosen.
    EXPECT_TRUE(ed.add()); // full: nothing moves, nothing is said
    EXPECT_EQ(ed.members().items.size(), 64);
    EXPECT_TRUE(messages().isEmpty());
}

// Both contacts turn private after the editor has loaded, so its member list still shows them
// while the save, looking for group calls with those IDs, finds none.
TEST_F(NxdnGroupListTest, SavingMapsMembersBackByTheirIds) {
    NxdnContact(0, 1, 10, QStringLiteral("Ten"));
    NxdnContact(1, 1, 20, QStringLiteral("Twenty"));
    GCall_List& g = cp().NxdnGCall_List[4];
    g.Valid = 1;
    g.G_Count = 2;
    g.G_Call[0] = 0;
    g.G_Call[1] = 1;
    GL ed = Open(5);
    // A member whose contact became a private call is listed but dropped by the save.
    cp().PrivateContacts[0].Attr = 0;
    cp().PrivateContacts[1].Attr = 0;
    // A blank name is replaced by a default at the save. Its number is not the row: row 5 gets
    // "Group List 1" here.
    ed.editName(QString());
    ed.save(SaveAction::Close);
    // The record stays valid with a count of 0, because the editor still listed two members when
    // it saved. An editor with an empty member list clears the record instead, as the second half
    // shows.
    EXPECT_EQ(cp().NxdnGCall_List[4].Valid, 1);
    EXPECT_EQ(cp().NxdnGCall_List[4].G_Count, 0);
    EXPECT_EQ(cp().NxdnGCall_List[4].G_Name.text(), QStringLiteral("Group List 1"));

    GL empty = Open(5);
    EXPECT_TRUE(empty.members().items.isEmpty());
    // The typed name does not keep an empty list alive: the save clears both Valid and the name.
    empty.editName(QStringLiteral("Kept?"));
    empty.save(SaveAction::Close);
    EXPECT_EQ(cp().NxdnGCall_List[4].Valid, 0);
    EXPECT_TRUE(cp().NxdnGCall_List[4].G_Name.isEmpty());
    EXPECT_EQ(cp().NxdnGCall_List[4].G_Call[1], 1); // beyond the count: kept
}

// Each repeated ID is named in the message's fixed form: the title, ":" and the ID, then the
// two contact numbers, run together for two members and with "--" and two blanks for two
// group calls.
TEST_F(NxdnGroupListTest, RepeatedIdsAreNamedInTheFixedFormAndTheEditorStaysOpen) {
    // The messages name contacts by slot plus one, so the two contacts with ID 77 in slots 3 and 8
    // appear as 4 and 9.
    NxdnContact(3, 1, 77, QStringLiteral("One"));
    NxdnContact(5, 1, 50, QStringLiteral("Other"));
    NxdnContact(8, 1, 77, QStringLiteral("Two"));
    // Row 250 is the last one, hence no Next. Three group calls exist, yet two rows are available,
    // because the second contact with ID 77 is left out.
    GL alone = Open(250);
    EXPECT_FALSE(alone.navigation().nextEnabled);
    EXPECT_EQ(alone.available().items.size(), 2);
    const QString list = Text(12005) + u' ' + Text(10500);
    const QString groupCalls = QStringLiteral("Show Contact List Error:77\r\n") + list +
                               QStringLiteral("--4  ") + Text(10500) + QStringLiteral("--9");
    EXPECT_EQ(alone.duplicateMessage(), groupCalls);

    GCall_List& g = cp().NxdnGCall_List[0];
    g.Valid = 1;
    g.G_Count = 3;
    // The slots 5, 3, 8 stand for the IDs 50, 77, 77. The second 77 is not listed as a member and
    // is reported instead.
    g.G_Call[0] = 5;
    g.G_Call[1] = 3;
    g.G_Call[2] = 8;
    GL ed = Open(1);
    EXPECT_EQ(Ids(ed.members()), (QStringList{QStringLiteral("50"), QStringLiteral("77")}));
    // The part about members comes first and ends with a line break; the part about group calls
    // follows unchanged, since it depends on the contacts and not on this list.
    EXPECT_EQ(ed.duplicateMessage(), QStringLiteral("Show Contact List Error:77\r\n") + list +
                                         QStringLiteral("4,") + Text(10500) +
                                         QStringLiteral("9\r\n") + groupCalls);
}

// ---- The picker ----

// A preset or a pick: no-contact entry offered, name, call-type text, ID.
ContactPick Pick(bool offerNone, const QString& caption, const QString& typeText, int32_t id) {
    // The false is the picked flag: a preset has not been picked yet, and ExpectPicked looks for
    // true in what the picker returns.
    return {offerNone, false, caption, typeText, id};
}

// The name, call-type text and ID of a pick, and that it was picked.
void ExpectPicked(const std::optional<ContactPick>& p, const QString& caption,
                  const QString& typeText, int32_t id) {
    // Stops before an empty optional is dereferenced. A fatal assertion leaves only this helper,
    // and the calling test goes on.
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(p->picked);
    EXPECT_EQ(p->caption, caption);
    EXPECT_EQ(p->typeText, typeText);
    EXPECT_EQ(p->id, id);
}

class NxdnPickerTest : public DigitalFixture {
protected:
    // The lambda must spell out its reference return type, since a deduced one would return a copy
    // of the record. It calls cp() on each read and so sees the codeplug as it is at that moment.
    static NxdnContactPicker Picker(const ContactPick& preset) {
        return NxdnContactPicker(
            cp().PrivateContacts.size(),
            [](int i) -> const PrivateContacts& { return cp().PrivateContacts[i]; }, preset);
    }
};

TEST_F(NxdnPickerTest, NamedContactsSortedByNameSixToARow) {
    // Names run against the slots: slot i gets the name N(12-i), call type i % 3 and ID 100+i.
    // Sorting by name thus reverses the slot order, and N01 is slot 11 with type 2 and ID 111.
    for (int i = 0; i < 13; ++i)
        NxdnContact(i, i % 3, 100 + i, QStringLiteral("N%1").arg(12 - i, 2, 10, QChar(u'0')));
    NxdnContact(20, 0, 5, QString()); // unnamed: not listed
    NxdnContactPicker p = Picker(Pick(false, {}, {}, 0));
    EXPECT_EQ(p.count(), 13);
    // Thirteen entries at six to a row need three rows, and the last row holds N12 alone. The cell
    // beside it answers -1.
    EXPECT_EQ(p.rows(), 3);
    EXPECT_EQ(p.cellText(0, 0), QStringLiteral("N00"));
    EXPECT_EQ(p.cellText(2, 0), QStringLiteral("N12"));
    EXPECT_EQ(p.entryAt(2, 1), -1);
    EXPECT_EQ(p.selected(), -1);
    p.select(2, 1);
    EXPECT_FALSE(p.pick().has_value()); // an empty cell picks nothing
    p.select(0, 1);                     // N01: contact 11, call type 2
    // The selected cell adds the ID and the call type to the name, while the unselected ones above
    // show the bare name.
    EXPECT_EQ(p.cellText(0, 1), QStringLiteral("N01(111)(") + CallTypeToText(2) + u')');
    ExpectPicked(p.pick(), QStringLiteral("N01"), CallTypeToText(2), 111);
}

TEST_F(NxdnPickerTest, TheNoContactEntryAndTheCallersContact) {
    NxdnContact(0, 1, 300, QStringLiteral("Base"));
    NxdnContact(1, 0, 301, QStringLiteral("Base"));
    // The no-contact entry takes cell 0 and moves the contacts on by one. Both are called Base, so
    // the preset's ID and type must tell them apart: 301 is entry 2.
    NxdnContactPicker p = Picker(Pick(true, QStringLiteral("Base"), CallTypeToText(0), 301));
    EXPECT_EQ(p.cellText(0, 0), Text(30350));
    EXPECT_EQ(p.selected(), 2); // by name, ID and call type
    p.select(0, 0);
    // Picking the no-contact entry counts as a pick, recognisable by ID -1 and an empty call-type
    // text.
    ExpectPicked(p.pick(), Text(30350), QString(), -1);
    // Name and call type match a contact but ID 999 does not, so nothing is selected.
    NxdnContactPicker other = Picker(Pick(false, QStringLiteral("Base"), CallTypeToText(0), 999));
    EXPECT_EQ(other.selected(), -1);
    cp() = Codeplug();
    NxdnContactPicker empty = Picker(Pick(false, {}, {}, 0));
    EXPECT_EQ(empty.rows(), 0);
    EXPECT_FALSE(empty.pick().has_value());
}

// Over all 66,000 received contacts the picker opens with one pass and one sort, and a
// selection change reads no other record.
TEST_F(NxdnPickerTest, OpensOverSixtySixThousandReceivedContacts) {
    auto& rx = cp().PrivateRxContacts;
    // The names run backwards, so the sort has to reverse the whole list: the last slot becomes
    // R00001 with ID 66000, and slot 0 becomes R66000 with ID 1.
    for (int i = 0; i < rx.size(); ++i) {
        PrivateContacts& c = rx[i];
        c.Valid = 1;
        c.Code = i + 1;
        c.name.set(QStringLiteral("R%1").arg(rx.size() - i, 5, 10, QChar(u'0')));
    }
    // The picker's reader captures this counter by reference, so it has to be declared before the
    // picker and outlive it.
    int reads = 0;
    NxdnContactPicker p(
        rx.size(),
        [&reads](int i) -> const PrivateContacts& {
            ++reads;
            return cp().PrivateRxContacts[i];
        },
        Pick(false, QStringLiteral("R00001"), CallTypeToText(0), 66000));
    // One pass over the list: the sort works on the names it took, not on the records.
    EXPECT_LE(reads, 2 * rx.size());
    EXPECT_EQ(p.count(), 66000);
    EXPECT_EQ(p.selected(), 0);
    EXPECT_EQ(p.cellText(0, 1), QStringLiteral("R00002"));
    reads = 0;
    // Row 10999, column 5 is entry 10999 * 6 + 5 = 65999, the last of the 66,000. The counter was
    // reset just before, so the bound of two reads covers the selection and the cell text
    // together.
    p.select(10999, 5);
    EXPECT_EQ(p.cellText(10999, 5), QStringLiteral("R66000(1)(") + CallTypeToText(0) + u')');
    EXPECT_LE(reads, 2);
}

} // namespace
} // namespace hrx::test
