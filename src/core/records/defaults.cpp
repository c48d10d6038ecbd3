/*
 * Fills a codeplug with its default values: InitCodeplugDefaults runs the initialisers of the
 * lists and settings blocks, and InitAllData then copies the result into the file image. Many
 * lists only receive a record initialiser through setEach, which takes effect when a record is
 * first used, while the settings blocks and a few lists are written at once. Values that depend on
 * the band come from the Band field of the codeplug itself, so that field has to be right before
 * the walk begins. Where a list starts with records in use, its blank state is set up first and
 * those records are written over it.
 */
#include "defaults.h"

#include "codeplug.h"
#include "core/lists/listedit.h"
#include "defaultchannel.h"
#include "programstate.h"
#include "radioinfo.h"
#include "tables.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The limits of the band named in the codeplug's settings header: the defaults of a codeplug
// are those of its own band.
BandLimits LimitsOf(const Codeplug& cp) {
    // No initialiser here sets Band: the caller puts the wanted band into the codeplug beforehand,
    // or the default frequencies follow whatever band it holds.
    return BandLimitsOf(cp.CodeplugSettings.Band);
}

// A text field stored as its text, one NUL and blanks (cut to the field when longer).
template <int N> void SetWithNul(FixedText<N>& field, const QString& text) {
    // In a field of four characters the text "0" is stored as the digit, a NUL and two blanks. A
    // text that fills the field leaves no room for the NUL.
    field.set(text + QChar(u'\0'));
}

// The record initialisers of the lists, given to setEach: a record takes them when it is first
// used, so a new codeplug costs and copies only the records it fills.

void InitGroupLists(FixedList<GCall_List, 250>& list) {
    // GCall_List and NxdnGCall_List have the same record type and length, so one function serves
    // both.
    list.setEach(InitGroupList);
}

// InitZone leaves count and roam_ch as they are; a new zone list needs them reset as well. The -1
// in each roam_ch slot can be no list position, whereas 0 would be one.
void InitZoneWithRoaming(zones& z, std::size_t position) {
    InitZone(z, position);
    z.count = 0;
    z.roam_ch.fill(-1);
}

// setEach hands every initialiser a position. It stays unnamed here because no field of the record
// depends on it, so all fresh keys are alike.
void InitEmergencyKey(EMG_Code32s& e, std::size_t) {
    e.Spare = 0;
    e.key_id = 0;
    e.EMG_Key.set(u"0"_s);
    e.aes_key_num = 0;
}

// Used for both PrivateContacts and PrivateRxContacts. Code starts at 0 in every record, while
// InitDigitalContact derives it from the position.
void InitNxdnContact(PrivateContacts& c, std::size_t position) {
    InitNumbered(c, position);
    c.Code = 0;
    c.name.clear();
}

void InitBlackListEntry(Relay_Black_contact& b, std::size_t position) {
    InitNumbered(b, position);
    b.Call_Type = 0;
    b.Code = 0;
}

// The parameter type ties this to lists of exactly 1000 records; a black list of another length
// would need its own overload or a template.
void InitBlackList(FixedList<Relay_Black_contact, 1000>& list) {
    list.setEach(InitBlackListEntry);
}

// ID is 0 in every fresh entry and does not follow the position, so entries cannot be told apart
// by it until it is set.
void InitNxdnStatusEntry(nxdnStatus& s, std::size_t) {
    s.ID = 0;
    s.Valid = 0;
    s.StateNum = 0;
    s.TxForbid = 0;
    s.Beep = 0;
    s.name.clear();
}

void InitArc4Key(ARC4s& e, std::size_t) {
    e.isshowdata = 0;
    e.key_id = 0;
    e.emg_key.set(u"0"_s);
}

// Attr1 to Attr3 are reset along with the code and the name, so a fresh group contact carries
// nothing over.
void InitGroupContact(GroupContact& g, std::size_t position) {
    InitNumbered(g, position);
    g.Code = 0;
    g.Attr1 = 0;
    g.Attr2 = 0;
    g.Attr3 = 0;
    g.name.clear();
}

