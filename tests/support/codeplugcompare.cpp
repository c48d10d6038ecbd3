/*
 * Names the fields of the codeplug's records once, in macro lists, and uses those lists both to
 * compare two codeplugs and to fill one with test values. Each HRX_RECORD line becomes a Fields
 * specialisation that hands a record's fields to a callback, and the HRX_CMP_LISTS family does the
 * same for the members of Codeplug. Walk and Filler recurse over these by type: text, number,
 * std::array, or a record with Fields of its own. Walk relies on the types' own == twice, to pass
 * over equal parts quickly and to notice a difference in something the macro lists leave out.
 */
#include "codeplugcompare.h"

#include "core/records/codeplug.h"

#include <QString>

#include <array>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace hrx::test {

namespace {

// Calls a macro for each of up to 256 arguments.
#define HRX_CMP_PARENS ()
// The nesting multiplies: four EXPAND4, each with four EXPAND3, and so on down, make 4 * 4 * 4 * 4
// = 256 innermost rescans of the text. A rescan turns a waiting HRX_CMP_EACH_AGAIN into the call
// for the next argument, so the depth here sets how long a field list may be. A list too long for
// it leaves macro names unexpanded in the function, which does not compile.
#define HRX_CMP_EXPAND(...)                                                                        \
    HRX_CMP_EXPAND4(HRX_CMP_EXPAND4(HRX_CMP_EXPAND4(HRX_CMP_EXPAND4(__VA_ARGS__))))
#define HRX_CMP_EXPAND4(...)                                                                       \
    HRX_CMP_EXPAND3(HRX_CMP_EXPAND3(HRX_CMP_EXPAND3(HRX_CMP_EXPAND3(__VA_ARGS__))))
#define HRX_CMP_EXPAND3(...)                                                                       \
    HRX_CMP_EXPAND2(HRX_CMP_EXPAND2(HRX_CMP_EXPAND2(HRX_CMP_EXPAND2(__VA_ARGS__))))
#define HRX_CMP_EXPAND2(...)                                                                       \
    HRX_CMP_EXPAND1(HRX_CMP_EXPAND1(HRX_CMP_EXPAND1(HRX_CMP_EXPAND1(__VA_ARGS__))))
#define HRX_CMP_EXPAND1(...) __VA_ARGS__
// __VA_OPT__ makes an empty argument list expand to nothing, rather than to one call with an empty
// name.
#define HRX_CMP_EACH(m, ...) __VA_OPT__(HRX_CMP_EXPAND(HRX_CMP_EACH_NEXT(m, __VA_ARGS__)))
// A macro is not expanded again inside its own expansion, so the next step is only prepared here.
// HRX_CMP_EACH_AGAIN stands before HRX_CMP_PARENS, not yet before a parenthesis, and so stays as
// it is until the next rescan. For (m, ID, Valid) the first pass gives m(ID) and a waiting call
// with (m, Valid); the next gives m(Valid), and with no arguments left __VA_OPT__ ends the chain.
#define HRX_CMP_EACH_NEXT(m, a, ...)                                                               \
    m(a) __VA_OPT__(HRX_CMP_EACH_AGAIN HRX_CMP_PARENS(m, __VA_ARGS__))
// Yields just the name HRX_CMP_EACH_NEXT; the argument list that follows it in the text then makes
// the call.
#define HRX_CMP_EACH_AGAIN() HRX_CMP_EACH_NEXT

// The fields of a record, in their order: `each` calls f(name, field of a, field of b).
template <class R> struct Fields;

// The names f, a and b are the parameters of Fields::each, so this expands correctly only inside
// that function.
#define HRX_CMP_ONE(m) f(#m, a.m, b.m);
// A is deduced from the records passed: const for Walk, which reads, and non-const for Filler,
// which writes through the same function. The order of the names is the order of the calls, and so
// decides which of several differences in a record is met first. Fields has no general definition,
// so a record type without such a line stops the build as soon as a walk reaches it.
#define HRX_RECORD(Type, ...)                                                                      \
    template <> struct Fields<Type> {                                                              \
        template <class A, class F> static void each(A& a, A& b, F&& f) {                          \
            HRX_CMP_EACH(HRX_CMP_ONE, __VA_ARGS__)                                                 \
        }                                                                                          \
    }

// clang-format off
HRX_RECORD(APRS_Information_ANA_APRS, RecAllow, ID, SSID);
HRX_RECORD(APRS_Information, AprsUpDate, AprsTxFreq, AprsTxDelay, AprsTxCdt, AprsCtc, AprsDcs, AprsTxSpace, AprsFixTime, AprsBeep, FixPoinsion, LatiDegree, LatiMinInt, LatiMinMark, LatiKind, LongtiDegree, LongtiMinInt, LongtiMinMark, LongtiKind, DestAdd, DestId, SourceAdd, SourceId, GateAdd, GpsTable, GpsIcon, AprsTxText, AprsTxPower, AprsPrewave, AprsUpKind, DigiAprsUpDate, DigiUpNum, DigiUpChan, DigiUpId, DigiUpAttr, AprsRoamSet, DigiAprsSlot, AprsBsEnWait, AprsSpare1, AnaAprsIdCheck, AprsSpare2, AprsSpare3, DigiUpId1, DigiUpAttr1, ANA_APRS, GateAdd1, AprsDisTime, AprsRecFilter_bit_0, AprsRecFilter_bit_1, AprsRecFilter_bit_2, AprsRecFilter_bit_3, AprsRecFilter_bit_4, AprsRecFilter_bit_5, AprsRecFilter_bit_6, AprsRecFilter_bit_7, AprsRecFilter_bit_8, AprsHighData, AnaAprsTxWn, highunit, ANA_AprsTxFreq1, AprsPassAll, DigiAprsSwitch, LatiDegree_1, LatiMinInt_1, LatiMinMark_1, LatiKind_1, LongtiDegree_1, LongtiMinInt_1, LongtiMinMark_1, LongtiKind_1, LatiDegree_2, LatiMinInt_2, LatiMinMark_2, LatiKind_2, LongtiDegree_2, LongtiMinInt_2, LongtiMinMark_2, LongtiKind_2, FixPositionName);
HRX_RECORD(ChannelData, ID, Valid, RX_Fre, Dup, Offset_Fre, Type, Power, WN, Invert, OVIE, OacsuSet, TalkAround, Dec_Type, Dec_CTCSS, Dec_DCS, Enc_Type, Enc_CTCSS, Enc_DCS, Define_CTCSS, Call_ID, Own_ID, Ptt_ID, RepLock, SQLCON, ScanList, GroupID, RPGA, RPGRCODE_2T, RPGRCODE_5T, DTMFCode, CC, Slot, TDMA, TRUNK, BS_Mode, EMG_Key, Alone, Reserved_EMG_Code, EMG_Kind, Name, Call_ID_Index, GroupID_Index, R2ToneDecGroup, link_measure, simplex, AprsUpKind, AprsUpDate, DigiAprsUpDate, DigiAprsUpNum, Offset_Fre_Ex, CurRoamZone, Response, roam_forbid, set_tdma_item_en, NormalEmgCode, mul_emg, random_emg, sms_rec, rec_only, R5toneBot, R5ToneEot, auto_scan, ana_aprs_mute, SctTxTalkAliasEn, dif_slot, AnaAprsTxPath, Arc4EmgCode, ex_emg_kind, Rpga_Mdc, DisturEn, DisturFreq, dmr_crc_ignore, compand, tx_talkalaes, dup_call, tx_int, BtRxState, idle_tx, nxdn_wn, NxdnRpga, nxdnSqCon, NxdnTxBusy, NxDnPttId, EnRan, DeRan, NxdnEncry, NxdnGroupId, NxdnIdNum, NxdnStateNum, TXCC, ScanList2);
HRX_RECORD(zones, ID, Valid, CH_Count, CH_Index, CurWorkCH, CurWorkCH_Sub, ZoneName, hide, count, roam_ch);
HRX_RECORD(AMZoneDatas, ID, Valid, CH_Index, CH_Scan, CurWorkCH, ZoneName, count, count1);
HRX_RECORD(ScanList, ID, Valid, Name, Reserved_Name, Scn_Mode, Scn_PriorityCh, Scn_PriorityCH1, Scn_PriorityCH2, Scn_RevertCh, Scn_LookBackTimeA, Scn_LookBackTimeB, Scn_DropoutDelay, Scn_DwellTime, ScanDigiGroupHold, ScanDigiPriHold, ScanAnaHold, CH_Count, Zone_Index, CH_Index);
HRX_RECORD(GCall_List, ID, Valid, G_Name, G_Count, G_Call);
HRX_RECORD(Cur_RomaZones, ID, Valid, Name, RomaCH_Count, RomaCH_Index);
HRX_RECORD(Wander_Channel, Valid, RX_Freq, TX_Freq, CC, Slot, WCName);
HRX_RECORD(OldGCall_List, ID, Valid, G_Name, G_Count, G_Call);
HRX_RECORD(SelfCodeData, ID, Valid, Code, CC, Name, Reserved_Name);
HRX_RECORD(Contacts, ID, Valid, Call_Type, Name, Reserved_Name, City, Reserved_City, Code, Ring, CallSign, Reserved_CallSign, Prov, Reserved_Prov, Country, Reserved_Country, Remarks, Reserved_Remarks, MyFriend);
HRX_RECORD(CommunicationUnit, ID, Valid, CallID, Num, CBName, Reserved_Name);
HRX_RECORD(Relay_Black_contact, ID, Code, Valid, Call_Type);
HRX_RECORD(MasterCodeData, Valid, Code, Name);
HRX_RECORD(OldRecord28, ID, Valid, Long1, Long2, Words, Long3);
HRX_RECORD(OldRecord52, ID, Valid, Long1, DataLength, Long3, Words, Reserved);
HRX_RECORD(OldRecord8, Count, Data);
HRX_RECORD(PrivateContacts, Valid, Code, Attr, TxForbid, name, ID, Ring, City, CallSign, Prov, Country, Remarks);
HRX_RECORD(GroupContact, Valid, Code, Attr1, Attr2, Attr3, name, ID);
HRX_RECORD(nxdnStatus, ID, Valid, StateNum, TxForbid, name, Beep);
HRX_RECORD(nxdxSetting, OwnId, StationId, StationType, OwnIdAbleMin, OwnIdAbleMax, TxAliasEn, TxAliasName, NxdnRemoteAck, SecondCallBeep, BeppInGroupCall, GroupInPriCall, ReTryTimes, Spare1, TxBusyWait, DataAckWait, MicEnhance, Spare2, ResetTime, SoundMode, PriConfirm, RespondTime_nop, PttDelayTime_NOP, TxModuDelay, TxPreTime, PriConfirmBeep, PriProBeeo, PriCallBeepDelay, SelCallAck, SelCallAckWait_nop, PriCallBeep, GroupCallBeep, SelCallBeep_nop, PriCallLed, GroupCallLed, SelCallLed_nop, SelCallLedEn_nop, StateMsg1, StateMsg2, DefaultState, StartState, RemoteKillState, ShutState, NxdnMoni, NxdnMoniRan, NxdnMoniId, TxAliasName1, TxAliasName2);
HRX_RECORD(NXDN_EMG_Code_List, Valid, EMGCode, KeyId);
HRX_RECORD(NXDN_EMG_Codes, Codes, EmgType);
HRX_RECORD(Mdc_Contacts, ID, Valid, Type, Attr, Ack, GROUP_ID, PRI_ID, name);
// The record marked by ENC_Valid instead of Valid; HasEncValid and the second branch of InUse
// exist for it.
HRX_RECORD(mdc_list, ID, ENC_Valid, Enc_Type, ENC_KIND, ENC_MDC_ACK, ENC_GROUP_ID, ENC_PRI_ID, ENC_MDC_ENC_NAME);
HRX_RECORD(mdc, DEC_Beep, DEC_PreTm, DEC_DECTM, DEC_PRI_ID, DEC_GROUP_ID, DEC_ACK_WAIT, DEC_COUNT, MdcKillEn, MdcRemoteEn, MdcMoniTime, mdc_list);
HRX_RECORD(option_key, pf);
HRX_RECORD(option, Beep, DSP, KeyLock, AutoPowerOff, TOT, Language, StartDspSet, Password, Step, SQL1, SQL2, PowerSave, VOX, VOX_Delay, ScanType, MicLevel, option_key, RMV1, RMV2, STE_Type, STE_Freq, GroupTalkHold, PersonTalkHold, PreWave, Preamble, Work_FMCH, FM_VFO, Work_Zone1, Work_Zone2, FM_En, Record_En, FailAlarm, MonType, Lightness, AutoBKLightTime, Gps, MsgRing, FreqDis, FmMon, MainState, SubMode, TBST, CallRing, TmZone, TalkTips, OverVoice, VoxHeadset, Start_Char, Spare1, Password_Char, Spare2, Voice_Note, SqOnVoice, IdleWait, MissCallFilter, Boot_Sound, TalkOverPoint, MaxVol, DigiStunKillEn, Reserved_DigiKillEn, RemoteMoniEn, GpsReplyEn, ContactOutSetEn, Start_Char2, Spare3, PfLongTime, VolNoteEn, AutoRepeater, DigiMoni, AprsUpDate, AprsTxFreq, ManDownWait, AnaHoldTime, DateDisKind, VfoScanFreq0, VfoScanFreq1, VfoScanFreq2, VfoScanFreq3, UhfAutoRep, VhfAutoRep, CurTalkPathHold, PriZoneA, PriZoneB, EnSoundEffect, MsgOacsuSet, DigiMoniCc, DigiMoniId, DigiMoniSlot, LastCallDis, EarMaxVol, GpsTextUsed, RecordDelay, CallModeDisKind, BlueToothOn, MicInBlueTooth, SpkInBlueTooth, WtRecordNote, MeasurePeriod, BhtMicGain, BhtSpkGain, ChanNumDisKind, MenuDisWorkContact, WanderPerod, Ext_Opt1, WanderEffectWait, Ext_Opt2, Spare4, Scan_Pri_Current, GroupCallS_Ext, Contact_Compression, RX_Contact_Compression, File_Optimization);
HRX_RECORD(Optional_Ex, AutoRepFreq0, AutoRepFreq1, AutoRepFreq2, AutoRepFreq3, AutoRepeaterB, BookOwnId, OptExByte1, StartChUse, StartZone1, StartZone2, StartCurChan1, StartCurChan2, OptExByte2, BsModeCheck, TimeBsCheck, BsCheckTimes, FixRomanStartOp, TxDimWait, DiviDisEn, LastHeardChanSet, ChanNameColour, OutRepNote, RxDimWait, TimeRoamOn, CurRoamZone, RoamEffectChanDis, FixTimeMute, comVersion, OutNoteTimes, StartTestGps, StartResetEn, BhtHoldTime, BhtHoldDelay, WxAlarmSign, BhtPttHold, UhfAutoRep2, VhfAutoRep2, CurUhfAutoRep, CurVhfAutoRep, PttSleepTime, GpsMode, SteTime, CallSignColour, AutoRepMinFreqV2, AutoRepMaxFreqV2, AutoRepMinFreqU2, autoRepMaxFreqU2, DialGroupHold, DialPrivateHold, ChanNameColourB, DigiEmgKind, WorkCharDisColour, bkpic, TotPreEn, TxAgcCon, ZoneNameColourA, ZoneNameColourB, ApoKind, SmsFormat, ChanDisCtr, AnaSqOnVoice, DateDisFormat, AnaMic, ZoneBarsEn, VcallRpheader, RepMode, RepCcLimit, RepSlotPathA, RepSlotPathB, ToneDecPath, DcsSte, Drc, DmrRasEn, RxNr, TxNr, NightMode, CurWxChan, AmChanVfo, CurAmChan, AmOffset, AmSqLevel, BtNrBefore, BtNrAfter, SateLocalKind, SateTxPower, SateAnaSql, SateAosLimit, DigiProtocal, NxdnMic, ResetDigiProtocal, VolType, MinVolData, WxMoni, WxScan, isNXDN, AmFreqStep, RepIdLimit, SubSpkInTx, SimpRepter, SimpRepterVoiceEn, SimpRepterSlot, Spare1);
HRX_RECORD(ToneTipRow, Freq, Time);
HRX_RECORD(ToneTip, ToneTip_S, ToneTip_E, ToneTip_O, ToneTip_A, ToneTip_B);
HRX_RECORD(Talk_Alias, SctTxTalkAliasEn, SctTxTalkAliasKind, ExTxTalkAliasName, SctRxTalkAliasDis, SctTalkAliasForm);
HRX_RECORD(Tone5Infomation2, CodeType, UncodeAck, ToneCount, Tones, ToneShow);
HRX_RECORD(Tone5Info, ID, Valid, CodeType, ToneSet, ToneCount, ToneLong, Tones, ToneShow);
HRX_RECORD(Tone5Data, Ptt_ID, UncodeAck, UncodeToneSet, UncodeToneCount, UncodeToneLong, UncodeTones_Reserved, EncodeDelay, EndTM, LockOutTM, UncodeResetTime, FirstDelay, Beep, ANI_InterChar, StopTimeCode, StopTime, DecodeTime, FirstDelayAfterStop, UncodeTones2, R5toneDecUnits, R5toneDecAnyId, Tone5Infomation2, Tone5InfoStart, Tone5InfoEnd, Tone5Info, CurTone5DefineTS);
HRX_RECORD(DTMFEncInfo, Code, Length);
HRX_RECORD(DTMFData, DTMFEncInfo, DTMFEncStart, DTMFEncEnd, DTMFKill, DTMFStun, InterCode, GroupCode, UncodeAck, DTMF_TM, EncodeDelay, DTMF_DECTM, DTMFID, DTMF_Beep, DTMF_ENDTM, DTMF_LOCKOUTTM, DTMFSpeed, PTTID, D_Code);
HRX_RECORD(tone2inf, ID, Valid, FirstTone, SecondTone, ToneShow);
HRX_RECORD(Tone2Data, Decode_FirstTone, Decode_SecondTone, Decode_ACK, Tone1, Tone2, LongTone, Interval, ResetTime, Beep, DecodeType, tone2inf);
HRX_RECORD(Tone2_Decode, ID, Valid, FirstTone, SecondTone, Decode_ACK, ToneShow);
HRX_RECORD(alert_Information, AnaKind, ToneType, Tone_ID, Time, Tx_Time, Rx_Time, AnaChan, Set1, Cycle, DigiKind, DigiChan, Digi_Time, Digi_Tx_Time, Digi_Rx_Time, Digi_Set, Digi_Cycle, AloneTime, AloneProTime, AloneAck, DigiAlarmRevEn, alert_Information_contact, SMS_Str, D_Stun_Str, D_Kill_Str, D_Awake_Str, AlarmExByte1, AlarmExByte2, AlarmExLong1, AlarmExLong2, AlarmExByte3, AlarmExByte4, AlarmExLong3);
HRX_RECORD(QiuckCall, Kind, Call_ID);
HRX_RECORD(StatusInformation, Valid, ID, Content);
HRX_RECORD(OneKeys, Kind, MenuType, CallAttr, CallList, CallKind, Content_ID, Call_ID_Index, Content_Index);
HRX_RECORD(OneKeyData, QiuckCall, StatusInformation, OneKeys);
// Some fields here are records with a line of their own, which is how paths grow: option is
// reached with an empty path and becomes "option", then its field Beep becomes "option.Beep".
HRX_RECORD(CodeplugSettings, Model, Band, Version, Tone5Data, DTMFData, Tone2Data, option, alert_Information, OneKeyData);
HRX_RECORD(SMSData, ID, Valid, Type, Readed, NextIndex, NoteAdd, Seq, SectorNum, Duration, Size, Attr, Code, Context);
HRX_RECORD(Fmdata, ID, Valid, Scan, RxFre, Name);
HRX_RECORD(Amdata, ID, Valid, Scan, RxFre, Name);
HRX_RECORD(EMG_Codes, Code_N, Code_E);
HRX_RECORD(EMG_Code32s, Spare, key_id, EMG_Key, aes_key_num);
HRX_RECORD(ARC4s, isshowdata, key_id, emg_key);
HRX_RECORD(STR_ZONE_BARS, OnOff, Zone, LatiDegree, LatiMinInt, LatiMinMark, LatiKind, LongtiDegree, LongtiMinInt, LongtiMinMark, LongtiKind, Radius);
// clang-format on

// The lists and settings records of a codeplug; `old` are the lists of the older file layout.
#define HRX_CMP_LISTS(m)                                                                           \
    m(ChannelData) m(SelfCodeData) m(zones) m(ScanList) m(CommunicationUnit) m(Contacts)           \
        m(RxContacts) m(RomaZoneList) m(STR_ZONE_BARS) m(ARC4s) m(Amdata) m(nxdnStatus) m(SMSData) \
            m(Fmdata) m(Mdc_Contacts) m(GCall_List) m(EMG_Code32s) m(AutoRepFreqs)                 \
                m(Wander_Channel) m(NxdnGCall_List) m(PrivateContacts) m(AMZoneDatas)              \
                    m(PrivateRxContacts) m(Relay_Black_contact) m(Relay_Black_Rxcontact)           \
                        m(EMG_Codes) m(Tone2_Decode) m(GroupContact)
// Separate from HRX_CMP_LISTS because the two public functions differ here: CompareCodeplugs walks
// these lists, FillEveryField does not touch them.
#define HRX_CMP_OLD_LISTS(m)                                                                       \
    m(OldList28_1) m(OldList28_2) m(OldList28_3) m(OldSMS_1) m(OldSMS_2) m(OldSMS_3) m(OldList52)  \
        m(OldList8)
// Single members, not lists: they are compared whole, at position -1. A member of Codeplug that is
// in none of the three macros is noticed only by the last check of CompareCodeplugs.
#define HRX_CMP_SETTINGS(m)                                                                        \
    m(CodeplugSettings) m(Optional_Ex) m(ToneTip) m(Talk_Alias) m(GpsExampleText)                  \
        m(APRS_Information) m(MasterCodeData) m(nxdxSetting) m(mdc) m(NXDN_EMG_Codes)

// These two traits pick the branch in Walk and Filler. What is neither text, number nor std::array
// is taken for a record and needs a Fields specialisation, so a field of another container type
// would not compile.
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsText : std::false_type {};
template <int N> struct IsText<FixedText<N>> : std::true_type {};

// A record of a list that marks whether it is in use.
template <class R>
concept HasValid = requires(const R& r) {
    r.Valid;
};
// Asks whether the member exists, not what it holds; the value is read in InUse.
template <class R>
concept HasEncValid = requires(const R& r) {
    r.ENC_Valid;
};
// The marks are read differently: Valid counts when above zero, ENC_Valid when it is not zero. A
// type with neither mark, a plain value included, is in use by definition.
template <class R> bool InUse(const R& r) {
    if constexpr (HasValid<R>)
        return r.Valid > 0;
    else if constexpr (HasEncValid<R>)
        return r.ENC_Valid != 0;
    else
        return true;
}

// Gives text that tells unequal values apart. Stored NULs are written as the two characters \0, so
// that a difference in padding can be seen in the message. 17 significant digits are enough to
// separate two different doubles, where fewer could print both alike. Small integer types print as
// numbers, not as characters.
template <class T> std::string Shown(const T& v) {
    if constexpr (IsText<T>::value)
        return '"' + v.raw().replace(QChar(u'\0'), u"\\0"_s).toStdString() + '"';
    else if constexpr (std::is_floating_point_v<T>)
        return QString::number(v, 'g', 17).toStdString();
    else
        return std::to_string(v);
}

// The empty path of the outermost record adds no dot, so its fields start with their bare name.
std::string Joined(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + '.' + std::string(name);
}

// Walks the fields of the records that differ, until a difference `allowed` refuses.
class Walk {
public:
    Walk(const AllowedDifference& allowed, TextsBy texts) : allowed_(allowed), texts_(texts) {}

