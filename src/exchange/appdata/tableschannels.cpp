// The tables of channels, zones and zone switches.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

void AddChannelTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = ChannelData;
        out.push_back(
            {.created = 0,
             .file = u"ChannelDadas.json"_s,
             .filter = u"order by id, rowid"_s,
             .filler = Filler::Channels,
             .rows = EachRecord(HRX_IN(cp.ChannelData), InUse),
             .read = Reading(Pick::IdLocal, u"ID", None).barOutOf100().barAt(40),
             .table = MakeTable<Row>("ChannelData", {HRX_FIELD(ID, "int"),
                                                     HRX_FIELD(Valid, "int"),
                                                     HRX_FIELD(RX_Fre, "Double"),
                                                     HRX_FIELD(Dup, "Integer"),
                                                     HRX_FIELD(Offset_Fre, "Double"),
                                                     HRX_FIELD(Type, "Integer"),
                                                     HRX_FIELD(Power, "Integer"),
                                                     HRX_FIELD(WN, "Integer"),
                                                     HRX_FIELD(Invert, "Integer"),
                                                     HRX_FIELD(OVIE, "Integer"),
                                                     HRX_FIELD(OacsuSet, "Integer"),
                                                     HRX_FIELD(TalkAround, "Integer"),
                                                     HRX_FIELD(Dec_Type, "Integer"),
                                                     HRX_FIELD(Dec_CTCSS, "Integer"),
                                                     HRX_FIELD(Dec_DCS, "Integer"),
                                                     HRX_FIELD(Enc_Type, "Integer"),
                                                     HRX_FIELD(Enc_CTCSS, "integer"),
                                                     HRX_FIELD(Enc_DCS, "Integer"),
                                                     HRX_FIELD(Define_CTCSS, "Integer"),
                                                     HRX_FIELD(Call_ID, "Long"),
                                                     HRX_FIELD(Own_ID, "Integer"),
                                                     HRX_FIELD(Ptt_ID, "Integer"),
                                                     HRX_FIELD(RepLock, "Integer"),
                                                     HRX_FIELD(SQLCON, "Integer"),
                                                     HRX_FIELD(ScanList, "Integer"),
                                                     HRX_FIELD(GroupID, "Integer"),
                                                     HRX_FIELD(RPGA, "Integer"),
                                                     HRX_FIELD(RPGRCODE_2T, "Integer"),
                                                     HRX_FIELD(RPGRCODE_5T, "Integer"),
                                                     HRX_FIELD(DTMFCode, "Integer"),
                                                     HRX_FIELD(CC, "Integer"),
                                                     HRX_FIELD(Slot, "Integer"),
                                                     HRX_FIELD(TDMA, "Integer"),
                                                     HRX_FIELD(TRUNK, "Integer"),
                                                     HRX_FIELD(BS_Mode, "Integer"),
                                                     HRX_FIELD(EMG_Key, "Integer"),
                                                     HRX_FIELD(Alone, "Integer"),
                                                     HRX_FIELD(Reserved_EMG_Code, "Integer"),
                                                     HRX_FIELD(EMG_Kind, "Integer"),
                                                     HRX_FIELD(Name, "varchar(16)"),
                                                     HRX_FIELD(Call_ID_Index, "Long"),
                                                     HRX_FIELD(GroupID_Index, "Integer"),
                                                     HRX_FIELD(R2ToneDecGroup, "Integer"),
                                                     HRX_FIELD(link_measure, "integer"),
                                                     HRX_FIELD(simplex, "integer"),
                                                     HRX_FIELD(AprsUpKind, "integer"),
                                                     HRX_FIELD(AprsUpDate, "integer"),
                                                     HRX_FIELD(DigiAprsUpDate, "integer"),
                                                     HRX_FIELD(DigiAprsUpNum, "integer"),
                                                     HRX_FIELD(Offset_Fre_Ex, "Integer"),
                                                     HRX_FIELD(CurRoamZone, "integer"),
                                                     HRX_FIELD(Response, "integer"),
                                                     HRX_FIELD(DisturEn, "integer"),
                                                     HRX_FIELD(DisturFreq, "integer"),
                                                     HRX_FIELD(dup_call, "integer"),
                                                     HRX_FIELD(tx_int, "integer"),
                                                     HRX_FIELD(roam_forbid, "integer"),
                                                     HRX_FIELD(NormalEmgCode, "integer"),
                                                     HRX_FIELD(mul_emg, "integer"),
                                                     HRX_FIELD(random_emg, "integer"),
                                                     HRX_FIELD(set_tdma_item_en, "integer"),
                                                     HRX_FIELD(rec_only, "int"),
                                                     HRX_FIELD(R5toneBot, "int"),
                                                     HRX_FIELD(R5ToneEot, "int"),
                                                     HRX_FIELD(auto_scan, "int"),
                                                     HRX_FIELD(SctTxTalkAliasEn, "int"),
                                                     HRX_FIELD(dif_slot, "int"),
                                                     HRX_FIELD(ana_aprs_mute, "int"),
                                                     HRX_FIELD(AnaAprsTxPath, "int"),
                                                     HRX_FIELD(Arc4EmgCode, "int"),
                                                     HRX_FIELD(ex_emg_kind, "int"),
                                                     HRX_FIELD(sms_rec, "int"),
                                                     HRX_FIELD(Rpga_Mdc, "int"),
                                                     HRX_FIELD(dmr_crc_ignore, "int"),
                                                     HRX_FIELD(compand, "int"),
                                                     HRX_FIELD(tx_talkalaes, "int"),
                                                     HRX_FIELD(BtRxState, "int"),
                                                     HRX_FIELD(idle_tx, "int"),
                                                     HRX_FIELD(nxdn_wn, "int"),
                                                     HRX_FIELD(NxdnRpga, "int"),
                                                     HRX_FIELD(nxdnSqCon, "int"),
                                                     HRX_FIELD(NxdnTxBusy, "int"),
                                                     HRX_FIELD(NxDnPttId, "int"),
                                                     HRX_FIELD(EnRan, "int"),
                                                     HRX_FIELD(DeRan, "int"),
                                                     HRX_FIELD(NxdnEncry, "int"),
                                                     HRX_FIELD(NxdnGroupId, "int"),
                                                     HRX_FIELD(NxdnIdNum, "int"),
                                                     HRX_FIELD(NxdnStateNum, "int"),
                                                     HRX_FIELD(TXCC, "int")})});
    }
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
        out.push_back(
            {.created = 2,
             .file = u"zones.json"_s,
             .filter = u"where valid=1 order by id, rowid"_s,
             .filler = Filler::Zones,
             .exportBar = 40,
             .rows = EachRecord(HRX_IN(cp.zones)),
             .read = Reading(Pick::IdLocal, u"ID", None).ignore({u"CH_Count"_s}).passOverNoJson(),
             .table = MakeTable<Row>(
                 "zones", {HRX_FIELD(ID, "Integer"), HRX_FIELD(Valid, "Integer"),
                           HRX_FIELD(CurWorkCH, "Integer"), HRX_FIELD(CurWorkCH_Sub, "Integer"),
                           HRX_FIELD(CH_Count, "Integer"), HRX_FIELD(ZoneName, "varchar(16)"),
                           HRX_FIELD(hide, "int"), HRX_FIELD(count, "Integer")})});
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
        out.push_back(
            {.created = 80,
             .file = u"STR_ZONE_BARS.json"_s,
             .filter = u"where OnOff>0"_s,
             .filler = Filler::ZoneBars,
             .exportBar = 41,
             .rows = EachRecord(HRX_IN(cp.STR_ZONE_BARS)),
             .read = InOrder(u"OnOff", Own).passOverNoJson(),
             .table = MakeTable<Row>(
                 "STR_ZONE_BARS",
                 {HRX_FIELD(OnOff, "int"), HRX_FIELD(Zone, "int"), HRX_FIELD(LatiDegree, "int"),
                  HRX_FIELD(LatiMinInt, "int"), HRX_FIELD(LatiMinMark, "int"),
                  HRX_FIELD(LatiKind, "int"), HRX_FIELD(LongtiDegree, "int"),
                  HRX_FIELD(LongtiMinInt, "int"), HRX_FIELD(LongtiMinMark, "int"),
                  HRX_FIELD(LongtiKind, "int"), HRX_FIELD(Radius, "int")})});
    }
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_FIELD
#undef HRX_IN
