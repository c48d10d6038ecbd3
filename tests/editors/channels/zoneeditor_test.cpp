/*
 * Drives ZoneEditor without any widgets, from loading a zone to saving it. Each test puts channels
 * and zones into the fixture's codeplug, opens an editor on a row, selects items, moves or sorts
 * them, and then compares the lists, the recorded messages and the stored record. The editor works
 * on its own state, so the codeplug changes only with save(), which also decides whether the
 * editor closes, moves to another row or stays. Two ways of counting meet here: the lists show
 * channel numbers from 1, while the records hold positions from 0, so number 3 is stored as 2.
 */
#include "editors/channels/zoneeditor.h"

#include "zonefixture.h"

#include "core/services/language.h"

#include <QList>

namespace hrx::test {
namespace {

using Z = ZoneEditor;

// Numbers come back in display order, so comparing the result checks the order of the list as well
// as its content.
QList<int> Numbers(const MemberList& list) {
    QList<int> n;
    for (const MemberItem& m : list.items())
        n << m.number;
    return n;
}

// Reads the first count entries, which must not exceed ZoneMemberCount. The values are positions,
// one less than the numbers that Numbers() gives for the same channels.
QList<int> Stored(const std::array<int16_t, ZoneMemberCount>& entries, int count) {
    QList<int> p;
    for (int k = 0; k < count; ++k)
        p << entries[k];
    return p;
}

class ZoneEditorTest : public ZoneFixture {
protected:
    // Opens the editor on zone row `row` (1-based).
    ZoneEditor Open(int row) {
        // The context is built from program at this point, so a test that needs another program
        // setting, such as NxdnEnabled, changes it before calling Open.
        ZoneEditor ed(cp(), ContextFromProgram(program, ZoneView, row));
        ed.load();
        return ed;
    }
    // Rows are list indexes from 0 and the first one given becomes current. An empty list clears
    // the selection and leaves no current row (-1).
    static void SelectRows(ZoneEditor& ed, Z::ListId id, const QList<int>& rows) {
        ed.select(id, rows, rows.isEmpty() ? -1 : rows.first());
    }
    // Selects the item of that channel number.
    static void Pick(ZoneEditor& ed, Z::ListId id, int number) {
        // Rows shift as items move, so the row is looked up at the time of the call. A failed
        // ASSERT leaves only this helper; the calling test goes on with the old selection.
        const int row = ed.list(id).rowOf(number);
        ASSERT_GE(row, 0) << "channel " << number << " not in list " << id;
        ed.select(id, {row}, row);
    }
};

TEST_F(ZoneEditorTest, ShowsStoredMembersPackedWithoutTouchingTheZone) {
    for (int p : {0, 1, 2, 3, 5})
        Channel(p);
    cp().ChannelData[4000].Valid = 1; // VFO A
    // Repeats, a hole, a channel not in use (4) and a VFO among the stored slots.
    zones& z = Zone(0, QStringLiteral("Home"), {2, -1, 0, 2, 4, 4000, 1});
    z.CurWorkCH = 0;
    z.CurWorkCH_Sub = 1;
    const zones before = z;

    ZoneEditor ed = Open(1);
    // Of the stored 2, -1, 0, 2, 4, 4000, 1, the hole, the second 2, the unused 4 and the VFO drop
    // out. That leaves positions 2, 0, 1, shown as 3, 1, 2. The used channels that are no members,
    // positions 3 and 5, are offered as 4 and 6.
    EXPECT_EQ(Numbers(ed.list(Z::Members)), (QList<int>{3, 1, 2}));
    EXPECT_EQ(Numbers(ed.list(Z::Available)), (QList<int>{4, 6}));
    EXPECT_EQ(ed.name(), QStringLiteral("Home"));
    // Showing (and then cancelling) leaves the working zone as it was.
    EXPECT_EQ(cp().zones[0], before);

    ASSERT_EQ(ed.save(SaveAction::Close), Z::SaveResult::Closed);
    // Saving writes the packed list back, so the count falls from 7 to 3 and slot 3, which held
    // the repeated 2, becomes -1.
    EXPECT_EQ(Stored(cp().zones[0].CH_Index, cp().zones[0].CH_Count), (QList<int>{2, 0, 1}));
    EXPECT_EQ(cp().zones[0].CH_Index[3], -1);
}

TEST_F(ZoneEditorTest, ZoneNotInUseOffersEveryUsedChannelAndItsOwnHideFlag) {
    for (int p : {0, 1, 7})
        Channel(p);
    zones& hidden = Zone(0, QStringLiteral("Hidden"), {0});
    hidden.hide = 1;
    cp().zones[1].hide = 1; // left over in a zone not in use

    ZoneEditor ed = Open(1);
    EXPECT_TRUE(ed.hide());
    // Next saves row 1 and then loads row 2 into the same editor, so the checks below also show
    // that no name, member or hide flag of the first zone is carried over.
    ASSERT_EQ(ed.save(SaveAction::Next), Z::SaveResult::Moved);
    EXPECT_EQ(ed.row(), 2);
    EXPECT_FALSE(ed.hide());
    EXPECT_EQ(ed.name(), QStringLiteral("Zone 1"));
    // Channel 1 is already a member of the first zone and is still offered: a channel may belong
    // to several zones.
    EXPECT_EQ(Numbers(ed.list(Z::Available)), (QList<int>{1, 2, 8}));
    EXPECT_EQ(ed.list(Z::Members).size(), 0);
    EXPECT_TRUE(ed.channelChoices().isEmpty());
    EXPECT_EQ(ed.chosen(Z::SideA), -1);

    // Row 2 is channel 8. The zone needs a member here, because saving one without members would
    // leave it out of use.
    SelectRows(ed, Z::Available, {2});
    ed.moveIn();
    ASSERT_EQ(ed.save(SaveAction::Close), Z::SaveResult::Closed);
    EXPECT_EQ(cp().zones[1].Valid, 1);
    EXPECT_EQ(cp().zones[1].hide, 0);
    EXPECT_EQ(cp().zones[1].ZoneName.text(), QStringLiteral("Zone 1"));
    // "Zone 1" has six characters, so index 6 must hold the null character that ends the stored
    // name.
    EXPECT_EQ(cp().zones[1].ZoneName.raw().at(6), QChar(u'\0'));
}

TEST_F(ZoneEditorTest, MembersInStopAtTheLimitAndKeepTheRestSelected) {
    for (int p = 0; p < 260; ++p)
        Channel(p);
    zones& z = cp().zones[0];
    z = zones{};
    z.Valid = 1;
    z.ZoneName.set(QStringLiteral("Full"));
    // Positions 0 to 248 fill 249 of the 250 places, leaving room for exactly one more member.
    for (int k = 0; k < 249; ++k)
        z.CH_Index[k] = int16_t(k);
    z.CH_Count = 249;

    ZoneEditor ed = Open(1);
    ASSERT_EQ(ed.list(Z::Available).size(), 11);
    // The available rows start at number 250, so rows 1, 3 and 5 are channels 251, 253 and 255.
    // Only 251 fits. Once it has left the list, the other two move up to rows 2 and 4 and stay
    // selected.
    SelectRows(ed, Z::Available, {1, 3, 5});
    ed.moveIn();
    EXPECT_EQ(ed.list(Z::Members).size(), 250);
    EXPECT_EQ(ed.list(Z::Members).items().last().number, 251);
    EXPECT_EQ(ed.list(Z::Available).selectedRows(), (QList<int>{2, 4}));

    ed.moveIn(); // full: nothing, and no message
    EXPECT_EQ(ed.list(Z::Members).size(), 250);
    EXPECT_TRUE(messages().isEmpty());

    SelectRows(ed, Z::Available, {});
    ed.moveIn();
    EXPECT_EQ(messages(), QStringList{OtherText(99002)});
    // A missing text would be empty on both sides of the comparison above and still match, so the
    // text itself is checked too.
    EXPECT_FALSE(OtherText(99002).isEmpty());
}

TEST_F(ZoneEditorTest, MembersOutFollowTheChannelChoicesAndRoamingLists) {
    Channel(0);
    // The members take in all three channels, so nothing is available at first. This one has type
    // 1 and a nonzero Dup, which makes it the single roaming candidate, number 2.
    Channel(1, 1, 1); // digital with an offset: a roaming candidate
    Channel(2);
    zones& z = Zone(0, QStringLiteral("Z"), {1, 0, 2});
    z.CurWorkCH = 1;
    z.CurWorkCH_Sub = 2;

    ZoneEditor ed = Open(1);
    ASSERT_EQ(Numbers(ed.list(Z::RoamCandidates)), QList<int>{2});
    // chosen() gives a row in channelChoices(), not a channel, so the value is looked up through
    // it: the stored position 1 appears as channel number 2.
    EXPECT_EQ(ed.channelChoices()[ed.chosen(Z::SideA)].value, 2);
    EXPECT_EQ(ed.channelChoices()[ed.chosen(Z::SideB)].value, 3);

    Pick(ed, Z::Members, 2); // the A channel, also a roaming candidate
    ed.moveOut();
    EXPECT_EQ(Numbers(ed.list(Z::Members)), (QList<int>{1, 3}));
    EXPECT_EQ(Numbers(ed.list(Z::Available)), QList<int>{2});
    EXPECT_TRUE(ed.list(Z::RoamCandidates).items().isEmpty());
    // The item below became current; A falls back to the first member, B keeps its channel.
    EXPECT_EQ(ed.list(Z::Members).current(), 0);
    EXPECT_EQ(ed.chosen(Z::SideA), 0);
    EXPECT_EQ(ed.channelChoices()[ed.chosen(Z::SideB)].value, 3);

    // No new selection is needed between the moves, because each one makes a neighbouring item
    // current. The third call finds the list empty and is the only one that reports.
    ed.moveOut();
    ed.moveOut();
    EXPECT_EQ(ed.list(Z::Members).size(), 0);
    EXPECT_EQ(ed.chosen(Z::SideA), -1);
    EXPECT_EQ(ed.chosen(Z::SideB), -1);
    ed.moveOut();
    EXPECT_EQ(messages(), QStringList{OtherText(99003)});

    // Without members the save only takes the zone out of use.
    const zones before = cp().zones[0];
    ASSERT_EQ(ed.save(SaveAction::Close), Z::SaveResult::Closed);
    // Whole records are compared, so the old members, name and channel choices must still be in
    // the record, with Valid as the one difference.
    zones expected = before;
    expected.Valid = 0;
    EXPECT_EQ(cp().zones[0], expected);
}

TEST_F(ZoneEditorTest, OrderOfTheMemberListIsTheStoredOrder) {
    Channel(0, 0, 0, QStringLiteral("delta"));
    Channel(1, 0, 0, QStringLiteral("Bravo"));
    Channel(2, 0, 0, QStringLiteral("charlie"));
    Channel(999, 0, 0, QStringLiteral("alpha"));
    Zone(0, QStringLiteral("Z"), {999, 2, 0, 1});

    ZoneEditor ed = Open(1);
    // One step of a sequence run on a single editor: each order starts from the list the step
    // before it left behind.
    struct Step {
        int order;
        int pick; // channel to make current first; 0 none
        QList<int> members;
    };
    // The codes used are 0 for sorting by number, 1 for sorting by name, 2 for up and 3 for down.
    // A case-sensitive sort would put "Bravo" before "alpha", giving 2 first instead of 1000.
    const Step steps[] = {
        {0, 0, {1, 2, 3, 1000}},    // by number: 0999 < 1000 as text too
        {1, 0, {1000, 2, 3, 1}},    // by name, letter case aside
        {2, 3, {1000, 3, 2, 1}},    // up
        {2, 3, {3, 1000, 2, 1}},    // up again: the moved item stays current
        {2, 3, {3, 1000, 2, 1}},    // up on the first: nothing
        {3, 1, {3, 1000, 2, 1}},    // down on the last: nothing
        {3, 1000, {3, 2, 1000, 1}}, // down
    };
    for (const Step& s : steps) {
        if (s.pick) Pick(ed, Z::Members, s.pick);
        ed.order(s.order);
        EXPECT_EQ(Numbers(ed.list(Z::Members)), s.members) << "order " << s.order;
    }
    EXPECT_TRUE(messages().isEmpty());

    // With nothing selected there is no item to move, so the order is left alone and a message
    // appears. The moves at either end of the list above stayed silent.
    ed.select(Z::Members, {}, -1);
    ed.order(2);
    EXPECT_EQ(messages(), QStringList{OtherText(99002)});

    ASSERT_EQ(ed.save(SaveAction::Close), Z::SaveResult::Closed);
    EXPECT_EQ(Stored(cp().zones[0].CH_Index, cp().zones[0].CH_Count), (QList<int>{2, 1, 999, 0}));
}

TEST_F(ZoneEditorTest, AvailableSortsPutAReturnedChannelBack) {
    for (int p : {0, 1, 2})
        Channel(p, 0, 0, QStringLiteral("n%1").arg(3 - p));
    Zone(0, QStringLiteral("Z"), {0});
    ZoneEditor ed = Open(1);
    Pick(ed, Z::Members, 1);
    ed.moveOut();
    // A channel moved out is appended, so 1 stands after 2 and 3 until a sort puts it in place.
    // Order 4 sorts the available list by number and order 5 by name.
    EXPECT_EQ(Numbers(ed.list(Z::Available)), (QList<int>{2, 3, 1}));
    ed.order(4);
    EXPECT_EQ(Numbers(ed.list(Z::Available)), (QList<int>{1, 2, 3}));
    ed.order(5);
    EXPECT_EQ(Numbers(ed.list(Z::Available)), (QList<int>{3, 2, 1}));
}

TEST_F(ZoneEditorTest, ChannelChoicesAreStoredAsPositions) {
    for (int p : {4, 5, 6})
        Channel(p);
    zones& z = Zone(0, QStringLiteral("Z"), {4, 5});
    z.CurWorkCH = 5;
    z.CurWorkCH_Sub = 6; // no member: the first row

    ZoneEditor ed = Open(1);
    ASSERT_EQ(ed.channelChoices(),
              (QList<ComboItem>{{QStringLiteral("CH-5"), 5}, {QStringLiteral("CH-6"), 6}}));
    // Position 5 is the second member, hence row 1. Position 6 is in use but no member of this
    // zone, so side B falls back to row 0.
    EXPECT_EQ(ed.chosen(Z::SideA), 1);
    EXPECT_EQ(ed.chosen(Z::SideB), 0);

    // Adding a member keeps both choices.
    Pick(ed, Z::Available, 7);
    ed.moveIn();
    EXPECT_EQ(ed.channelChoices().size(), 3);
    EXPECT_EQ(ed.chosen(Z::SideA), 1);

    // Row 2 is the channel just added, number 7. It must be saved as position 6 and not as the row
    // 2, while side A keeps position 5.
    ed.choose(Z::SideB, 2);
    ASSERT_EQ(ed.save(SaveAction::Close), Z::SaveResult::Closed);
    EXPECT_EQ(cp().zones[0].CurWorkCH, 5);
    EXPECT_EQ(cp().zones[0].CurWorkCH_Sub, 6);
}

TEST_F(ZoneEditorTest, RoamingChannelsAreChosenAmongQualifyingMembers) {
    // Set before Open, which builds the editor's context from program.
    program.NxdnEnabled = true;
    Channel(0, 1, 1); // type 1 with an offset
    Channel(1, 1, 0); // no offset
    Channel(2, 0, 2); // analog
    Channel(3, 1, 2);
    Channel(4, 1, 1); // becomes a member later
    zones& z = Zone(0, QStringLiteral("Z"), {0, 1, 2, 3});
    // Zone() leaves the roaming fields alone, so they are filled in here: positions in roam_ch, -1
    // for an empty slot and count for the entries in use.
    z.roam_ch.fill(-1);
    z.roam_ch[0] = 3;
    z.count = 1;

    ZoneEditor ed = Open(1);
    EXPECT_TRUE(ed.roamingVisible());
    // A candidate needs type 1, a nonzero Dup and membership of the zone. Position 1 fails on Dup,
    // 2 on the type and 4 on membership. Position 3 qualifies but is already a roaming member, so
    // number 1 alone is left.
    EXPECT_EQ(Numbers(ed.list(Z::RoamCandidates)), QList<int>{1});
    EXPECT_EQ(Numbers(ed.list(Z::RoamMembers)), QList<int>{4});

    // A qualifying channel moved in is a candidate at once.
    Pick(ed, Z::Available, 5);
    ed.moveIn();
    EXPECT_EQ(Numbers(ed.list(Z::RoamCandidates)), (QList<int>{1, 5}));

    SelectRows(ed, Z::RoamCandidates, {0, 1});
    ed.roamIn();
    // Added channels go after the existing 4, in the order of their rows. With the candidates used
    // up, a further roamIn() has nothing selected and reports.
    EXPECT_EQ(Numbers(ed.list(Z::RoamMembers)), (QList<int>{4, 1, 5}));
    EXPECT_TRUE(ed.list(Z::RoamCandidates).items().isEmpty());
    ed.roamIn();
    EXPECT_EQ(messages(), QStringList{OtherText(99002)});

    Pick(ed, Z::RoamMembers, 4);
    ed.roamOut();
    EXPECT_EQ(Numbers(ed.list(Z::RoamCandidates)), QList<int>{4});

    // Leaving the members takes a channel out of both roaming lists.
    Pick(ed, Z::Members, 1);
    ed.moveOut();
    EXPECT_EQ(Numbers(ed.list(Z::RoamMembers)), QList<int>{5});

    ASSERT_EQ(ed.save(SaveAction::Close), Z::SaveResult::Closed);
    // Channel 5 is the last roaming member, so position 4 is stored and the next slot must read
    // -1.
    EXPECT_EQ(Stored(cp().zones[0].roam_ch, cp().zones[0].count), QList<int>{4});
    EXPECT_EQ(cp().zones[0].roam_ch[1], -1);
}

TEST_F(ZoneEditorTest, RoamingListsAreHiddenWithoutNxdn) {
    // SetUp has just put program back to its defaults, and the test relies on NxdnEnabled being
    // off in them.
    ZoneEditor ed = Open(1);
    EXPECT_FALSE(ed.roamingVisible());
}

TEST_F(ZoneEditorTest, SaveRules) {
    // A case renames zone 1 and saves with Next, so an accepted save also moves the editor to row
    // 2, while a refused one leaves both the row and the record alone.
    struct Case {
        const char* what;
        QString name;
        int valid; // expected Valid of zone 1 (row 1); -1: not written
        Z::SaveResult result;
        QString message; // expected message, empty for none
    };
    const Case cases[] = {
        {"new name", QStringLiteral("Mine"), 1, Z::SaveResult::Moved, {}},
        {"blank only is empty", QStringLiteral("   "), 0, Z::SaveResult::Moved, {}},
        {"empty", QString(), 0, Z::SaveResult::Moved, {}},
        {"taken by another zone", QStringLiteral("Taken"), -1, Z::SaveResult::Refused,
         OtherText(99000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once per test and not once per case, so the codeplug and the recorded
        // messages are put back here. Otherwise the changes of one case would show up in the next.
        ResetData();
        Channel(0);
        Zone(1, QStringLiteral("Taken"), {0});
        const zones before = Zone(0, QStringLiteral("Old"), {0});
        ZoneEditor ed = Open(1);
        ed.editName(c.name);
        EXPECT_EQ(ed.save(SaveAction::Next), c.result);
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (c.valid < 0) {
            EXPECT_EQ(cp().zones[0], before);
            EXPECT_EQ(ed.row(), 1);
        } else {
            EXPECT_EQ(cp().zones[0].Valid, c.valid);
            EXPECT_EQ(ed.row(), 2);
        }
        if (c.valid == 0) {
            // An empty name takes the zone out of use but is not written: the record still says
            // "Old".
            EXPECT_EQ(cp().zones[0].ZoneName, before.ZoneName);
        }
    }
}

TEST_F(ZoneEditorTest, TakingTheWorkZoneOutOfUseMovesTheWorkZone) {
    Channel(0);
    Zone(0, QStringLiteral("A"), {0});
    Zone(3, QStringLiteral("D"), {0});
    cp().CodeplugSettings.option.Work_Zone1 = 0;
    ZoneEditor ed = Open(1);
    ed.editName(QString());
    ed.save(SaveAction::Close);
    // Work_Zone1 holds a zone index from 0. Zone 0 was the work zone and goes out of use with the
    // empty name, so the index has to move on to zone 3, which is still in use.
    EXPECT_EQ(cp().CodeplugSettings.option.Work_Zone1, 3);
}

TEST_F(ZoneEditorTest, NavigationStopsAtBothEnds) {
    // The pair says whether Previous and Next are possible. Row 1 has no previous row and row 250,
    // the last, has no next one.
    EXPECT_EQ(Open(1).navigation(), (NavigationState{false, true}));
    EXPECT_EQ(Open(2).navigation(), (NavigationState{true, true}));
    EXPECT_EQ(Open(250).navigation(), (NavigationState{true, false}));

    ZoneEditor ed = Open(3);
    ASSERT_EQ(ed.save(SaveAction::Previous), Z::SaveResult::Moved);
    EXPECT_EQ(ed.row(), 2);
    EXPECT_TRUE(ed.title().endsWith(QStringLiteral("---2")));
    EXPECT_TRUE(ed.title().startsWith(OtherText(20200)));
}

TEST_F(ZoneEditorTest, EmptyNameBoxProposesTheDefaultNameOnFocus) {
    Channel(0);
    Zone(0, QStringLiteral("Zone 1"), {0});
    Zone(1, QStringLiteral("B"), {0});
    ZoneEditor ed = Open(2);
    ed.editName(QString());
    // Focus fills in a name only when the box is empty. "Zone 1" is taken by the first zone here,
    // and the proposal is "Zone 2"; the typed "Kept" further down is left as it is.
    ed.focusName();
    EXPECT_EQ(ed.name(), QStringLiteral("Zone 2"));
    ed.editName(QStringLiteral("Kept"));
    ed.focusName();
    EXPECT_EQ(ed.name(), QStringLiteral("Kept"));
}

} // namespace
} // namespace hrx::test