    // Equal lists are skipped by one comparison, and the loop ends at the first refused
    // difference.
    template <class L> void list(const char* name, const L& a, const L& b) {
        if (done() || a == b) return;
        for (int i = 0; i < int(a.size()) && !done(); ++i)
            record(name, i, a[i], b[i]);
    }
    // Starts a fresh report for one record. It counts as in use if either side uses it, so a
    // record lost on one side still does. A settings record always counts, even one with a Valid
    // field such as MasterCodeData, because position is -1.
    template <class T> void record(const char* list, int position, const T& a, const T& b) {
        if (a == b) return;
        at_ = {list, position, {}, {}, {}, position < 0 || InUse(a) || InUse(b)};
        found_ = false;
        value({}, a, b);
        // The record's == saw a difference but no named field did, so a field is missing from its
        // HRX_RECORD line. The done() test matters for settings records, which are still passed in
        // after a refusal: value() then returns at once with found_ false, and without the test
        // this would replace the first difference.
        if (!found_ && !done()) report({}, "a field the comparison does not name", "");
    }

    bool done() const { return !first_.empty(); }
    bool anySeen() const { return seen_; }
    const std::string& first() const { return first_; }
    // Marks the difference as seen before asking `allowed_`, so that an accepted one is not taken
    // for an unnamed field later. With no function given, the first difference is refused.
    // Describe never returns an empty text, and done() depends on that.
    void report(const std::string& field, std::string a, std::string b) {
        found_ = seen_ = true;
        CodeplugDifference d = at_;
        d.field = field;
        d.a = std::move(a);
        d.b = std::move(b);
        if (!allowed_ || !allowed_(d)) first_ = Describe(d);
    }

private:
    // Fields::each cannot be stopped halfway, so after a refusal the remaining calls still arrive
    // here and return at once, which keeps the first difference in place.
    template <class T> void value(const std::string& path, const T& a, const T& b) {
        if (done()) return;
        // Text is tested first, so FixedText is compared as one value and needs no Fields line.
        if constexpr (IsText<T>::value) {
            if (a == b) return;
            // Unequal padding is a difference seen, though not one to report.
            if (texts_ == TextsBy::VisibleText && a.text() == b.text())
                found_ = seen_ = true;
            else
                report(path, Shown(a), Shown(b));
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!(a == b)) report(path, Shown(a), Shown(b));
        } else if constexpr (IsArray<T>::value) {
            // Elements with a mark of their own decide inUse while they are walked: one with Valid
            // 0 on both sides is not in use even inside a record that is. The outer value is put
            // back after each element, as the fields that follow belong to the outer record again.
            // The index goes onto the path, so element 4 of CH_Index is "CH_Index[4]".
            for (std::size_t k = 0; k < a.size(); ++k) {
                const bool outer = at_.inUse;
                if constexpr (HasValid<typename T::value_type> ||
                              HasEncValid<typename T::value_type>)
                    at_.inUse = InUse(a[k]) || InUse(b[k]);
                value(path + '[' + std::to_string(k) + ']', a[k], b[k]);
                at_.inUse = outer;
            }
        } else {
            // The path is passed down by value, so a nested record extends its own copy and its
            // siblings start from the same prefix.
            Fields<T>::each(a, b, [&](std::string_view name, const auto& x, const auto& y) {
                value(Joined(path, name), x, y);
            });
        }
    }