// A field that is in neither list and not set below them keeps its old value, so a new member of
// option needs a line here to get a default.
void InitOption(option& o, const BandLimits& p) {
    // Every number here starts at 0 but those set after the two lists.
    for (int16_t* f : {&o.Beep,         &o.DSP,          &o.KeyLock,
                       &o.AutoPowerOff, &o.TOT,          &o.Language,
                       &o.StartDspSet,  &o.Password,     &o.SQL1,
                       &o.SQL2,         &o.PowerSave,    &o.VOX,
                       &o.ScanType,     &o.MicLevel,     &o.RMV1,
                       &o.RMV2,         &o.STE_Type,     &o.STE_Freq,
                       &o.Work_FMCH,    &o.FM_VFO,       &o.Work_Zone1,
                       &o.Work_Zone2,   &o.FM_En,        &o.Record_En,
                       &o.FailAlarm,    &o.MonType,      &o.AutoBKLightTime,
                       &o.Gps,          &o.MsgRing,      &o.FreqDis,
                       &o.FmMon,        &o.MainState,    &o.SubMode,
                       &o.TBST,         &o.CallRing,     &o.TmZone,
                       &o.TalkTips,     &o.OverVoice,    &o.VoxHeadset,
                       &o.Voice_Note,   &o.SqOnVoice,    &o.MissCallFilter,
                       &o.Boot_Sound,   &o.TalkOverPoint})
        *f = 0;
    // The pointers of one braced list must share a type, so the 8-bit fields need a list apart
    // from the 16-bit ones.
    for (uint8_t* f :
         {&o.DigiStunKillEn, &o.RemoteMoniEn,    &o.GpsReplyEn,       &o.PfLongTime,
          &o.VolNoteEn,      &o.AutoRepeater,    &o.DigiMoni,         &o.AprsUpDate,
          &o.ManDownWait,    &o.AnaHoldTime,     &o.DateDisKind,      &o.UhfAutoRep,
          &o.VhfAutoRep,     &o.CurTalkPathHold, &o.PriZoneA,         &o.PriZoneB,
          &o.EnSoundEffect,  &o.MsgOacsuSet,     &o.DigiMoniCc,       &o.DigiMoniId,
          &o.DigiMoniSlot,   &o.LastCallDis,     &o.EarMaxVol,        &o.GpsTextUsed,
          &o.RecordDelay,    &o.CallModeDisKind, &o.BlueToothOn,      &o.MicInBlueTooth,
          &o.SpkInBlueTooth, &o.WtRecordNote,    &o.ChanNumDisKind,   &o.MenuDisWorkContact,
          &o.WanderPerod,    &o.Ext_Opt1,        &o.WanderEffectWait, &o.Ext_Opt2})
        *f = 0;
    o.Step = 1;
    o.VOX_Delay = 10;
    // Each slot takes its own index as pf: slot 0 holds 0 and slot 3 holds 3, so no two slots
    // start with the same value.
    for (int k = 0; k < int(o.option_key.size()); ++k)
        o.option_key[k].pf = int16_t(k);
    o.GroupTalkHold = 1;
    o.PersonTalkHold = 1;
    o.PreWave = 5;
    o.Preamble = 5;
    o.Lightness = 2;
    o.Start_Char.set(u"WELCOME"_s);
    o.Password_Char.clear();
    o.IdleWait = 5;
    o.MaxVol = 5;
    o.ContactOutSetEn = 1;
    o.Start_Char2.set(u"TALVORN"_s);
    o.AprsTxFreq = 445.0;
    // The first pair spans band 0 and the second band 1, both narrowed to float. InitOptionalEx
    // stores its two pairs in the opposite order, so the code cannot be copied from one to the
    // other.
    o.VfoScanFreq0 = float(p.BandRxMin[0]);
    o.VfoScanFreq1 = float(p.BandRxMax[0]);
    o.VfoScanFreq2 = float(p.BandRxMin[1]);
    o.VfoScanFreq3 = float(p.BandRxMax[1]);
    o.MeasurePeriod = 5;
    o.BhtMicGain = 3;
    o.BhtSpkGain = 1;
}

void InitToneTip(ToneTip& t) {
    // The rows are held by reference, so the loop over these temporary tables writes straight into
    // t, even though each Table is const.
    struct Table {
        std::array<ToneTipRow, 5>& rows;
        int32_t freq;
    };
    for (const Table& table :
         {Table{t.ToneTip_S, 1000}, Table{t.ToneTip_E, 2000}, Table{t.ToneTip_O, 3000},
          Table{t.ToneTip_A, 3000}, Table{t.ToneTip_B, 3000}}) {
        for (int r = 0; r < 5; ++r) {
            // Rows 0, 2 and 4 carry the frequency and rows 1 and 3 carry 0: ToneTip_S becomes
            // 1000, 0, 1000, 0, 1000, every row with Time 100.
            table.rows[r].Freq = r % 2 == 0 ? table.freq : 0;
            table.rows[r].Time = 100;
        }
    }
}

