/*
 * Gives tests a table of named comparisons for each record type of the codeplug, so that a
 * difference can be reported by the name of its field. FieldsOf picks the table by record type,
 * and an entry holds the name with two functions that compare that field in two records. The F
 * macro makes both functions from the member's name and relies on a local alias R for the record
 * type. Nothing checks the tables against the records: a member added to a record is not compared
 * until it is listed here. A list inside a settings record has to be walked apart, with the table
 * of its element type.
 */
#pragma once
// The fields of the codeplug's records by name, written from the record declarations, for
// comparisons that name the field that differs.

#include "core/records/codeplug.h"

#include <vector>

namespace hrx::test {

// A text is compared as the text it holds: what follows it in the field (a NUL, blanks) is
// the padding of whoever wrote it.
template <class T> bool SameValue(const T& a, const T& b) { return a == b; }
// Overload resolution prefers this to the general template for a text of any length N, and both
// sides must have the same N. An array of texts does not come here: it matches the general
// template and is compared by its own ==, so the texts in it are not taken out one by one.
template <int N> bool SameValue(const FixedText<N>& a, const FixedText<N>& b) {
    return a.text() == b.text();
}

// Plain function pointers are enough, since the lambdas that fill them capture nothing. A pair of
// records for which same holds and equal does not differs in the padding of that field alone.
template <class R> struct RecordField {
    // Points to a string literal that lives as long as the program, so nobody frees it. It is the
    // member's name without its record type.
    const char* name;
    bool (*same)(const R&, const R&);  // the values are the same
    bool (*equal)(const R&, const R&); // the stored fields are equal, padding and all
};
// The entries keep the order in which they are listed, which is the order a caller walking the
// table meets the differences.
template <class R> using RecordFields = std::vector<RecordField<R>>;

// Every field of a record type; for the records that hold a list of their own (the settings
// records with their code tables) every field but that list.
template <class R> const RecordFields<R>& FieldsOf();

// A bare number counts as a record with one field, so tables of doubles fit the same interface as
// tables of records. Both functions use ==: a NaN differs from itself, and 0.0 equals -0.0.
template <> inline const RecordFields<double>& FieldsOf() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no new table. The other specializations do the same.
    static const RecordFields<double> fields{
        {"value", [](const double& a, const double& b) { return a == b; },
         [](const double& a, const double& b) { return a == b; }}};
    return fields;
}

// clang-format off
#define F(m)                                                                                       \
    RecordField<R>{#m, [](const R& a, const R& b) { return SameValue(a.m, b.m); },                 \
                   [](const R& a, const R& b) { return a.m == b.m; }}

// The return type alone tells the compiler which record this specialization is for. It must be
// marked inline, because a full specialization in a header would otherwise be defined once per
// source file that includes it and fail to link.
template <> inline const RecordFields<ChannelData>& FieldsOf() {
    using R = ChannelData;
    // F(Valid) becomes an entry named "Valid" whose functions compare a.Valid with b.Valid. Each
    // member needs an == that compares contents: a plain C array would compare addresses and
    // differ in any two records. References by number and by index, such as Call_ID and
    // Call_ID_Index, are separate entries and can differ on their own.
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(RX_Fre), F(Dup), F(Offset_Fre), F(Type), F(Power), F(WN), F(Invert),
        F(OVIE), F(OacsuSet), F(TalkAround), F(Dec_Type), F(Dec_CTCSS), F(Dec_DCS), F(Enc_Type),
        F(Enc_CTCSS), F(Enc_DCS), F(Define_CTCSS), F(Call_ID), F(Own_ID), F(Ptt_ID), F(RepLock),
        F(SQLCON), F(ScanList), F(GroupID), F(RPGA), F(RPGRCODE_2T), F(RPGRCODE_5T), F(DTMFCode),
        F(CC), F(Slot), F(TDMA), F(TRUNK), F(BS_Mode), F(EMG_Key), F(Alone), F(Reserved_EMG_Code),
        F(EMG_Kind), F(Name), F(Call_ID_Index), F(GroupID_Index), F(R2ToneDecGroup),
        F(link_measure), F(simplex), F(AprsUpKind), F(AprsUpDate), F(DigiAprsUpDate),
        F(DigiAprsUpNum), F(Offset_Fre_Ex), F(CurRoamZone), F(Response), F(roam_forbid),
        F(set_tdma_item_en), F(NormalEmgCode), F(mul_emg), F(random_emg), F(sms_rec), F(rec_only),
        F(R5toneBot), F(R5ToneEot), F(auto_scan), F(ana_aprs_mute), F(SctTxTalkAliasEn),
        F(dif_slot), F(AnaAprsTxPath), F(Arc4EmgCode), F(ex_emg_kind), F(Rpga_Mdc), F(DisturEn),
        F(DisturFreq), F(dmr_crc_ignore), F(compand), F(tx_talkalaes), F(dup_call), F(tx_int),
        F(BtRxState), F(idle_tx), F(nxdn_wn), F(NxdnRpga), F(nxdnSqCon), F(NxdnTxBusy),
        F(NxDnPttId), F(EnRan), F(DeRan), F(NxdnEncry), F(NxdnGroupId), F(NxdnIdNum),
        F(NxdnStateNum), F(TXCC), F(ScanList2)};
    return fields;
}

