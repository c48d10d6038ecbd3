#include "editors/channels/roamzoneeditor.h"

#include "scanroamfixture.h"

namespace hrx::test {
namespace {

using M = MemberEditor;

class RoamZoneEditorTest : public ScanRoamFixture {
protected:
    RoamZoneEditor Open(int row) {
        RoamZoneEditor ed(cp(), Context(RoamZoneView, row));
        ed.load();
        return ed;
    }
    static Cur_RomaZones& RoamZone(int z, const QString& name, std::initializer_list<int> stored) {
        Cur_RomaZones& r = cp().RomaZoneList[z];
        r.Valid = 1;
        r.Name.set(name + QChar(u'\0'));
        r.RomaCH_Index.fill(-1);
        int k = 0;
        for (int p : stored)
            r.RomaCH_Index[k++] = int16_t(p);
        r.RomaCH_Count = int16_t(stored.size());
        return r;
    }
};

TEST_F(RoamZoneEditorTest, ShowingCleansRepeatsEvenWhenCancelled) {
    for (int p : {0, 1, 2})
        Roam(p, 435.0, 430.0);
    // Position 5 is no roaming channel in use: not shown, dropped at the save.
    RoamZone(0, QStringLiteral("Hills"), {1, 0, 1, 5});
    RoamZoneEditor ed = Open(1);
    EXPECT_EQ(ed.name(), QStringLiteral("Hills"));
    EXPECT_EQ(Numbers(ed.members().members()), (QList<int>{2, 1}));
    EXPECT_EQ(Numbers(ed.members().available()), (QList<int>{3}));
    // The repeat is gone from the working list although nothing was saved.
    const Cur_RomaZones& z = cp().RomaZoneList[0];
    EXPECT_EQ(Stored(z.RomaCH_Index, z.RomaCH_Count), (QList<int>{1, 0, 5}));

    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(Stored(z.RomaCH_Index, z.RomaCH_Count), (QList<int>{1, 0}));
    EXPECT_EQ(z.RomaCH_Index[2], -1);
}

// A count from a file above the 64 entries is brought back within them.
TEST_F(RoamZoneEditorTest, StoredCountAboveTheEntriesIsClamped) {
    for (int p = 0; p < 70; ++p)
        Roam(p, 435.0, 430.0);
    Cur_RomaZones& z = RoamZone(0, QStringLiteral("Big"), {});
    for (int k = 0; k < RoamZoneMemberCount; ++k)
        z.RomaCH_Index[k] = int16_t(k);
    z.RomaCH_Count = 300;
    RoamZoneEditor ed = Open(1);
    EXPECT_EQ(z.RomaCH_Count, 64);
    EXPECT_EQ(ed.members().members().size(), 64);
    ed.select(M::Available, {0}, 0);
    ed.in(); // full: nothing moves, no message
    EXPECT_EQ(ed.members().members().size(), 64);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(RoamZoneEditorTest, BlankOrTakenNamesAndNoMembers) {
    Roam(0, 435.0, 430.0);
    RoamZone(0, QStringLiteral("Taken"), {0});
    RoamZone(1, QStringLiteral("Mine"), {0});

    RoamZoneEditor ed = Open(2);
    ed.editName(QStringLiteral("Taken"));
    EXPECT_EQ(ed.save(SaveAction::Previous), SaveResult::Refused);
    EXPECT_EQ(messages(), QStringList{Text(99000)});
    EXPECT_EQ(ed.row(), 2);

    // A name of blanks is no name: the zone goes out of use and keeps its name.
    ed.editName(QStringLiteral("    "));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(cp().RomaZoneList[1].Valid, 0);
    EXPECT_EQ(cp().RomaZoneList[1].Name.text(), QStringLiteral("Mine"));

    RoamZoneEditor fresh = Open(3);
    EXPECT_EQ(fresh.name(), QStringLiteral("Roam Zone 1"));
    EXPECT_EQ(fresh.save(SaveAction::Next), SaveResult::Moved); // no member: not in use
    EXPECT_EQ(cp().RomaZoneList[2].Valid, 0);
    EXPECT_EQ(fresh.row(), 4);
    EXPECT_FALSE(Open(64).navigation().nextEnabled);
}

TEST_F(RoamZoneEditorTest, SaveWritesNameAndMembersInOrder) {
    for (int p : {0, 1, 2})
        Roam(p, 435.0, 430.0);
    RoamZoneEditor ed = Open(5);
    ed.focusName();
    EXPECT_EQ(ed.name(), QStringLiteral("Roam Zone 1"));
    ed.editName(QStringLiteral("Sixteen chars..."));
    ed.select(M::Available, {0, 2}, 0);
    ed.in();
    ed.order(M::MembersByName);
    ed.select(M::Members, {1}, 1);
    ed.order(M::MemberUp);
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const Cur_RomaZones& z = cp().RomaZoneList[4];
    EXPECT_EQ(z.Valid, 1);
    EXPECT_EQ(z.Name.raw(), QStringLiteral("Sixteen chars...")); // no room for the NUL
    EXPECT_EQ(Stored(z.RomaCH_Index, z.RomaCH_Count), (QList<int>{2, 0}));
}

} // namespace
} // namespace hrx::test