    // Held by reference: the function must outlive the Walk, as the parameter of CompareCodeplugs
    // does.
    const AllowedDifference& allowed_;
    TextsBy texts_;
    // The list, position and in-use mark of the record being walked; report() copies it and adds
    // the field and the two values.
    CodeplugDifference at_;
    // Reset for each record, whereas seen_ below stays set for the whole codeplug. Both also cover
    // differences that were accepted or were only padding.
    bool found_ = false;
    bool seen_ = false;
    std::string first_;
};

// Small positive numbers and short texts, each field its own.
class Filler {
public:
    // Also held by reference, and called without a test for emptiness, so `skip` must hold a
    // function.
    explicit Filler(const std::function<bool(std::string_view)>& skip) : skip_(skip) {}

    // Numbers run from 1 to 97 and start again: the 97th call gives 97, the 98th gives 1. They are
    // never zero, so a field that comes back as zero stands out, and they fit a signed byte; a
    // bool becomes true. Arrays and records use up a number too, since it is taken before the type
    // is looked at: the first record takes 1 and its first filled field, if a plain value, gets 2.
    // Adding 0.25 gives floating-point fields a fraction that binary stores exactly. Text such as
    // "f12" is cut to T::Size.
    template <class T> void value(T& v) {
        const int n = 1 + next_++ % 97;
        if constexpr (IsText<T>::value)
            v.set(QStringLiteral("f%1").arg(n).left(T::Size));
        else if constexpr (std::is_floating_point_v<T>)
            v = T(n) + T(0.25);
        else if constexpr (std::is_arithmetic_v<T>)
            v = T(n);
        else if constexpr (IsArray<T>::value)
            for (auto& e : v)
                value(e);
        else
            Fields<T>::each(v, v, [&](std::string_view name, auto& x, auto&) {
                // The name is the field's own, without its path, so a skipped name is skipped at
                // whatever depth it occurs. Skipping a field that is an array or a record leaves
                // its whole content alone, and a skipped field uses up no number.
                if (!skip_(name)) value(x);
            });
    }

private:
    const std::function<bool(std::string_view)>& skip_;
    int next_ = 0;
};

} // namespace

