// Combo and member-list items made from the working lists.

#include "viewsfixture.h"

#include "shell/fillers.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Checks how working lists become combo names and member/available pairs. Indices in the records
// start at 0, but the numbers shown start at 1, so the record at index 11 appears as item 12. The
// member tests fill records through cp(), call the list function and compare both halves of the
// result.
class ViewsFillers : public ViewsFixture {};

// A valid group list with G_Count 0 is left out, while the scan list is offered though no CH_Count
// is set here. T(20089) comes first in both results.
TEST_F(ViewsFillers, NameListsLeaveOutWhatCannotBeChosen) {
    GCall_List& empty = cp().GCall_List[0];
    empty.Valid = 1;
    empty.G_Name.set(u"Empty"_s);
    GCall_List& full = cp().GCall_List[1];
    full.Valid = 1;
    full.G_Count = 1;
    full.G_Name.set(u"Full"_s);
    EXPECT_EQ(GroupListNames(cp()), (QList<QString>{T(20089), u"Full"_s}));
    cp().ScanList[4].Valid = 1;
    cp().ScanList[4].Name.set(u"S5"_s);
    EXPECT_EQ(ScanListNames(cp()), (QList<QString>{T(20089), u"S5"_s}));
}

TEST_F(ViewsFillers, MemberLists) {
    Channel(0, u"A"_s);
    Channel(11, u"Base"_s);
    Channel(20, u"U"_s);
    ScanList& s = cp().ScanList[0];
    s.Valid = 1;
    s.CH_Count = 3;
    // The repeated index 11 yields one member, and VfoA shows up in neither half.
    s.CH_Index[0] = 11;
    s.CH_Index[1] = 11;
    s.CH_Index[2] = VfoA;
    const MemberLists scan = ScanChannelLists(cp(), s);
    EXPECT_EQ(scan.members, (QList<MemberItem>{{12, u"Base"_s}}));
    EXPECT_EQ(scan.available, (QList<MemberItem>{{1, u"A"_s}, {21, u"U"_s}}));
    const MemberItem item{12, u"Base"_s};
    EXPECT_EQ(item.key(), u"N12"_s);
    EXPECT_EQ(item.nameKey(), u"C12"_s);
    // The order text is padded to four digits, so 12 sorts before 100 when compared as text.
    EXPECT_EQ(item.order(), u"0012"_s);
    EXPECT_EQ(item.orderKey(), u"S12"_s);
}

TEST_F(ViewsFillers, AmZoneScanMembersOutsideTheZoneAreDropped) {
    for (int p : {1, 2, 3}) {
        cp().Amdata[p].Valid = 1;
        cp().Amdata[p].Name.set(u"AM%1"_s.arg(p + 1));
    }
    AMZoneDatas z{};
    // Index 0 is a real channel, so unused slots must hold -1 rather than the zero from the
    // initialiser.
    z.CH_Scan.fill(-1);
    z.CH_Scan[0] = 1;
    z.CH_Scan[1] = 3;
    const QList<MemberItem> zoneChannels{{2, u"AM2"_s}, {3, u"AM3"_s}};
    const MemberLists r = AMZoneScanLists(cp(), zoneChannels, z);
    EXPECT_EQ(r.members, (QList<MemberItem>{{2, u"AM2"_s}}));
    EXPECT_EQ(r.available, (QList<MemberItem>{{3, u"AM3"_s}}));
    // The call changes the zone itself: index 3 is number 4, which is not among zone channels 2
    // and 3, so its slot is cleared.
    EXPECT_EQ(z.CH_Scan[1], -1);
}

} // namespace
} // namespace hrx::test