// Sets the single APRS values, the ANA_APRS entries and the per-entry arrays. The arrays ending in
// _1 and _2 that hold further positions are left to InitAprsPositionSets.
void InitAprsScalarsAndLists(APRS_Information& a) {
    for (int16_t* f :
         {&a.AprsUpDate, &a.AprsTxDelay, &a.AprsTxCdt, &a.AprsCtc, &a.AprsTxSpace, &a.AprsFixTime,
          &a.AprsBeep, &a.FixPoinsion, &a.LatiMinInt, &a.LatiMinMark, &a.LatiKind, &a.LongtiMinInt,
          &a.LongtiMinMark, &a.LongtiKind, &a.DestId, &a.SourceId})
        *f = 0;
    for (uint8_t* f : {&a.AprsTxPower, &a.AprsPrewave, &a.AprsUpKind, &a.DigiAprsUpDate,
                       &a.DigiUpAttr, &a.AprsRoamSet, &a.AprsBsEnWait, &a.AprsSpare1})
        *f = 0;
    a.AprsTxFreq = 145.0;
    a.AprsDcs = 17;
    a.LatiDegree = 23;
    a.LongtiDegree = 113;
    a.DestAdd.set(u"APKX51"_s);
    a.SourceAdd.set(u"ZZ9QRT"_s);
    // A common APRS digipeater path: one hop through a fill-in station, then one through a
    // wide-area station.
    a.GateAdd.set(u"WIDE1-1,WIDE2-1"_s);
    // In APRS the table character and the symbol character are read as a pair, so GpsTable and
    // GpsIcon have to be changed together.
    a.GpsTable.set(u"/"_s);
    a.GpsIcon.set(u"["_s);
    a.AprsTxText.set(u"APRSCN"_s);
    a.DigiUpNum = 1;
    a.DigiUpId = 1;
    for (APRS_Information_ANA_APRS& e : a.ANA_APRS) {
        e.RecAllow = 0;
        e.ID.clear();
        e.SSID = 16; // outside the SSID range: no SSID
    }
    a.DigiUpChan.fill(0);
    a.DigiAprsSlot.fill(0);
    a.DigiUpAttr1.fill(0);
    a.DigiUpId1.fill(0);
    a.ANA_AprsTxFreq1.fill(0.0);
}

// Each loop takes arrays of one type only, so an array of another element type or length needs a
// loop of its own.
void InitAprsPositionSets(APRS_Information& a) {
    for (auto* set : {&a.LatiDegree_1, &a.LatiMinInt_1, &a.LatiMinMark_1, &a.LatiKind_1,
                      &a.LongtiDegree_1, &a.LongtiMinInt_1, &a.LongtiMinMark_1, &a.LongtiKind_1})
        set->fill(0);
    for (auto* set : {&a.LatiDegree_2, &a.LatiMinInt_2, &a.LatiMinMark_2, &a.LatiKind_2,
                      &a.LongtiDegree_2, &a.LongtiMinInt_2, &a.LongtiMinMark_2, &a.LongtiKind_2})
        set->fill(0);
}

void InitOptionalEx(Optional_Ex& x, const BandLimits& p) {
    // Band 1 comes first here: AutoRepFreq0 and AutoRepFreq1 are its lower and upper receive
    // limits, AutoRepFreq2 and AutoRepFreq3 those of band 0.
    x.AutoRepFreq0 = p.BandRxMin[1];
    x.AutoRepFreq1 = p.BandRxMax[1];
    x.AutoRepFreq2 = p.BandRxMin[0];
    x.AutoRepFreq3 = p.BandRxMax[0];
    for (uint8_t* f :
         {&x.AutoRepeaterB,   &x.BookOwnId,         &x.OptExByte1,    &x.StartChUse,
          &x.StartZone1,      &x.StartZone2,        &x.StartCurChan1, &x.StartCurChan2,
          &x.OptExByte2,      &x.BsModeCheck,       &x.TimeBsCheck,   &x.BsCheckTimes,
          &x.FixRomanStartOp, &x.TxDimWait,         &x.DiviDisEn,     &x.LastHeardChanSet,
          &x.ChanNameColour,  &x.OutRepNote,        &x.RxDimWait,     &x.TimeRoamOn,
          &x.CurRoamZone,     &x.RoamEffectChanDis, &x.FixTimeMute,   &x.comVersion,
          &x.OutNoteTimes,    &x.StartTestGps})
        *f = 0;
    x.StartResetEn = 1;
    x.BhtHoldTime = 10;
    x.BhtHoldDelay = 2;
    x.PttSleepTime = 1;
    x.SteTime = 25;
    x.DigiEmgKind = 1;
}

} // namespace

// Code follows the position, counted from 1: the record at position 0 gets 1, the one at position
// 41 gets 42. The received contacts in RxContacts are numbered the same way.
void InitDigitalContact(Contacts& c, std::size_t position) {
    InitNumbered(c, position);
    c.Call_Type = 0;
    c.Code = int(position) + 1;
    c.Ring = 0;
    c.MyFriend = 0;
    c.Name.setNulEmpty();
    c.City.setNulEmpty();
    c.CallSign.setNulEmpty();
    c.Prov.setNulEmpty();
    c.Country.setNulEmpty();
    c.Remarks.setNulEmpty();
}

// Both codes start with all sixteen bits set, and not at 0 like most numbers here.
void InitEmergencyCode(EMG_Codes& e, std::size_t) {
    e.Code_N = 65535;
    e.Code_E = 65535;
}

// The count of 0 and the slots of -1 describe the same empty list; code that fills a slot has to
// keep CH_Count in step.
void InitScanList(ScanList& s, std::size_t position) {
    InitNumbered(s, position);
    s.CH_Count = 0;
    s.CH_Index.fill(-1);
    s.Name.clear();
    s.Scn_Mode = 0;
    s.Scn_PriorityCh = 0;
    s.Scn_PriorityCH1 = 0;
    s.Scn_PriorityCH2 = 0;
    s.Scn_RevertCh = 0;
    s.Scn_LookBackTimeA = 20;
    s.Scn_LookBackTimeB = 30;
    s.Scn_DropoutDelay = 31;
    s.Scn_DwellTime = 31;
}