// A settings record has no index, giving "CodeplugSettings.option.Beep: 1 / 2", and a list of
// plain values has no field part, giving the list name, "[2]" and the values.
std::string Describe(const CodeplugDifference& d) {
    std::string s = d.list;
    if (d.record >= 0) s += '[' + std::to_string(d.record) + ']';
    if (!d.field.empty()) s += '.' + d.field;
    return s + ": " + d.a + " / " + d.b;
}

std::string CompareCodeplugs(const Codeplug& a, const Codeplug& b, const AllowedDifference& allowed,
                             TextsBy texts) {
    // One Walk serves the whole codeplug, so the first refusal in the order of the macros is the
    // one returned.
    Walk walk(allowed, texts);
// The member's name is also the name reported. These two helper macros are defined again with
// other bodies in FillEveryField, hence the #undef after use.
#define HRX_CMP_LIST(name) walk.list(#name, a.name, b.name);
#define HRX_CMP_SETTING(name) walk.record(#name, -1, a.name, b.name);
    HRX_CMP_LISTS(HRX_CMP_LIST)
    HRX_CMP_OLD_LISTS(HRX_CMP_LIST)
    HRX_CMP_SETTINGS(HRX_CMP_SETTING)
#undef HRX_CMP_LIST
#undef HRX_CMP_SETTING
    if (!walk.anySeen() && !(a == b)) return "a part of the codeplug the comparison does not name";
    // Empty when the codeplugs are equal, and also when the differences found were accepted or
    // were padding under VisibleText. The check above speaks only if the walk saw nothing at all,
    // since an accepted difference makes the codeplugs unequal as well.
    return walk.first();
}

