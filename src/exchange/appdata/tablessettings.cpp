// The tables of the settings records: options and programmable keys, extended options, tone
// tips, master ID, talker alias and APRS (its arrays one table each, a row per element).

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// A tone tip: its notes in order, a row each.
template <class In> TableDescription ToneTipFile(int created, const char* name, In in) {
    using Row = ToneTipRow;
    return {.created = created,
            .file = QString::fromLatin1(name) + u".json"_s,
            .filler = Filler::ToneTips,
            .exportBar = 43,
            .rows = EachRecord(in),
            .read = InOrder(u"Freq", Counter::Own).passOverNoJson(),
            .table = MakeTable<Row>(name, {HRX_FIELD(Freq, "integer"), HRX_FIELD(Time, "int")})};
}

// The option record and the GPS example text, which the table carries although the record
// does not.
Rows OptionRows() {
    return {[](TableInserter& rows, const Codeplug& cp, const std::function<void()>&) {
                rows.insert(OptionRow{cp.CodeplugSettings.option, cp.GpsExampleText});
            },
            [](Codeplug& cp, int, int, const Table& t, int c, const QString& v) {
                OptionRef row{cp.CodeplugSettings.option, cp.GpsExampleText};
                return t.store(c, row, v);
            }};
}

// A one-column table of an APRS array, a row per element, read back in line order.
template <auto Array>
TableDescription AprsArray(int created, const char* name, const char* column, const char* type) {
    using enum Counter;
    return {.created = created,
            .file = QString::fromLatin1(name) + u".json"_s,
            .filler = Filler::Aprs,
            .exportBar = 46,
            .rows =
                ElementsOf(HRX_IN(cp.APRS_Information), int((APRS_Information{}.*Array).size())),
            .read = InOrder(QString::fromLatin1(column), Own).passOverNoJson(),
            .table = ElementTable<APRS_Information, Array>(name, column, type)};
}

#define HRX_APRS_ARRAY(field, created)                                                             \
    AprsArray<&APRS_Information::field>(created, "APRS_Information_" #field, #field, "int")

} // namespace

void AddSettingsTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = OptionRow;
        out.push_back(
            {.created = 6,
             .file = u"option.json"_s,
             .filler = Filler::Option,
             .exportBar = 42,
             .rows = OptionRows(),
             .read = Single().barAt(42),
             .table = MakeTable<Row>(
                 "option",
                 {HRX_CALC("Beep", "int", r.record.Beep),
                  HRX_CALC("DSP", "int", r.record.DSP),
                  HRX_CALC("KeyLock", "int", r.record.KeyLock),
                  HRX_CALC("AutoPowerOff", "int", r.record.AutoPowerOff),
                  HRX_CALC("TOT", "int", r.record.TOT),
                  HRX_CALC("Language", "int", r.record.Language),
                  HRX_CALC("StartDspSet", "int", r.record.StartDspSet),
                  HRX_CALC("Password", "int", r.record.Password),
                  HRX_CALC("Step", "int", r.record.Step),
                  HRX_CALC("SQL1", "int", r.record.SQL1),
                  HRX_CALC("SQL2", "int", r.record.SQL2),
                  HRX_CALC("ScanType", "int", r.record.ScanType),
                  HRX_CALC("MicLevel", "int", r.record.MicLevel),
                  HRX_CALC("RMV1", "int", r.record.RMV1),
                  HRX_CALC("RMV2", "int", r.record.RMV2),
                  HRX_CALC("STE_Type", "int", r.record.STE_Type),
                  HRX_CALC("STE_Freq", "int", r.record.STE_Freq),
                  HRX_CALC("GroupTalkHold", "int", r.record.GroupTalkHold),
                  HRX_CALC("PersonTalkHold", "int", r.record.PersonTalkHold),
                  HRX_CALC("PreWave", "int", r.record.PreWave),
                  HRX_CALC("Preamble", "int", r.record.Preamble),
                  HRX_CALC("Work_FMCH", "int", r.record.Work_FMCH),
                  HRX_CALC("FM_VFO", "int", r.record.FM_VFO),
                  HRX_CALC("Work_Zone1", "int", r.record.Work_Zone1),
                  HRX_CALC("Work_Zone2", "int", r.record.Work_Zone2),
                  HRX_CALC("FM_En", "int", r.record.FM_En),
                  HRX_CALC("Record_En", "int", r.record.Record_En),
                  HRX_CALC("MonType", "int", r.record.MonType),
                  HRX_CALC("Lightness", "int", r.record.Lightness),
                  HRX_CALC("AutoBKLightTime", "int", r.record.AutoBKLightTime),
                  HRX_CALC("Gps", "int", r.record.Gps),
                  HRX_CALC("MsgRing", "int", r.record.MsgRing),
                  HRX_CALC("FreqDis", "int", r.record.FreqDis),
                  HRX_CALC("FmMon", "int", r.record.FmMon),
                  HRX_CALC("MainState", "int", r.record.MainState),
                  HRX_CALC("SubMode", "int", r.record.SubMode),
                  HRX_CALC("TBST", "int", r.record.TBST),
                  HRX_CALC("CallRing", "int", r.record.CallRing),
                  HRX_CALC("TmZone", "int", r.record.TmZone),
                  HRX_CALC("TalkTips", "int", r.record.TalkTips),
                  HRX_CALC("OverVoice", "int", r.record.OverVoice),
                  HRX_CALC("SqOnVoice", "int", r.record.SqOnVoice),
                  HRX_CALC("IdleWait", "int", r.record.IdleWait),
                  HRX_CALC("MissCallFilter", "int", r.record.MissCallFilter),
                  HRX_CALC("Boot_Sound", "int", r.record.Boot_Sound),
                  HRX_CALC("TalkOverPoint", "int", r.record.TalkOverPoint),
                  HRX_CALC("MaxVol", "int", r.record.MaxVol),
                  HRX_CALC("DigiStunKillEn", "int", r.record.DigiStunKillEn),
                  HRX_CALC("RemoteMoniEn", "int", r.record.RemoteMoniEn),
                  HRX_CALC("GpsReplyEn", "int", r.record.GpsReplyEn),
                  HRX_CALC("PfLongTime", "int", r.record.PfLongTime),
                  HRX_CALC("VolNoteEn", "int", r.record.VolNoteEn),
                  HRX_CALC("AutoRepeater", "int", r.record.AutoRepeater),
                  HRX_CALC("DigiMoni", "int", r.record.DigiMoni),
                  HRX_CALC("DigiMoniCc", "int", r.record.DigiMoniCc),
                  HRX_CALC("DigiMoniId", "int", r.record.DigiMoniId),
                  HRX_CALC("DigiMoniSlot", "int", r.record.DigiMoniSlot),
                  HRX_CALC("LastCallDis", "int", r.record.LastCallDis),
                  HRX_CALC("AnaHoldTime", "int", r.record.AnaHoldTime),
                  HRX_CALC("DateDisKind", "int", r.record.DateDisKind),
                  HRX_CALC("GpsTextUsed", "int", r.record.GpsTextUsed),
                  HRX_CALC("EnSoundEffect", "int", r.record.EnSoundEffect),
                  HRX_CALC("VfoScanFreq0", "double", r.record.VfoScanFreq0),
                  HRX_CALC("VfoScanFreq1", "double", r.record.VfoScanFreq1),
                  HRX_CALC("VfoScanFreq2", "double", r.record.VfoScanFreq2),
                  HRX_CALC("VfoScanFreq3", "double", r.record.VfoScanFreq3),
                  HRX_CALC("UhfAutoRep", "int", r.record.UhfAutoRep),
                  HRX_CALC("VhfAutoRep", "int", r.record.VhfAutoRep),
                  HRX_CALC("CurTalkPathHold", "int", r.record.CurTalkPathHold),
                  HRX_CALC("PriZoneA", "int", r.record.PriZoneA),
                  HRX_CALC("PriZoneB", "int", r.record.PriZoneB),
                  HRX_CALC("RecordDelay", "int", r.record.RecordDelay),
                  HRX_CALC("CallModeDisKind", "int", r.record.CallModeDisKind),
                  HRX_CALC("BlueToothOn", "int", r.record.BlueToothOn),
                  HRX_CALC("MicInBlueTooth", "int", r.record.MicInBlueTooth),
                  HRX_CALC("SpkInBlueTooth", "int", r.record.SpkInBlueTooth),
                  HRX_CALC("WtRecordNote", "int", r.record.WtRecordNote),
                  HRX_CALC("MeasurePeriod", "int", r.record.MeasurePeriod),
                  HRX_CALC("BhtMicGain", "int", r.record.BhtMicGain),
                  HRX_CALC("BhtSpkGain", "int", r.record.BhtSpkGain),
                  HRX_CALC("ChanNumDisKind", "int", r.record.ChanNumDisKind),
                  HRX_CALC("MenuDisWorkContact", "int", r.record.MenuDisWorkContact),
                  HRX_CALC("WanderPerod", "int", r.record.WanderPerod),
                  HRX_CALC("Ext_Opt1", "int", r.record.Ext_Opt1),
                  HRX_CALC("WanderEffectWait", "int", r.record.WanderEffectWait),
                  HRX_CALC("Ext_Opt2", "int", r.record.Ext_Opt2),
                  HRX_CALC("Start_Char", "varchar(14)", r.record.Start_Char),
                  HRX_CALC("Start_Char2", "varchar(14)", r.record.Start_Char2),
                  HRX_CALC("Password_Char", "varchar(8)", r.record.Password_Char),
                  HRX_CALC("Scan_Pri_Current", "int", r.record.Scan_Pri_Current),
                  HRX_CALC("GroupCallS_Ext", "int", r.record.GroupCallS_Ext),
                  HRX_CALC("Contact_Compression", "int", r.record.Contact_Compression),
                  HRX_CALC("RX_Contact_Compression", "int", r.record.RX_Contact_Compression),
                  HRX_CALC("File_Optimization", "int", r.record.File_Optimization),
                  HRX_CALC("GpsExampleText", "varchar(100)", r.gpsExampleText),
                  HRX_CALC("PowerSave", "int", r.record.PowerSave),
                  HRX_CALC("VOX", "int", r.record.VOX),
                  HRX_CALC("VOX_Delay", "int", r.record.VOX_Delay),
                  HRX_CALC("FailAlarm", "int", r.record.FailAlarm),
                  HRX_CALC("VoxHeadset", "int", r.record.VoxHeadset),
                  HRX_CALC("Voice_Note", "int", r.record.Voice_Note),
                  HRX_CALC("ContactOutSetEn", "int", r.record.ContactOutSetEn),
                  HRX_CALC("AprsUpDate", "int", r.record.AprsUpDate),
                  HRX_CALC("AprsTxFreq", "float", r.record.AprsTxFreq),
                  HRX_CALC("ManDownWait", "int", r.record.ManDownWait),
                  HRX_CALC("MsgOacsuSet", "int", r.record.MsgOacsuSet),
                  HRX_CALC("EarMaxVol", "int", r.record.EarMaxVol)})});
    }
    {
        using Row = Optional_Ex;
        out.push_back({.created = 8,
                       .file = u"Cur_Opt_Ex.json"_s,
                       .filler = Filler::OptionalEx,
                       .exportBar = 43,
                       .rows = OneRecord(HRX_IN(cp.Optional_Ex)),
                       .read = Single().refusesBadValues(),
                       .table = MakeTable<Row>("Optional_Ex", {HRX_FIELD(AutoRepFreq0, "double"),
                                                               HRX_FIELD(AutoRepFreq1, "double"),
                                                               HRX_FIELD(AutoRepFreq2, "double"),
                                                               HRX_FIELD(AutoRepFreq3, "double"),
                                                               HRX_FIELD(AutoRepeaterB, "int"),
                                                               HRX_FIELD(BookOwnId, "int"),
                                                               HRX_FIELD(StartChUse, "int"),
                                                               HRX_FIELD(StartZone1, "int"),
                                                               HRX_FIELD(StartZone2, "int"),
                                                               HRX_FIELD(StartCurChan1, "int"),
                                                               HRX_FIELD(StartCurChan2, "int"),
                                                               HRX_FIELD(CurRoamZone, "int"),
                                                               HRX_FIELD(BsModeCheck, "int"),
                                                               HRX_FIELD(TimeBsCheck, "int"),
                                                               HRX_FIELD(BsCheckTimes, "int"),
                                                               HRX_FIELD(FixRomanStartOp, "int"),
                                                               HRX_FIELD(TxDimWait, "int"),
                                                               HRX_FIELD(DiviDisEn, "int"),
                                                               HRX_FIELD(LastHeardChanSet, "int"),
                                                               HRX_FIELD(ChanNameColour, "int"),
                                                               HRX_FIELD(OutRepNote, "int"),
                                                               HRX_FIELD(RxDimWait, "int"),
                                                               HRX_FIELD(TimeRoamOn, "int"),
                                                               HRX_FIELD(OutNoteTimes, "int"),
                                                               HRX_FIELD(BhtHoldTime, "int"),
                                                               HRX_FIELD(BhtPttHold, "int"),
                                                               HRX_FIELD(PttSleepTime, "int"),
                                                               HRX_FIELD(CurWxChan, "int"),
                                                               HRX_FIELD(GpsMode, "int"),
                                                               HRX_FIELD(DialGroupHold, "int"),
                                                               HRX_FIELD(DialPrivateHold, "int"),
                                                               HRX_FIELD(ChanNameColourB, "int"),
                                                               HRX_FIELD(WorkCharDisColour, "int"),
                                                               HRX_FIELD(DigiEmgKind, "int"),
                                                               HRX_FIELD(comVersion, ""),
                                                               HRX_FIELD(bkpic, "int"),
                                                               HRX_FIELD(TotPreEn, "int"),
                                                               HRX_FIELD(BhtHoldDelay, "int"),
                                                               HRX_FIELD(SteTime, "int"),
                                                               HRX_FIELD(ZoneNameColourA, "int"),
                                                               HRX_FIELD(ZoneNameColourB, "int"),
                                                               HRX_FIELD(ApoKind, "int"),
                                                               HRX_FIELD(SmsFormat, "int"),
                                                               HRX_FIELD(AmChanVfo, "int"),
                                                               HRX_FIELD(CurAmChan, "int"),
                                                               HRX_FIELD(AmOffset, "int"),
                                                               HRX_FIELD(AmSqLevel, "int"),
                                                               HRX_FIELD(ChanDisCtr, "int"),
                                                               HRX_FIELD(AnaSqOnVoice, "int"),
                                                               HRX_FIELD(DateDisFormat, "int"),
                                                               HRX_FIELD(AnaMic, "int"),
                                                               HRX_FIELD(ZoneBarsEn, "int"),
                                                               HRX_FIELD(RepCcLimit, "int"),
                                                               HRX_FIELD(RepSlotPathA, "int"),
                                                               HRX_FIELD(RepSlotPathB, "int"),
                                                               HRX_FIELD(VcallRpheader, "int"),
                                                               HRX_FIELD(SateLocalKind, "int"),
                                                               HRX_FIELD(SateTxPower, "int"),
                                                               HRX_FIELD(SateAnaSql, "int"),
                                                               HRX_FIELD(SateAosLimit, "int"),
                                                               HRX_FIELD(RoamEffectChanDis, "int"),
                                                               HRX_FIELD(FixTimeMute, "int"),
                                                               HRX_FIELD(StartTestGps, "int"),
                                                               HRX_FIELD(StartResetEn, "int"),
                                                               HRX_FIELD(WxAlarmSign, "int"),
                                                               HRX_FIELD(UhfAutoRep2, "int"),
                                                               HRX_FIELD(VhfAutoRep2, "int"),
                                                               HRX_FIELD(CurUhfAutoRep, "int"),
                                                               HRX_FIELD(CurVhfAutoRep, "int"),
                                                               HRX_FIELD(CallSignColour, "int"),
                                                               HRX_FIELD(AutoRepMinFreqV2, "int"),
                                                               HRX_FIELD(AutoRepMaxFreqV2, "int"),
                                                               HRX_FIELD(AutoRepMinFreqU2, "int"),
                                                               HRX_FIELD(autoRepMaxFreqU2, "int"),
                                                               HRX_FIELD(TxAgcCon, "int"),
                                                               HRX_FIELD(RepMode, "int"),
                                                               HRX_FIELD(ToneDecPath, "int"),
                                                               HRX_FIELD(DcsSte, "int"),
                                                               HRX_FIELD(Drc, "int"),
                                                               HRX_FIELD(DmrRasEn, "int"),
                                                               HRX_FIELD(RxNr, "int"),
                                                               HRX_FIELD(TxNr, "int"),
                                                               HRX_FIELD(NightMode, "int"),
                                                               HRX_FIELD(BtNrBefore, "int"),
                                                               HRX_FIELD(BtNrAfter, "int"),
                                                               HRX_FIELD(DigiProtocal, "int"),
                                                               HRX_FIELD(NxdnMic, "int"),
                                                               HRX_FIELD(ResetDigiProtocal, "int"),
                                                               HRX_FIELD(VolType, "int"),
                                                               HRX_FIELD(MinVolData, "int"),
                                                               HRX_FIELD(WxMoni, "int"),
                                                               HRX_FIELD(WxScan, "int"),
                                                               HRX_FIELD(isNXDN, "int"),
                                                               HRX_FIELD(AmFreqStep, "int"),
                                                               HRX_FIELD(RepIdLimit, "int"),
                                                               HRX_FIELD(SubSpkInTx, "int"),
                                                               HRX_FIELD(SimpRepter, "int"),
                                                               HRX_FIELD(SimpRepterVoiceEn, "int"),
                                                               HRX_FIELD(SimpRepterSlot, "int")})});
    }
    {
        using Row = option_key;
        out.push_back({.created = 7,
                       .file = u"option_key.json"_s,
                       .filler = Filler::Option,
                       .exportBar = 43,
                       .rows = EachRecord(HRX_IN(cp.CodeplugSettings.option.option_key)),
                       .read = InOrder(u"pf", Own).passOverNoJson(),
                       .table = MakeTable<Row>("option_key", {HRX_FIELD(pf, "integer")})});
    }
    out.push_back(ToneTipFile(9, "ToneTip_S", HRX_IN(cp.ToneTip.ToneTip_S)));
    out.push_back(ToneTipFile(10, "ToneTip_E", HRX_IN(cp.ToneTip.ToneTip_E)));
    out.push_back(ToneTipFile(11, "ToneTip_O", HRX_IN(cp.ToneTip.ToneTip_O)));
    out.push_back(ToneTipFile(12, "ToneTip_A", HRX_IN(cp.ToneTip.ToneTip_A)));
    out.push_back(ToneTipFile(13, "ToneTip_B", HRX_IN(cp.ToneTip.ToneTip_B)));
    {
        using Row = MasterCodeData;
        out.push_back(
            {.created = 5,
             .file = u"MasterCodeData.json"_s,
             .filler = Filler::MasterCode,
             .exportBar = 44,
             .rows = OneRecord(HRX_IN(cp.MasterCodeData)),
             .read = Single(),
             .table = MakeTable<Row>("MasterCodeData",
                                     {HRX_FIELD(Valid, "Integer"), HRX_FIELD(Code, "Integer"),
                                      HRX_FIELD(Name, "varchar(26)")})});
    }
    {
        using Row = Talk_Alias;
        out.push_back(
            {.created = 14,
             .file = u"Talk_Alias.json"_s,
             .filler = Filler::TalkAlias,
             .exportBar = 45,
             .rows = OneRecord(HRX_IN(cp.Talk_Alias)),
             .read = Single().barAt(43),
             .table = MakeTable<Row>("Talk_Alias", {HRX_FIELD(SctTxTalkAliasEn, "int"),
                                                    HRX_FIELD(SctTxTalkAliasKind, "int"),
                                                    HRX_FIELD(ExTxTalkAliasName, "varchar(27)"),
                                                    HRX_FIELD(SctRxTalkAliasDis, "int"),
                                                    HRX_FIELD(SctTalkAliasForm, "int")})});
    }
    {
        using Row = APRS_Information;
        out.push_back(
            {.created = 15,
             .file = u"APRS_Information.json"_s,
             .filler = Filler::Aprs,
             .exportBar = 46,
             .rows = OneRecord(HRX_IN(cp.APRS_Information)),
             .read = Single(),
             .table = MakeTable<Row>("APRS_Information", {HRX_FIELD(AprsUpDate, "int"),
                                                          HRX_FIELD(AprsTxFreq, "double"),
                                                          HRX_FIELD(AprsTxDelay, "int"),
                                                          HRX_FIELD(AprsTxCdt, "int"),
                                                          HRX_FIELD(AprsCtc, "int"),
                                                          HRX_FIELD(AprsDcs, "int"),
                                                          HRX_FIELD(AprsTxSpace, "int"),
                                                          HRX_FIELD(AprsFixTime, "int"),
                                                          HRX_FIELD(AprsBeep, "int"),
                                                          HRX_FIELD(FixPoinsion, "int"),
                                                          HRX_FIELD(LatiDegree, "int"),
                                                          HRX_FIELD(LatiMinInt, "int"),
                                                          HRX_FIELD(LatiMinMark, "int"),
                                                          HRX_FIELD(LatiKind, "int"),
                                                          HRX_FIELD(LongtiDegree, "int"),
                                                          HRX_FIELD(LongtiMinInt, "int"),
                                                          HRX_FIELD(LongtiMinMark, "int"),
                                                          HRX_FIELD(LongtiKind, "int"),
                                                          HRX_FIELD(DestAdd, "varcahr(6)"),
                                                          HRX_FIELD(DestId, "int"),
                                                          HRX_FIELD(SourceAdd, "varcahr(6)"),
                                                          HRX_FIELD(SourceId, "int"),
                                                          HRX_FIELD(GateAdd, "varchar(20)"),
                                                          HRX_FIELD(GpsTable, "varchar(1)"),
                                                          HRX_FIELD(GpsIcon, "varchar(1)"),
                                                          HRX_FIELD(AprsTxText, "varchar(60)"),
                                                          HRX_FIELD(AprsTxPower, "int"),
                                                          HRX_FIELD(AprsPrewave, "int"),
                                                          HRX_FIELD(AprsUpKind, "int"),
                                                          HRX_FIELD(DigiAprsUpDate, "int"),
                                                          HRX_FIELD(DigiUpNum, "int"),
                                                          HRX_FIELD(DigiUpId, "long"),
                                                          HRX_FIELD(DigiUpAttr, "int"),
                                                          HRX_FIELD(AprsRoamSet, "int"),
                                                          HRX_FIELD(AprsBsEnWait, "int"),
                                                          HRX_FIELD(AnaAprsIdCheck, "int"),
                                                          HRX_FIELD(GateAdd1, "varchar(36)"),
                                                          HRX_FIELD(AprsDisTime, "int"),
                                                          HRX_FIELD(AprsHighData, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_0, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_1, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_2, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_3, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_4, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_5, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_6, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_7, "int"),
                                                          HRX_FIELD(AprsRecFilter_bit_8, "int"),
                                                          HRX_FIELD(AnaAprsTxWn, "int"),
                                                          HRX_FIELD(highunit, "int"),
                                                          HRX_FIELD(AprsPassAll, "int")})});
    }
    out.push_back(HRX_APRS_ARRAY(DigiAprsSlot, 16));
    out.push_back(HRX_APRS_ARRAY(DigiUpChan, 17));
    out.push_back(HRX_APRS_ARRAY(DigiUpId1, 18));
    out.push_back(HRX_APRS_ARRAY(DigiUpAttr1, 19));
    {
        using Row = Slot<APRS_Information>;
        out.push_back({.created = 20,
                       .file = u"APRS_Information_ANA_APRS.json"_s,
                       .filler = Filler::Aprs,
                       .exportBar = 46,
                       .rows = ElementsOf(HRX_IN(cp.APRS_Information),
                                          int(APRS_Information{}.ANA_APRS.size())),
                       .read = InOrder(u"RecAllow", Own).passOverNoJson(),
                       .table = MakeTable<Row>(
                           "APRS_Information_ANA_APRS",
                           {HRX_CALC("RecAllow", "int", r.parent.ANA_APRS[r.slot].RecAllow),
                            HRX_CALC("ID", "varchar(6)", r.parent.ANA_APRS[r.slot].ID),
                            HRX_CALC("SSID", "int", r.parent.ANA_APRS[r.slot].SSID)})});
    }
    out.push_back(AprsArray<&APRS_Information::ANA_AprsTxFreq1>(
        21, "APRS_Information_ANA_AprsTxFreq1", "AprsTxFreq1", "float"));
    out.push_back(HRX_APRS_ARRAY(LatiDegree_1, 22));
    out.push_back(HRX_APRS_ARRAY(LatiDegree_2, 23));
    out.push_back(HRX_APRS_ARRAY(LatiMinInt_1, 24));
    out.push_back(HRX_APRS_ARRAY(LatiMinInt_2, 25));
    out.push_back(HRX_APRS_ARRAY(LatiMinMark_1, 26));
    out.push_back(HRX_APRS_ARRAY(LatiMinMark_2, 27));
    out.push_back(HRX_APRS_ARRAY(LatiKind_1, 28));
    out.push_back(HRX_APRS_ARRAY(LatiKind_2, 29));
    out.push_back(HRX_APRS_ARRAY(LongtiDegree_1, 30));
    out.push_back(HRX_APRS_ARRAY(LongtiDegree_2, 31));
    out.push_back(HRX_APRS_ARRAY(LongtiMinInt_1, 32));
    out.push_back(HRX_APRS_ARRAY(LongtiMinInt_2, 33));
    out.push_back(HRX_APRS_ARRAY(LongtiMinMark_1, 34));
    out.push_back(HRX_APRS_ARRAY(LongtiMinMark_2, 35));
    out.push_back(HRX_APRS_ARRAY(LongtiKind_1, 36));
    out.push_back(HRX_APRS_ARRAY(LongtiKind_2, 37));
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_FIELD
#undef HRX_IN
#undef HRX_APRS_ARRAY
