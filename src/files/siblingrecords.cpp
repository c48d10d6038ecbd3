#include "siblingrecords.h"

#include "oldrecords.h"

namespace hrx {

const RecordForm<ChannelData>& K506TR_ChannelDataForm() {
    using C = ChannelData;
    // The scan-list slots, roaming and NXDN fields have no place in the sibling channel; its
    // two APRS bytes carry the digital APRS settings.
    static const auto form =
        ChannelDataHeadForm()
            .fields(&C::Name, &C::Call_ID_Index, &C::GroupID_Index, &C::R2ToneDecGroup,
                    &C::link_measure, &C::simplex, &C::DigiAprsUpDate, &C::DigiAprsUpNum)
            .skip(94);
    return form;
}

const RecordForm<SelfCodeData>& K506TR_SelfCodeDataForm() {
    using S = SelfCodeData;
    static const auto form = RecordForm<S>()
                                 .fields(&S::ID, &S::Valid, &S::Code, &S::CC)
                                 .text(&S::Name, 16)
                                 .fields(&S::Reserved_Name)
                                 .skip(10);
    return form;
}

const RecordForm<zones>& K506TR_zonesForm() {
    using Z = zones;
    static const auto form =
        RecordForm<Z>()
            .fields(&Z::ID, &Z::Valid, &Z::CH_Count, &Z::CH_Index, &Z::CurWorkCH, &Z::CurWorkCH_Sub)
            .skip(10)
            .fields(&Z::ZoneName)
            .skip(11 + 64);
    return form;
}

const RecordForm<ScanList>& K506TR_ScanListForm() {
    using S = ScanList;
    static const auto form =
        RecordForm<S>()
            .fields(&S::ID, &S::Valid, &S::Name)
            .skip(1) // Reserved_Name, written 0
            .skip(1)
            .fields(&S::Scn_Mode, &S::Scn_PriorityCh, &S::Scn_PriorityCH1, &S::Scn_PriorityCH2,
                    &S::Scn_RevertCh, &S::Scn_LookBackTimeA, &S::Scn_LookBackTimeB,
                    &S::Scn_DropoutDelay, &S::Scn_DwellTime)
            .skip(1)
            .fields(&S::CH_Count, &S::Zone_Index, &S::CH_Index)
            .skip(64);
    return form;
}

const RecordForm<Fmdata>& K506TR_FmdataForm() {
    using F = Fmdata;
    static const auto form =
        RecordForm<F>().fields(&F::ID, &F::Valid, &F::Scan, &F::RxFre).skip(16);
    return form;
}

// ---- Settings parts ----

namespace {

const RecordForm<Tone5Infomation2>& tone5CodeForm() {
    using I = Tone5Infomation2;
    static const auto form =
        RecordForm<I>()
            .fields(&I::CodeType, &I::UncodeAck, &I::ToneCount, &I::Tones, &I::ToneShow)
            .skip(16);
    return form;
}

// ID, Valid, tone set and tone length are written 0.
const RecordForm<Tone5Info>& tone5InfoForm() {
    using I = Tone5Info;
    static const auto form = RecordForm<I>()
                                 .skip(2, 2)
                                 .skip(2, 2)
                                 .fields(&I::CodeType)
                                 .skip(1)
                                 .fields(&I::ToneCount)
                                 .skip(1)
                                 .fields(&I::Tones, &I::ToneShow)
                                 .skip(16);
    return form;
}

const RecordForm<tone2inf>& tone2CodeForm() {
    using I = tone2inf;
    static const auto form =
        RecordForm<I>()
            .fields(&I::ID, &I::Valid, &I::FirstTone, &I::SecondTone, &I::ToneShow)
            .skip(16);
    return form;
}

} // namespace

const RecordForm<Tone5Data>& K506TR_Tone5DataForm() {
    using T = Tone5Data;
    static const auto form =
        RecordForm<T>()
            .fields(&T::Ptt_ID, &T::UncodeAck, &T::UncodeToneSet, &T::UncodeToneCount,
                    &T::UncodeToneLong, &T::UncodeTones_Reserved, &T::EncodeDelay, &T::EndTM,
                    &T::LockOutTM, &T::UncodeResetTime, &T::FirstDelay, &T::Beep, &T::ANI_InterChar,
                    &T::StopTimeCode, &T::StopTime, &T::DecodeTime, &T::FirstDelayAfterStop,
                    &T::UncodeTones2)
            .skip(9)
            .records(&T::Tone5Infomation2, tone5CodeForm())
            .record(&T::Tone5InfoStart, tone5InfoForm())
            .record(&T::Tone5InfoEnd, tone5InfoForm())
            .records(&T::Tone5Info, tone5InfoForm())
            .fields(&T::CurTone5DefineTS);
    return form;
}

const RecordForm<DTMFData>& K506TR_DTMFDataForm() {
    static const auto form = RecordForm<DTMFData>(DtmfFileForm()).skip(12);
    return form;
}

const RecordForm<Tone2Data>& K506TR_Tone2DataForm() {
    using T = Tone2Data;
    static const auto form =
        RecordForm<T>()
            .fields(&T::Decode_FirstTone, &T::Decode_SecondTone, &T::Decode_ACK, &T::Tone1,
                    &T::Tone2, &T::LongTone, &T::Interval, &T::ResetTime, &T::Beep, &T::DecodeType)
            .skip(16)
            .records(&T::tone2inf, tone2CodeForm());
    return form;
}

// The own option form at the same offsets up to byte 223, with the sibling's fixed values
// in place of the settings it does not have.
const RecordForm<option>& K506TR_optionForm() {
    using O = option;
    static const auto form = [] {
        RecordForm<O> f;
        f.fields(&O::Beep, &O::DSP, &O::KeyLock, &O::AutoPowerOff, &O::TOT, &O::Language,
                 &O::StartDspSet, &O::Password, &O::Step, &O::SQL1, &O::SQL2)
            .constant(int16_t(0)) // PowerSave
            .constant(int16_t(0)) // VOX
            .constant(int16_t(0)) // VOX_Delay
            .fields(&O::ScanType, &O::MicLevel);
        for (int16_t key = 0; key < 10; ++key) // pf: the sibling's key slots in order
            f.constant(key);
        f.fields(&O::RMV1, &O::RMV2, &O::STE_Type, &O::STE_Freq, &O::GroupTalkHold,
                 &O::PersonTalkHold, &O::PreWave, &O::Preamble, &O::Work_FMCH, &O::FM_VFO,
                 &O::Work_Zone1, &O::Work_Zone2, &O::FM_En, &O::Record_En)
            .constant(int16_t(0)) // FailAlarm
            .fields(&O::MonType, &O::Lightness, &O::AutoBKLightTime, &O::Gps, &O::MsgRing,
                    &O::FreqDis, &O::FmMon, &O::MainState, &O::SubMode, &O::TBST, &O::CallRing,
                    &O::TmZone, &O::TalkTips, &O::OverVoice)
            .constant(int16_t(0)) // VoxHeadset
            .fields(&O::Start_Char)
            .constant(uint8_t(' '))
            .constant(uint8_t(' '))
            .fields(&O::Password_Char)
            .constant(int16_t(0)) // the field after Password_Char
            .constant(int16_t(0)) // Voice_Note
            .fields(&O::SqOnVoice, &O::IdleWait, &O::MissCallFilter, &O::Boot_Sound,
                    &O::TalkOverPoint, &O::MaxVol, &O::DigiStunKillEn)
            .skip(1)
            .fields(&O::RemoteMoniEn, &O::GpsReplyEn)
            .constant(uint8_t(1)) // ContactOutSetEn
            .fields(&O::Start_Char2)
            .skip(2)
            .fields(&O::PfLongTime, &O::VolNoteEn, &O::AutoRepeater, &O::DigiMoni)
            .skip(1)         // AprsUpDate
            .constant(445.0) // AprsTxFreq
            .skip(2)         // ManDownWait, AnaHoldTime
            .fields(&O::DateDisKind, &O::VfoScanFreq0, &O::VfoScanFreq1, &O::VfoScanFreq2,
                    &O::VfoScanFreq3, &O::UhfAutoRep)
            .skip(1) // VhfAutoRep
            .fields(&O::CurTalkPathHold, &O::PriZoneA, &O::PriZoneB, &O::EnSoundEffect)
            .skip(1) // MsgOacsuSet
            .fields(&O::DigiMoniCc, &O::DigiMoniId, &O::DigiMoniSlot, &O::LastCallDis)
            .skip(1) // EarMaxVol
            .fields(&O::GpsTextUsed, &O::RecordDelay, &O::CallModeDisKind)
            .skip(1) // BlueToothOn
            .fields(&O::MeasurePeriod, &O::MenuDisWorkContact)
            .skip(10 + 2)
            .fields(&O::Scan_Pri_Current, &O::GroupCallS_Ext, &O::Contact_Compression,
                    &O::RX_Contact_Compression, &O::File_Optimization);
        return f;
    }();
    return form;
}

const RecordForm<alert_Information>& K506TR_alert_InformationForm() {
    using A = alert_Information;
    static const auto form =
        RecordForm<A>()
            .fields(&A::AnaKind, &A::ToneType, &A::Tone_ID, &A::Time, &A::Tx_Time, &A::Rx_Time,
                    &A::AnaChan, &A::Set1, &A::Cycle, &A::DigiKind, &A::DigiChan, &A::Digi_Time,
                    &A::Digi_Tx_Time, &A::Digi_Rx_Time, &A::Digi_Set, &A::Digi_Cycle, &A::AloneTime,
                    &A::AloneProTime, &A::AloneAck, &A::DigiAlarmRevEn)
            .record(&A::alert_Information_contact, ContactFileForm())
            .fields(&A::SMS_Str, &A::D_Stun_Str, &A::D_Kill_Str, &A::D_Awake_Str);
    return form;
}

const RecordForm<ToneTip>& K506TR_ToneTipForm() {
    using T = ToneTip;
    static const auto form = RecordForm<T>()
                                 .records(&T::ToneTip_S, ToneTipRowFileForm())
                                 .records(&T::ToneTip_E, ToneTipRowFileForm())
                                 .records(&T::ToneTip_O, ToneTipRowFileForm());
    return form;
}

const RecordForm<APRS_Information>& K506TR_APRS_InformationForm() {
    using A = APRS_Information;
    static const auto form =
        RecordForm<A>()
            .fields(&A::AprsTxSpace, &A::AprsFixTime, &A::FixPoinsion, &A::LatiDegree,
                    &A::LatiMinInt, &A::LatiMinMark, &A::LatiKind, &A::LongtiDegree,
                    &A::LongtiMinInt, &A::LongtiMinMark, &A::LongtiKind, &A::AprsTxPower)
            .skip(1)
            .fields(&A::DigiUpChan, &A::DigiUpId, &A::DigiUpAttr)
            .constant(uint8_t(17))
            .skip(102);
    return form;
}

const RecordForm<Optional_Ex>& K506TR_Optional_ExForm() {
    using O = Optional_Ex;
    static const auto form = RecordForm<O>()
                                 .fields(&O::StartChUse, &O::StartZone1, &O::StartZone2,
                                         &O::StartCurChan1, &O::StartCurChan2, &O::LastHeardChanSet)
                                 .skip(100);
    return form;
}

const RecordForm<CodeplugSettings>& K506TR_CodeplugSettingsForm() {
    using S = CodeplugSettings;
    static const auto form = RecordForm<S>()
                                 .fields(&S::Model, &S::Band, &S::Version)
                                 .record(&S::Tone5Data, K506TR_Tone5DataForm())
                                 .record(&S::DTMFData, K506TR_DTMFDataForm())
                                 .record(&S::Tone2Data, K506TR_Tone2DataForm())
                                 .record(&S::option, K506TR_optionForm())
                                 .record(&S::alert_Information, K506TR_alert_InformationForm())
                                 .record(&S::OneKeyData, OneKeyFileForm());
    return form;
}

QByteArray ConvertTone5ToSibling(const Tone5Data& src) {
    return RecordBytes(K506TR_Tone5DataForm(), src);
}
QByteArray ConvertDTMFToSibling(const DTMFData& src) {
    return RecordBytes(K506TR_DTMFDataForm(), src);
}
QByteArray ConvertTone2ToSibling(const Tone2Data& src) {
    return RecordBytes(K506TR_Tone2DataForm(), src);
}
QByteArray ConvertOptionToSibling(const option& src) {
    return RecordBytes(K506TR_optionForm(), src);
}
QByteArray ConvertAlertToSibling(const alert_Information& src) {
    return RecordBytes(K506TR_alert_InformationForm(), src);
}
QByteArray ConvertOneKeyToSibling(const OneKeyData& src) {
    return RecordBytes(OneKeyFileForm(), src);
}
QByteArray ConvertAprsToSibling(const APRS_Information& src) {
    return RecordBytes(K506TR_APRS_InformationForm(), src);
}
QByteArray ConvertOptionalExToSibling(const Optional_Ex& src) {
    return RecordBytes(K506TR_Optional_ExForm(), src);
}

} // namespace hrx
