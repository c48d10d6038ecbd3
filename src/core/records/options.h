#pragma once
// The radio-wide optional settings: the option record of the settings container, the
// extended settings, the tone-tip tables and the talker-alias settings. The fields are kept
// in the order of the codeplug file and the radio image; spare fields are kept so that byte
// layouts can carry them.

#include "fixedtext.h"

#include <array>
#include <cstdint>

namespace hrx {

// The function code of one programmable key.
struct option_key {
    int16_t pf{};

    bool operator==(const option_key&) const = default;
};

struct option {
    int16_t Beep{};
    int16_t DSP{};
    int16_t KeyLock{};
    int16_t AutoPowerOff{};
    int16_t TOT{};
    int16_t Language{};
    int16_t StartDspSet{};
    int16_t Password{};
    int16_t Step{};
    int16_t SQL1{};
    int16_t SQL2{};
    int16_t PowerSave{};
    int16_t VOX{};
    int16_t VOX_Delay{};
    int16_t ScanType{};
    int16_t MicLevel{};
    std::array<hrx::option_key, 10> option_key{}; // the ten programmable keys
    int16_t RMV1{};
    int16_t RMV2{};
    int16_t STE_Type{};
    int16_t STE_Freq{};
    int16_t GroupTalkHold{};
    int16_t PersonTalkHold{};
    int16_t PreWave{};
    int16_t Preamble{};
    int16_t Work_FMCH{}; // position in Fmdata
    int16_t FM_VFO{};
    int16_t Work_Zone1{}; // zone position, side A
    int16_t Work_Zone2{}; // zone position, side B
    int16_t FM_En{};
    int16_t Record_En{};
    int16_t FailAlarm{};
    int16_t MonType{};
    int16_t Lightness{};
    int16_t AutoBKLightTime{};
    int16_t Gps{};
    int16_t MsgRing{};
    int16_t FreqDis{};
    int16_t FmMon{};
    int16_t MainState{};
    int16_t SubMode{};
    int16_t TBST{};
    int16_t CallRing{};
    int16_t TmZone{};
    int16_t TalkTips{};
    int16_t OverVoice{};
    int16_t VoxHeadset{};
    FixedText<14> Start_Char{}; // first boot text
    FixedText<2> Spare1{};
    FixedText<8> Password_Char{};
    int16_t Spare2{};
    int16_t Voice_Note{};
    int16_t SqOnVoice{};
    int16_t IdleWait{};
    int16_t MissCallFilter{};
    int16_t Boot_Sound{};
    int16_t TalkOverPoint{};
    int16_t MaxVol{};
    uint8_t DigiStunKillEn{};
    uint8_t Reserved_DigiKillEn{};
    uint8_t RemoteMoniEn{};
    uint8_t GpsReplyEn{};
    uint8_t ContactOutSetEn{};
    FixedText<14> Start_Char2{}; // second boot text
    std::array<uint8_t, 2> Spare3{};
    uint8_t PfLongTime{};
    uint8_t VolNoteEn{};
    uint8_t AutoRepeater{};
    uint8_t DigiMoni{};
    uint8_t AprsUpDate{};
    double AprsTxFreq{}; // MHz
    uint8_t ManDownWait{};
    uint8_t AnaHoldTime{};
    uint8_t DateDisKind{};
    // VFO scan limits in MHz; single precision although the app-data schema says double.
    float VfoScanFreq0{};
    float VfoScanFreq1{};
    float VfoScanFreq2{};
    float VfoScanFreq3{};
    uint8_t UhfAutoRep{}; // auto-repeater offset number
    uint8_t VhfAutoRep{}; // auto-repeater offset number
    uint8_t CurTalkPathHold{};
    uint8_t PriZoneA{}; // zone number (position + 1), 0 = none
    uint8_t PriZoneB{}; // zone number (position + 1), 0 = none
    uint8_t EnSoundEffect{};
    uint8_t MsgOacsuSet{};
    uint8_t DigiMoniCc{};
    uint8_t DigiMoniId{};
    uint8_t DigiMoniSlot{};
    uint8_t LastCallDis{};
    uint8_t EarMaxVol{};
    uint8_t GpsTextUsed{};
    uint8_t RecordDelay{};
    uint8_t CallModeDisKind{};
    uint8_t BlueToothOn{};
    uint8_t MicInBlueTooth{};
    uint8_t SpkInBlueTooth{};
    uint8_t WtRecordNote{};
    uint8_t MeasurePeriod{};
    uint8_t BhtMicGain{};
    uint8_t BhtSpkGain{};
    uint8_t ChanNumDisKind{};
    uint8_t MenuDisWorkContact{};
    uint8_t WanderPerod{};
    uint8_t Ext_Opt1{};
    uint8_t WanderEffectWait{};
    uint8_t Ext_Opt2{};
    uint8_t Spare4{};
    uint8_t Scan_Pri_Current{};
    uint8_t GroupCallS_Ext{};
    // How the file body is stored (compression and optimisation flags).
    uint8_t Contact_Compression{};
    uint8_t RX_Contact_Compression{};
    uint8_t File_Optimization{};