// Name and Reserved_Name are separate entries, so a change in the second alone is reported under
// its own name.
template <> inline const RecordFields<SelfCodeData>& FieldsOf() {
    using R = SelfCodeData;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(Code), F(CC), F(Name), F(Reserved_Name)};
    return fields;
}

// CH_Index is compared as one whole and CH_Count is not consulted, so slots beyond the count take
// part too. Two zones with equal members but different leftovers behind them differ in CH_Index,
// and the name does not tell at which position.
template <> inline const RecordFields<zones>& FieldsOf() {
    using R = zones;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(CH_Count), F(CH_Index), F(CurWorkCH), F(CurWorkCH_Sub), F(ZoneName),
        F(hide), F(count), F(roam_ch)};
    return fields;
}

// CH_Index and Zone_Index are two entries, so a scan list that has the right channel numbers but
// other zone numbers is reported under Zone_Index alone. As with the zones, CH_Count does not
// limit either comparison.
template <> inline const RecordFields<ScanList>& FieldsOf() {
    using R = ScanList;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(Name), F(Reserved_Name), F(Scn_Mode), F(Scn_PriorityCh),
        F(Scn_PriorityCH1), F(Scn_PriorityCH2), F(Scn_RevertCh), F(Scn_LookBackTimeA),
        F(Scn_LookBackTimeB), F(Scn_DropoutDelay), F(Scn_DwellTime), F(ScanDigiGroupHold),
        F(ScanDigiPriHold), F(ScanAnaHold), F(CH_Count), F(Zone_Index), F(CH_Index)};
    return fields;
}

template <> inline const RecordFields<CommunicationUnit>& FieldsOf() {
    using R = CommunicationUnit;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(CallID), F(Num), F(CBName), F(Reserved_Name)};
    return fields;
}

// Six texts have a Reserved_ partner, from Name to Remarks, and all twelve are listed. A test that
// cares for texts alone has to pass over the partners by name.
template <> inline const RecordFields<Contacts>& FieldsOf() {
    using R = Contacts;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(Call_Type), F(Name), F(Reserved_Name), F(City), F(Reserved_City),
        F(Code), F(Ring), F(CallSign), F(Reserved_CallSign), F(Prov), F(Reserved_Prov), F(Country),
        F(Reserved_Country), F(Remarks), F(Reserved_Remarks), F(MyFriend)};
    return fields;
}

template <> inline const RecordFields<Cur_RomaZones>& FieldsOf() {
    using R = Cur_RomaZones;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(Name), F(RomaCH_Count), F(RomaCH_Index)};
    return fields;
}

// There is no ID or Valid entry here, so a caller cannot ask this table whether a record is in
// use. A coordinate is spread over four entries, and one changed position can show up under
// several names.
template <> inline const RecordFields<STR_ZONE_BARS>& FieldsOf() {
    using R = STR_ZONE_BARS;
    static const RecordFields<R> fields{
        F(OnOff), F(Zone), F(LatiDegree), F(LatiMinInt), F(LatiMinMark), F(LatiKind),
        F(LongtiDegree), F(LongtiMinInt), F(LongtiMinMark), F(LongtiKind), F(Radius)};
    return fields;
}

template <> inline const RecordFields<ARC4s>& FieldsOf() {
    using R = ARC4s;
    static const RecordFields<R> fields{
        F(isshowdata), F(key_id), F(emg_key)};
    return fields;
}

