// The tables of scan lists, AM and FM channels, group lists, and roaming channels and zones.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// The roaming channels go out without their slots, only those in use, and come back in
// line order: a zone's member names a channel by its place among those written (-1 for a
// channel not in use), so that it names the same channel again after an import.
Rows RoamZoneMembers() {
    // SlotsOf supplies the whole Rows value and only its fill is replaced below. The storing side
    // needs no reverse mapping: channels come back in line order, so the number in the file is
    // already the slot its channel lands in.
    Rows rows =
        SlotsOf(HRX_IN(cp.RomaZoneList), AllSlots<RoamZoneMemberCount>, RoamZoneMemberCount);
    rows.fill = [](TableInserter& members, const Codeplug& cp, const std::function<void()>&) {
        // Maps a channel's slot to its number among the channels written. With slots 0, 2 and 3 in
        // use and slot 1 not, the first entries become 0, -1, 1, 2, so a zone member 3 goes out as
        // 2 and a member 1 as -1.
        std::array<int16_t, decltype(cp.Wander_Channel)::Count> place{};
        int16_t written = 0;
        // The test has to match the valid>0 filter of Wander_Channel.json. If the two differed,
        // the numbers would count channels that are not in that file, and members after the first
        // difference would name the wrong channel.
        for (int i = 0; i < cp.Wander_Channel.size(); ++i)
            place[size_t(i)] = cp.Wander_Channel[size_t(i)].Valid > 0 ? written++ : int16_t(-1);
        for (const Cur_RomaZones& z : cp.RomaZoneList) {
            // The codeplug is const here, so the renumbering works on a copy. The codeplug keeps
            // its own slot numbers and a second export gives the same result.
            Cur_RomaZones packed = z;
            // The bounds test keeps the lookup inside place: a negative member, or one at or above
            // the channel count, goes out unchanged.
            for (int16_t& m : packed.RomaCH_Index)
                if (m >= 0 && m < int(place.size())) m = place[size_t(m)];
            // The copy ends with this turn of the loop, so its rows must be inserted before then.
            InsertSlots(members, packed, RoamZoneMemberCount, RoamZoneMemberCount);
        }
    };
    return rows;
}

} // namespace