// Used for the entries of the Tone5Info array; the separate start and end codes do not pass
// through here.
void InitTone5Code(Tone5Info& code, std::size_t position) {
    InitNumbered(code, position);
    code.CodeType = code.ToneSet = code.ToneCount = 0;
    code.ToneLong = 70;
    code.Tones.clear();
}

// MenuType runs from 1 to 13 and starts over: key 0 gets 1, key 12 gets 13 and key 13 gets 1
// again. Call_ID_Index and Content_Index are not set, so a caller that wants them empty has to do
// that itself, as InitOneKeyData does.
void InitOneKey(OneKeys& key, int k) {
    key.Kind = 1;
    key.MenuType = int16_t(k % 13 + 1);
    key.CallAttr = 1;
    key.CallList = 0;
    key.CallKind = 0;
    key.Content_ID = 0;
}

// The two work channels start on different places, 0 and 1. The fields count and roam_ch are not
// touched, so a zone reset through this function alone keeps its roaming channels.
void InitZone(zones& z, std::size_t position) {
    InitNumbered(z, position);
    z.CH_Count = 0;
    z.CH_Index.fill(-1);
    z.CurWorkCH = 0;
    z.CurWorkCH_Sub = 1;
    z.ZoneName.clear();
}

// An AM zone counts its channels in count, not in CH_Count as InitZone does, and has a second
// array, CH_Scan, that is emptied with the first.
void InitAmZone(AMZoneDatas& z, std::size_t position) {
    InitNumbered(z, position);
    z.count = 0;
    z.CH_Index.fill(-1);
    z.CH_Scan.fill(-1);
    z.CurWorkCH = 0;
    z.ZoneName.clear();
}

// The indices of -1 make a blank channel point at no contact and no group. A copy of the template
// replaces them with the template's own values.
void InitChannel(ChannelData& c, std::size_t position) {
    InitNumbered(c, position);
    c.Call_ID_Index = -1;
    c.GroupID_Index = -1;
}

void InitUnit(CommunicationUnit& u, std::size_t position) {
    InitNumbered(u, position);
    u.CallID.setNulEmpty();
    u.Num = 0;
    u.CBName.setNulEmpty();
}

// NoteAdd takes the position as it is, so the first message has 0.
void InitMessage(SMSData& m, std::size_t position) {
    InitNumbered(m, position);
    m.NoteAdd = int16_t(position);
}

// As in the zones, the member count and the slots are reset together, so that neither claims a
// member the other lacks.
void InitGroupList(GCall_List& g, std::size_t position) {
    InitNumbered(g, position);
    g.G_Name.clear();
    g.G_Count = 0;
    g.G_Call.fill(-1);
}

// ID is the position itself, so the first record has ID 0, whereas the mdc_list entries and the
// roaming zones count from 1.
void InitTwoToneDecode(Tone2_Decode& d, std::size_t position) {
    d.ID = int16_t(position);
    d.Valid = 0;
    d.FirstTone = d.SecondTone = 0.0;
    d.Decode_ACK = 0;
    d.ToneShow.clear();
}

// For the codes kept inside the Tone2Data settings; the decode list of the codeplug goes through
// InitTwoToneDecode.
void InitTwoToneCode(tone2inf& code, std::size_t position) {
    InitNumbered(code, position);
    code.FirstTone = code.SecondTone = 0.0;
    code.ToneShow.clear();
}

void InitStatusText(StatusInformation& s, std::size_t position) {
    InitNumbered(s, position);
    s.Content.clear();
}

// The order matters in places: InitZoneBars has to come before InitOptionalSettings, which puts
// 255 into the zone bars just reset. InitChannelData also loads the program-wide channel template,
// so this call replaces any unsaved change to that template. InitMasterCodeData already sets up
// the self codes, and the later InitSelfCodeData does it once more.
void InitCodeplugDefaults(Codeplug& cp) {
    InitMdcContacts(cp);
    InitSettingsHeader(cp);
    InitZoneBars(cp);
    Init5ToneData(cp);
    InitDTMFData(cp);
    InitNxdnSetting(cp);
    InitNxdnStatus(cp);
    InitMasterCodeData(cp);
    Init2ToneData(cp);
    InitMdc(cp);
    InitOptionalSettings(cp);
    InitAlarmData(cp);
    InitNxdnEmgCodes(cp);
    InitOneKeyData(cp);
    InitEMGCodes(cp);
    InitEMGCode32s(cp);
    InitARC4s(cp);
    InitChannelData(cp);
    InitSelfCodeData(cp);
    InitZones(cp);
    InitScanLists(cp);
    InitCommunicationUnit(cp);
    InitContacts(cp);
    InitOldLists28(cp);
    InitSMSData(cp);
    InitFMChannels(cp);
    InitAMChannels(cp);
    InitOldList52(cp);
    // The voice-record table belongs to the device tools and is initialised there.
    InitGCallList(cp);
    InitNxdnGCallList(cp);
    InitAutoRepFreqs(cp);
}