// Lists the same five names as Fmdata below, but the two cannot share a table: the functions take
// their own record type by reference, and a table for one does not convert to the other.
template <> inline const RecordFields<Amdata>& FieldsOf() {
    using R = Amdata;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(Scan), F(RxFre), F(Name)};
    return fields;
}

template <> inline const RecordFields<nxdnStatus>& FieldsOf() {
    using R = nxdnStatus;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(StateNum), F(TxForbid), F(name), F(Beep)};
    return fields;
}

template <> inline const RecordFields<SMSData>& FieldsOf() {
    using R = SMSData;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(Type), F(Readed), F(NextIndex), F(NoteAdd), F(Seq), F(SectorNum),
        F(Duration), F(Size), F(Attr), F(Code), F(Context)};
    return fields;
}

template <> inline const RecordFields<Fmdata>& FieldsOf() {
    using R = Fmdata;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(Scan), F(RxFre), F(Name)};
    return fields;
}

template <> inline const RecordFields<Mdc_Contacts>& FieldsOf() {
    using R = Mdc_Contacts;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(Type), F(Attr), F(Ack), F(GROUP_ID), F(PRI_ID), F(name)};
    return fields;
}

// G_Count and G_Call are compared independently. Two groups with the same count and one different
// member differ in G_Call, and the count plays no part in how far G_Call is compared.
template <> inline const RecordFields<GCall_List>& FieldsOf() {
    using R = GCall_List;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(G_Name), F(G_Count), F(G_Call)};
    return fields;
}

// Spare is an entry like the others, so a writer that does not keep its value is reported even
// when the key fields agree.
template <> inline const RecordFields<EMG_Code32s>& FieldsOf() {
    using R = EMG_Code32s;
    static const RecordFields<R> fields{
        F(Spare), F(key_id), F(EMG_Key), F(aes_key_num)};
    return fields;
}

template <> inline const RecordFields<Wander_Channel>& FieldsOf() {
    using R = Wander_Channel;
    static const RecordFields<R> fields{
        F(Valid), F(RX_Freq), F(TX_Freq), F(CC), F(Slot), F(WCName)};
    return fields;
}

// The text here is name in lower case and no Reserved_ partners are listed, unlike Contacts. A
// caller that looks up a field by its name must use the spelling of the record at hand.
template <> inline const RecordFields<PrivateContacts>& FieldsOf() {
    using R = PrivateContacts;
    static const RecordFields<R> fields{
        F(Valid), F(Code), F(Attr), F(TxForbid), F(name), F(ID), F(Ring), F(City), F(CallSign),
        F(Prov), F(Country), F(Remarks)};
    return fields;
}

template <> inline const RecordFields<AMZoneDatas>& FieldsOf() {
    using R = AMZoneDatas;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(CH_Index), F(CH_Scan), F(CurWorkCH), F(ZoneName), F(count), F(count1)};
    return fields;
}

// Code stands before Valid here. The order of entries does not change whether two records match,
// just which difference is met first.
template <> inline const RecordFields<Relay_Black_contact>& FieldsOf() {
    using R = Relay_Black_contact;
    static const RecordFields<R> fields{
        F(ID), F(Code), F(Valid), F(Call_Type)};
    return fields;
}

template <> inline const RecordFields<EMG_Codes>& FieldsOf() {
    using R = EMG_Codes;
    static const RecordFields<R> fields{
        F(Code_N), F(Code_E)};
    return fields;
}

template <> inline const RecordFields<Tone2_Decode>& FieldsOf() {
    using R = Tone2_Decode;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(FirstTone), F(SecondTone), F(Decode_ACK), F(ToneShow)};
    return fields;
}

template <> inline const RecordFields<GroupContact>& FieldsOf() {
    using R = GroupContact;
    static const RecordFields<R> fields{
        F(Valid), F(Code), F(Attr1), F(Attr2), F(Attr3), F(name), F(ID)};
    return fields;
}

