// The tables of channels, zones, zone switches, scan lists, AM and FM channels, AM zones and
// roaming channels and zones.

#include "tabledefs.h"

namespace hrx::appdata {

void AddChannelTables(std::vector<Table>& out) {
    {
        using Row = ChannelData;
        out.push_back(MakeTable<Row>("ChannelData", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(RX_Fre, "Double"),
                FIELD(Dup, "Integer"),
                FIELD(Offset_Fre, "Double"),
                FIELD(Type, "Integer"),
                FIELD(Power, "Integer"),
                FIELD(WN, "Integer"),
                FIELD(Invert, "Integer"),
                FIELD(OVIE, "Integer"),
                FIELD(OacsuSet, "Integer"),
                FIELD(TalkAround, "Integer"),
                FIELD(Dec_Type, "Integer"),
                FIELD(Dec_CTCSS, "Integer"),
                FIELD(Dec_DCS, "Integer"),
                FIELD(Enc_Type, "Integer"),
                FIELD(Enc_CTCSS, "integer"),
                FIELD(Enc_DCS, "Integer"),
                FIELD(Define_CTCSS, "Integer"),
                FIELD(Call_ID, "Long"),
                FIELD(Own_ID, "Integer"),
                FIELD(Ptt_ID, "Integer"),
                FIELD(RepLock, "Integer"),
                FIELD(SQLCON, "Integer"),
                FIELD(ScanList, "Integer"),
                FIELD(GroupID, "Integer"),
                FIELD(RPGA, "Integer"),
                FIELD(RPGRCODE_2T, "Integer"),
                FIELD(RPGRCODE_5T, "Integer"),
                FIELD(DTMFCode, "Integer"),
                FIELD(CC, "Integer"),
                FIELD(Slot, "Integer"),
                FIELD(TDMA, "Integer"),
                FIELD(TRUNK, "Integer"),
                FIELD(BS_Mode, "Integer"),
                FIELD(EMG_Key, "Integer"),
                FIELD(Alone, "Integer"),
                FIELD(Reserved_EMG_Code, "Integer"),
                FIELD(EMG_Kind, "Integer"),
                FIELD(Name, "varchar(16)"),
                FIELD(Call_ID_Index, "Long"),
                FIELD(GroupID_Index, "Integer"),
                FIELD(R2ToneDecGroup, "Integer"),
                FIELD(link_measure, "integer"),
                FIELD(simplex, "integer"),
                FIELD(AprsUpKind, "integer"),
                FIELD(AprsUpDate, "integer"),
                FIELD(DigiAprsUpDate, "integer"),
                FIELD(DigiAprsUpNum, "integer"),
                FIELD(Offset_Fre_Ex, "Integer"),
                FIELD(CurRoamZone, "integer"),
                FIELD(Response, "integer"),
                FIELD(DisturEn, "integer"),
                FIELD(DisturFreq, "integer"),
                FIELD(dup_call, "integer"),
                FIELD(tx_int, "integer"),
                FIELD(roam_forbid, "integer"),
                FIELD(NormalEmgCode, "integer"),
                FIELD(mul_emg, "integer"),
                FIELD(random_emg, "integer"),
                FIELD(set_tdma_item_en, "integer"),
                FIELD(rec_only, "int"),
                FIELD(R5toneBot, "int"),
                FIELD(R5ToneEot, "int"),
                FIELD(auto_scan, "int"),
                FIELD(SctTxTalkAliasEn, "int"),
                FIELD(dif_slot, "int"),
                FIELD(ana_aprs_mute, "int"),
                FIELD(AnaAprsTxPath, "int"),
                FIELD(Arc4EmgCode, "int"),
                FIELD(ex_emg_kind, "int"),
                FIELD(sms_rec, "int"),
                FIELD(Rpga_Mdc, "int"),
                FIELD(dmr_crc_ignore, "int"),
                FIELD(compand, "int"),
                FIELD(tx_talkalaes, "int"),
                FIELD(BtRxState, "int"),
                FIELD(idle_tx, "int"),
                FIELD(nxdn_wn, "int"),
                FIELD(NxdnRpga, "int"),
                FIELD(nxdnSqCon, "int"),
                FIELD(NxdnTxBusy, "int"),
                FIELD(NxDnPttId, "int"),
                FIELD(EnRan, "int"),
                FIELD(DeRan, "int"),
                FIELD(NxdnEncry, "int"),
                FIELD(NxdnGroupId, "int"),
                FIELD(NxdnIdNum, "int"),
                FIELD(NxdnStateNum, "int"),
                FIELD(TXCC, "int")}));
    }
    out.push_back(MemberTable<ChannelData, &ChannelData::ID, &ChannelData::ScanList2>(
        "channel_ScanList2", "channelid", "int", "ScanList2", "int"));
    {
        using Row = zones;
        out.push_back(MakeTable<Row>("zones", {
                FIELD(ID, "Integer"),
                FIELD(Valid, "Integer"),
                FIELD(CurWorkCH, "Integer"),
                FIELD(CurWorkCH_Sub, "Integer"),
                FIELD(CH_Count, "Integer"),
                FIELD(ZoneName, "varchar(16)"),
                FIELD(hide, "int"),
                FIELD(count, "Integer")}));
    }
    out.push_back(MemberTable<zones, &zones::ID, &zones::CH_Index>("zoness", "zoneId", "integer",
                                                                   "CH_Index", "Integer"));
    out.push_back(MemberTable<zones, &zones::ID, &zones::roam_ch>("zones_roam_ch", "zoneId",
                                                                  "integer", "roam_ch", "Integer"));
    {
        using Row = ScanList;
        out.push_back(MakeTable<Row>("ScanList", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Name, "varcahr(50)"),
                FIELD(Reserved_Name, "varchar(1)")}));
    }
    {
        using Row = ScanList;
        out.push_back(MakeTable<Row>("ScanList_ScanSetting", {
                CALC("ScanList_id", "int", r.ID),
                FIELD(Scn_Mode, "int"),
                FIELD(Scn_PriorityCh, "int"),
                FIELD(Scn_PriorityCH1, "int"),
                FIELD(Scn_PriorityCH2, "int"),
                FIELD(Scn_RevertCh, "int"),
                FIELD(Scn_LookBackTimeA, "int"),
                FIELD(Scn_LookBackTimeB, "int"),
                FIELD(Scn_DropoutDelay, "int"),
                FIELD(Scn_DwellTime, "int"),
                FIELD(ScanDigiGroupHold, "int"),
                FIELD(ScanDigiPriHold, "int"),
                FIELD(ScanAnaHold, "int")}));
    }
    {
        using Row = ScanList;
        out.push_back(MakeTable<Row>("ScanList_ChannelList2", {
                CALC("ScanList_id", "int", r.ID),
                FIELD(CH_Count, "int")}));
    }
    out.push_back(MemberTable<ScanList, &ScanList::ID, &ScanList::Zone_Index>(
        "ScanList_ChannelList2_Zone_Index", "ScanList_id", "int", "Zone_Index", "int"));
    out.push_back(MemberTable<ScanList, &ScanList::ID, &ScanList::CH_Index>(
        "ScanList_ChannelList2_CH_Index", "ScanList_id", "int", "CH_Index", "int"));
    {
        using Row = Fmdata;
        out.push_back(MakeTable<Row>("Fmdata", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Scan, "int"),
                FIELD(RxFre, "double")}));
    }
    {
        using Row = Wander_Channel;
        out.push_back(MakeTable<Row>("Wander_Channel", {
                FIELD(Valid, "int"),
                FIELD(RX_Freq, "Double"),
                FIELD(TX_Freq, "Double"),
                FIELD(CC, "int"),
                FIELD(Slot, "int"),
                FIELD(WCName, "varchar(50)")}));
    }
    {
        using Row = Cur_RomaZones;
        out.push_back(MakeTable<Row>("Cur_RomaZones", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Name, "varchar(50)"),
                FIELD(RomaCH_Count, "int")}));
    }
    out.push_back(MemberTable<Cur_RomaZones, &Cur_RomaZones::ID, &Cur_RomaZones::RomaCH_Index>(
        "Cur_RomaZonesList", "ID", "int", "RomaCH_Index", "int"));
    {
        using Row = STR_ZONE_BARS;
        out.push_back(MakeTable<Row>("STR_ZONE_BARS", {
                FIELD(OnOff, "int"),
                FIELD(Zone, "int"),
                FIELD(LatiDegree, "int"),
                FIELD(LatiMinInt, "int"),
                FIELD(LatiMinMark, "int"),
                FIELD(LatiKind, "int"),
                FIELD(LongtiDegree, "int"),
                FIELD(LongtiMinInt, "int"),
                FIELD(LongtiMinMark, "int"),
                FIELD(LongtiKind, "int"),
                FIELD(Radius, "int")}));
    }
    {
        using Row = Amdata;
        out.push_back(MakeTable<Row>("AMData", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Scan, "int"),
                FIELD(RxFre, "float"),
                FIELD(Name, "varchar(16)")}));
    }
    {
        using Row = AMZoneDatas;
        out.push_back(MakeTable<Row>("AMZoneDatas", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(CurWorkCH, "int"),
                FIELD(ZoneName, "varchar(16)"),
                FIELD(count, "int"),
                FIELD(count1, "int")}));
    }
    out.push_back(MemberTable<AMZoneDatas, &AMZoneDatas::ID, &AMZoneDatas::CH_Index>(
        "AmChannelList_CH_Index", "AMZone_ID", "int", "CH_Index", "int"));
    out.push_back(MemberTable<AMZoneDatas, &AMZoneDatas::ID, &AMZoneDatas::CH_Scan>(
        "AmChannelList_CH_Scan", "AMZone_ID", "int", "CH_Scan", "int"));
}

} // namespace hrx::appdata