// Appends to out and leaves what it already holds. The created numbers do not follow the order of
// the calls: 81 stands between 42 and 43. Each block exists so that Row can name another type.
void AddMemoryTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = ScanList;
        // The subqueries of the four scan tables below select from this table by name, so they
        // depend on its name and on its ID and Valid columns. Records with the same ID keep their
        // insertion order through rowid. Reserved_Name is a column of the table but is put on the
        // reader's ignore list.
        out.push_back(
            {.created = 38,
             .file = u"ScanList.json"_s,
             .filter = u"where Valid>0 order by ID, rowid"_s,
             .filler = Filler::ScanLists,
             .exportBar = 48,
             .rows = EachRecord(HRX_IN(cp.ScanList)),
             .read = IdCounter(u"ID", SharedA).ignore({u"Reserved_Name"_s}).barAt(44),
             .table = MakeTable<Row>("ScanList", {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                                  HRX_COLUMN(Name, "varcahr(50)"),
                                                  HRX_COLUMN(Reserved_Name, "varchar(1)")})});
    }
    {
        using Row = ScanList;
        // One ScanList record is spread over several tables. This one takes the scan settings from
        // the same array as the table above, and ScanList_id repeats the record's ID so that the
        // rows can be matched. The subquery drops the settings of lists not in use.
        out.push_back(
            {.created = 39,
             .file = u"ScanList_ScanSetting.json"_s,
             .filter = u"where ScanList_id in (select id from ScanList where Valid>0)"_s,
             .filler = Filler::ScanLists,
             .exportBar = 48,
             .rows = EachRecord(HRX_IN(cp.ScanList)),
             .read = IdCounter(u"ScanList_id", SharedA).keyNotStored(),
             .table = MakeTable<Row>(
                 "ScanList_ScanSetting",
                 {HRX_CALC("ScanList_id", "int", r.ID), HRX_COLUMN(Scn_Mode, "int"),
                  HRX_COLUMN(Scn_PriorityCh, "int"), HRX_COLUMN(Scn_PriorityCH1, "int"),
                  HRX_COLUMN(Scn_PriorityCH2, "int"), HRX_COLUMN(Scn_RevertCh, "int"),
                  HRX_COLUMN(Scn_LookBackTimeA, "int"), HRX_COLUMN(Scn_LookBackTimeB, "int"),
                  HRX_COLUMN(Scn_DropoutDelay, "int"), HRX_COLUMN(Scn_DwellTime, "int"),
                  HRX_COLUMN(ScanDigiGroupHold, "int"), HRX_COLUMN(ScanDigiPriHold, "int"),
                  HRX_COLUMN(ScanAnaHold, "int")})});
    }
    {
        using Row = ScanList;
        // Holds only the count; the members themselves are in the next two tables.
        out.push_back(
            {.created = 40,
             .file = u"ScanList_ChannelList2.json"_s,
             .filter = u"where ScanList_id in (select id from ScanList where Valid>0)"_s,
             .filler = Filler::ScanLists,
             .exportBar = 48,
             .rows = EachRecord(HRX_IN(cp.ScanList)),
             .read = IdCounter(u"ScanList_id", SharedA).keyNotStored(),
             .table = MakeTable<Row>("ScanList_ChannelList2", {HRX_CALC("ScanList_id", "int", r.ID),
                                                               HRX_COLUMN(CH_Count, "int")})});
    }
    // A scan member is split in two: its zone goes here and its channel into the next table. Both
    // walk the same lists with the same slot count, filter and kind of reader, so a change to one
    // of them belongs in the other too.
    out.push_back(
        {.created = 41,
         .file = u"ScanList_ChannelList2_Zone_Index.json"_s,
         .filter = u"where ScanList_id in (select id from ScanList where Valid>0)"_s,
         .filler = Filler::ScanLists,
         .exportBar = 48,
         .rows = SlotsOf(HRX_IN(cp.ScanList), AllSlots<ScanMemberCount>, ScanMemberCount),
         .read = MembersOf(u"ScanList_id", SharedA),
         .table = MemberTable<ScanList, &ScanList::ID, &ScanList::Zone_Index>(
             "ScanList_ChannelList2_Zone_Index", "ScanList_id", "int", "Zone_Index", "int")});
    out.push_back({.created = 42,
                   .file = u"ScanList_ChannelList2_CH_Index.json"_s,
                   .filter = u"where ScanList_id in (select id from ScanList where Valid>0)"_s,
                   .filler = Filler::ScanLists,
                   .exportBar = 48,
                   .rows = SlotsOf(HRX_IN(cp.ScanList), AllSlots<ScanMemberCount>, ScanMemberCount),
                   .read = MembersOf(u"ScanList_id", SharedA),
                   .table = MemberTable<ScanList, &ScanList::ID, &ScanList::CH_Index>(
                       "ScanList_ChannelList2_CH_Index", "ScanList_id", "int", "CH_Index", "int")});
    {
        using Row = Amdata;
        // File and table names are set apart from each other: the file is Amdata.json, the table
        // AMData.
        out.push_back(
            {.created = 81,
             .file = u"Amdata.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::AmChannels,
             .exportBar = 48,
             .rows = EachRecord(HRX_IN(cp.Amdata)),
             .read = IdCounter(u"ID", SharedA),
             .table = MakeTable<Row>("AMData", {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                                HRX_COLUMN(Scan, "int"), HRX_COLUMN(RxFre, "float"),
                                                HRX_COLUMN(Name, "varchar(16)")})});
    }
    {
        using Row = Fmdata;
        out.push_back({.created = 43,
                       .file = u"Fmdata.json"_s,
                       .filter = u"where Valid>0"_s,
                       .filler = Filler::FmChannels,
                       .exportBar = 49,
                       .rows = EachRecord(HRX_IN(cp.Fmdata)),
                       .read = IdCounter(u"ID", SharedA),
                       .table = MakeTable<Row>(
                           "Fmdata", {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                      HRX_COLUMN(Scan, "int"), HRX_COLUMN(RxFre, "double")})});
    }
    out.push_back({.created = 45,
                   .file = u"GCall_List.json"_s,
                   .filter = u"where Valid>0"_s,
                   .filler = Filler::GroupLists,
                   .exportBar = 50,
                   .rows = EachRecord(HRX_IN(cp.GCall_List)),
                   .read = IdCounter(u"ID", SharedA).barAt(50),
                   .table = GroupListTable("GCall_List")});
    // Zero passes the filter and negative slots do not: a list holding 5, -1, 0 goes out as two
    // rows, 5 and 0. The test looks at the member alone, not at whether its list is in use.
    out.push_back(
        {.created = 46,
         .file = u"GCall_List_G_Call.json"_s,
         .filter = u"where G_Call>=0"_s,
         .filler = Filler::GroupLists,
         .exportBar = 50,
         .rows = SlotsOf(HRX_IN(cp.GCall_List), AllSlots<GroupMemberCount>, GroupMemberCount),
         .read = MembersOf(u"id", SharedA),
         .table = GroupMemberTable("GCall_List_G_Call")});
    // No record number: the channels fill the slots in line order.
    {
        using Row = Wander_Channel;
        // This filter decides which channels are counted by RoamZoneMembers, so the two change
        // together. As no row tells its slot, gaps close on the way: channels in slots 0, 2 and 3
        // come back in 0, 1 and 2.
        out.push_back(
            {.created = 48,
             .file = u"Wander_Channel.json"_s,
             .filter = u"where valid>0"_s,
             .filler = Filler::RoamChannels,
             .exportBar = 51,
             .rows = EachRecord(HRX_IN(cp.Wander_Channel)),
             .read = Step(u"Valid", SharedB),
             .table = MakeTable<Row>(
                 "Wander_Channel", {HRX_COLUMN(Valid, "int"), HRX_COLUMN(RX_Freq, "Double"),
                                    HRX_COLUMN(TX_Freq, "Double"), HRX_COLUMN(CC, "int"),
                                    HRX_COLUMN(Slot, "int"), HRX_COLUMN(WCName, "varchar(50)")})});
    }
    {
        using Row = Cur_RomaZones;
        out.push_back({.created = 49,
                       .file = u"Cur_RomaZones.json"_s,
                       .filter = u"where valid>0"_s,
                       .filler = Filler::RoamZones,
                       .exportBar = 52,
                       .rows = EachRecord(HRX_IN(cp.RomaZoneList)),
                       .read = IdCounter(u"ID", SharedB),
                       .table = MakeTable<Row>("Cur_RomaZones",
                                               {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                                HRX_COLUMN(Name, "varchar(50)"),
                                                HRX_COLUMN(RomaCH_Count, "int")})});
    }
    // The rows come from RoamZoneMembers instead of a plain SlotsOf, because the stored channel
    // numbers would be wrong once the gaps between the channels have closed. Unlike the zone
    // table, this one sets no filter.
    out.push_back(
        {.created = 50,
         .file = u"Cur_RomaZonesList.json"_s,
         .filler = Filler::RoamZones,
         .exportBar = 52,
         .rows = RoamZoneMembers(),
         .read = MembersOf(u"ID", SharedB),
         .table = MemberTable<Cur_RomaZones, &Cur_RomaZones::ID, &Cur_RomaZones::RomaCH_Index>(
             "Cur_RomaZonesList", "ID", "int", "RomaCH_Index", "int")});
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_COLUMN
#undef HRX_IN