// The spelling must be that of the member, case included, as in autoRepMaxFreqU2 beside
// AutoRepMinFreqU2: F uses it both for the access and for the reported name. A wrong spelling does
// not compile, while an entry left out goes unnoticed.
template <> inline const RecordFields<Optional_Ex>& FieldsOf() {
    using R = Optional_Ex;
    static const RecordFields<R> fields{
        F(AutoRepFreq0), F(AutoRepFreq1), F(AutoRepFreq2), F(AutoRepFreq3), F(AutoRepeaterB),
        F(BookOwnId), F(OptExByte1), F(StartChUse), F(StartZone1), F(StartZone2), F(StartCurChan1),
        F(StartCurChan2), F(OptExByte2), F(BsModeCheck), F(TimeBsCheck), F(BsCheckTimes),
        F(FixRomanStartOp), F(TxDimWait), F(DiviDisEn), F(LastHeardChanSet), F(ChanNameColour),
        F(OutRepNote), F(RxDimWait), F(TimeRoamOn), F(CurRoamZone), F(RoamEffectChanDis),
        F(FixTimeMute), F(comVersion), F(OutNoteTimes), F(StartTestGps), F(StartResetEn),
        F(BhtHoldTime), F(BhtHoldDelay), F(WxAlarmSign), F(BhtPttHold), F(UhfAutoRep2),
        F(VhfAutoRep2), F(CurUhfAutoRep), F(CurVhfAutoRep), F(PttSleepTime), F(GpsMode), F(SteTime),
        F(CallSignColour), F(AutoRepMinFreqV2), F(AutoRepMaxFreqV2), F(AutoRepMinFreqU2),
        F(autoRepMaxFreqU2), F(DialGroupHold), F(DialPrivateHold), F(ChanNameColourB),
        F(DigiEmgKind), F(WorkCharDisColour), F(bkpic), F(TotPreEn), F(TxAgcCon),
        F(ZoneNameColourA), F(ZoneNameColourB), F(ApoKind), F(SmsFormat), F(ChanDisCtr),
        F(AnaSqOnVoice), F(DateDisFormat), F(AnaMic), F(ZoneBarsEn), F(VcallRpheader), F(RepMode),
        F(RepCcLimit), F(RepSlotPathA), F(RepSlotPathB), F(ToneDecPath), F(DcsSte), F(Drc),
        F(DmrRasEn), F(RxNr), F(TxNr), F(NightMode), F(CurWxChan), F(AmChanVfo), F(CurAmChan),
        F(AmOffset), F(AmSqLevel), F(BtNrBefore), F(BtNrAfter), F(SateLocalKind), F(SateTxPower),
        F(SateAnaSql), F(SateAosLimit), F(DigiProtocal), F(NxdnMic), F(ResetDigiProtocal),
        F(VolType), F(MinVolData), F(WxMoni), F(WxScan), F(isNXDN), F(AmFreqStep), F(RepIdLimit),
        F(SubSpkInTx), F(SimpRepter), F(SimpRepterVoiceEn), F(SimpRepterSlot), F(Spare1)};
    return fields;
}

template <> inline const RecordFields<ToneTip>& FieldsOf() {
    using R = ToneTip;
    static const RecordFields<R> fields{
        F(ToneTip_S), F(ToneTip_E), F(ToneTip_O), F(ToneTip_A), F(ToneTip_B)};
    return fields;
}

template <> inline const RecordFields<Talk_Alias>& FieldsOf() {
    using R = Talk_Alias;
    static const RecordFields<R> fields{
        F(SctTxTalkAliasEn), F(SctTxTalkAliasKind), F(ExTxTalkAliasName), F(SctRxTalkAliasDis),
        F(SctTalkAliasForm)};
    return fields;
}