void InitAllData(Codeplug& cur, Codeplug& pre) {
    ClearClipboards();
    InitCodeplugDefaults(cur);

    // Into the file image, with the settings header the file writer puts there, so that the
    // new codeplug counts as unchanged.
    InitSettingsHeader(cur);
    // Has to stay the last step: a default written to cur after this copy would make the new
    // codeplug differ from its file image and count as changed.
    pre = cur;
}

void InitMdcContacts(Codeplug& cp) {
    cp.Mdc_Contacts.setEach(InitNumbered<Mdc_Contacts>);
}

// Writes the model and the data version only. Band stays as it was, which lets the defaults be
// computed for the band the caller chose.
void InitSettingsHeader(Codeplug& cp) {
    CodeplugSettings& s = cp.CodeplugSettings;
    s.Model.set(OwnModelString.toString());
    s.Version.set(OwnDataVersion.toString());
}

// Every bar goes back to its initial state, so the 255 that InitOptionalSettings stores in Zone is
// lost when this runs after it.
void InitZoneBars(Codeplug& cp) {
    for (STR_ZONE_BARS& z : cp.STR_ZONE_BARS)
        z = STR_ZONE_BARS{};
}

void Init5ToneData(Codeplug& cp) {
    Tone5Data& t = cp.CodeplugSettings.Tone5Data;
    t.Ptt_ID = t.UncodeAck = t.UncodeToneSet = t.UncodeToneCount = 0;
    t.UncodeToneLong = 70;
    t.EncodeDelay = t.EndTM = 20;
    t.LockOutTM = t.UncodeResetTime = 10;
    t.FirstDelay = t.StopTime = 20;
    t.Beep = t.StopTimeCode = t.FirstDelayAfterStop = 0;
    t.ANI_InterChar = 13;
    t.DecodeTime = 2;
    t.UncodeTones2.setNulEmpty();
    for (Tone5Infomation2& info : t.Tone5Infomation2) {
        info.CodeType = info.UncodeAck = info.ToneCount = 0;
        info.Tones.setNulEmpty();
        info.ToneShow.setNulEmpty();
    }
    // Only Valid is cleared in the start and end codes; their other fields keep their contents.
    t.Tone5InfoStart.Valid = 0;
    t.Tone5InfoEnd.Valid = 0;
    for (std::size_t i = 0; i < t.Tone5Info.size(); ++i)
        InitTone5Code(t.Tone5Info[i], i);
    t.CurTone5DefineTS = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                          20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
}

void InitDTMFData(Codeplug& cp) {
    DTMFData& d = cp.CodeplugSettings.DTMFData;
    for (DTMFEncInfo& code : d.DTMFEncInfo) {
        code.Code.clear();
        code.Length = 0;
    }
    // These four codes are single members outside the array, so they are reached through pointers.
    // Length is kept beside the text and has to be reset with it.
    for (DTMFEncInfo* code : {&d.DTMFEncStart, &d.DTMFEncEnd, &d.DTMFKill, &d.DTMFStun}) {
        code->Code.clear();
        code->Length = 0;
    }
    d.InterCode = 14;
    d.GroupCode = 10;
    d.UncodeAck = 0;
    d.DTMF_TM = 20;
    d.EncodeDelay = 20;
    d.DTMF_DECTM = 10;
    d.DTMFID.set(u"000"_s);
    d.DTMF_Beep = 0;
    d.DTMF_ENDTM = 20;
    d.DTMF_LOCKOUTTM = 10;
    d.DTMFSpeed = 1;
    d.PTTID = 10;
    d.D_Code = 10;
}

// OwnIdAbleMin and OwnIdAbleMax both start at the value of OwnId, 1. The zeroed fields are split
// into two lists by width.
void InitNxdnSetting(Codeplug& cp) {
    nxdxSetting& n = cp.nxdxSetting;
    n.OwnId = 1;
    n.StationId = 1;
    n.OwnIdAbleMin = 1;
    n.OwnIdAbleMax = 1;
    n.TxAliasName.clear();
    n.TxAliasName1.clear();
    for (int16_t* f : {&n.TxAliasEn, &n.TxBusyWait, &n.DataAckWait, &n.ResetTime,
                       &n.RespondTime_nop, &n.PttDelayTime_NOP, &n.TxModuDelay})
        *f = 0;
    for (uint8_t* f :
         {&n.StationType,      &n.NxdnRemoteAck,    &n.SecondCallBeep,     &n.BeppInGroupCall,
          &n.GroupInPriCall,   &n.ReTryTimes,       &n.MicEnhance,         &n.SoundMode,
          &n.PriConfirm,       &n.TxPreTime,        &n.PriConfirmBeep,     &n.PriProBeeo,
          &n.PriCallBeepDelay, &n.SelCallAck,       &n.SelCallAckWait_nop, &n.PriCallBeep,
          &n.GroupCallBeep,    &n.SelCallBeep_nop,  &n.PriCallLed,         &n.GroupCallLed,
          &n.SelCallLed_nop,   &n.SelCallLedEn_nop, &n.StateMsg1,          &n.StateMsg2,
          &n.DefaultState,     &n.StartState,       &n.RemoteKillState,    &n.ShutState,
          &n.NxdnMoni,         &n.NxdnMoniRan,      &n.NxdnMoniId})
        *f = 0;
}

