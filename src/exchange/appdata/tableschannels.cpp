// The tables of channels, zones and zone switches.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

// Describes how channels, zones, their member lists and the zone switches pass between JSON files
// and the codeplug, and appends six descriptions to `out`. A description joins a file name and
// filter, a source that finds the rows in the codeplug, a reader that names the key column and
// counter for a line, and a table that maps columns to fields. A record holding an array is split:
// its plain fields go into one table, the array into a member table that repeats the owner's ID.
// No data moves here; the lambdas handed over run only once they are given a codeplug.
void AddChannelTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = ChannelData;
        // The InUse predicate picks the rows, so the filter has only to sort: by id, with rowid
        // settling ties between equal ids. HRX_COLUMN turns the field name into the column name
        // letter for letter, so renaming a field of ChannelData, even just in case, also renames
        // the column in the exchanged data. The file name and the table name are separate literals
        // with different spellings; neither can be derived from the other. C++ wants these
        // designated initialisers in the order in which TableDescription declares its members, so
        // a new one has to go in at its declared place.
        out.push_back(
            {.created = 0,
             .file = u"ChannelDadas.json"_s,
             .filter = u"order by id, rowid"_s,
             .filler = Filler::Channels,
             .rows = EachRecord(HRX_IN(cp.ChannelData), InUse),
             .read = Reading(Pick::IdLocal, u"ID", None).barOutOf100().barAt(40),
             .table = MakeTable<Row>("ChannelData", {HRX_COLUMN(ID, "int"),
                                                     HRX_COLUMN(Valid, "int"),
                                                     HRX_COLUMN(RX_Fre, "Double"),
                                                     HRX_COLUMN(Dup, "Integer"),
                                                     HRX_COLUMN(Offset_Fre, "Double"),
                                                     HRX_COLUMN(Type, "Integer"),
                                                     HRX_COLUMN(Power, "Integer"),
                                                     HRX_COLUMN(WN, "Integer"),
                                                     HRX_COLUMN(Invert, "Integer"),
                                                     HRX_COLUMN(OVIE, "Integer"),
                                                     HRX_COLUMN(OacsuSet, "Integer"),
                                                     HRX_COLUMN(TalkAround, "Integer"),
                                                     HRX_COLUMN(Dec_Type, "Integer"),
                                                     HRX_COLUMN(Dec_CTCSS, "Integer"),
                                                     HRX_COLUMN(Dec_DCS, "Integer"),
                                                     HRX_COLUMN(Enc_Type, "Integer"),
                                                     HRX_COLUMN(Enc_CTCSS, "integer"),
                                                     HRX_COLUMN(Enc_DCS, "Integer"),
                                                     HRX_COLUMN(Define_CTCSS, "Integer"),
                                                     HRX_COLUMN(Call_ID, "Long"),
                                                     HRX_COLUMN(Own_ID, "Integer"),
                                                     HRX_COLUMN(Ptt_ID, "Integer"),
                                                     HRX_COLUMN(RepLock, "Integer"),
                                                     HRX_COLUMN(SQLCON, "Integer"),
                                                     HRX_COLUMN(ScanList, "Integer"),
                                                     HRX_COLUMN(GroupID, "Integer"),
                                                     HRX_COLUMN(RPGA, "Integer"),
                                                     HRX_COLUMN(RPGRCODE_2T, "Integer"),
                                                     HRX_COLUMN(RPGRCODE_5T, "Integer"),
                                                     HRX_COLUMN(DTMFCode, "Integer"),
                                                     HRX_COLUMN(CC, "Integer"),
                                                     HRX_COLUMN(Slot, "Integer"),
                                                     HRX_COLUMN(TDMA, "Integer"),
                                                     HRX_COLUMN(TRUNK, "Integer"),
                                                     HRX_COLUMN(BS_Mode, "Integer"),
                                                     HRX_COLUMN(EMG_Key, "Integer"),
                                                     HRX_COLUMN(Alone, "Integer"),
                                                     HRX_COLUMN(Reserved_EMG_Code, "Integer"),
                                                     HRX_COLUMN(EMG_Kind, "Integer"),
                                                     HRX_COLUMN(Name, "varchar(16)"),
                                                     HRX_COLUMN(Call_ID_Index, "Long"),
                                                     HRX_COLUMN(GroupID_Index, "Integer"),
                                                     HRX_COLUMN(R2ToneDecGroup, "Integer"),
                                                     HRX_COLUMN(link_measure, "integer"),
                                                     HRX_COLUMN(simplex, "integer"),
                                                     HRX_COLUMN(AprsUpKind, "integer"),
                                                     HRX_COLUMN(AprsUpDate, "integer"),
                                                     HRX_COLUMN(DigiAprsUpDate, "integer"),
                                                     HRX_COLUMN(DigiAprsUpNum, "integer"),
                                                     HRX_COLUMN(Offset_Fre_Ex, "Integer"),
                                                     HRX_COLUMN(CurRoamZone, "integer"),
                                                     HRX_COLUMN(Response, "integer"),
                                                     HRX_COLUMN(DisturEn, "integer"),
                                                     HRX_COLUMN(DisturFreq, "integer"),
                                                     HRX_COLUMN(dup_call, "integer"),
                                                     HRX_COLUMN(tx_int, "integer"),
                                                     HRX_COLUMN(roam_forbid, "integer"),
                                                     HRX_COLUMN(NormalEmgCode, "integer"),
                                                     HRX_COLUMN(mul_emg, "integer"),
                                                     HRX_COLUMN(random_emg, "integer"),
                                                     HRX_COLUMN(set_tdma_item_en, "integer"),
                                                     HRX_COLUMN(rec_only, "int"),
                                                     HRX_COLUMN(R5toneBot, "int"),
                                                     HRX_COLUMN(R5ToneEot, "int"),
                                                     HRX_COLUMN(auto_scan, "int"),
                                                     HRX_COLUMN(SctTxTalkAliasEn, "int"),
                                                     HRX_COLUMN(dif_slot, "int"),
                                                     HRX_COLUMN(ana_aprs_mute, "int"),
                                                     HRX_COLUMN(AnaAprsTxPath, "int"),
                                                     HRX_COLUMN(Arc4EmgCode, "int"),
                                                     HRX_COLUMN(ex_emg_kind, "int"),
                                                     HRX_COLUMN(sms_rec, "int"),
                                                     HRX_COLUMN(Rpga_Mdc, "int"),
                                                     HRX_COLUMN(dmr_crc_ignore, "int"),
                                                     HRX_COLUMN(compand, "int"),
                                                     HRX_COLUMN(tx_talkalaes, "int"),
                                                     HRX_COLUMN(BtRxState, "int"),
                                                     HRX_COLUMN(idle_tx, "int"),
                                                     HRX_COLUMN(nxdn_wn, "int"),
                                                     HRX_COLUMN(NxdnRpga, "int"),
                                                     HRX_COLUMN(nxdnSqCon, "int"),
                                                     HRX_COLUMN(NxdnTxBusy, "int"),
                                                     HRX_COLUMN(NxDnPttId, "int"),
                                                     HRX_COLUMN(EnRan, "int"),
                                                     HRX_COLUMN(DeRan, "int"),
                                                     HRX_COLUMN(NxdnEncry, "int"),
                                                     HRX_COLUMN(NxdnGroupId, "int"),
                                                     HRX_COLUMN(NxdnIdNum, "int"),
                                                     HRX_COLUMN(NxdnStateNum, "int"),
                                                     HRX_COLUMN(TXCC, "int")})});
    }
    // Gives one row per scan list slot of a channel in use, so a channel with ID 7 yields lines
    // that repeat channelid 7, with one ScanList2 value each. The lambda tells how many slots a
    // given channel has; the argument after it is the limit, taken from a default-constructed
    // ChannelData because no real channel is at hand yet. Both ask ScanList2 for its size, so no
    // number has to be kept in step here. The name "channelid" stands in the filter, the reader
    // and the table, and the three have to change together.
    out.push_back(
        {.created = 1,
         .file = u"channel_ScanList2.json"_s,
         .filter = u"order by channelid, rowid"_s,
         .filler = Filler::Channels,
         .rows = SlotsOf(
             HRX_IN(cp.ChannelData), [](const ChannelData& ch) { return int(ch.ScanList2.size()); },
             int(ChannelData{}.ScanList2.size()), InUse),
         .read = MembersOf(u"channelid", SharedA).barOutOf100(),
         .table = MemberTable<ChannelData, &ChannelData::ID, &ChannelData::ScanList2>(
             "channel_ScanList2", "channelid", "int", "ScanList2", "int")});
    // arrays pass over a line that is no JSON at all without a word.
    {
        using Row = zones;
        // No predicate is passed to EachRecord here, unlike for the channels; the condition
        // valid=1 stands in the filter text instead. CH_Count is a column and so has a value in
        // the file, but the reader ignores it: the member lines of the next table bring their own
        // count of a zone's members, and a stale number in this file must not compete with it.
        // `count`, the length used for roam_ch, is not ignored and is taken from the line like the
        // other fields.
        out.push_back(
            {.created = 2,
             .file = u"zones.json"_s,
             .filter = u"where valid=1 order by id, rowid"_s,
             .filler = Filler::Zones,
             .exportBar = 40,
             .rows = EachRecord(HRX_IN(cp.zones)),
             .read = Reading(Pick::IdLocal, u"ID", None).ignore({u"CH_Count"_s}).passOverNoJson(),
             .table = MakeTable<Row>(
                 "zones", {HRX_COLUMN(ID, "Integer"), HRX_COLUMN(Valid, "Integer"),
                           HRX_COLUMN(CurWorkCH, "Integer"), HRX_COLUMN(CurWorkCH_Sub, "Integer"),
                           HRX_COLUMN(CH_Count, "Integer"), HRX_COLUMN(ZoneName, "varchar(16)"),
                           HRX_COLUMN(hide, "int"), HRX_COLUMN(count, "Integer")})});
    }
    // Its counters: the zone (from 0), the member and the zone's member count (from 0).
    out.push_back(
        {.created = 3,
         .file = u"zoness.json"_s,
         .filter = u"where CH_Index>=0 order by zoneId, rowid"_s,
         .filler = Filler::Zones,
         .exportBar = 40,
         .rows = SlotsOf(
             HRX_IN(cp.zones), [](const zones& z) { return int(z.CH_Count); }, ZoneMemberCount),
         .read = Reading(Pick::ZoneMember, u"zoneId", Own).members(Own2).barAt(41).passOverNoJson(),
         .table = MemberTable<zones, &zones::ID, &zones::CH_Index>("zoness", "zoneId", "integer",
                                                                   "CH_Index", "Integer")});
    // Built like the member table before it, but over roam_ch, with `count` instead of CH_Count as
    // the number of slots: a zone whose `count` is 3 offers three of its ZoneMemberCount slots.
    // The cast to int gives the lambda a plain int whatever type the field has. Two counters are
    // needed because a line has two positions, Own for the zone and Own2 for the member within it.
    // The pick is Member rather than ZoneMember, which goes with `count` being read from
    // zones.json. The filter drops slots with a negative roam_ch, so channel 0 remains a valid
    // entry.
    out.push_back(
        {.created = 4,
         .file = u"zones_roam_ch.json"_s,
         .filter = u"where roam_ch>=0 order by zoneId, rowid"_s,
         .filler = Filler::Zones,
         .exportBar = 40,
         .rows = SlotsOf(
             HRX_IN(cp.zones), [](const zones& z) { return int(z.count); }, ZoneMemberCount),
         .read = Reading(Pick::Member, u"zoneId", Own).members(Own2).passOverNoJson(),
         .table = MemberTable<zones, &zones::ID, &zones::roam_ch>(
             "zones_roam_ch", "zoneId", "integer", "roam_ch", "Integer")});
    {
        using Row = STR_ZONE_BARS;
        // These rows have no ID column, so nothing in a line tells which record it belongs to; the
        // reader steps through the records with the counter Own and is given OnOff as its column.
        // That makes the order of the lines significant, and the filter names no sort order that
        // would change it. The condition OnOff>0 stands in the filter text alone, as EachRecord
        // gets no predicate. Latitude and longitude are split over several integer columns, so a
        // position is complete only when its degree, minute and kind columns are carried together.
        out.push_back(
            {.created = 80,
             .file = u"STR_ZONE_BARS.json"_s,
             .filter = u"where OnOff>0"_s,
             .filler = Filler::ZoneBars,
             .exportBar = 41,
             .rows = EachRecord(HRX_IN(cp.STR_ZONE_BARS)),
             .read = Step(u"OnOff", Own).passOverNoJson(),
             .table = MakeTable<Row>(
                 "STR_ZONE_BARS",
                 {HRX_COLUMN(OnOff, "int"), HRX_COLUMN(Zone, "int"), HRX_COLUMN(LatiDegree, "int"),
                  HRX_COLUMN(LatiMinInt, "int"), HRX_COLUMN(LatiMinMark, "int"),
                  HRX_COLUMN(LatiKind, "int"), HRX_COLUMN(LongtiDegree, "int"),
                  HRX_COLUMN(LongtiMinInt, "int"), HRX_COLUMN(LongtiMinMark, "int"),
                  HRX_COLUMN(LongtiKind, "int"), HRX_COLUMN(Radius, "int")})});
    }
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_COLUMN
#undef HRX_IN