// The nine filter bits are separate entries, so a difference names the bit that changed. The
// coordinates come in three sets, without a suffix and with _1 and _2, and a member added to one
// set needs its entry in the others too.
template <> inline const RecordFields<APRS_Information>& FieldsOf() {
    using R = APRS_Information;
    static const RecordFields<R> fields{
        F(AprsUpDate), F(AprsTxFreq), F(AprsTxDelay), F(AprsTxCdt), F(AprsCtc), F(AprsDcs),
        F(AprsTxSpace), F(AprsFixTime), F(AprsBeep), F(FixPoinsion), F(LatiDegree), F(LatiMinInt),
        F(LatiMinMark), F(LatiKind), F(LongtiDegree), F(LongtiMinInt), F(LongtiMinMark),
        F(LongtiKind), F(DestAdd), F(DestId), F(SourceAdd), F(SourceId), F(GateAdd), F(GpsTable),
        F(GpsIcon), F(AprsTxText), F(AprsTxPower), F(AprsPrewave), F(AprsUpKind), F(DigiAprsUpDate),
        F(DigiUpNum), F(DigiUpChan), F(DigiUpId), F(DigiUpAttr), F(AprsRoamSet), F(DigiAprsSlot),
        F(AprsBsEnWait), F(AprsSpare1), F(AnaAprsIdCheck), F(AprsSpare2), F(AprsSpare3),
        F(DigiUpId1), F(DigiUpAttr1), F(ANA_APRS), F(GateAdd1), F(AprsDisTime),
        F(AprsRecFilter_bit_0), F(AprsRecFilter_bit_1), F(AprsRecFilter_bit_2),
        F(AprsRecFilter_bit_3), F(AprsRecFilter_bit_4), F(AprsRecFilter_bit_5),
        F(AprsRecFilter_bit_6), F(AprsRecFilter_bit_7), F(AprsRecFilter_bit_8), F(AprsHighData),
        F(AnaAprsTxWn), F(highunit), F(ANA_AprsTxFreq1), F(AprsPassAll), F(DigiAprsSwitch),
        F(LatiDegree_1), F(LatiMinInt_1), F(LatiMinMark_1), F(LatiKind_1), F(LongtiDegree_1),
        F(LongtiMinInt_1), F(LongtiMinMark_1), F(LongtiKind_1), F(LatiDegree_2), F(LatiMinInt_2),
        F(LatiMinMark_2), F(LatiKind_2), F(LongtiDegree_2), F(LongtiMinInt_2), F(LongtiMinMark_2),
        F(LongtiKind_2), F(FixPositionName)};
    return fields;
}

template <> inline const RecordFields<MasterCodeData>& FieldsOf() {
    using R = MasterCodeData;
    static const RecordFields<R> fields{
        F(Valid), F(Code), F(Name)};
    return fields;
}

// The members with _nop or _NOP in their names are compared like the rest, so a difference in them
// counts. The two Spare fields are listed as well.
template <> inline const RecordFields<nxdxSetting>& FieldsOf() {
    using R = nxdxSetting;
    static const RecordFields<R> fields{
        F(OwnId), F(StationId), F(StationType), F(OwnIdAbleMin), F(OwnIdAbleMax), F(TxAliasEn),
        F(TxAliasName), F(NxdnRemoteAck), F(SecondCallBeep), F(BeppInGroupCall), F(GroupInPriCall),
        F(ReTryTimes), F(Spare1), F(TxBusyWait), F(DataAckWait), F(MicEnhance), F(Spare2),
        F(ResetTime), F(SoundMode), F(PriConfirm), F(RespondTime_nop), F(PttDelayTime_NOP),
        F(TxModuDelay), F(TxPreTime), F(PriConfirmBeep), F(PriProBeeo), F(PriCallBeepDelay),
        F(SelCallAck), F(SelCallAckWait_nop), F(PriCallBeep), F(GroupCallBeep), F(SelCallBeep_nop),
        F(PriCallLed), F(GroupCallLed), F(SelCallLed_nop), F(SelCallLedEn_nop), F(StateMsg1),
        F(StateMsg2), F(DefaultState), F(StartState), F(RemoteKillState), F(ShutState), F(NxdnMoni),
        F(NxdnMoniRan), F(NxdnMoniId), F(TxAliasName1), F(TxAliasName2)};
    return fields;
}

template <> inline const RecordFields<mdc_list>& FieldsOf() {
    using R = mdc_list;
    static const RecordFields<R> fields{
        F(ID), F(ENC_Valid), F(Enc_Type), F(ENC_KIND), F(ENC_MDC_ACK), F(ENC_GROUP_ID),
        F(ENC_PRI_ID), F(ENC_MDC_ENC_NAME)};
    return fields;
}

template <> inline const RecordFields<NXDN_EMG_Code_List>& FieldsOf() {
    using R = NXDN_EMG_Code_List;
    static const RecordFields<R> fields{
        F(Valid), F(EMGCode), F(KeyId)};
    return fields;
}

