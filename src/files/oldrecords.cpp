/*
 * Describes, field by field, how the records of the older layout lie in the file, as RecordForm
 * objects that tie file positions to struct members. LoadOldLayoutFile reads the settings header
 * through OldHeaderForm or OldHeaderExForm; the body readers then take size() bytes per record and
 * let the form fill a slot. Small forms nest in larger ones, so a change to an inner form moves
 * what follows it in the outer one. Functions that return a const reference build their form once
 * and share it; those that return by value give the caller a form of its own. Members are listed
 * in file order, so regrouping them changes what is read.
 */
#include "oldrecords.h"

#include <array>

namespace hrx {

// The leading part of a channel record, ending at `simplex`. It is returned by value so that a
// caller can append a tail, as ChannelDataFileForm does; a field added or dropped here shifts that
// whole tail.
RecordForm<ChannelData> ChannelDataHeadForm() {
    using C = ChannelData;
    RecordForm<C> form;
    form.fields(&C::ID, &C::Valid, &C::RX_Fre, &C::Dup, &C::Offset_Fre, &C::Type, &C::Power, &C::WN,
                &C::Invert, &C::OVIE, &C::OacsuSet, &C::TalkAround, &C::Dec_Type, &C::Dec_CTCSS,
                &C::Dec_DCS, &C::Enc_Type, &C::Enc_CTCSS, &C::Enc_DCS, &C::Define_CTCSS,
                &C::Call_ID, &C::Own_ID, &C::Ptt_ID, &C::RepLock, &C::SQLCON, &C::ScanList,
                &C::GroupID, &C::RPGA, &C::RPGRCODE_2T, &C::RPGRCODE_5T, &C::DTMFCode, &C::CC,
                &C::Slot, &C::TDMA, &C::TRUNK, &C::BS_Mode, &C::EMG_Key, &C::Alone,
                &C::Reserved_EMG_Code, &C::EMG_Kind, &C::Name, &C::Call_ID_Index, &C::GroupID_Index,
                &C::R2ToneDecGroup, &C::link_measure, &C::simplex);
    return form;
}

const RecordForm<ChannelData>& ChannelDataFileForm() {
    using C = ChannelData;
    // `auto` keeps the finished form as an object of its own, so nothing hangs on the temporary
    // that ChannelDataHeadForm returned. Being a local static, it is built on the first call only,
    // even with several threads, and the returned reference stays valid until the program ends.
    static const auto form =
        ChannelDataHeadForm()
            .fields(&C::AprsUpKind, &C::AprsUpDate, &C::DigiAprsUpDate, &C::DigiAprsUpNum,
                    &C::Offset_Fre_Ex)
            .fields(&C::CurRoamZone, &C::Response, &C::roam_forbid, &C::set_tdma_item_en,
                    &C::NormalEmgCode, &C::mul_emg, &C::random_emg, &C::sms_rec, &C::rec_only,
                    &C::R5toneBot, &C::R5ToneEot, &C::auto_scan, &C::ana_aprs_mute,
                    &C::SctTxTalkAliasEn, &C::dif_slot, &C::AnaAprsTxPath, &C::Arc4EmgCode,
                    &C::ex_emg_kind, &C::Rpga_Mdc, &C::DisturEn, &C::DisturFreq, &C::dmr_crc_ignore)
            .fields(&C::compand, &C::tx_talkalaes, &C::dup_call, &C::tx_int, &C::BtRxState,
                    &C::idle_tx, &C::nxdn_wn, &C::NxdnRpga, &C::nxdnSqCon, &C::NxdnTxBusy,
                    &C::NxDnPttId, &C::EnRan, &C::DeRan, &C::NxdnEncry, &C::NxdnGroupId,
                    &C::NxdnIdNum, &C::NxdnStateNum, &C::TXCC, &C::ScanList2);
    return form;
}

const RecordForm<SelfCodeData>& SelfCodeDataFileForm() {
    using S = SelfCodeData;
    static const auto form =
        RecordForm<S>().fields(&S::ID, &S::Valid, &S::Code, &S::CC, &S::Name, &S::Reserved_Name);
    return form;
}

const RecordForm<zones>& ZoneFileForm() {
    using Z = zones;
    static const auto form =
        RecordForm<Z>().fields(&Z::ID, &Z::Valid, &Z::CH_Count, &Z::CH_Index, &Z::CurWorkCH,
                               &Z::CurWorkCH_Sub, &Z::ZoneName, &Z::hide, &Z::count, &Z::roam_ch);
    return form;
}

// The two priority channels come out exactly as stored. When the header's Scan_Pri_Current is 0,
// readLists adds one to values above 0 afterwards, so a stored 3 ends as 4 while a 0 stays 0. That
// correction must not be repeated here.
const RecordForm<ScanList>& ScanListFileForm() {
    using S = ScanList;
    // The 64 bytes at the end reach no member, yet they belong to the record: readRecords steps by
    // size(), and without them the second scan list would be read 64 bytes too early.
    static const auto form =
        RecordForm<S>()
            .fields(&S::ID, &S::Valid, &S::Name, &S::Reserved_Name, &S::Scn_Mode,
                    &S::Scn_PriorityCh, &S::Scn_PriorityCH1, &S::Scn_PriorityCH2, &S::Scn_RevertCh,
                    &S::Scn_LookBackTimeA, &S::Scn_LookBackTimeB, &S::Scn_DropoutDelay,
                    &S::Scn_DwellTime, &S::ScanDigiGroupHold, &S::ScanDigiPriHold, &S::ScanAnaHold,
                    &S::CH_Count, &S::Zone_Index, &S::CH_Index)
            .skip(64);
    return form;
}

const RecordForm<CommunicationUnit>& CommunicationUnitFileForm() {
    using U = CommunicationUnit;
    static const auto form =
        RecordForm<U>()
            .fields(&U::ID, &U::Valid, &U::CallID, &U::Num, &U::CBName, &U::Reserved_Name)
            .skip(16);
    return form;
}

// Serves the contacts and received contacts of a body that stores them unpacked, and also the
// single contact embedded in the alert settings. A change of its length therefore moves the rest
// of the settings header as well as the contact lists; packed contact blocks do not go through it.
const RecordForm<Contacts>& ContactFileForm() {
    using K = Contacts;
    static const auto form =
        RecordForm<K>()
            .fields(&K::ID, &K::Valid, &K::Call_Type, &K::Name, &K::Reserved_Name, &K::City,
                    &K::Reserved_City, &K::Code, &K::Ring, &K::CallSign, &K::Reserved_CallSign,
                    &K::Prov, &K::Reserved_Prov, &K::Country, &K::Reserved_Country, &K::Remarks,
                    &K::Reserved_Remarks, &K::MyFriend)
            .skip(63);
    return form;
}

// One form for four lists: the three old message lists and SMSData. The 16 skipped bytes sit
// between the message's attributes and its text, so they fix where Context starts; the 56 at the
// end only fix where the next message starts.
const RecordForm<SMSData>& SmsFileForm() {
    using M = SMSData;
    static const auto form =
        RecordForm<M>()
            .fields(&M::ID, &M::Valid, &M::Type, &M::Readed, &M::NextIndex, &M::NoteAdd, &M::Seq,
                    &M::SectorNum, &M::Duration, &M::Size, &M::Attr, &M::Code)
            .skip(16)
            .fields(&M::Context)
            .skip(56);
    return form;
}

const RecordForm<Fmdata>& FmFileForm() {
    using F = Fmdata;
    static const auto form =
        RecordForm<F>().fields(&F::ID, &F::Valid, &F::Scan, &F::RxFre, &F::Name).skip(16);
    return form;
}

namespace {

// Both group-list records carry the same fields; only their member tables differ in size.
template <class G> RecordForm<G> groupListRecordForm() {
    return RecordForm<G>().fields(&G::ID, &G::Valid, &G::G_Name, &G::G_Count, &G::G_Call);
}

} // namespace

// Chosen when a counted body has GroupCallS_Ext at 1. Its records go straight into the slots of
// GCall_List, with no conversion step.
const RecordForm<GCall_List>& GroupListFileForm() {
    static const auto form = groupListRecordForm<GCall_List>();
    return form;
}

// Used for whole-list bodies, and for counted ones whose GroupCallS_Ext is not 1. Records are read
// into a temporary OldGCall_List and reach the codeplug through ConvertOldGroupList.
const RecordForm<OldGCall_List>& OldGroupListFileForm() {
    static const auto form = groupListRecordForm<OldGCall_List>();
    return form;
}

// Both kinds of body hold a record for every slot of this list, in use or not, so no count applies
// and Valid has to tell the slots apart.
const RecordForm<Tone2_Decode>& Tone2DecodeFileForm() {
    using D = Tone2_Decode;
    static const auto form =
        RecordForm<D>()
            .fields(&D::ID, &D::Valid, &D::FirstTone, &D::SecondTone, &D::Decode_ACK, &D::ToneShow)
            .skip(16);
    return form;
}

// There is no ID or Valid in this record; its place in the list is its identity. Only a counted
// body carries these codes, so after a whole-list body the defaults remain.
const RecordForm<EMG_Codes>& EmgCodeFileForm() {
    static const auto form = RecordForm<EMG_Codes>().fields(&EMG_Codes::Code_N, &EMG_Codes::Code_E);
    return form;
}

const RecordForm<ToneTipRow>& ToneTipRowFileForm() {
    static const auto form = RecordForm<ToneTipRow>().fields(&ToneTipRow::Freq, &ToneTipRow::Time);
    return form;
}

// Builds a form of the first `tables` tone tables, in the sequence of `order`: 2 gives ToneTip_S
// then ToneTip_E, and 0 an empty form. The caller must keep `tables` within 0 to 5, the length of
// `order`.
RecordForm<ToneTip> ToneTipTablesForm(int tables) {
    using T = ToneTip;
    // The array type is deduced from the pointers, which works only while the five tables share
    // one type, and so one number of rows.
    static constexpr std::array order{&T::ToneTip_S, &T::ToneTip_E, &T::ToneTip_O, &T::ToneTip_A,
                                      &T::ToneTip_B};
    RecordForm<T> form;
    for (int i = 0; i < tables; ++i)
        form.records(order[i], ToneTipRowFileForm());
    return form;
}

const RecordForm<ToneTip>& ToneTipFileForm() {
    static const auto form = ToneTipTablesForm(5);
    return form;
}

// A single record, the last thing a counted body holds; File_Optimization_Restore runs once it has
// been read. A whole-list body has no such record, and Optional_Ex keeps its defaults there.
const RecordForm<Optional_Ex>& OptionalExFileForm() {
    using O = Optional_Ex;
    static const auto form =
        RecordForm<O>()
            .fields(&O::AutoRepFreq0, &O::AutoRepFreq1, &O::AutoRepFreq2, &O::AutoRepFreq3,
                    &O::AutoRepeaterB, &O::BookOwnId, &O::OptExByte1, &O::StartChUse,
                    &O::StartZone1, &O::StartZone2, &O::StartCurChan1, &O::StartCurChan2,
                    &O::OptExByte2, &O::BsModeCheck, &O::TimeBsCheck, &O::BsCheckTimes,
                    &O::FixRomanStartOp, &O::TxDimWait, &O::DiviDisEn, &O::LastHeardChanSet,
                    &O::ChanNameColour, &O::OutRepNote, &O::RxDimWait, &O::TimeRoamOn,
                    &O::CurRoamZone, &O::RoamEffectChanDis, &O::FixTimeMute, &O::comVersion,
                    &O::OutNoteTimes, &O::StartTestGps, &O::StartResetEn, &O::BhtHoldTime,
                    &O::BhtHoldDelay, &O::WxAlarmSign, &O::BhtPttHold, &O::UhfAutoRep2,
                    &O::VhfAutoRep2, &O::CurUhfAutoRep, &O::CurVhfAutoRep, &O::PttSleepTime,
                    &O::GpsMode, &O::SteTime, &O::CallSignColour)
            .fields(&O::AutoRepMinFreqV2, &O::AutoRepMaxFreqV2, &O::AutoRepMinFreqU2,
                    &O::autoRepMaxFreqU2, &O::DialGroupHold, &O::DialPrivateHold,
                    &O::ChanNameColourB, &O::DigiEmgKind, &O::WorkCharDisColour, &O::bkpic,
                    &O::TotPreEn, &O::TxAgcCon, &O::ZoneNameColourA, &O::ZoneNameColourB,
                    &O::ApoKind, &O::SmsFormat, &O::ChanDisCtr, &O::AnaSqOnVoice, &O::DateDisFormat,
                    &O::AnaMic, &O::ZoneBarsEn, &O::VcallRpheader, &O::RepMode, &O::RepCcLimit,
                    &O::RepSlotPathA, &O::RepSlotPathB, &O::ToneDecPath, &O::DcsSte, &O::Drc,
                    &O::DmrRasEn, &O::RxNr, &O::TxNr, &O::NightMode, &O::CurWxChan, &O::AmChanVfo,
                    &O::CurAmChan, &O::AmOffset, &O::AmSqLevel, &O::BtNrBefore, &O::BtNrAfter,
                    &O::SateLocalKind, &O::SateTxPower, &O::SateAnaSql, &O::SateAosLimit,
                    &O::DigiProtocal, &O::NxdnMic, &O::ResetDigiProtocal, &O::VolType,
                    &O::MinVolData, &O::WxMoni, &O::WxScan, &O::isNXDN, &O::AmFreqStep,
                    &O::RepIdLimit, &O::SubSpkInTx, &O::SimpRepter, &O::SimpRepterVoiceEn,
                    &O::SimpRepterSlot, &O::Spare1);
    return form;
}

// Shared by the three lists OldList28_1 to OldList28_3, which have separate counts in the count
// table.
const RecordForm<OldRecord28>& OldRecord28FileForm() {
    using R = OldRecord28;
    static const auto form =
        RecordForm<R>().fields(&R::ID, &R::Valid, &R::Long1, &R::Long2, &R::Words, &R::Long3);
    return form;
}

const RecordForm<OldRecord52>& OldRecord52FileForm() {
    using R = OldRecord52;
    static const auto form = RecordForm<R>().fields(&R::ID, &R::Valid, &R::Long1, &R::DataLength,
                                                    &R::Long3, &R::Words, &R::Reserved);
    return form;
}

// Unlike the 52-byte record it has neither ID nor Valid. In a counted body both lists are read
// with the same count, so 5 records there mean 5 here too.
const RecordForm<OldRecord8>& OldRecord8FileForm() {
    static const auto form = RecordForm<OldRecord8>().fields(&OldRecord8::Count, &OldRecord8::Data);
    return form;
}

// ---- Settings header ----

namespace {

// One entry form for the start entry, the end entry and the table of Tone5Info; AddTone5Tables
// places it in all three.
const RecordForm<Tone5Info>& tone5InfoForm() {
    using I = Tone5Info;
    static const auto form =
        RecordForm<I>().fields(&I::ID, &I::Valid, &I::CodeType, &I::ToneSet, &I::ToneCount,
                               &I::ToneLong, &I::Tones, &I::ToneShow);
    return form;
}

const RecordForm<DTMFEncInfo>& dtmfCodeForm() {
    static const auto form =
        RecordForm<DTMFEncInfo>().fields(&DTMFEncInfo::Code, &DTMFEncInfo::Length);
    return form;
}

// A record of one field, wrapped as a form because `records` needs one to walk the key table in
// OptionHeadForm.
const RecordForm<option_key>& keyForm() {
    static const auto form = RecordForm<option_key>().fields(&option_key::pf);
    return form;
}

const RecordForm<QiuckCall>& quickCallForm() {
    static const auto form = RecordForm<QiuckCall>().fields(&QiuckCall::Kind, &QiuckCall::Call_ID);
    return form;
}

const RecordForm<StatusInformation>& stateInfoForm() {
    using I = StatusInformation;
    // Valid comes before ID here, the reverse of the list records above. Swapping them to match
    // would mix up the two values.
    static const auto form = RecordForm<I>().fields(&I::Valid, &I::ID, &I::Content);
    return form;
}

const RecordForm<OneKeys>& oneKeyForm() {
    using K = OneKeys;
    static const auto form =
        RecordForm<K>().fields(&K::Kind, &K::MenuType, &K::CallAttr, &K::CallList, &K::CallKind,
                               &K::Content_ID, &K::Call_ID_Index, &K::Content_Index);
    return form;
}

// The header of either form: (Ex form) with the count table of 100 numbers after the version.
RecordForm<CodeplugSettings> headerForm(bool withCountTable) {
    // The parts are listed in the order in which SettingsHeaderForm appends them. The table of 100
    // four-byte numbers makes 400 bytes to pass over; 0 leaves it out. A counted body is still
    // read with the count table that follows the header, not with this one.
    return SettingsHeaderForm({Tone5FileForm(), DtmfFileForm(), Tone2FileForm(), OptionFileForm(),
                               AlertFileForm(), OneKeyFileForm()},
                              withCountTable ? 100 * 4 : 0);
}

} // namespace

const RecordForm<Tone5Infomation2>& Tone5CodeFileForm() {
    using I = Tone5Infomation2;
    static const auto form =
        RecordForm<I>().fields(&I::CodeType, &I::UncodeAck, &I::ToneCount, &I::Tones, &I::ToneShow);
    return form;
}

const RecordForm<tone2inf>& Tone2CodeFileForm() {
    using I = tone2inf;
    static const auto form =
        RecordForm<I>().fields(&I::ID, &I::Valid, &I::FirstTone, &I::SecondTone, &I::ToneShow);
    return form;
}

// Assembles a settings header from part forms, so that headers with different part records can
// share one sequence. Model, Band and Version come first whatever the parts are, which lets
// LoadOldLayoutFile check model and version from the first 14 bytes (8 + 2 + 4) before it picks a
// header form.
RecordForm<CodeplugSettings> SettingsHeaderForm(const SettingsPartForms& parts,
                                                int countTableBytes) {
    using S = CodeplugSettings;
    RecordForm<S> form;
    form.fields(&S::Model, &S::Band, &S::Version);
    // The table is stepped over and lands in no member. It has to come after Version and before
    // Tone5Data; with 0 the header goes on without a gap for it.
    if (countTableBytes > 0) form.skip(countTableBytes, 4);
    form.record(&S::Tone5Data, parts.tone5)
        .record(&S::DTMFData, parts.dtmf)
        .record(&S::Tone2Data, parts.tone2)
        .record(&S::option, parts.options)
        .record(&S::alert_Information, parts.alert)
        .record(&S::OneKeyData, parts.oneKey);
    return form;
}

RecordForm<Tone5Data> Tone5DataHeadForm() {
    using T = Tone5Data;
    RecordForm<T> form;
    // The decode ID has two places: UncodeTones_Reserved and, at the end of this part,
    // UncodeTones2. Both are loaded as they stand; for a counted body readCountedBody then fills
    // an empty UncodeTones2 from the older field.
    form.fields(&T::Ptt_ID, &T::UncodeAck, &T::UncodeToneSet, &T::UncodeToneCount,
                &T::UncodeToneLong, &T::UncodeTones_Reserved, &T::EncodeDelay, &T::EndTM,
                &T::LockOutTM, &T::UncodeResetTime, &T::FirstDelay, &T::Beep, &T::ANI_InterChar,
                &T::StopTimeCode, &T::StopTime, &T::DecodeTime, &T::FirstDelayAfterStop,
                &T::UncodeTones2);
    return form;
}

// Appends to `form` in place, so fields meant to precede the tables must already be in it. The two
// record forms are parameters, which lets a layout with other entry sizes keep the same sequence.
void AddTone5Tables(RecordForm<Tone5Data>& form, const RecordForm<Tone5Infomation2>& code,
                    const RecordForm<Tone5Info>& entry) {
    using T = Tone5Data;
    form.records(&T::Tone5Infomation2, code)
        .record(&T::Tone5InfoStart, entry)
        .record(&T::Tone5InfoEnd, entry)
        .records(&T::Tone5Info, entry)
        .fields(&T::CurTone5DefineTS);
}

const RecordForm<Tone5Data>& Tone5FileForm() {
    using T = Tone5Data;
    // AddTone5Tables takes a named form and returns nothing, so it cannot be part of a call chain;
    // the lambda gives it one to work on and still initialises the static in one go. The two
    // R5tone fields must go in between head and tables.
    static const auto form = [] {
        RecordForm<T> f = Tone5DataHeadForm();
        f.fields(&T::R5toneDecUnits, &T::R5toneDecAnyId);
        AddTone5Tables(f, Tone5CodeFileForm(), tone5InfoForm());
        return f;
    }();
    return form;
}

// The code table comes first, then four single codes in the same entry form, then the plain
// settings.
const RecordForm<DTMFData>& DtmfFileForm() {
    using D = DTMFData;
    static const auto form =
        RecordForm<D>()
            .records(&D::DTMFEncInfo, dtmfCodeForm())
            .record(&D::DTMFEncStart, dtmfCodeForm())
            .record(&D::DTMFEncEnd, dtmfCodeForm())
            .record(&D::DTMFKill, dtmfCodeForm())
            .record(&D::DTMFStun, dtmfCodeForm())
            .fields(&D::InterCode, &D::GroupCode, &D::UncodeAck, &D::DTMF_TM, &D::EncodeDelay,
                    &D::DTMF_DECTM, &D::DTMFID, &D::DTMF_Beep, &D::DTMF_ENDTM, &D::DTMF_LOCKOUTTM,
                    &D::DTMFSpeed, &D::PTTID, &D::D_Code);
    return form;
}

RecordForm<Tone2Data> Tone2DataHeadForm() {
    using T = Tone2Data;
    RecordForm<T> form;
    form.fields(&T::Decode_FirstTone, &T::Decode_SecondTone, &T::Decode_ACK, &T::Tone1, &T::Tone2,
                &T::LongTone, &T::Interval, &T::ResetTime, &T::Beep, &T::DecodeType);
    return form;
}

const RecordForm<Tone2Data>& Tone2FileForm() {
    static const auto form = Tone2DataHeadForm().records(&Tone2Data::tone2inf, Tone2CodeFileForm());
    return form;
}

// Builds the option record up to BlueToothOn for either layout. Settings that the sibling layout
// lacks are replaced by a constant or skipped bytes, not left out, so the shared fields around
// them keep their sequence. A new field here has to be given a counterpart in both branches.
RecordForm<option> OptionHeadForm(RecordLayout layout) {
    using O = option;
    const bool own = layout == RecordLayout::Own;
    RecordForm<O> f;
    // The own setting, or the sibling's fixed value in its place.
    const auto ownOr = [&]<class M>(M O::*m, M fixed = M{}) {
        // M comes from the member pointer, so a constant has the type of the setting it stands in
        // for. It is deduced from `fixed` as well, and the two must agree: a byte setting needs
        // uint8_t(1), since a plain 1 is an int and would not compile. Without a second argument
        // the constant is zero.
        if (own)
            f.field(m);
        else
            f.constant(fixed);
    };
    f.fields(&O::Beep, &O::DSP, &O::KeyLock, &O::AutoPowerOff, &O::TOT, &O::Language,
             &O::StartDspSet, &O::Password, &O::Step, &O::SQL1, &O::SQL2);
    ownOr(&O::PowerSave);
    ownOr(&O::VOX);
    ownOr(&O::VOX_Delay);
    f.fields(&O::ScanType, &O::MicLevel);
    // The own layout reads its key table; the sibling has ten 16-bit numbers here, 0 to 9, which
    // take up 20 bytes. The loop variable is int16_t because the constant takes its type from it.
    if (own)
        f.records(&O::option_key, keyForm());
    else
        for (int16_t key = 0; key < 10; ++key) // the sibling's key slots in order
            f.constant(key);
    f.fields(&O::RMV1, &O::RMV2, &O::STE_Type, &O::STE_Freq, &O::GroupTalkHold, &O::PersonTalkHold,
             &O::PreWave, &O::Preamble, &O::Work_FMCH, &O::FM_VFO, &O::Work_Zone1, &O::Work_Zone2,
             &O::FM_En, &O::Record_En);
    ownOr(&O::FailAlarm);
    f.fields(&O::MonType, &O::Lightness, &O::AutoBKLightTime, &O::Gps, &O::MsgRing, &O::FreqDis,
             &O::FmMon, &O::MainState, &O::SubMode, &O::TBST, &O::CallRing, &O::TmZone,
             &O::TalkTips, &O::OverVoice);
    ownOr(&O::VoxHeadset);
    f.fields(&O::Start_Char);
    // The sibling holds two space characters at this point. The casts keep them to one byte each.
    if (own)
        f.fields(&O::Spare1);
    else
        f.constant(uint8_t(' ')).constant(uint8_t(' '));
    f.fields(&O::Password_Char);
    ownOr(&O::Spare2);
    ownOr(&O::Voice_Note);
    f.fields(&O::SqOnVoice, &O::IdleWait, &O::MissCallFilter, &O::Boot_Sound, &O::TalkOverPoint,
             &O::MaxVol, &O::DigiStunKillEn);
    ownOr(&O::Reserved_DigiKillEn);
    f.fields(&O::RemoteMoniEn, &O::GpsReplyEn);
    // The sibling's fixed value is 1, not the usual zero; readWholeListBody sets the same value
    // after loading its older files.
    ownOr(&O::ContactOutSetEn, uint8_t(1));
    f.fields(&O::Start_Char2);
    // Two bytes again for the sibling, but skipped, with no value of their own, unlike the spaces
    // that stand in for Spare1.
    if (own)
        f.fields(&O::Spare3);
    else
        f.skip(2);
    f.fields(&O::PfLongTime, &O::VolNoteEn, &O::AutoRepeater, &O::DigiMoni);
    ownOr(&O::AprsUpDate);
    // The literal has to be a double, like the setting, for the deduction in ownOr to succeed.
    ownOr(&O::AprsTxFreq, 445.0);
    ownOr(&O::ManDownWait);
    ownOr(&O::AnaHoldTime);
    f.fields(&O::DateDisKind, &O::VfoScanFreq0, &O::VfoScanFreq1, &O::VfoScanFreq2,
             &O::VfoScanFreq3, &O::UhfAutoRep);
    ownOr(&O::VhfAutoRep);
    f.fields(&O::CurTalkPathHold, &O::PriZoneA, &O::PriZoneB, &O::EnSoundEffect);
    ownOr(&O::MsgOacsuSet);
    f.fields(&O::DigiMoniCc, &O::DigiMoniId, &O::DigiMoniSlot, &O::LastCallDis);
    ownOr(&O::EarMaxVol);
    f.fields(&O::GpsTextUsed, &O::RecordDelay, &O::CallModeDisKind);
    ownOr(&O::BlueToothOn);
    return f;
}

// The last five fields decide how the body is read. File_Optimization at 1 means a count table and
// only the records in use; with any other value the remaining four are ignored. With
// File_Optimization 1 and Contact_Compression 0, for example, contacts are counted but read
// through ContactFileForm. Because these flags close the record, a wrong width in any earlier
// field would pick the wrong body format.
const RecordForm<option>& OptionFileForm() {
    using O = option;
    static const auto form =
        OptionHeadForm(RecordLayout::Own)
            .fields(&O::MicInBlueTooth, &O::SpkInBlueTooth, &O::WtRecordNote, &O::MeasurePeriod,
                    &O::BhtMicGain, &O::BhtSpkGain, &O::ChanNumDisKind, &O::MenuDisWorkContact,
                    &O::WanderPerod, &O::Ext_Opt1, &O::WanderEffectWait, &O::Ext_Opt2, &O::Spare4,
                    &O::Scan_Pri_Current, &O::GroupCallS_Ext, &O::Contact_Compression,
                    &O::RX_Contact_Compression, &O::File_Optimization);
    return form;
}

// The embedded contact is a full contact record, including its 63 skipped bytes, so the four texts
// after it start only beyond those.
RecordForm<alert_Information> AlertHeadForm() {
    using A = alert_Information;
    RecordForm<A> form;
    form.fields(&A::AnaKind, &A::ToneType, &A::Tone_ID, &A::Time, &A::Tx_Time, &A::Rx_Time,
                &A::AnaChan, &A::Set1, &A::Cycle, &A::DigiKind, &A::DigiChan, &A::Digi_Time,
                &A::Digi_Tx_Time, &A::Digi_Rx_Time, &A::Digi_Set, &A::Digi_Cycle, &A::AloneTime,
                &A::AloneProTime, &A::AloneAck, &A::DigiAlarmRevEn)
        .record(&A::alert_Information_contact, ContactFileForm())
        .fields(&A::SMS_Str, &A::D_Stun_Str, &A::D_Kill_Str, &A::D_Awake_Str);
    return form;
}

const RecordForm<alert_Information>& AlertFileForm() {
    using A = alert_Information;
    static const auto form = AlertHeadForm().fields(
        &A::AlarmExByte1, &A::AlarmExByte2, &A::AlarmExLong1, &A::AlarmExLong2, &A::AlarmExByte3,
        &A::AlarmExByte4, &A::AlarmExLong3);
    return form;
}

// The last part of the settings header. The reader goes on from its end, so the body, or its count
// table, starts right behind the OneKeys table.
const RecordForm<OneKeyData>& OneKeyFileForm() {
    using K = OneKeyData;
    static const auto form = RecordForm<K>()
                                 .records(&K::QiuckCall, quickCallForm())
                                 .records(&K::StatusInformation, stateInfoForm())
                                 .records(&K::OneKeys, oneKeyForm());
    return form;
}

// Used for every file whose length differs from OldExHeaderFileLength. Its size also sets where
// the body starts, so an error in any nested form misplaces all the lists.
const RecordForm<CodeplugSettings>& OldHeaderForm() {
    static const auto form = headerForm(false);
    return form;
}

// Used when the file is exactly OldExHeaderFileLength bytes long. It fills the same members as the
// plain form and differs only in the table it passes over.
const RecordForm<CodeplugSettings>& OldHeaderExForm() {
    static const auto form = headerForm(true);
    return form;
}

// Turns an old group list into a current one. False means that the stored count does not fit the
// old member table; `dest` is then untouched, and readGroupLists fails the file with BadCount.
bool ConvertOldGroupList(GCall_List& dest, const OldGCall_List& src) {
    // The count comes from the file, so it is checked before anything is converted. Both ends are
    // allowed: 0 is an empty list and OldGroupMemberCount a full one.
    if (src.G_Count < 0 || src.G_Count > OldGroupMemberCount) return false;
    ConvertOldNameRecord(dest, src);
    return true;
}

} // namespace hrx