// One Filler runs through the whole codeplug, so the numbers go on from record to record instead
// of starting again at 1. The count starts at zero on each call, so two codeplugs of the same
// shape, filled with the same `skip`, get the same values.
void FillEveryField(Codeplug& cp, const std::function<bool(std::string_view field)>& skip) {
    Filler fill(skip);
// Goes straight to the records, so `skip` is asked about the fields in them and not about the
// names of the lists.
#define HRX_CMP_LIST(name)                                                                         \
    for (auto& r : cp.name)                                                                        \
        fill.value(r);
#define HRX_CMP_SETTING(name) fill.value(cp.name);
    HRX_CMP_LISTS(HRX_CMP_LIST)
    HRX_CMP_SETTINGS(HRX_CMP_SETTING)
#undef HRX_CMP_LIST
#undef HRX_CMP_SETTING
}

} // namespace hrx::test

#undef HRX_CMP_PARENS
#undef HRX_CMP_EXPAND
#undef HRX_CMP_EXPAND4
#undef HRX_CMP_EXPAND3
#undef HRX_CMP_EXPAND2
#undef HRX_CMP_EXPAND1
#undef HRX_CMP_EACH
#undef HRX_CMP_EACH_NEXT
#undef HRX_CMP_EACH_AGAIN
#undef HRX_CMP_ONE
#undef HRX_RECORD
#undef HRX_CMP_LISTS
#undef HRX_CMP_OLD_LISTS
#undef HRX_CMP_SETTINGS