void InitNxdnStatus(Codeplug& cp) {
    cp.nxdnStatus.setEach(InitNxdnStatusEntry);
}

void InitMasterCodeData(Codeplug& cp) {
    cp.MasterCodeData.Valid = 0;
    cp.MasterCodeData.Code = 0;
    cp.MasterCodeData.Name.clear();
    // Resetting the master code resets the self-code list along with it, also when this function
    // is called alone.
    InitSelfCodeData(cp);
}

void Init2ToneData(Codeplug& cp) {
    Tone2Data& t = cp.CodeplugSettings.Tone2Data;
    t.Decode_FirstTone = 321.7;
    t.Decode_SecondTone = 928.1;
    t.Decode_ACK = 0;
    t.Tone1 = 5;
    t.Tone2 = 5;
    t.LongTone = 10;
    t.Interval = 0;
    t.ResetTime = 10;
    t.Beep = 0;
    t.DecodeType = 0;
    // These codes are a plain array inside the settings block, so they are written at once, while
    // the decode list below takes its defaults record by record.
    for (std::size_t i = 0; i < t.tone2inf.size(); ++i)
        InitTwoToneCode(t.tone2inf[i], i);
    cp.Tone2_Decode.setEach(InitTwoToneDecode);
}

void InitMdc(Codeplug& cp) {
    mdc& m = cp.mdc;
    for (uint8_t* f : {&m.DEC_Beep, &m.DEC_PreTm, &m.DEC_DECTM, &m.DEC_ACK_WAIT, &m.DEC_COUNT,
                       &m.MdcKillEn, &m.MdcRemoteEn, &m.MdcMoniTime})
        *f = 0;
    m.DEC_PRI_ID = 0;
    m.DEC_GROUP_ID = 0;
    // All entries are written here, with ID counting from 1: entry 0 gets ID 1.
    for (int i = 0; i < int(m.mdc_list.size()); ++i) {
        mdc_list& e = m.mdc_list[i];
        e.ID = int16_t(i + 1);
        e.ENC_Valid = e.Enc_Type = e.ENC_KIND = e.ENC_MDC_ACK = 0;
        e.ENC_GROUP_ID = e.ENC_PRI_ID = 0;
        e.ENC_MDC_ENC_NAME.clear();
    }
}

// Covers more than the option block: tone tips, APRS, roaming, talk alias and zone bars are set
// here too. A new codeplug leaves with one roaming channel and one roaming zone in use, the zone
// pointing at that channel.
void InitOptionalSettings(Codeplug& cp) {
    const BandLimits band = LimitsOf(cp);
    InitOption(cp.CodeplugSettings.option, band);
    InitToneTip(cp.ToneTip);
    cp.GpsExampleText.setNulEmpty();
    InitAprsScalarsAndLists(cp.APRS_Information);

    // Only Valid is cleared; the other fields of the unused roaming channels stay as they are.
    for (Wander_Channel& w : cp.Wander_Channel)
        w.Valid = 0;
    Wander_Channel& roam = cp.Wander_Channel[0];
    roam.Valid = 1;
    roam.RX_Freq = BandRxMidpoint(band, 0);
    // Transmit lies 0.1 MHz below receive: a midpoint of 445.0 gives 444.9. RX_Freq has to be set
    // first, as it is read here.
    roam.TX_Freq = roam.RX_Freq - 0.1;
    roam.CC = 0;
    roam.Slot = 0;
    roam.WCName.set(u"Roaming CH 1"_s);

    for (int i = 0; i < cp.RomaZoneList.size(); ++i) {
        cp.RomaZoneList[i].Valid = 0;
        cp.RomaZoneList[i].ID = int16_t(i + 1);
    }
    Cur_RomaZones& zone = cp.RomaZoneList[0];
    zone.Valid = 1;
    zone.Name.set(u"Roam Zone 1"_s);
    // The count covers just the first slot, which holds the index of the one roaming channel made
    // valid above.
    zone.RomaCH_Count = 1;
    zone.RomaCH_Index[0] = 0; // roaming channel 1

    InitOptionalEx(cp.Optional_Ex, band);

    cp.Talk_Alias.SctTxTalkAliasEn = 0;
    cp.Talk_Alias.SctTxTalkAliasKind = 0;
    cp.Talk_Alias.ExTxTalkAliasName.setNulEmpty();

    InitAprsPositionSets(cp.APRS_Information);

    for (STR_ZONE_BARS& z : cp.STR_ZONE_BARS)
        z.Zone = 255; // no zone
}

