// The tables of the settings records: master ID, options and programmable keys, extended
// options, tone tips, talker alias and APRS (its arrays one table each, a row per element).

#include "tabledefs.h"

namespace hrx::appdata {

namespace {

// A one-column table of an APRS array, one row per element.
#define APRS_ARRAY(field)                                                                          \
    ElementTable<APRS_Information, &APRS_Information::field>("APRS_Information_" #field, #field,   \
                                                             "int")

Table ToneTipTable(const char* name) {
    using Row = ToneTipRow;
    return MakeTable<Row>(name, {
                FIELD(Freq, "integer"),
                FIELD(Time, "int")});
}

} // namespace

void AddSettingsTables(std::vector<Table>& out) {
    out.push_back(ToneTipTable("ToneTip_S"));
    out.push_back(ToneTipTable("ToneTip_E"));
    out.push_back(ToneTipTable("ToneTip_O"));
    out.push_back(ToneTipTable("ToneTip_A"));
    out.push_back(ToneTipTable("ToneTip_B"));
    {
        using Row = MasterCodeData;
        out.push_back(MakeTable<Row>("MasterCodeData", {
                FIELD(Valid, "Integer"),
                FIELD(Code, "Integer"),
                FIELD(Name, "varchar(26)")}));
    }
    {
        using Row = OptionRow;
        out.push_back(MakeTable<Row>("option", {
                CALC("Beep", "int", r.record.Beep),
                CALC("DSP", "int", r.record.DSP),
                CALC("KeyLock", "int", r.record.KeyLock),
                CALC("AutoPowerOff", "int", r.record.AutoPowerOff),
                CALC("TOT", "int", r.record.TOT),
                CALC("Language", "int", r.record.Language),
                CALC("StartDspSet", "int", r.record.StartDspSet),
                CALC("Password", "int", r.record.Password),
                CALC("Step", "int", r.record.Step),
                CALC("SQL1", "int", r.record.SQL1),
                CALC("SQL2", "int", r.record.SQL2),
                CALC("ScanType", "int", r.record.ScanType),
                CALC("MicLevel", "int", r.record.MicLevel),
                CALC("RMV1", "int", r.record.RMV1),
                CALC("RMV2", "int", r.record.RMV2),
                CALC("STE_Type", "int", r.record.STE_Type),
                CALC("STE_Freq", "int", r.record.STE_Freq),
                CALC("GroupTalkHold", "int", r.record.GroupTalkHold),
                CALC("PersonTalkHold", "int", r.record.PersonTalkHold),
                CALC("PreWave", "int", r.record.PreWave),
                CALC("Preamble", "int", r.record.Preamble),
                CALC("Work_FMCH", "int", r.record.Work_FMCH),
                CALC("FM_VFO", "int", r.record.FM_VFO),
                CALC("Work_Zone1", "int", r.record.Work_Zone1),
                CALC("Work_Zone2", "int", r.record.Work_Zone2),
                CALC("FM_En", "int", r.record.FM_En),
                CALC("Record_En", "int", r.record.Record_En),
                CALC("MonType", "int", r.record.MonType),
                CALC("Lightness", "int", r.record.Lightness),
                CALC("AutoBKLightTime", "int", r.record.AutoBKLightTime),
                CALC("Gps", "int", r.record.Gps),
                CALC("MsgRing", "int", r.record.MsgRing),
                CALC("FreqDis", "int", r.record.FreqDis),
                CALC("FmMon", "int", r.record.FmMon),
                CALC("MainState", "int", r.record.MainState),
                CALC("SubMode", "int", r.record.SubMode),
                CALC("TBST", "int", r.record.TBST),
                CALC("CallRing", "int", r.record.CallRing),
                CALC("TmZone", "int", r.record.TmZone),
                CALC("TalkTips", "int", r.record.TalkTips),
                CALC("OverVoice", "int", r.record.OverVoice),
                CALC("SqOnVoice", "int", r.record.SqOnVoice),
                CALC("IdleWait", "int", r.record.IdleWait),
                CALC("MissCallFilter", "int", r.record.MissCallFilter),
                CALC("Boot_Sound", "int", r.record.Boot_Sound),
                CALC("TalkOverPoint", "int", r.record.TalkOverPoint),
                CALC("MaxVol", "int", r.record.MaxVol),
                CALC("DigiStunKillEn", "int", r.record.DigiStunKillEn),
                CALC("RemoteMoniEn", "int", r.record.RemoteMoniEn),
                CALC("GpsReplyEn", "int", r.record.GpsReplyEn),
                CALC("PfLongTime", "int", r.record.PfLongTime),
                CALC("VolNoteEn", "int", r.record.VolNoteEn),
                CALC("AutoRepeater", "int", r.record.AutoRepeater),
                CALC("DigiMoni", "int", r.record.DigiMoni),
                CALC("DigiMoniCc", "int", r.record.DigiMoniCc),
                CALC("DigiMoniId", "int", r.record.DigiMoniId),
                CALC("DigiMoniSlot", "int", r.record.DigiMoniSlot),
                CALC("LastCallDis", "int", r.record.LastCallDis),
                CALC("AnaHoldTime", "int", r.record.AnaHoldTime),
                CALC("DateDisKind", "int", r.record.DateDisKind),
                CALC("GpsTextUsed", "int", r.record.GpsTextUsed),
                CALC("EnSoundEffect", "int", r.record.EnSoundEffect),
                CALC("VfoScanFreq0", "double", r.record.VfoScanFreq0),
                CALC("VfoScanFreq1", "double", r.record.VfoScanFreq1),
                CALC("VfoScanFreq2", "double", r.record.VfoScanFreq2),
                CALC("VfoScanFreq3", "double", r.record.VfoScanFreq3),
                CALC("UhfAutoRep", "int", r.record.UhfAutoRep),
                CALC("VhfAutoRep", "int", r.record.VhfAutoRep),
                CALC("CurTalkPathHold", "int", r.record.CurTalkPathHold),
                CALC("PriZoneA", "int", r.record.PriZoneA),
                CALC("PriZoneB", "int", r.record.PriZoneB),
                CALC("RecordDelay", "int", r.record.RecordDelay),
                CALC("CallModeDisKind", "int", r.record.CallModeDisKind),
                CALC("BlueToothOn", "int", r.record.BlueToothOn),
                CALC("MicInBlueTooth", "int", r.record.MicInBlueTooth),
                CALC("SpkInBlueTooth", "int", r.record.SpkInBlueTooth),
                CALC("WtRecordNote", "int", r.record.WtRecordNote),
                CALC("MeasurePeriod", "int", r.record.MeasurePeriod),
                CALC("BhtMicGain", "int", r.record.BhtMicGain),
                CALC("BhtSpkGain", "int", r.record.BhtSpkGain),
                CALC("ChanNumDisKind", "int", r.record.ChanNumDisKind),
                CALC("MenuDisWorkContact", "int", r.record.MenuDisWorkContact),
                CALC("WanderPerod", "int", r.record.WanderPerod),
                CALC("Ext_Opt1", "int", r.record.Ext_Opt1),
                CALC("WanderEffectWait", "int", r.record.WanderEffectWait),
                CALC("Ext_Opt2", "int", r.record.Ext_Opt2),
                CALC("Start_Char", "varchar(14)", r.record.Start_Char),
                CALC("Start_Char2", "varchar(14)", r.record.Start_Char2),
                CALC("Password_Char", "varchar(8)", r.record.Password_Char),
                CALC("Scan_Pri_Current", "int", r.record.Scan_Pri_Current),
                CALC("GroupCallS_Ext", "int", r.record.GroupCallS_Ext),
                CALC("Contact_Compression", "int", r.record.Contact_Compression),
                CALC("RX_Contact_Compression", "int", r.record.RX_Contact_Compression),
                CALC("File_Optimization", "int", r.record.File_Optimization),
                CALC("GpsExampleText", "varchar(100)", r.gpsExampleText),
                CALC("PowerSave", "int", r.record.PowerSave),
                CALC("VOX", "int", r.record.VOX),
                CALC("VOX_Delay", "int", r.record.VOX_Delay),
                CALC("FailAlarm", "int", r.record.FailAlarm),
                CALC("VoxHeadset", "int", r.record.VoxHeadset),
                CALC("Voice_Note", "int", r.record.Voice_Note),
                CALC("ContactOutSetEn", "int", r.record.ContactOutSetEn),
                CALC("AprsUpDate", "int", r.record.AprsUpDate),
                CALC("AprsTxFreq", "float", r.record.AprsTxFreq),
                CALC("ManDownWait", "int", r.record.ManDownWait),
                CALC("MsgOacsuSet", "int", r.record.MsgOacsuSet),
                CALC("EarMaxVol", "int", r.record.EarMaxVol)}));
    }
    {
        using Row = option_key;
        out.push_back(MakeTable<Row>("option_key", {
                FIELD(pf, "integer")}));
    }
    {
        using Row = Optional_Ex;
        out.push_back(MakeTable<Row>("Optional_Ex", {
                FIELD(AutoRepFreq0, "double"),
                FIELD(AutoRepFreq1, "double"),
                FIELD(AutoRepFreq2, "double"),
                FIELD(AutoRepFreq3, "double"),
                FIELD(AutoRepeaterB, "int"),
                FIELD(BookOwnId, "int"),
                FIELD(StartChUse, "int"),
                FIELD(StartZone1, "int"),
                FIELD(StartZone2, "int"),
                FIELD(StartCurChan1, "int"),
                FIELD(StartCurChan2, "int"),
                FIELD(CurRoamZone, "int"),
                FIELD(BsModeCheck, "int"),
                FIELD(TimeBsCheck, "int"),
                FIELD(BsCheckTimes, "int"),
                FIELD(FixRomanStartOp, "int"),
                FIELD(TxDimWait, "int"),
                FIELD(DiviDisEn, "int"),
                FIELD(LastHeardChanSet, "int"),
                FIELD(ChanNameColour, "int"),
                FIELD(OutRepNote, "int"),
                FIELD(RxDimWait, "int"),
                FIELD(TimeRoamOn, "int"),
                FIELD(OutNoteTimes, "int"),
                FIELD(BhtHoldTime, "int"),
                FIELD(BhtPttHold, "int"),
                FIELD(PttSleepTime, "int"),
                FIELD(CurWxChan, "int"),
                FIELD(GpsMode, "int"),
                FIELD(DialGroupHold, "int"),
                FIELD(DialPrivateHold, "int"),
                FIELD(ChanNameColourB, "int"),
                FIELD(WorkCharDisColour, "int"),
                FIELD(DigiEmgKind, "int"),
                FIELD(comVersion, ""),
                FIELD(bkpic, "int"),
                FIELD(TotPreEn, "int"),
                FIELD(BhtHoldDelay, "int"),
                FIELD(SteTime, "int"),
                FIELD(ZoneNameColourA, "int"),
                FIELD(ZoneNameColourB, "int"),
                FIELD(ApoKind, "int"),
                FIELD(SmsFormat, "int"),
                FIELD(AmChanVfo, "int"),
                FIELD(CurAmChan, "int"),
                FIELD(AmOffset, "int"),
                FIELD(AmSqLevel, "int"),
                FIELD(ChanDisCtr, "int"),
                FIELD(AnaSqOnVoice, "int"),
                FIELD(DateDisFormat, "int"),
                FIELD(AnaMic, "int"),
                FIELD(ZoneBarsEn, "int"),
                FIELD(RepCcLimit, "int"),
                FIELD(RepSlotPathA, "int"),
                FIELD(RepSlotPathB, "int"),
                FIELD(VcallRpheader, "int"),
                FIELD(SateLocalKind, "int"),
                FIELD(SateTxPower, "int"),
                FIELD(SateAnaSql, "int"),
                FIELD(SateAosLimit, "int"),
                FIELD(RoamEffectChanDis, "int"),
                FIELD(FixTimeMute, "int"),
                FIELD(StartTestGps, "int"),
                FIELD(StartResetEn, "int"),
                FIELD(WxAlarmSign, "int"),
                FIELD(UhfAutoRep2, "int"),
                FIELD(VhfAutoRep2, "int"),
                FIELD(CurUhfAutoRep, "int"),
                FIELD(CurVhfAutoRep, "int"),
                FIELD(CallSignColour, "int"),
                FIELD(AutoRepMinFreqV2, "int"),
                FIELD(AutoRepMaxFreqV2, "int"),
                FIELD(AutoRepMinFreqU2, "int"),
                FIELD(autoRepMaxFreqU2, "int"),
                FIELD(TxAgcCon, "int"),
                FIELD(RepMode, "int"),
                FIELD(ToneDecPath, "int"),
                FIELD(DcsSte, "int"),
                FIELD(Drc, "int"),
                FIELD(DmrRasEn, "int"),
                FIELD(RxNr, "int"),
                FIELD(TxNr, "int"),
                FIELD(NightMode, "int"),
                FIELD(BtNrBefore, "int"),
                FIELD(BtNrAfter, "int"),
                FIELD(DigiProtocal, "int"),
                FIELD(NxdnMic, "int"),
                FIELD(ResetDigiProtocal, "int"),
                FIELD(VolType, "int"),
                FIELD(MinVolData, "int"),
                FIELD(WxMoni, "int"),
                FIELD(WxScan, "int"),
                FIELD(isNXDN, "int"),
                FIELD(AmFreqStep, "int"),
                FIELD(RepIdLimit, "int"),
                FIELD(SubSpkInTx, "int"),
                FIELD(SimpRepter, "int"),
                FIELD(SimpRepterVoiceEn, "int"),
                FIELD(SimpRepterSlot, "int")}));
    }
    {
        using Row = Talk_Alias;
        out.push_back(MakeTable<Row>("Talk_Alias", {
                FIELD(SctTxTalkAliasEn, "int"),
                FIELD(SctTxTalkAliasKind, "int"),
                FIELD(ExTxTalkAliasName, "varchar(27)"),
                FIELD(SctRxTalkAliasDis, "int"),
                FIELD(SctTalkAliasForm, "int")}));
    }
    {
        using Row = APRS_Information;
        out.push_back(MakeTable<Row>("APRS_Information", {
                FIELD(AprsUpDate, "int"),
                FIELD(AprsTxFreq, "double"),
                FIELD(AprsTxDelay, "int"),
                FIELD(AprsTxCdt, "int"),
                FIELD(AprsCtc, "int"),
                FIELD(AprsDcs, "int"),
                FIELD(AprsTxSpace, "int"),
                FIELD(AprsFixTime, "int"),
                FIELD(AprsBeep, "int"),
                FIELD(FixPoinsion, "int"),
                FIELD(LatiDegree, "int"),
                FIELD(LatiMinInt, "int"),
                FIELD(LatiMinMark, "int"),
                FIELD(LatiKind, "int"),
                FIELD(LongtiDegree, "int"),
                FIELD(LongtiMinInt, "int"),
                FIELD(LongtiMinMark, "int"),
                FIELD(LongtiKind, "int"),
                FIELD(DestAdd, "varcahr(6)"),
                FIELD(DestId, "int"),
                FIELD(SourceAdd, "varcahr(6)"),
                FIELD(SourceId, "int"),
                FIELD(GateAdd, "varchar(20)"),
                FIELD(GpsTable, "varchar(1)"),
                FIELD(GpsIcon, "varchar(1)"),
                FIELD(AprsTxText, "varchar(60)"),
                FIELD(AprsTxPower, "int"),
                FIELD(AprsPrewave, "int"),
                FIELD(AprsUpKind, "int"),
                FIELD(DigiAprsUpDate, "int"),
                FIELD(DigiUpNum, "int"),
                FIELD(DigiUpId, "long"),
                FIELD(DigiUpAttr, "int"),
                FIELD(AprsRoamSet, "int"),
                FIELD(AprsBsEnWait, "int"),
                FIELD(AnaAprsIdCheck, "int"),
                FIELD(GateAdd1, "varchar(36)"),
                FIELD(AprsDisTime, "int"),
                FIELD(AprsHighData, "int"),
                FIELD(AprsRecFilter_bit_0, "int"),
                FIELD(AprsRecFilter_bit_1, "int"),
                FIELD(AprsRecFilter_bit_2, "int"),
                FIELD(AprsRecFilter_bit_3, "int"),
                FIELD(AprsRecFilter_bit_4, "int"),
                FIELD(AprsRecFilter_bit_5, "int"),
                FIELD(AprsRecFilter_bit_6, "int"),
                FIELD(AprsRecFilter_bit_7, "int"),
                FIELD(AprsRecFilter_bit_8, "int"),
                FIELD(AnaAprsTxWn, "int"),
                FIELD(highunit, "int"),
                FIELD(AprsPassAll, "int")}));
    }
    out.push_back(APRS_ARRAY(DigiAprsSlot));
    out.push_back(APRS_ARRAY(DigiUpChan));
    out.push_back(APRS_ARRAY(DigiUpId1));
    out.push_back(APRS_ARRAY(DigiUpAttr1));
    {
        using Row = Slot<APRS_Information>;
        out.push_back(MakeTable<Row>("APRS_Information_ANA_APRS", {
                CALC("RecAllow", "int", r.parent.ANA_APRS[r.slot].RecAllow),
                CALC("ID", "varchar(6)", r.parent.ANA_APRS[r.slot].ID),
                CALC("SSID", "int", r.parent.ANA_APRS[r.slot].SSID)}));
    }
    out.push_back(ElementTable<APRS_Information, &APRS_Information::ANA_AprsTxFreq1>(
        "APRS_Information_ANA_AprsTxFreq1", "AprsTxFreq1", "float"));
    out.push_back(APRS_ARRAY(LatiDegree_1));
    out.push_back(APRS_ARRAY(LatiDegree_2));
    out.push_back(APRS_ARRAY(LatiMinInt_1));
    out.push_back(APRS_ARRAY(LatiMinInt_2));
    out.push_back(APRS_ARRAY(LatiMinMark_1));
    out.push_back(APRS_ARRAY(LatiMinMark_2));
    out.push_back(APRS_ARRAY(LatiKind_1));
    out.push_back(APRS_ARRAY(LatiKind_2));
    out.push_back(APRS_ARRAY(LongtiDegree_1));
    out.push_back(APRS_ARRAY(LongtiDegree_2));
    out.push_back(APRS_ARRAY(LongtiMinInt_1));
    out.push_back(APRS_ARRAY(LongtiMinInt_2));
    out.push_back(APRS_ARRAY(LongtiMinMark_1));
    out.push_back(APRS_ARRAY(LongtiMinMark_2));
    out.push_back(APRS_ARRAY(LongtiKind_1));
    out.push_back(APRS_ARRAY(LongtiKind_2));
}

#undef APRS_ARRAY // the files of the library are compiled together

} // namespace hrx::appdata
