/*
 * Checks that references between codeplug records stay right when an entry comes into use, leaves
 * use or changes its kind. Each test fills the fixture's codeplug, changes a record and then calls
 * the lookup or repair, so the repair sees the new record and is told the old state through its
 * arguments. The expectations cover the repaired fields and, for many repairs, the set of views
 * returned. References come in two forms, zero-based positions and one-based numbers where 0 means
 * none, and mixing them shifts a reference by one entry.
 */
#include "core/lists/refrepair.h"
#include "core/lists/views.h"

#include "listfixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hrx;
using hrx::test::ListFixture;
using V = std::vector<int>;

namespace {

// GoogleTest builds a new fixture object for each test, so entries put into use by one test are
// not seen through the fixture of the next.
class RefRepairTest : public ListFixture {};

TEST_F(RefRepairTest, ValidityLookups) {
    Channel(2, 0);
    Channel(5, 1);
    Channel(7, 3);
    cp().ChannelData[VfoA].Type = 0; // a VFO never counts, whatever its type
    struct Case {
        int index, mode, expected;
    };
    // Mode -1 accepts any type, and a type 3 channel also satisfies mode 1. When the requested
    // channel does not fit, the first fitting one is returned: position 5 has type 1, so mode 0
    // falls back to position 2. Mode 2 fits nothing here and gives 0, which is also a real
    // position, so the result alone does not prove that a channel was found.
    for (const Case& c : {Case{5, 1, 5}, Case{5, 0, 2}, Case{2, 1, 5}, Case{7, -1, 7},
                          Case{7, 1, 7}, Case{9, -1, 2}, Case{VfoA, 0, 2}, Case{5, 2, 0}})
        EXPECT_EQ(GetValidChannelIndex(cp(), c.index, c.mode), c.expected)
            << c.index << " mode " << c.mode;

    EXPECT_EQ(GetValidZoneIndex(cp(), 3), 0) << "no zone in use";
    cp().zones[3].Valid = 1;
    EXPECT_EQ(GetValidZoneIndex(cp(), 3), 3);
    EXPECT_EQ(GetValidZoneIndex(cp(), -1), 3);

    // The FM VFO is not a valid answer even while it is in use: asking for it gives the first used
    // FM channel, or 0 when there is none.
    EXPECT_EQ(GetValidFmIndex(cp(), FmVfo), 0) << "only the FM VFO is in use";
    cp().Fmdata[40].Valid = 1;
    EXPECT_EQ(GetValidFmIndex(cp(), FmVfo), 40);

    // Unlike zones and channels, a scan list has no fallback to another entry: an unused list or a
    // position outside the table gives 255.
    cp().ScanList[4].Valid = 1;
    for (auto [index, expected] : {std::pair{4, 4}, {3, 255}, {255, 255}, {-1, 255}})
        EXPECT_EQ(GetValidScanListIndex(cp(), index), expected) << index;

    // Group lists are asked for by one-based number, so the record at position 1 answers to 2.
    // Number 1 names the unused record at position 0 and gives 0, as do numbers above 250.
    cp().GCall_List[1].Valid = 1;
    for (auto [number, expected] : {std::pair{2, 2}, {1, 0}, {0, 0}, {251, 0}, {300, 0}})
        EXPECT_EQ(GetValidGroupListNo(cp(), number), expected) << number;
}

// Every lookup at the last entry of its list, asked for that entry and for an unused one:
// a bound one short would take the entry for one beyond the list.
TEST_F(RefRepairTest, LookupsReachTheLastEntryOfTheirList) {
    Channel(3999, 1);
    cp().zones[249].Valid = 1;
    cp().Fmdata[99].Valid = 1;
    cp().AMZoneDatas[15].Valid = 1;
    cp().ScanList[249].Valid = 1;
    cp().GCall_List[249].Valid = 1;
    CodeplugSettings& s = cp().CodeplugSettings;
    s.Tone2Data.tone2inf[23].Valid = 1;
    s.Tone5Data.Tone5Info[99].Valid = 1;
    // A DTMF entry has no use flag here; a length above zero is what puts it into use.
    s.DTMFData.DTMFEncInfo[15].Length = 1;
    cp().Tone2_Decode[15].Valid = 1;
    struct Case {
        const char* what;
        int found, expected;
    };
    // The lookups run while this table is built, so the entries above must be in use before it.
    // Asking for an unused position forces a search through to the end, since the last entry is
    // the only match. The group list and 2Tone decode rows expect one-based numbers, hence 250 and
    // 16 for positions 249 and 15.
    const Case cases[] = {
        {"channel 4000", GetValidChannelIndex(cp(), 3999, 1), 3999},
        {"channel 4000, asked for 1", GetValidChannelIndex(cp(), 0, -1), 3999},
        {"zone 250", GetValidZoneIndex(cp(), 249), 249},
        {"zone 250, asked for 1", GetValidZoneIndex(cp(), 0), 249},
        {"FM channel 100", GetValidFmIndex(cp(), 99), 99},
        {"FM channel 100, asked for the VFO", GetValidFmIndex(cp(), FmVfo), 99},
        {"AM zone 16", GetValidAMZoneIndex(cp(), 15), 15},
        {"AM zone 16, asked for 1", GetValidAMZoneIndex(cp(), 0), 15},
        {"scan list 250", GetValidScanListIndex(cp(), 249), 249},
        {"receive group list 250", GetValidGroupListNo(cp(), 250), 250},
        {"2Tone entry 24", GetValid2ToneId(cp(), 23), 23},
        {"2Tone entry 24, asked for 1", GetValid2ToneId(cp(), 0), 23},
        {"5Tone entry 100", GetValid5ToneId(cp(), 99), 99},
        {"5Tone entry 100, asked for 1", GetValid5ToneId(cp(), 0), 99},
        {"DTMF entry 16", GetValidDtmfId(cp(), 15), 15},
        {"DTMF entry 16, asked for 1", GetValidDtmfId(cp(), 0), 15},
        {"2Tone decode 16", GetFirstValidTone2Decode(cp()), 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
}

// The repairs at the last entry of each list: what names the entry keeps it, and the last
// member of a full member list goes like any other.
TEST_F(RefRepairTest, RepairsReachTheLastEntryOfTheirList) {
    option& opt = cp().CodeplugSettings.option;
    ChannelData& ch = Channel(0);
    cp().GCall_List[249].Valid = 1;
    ch.GroupID = 250;
    UpdateGroupListRefs(cp(), false);
    EXPECT_EQ(ch.GroupID, 250) << "receive group list 250";

    cp().zones[249].Valid = 1;
    // Both fields name the same zone: the work zone holds the position, 249, and the priority zone
    // the number, 250.
    opt.Work_Zone1 = 249;
    opt.PriZoneA = 250;
    UpdateZoneRefs(cp());
    EXPECT_EQ(opt.Work_Zone1, 249);
    EXPECT_EQ(opt.PriZoneA, 250);

    cp().AutoRepFreqs[249] = 0.6;
    opt.UhfAutoRep = 250;
    FixAutoRepeaterRefs(cp());
    EXPECT_EQ(opt.UhfAutoRep, 250) << "auto-repeater offset 250";

    cp().Tone2_Decode[15].Valid = 1;
    ch.R2ToneDecGroup = 16;
    UpdateToneRefs(cp());
    EXPECT_EQ(ch.R2ToneDecGroup, 16) << "2Tone decode 16";

    cp().AMZoneDatas[15].Valid = 1;
    cp().Optional_Ex.CurAmChan = 15;
    UpdateAMWorkZoneRef(cp());
    EXPECT_EQ(cp().Optional_Ex.CurAmChan, 15);

    // The last contact and the last radio ID coming into use as the only ones.
    Contact(9999, 0);
    // The contact is passed by number, 10000, but the channel stores its position, 9999. The first
    // 0 says that the contact was not in use before the change.
    UpdateContactListRefs(cp(), 10000, 0, 0);
    EXPECT_EQ(ch.Call_ID, 9999);
    cp().SelfCodeData[249].Valid = 1;
    UpdateRadioIdRefs(cp(), 250, 0);
    EXPECT_EQ(ch.Own_ID, 249);

    // Channel 4000 as the 250th member of a full zone and the 50th of a full scan list,
    // contact 10000 as the 64th member of a full group list, roaming channel 250 as the 64th
    // of a full roaming zone.
    Channel(3999);
    zones& z = Zone(0, {});
    // Slot k holds channel k except the last, which holds 3999. After the removal, slot 248 must
    // therefore still hold 248, which shows that no neighbour was moved or lost.
    for (int k = 0; k < ZoneMemberCount; ++k)
        z.CH_Index[size_t(k)] = int16_t(k == ZoneMemberCount - 1 ? 3999 : k);
    z.CH_Count = ZoneMemberCount;
    ScanList& scan = Scan(0, {});
    for (int k = 0; k < ScanMemberCount; ++k)
        scan.CH_Index[size_t(k)] = int16_t(k == ScanMemberCount - 1 ? 3999 : k);
    scan.CH_Count = ScanMemberCount;
    GCall_List& g = Group(cp().GCall_List[0], {});
    for (int k = 0; k < GroupMemberCount; ++k)
        g.G_Call[size_t(k)] = k == GroupMemberCount - 1 ? 9999 : k;
    g.G_Count = GroupMemberCount;
    Cur_RomaZones& roam = cp().RomaZoneList[63];
    roam.Valid = 1;
    for (int k = 0; k < RoamZoneMemberCount; ++k)
        roam.RomaCH_Index[size_t(k)] = int16_t(k == RoamZoneMemberCount - 1 ? 249 : k);
    roam.RomaCH_Count = RoamZoneMemberCount;

    // The channel has to leave use before the call, because the repair compares the old state,
    // passed as 1, with the record as it is now.
    cp().ChannelData[3999].Valid = 0;
    UpdateChannelRefs(cp(), 4000, 1);
    EXPECT_EQ(z.CH_Count, ZoneMemberCount - 1);
    EXPECT_EQ(z.CH_Index[ZoneMemberCount - 2], ZoneMemberCount - 2);
    EXPECT_EQ(scan.CH_Count, ScanMemberCount - 1);
    RemoveContactFromGroupList(cp(), 9999, 0);
    EXPECT_EQ(g.G_Count, GroupMemberCount - 1);
    UpdateRoamingChannelRefs(cp(), 249);
    EXPECT_EQ(roam.RomaCH_Count, RoamZoneMemberCount - 1);
    // Losing one of 64 members leaves 63, so the roaming zone has no reason to leave use.
    EXPECT_EQ(roam.Valid, 1);
}

TEST_F(RefRepairTest, SignallingEntryLookups) {
    CodeplugSettings& s = cp().CodeplugSettings;
    s.Tone2Data.tone2inf[3].Valid = 1;
    s.DTMFData.DTMFEncInfo[10].Length = 2;
    EXPECT_EQ(GetValid2ToneId(cp(), 3), 3);
    EXPECT_EQ(GetValid2ToneId(cp(), 0), 3);
    // Position 24 is one past the last 2Tone entry, and falls back to the first used entry like an
    // unused one.
    EXPECT_EQ(GetValid2ToneId(cp(), 24), 3);
    EXPECT_EQ(GetValid5ToneId(cp(), 7), 0) << "no 5Tone entry in use";
    EXPECT_EQ(GetValidDtmfId(cp(), 10), 10);
    EXPECT_EQ(GetValidDtmfId(cp(), 2), 10) << "a DTMF entry without digits is not in use";

    // The result is a one-based number with 0 for none, so entry 5 is reported as 6.
    EXPECT_EQ(GetFirstValidTone2Decode(cp()), 0);
    cp().Tone2_Decode[5].Valid = 1;
    EXPECT_EQ(GetFirstValidTone2Decode(cp()), 6);

    // Call kinds 0 and 1 trade places and 2 stays; a value outside them, such as 5, maps to 1.
    for (auto [type, mapped] : {std::pair{1, 0}, {2, 2}, {0, 1}, {5, 1}})
        EXPECT_EQ(MapCallType(type), mapped) << type;

    // Here -1 stands for none, so a contact or radio ID at position 0 can be told from no entry at
    // all.
    EXPECT_EQ(GetFirstValidContact(cp()), -1);
    Contact(9, 0);
    // Added after contact 9 but found first: the lookup goes by position, not by the order of
    // adding.
    Contact(4, 0);
    EXPECT_EQ(CountValidContacts(cp()), 2);
    EXPECT_EQ(GetFirstValidContact(cp()), 4);
    EXPECT_EQ(GetFirstValidRadioId(cp()), -1);
    cp().SelfCodeData[8].Valid = 1;
    EXPECT_EQ(CountValidRadioIds(cp()), 1);
    EXPECT_EQ(GetFirstValidRadioId(cp()), 8);
}

TEST_F(RefRepairTest, MemberRemoval) {
    zones& z = Zone(0, {6, 4, 8});
    // The last argument is a slot, not a channel: slot 1 holds channel 4. The members behind it
    // move down by one, and CH_Count alone tells where the valid slots end.
    RemoveZoneMember(cp(), 0, 1);
    EXPECT_EQ(First(z.CH_Index, 3), (V{6, 8, 8})) << "the freed last slot keeps its value";
    EXPECT_EQ(z.CH_Count, 2);
    RemoveZoneMember(cp(), 0, 5); // beyond the members
    EXPECT_EQ(z.CH_Count, 2);
    RemoveZoneMember(cp(), 0, 0);
    RemoveZoneMember(cp(), 0, 0);
    EXPECT_EQ(z.CH_Count, 0);
    EXPECT_EQ(z.Valid, 0) << "a zone without members leaves use";
    RemoveZoneMember(cp(), 1, 0);
    EXPECT_EQ(cp().zones[1].CH_Count, 0) << "a zone not in use is left alone";

    // The single-list call takes a contact position and a list position. From {5, 9, 5} it leaves
    // {9, 5}; the calls over all lists then take 9 and the remaining 5, and the emptied list
    // leaves use.
    GCall_List& g = Group(cp().GCall_List[2], {5, 9, 5});
    RemoveContactFromGroupList(cp(), 5, 2);
    EXPECT_EQ(First(g.G_Call, g.G_Count), (V{9, 5})) << "only the first occurrence goes";
    RemoveContactFromGroupLists(cp(), 9);
    RemoveContactFromGroupLists(cp(), 5);
    EXPECT_EQ(g.G_Count, 0);
    EXPECT_EQ(g.Valid, 0);
    GCall_List& empty = Group(cp().GCall_List[3], {});
    RemoveContactFromGroupList(cp(), 5, 3);
    EXPECT_EQ(empty.Valid, 0) << "a list in use without members leaves use, contact or none";
}

TEST_F(RefRepairTest, ContactLeavingUse) {
    // The only used contact: the channels have nothing to move to.
    Contact(3, 0);
    Channel(0).Call_ID = 3;
    // The hot key stores the contact as a number with 0 for none, so it is cleared when the
    // contact goes. The channel has no such value to take here and keeps its 3, which is why no
    // view is reported.
    HotKey(0, 3);
    cp().Contacts[3].Valid = 0;
    EXPECT_TRUE(UpdateContactListRefs(cp(), 4, 1, 0).empty());
    EXPECT_EQ(cp().ChannelData[0].Call_ID, 3);
    EXPECT_EQ(cp().CodeplugSettings.OneKeyData.OneKeys[0].CallList, 0);

    // With another contact in use, used channels move to the first one.
    Contact(3, 0);
    Contact(6, 0);
    cp().ChannelData[1].Call_ID = 3; // not in use: left as it is
    cp().Contacts[3].Valid = 0;
    // Contact 6 is now the first one in use, so the used channel 0 moves to it, and the channel
    // view is reported as changed.
    EXPECT_EQ(UpdateContactListRefs(cp(), 4, 1, 0), ViewSet::of(View::Channels));
    EXPECT_EQ(cp().ChannelData[0].Call_ID, 6);
    EXPECT_EQ(cp().ChannelData[1].Call_ID, 3);
}

TEST_F(RefRepairTest, FirstContactComingIntoUse) {
    Channel(0).Call_ID = 9;
    Channel(1).Call_ID = 9;
    cp().ChannelData[2].Call_ID = 9;
    // This is the single contact in use after the change, the condition under which the channels
    // are pointed at it. The two VFOs follow along with the used channels.
    Contact(5, 0);
    EXPECT_EQ(UpdateContactListRefs(cp(), 6, 0, 0), ViewSet::of(View::Channels));
    for (int p : {0, 1, VfoA, VfoB})
        EXPECT_EQ(cp().ChannelData[p].Call_ID, 5) << p;
    EXPECT_EQ(cp().ChannelData[2].Call_ID, 9) << "a channel not in use is left alone";

    Contact(7, 0);
    EXPECT_TRUE(UpdateContactListRefs(cp(), 8, 0, 0).empty());
    EXPECT_EQ(cp().ChannelData[0].Call_ID, 5) << "a second contact changes no channel";
}

// A contact that stops being a group call may not stay in the group lists, so one change runs on
// through several records. The contact is dropped from both lists, the first list is left empty
// and leaves use, and the channel that named it loses its reference.
TEST_F(RefRepairTest, GroupCallBecomingPrivate) {
    Contact(2, 1);
    Contact(4, 1);
    Group(cp().GCall_List[0], {2});
    Group(cp().GCall_List[1], {2, 4});
    Channel(0).GroupID = 1;
    Channel(1).GroupID = 2;
    HotKey(0, 2, 1);
    HotKey(1, 2, 5); // a call kind outside 1-3 keeps its kind

    cp().Contacts[2].Call_Type = 0;
    // The last two arguments are the use flag and the call type before the edit. Had the old type
    // been passed as 0, the change from 1 to 0 could not be told.
    const ViewSet views = UpdateContactListRefs(cp(), 3, 1, 1);
    EXPECT_TRUE(views.has(View::Channels) && views.has(View::GroupLists));
    EXPECT_EQ(cp().GCall_List[0].Valid, 0) << "the list lost its only member";
    EXPECT_EQ(First(cp().GCall_List[1].G_Call, cp().GCall_List[1].G_Count), V{4});
    // Group lists are named by number: channel 0 named list 1, at position 0, which is gone, while
    // list 2 still has contact 4 and stays named.
    EXPECT_EQ(cp().ChannelData[0].GroupID, 0);
    EXPECT_EQ(cp().ChannelData[1].GroupID, 2);
    const auto& keys = cp().CodeplugSettings.OneKeyData.OneKeys;
    // MapCallType(0) is 1, so the kind becomes 2. The key still names the same contact, number 3
    // for position 2.
    EXPECT_EQ(keys[0].CallKind, MapCallType(0) + 1);
    EXPECT_EQ(keys[0].CallList, 3);
    EXPECT_EQ(keys[1].CallKind, 5);
}

TEST_F(RefRepairTest, RadioIdLeavingUse) {
    cp().SelfCodeData[0].Valid = 1;
    cp().SelfCodeData[3].Valid = 1;
    Channel(0).Own_ID = 3;
    Channel(1).Own_ID = 0;
    cp().SelfCodeData[3].Valid = 0;
    EXPECT_EQ(UpdateRadioIdRefs(cp(), 4, 1), ViewSet::of(View::Channels));
    // Position 3 has left use, so the channel takes the first radio ID still in use, which is
    // position 0 and not a mark for none.
    EXPECT_EQ(cp().ChannelData[0].Own_ID, 0);
    EXPECT_TRUE(UpdateRadioIdRefs(cp(), 4, 0).empty()) << "no change of use, nothing to do";
}

TEST_F(RefRepairTest, ChannelLeavingUse) {
    Channel(2, 0);
    Channel(4, 1);
    Channel(6, 1);
    Channel(8, 0);
    zones& z = Zone(0, {6, 4, 8});
    z.CurWorkCH = z.CurWorkCH_Sub = 4;
    Roam(z, {6, 8, 4});
    Zone(1, {4}).Valid = 0; // a zone not in use keeps its members
    ScanList& s = Scan(0, {4, 6});
    // Priority fields store a channel's position plus 2, because the lowest values are kept for
    // other meanings. Channel 4 is stored as 6 and channel 6 as 8.
    s.Scn_PriorityCH1 = 4 + 2;
    s.Scn_PriorityCH2 = 6 + 2;
    alert_Information& alarm = cp().CodeplugSettings.alert_Information;
    alarm.AnaChan = 4;
    alarm.DigiChan = 4;

    cp().ChannelData[4].Valid = 0;
    EXPECT_EQ(UpdateChannelRefs(cp(), 5, 1), ViewSet::of(View::Zones));

    EXPECT_EQ(First(z.CH_Index, z.CH_Count), (V{6, 8}));
    // Both work channels named channel 4. The main one moves to the first remaining member, 6, and
    // the sub one to the second, 8; these are channel positions, not slots.
    EXPECT_EQ(z.CurWorkCH, 6);
    EXPECT_EQ(z.CurWorkCH_Sub, 8);
    // 8 is analog and 4 gone: only 6 may roam.
    EXPECT_EQ(First(z.roam_ch, 3), (V{6, -1, -1}));
    EXPECT_EQ(z.count, 1);
    EXPECT_EQ(First(cp().zones[1].CH_Index, 1), V{4});
    EXPECT_EQ(First(s.CH_Index, s.CH_Count), V{6});
    EXPECT_EQ(s.Scn_PriorityCH1, 0);
    EXPECT_EQ(s.Scn_PriorityCH2, 6 + 2);
    // The alarm channels are chosen by type: of the channels left, 2 is the first of type 0 and 6
    // the first of type 1.
    EXPECT_EQ(alarm.AnaChan, 2) << "first analog channel";
    EXPECT_EQ(alarm.DigiChan, 6) << "first digital channel";
}

TEST_F(RefRepairTest, ChannelKeepingItsUseChecksRoamingLists) {
    Channel(0, 1, 1);
    Channel(3, 1, 1);
    Channel(5, 1, 1);
    zones& z = cp().zones[2]; // zones not in use are checked too
    Roam(z, {0, 3, 5});
    cp().ChannelData[0].Type = 0; // position 0 is a channel like any other
    cp().ChannelData[3].Dup = 0;
    // The call names channel number 1 only, in use before and after, yet the roaming lists are
    // checked as a whole: position 0 drops out for its type and position 3 for its Dup. The
    // remaining 5 moves to the front, -1 fills the freed slots, and no view is reported.
    EXPECT_TRUE(UpdateChannelRefs(cp(), 1, 1).empty());
    EXPECT_EQ(First(z.roam_ch, 3), (V{5, -1, -1}));
    EXPECT_EQ(z.count, 1);
}

TEST_F(RefRepairTest, ChannelComingIntoUseOrVfoKeepsMembers) {
    Zone(0, {VfoA, 3});
    ScanList& s = Scan(0, {});
    // Stands for channel 7, which is neither in use nor a member of this empty list.
    s.Scn_PriorityCH1 = 9;
    Channel(3);
    EXPECT_EQ(UpdateChannelRefs(cp(), 4, 0), ViewSet::of(View::Zones));
    EXPECT_EQ(s.Scn_PriorityCH1, 0) << "the priority channels are checked all the same";
    cp().ChannelData[VfoA].Valid = 0;
    // Zones may hold a VFO, so its loss of the use flag does not remove it as a channel's would.
    UpdateChannelRefs(cp(), VfoA + 1, 1);
    EXPECT_EQ(First(cp().zones[0].CH_Index, cp().zones[0].CH_Count), (V{VfoA, 3}));
}

TEST_F(RefRepairTest, ScanPriorityChannels) {
    struct Case {
        bool used;
        std::vector<int> members;
        int16_t priority;
        int16_t expected;
    };
    // A list not in use has its priorities set to 0. In a used list the values 0, 1 and 2 stay
    // whatever the members are; from 3 on, the value less 2 must be a member. With member 3, the
    // value 5 stays because 5 - 2 = 3, while 3 would mean channel 1 and becomes 0.
    const Case cases[] = {
        {false, {}, 5, 0}, {true, {}, 0, 0},  {true, {}, 1, 1},  {true, {3}, 2, 2},
        {true, {0}, 2, 2}, {true, {3}, 3, 0}, {true, {3}, 5, 5},
    };
    for (const Case& c : cases) {
        ScanList& s = cp().ScanList[0];
        s.Valid = c.used ? 1 : 0;
        s.CH_Count = int16_t(c.members.size());
        std::copy(c.members.begin(), c.members.end(), s.CH_Index.begin());
        s.Scn_PriorityCH1 = s.Scn_PriorityCH2 = c.priority;
        UpdateScanPriorityChannels(cp());
        EXPECT_EQ(s.Scn_PriorityCH1, c.expected) << c.priority;
        EXPECT_EQ(s.Scn_PriorityCH2, c.expected) << c.priority;
    }
}

TEST_F(RefRepairTest, ScanListSlotsValidatedAndSorted) {
    cp().ScanList[2].Valid = 1;
    cp().ScanList[4].Valid = 1;
    ChannelData& ch = Channel(0);
    ch.ScanList = 7;
    // The eight slots hold scan list positions, with 255 for a free slot. Used lists are sorted in
    // ascending order and closed up, so {4, 255, 2} becomes {2, 4, 255}; when list 2 leaves use, 4
    // moves to the front.
    ch.ScanList2 = {4, 255, 2, 255, 255, 255, 255, 255};
    ChannelData& unused = cp().ChannelData[1];
    unused.ScanList2 = {7, 255, 255, 255, 255, 255, 255, 255};
    UpdateScanListRefs(cp());
    EXPECT_EQ(ch.ScanList, 255);
    EXPECT_EQ(ch.ScanList2, (std::array<uint8_t, 8>{2, 4, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(unused.ScanList2[0], 7);

    cp().ScanList[2].Valid = 0;
    UpdateScanListRefs(cp());
    EXPECT_EQ(ch.ScanList2, (std::array<uint8_t, 8>{4, 255, 255, 255, 255, 255, 255, 255}));
}

TEST_F(RefRepairTest, WorkAndPriorityZones) {
    cp().zones[3].Valid = 1;
    cp().zones[5].Valid = 1;
    option& opt = cp().CodeplugSettings.option;
    opt.Work_Zone1 = 5;
    opt.Work_Zone2 = 7;
    opt.PriZoneA = 6; // zone 5
    opt.PriZoneB = 8; // zone 7, not in use
    // The two kinds of field are repaired differently: a work zone must always name a zone and
    // falls back to the first used one, 3, while a priority zone may be none and becomes 0.
    UpdateZoneRefs(cp());
    EXPECT_EQ(opt.Work_Zone1, 5);
    EXPECT_EQ(opt.Work_Zone2, 3);
    EXPECT_EQ(opt.PriZoneA, 6);
    EXPECT_EQ(opt.PriZoneB, 0);
    opt.PriZoneA = 255;
    UpdateZoneRefs(cp());
    EXPECT_EQ(opt.PriZoneA, 0);
}

TEST_F(RefRepairTest, FmAmWorkChannelsAndAutoRepeater) {
    cp().Fmdata[40].Valid = 1;
    cp().CodeplugSettings.option.Work_FMCH = FmVfo;
    UpdateFmRefs(cp());
    EXPECT_EQ(cp().CodeplugSettings.option.Work_FMCH, 40);

    // The AM work zone names an AM zone, whatever AM channels are in use.
    cp().Amdata[150].Valid = 1;
    cp().AMZoneDatas[3].Valid = 1;
    cp().Optional_Ex.CurAmChan = 3;
    UpdateAMWorkZoneRef(cp());
    EXPECT_EQ(cp().Optional_Ex.CurAmChan, 3);
    // Beyond the 16 AM zones, although an AM channel is in use at that position; the repair goes
    // back to zone 3.
    cp().Optional_Ex.CurAmChan = 150;
    UpdateAMWorkZoneRef(cp());
    EXPECT_EQ(cp().Optional_Ex.CurAmChan, 3);

    cp().AutoRepFreqs[0] = 0.6;
    // Too small to count as an offset, so number 2 is cleared although its entry is not zero.
    cp().AutoRepFreqs[1] = 0.0005;
    option& opt = cp().CodeplugSettings.option;
    for (auto [number, expected] : {std::pair{1, 1}, {2, 0}, {0, 0}, {251, 0}}) {
        opt.UhfAutoRep = opt.VhfAutoRep = uint8_t(number);
        FixAutoRepeaterRefs(cp());
        EXPECT_EQ(opt.UhfAutoRep, expected) << number;
        EXPECT_EQ(opt.VhfAutoRep, expected) << number;
    }
}

TEST_F(RefRepairTest, ToneReferences) {
    CodeplugSettings& s = cp().CodeplugSettings;
    s.Tone2Data.tone2inf[3].Valid = 1;
    s.Tone5Data.Tone5Info[7].Valid = 1;
    s.DTMFData.DTMFEncInfo[1].Length = 3;
    cp().Tone2_Decode[2].Valid = 1;
    ChannelData& ch = Channel(0);
    ch.DTMFCode = 5;
    ch.RPGRCODE_2T = 3;
    ch.RPGRCODE_5T = 0;
    // A one-based decode number. Decode 4 is not in use, so the first used one, at position 2, is
    // stored as 3. The 0 in channel 1 means none and is not replaced.
    ch.R2ToneDecGroup = 5;
    Channel(1).R2ToneDecGroup = 0;
    cp().ChannelData[2].DTMFCode = 5; // not in use
    // Type 2 takes the tone from the 5Tone entries, so position 9 is replaced by 7, the one in use
    // there.
    s.alert_Information.ToneType = 2;
    s.alert_Information.Tone_ID = 9;
    auto& calls = s.OneKeyData.QiuckCall;
    // Each pair is a kind and a one-based entry number. An unused entry is cleared to 0 instead of
    // being replaced by another, so a key cannot start sending a different call.
    calls[0] = {1, 2}; // DTMF entry 1: set
    calls[1] = {2, 3}; // 2Tone entry 2: not in use
    calls[2] = {3, 8}; // 5Tone entry 7: in use
    calls[3] = {0, 4}; // no kind

    EXPECT_EQ(UpdateToneRefs(cp()), ViewSet::of(View::Channels));
    EXPECT_EQ(ch.DTMFCode, 1);
    EXPECT_EQ(ch.RPGRCODE_2T, 3);
    EXPECT_EQ(ch.RPGRCODE_5T, 7);
    EXPECT_EQ(ch.R2ToneDecGroup, 3);
    EXPECT_EQ(cp().ChannelData[1].R2ToneDecGroup, 0);
    EXPECT_EQ(cp().ChannelData[2].DTMFCode, 5);
    EXPECT_EQ(s.alert_Information.Tone_ID, 7);
    EXPECT_EQ(calls[0].Call_ID, 2);
    EXPECT_EQ(calls[1].Call_ID, 0);
    EXPECT_EQ(calls[2].Call_ID, 8);
    EXPECT_EQ(calls[3].Call_ID, 4);
}

TEST_F(RefRepairTest, RoamingChannelLeavingUse) {
    Cur_RomaZones& used = cp().RomaZoneList[0];
    used.Valid = 1;
    used.RomaCH_Count = 3;
    used.RomaCH_Index[0] = 3;
    used.RomaCH_Index[1] = 7;
    used.RomaCH_Index[2] = 3;
    Cur_RomaZones& unused = cp().RomaZoneList[1];
    unused.RomaCH_Count = 1;
    unused.RomaCH_Index[0] = 3;
    UpdateRoamingChannelRefs(cp(), 3);
    // One occurrence is removed per call: {3, 7, 3} becomes {7, 3}, with the later 3 kept.
    EXPECT_EQ(First(used.RomaCH_Index, used.RomaCH_Count), (V{7, 3}));
    EXPECT_EQ(unused.RomaCH_Count, 1);
}

TEST_F(RefRepairTest, DecodedContactResolvesWaitingReferences) {
    Channel(0).Call_ID_Index = 12;
    cp().ChannelData[1].Call_ID_Index = 12; // not in use
    HotKey(0, 12);
    GCall_List& g = Group(cp().GCall_List[0], {12, 5});
    // The 12 is the index the references wait for and 40 the position where the contact was
    // stored. Channels take 40 and reset the waiting index to -1, the hot key takes the number 41,
    // and the group list swaps 12 for 40 in place, keeping its order and count.
    CheckContactRefs(cp(), 12, 40);
    EXPECT_EQ(cp().ChannelData[0].Call_ID_Index, -1);
    EXPECT_EQ(cp().ChannelData[0].Call_ID, 40);
    EXPECT_EQ(cp().ChannelData[1].Call_ID_Index, 12);
    EXPECT_EQ(cp().CodeplugSettings.OneKeyData.OneKeys[0].CallList, 41);
    EXPECT_EQ(First(g.G_Call, g.G_Count), (V{40, 5}));
}

} // namespace
