/*
 * Tests the editor of one scan list: its name, its member channels in order and its scan settings.
 * Opening a row shows the stored members that are channels in use, each once; picks move channels
 * between the available and member sides, and save() writes the record, or takes it out of use
 * when no name or no member is left. Rows and shown numbers count from 1, stored positions from 0.
 */
#include "editors/channels/scanlisteditor.h"

#include "scanroamfixture.h"

namespace hrx::test {
namespace {

using M = MemberEditor;

class ScanListEditorTest : public ScanRoamFixture {
protected:
    ScanListEditor Open(int row) {
        ScanListEditor ed(cp(), Context(ScanListView, row));
        ed.load();
        return ed;
    }
    // Turns shown channel numbers into rows of that side and makes the first one current; without
    // numbers no row is current (-1).
    static void Pick(ScanListEditor& ed, M::Side side, std::initializer_list<int> numbers) {
        QList<int> rows;
        for (int n : numbers)
            rows << ed.members().list(side).rowOf(n);
        ed.select(side, rows, rows.isEmpty() ? -1 : rows.first());
    }
};

TEST_F(ScanListEditorTest, ANewListShowsTheDefaultNameAndStaysUnusedWithoutMembers) {
    Channel(0);
    Channel(1);
    ScanListEditor ed = Open(1);
    EXPECT_EQ(ed.name(), QStringLiteral("Scan List 1"));
    EXPECT_EQ(Numbers(ed.members().available()), (QList<int>{1, 2}));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().ScanList[0].Valid, 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ScanListEditorTest, SaveWritesNameMembersInOrderAndSettings) {
    for (int p : {0, 1, 2, 3})
        Channel(p);
    // Channel 6 (position 5) is not in use and falls out; 3 is repeated.
    ScanList& stored = Scan(4, QStringLiteral("Town"), {2, 5, 0, 2});
    stored.Scn_Mode = 1;
    stored.Scn_PriorityCh = 1;
    // A priority choice is stored as the channel's position plus 2, so 2 is CH-1 and 3 is CH-2.
    stored.Scn_PriorityCH1 = 0 + 2;
    stored.Zone_Index[0] = 77;
    ScanListEditor ed = Open(5);
    EXPECT_EQ(ed.name(), QStringLiteral("Town"));
    EXPECT_EQ(Numbers(ed.members().members()), (QList<int>{3, 1}));
    EXPECT_EQ(ed.settings().combo(ScanCombo::Priority1).text(), QStringLiteral("CH-1"));

    Pick(ed, M::Available, {4, 2});
    // Channels go in by their order on the available side, not the order picked: 3, 1, 2, 4.
    // Moving 4 up then gives 3, 1, 4, 2, stored as positions 2, 0, 3, 1.
    ed.in();
    Pick(ed, M::Members, {4});
    ed.order(M::MemberUp);
    // The dwell time is stored one above its row, so row 9 becomes 10.
    ed.choose(ScanCombo::DwellTime, 9);
    ed.editName(QStringLiteral("Downtown"));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);

    const ScanList& s = cp().ScanList[4];
    EXPECT_EQ(s.Valid, 1);
    EXPECT_EQ(s.Name.raw(), QStringLiteral("Downtown") + QChar(u'\0') + QString(7, u' '));
    EXPECT_EQ(Stored(s.CH_Index, s.CH_Count), (QList<int>{2, 0, 3, 1}));
    EXPECT_EQ(s.CH_Index[4], -1);
    EXPECT_EQ(s.Scn_Mode, 1);
    EXPECT_EQ(s.Scn_PriorityCH1, 2);
    EXPECT_EQ(s.Scn_DwellTime, 10);
    EXPECT_EQ(s.Zone_Index[0], 77);
}

TEST_F(ScanListEditorTest, RemovingThePriorityMemberResetsItsChoice) {
    Channel(0);
    Channel(1);
    ScanList& stored = Scan(0, QStringLiteral("A"), {0, 1});
    stored.Scn_PriorityCh = 3;
    stored.Scn_PriorityCH1 = 2;
    stored.Scn_PriorityCH2 = 3;
    ScanListEditor ed = Open(1);
    Pick(ed, M::Members, {1});
    // Channel 1 is position 0, which Priority1 holds as 2, so that choice falls back to row 0 at
    // once, before a save. Priority2 names channel 2 and stays.
    ed.out();
    EXPECT_EQ(ed.settings().combo(ScanCombo::Priority1).index, 0);
    EXPECT_EQ(ed.settings().combo(ScanCombo::Priority2).text(), QStringLiteral("CH-2"));
}

TEST_F(ScanListEditorTest, EmptiedNameTakesTheListOutOfUseAndClearsTheChannelRefs) {
    // The first slot refers to the scan list at position 0. When that list goes out of use, the
    // save must turn the slot into 255, or the channel would still point to it.
    Channel(0).ScanList2 = {0, 255, 255, 255, 255, 255, 255, 255};
    Scan(0, QStringLiteral("Old"), {0});
    ScanListEditor ed = Open(1);
    ed.editName(QStringLiteral("   "));
    EXPECT_FALSE(ed.settingsEnabled());
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().ScanList[0].Valid, 0);
    EXPECT_EQ(cp().ScanList[0].Name.text(), QStringLiteral("Old"));
    EXPECT_EQ(cp().ChannelData[0].ScanList2[0], 255);

    // Opened again: the default name, no member.
    ScanListEditor again = Open(1);
    EXPECT_EQ(again.name(), QStringLiteral("Scan List 1"));
    EXPECT_EQ(again.members().members().size(), 0);
}

TEST_F(ScanListEditorTest, TakenNameIsRefusedAndNextStays) {
    Channel(0);
    Scan(0, QStringLiteral("Same"), {0});
    Scan(1, QStringLiteral("Other"), {0});
    const ScanList before = cp().ScanList[1];
    ScanListEditor ed = Open(2);
    ed.editName(QStringLiteral("Same"));
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{Text(99000)});
    EXPECT_EQ(ed.row(), 2);
    EXPECT_EQ(cp().ScanList[1], before);

    // Letter case counts.
    ed.editName(QStringLiteral("SAME"));
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(ed.row(), 3);
    // Next has loaded row 3, which is not in use; the proposed number does not follow the row.
    EXPECT_EQ(ed.name(), QStringLiteral("Scan List 1"));
}

TEST_F(ScanListEditorTest, MemberBoundAndNavigation) {
    for (int p = 0; p < 55; ++p)
        Channel(p);
    std::initializer_list<int> none{};
    Scan(0, QStringLiteral("Full"), none);
    ScanList& s = cp().ScanList[0];
    for (int k = 0; k < 48; ++k)
        s.CH_Index[k] = int16_t(k);
    // Scan() set the count to 0 for its empty list, so it has to be raised by hand to cover the 48
    // entries.
    s.CH_Count = 48;
    ScanListEditor ed = Open(1);
    EXPECT_FALSE(ed.navigation().previousEnabled);
    Pick(ed, M::Available, {49, 50, 51, 52, 53});
    // The limit is 50 members: only two of the five picked channels fit beside the 48, and the
    // other three stay selected on the available side.
    ed.in();
    EXPECT_EQ(ed.members().members().size(), 50);
    EXPECT_EQ(ed.members().available().selectedRows().size(), 3);

    EXPECT_FALSE(Open(250).navigation().nextEnabled);
}

} // namespace
} // namespace hrx::test