    bool operator==(const option&) const = default;
};

struct Optional_Ex {
    double AutoRepFreq0{}; // MHz
    double AutoRepFreq1{};
    double AutoRepFreq2{};
    double AutoRepFreq3{};
    uint8_t AutoRepeaterB{};
    uint8_t BookOwnId{};
    uint8_t OptExByte1{};
    uint8_t StartChUse{};
    uint8_t StartZone1{};
    uint8_t StartZone2{};
    uint8_t StartCurChan1{};
    uint8_t StartCurChan2{};
    uint8_t OptExByte2{};
    uint8_t BsModeCheck{};
    uint8_t TimeBsCheck{};
    uint8_t BsCheckTimes{};
    uint8_t FixRomanStartOp{};
    uint8_t TxDimWait{};
    uint8_t DiviDisEn{};
    uint8_t LastHeardChanSet{};
    uint8_t ChanNameColour{};
    uint8_t OutRepNote{};
    uint8_t RxDimWait{};
    uint8_t TimeRoamOn{};
    uint8_t CurRoamZone{};
    uint8_t RoamEffectChanDis{};
    uint8_t FixTimeMute{};
    uint8_t comVersion{};
    uint8_t OutNoteTimes{};
    uint8_t StartTestGps{};
    uint8_t StartResetEn{};
    uint8_t BhtHoldTime{};
    uint8_t BhtHoldDelay{};
    uint8_t WxAlarmSign{};
    uint8_t BhtPttHold{};
    uint8_t UhfAutoRep2{};
    uint8_t VhfAutoRep2{};
    uint8_t CurUhfAutoRep{};
    uint8_t CurVhfAutoRep{};
    uint8_t PttSleepTime{};
    uint8_t GpsMode{};
    uint8_t SteTime{};
    uint8_t CallSignColour{};
    // MHz; the app-data schema declares these as integers.
    double AutoRepMinFreqV2{};
    double AutoRepMaxFreqV2{};
    double AutoRepMinFreqU2{};
    double autoRepMaxFreqU2{};
    uint8_t DialGroupHold{};
    uint8_t DialPrivateHold{};
    uint8_t ChanNameColourB{};
    uint8_t DigiEmgKind{};
    uint8_t WorkCharDisColour{};
    uint8_t bkpic{};
    uint8_t TotPreEn{};
    uint8_t TxAgcCon{};
    uint8_t ZoneNameColourA{};
    uint8_t ZoneNameColourB{};
    uint8_t ApoKind{};
    uint8_t SmsFormat{};
    uint8_t ChanDisCtr{};
    uint8_t AnaSqOnVoice{};
    uint8_t DateDisFormat{};
    uint8_t AnaMic{};
    uint8_t ZoneBarsEn{};
    uint8_t VcallRpheader{};
    uint8_t RepMode{};
    uint8_t RepCcLimit{};
    uint8_t RepSlotPathA{};
    uint8_t RepSlotPathB{};
    uint8_t ToneDecPath{};
    uint8_t DcsSte{};
    uint8_t Drc{};
    uint8_t DmrRasEn{};
    uint8_t RxNr{};
    uint8_t TxNr{};
    uint8_t NightMode{};
    uint8_t CurWxChan{};
    uint8_t AmChanVfo{};
    uint8_t CurAmChan{}; // the AM work zone: position in AMZoneDatas
    uint8_t AmOffset{};
    uint8_t AmSqLevel{};
    uint8_t BtNrBefore{};
    uint8_t BtNrAfter{};
    uint8_t SateLocalKind{};
    uint8_t SateTxPower{};
    uint8_t SateAnaSql{};
    uint8_t SateAosLimit{};
    uint8_t DigiProtocal{};
    uint8_t NxdnMic{};
    uint8_t ResetDigiProtocal{};
    uint8_t VolType{};
    uint8_t MinVolData{};
    uint8_t WxMoni{};
    uint8_t WxScan{};
    uint8_t isNXDN{};
    uint8_t AmFreqStep{};
    uint8_t RepIdLimit{};
    uint8_t SubSpkInTx{};
    uint8_t SimpRepter{};
    uint8_t SimpRepterVoiceEn{};
    uint8_t SimpRepterSlot{};
    std::array<uint8_t, 2> Spare1{};

    bool operator==(const Optional_Ex&) const = default;
};

// One row of a tone-tip table.
struct ToneTipRow {
    int32_t Freq{}; // Hz
    int32_t Time{}; // ms

    bool operator==(const ToneTipRow&) const = default;
};

struct ToneTip {
    std::array<ToneTipRow, 5> ToneTip_S{};
    std::array<ToneTipRow, 5> ToneTip_E{};
    std::array<ToneTipRow, 5> ToneTip_O{};
    std::array<ToneTipRow, 5> ToneTip_A{};
    std::array<ToneTipRow, 5> ToneTip_B{};

    bool operator==(const ToneTip&) const = default;
};

struct Talk_Alias {
    uint8_t SctTxTalkAliasEn{};
    uint8_t SctTxTalkAliasKind{};
    FixedText<27> ExTxTalkAliasName{}; // the alias sent
    uint8_t SctRxTalkAliasDis{};
    uint8_t SctTalkAliasForm{};

    bool operator==(const Talk_Alias&) const = default;
};

} // namespace hrx
