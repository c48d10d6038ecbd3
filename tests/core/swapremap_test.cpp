/*
 * Tests what happens to references when two list records exchange places: a stored position equal
 * to one of the two becomes the other, and other values stay. Most tests fill a codeplug, call
 * RemapListIndexes for one view and read back the fields that refer to that list. The records
 * themselves move only in SwapListRecords, which also remaps the references; the last test covers
 * FillChannelList, which builds the rows for choosing a channel. Several fields store a position
 * with an offset, so their expected values differ from the plain positions.
 */
#include "core/lists/swapremap.h"
#include "core/lists/views.h"

#include "listfixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ListFixture;
using V = std::vector<int>;

namespace {

class SwapRemapTest : public ListFixture {};

// The exchange works in both directions, 3 to 8 and 8 to 3; a position that is neither, or the
// empty value -1, comes back unchanged.
TEST_F(SwapRemapTest, RemapIndex) {
    for (auto [value, expected] : {std::pair{3, 8}, {8, 3}, {5, 5}, {-1, -1}})
        EXPECT_EQ(RemapIndex(value, 3, 8), expected) << value;
}

TEST_F(SwapRemapTest, ChannelReferencesFollowTheExchange) {
    zones& z = Zone(0, {8, 1, 3});
    z.CurWorkCH = 3;
    z.CurWorkCH_Sub = 8;
    Roam(z, {3, 5});
    zones& unused = Zone(1, {3});
    unused.Valid = 0;
    ScanList& s = Scan(0, {3, 4});
    // Priority channels are stored as position + 2, because 0 and 1 are fixed choices. Channel 3
    // is thus 5, and after the exchange with 8 it must read 10.
    s.Scn_PriorityCH1 = 5; // channel 3
    s.Scn_PriorityCH2 = 1; // a fixed choice, never a channel
    ScanList& fixed = Scan(1, {});
    fixed.Scn_PriorityCH1 = 0;
    alert_Information& alarm = cp().CodeplugSettings.alert_Information;
    alarm.AnaChan = 8;
    alarm.DigiChan = 2;

    RemapListIndexes(cp(), 3, 8, ViewNumber(View::Channels));

    EXPECT_EQ(First(z.CH_Index, z.CH_Count), (V{3, 1, 8}));
    EXPECT_EQ(z.CurWorkCH, 8);
    EXPECT_EQ(z.CurWorkCH_Sub, 3);
    EXPECT_EQ(First(z.roam_ch, z.count), (V{8, 5}));
    EXPECT_EQ(First(unused.CH_Index, 1), V{3}) << "zones not in use are left alone";
    EXPECT_EQ(First(s.CH_Index, s.CH_Count), (V{8, 4}));
    EXPECT_EQ(s.Scn_PriorityCH1, 10);
    EXPECT_EQ(s.Scn_PriorityCH2, 1);
    EXPECT_EQ(fixed.Scn_PriorityCH1, 0);
    EXPECT_EQ(alarm.AnaChan, 3);
    EXPECT_EQ(alarm.DigiChan, 2);
}

TEST_F(SwapRemapTest, ZoneReferencesFollowTheExchange) {
    option& opt = cp().CodeplugSettings.option;
    opt.Work_Zone1 = 2;
    opt.Work_Zone2 = 6;
    // The priority zones are stored as position + 1 with 0 for none, so zone 2 is 3 here and
    // becomes 7 for zone 6. The work zones and the bars hold plain positions.
    opt.PriZoneA = 3; // zone 2
    opt.PriZoneB = 0; // none
    auto& bars = cp().STR_ZONE_BARS;
    bars[0].Zone = 6;
    bars[1].Zone = 255;
    bars[2].Zone = 4;

    RemapListIndexes(cp(), 2, 6, ViewNumber(View::Zones));

    EXPECT_EQ(opt.Work_Zone1, 6);
    EXPECT_EQ(opt.Work_Zone2, 2);
    EXPECT_EQ(opt.PriZoneA, 7);
    EXPECT_EQ(opt.PriZoneB, 0);
    EXPECT_EQ(bars[0].Zone, 2);
    EXPECT_EQ(bars[1].Zone, 255);
    EXPECT_EQ(bars[2].Zone, 4);
}

TEST_F(SwapRemapTest, ContactReferencesFollowTheExchange) {
    Channel(0).Call_ID = 4;
    Channel(1).Call_ID = 9;
    cp().ChannelData[2].Call_ID = 4; // not in use
    GCall_List& g = Group(cp().GCall_List[0], {9, 4, 7});
    // The key ends up with CallList 10, which is contact 9 stored as position + 1; contact 4 would
    // be 5.
    HotKey(0, 4);
    OneKeys& other = cp().CodeplugSettings.OneKeyData.OneKeys[1];
    // CallList 5 would be contact 4 if this key named a contact, so it shows that CallAttr is
    // looked at before the number is changed.
    other.CallAttr = 1; // not a contact
    other.CallList = 5;

    RemapListIndexes(cp(), 4, 9, ViewNumber(View::Contacts));

    EXPECT_EQ(cp().ChannelData[0].Call_ID, 9);
    EXPECT_EQ(cp().ChannelData[1].Call_ID, 4);
    EXPECT_EQ(cp().ChannelData[2].Call_ID, 4);
    EXPECT_EQ(First(g.G_Call, g.G_Count), (V{4, 9, 7}));
    EXPECT_EQ(cp().CodeplugSettings.OneKeyData.OneKeys[0].CallList, 10);
    EXPECT_EQ(other.CallList, 5);
}

TEST_F(SwapRemapTest, OtherListsReferences) {
    // Radio IDs, short messages, FM channels, roaming channels, NXDN contacts.
    Channel(0).Own_ID = 1;
    cp().ChannelData[0].NxdnIdNum = 20;
    OneKeys& message = cp().CodeplugSettings.OneKeyData.OneKeys[0];
    message.CallKind = 4;
    // Stored as position + 1: exchanging messages 2 and 0 turns 3 into 1.
    message.Content_ID = 3; // message 2
    cp().CodeplugSettings.option.Work_FMCH = 7;
    Cur_RomaZones& roam = cp().RomaZoneList[0];
    roam.Valid = 1;
    roam.RomaCH_Count = 2;
    roam.RomaCH_Index[0] = 5;
    roam.RomaCH_Index[1] = 6;
    GCall_List& nxdn = Group(cp().NxdnGCall_List[0], {21, 20});

    RemapListIndexes(cp(), 1, 2, ViewNumber(View::RadioIds));
    EXPECT_EQ(cp().ChannelData[0].Own_ID, 2);
    RemapListIndexes(cp(), 2, 0, ViewNumber(View::Messages));
    EXPECT_EQ(message.Content_ID, 1);
    RemapListIndexes(cp(), 7, 8, ViewNumber(View::FmChannels));
    EXPECT_EQ(cp().CodeplugSettings.option.Work_FMCH, 8);
    RemapListIndexes(cp(), 6, 5, ViewNumber(View::RoamChannels));
    EXPECT_EQ(First(roam.RomaCH_Index, 2), (V{6, 5}));
    RemapListIndexes(cp(), 20, 21, ViewNumber(View::NxdnContacts));
    EXPECT_EQ(cp().ChannelData[0].NxdnIdNum, 21);
    EXPECT_EQ(First(nxdn.G_Call, nxdn.G_Count), (V{20, 21}));
}

// An AM channel exchange follows the channels in every used AM zone, each member table up to
// its own count (the last counted slot included), and leaves the AM work zone alone: that
// setting names an AM zone, not an AM channel.
TEST_F(SwapRemapTest, AmChannelExchangeFollowsZoneMembersUpToTheirCounts) {
    // The value equals one of the exchanged channel positions on purpose: if the setting were
    // treated as a channel, it would turn into 10.
    cp().Optional_Ex.CurAmChan = 3; // AM zone 4
    AMZoneDatas& full = cp().AMZoneDatas[0];
    full.Valid = 1;
    full.CurWorkCH = 10;
    // The filler values start at 20, so they match neither 3 nor 10 and only slot 31 may change.
    for (int k = 0; k < AmZoneMemberCount; ++k) {
        full.CH_Index[k] = int16_t(20 + k);
        full.CH_Scan[k] = int16_t(20 + k);
    }
    full.CH_Index[31] = full.CH_Scan[31] = 3;
    full.count = full.count1 = AmZoneMemberCount;
    // Scan members fewer than the members: the slot past the scan count is not the zone's.
    AMZoneDatas& few = cp().AMZoneDatas[15];
    few.Valid = 1;
    few.CurWorkCH = 3;
    few.CH_Index.fill(-1);
    few.CH_Scan.fill(-1);
    few.CH_Index[0] = 10;
    few.CH_Index[1] = 3;
    few.CH_Index[2] = 7;
    few.count = 3;
    few.CH_Scan[0] = 3;
    // Were this slot remapped too, it would read 3 afterwards; the expected 10 shows that the scan
    // table stops at count1, not at count.
    few.CH_Scan[1] = 10; // beyond count1
    few.count1 = 1;
    AMZoneDatas& unused = cp().AMZoneDatas[1];
    unused.CH_Index[0] = 3;
    unused.count = 1;

    RemapListIndexes(cp(), 3, 10, ViewNumber(View::AmChannels));

    EXPECT_EQ(cp().Optional_Ex.CurAmChan, 3);
    EXPECT_EQ(full.CurWorkCH, 3);
    EXPECT_EQ(full.CH_Index[31], 10);
    EXPECT_EQ(full.CH_Scan[31], 10);
    EXPECT_EQ(full.CH_Index[0], 20);
    EXPECT_EQ(few.CurWorkCH, 10);
    EXPECT_EQ(First(few.CH_Index, 4), (V{3, 10, 7, -1}));
    EXPECT_EQ(First(few.CH_Scan, 2), (V{10, 10}));
    EXPECT_EQ(unused.CH_Index[0], 3) << "AM zones not in use are left alone";
}

// The positions 3 and 4 are planted in a channel, a zone and the settings, so a view that wrongly
// remapped them would show. The copies are taken once before the loop, so every pass compares with
// the starting state.
TEST_F(SwapRemapTest, ViewsWithoutReferencesChangeNothing) {
    Channel(3).Call_ID = 3;
    Zone(0, {3, 4});
    cp().CodeplugSettings.option.Work_Zone1 = 3;
    const auto channels = cp().ChannelData;
    const auto zoneList = cp().zones;
    const CodeplugSettings settings = cp().CodeplugSettings;
    for (int view : {3, 4, 17, 24, 26, 27, -1}) {
        RemapListIndexes(cp(), 3, 4, view);
        EXPECT_TRUE(cp().ChannelData == channels) << view;
        EXPECT_TRUE(cp().zones == zoneList) << view;
        EXPECT_TRUE(cp().CodeplugSettings == settings) << view;
    }
}

TEST_F(SwapRemapTest, SwapKeepsNumbersWithPositions) {
    Channel(3).Name.set(u"Three"_s);
    Channel(8).Name.set(u"Eight"_s);
    Zone(0, {8});
    // The ID belongs to the place and not to the record: the names change sides, while position 3
    // keeps ID 4 and position 8 keeps ID 9. The zone member goes from 8 to 3 and so follows the
    // record.
    ASSERT_TRUE(SwapListRecords(cp(), 3, 8, ViewNumber(View::Channels)));
    EXPECT_EQ(cp().ChannelData[3].Name.text(), u"Eight"_s);
    EXPECT_EQ(cp().ChannelData[3].ID, 4);
    EXPECT_EQ(cp().ChannelData[8].Name.text(), u"Three"_s);
    EXPECT_EQ(cp().ChannelData[8].ID, 9);
    EXPECT_EQ(cp().zones[0].CH_Index[0], 3) << "the zone still names the same channel";

    cp().Wander_Channel[0].WCName.set(u"R0"_s);
    ASSERT_TRUE(SwapListRecords(cp(), 0, 1, ViewNumber(View::RoamChannels)));
    EXPECT_EQ(cp().Wander_Channel[1].WCName.text(), u"R0"_s);

    // The same rule in a far larger list: the name moves from position 65999 to 65998, where the
    // ID stays 65999.
    cp().PrivateRxContacts[65999].name.set(u"last"_s);
    ASSERT_TRUE(SwapListRecords(cp(), 65998, 65999, ViewNumber(View::NxdnRxContacts)));
    EXPECT_EQ(cp().PrivateRxContacts[65998].name.text(), u"last"_s);
    EXPECT_EQ(cp().PrivateRxContacts[65998].ID, 65999);

    EXPECT_FALSE(SwapListRecords(cp(), 0, 1, ViewNumber(View::ScanLists)))
        << "scan lists do not exchange places";
    EXPECT_FALSE(SwapListRecords(cp(), 0, 4002, ViewNumber(View::Channels)));
    // Exchanging a record with itself is refused with false, not reported as a success.
    EXPECT_FALSE(SwapListRecords(cp(), 2, 2, ViewNumber(View::Channels)));
}

TEST_F(SwapRemapTest, ChannelChoiceList) {
    Channel(5, 1).Name.set(u"Five"_s);
    Channel(2, 3).Name.set(u"Two"_s);
    Channel(3, 0);
    // No longer in use, so it appears in none of the lists below, although its kind would fit the
    // first.
    Channel(7, 1).Valid = 0;
    cp().ChannelData[VfoA].Type = 1;
    // Rows come ordered by ID, not by position.
    cp().ChannelData[5].ID = 2;
    // With these IDs the channel at position 5 comes first (2), then position 3 (4), then position
    // 2 (6), which is the reverse of their positions.
    cp().ChannelData[2].ID = 6;

    // Kind 1 takes the channels created with 1 and 3. The given "None" row leads with number 0,
    // and VFO A is absent here although its Type is 1.
    const QList<ChannelChoice> digital = FillChannelList(cp(), 1, u"None"_s, 0);
    EXPECT_EQ(digital, (QList<ChannelChoice>{{u"None"_s, 0}, {u"Five"_s, 2}, {u"Two"_s, 6}}));

    // Kind -1 takes every kind, and the null caption adds no leading row. The five rows are the
    // three used channels followed by the two VFOs; the unnamed channel at position 3 gets the
    // name "CH-4" from its number.
    const QList<ChannelChoice> all = FillChannelList(cp(), -1, QString(), 1);
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0], (ChannelChoice{u"Five"_s, 2}));
    EXPECT_EQ(all[1], (ChannelChoice{u"CH-4"_s, 4}));
    EXPECT_EQ(all[3], (ChannelChoice{u"VFO A"_s, VfoA + 1}));

    const QList<ChannelChoice> analog = FillChannelList(cp(), 0, QString(), 1);
    EXPECT_EQ(analog, (QList<ChannelChoice>{{u"CH-4"_s, 4}, {u"VFO B"_s, VfoB + 1}}));
}

} // namespace
