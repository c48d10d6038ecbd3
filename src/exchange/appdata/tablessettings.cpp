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
    // The one name serves for both file and table, so "ToneTip_S" gives ToneTip_S.json and a table
    // ToneTip_S. In is left to deduction because each caller passes a different path into the
    // codeplug. No filter is set, so a note is not dropped for having a zero frequency or time.
    // The row has no column for its position: the order of the rows is the order of the notes, and
    // moving or removing a row in the file changes which note the later ones belong to.
    return {.created = created,
            .file = QString::fromLatin1(name) + u".json"_s,
            .filler = Filler::ToneTips,
            .exportBar = 43,
            .rows = EachRecord(in),
            .read = Step(u"Freq", Counter::Own).passOverNoJson(),
            .table = MakeTable<Row>(name, {HRX_COLUMN(Freq, "integer"), HRX_COLUMN(Time, "int")})};
}

// The option record and the GPS example text, which the table carries although the record
// does not.
Rows OptionRows() {
    // The two functions are given by position: first the one that fills the table from a codeplug,
    // then the one that stores a single value back into it. Neither captures anything. The
    // codeplug comes in with each call, so the description can be built before there is a codeplug
    // and used for more than one. The unnamed callback is not called, as there is just one row to
    // write.
    return {[](TableInserter& rows, const Codeplug& cp, const std::function<void()>&) {
                // The record and the example text lie in different places of the codeplug, so they
                // are joined here into one row. The column expressions then reach them as r.record
                // and r.gpsExampleText.
                rows.insert(OptionRow{cp.CodeplugSettings.option, cp.GpsExampleText});
            },
            [](Codeplug& cp, int, int, const Table& t, int c, const QString& v) {
                // The counterpart of OptionRow for writing. This object is gone when the function
                // returns, so it has to refer to the codeplug's own record and text; a value
                // stored into copies would be lost. The two unnamed integers are not needed,
                // because the table has a single row and there is no element to choose.
                OptionRef row{cp.CodeplugSettings.option, cp.GpsExampleText};
                // Stores one value at a time: c picks the column and v is its text. The result of
                // store is handed on unchanged, so the caller learns what became of the value.
                return t.store(c, row, v);
            }};
}

// A one-column table of an APRS array, a row per element, read back in line order.
template <auto Array>
TableDescription AprsArray(int created, const char* name, const char* column, const char* type) {
    using enum Counter;
    // Array is a pointer to a member, fixed at compile time, so each array gets its own instance
    // of this template. The number of rows is asked of a default-built APRS_Information, since no
    // codeplug is at hand here; it follows the member's declaration, and lengthening the array
    // there needs no change in this function. The reader and the table are given the same column
    // text, which keeps the two from drifting apart.
    return {.created = created,
            .file = QString::fromLatin1(name) + u".json"_s,
            .filler = Filler::Aprs,
            .exportBar = 46,
            .rows =
                ElementsOf(HRX_IN(cp.APRS_Information), int((APRS_Information{}.*Array).size())),
            .read = Step(QString::fromLatin1(column), Own).passOverNoJson(),
            .table = ElementTable<APRS_Information, Array>(name, column, type)};
}

// Builds the member pointer and all names from one word. HRX_APRS_ARRAY(DigiAprsSlot, 16) becomes
// a call of AprsArray for &APRS_Information::DigiAprsSlot with 16,
// "APRS_Information_DigiAprsSlot", "DigiAprsSlot" and "int", and so the file
// APRS_Information_DigiAprsSlot.json. Renaming the member in the record therefore also renames the
// file, the table and the column, and files exported earlier would no longer carry the expected
// names. The type is fixed to int; an array that needs another type or column name has to call
// AprsArray itself.
#define HRX_APRS_ARRAY(field, created)                                                             \
    AprsArray<&APRS_Information::field>(created, "APRS_Information_" #field, #field, "int")

} // namespace