void InitAlarmData(Codeplug& cp) {
    alert_Information& a = cp.CodeplugSettings.alert_Information;
    for (int16_t* f : {&a.AnaKind, &a.ToneType, &a.Tone_ID, &a.AnaChan, &a.Set1, &a.Cycle,
                       &a.DigiKind, &a.Digi_Set, &a.Digi_Cycle, &a.AloneTime, &a.AloneProTime,
                       &a.AloneAck, &a.DigiAlarmRevEn})
        *f = 0;
    a.Time = a.Digi_Time = 20;
    a.Tx_Time = a.Rx_Time = a.Digi_Tx_Time = a.Digi_Rx_Time = 31;
    a.DigiChan = 1;
    // This contact is embedded in the alarm settings and belongs to no list, so it is set field by
    // field: InitDigitalContact would derive Code from a position, and here it must be 0.
    Contacts& c = a.alert_Information_contact;
    c.Call_Type = 0;
    c.Name.clear();
    c.City.clear();
    c.Code = 0;
    c.Ring = 0;
    for (auto* text : {&a.SMS_Str, &a.D_Stun_Str, &a.D_Kill_Str, &a.D_Awake_Str})
        text->clear();
}

void InitNxdnEmgCodes(Codeplug& cp) {
    NXDN_EMG_Codes& n = cp.NXDN_EMG_Codes;
    n.EmgType = 0;
    for (int i = 0; i < int(n.Codes.size()); ++i) {
        n.Codes[i].Valid = 0;
        n.Codes[i].EMGCode = 0;
        // Counts from 1, so the first code refers to key 1 although it is out of use.
        n.Codes[i].KeyId = i + 1;
    }
}

void InitOneKeyData(Codeplug& cp) {
    OneKeyData& k = cp.CodeplugSettings.OneKeyData;
    for (QiuckCall& q : k.QiuckCall) {
        q.Kind = 0;
        q.Call_ID = 0;
    }
    for (std::size_t i = 0; i < k.StatusInformation.size(); ++i)
        InitStatusText(k.StatusInformation[i], i);
    for (int i = 0; i < int(k.OneKeys.size()); ++i) {
        OneKeys& key = k.OneKeys[i];
        InitOneKey(key, i);
        // InitOneKey leaves these two alone. With -1 a fresh key refers to no record; 0 would be
        // the first one.
        key.Call_ID_Index = -1;
        key.Content_Index = -1;
    }
}

void InitEMGCodes(Codeplug& cp) {
    cp.EMG_Codes.setEach(InitEmergencyCode);
}

void InitEMGCode32s(Codeplug& cp) {
    cp.EMG_Code32s.setEach(InitEmergencyKey);
}

void InitARC4s(Codeplug& cp) {
    cp.ARC4s.setEach(InitArc4Key);
}

// Blanks the channel list without putting any channel in use or touching the template;
// InitChannelData does that on top.
void InitChannels(Codeplug& cp) {
    cp.ChannelData.setEach(InitChannel);
}

// The template is loaded first, because the channels set below are copies of it, and the list is
// blanked before they are written. The two VFO records lie behind the ordinary channels, at
// ChannelCount + 1 and ChannelCount + 2; in the loop k = 1 gives band 0 and k = 2 gives band 1.
void InitChannelData(Codeplug& cp) {
    const BandLimits band = LimitsOf(cp);
    LoadDefaultChannel(band);
    InitChannels(cp);
    SetChannelFromDefault(cp, 1, BandRxMidpoint(band, 0), 0, 0.0);
    SetChannelFromDefault(cp, 2, BandRxMidpoint(band, 1), 0, 0.0);
    // VFO A takes band 0 and VFO B band 1.
    for (int k = 1; k <= 2; ++k)
        SetChannelFromDefault(cp, ChannelCount + k, BandRxMidpoint(band, (k - 1) % BandCount), 0,
                              0.0);
}

void InitSelfCodeData(Codeplug& cp) {
    cp.SelfCodeData.setEach(InitNumbered<SelfCodeData>);
}

// Sets up both kinds of zone, so resetting the zones resets the AM zones too.
void InitZones(Codeplug& cp) {
    cp.zones.setEach(InitZoneWithRoaming);
    cp.AMZoneDatas.setEach(InitAmZone);
}

void InitScanLists(Codeplug& cp) {
    cp.ScanList.setEach(InitScanList);
}

void InitCommunicationUnit(Codeplug& cp) {
    cp.CommunicationUnit.setEach(InitUnit);
}

void InitContacts(Codeplug& cp) {
    // The big lists take their defaults as their records are first used: an unused list
    // costs no memory.
    cp.Contacts.setEach(InitDigitalContact);
    // Taking the record is its first use, so InitDigitalContact has filled it before the lines
    // below change it. That is why setEach has to come first.
    Contacts& first = cp.Contacts[0]; // keeps Code 1
    first.Valid = 1;
    first.Call_Type = 1;
    first.Name.set(u"Contact 1"_s);
    first.City.set(u"Unknown"_s);
    first.Ring = 0;
    first.MyFriend = 0;
    first.CallSign.setNulEmpty();
    first.Prov.setNulEmpty();
    first.Country.setNulEmpty();
    first.Remarks.setNulEmpty();

    // No record of the remaining lists is put in use; only the main contact list starts with an
    // entry.
    cp.RxContacts.setEach(InitDigitalContact);
    cp.PrivateContacts.setEach(InitNxdnContact);
    cp.PrivateRxContacts.setEach(InitNxdnContact);

    cp.GroupContact.setEach(InitGroupContact);

    InitBlackList(cp.Relay_Black_contact);
    InitBlackList(cp.Relay_Black_Rxcontact);
}