// Some names here also occur in other records: AprsUpDate is listed for ChannelData and
// APRS_Information too. A report therefore needs the record type beside the field name to be
// clear.
template <> inline const RecordFields<option>& FieldsOf() {
    using R = option;
    static const RecordFields<R> fields{
        F(Beep), F(DSP), F(KeyLock), F(AutoPowerOff), F(TOT), F(Language), F(StartDspSet),
        F(Password), F(Step), F(SQL1), F(SQL2), F(PowerSave), F(VOX), F(VOX_Delay), F(ScanType),
        F(MicLevel), F(option_key), F(RMV1), F(RMV2), F(STE_Type), F(STE_Freq), F(GroupTalkHold),
        F(PersonTalkHold), F(PreWave), F(Preamble), F(Work_FMCH), F(FM_VFO), F(Work_Zone1),
        F(Work_Zone2), F(FM_En), F(Record_En), F(FailAlarm), F(MonType), F(Lightness),
        F(AutoBKLightTime), F(Gps), F(MsgRing), F(FreqDis), F(FmMon), F(MainState), F(SubMode),
        F(TBST), F(CallRing), F(TmZone), F(TalkTips), F(OverVoice), F(VoxHeadset), F(Start_Char),
        F(Spare1), F(Password_Char), F(Spare2), F(Voice_Note), F(SqOnVoice), F(IdleWait),
        F(MissCallFilter), F(Boot_Sound), F(TalkOverPoint), F(MaxVol), F(DigiStunKillEn),
        F(Reserved_DigiKillEn), F(RemoteMoniEn), F(GpsReplyEn), F(ContactOutSetEn), F(Start_Char2),
        F(Spare3), F(PfLongTime), F(VolNoteEn), F(AutoRepeater), F(DigiMoni), F(AprsUpDate),
        F(AprsTxFreq), F(ManDownWait), F(AnaHoldTime), F(DateDisKind), F(VfoScanFreq0),
        F(VfoScanFreq1), F(VfoScanFreq2), F(VfoScanFreq3), F(UhfAutoRep), F(VhfAutoRep),
        F(CurTalkPathHold), F(PriZoneA), F(PriZoneB), F(EnSoundEffect), F(MsgOacsuSet),
        F(DigiMoniCc), F(DigiMoniId), F(DigiMoniSlot), F(LastCallDis), F(EarMaxVol), F(GpsTextUsed),
        F(RecordDelay), F(CallModeDisKind), F(BlueToothOn), F(MicInBlueTooth), F(SpkInBlueTooth),
        F(WtRecordNote), F(MeasurePeriod), F(BhtMicGain), F(BhtSpkGain), F(ChanNumDisKind),
        F(MenuDisWorkContact), F(WanderPerod), F(Ext_Opt1), F(WanderEffectWait), F(Ext_Opt2),
        F(Spare4), F(Scan_Pri_Current), F(GroupCallS_Ext), F(Contact_Compression),
        F(RX_Contact_Compression), F(File_Optimization)};
    return fields;
}

// ToneCount does not limit the comparison of Tones. Two codes with the same count and the same
// leading tones still differ if something else follows behind the count.
template <> inline const RecordFields<Tone5Info>& FieldsOf() {
    using R = Tone5Info;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(CodeType), F(ToneSet), F(ToneCount), F(ToneLong), F(Tones), F(ToneShow)};
    return fields;
}

template <> inline const RecordFields<DTMFEncInfo>& FieldsOf() {
    using R = DTMFEncInfo;
    static const RecordFields<R> fields{
        F(Code), F(Length)};
    return fields;
}

template <> inline const RecordFields<tone2inf>& FieldsOf() {
    using R = tone2inf;
    static const RecordFields<R> fields{
        F(ID), F(Valid), F(FirstTone), F(SecondTone), F(ToneShow)};
    return fields;
}

template <> inline const RecordFields<alert_Information>& FieldsOf() {
    using R = alert_Information;
    static const RecordFields<R> fields{
        F(AnaKind), F(ToneType), F(Tone_ID), F(Time), F(Tx_Time), F(Rx_Time), F(AnaChan), F(Set1),
        F(Cycle), F(DigiKind), F(DigiChan), F(Digi_Time), F(Digi_Tx_Time), F(Digi_Rx_Time),
        F(Digi_Set), F(Digi_Cycle), F(AloneTime), F(AloneProTime), F(AloneAck), F(DigiAlarmRevEn),
        F(alert_Information_contact), F(SMS_Str), F(D_Stun_Str), F(D_Kill_Str), F(D_Awake_Str),
        F(AlarmExByte1), F(AlarmExByte2), F(AlarmExLong1), F(AlarmExLong2), F(AlarmExByte3),
        F(AlarmExByte4), F(AlarmExLong3)};
    return fields;
}