// Appends the settings tables to out without clearing or sorting it. The created numbers are kept
// apart from the order of the calls, which runs 6, 8, 7, 9 to 13, 5 and then 14 to 37, so moving a
// block does not change its number. There is no codeplug in this function: cp inside HRX_IN and r
// inside HRX_CALC are names the macros supply, and those expressions are evaluated only when a
// table is filled or read. A push_back may move the earlier descriptions, so no reference to one
// may be kept across these calls.
void AddSettingsTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = OptionRow;
        // Every column uses HRX_CALC because the row is a pair and not the record itself: the
        // column name is written as text and the value as an expression. A new option therefore
        // needs its name twice, and the compiler checks only the expression; a slip in the text
        // would give the file another column name. GpsExampleText is the one column taken from
        // outside the record and stands in the middle of the others. The programmable keys are
        // part of the same option record but are left out here, since they are an array and get a
        // table of their own, option_key.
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
        // The file is called Cur_Opt_Ex.json while the table is Optional_Ex, so neither name can
        // be derived from the other. Here the row is the record itself and HRX_COLUMN can take one
        // name for both column and member. That is why the spelling must follow the record
        // exactly, down to the small first letter of autoRepMaxFreqU2 beside AutoRepMaxFreqV2. It
        // is the one table in this function whose reader is set with refusesBadValues; the other
        // single-record tables do not ask for it.
        out.push_back(
            {.created = 8,
             .file = u"Cur_Opt_Ex.json"_s,
             .filler = Filler::OptionalEx,
             .exportBar = 43,
             .rows = OneRecord(HRX_IN(cp.Optional_Ex)),
             .read = Single().refusesBadValues(),
             .table = MakeTable<Row>("Optional_Ex", {HRX_COLUMN(AutoRepFreq0, "double"),
                                                     HRX_COLUMN(AutoRepFreq1, "double"),
                                                     HRX_COLUMN(AutoRepFreq2, "double"),
                                                     HRX_COLUMN(AutoRepFreq3, "double"),
                                                     HRX_COLUMN(AutoRepeaterB, "int"),
                                                     HRX_COLUMN(BookOwnId, "int"),
                                                     HRX_COLUMN(StartChUse, "int"),
                                                     HRX_COLUMN(StartZone1, "int"),
                                                     HRX_COLUMN(StartZone2, "int"),
                                                     HRX_COLUMN(StartCurChan1, "int"),
                                                     HRX_COLUMN(StartCurChan2, "int"),
                                                     HRX_COLUMN(CurRoamZone, "int"),
                                                     HRX_COLUMN(BsModeCheck, "int"),
                                                     HRX_COLUMN(TimeBsCheck, "int"),
                                                     HRX_COLUMN(BsCheckTimes, "int"),
                                                     HRX_COLUMN(FixRomanStartOp, "int"),
                                                     HRX_COLUMN(TxDimWait, "int"),
                                                     HRX_COLUMN(DiviDisEn, "int"),
                                                     HRX_COLUMN(LastHeardChanSet, "int"),
                                                     HRX_COLUMN(ChanNameColour, "int"),
                                                     HRX_COLUMN(OutRepNote, "int"),
                                                     HRX_COLUMN(RxDimWait, "int"),
                                                     HRX_COLUMN(TimeRoamOn, "int"),
                                                     HRX_COLUMN(OutNoteTimes, "int"),
                                                     HRX_COLUMN(BhtHoldTime, "int"),
                                                     HRX_COLUMN(BhtPttHold, "int"),
                                                     HRX_COLUMN(PttSleepTime, "int"),
                                                     HRX_COLUMN(CurWxChan, "int"),
                                                     HRX_COLUMN(GpsMode, "int"),
                                                     HRX_COLUMN(DialGroupHold, "int"),
                                                     HRX_COLUMN(DialPrivateHold, "int"),
                                                     HRX_COLUMN(ChanNameColourB, "int"),
                                                     HRX_COLUMN(WorkCharDisColour, "int"),
                                                     HRX_COLUMN(DigiEmgKind, "int"),
                                                     HRX_COLUMN(comVersion, ""),
                                                     HRX_COLUMN(bkpic, "int"),
                                                     HRX_COLUMN(TotPreEn, "int"),
                                                     HRX_COLUMN(BhtHoldDelay, "int"),
                                                     HRX_COLUMN(SteTime, "int"),
                                                     HRX_COLUMN(ZoneNameColourA, "int"),
                                                     HRX_COLUMN(ZoneNameColourB, "int"),
                                                     HRX_COLUMN(ApoKind, "int"),
                                                     HRX_COLUMN(SmsFormat, "int"),
                                                     HRX_COLUMN(AmChanVfo, "int"),
                                                     HRX_COLUMN(CurAmChan, "int"),
                                                     HRX_COLUMN(AmOffset, "int"),
                                                     HRX_COLUMN(AmSqLevel, "int"),
                                                     HRX_COLUMN(ChanDisCtr, "int"),
                                                     HRX_COLUMN(AnaSqOnVoice, "int"),
                                                     HRX_COLUMN(DateDisFormat, "int"),
                                                     HRX_COLUMN(AnaMic, "int"),
                                                     HRX_COLUMN(ZoneBarsEn, "int"),
                                                     HRX_COLUMN(RepCcLimit, "int"),
                                                     HRX_COLUMN(RepSlotPathA, "int"),
                                                     HRX_COLUMN(RepSlotPathB, "int"),
                                                     HRX_COLUMN(VcallRpheader, "int"),
                                                     HRX_COLUMN(SateLocalKind, "int"),
                                                     HRX_COLUMN(SateTxPower, "int"),
                                                     HRX_COLUMN(SateAnaSql, "int"),
                                                     HRX_COLUMN(SateAosLimit, "int"),
                                                     HRX_COLUMN(RoamEffectChanDis, "int"),
                                                     HRX_COLUMN(FixTimeMute, "int"),
                                                     HRX_COLUMN(StartTestGps, "int"),
                                                     HRX_COLUMN(StartResetEn, "int"),
                                                     HRX_COLUMN(WxAlarmSign, "int"),
                                                     HRX_COLUMN(UhfAutoRep2, "int"),
                                                     HRX_COLUMN(VhfAutoRep2, "int"),
                                                     HRX_COLUMN(CurUhfAutoRep, "int"),
                                                     HRX_COLUMN(CurVhfAutoRep, "int"),
                                                     HRX_COLUMN(CallSignColour, "int"),
                                                     HRX_COLUMN(AutoRepMinFreqV2, "int"),
                                                     HRX_COLUMN(AutoRepMaxFreqV2, "int"),
                                                     HRX_COLUMN(AutoRepMinFreqU2, "int"),
                                                     HRX_COLUMN(autoRepMaxFreqU2, "int"),
                                                     HRX_COLUMN(TxAgcCon, "int"),
                                                     HRX_COLUMN(RepMode, "int"),
                                                     HRX_COLUMN(ToneDecPath, "int"),
                                                     HRX_COLUMN(DcsSte, "int"),
                                                     HRX_COLUMN(Drc, "int"),
                                                     HRX_COLUMN(DmrRasEn, "int"),
                                                     HRX_COLUMN(RxNr, "int"),
                                                     HRX_COLUMN(TxNr, "int"),
                                                     HRX_COLUMN(NightMode, "int"),
                                                     HRX_COLUMN(BtNrBefore, "int"),
                                                     HRX_COLUMN(BtNrAfter, "int"),
                                                     HRX_COLUMN(DigiProtocal, "int"),
                                                     HRX_COLUMN(NxdnMic, "int"),
                                                     HRX_COLUMN(ResetDigiProtocal, "int"),
                                                     HRX_COLUMN(VolType, "int"),
                                                     HRX_COLUMN(MinVolData, "int"),
                                                     HRX_COLUMN(WxMoni, "int"),
                                                     HRX_COLUMN(WxScan, "int"),
                                                     HRX_COLUMN(isNXDN, "int"),
                                                     HRX_COLUMN(AmFreqStep, "int"),
                                                     HRX_COLUMN(RepIdLimit, "int"),
                                                     HRX_COLUMN(SubSpkInTx, "int"),
                                                     HRX_COLUMN(SimpRepter, "int"),
                                                     HRX_COLUMN(SimpRepterVoiceEn, "int"),
                                                     HRX_COLUMN(SimpRepterSlot, "int")})});
    }
    {
        using Row = option_key;
        // The keys are nested inside the option record, which is why the path runs through
        // CodeplugSettings.option and the filler is the same as for the option table. A row holds
        // nothing but pf: which key it belongs to is told by its place among the rows alone. No
        // filter may be added for that reason, as leaving out a key would shift the ones after it
        // on the way back.
        out.push_back({.created = 7,
                       .file = u"option_key.json"_s,
                       .filler = Filler::Option,
                       .exportBar = 43,
                       .rows = EachRecord(HRX_IN(cp.CodeplugSettings.option.option_key)),
                       .read = Step(u"pf", Own).passOverNoJson(),
                       .table = MakeTable<Row>("option_key", {HRX_COLUMN(pf, "integer")})});
    }
    // The five tips have the same columns, Freq and Time, so a file's content does not show which
    // tip it is; only the name does. The text and the codeplug path are given separately in each
    // call and the compiler does not compare them. Mixing them up, say "ToneTip_S" with the path
    // of ToneTip_E, would still build and would put one tip's notes under another's name.
    out.push_back(ToneTipFile(9, "ToneTip_S", HRX_IN(cp.ToneTip.ToneTip_S)));
    out.push_back(ToneTipFile(10, "ToneTip_E", HRX_IN(cp.ToneTip.ToneTip_E)));
    out.push_back(ToneTipFile(11, "ToneTip_O", HRX_IN(cp.ToneTip.ToneTip_O)));
    out.push_back(ToneTipFile(12, "ToneTip_A", HRX_IN(cp.ToneTip.ToneTip_A)));
    out.push_back(ToneTipFile(13, "ToneTip_B", HRX_IN(cp.ToneTip.ToneTip_B)));
    {
        using Row = MasterCodeData;
        // Valid is an ordinary column here and not a condition: without a filter the record is
        // written even when it is marked as not in use, and the mark travels with it. This has the
        // lowest created number of the function, 5, although it is added after the tone tips.
        out.push_back(
            {.created = 5,
             .file = u"MasterCodeData.json"_s,
             .filler = Filler::MasterCode,
             .exportBar = 44,
             .rows = OneRecord(HRX_IN(cp.MasterCodeData)),
             .read = Single(),
             .table = MakeTable<Row>("MasterCodeData",
                                     {HRX_COLUMN(Valid, "Integer"), HRX_COLUMN(Code, "Integer"),
                                      HRX_COLUMN(Name, "varchar(26)")})});
    }
    {
        using Row = Talk_Alias;
        // The progress numbers of the two directions are independent: this table has 45 for the
        // export and 43 for the import. In the option table both happen to be 42, so one must not
        // be taken from the other.
        out.push_back(
            {.created = 14,
             .file = u"Talk_Alias.json"_s,
             .filler = Filler::TalkAlias,
             .exportBar = 45,
             .rows = OneRecord(HRX_IN(cp.Talk_Alias)),
             .read = Single().barAt(43),
             .table = MakeTable<Row>("Talk_Alias", {HRX_COLUMN(SctTxTalkAliasEn, "int"),
                                                    HRX_COLUMN(SctTxTalkAliasKind, "int"),
                                                    HRX_COLUMN(ExTxTalkAliasName, "varchar(27)"),
                                                    HRX_COLUMN(SctRxTalkAliasDis, "int"),
                                                    HRX_COLUMN(SctTalkAliasForm, "int")})});
    }
    {
        using Row = APRS_Information;
        // Holds the single values of the record; its arrays follow as tables 16 to 37, all under
        // the same filler and the same export bar number. AprsUpDate and AprsTxFreq also appear as
        // columns of the option table, but there they are read from the option record. They are
        // separate values in the codeplug, and changing one table does not change the other. The
        // nine AprsRecFilter_bit columns, 0 to 8, are members of their own, so no bit has to be
        // masked out or put together here.
        out.push_back(
            {.created = 15,
             .file = u"APRS_Information.json"_s,
             .filler = Filler::Aprs,
             .exportBar = 46,
             .rows = OneRecord(HRX_IN(cp.APRS_Information)),
             .read = Single(),
             .table = MakeTable<Row>("APRS_Information", {HRX_COLUMN(AprsUpDate, "int"),
                                                          HRX_COLUMN(AprsTxFreq, "double"),
                                                          HRX_COLUMN(AprsTxDelay, "int"),
                                                          HRX_COLUMN(AprsTxCdt, "int"),
                                                          HRX_COLUMN(AprsCtc, "int"),
                                                          HRX_COLUMN(AprsDcs, "int"),
                                                          HRX_COLUMN(AprsTxSpace, "int"),
                                                          HRX_COLUMN(AprsFixTime, "int"),
                                                          HRX_COLUMN(AprsBeep, "int"),
                                                          HRX_COLUMN(FixPoinsion, "int"),
                                                          HRX_COLUMN(LatiDegree, "int"),
                                                          HRX_COLUMN(LatiMinInt, "int"),
                                                          HRX_COLUMN(LatiMinMark, "int"),
                                                          HRX_COLUMN(LatiKind, "int"),
                                                          HRX_COLUMN(LongtiDegree, "int"),
                                                          HRX_COLUMN(LongtiMinInt, "int"),
                                                          HRX_COLUMN(LongtiMinMark, "int"),
                                                          HRX_COLUMN(LongtiKind, "int"),
                                                          HRX_COLUMN(DestAdd, "varcahr(6)"),
                                                          HRX_COLUMN(DestId, "int"),
                                                          HRX_COLUMN(SourceAdd, "varcahr(6)"),
                                                          HRX_COLUMN(SourceId, "int"),
                                                          HRX_COLUMN(GateAdd, "varchar(20)"),
                                                          HRX_COLUMN(GpsTable, "varchar(1)"),
                                                          HRX_COLUMN(GpsIcon, "varchar(1)"),
                                                          HRX_COLUMN(AprsTxText, "varchar(60)"),
                                                          HRX_COLUMN(AprsTxPower, "int"),
                                                          HRX_COLUMN(AprsPrewave, "int"),
                                                          HRX_COLUMN(AprsUpKind, "int"),
                                                          HRX_COLUMN(DigiAprsUpDate, "int"),
                                                          HRX_COLUMN(DigiUpNum, "int"),
                                                          HRX_COLUMN(DigiUpId, "long"),
                                                          HRX_COLUMN(DigiUpAttr, "int"),
                                                          HRX_COLUMN(AprsRoamSet, "int"),
                                                          HRX_COLUMN(AprsBsEnWait, "int"),
                                                          HRX_COLUMN(AnaAprsIdCheck, "int"),
                                                          HRX_COLUMN(GateAdd1, "varchar(36)"),
                                                          HRX_COLUMN(AprsDisTime, "int"),
                                                          HRX_COLUMN(AprsHighData, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_0, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_1, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_2, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_3, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_4, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_5, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_6, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_7, "int"),
                                                          HRX_COLUMN(AprsRecFilter_bit_8, "int"),
                                                          HRX_COLUMN(AnaAprsTxWn, "int"),
                                                          HRX_COLUMN(highunit, "int"),
                                                          HRX_COLUMN(AprsPassAll, "int")})});
    }
    // From here on each array of the record has a table of its own, with one value to a row and no
    // column for the element's number. The rows must stay complete and in order, because they are
    // read back by their place: if the second row were deleted, the third value would come back as
    // the second.
    out.push_back(HRX_APRS_ARRAY(DigiAprsSlot, 16));
    out.push_back(HRX_APRS_ARRAY(DigiUpChan, 17));
    // DigiUpId1 and DigiUpAttr1 are arrays, not to be confused with the single values DigiUpId and
    // DigiUpAttr in the main table. The 1 in the name is all that tells them apart, and a single
    // value would not compile here, since AprsArray asks the member for its size.
    out.push_back(HRX_APRS_ARRAY(DigiUpId1, 18));
    out.push_back(HRX_APRS_ARRAY(DigiUpAttr1, 19));
    {
        using Row = Slot<APRS_Information>;
        // The elements of ANA_APRS are small records with three fields, which the one-column
        // AprsArray cannot express, so the table is written out. A row is a Slot, the whole APRS
        // record together with an element number, and each column looks up its field through
        // r.parent and r.slot. Row 2, counted from 0, thus shows RecAllow, ID and SSID of
        // ANA_APRS[2]. The three columns must use the same r.slot, or a row would mix several
        // elements. As in AprsArray, the number of rows comes from a default-built record.
        out.push_back({.created = 20,
                       .file = u"APRS_Information_ANA_APRS.json"_s,
                       .filler = Filler::Aprs,
                       .exportBar = 46,
                       .rows = ElementsOf(HRX_IN(cp.APRS_Information),
                                          int(APRS_Information{}.ANA_APRS.size())),
                       .read = Step(u"RecAllow", Own).passOverNoJson(),
                       .table = MakeTable<Row>(
                           "APRS_Information_ANA_APRS",
                           {HRX_CALC("RecAllow", "int", r.parent.ANA_APRS[r.slot].RecAllow),
                            HRX_CALC("ID", "varchar(6)", r.parent.ANA_APRS[r.slot].ID),
                            HRX_CALC("SSID", "int", r.parent.ANA_APRS[r.slot].SSID)})});
    }
    // Called without the macro because two things differ from what it would produce: the column is
    // AprsTxFreq1, without the ANA_ that the member, file and table names carry, and the type is
    // float. HRX_APRS_ARRAY would have named the column ANA_AprsTxFreq1 and declared it int.
    out.push_back(AprsArray<&APRS_Information::ANA_AprsTxFreq1>(
        21, "APRS_Information_ANA_AprsTxFreq1", "AprsTxFreq1", "float"));
    // The last sixteen tables repeat the eight position fields of the main table, LatiDegree to
    // LongtiKind, as arrays in a _1 and a _2 form. Their numbers go in pairs, _1 even and _2 odd:
    // LatiDegree has 22 and 23, LatiMinInt 24 and 25, and so on to LongtiKind with 36 and 37. A
    // position is spread over several files, so an edit that moves a row in one of them has to be
    // repeated in the others with the same ending.
    out.push_back(HRX_APRS_ARRAY(LatiDegree_1, 22));
    out.push_back(HRX_APRS_ARRAY(LatiDegree_2, 23));
    out.push_back(HRX_APRS_ARRAY(LatiMinInt_1, 24));
    out.push_back(HRX_APRS_ARRAY(LatiMinInt_2, 25));
    out.push_back(HRX_APRS_ARRAY(LatiMinMark_1, 26));
    out.push_back(HRX_APRS_ARRAY(LatiMinMark_2, 27));
    out.push_back(HRX_APRS_ARRAY(LatiKind_1, 28));
    out.push_back(HRX_APRS_ARRAY(LatiKind_2, 29));
    // The second half mirrors the first, with each number eight higher than its latitude
    // counterpart: LatiDegree_1 is 22 and LongtiDegree_1 is 30, LatiKind_2 is 29 and LongtiKind_2
    // is 37. The names differ by a few letters only, and since the macro takes everything from the
    // member name, a wrong name here would export the same array twice and leave another one out.
    out.push_back(HRX_APRS_ARRAY(LongtiDegree_1, 30));
    out.push_back(HRX_APRS_ARRAY(LongtiDegree_2, 31));
    out.push_back(HRX_APRS_ARRAY(LongtiMinInt_1, 32));
    out.push_back(HRX_APRS_ARRAY(LongtiMinInt_2, 33));
    out.push_back(HRX_APRS_ARRAY(LongtiMinMark_1, 34));
    out.push_back(HRX_APRS_ARRAY(LongtiMinMark_2, 35));
    out.push_back(HRX_APRS_ARRAY(LongtiKind_1, 36));
    // 37 ends the numbers of this function; the memory tables go on from 38, so a further array
    // cannot simply take the next number.
    out.push_back(HRX_APRS_ARRAY(LongtiKind_2, 37));
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_COLUMN
#undef HRX_IN
#undef HRX_APRS_ARRAY