// The three lists share one type, which the braced list of pointers relies on.
void InitOldLists28(Codeplug& cp) {
    for (auto* list : {&cp.OldList28_1, &cp.OldList28_2, &cp.OldList28_3})
        list->setEach(InitNumbered<OldRecord28>);
}

// The three old message lists are only numbered; NoteAdd is set for the records of the current
// list alone.
void InitSMSData(Codeplug& cp) {
    for (auto* list : {&cp.OldSMS_1, &cp.OldSMS_2, &cp.OldSMS_3})
        list->setEach(InitNumbered<SMSData>);
    cp.SMSData.setEach(InitMessage);
}

namespace {

// A broadcast channel (FM or AM) of number `n` in use; nothing for a number off the list.
template <class L>
void SetBroadcastChannel(L& list, int n, double rxFre, int scan, const QString& name) {
    // The last record, the VFO, counts as on the list, and InitBroadcastChannels reaches it with n
    // equal to the size.
    if (n < 1 || n > list.size()) return;
    auto& f = list[n - 1];
    f.RxFre = rxFre;
    f.Scan = int16_t(scan);
    f.Name.set(name);
    f.Valid = 1;
}

} // namespace

// Makes the template in the unnamed namespace available to other code, for the FM list only. It
// replaces frequency, scan flag and name and puts the channel in use.
void SetFMChannel(Codeplug& cp, int n, double rxFre, int scan, const QString& name) {
    SetBroadcastChannel(cp.Fmdata, n, rxFre, scan, name);
}

namespace {

// Every channel of a broadcast list numbered, out of use and not scanned (its name cleared
// when `clearNames`), then the first channel at `mhz` in use and scanned and the VFO, the
// last record, at `mhz` too.
template <class L>
void InitBroadcastChannels(L& list, bool clearNames, double mhz, const QString& firstName) {
    // The loop touches every record, so a broadcast list is filled at once and not on first use.
    for (int i = 0; i < list.size(); ++i) {
        auto& f = list[i];
        InitNumbered(f, std::size_t(i));
        f.Scan = 0;
        if (clearNames) f.Name.clear();
    }
    // Has to follow the loop, which marks every record as out of use, this one included.
    SetBroadcastChannel(list, 1, mhz, 1, firstName);
    SetBroadcastChannel(list, list.size(), mhz, 0, u"VFO"_s);
}

} // namespace

// The FM list clears its names, the AM list keeps them: the first channel and the VFO get
// theirs either way.
void InitFMChannels(Codeplug& cp) {
    // 88.0 MHz is the lower end of the FM broadcast band in many countries.
    InitBroadcastChannels(cp.Fmdata, true, 88.0, u"FM-001"_s);
}

void InitAMChannels(Codeplug& cp) {
    // 108.0 MHz is where the VHF air band begins, which uses AM.
    InitBroadcastChannels(cp.Amdata, false, 108.0, u"AM-001"_s);
}

void InitOldList52(Codeplug& cp) {
    cp.OldList52.setEach(InitNumbered<OldRecord52>);
}

void InitGCallList(Codeplug& cp) {
    InitGroupLists(cp.GCall_List);
}

void InitNxdnGCallList(Codeplug& cp) {
    InitGroupLists(cp.NxdnGCall_List);
}

// The records are bare doubles without a number or a Valid field, so InitNumbered does not fit and
// a lambda writes the zero.
void InitAutoRepFreqs(Codeplug& cp) {
    cp.AutoRepFreqs.setEach([](double& f, std::size_t) { f = 0.0; });
}

// The day is passed in and not read from the clock, so the result depends only on the arguments,
// the program name and the system locale.
void InitRadioInfo(RadioInfoData& info, QDate today) {
    // The short format follows the locale of the computer, so the same day can read differently
    // elsewhere. The serial number uses a fixed pattern instead: eight date digits and then
    // 00000001, sixteen characters in all.
    const QString date = QLocale::system().toString(today, QLocale::ShortFormat);
    info.BandIndex = 0;
    SetWithNul(info.SerialNumber, today.toString(u"yyyyMMdd") + u"00000001"_s);
    SetWithNul(info.MaintainedDate, date);
    SetWithNul(info.ProductedDate, date);
    info.MaintainedReason.setNulEmpty();
    info.ModelText = ProgramName.toString();
    info.AreaCode.clear();
    // The month always has two digits, so a day in March gives "03-1-E-1".
    SetWithNul(info.ManufactureCode, today.toString(u"MM") + u"-1-E-1"_s);
    info.NumericCode = 0;
    info.DealerCode.setNulEmpty();
    SetWithNul(info.StockDate, date);
    SetWithNul(info.SellDate, date);
    info.Seller.setNulEmpty();
}

} // namespace hrx