template <> inline const RecordFields<QiuckCall>& FieldsOf() {
    using R = QiuckCall;
    static const RecordFields<R> fields{
        F(Kind), F(Call_ID)};
    return fields;
}

template <> inline const RecordFields<StatusInformation>& FieldsOf() {
    using R = StatusInformation;
    static const RecordFields<R> fields{
        F(Valid), F(ID), F(Content)};
    return fields;
}

// The contact and the content are each held by Call_ID_Index and Content_Index beside Content_ID,
// and each of these is an entry, so a key that points to another record shows up under the index
// that moved.
template <> inline const RecordFields<OneKeys>& FieldsOf() {
    using R = OneKeys;
    static const RecordFields<R> fields{
        F(Kind), F(MenuType), F(CallAttr), F(CallList), F(CallKind), F(Content_ID),
        F(Call_ID_Index), F(Content_Index)};
    return fields;
}

template <> inline const RecordFields<mdc>& FieldsOf() {
    using R = mdc;
    static const RecordFields<R> fields{
        F(DEC_Beep), F(DEC_PreTm), F(DEC_DECTM), F(DEC_PRI_ID), F(DEC_GROUP_ID), F(DEC_ACK_WAIT),
        F(DEC_COUNT), F(MdcKillEn), F(MdcRemoteEn), F(MdcMoniTime)};
    return fields;
}

template <> inline const RecordFields<NXDN_EMG_Codes>& FieldsOf() {
    using R = NXDN_EMG_Codes;
    static const RecordFields<R> fields{
        F(EmgType)};
    return fields;
}

// The codes described by Tone5Info have a table of their own above. Comparing this record's fields
// does not replace a walk over its list of codes, and a difference found there belongs to a
// Tone5Info field.
template <> inline const RecordFields<Tone5Data>& FieldsOf() {
    using R = Tone5Data;
    static const RecordFields<R> fields{
        F(Ptt_ID), F(UncodeAck), F(UncodeToneSet), F(UncodeToneCount), F(UncodeToneLong),
        F(UncodeTones_Reserved), F(EncodeDelay), F(EndTM), F(LockOutTM), F(UncodeResetTime),
        F(FirstDelay), F(Beep), F(ANI_InterChar), F(StopTimeCode), F(StopTime), F(DecodeTime),
        F(FirstDelayAfterStop), F(UncodeTones2), F(R5toneDecUnits), F(R5toneDecAnyId),
        F(Tone5Infomation2), F(Tone5InfoStart), F(Tone5InfoEnd), F(CurTone5DefineTS)};
    return fields;
}

template <> inline const RecordFields<DTMFData>& FieldsOf() {
    using R = DTMFData;
    static const RecordFields<R> fields{
        F(DTMFEncStart), F(DTMFEncEnd), F(DTMFKill), F(DTMFStun), F(InterCode), F(GroupCode),
        F(UncodeAck), F(DTMF_TM), F(EncodeDelay), F(DTMF_DECTM), F(DTMFID), F(DTMF_Beep),
        F(DTMF_ENDTM), F(DTMF_LOCKOUTTM), F(DTMFSpeed), F(PTTID), F(D_Code)};
    return fields;
}

template <> inline const RecordFields<Tone2Data>& FieldsOf() {
    using R = Tone2Data;
    static const RecordFields<R> fields{
        F(Decode_FirstTone), F(Decode_SecondTone), F(Decode_ACK), F(Tone1), F(Tone2), F(LongTone),
        F(Interval), F(ResetTime), F(Beep), F(DecodeType)};
    return fields;
}

// The last table built with F, which is undefined right after it so that the one-letter macro does
// not reach the files that include this header. A new record type must be added above that point.
template <> inline const RecordFields<CodeplugSettings>& FieldsOf() {
    using R = CodeplugSettings;
    static const RecordFields<R> fields{
        F(Model), F(Band), F(Version)};
    return fields;
}
// clang-format on

#undef F

} // namespace hrx::test
