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
    {
        using Row = Slot<ChannelData>;
        out.push_back(MakeTable<Row>("channel_ScanList2", {
                CALC("channelid", "int", r.parent.ID),
                CALC("ScanList2", "int", r.parent.ScanList2[r.slot])}));
    }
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
    {
        using Row = Slot<zones>;
        out.push_back(MakeTable<Row>("zoness", {
                CALC("zoneId", "integer", r.parent.ID),
                CALC("CH_Index", "Integer", r.parent.CH_Index[r.slot])}));
    }
    {
        using Row = Slot<zones>;
        out.push_back(MakeTable<Row>("zones_roam_ch", {
                CALC("zoneId", "integer", r.parent.ID),
                CALC("roam_ch", "Integer", r.parent.roam_ch[r.slot])}));
    }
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
    {
        using Row = Slot<ScanList>;
        out.push_back(MakeTable<Row>("ScanList_ChannelList2_Zone_Index", {
                CALC("ScanList_id", "int", r.parent.ID),
                CALC("Zone_Index", "int", r.parent.Zone_Index[r.slot])}));
    }
    {
        using Row = Slot<ScanList>;
        out.push_back(MakeTable<Row>("ScanList_ChannelList2_CH_Index", {
                CALC("ScanList_id", "int", r.parent.ID),
                CALC("CH_Index", "int", r.parent.CH_Index[r.slot])}));
    }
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
    {
        using Row = Slot<Cur_RomaZones>;
        out.push_back(MakeTable<Row>("Cur_RomaZonesList", {
                CALC("ID", "int", r.parent.ID),
                CALC("RomaCH_Index", "int", r.parent.RomaCH_Index[r.slot])}));
    }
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
    {
        using Row = Slot<AMZoneDatas>;
        out.push_back(MakeTable<Row>("AmChannelList_CH_Index", {
                CALC("AMZone_ID", "int", r.parent.ID),
                CALC("CH_Index", "int", r.parent.CH_Index[r.slot])}));
    }
    {
        using Row = Slot<AMZoneDatas>;
        out.push_back(MakeTable<Row>("AmChannelList_CH_Scan", {
                CALC("AMZone_ID", "int", r.parent.ID),
                CALC("CH_Scan", "int", r.parent.CH_Scan[r.slot])}));
    }
}

} // namespace hrx::appdata
