#pragma once
// The runs of option fields that every sibling layout carries in the same order, each as one
// list of named members: the body walks, the K506TR record walk and the tree builders step
// through these lists, so the order and the names stand in one place.

#include "core/records/options.h"

namespace hrx::sibling {

template <class T> struct NamedField {
    const char* name;
    T option::*field;
};

// Beep to MicLevel, before the keys.
inline constexpr NamedField<int16_t> OptionFirstShorts[] = {{"Beep", &option::Beep},
                                                            {"DSP", &option::DSP},
                                                            {"KeyLock", &option::KeyLock},
                                                            {"AutoPowerOff", &option::AutoPowerOff},
                                                            {"TOT", &option::TOT},
                                                            {"Language", &option::Language},
                                                            {"StartDspSet", &option::StartDspSet},
                                                            {"Password", &option::Password},
                                                            {"Step", &option::Step},
                                                            {"SQL1", &option::SQL1},
                                                            {"SQL2", &option::SQL2},
                                                            {"PowerSave", &option::PowerSave},
                                                            {"VOX", &option::VOX},
                                                            {"VOX_Delay", &option::VOX_Delay},
                                                            {"ScanType", &option::ScanType},
                                                            {"MicLevel", &option::MicLevel}};

// RMV1 to VoxHeadset, after the keys.
inline constexpr NamedField<int16_t> OptionKeyShorts[] = {
    {"RMV1", &option::RMV1},
    {"RMV2", &option::RMV2},
    {"STE_Type", &option::STE_Type},
    {"STE_Freq", &option::STE_Freq},
    {"GroupTalkHold", &option::GroupTalkHold},
    {"PersonTalkHold", &option::PersonTalkHold},
    {"PreWave", &option::PreWave},
    {"Preamble", &option::Preamble},
    {"Work_FMCH", &option::Work_FMCH},
    {"FM_VFO", &option::FM_VFO},
    {"Work_Zone1", &option::Work_Zone1},
    {"Work_Zone2", &option::Work_Zone2},
    {"FM_En", &option::FM_En},
    {"Record_En", &option::Record_En},
    {"FailAlarm", &option::FailAlarm},
    {"MonType", &option::MonType},
    {"Lightness", &option::Lightness},
    {"AutoBKLightTime", &option::AutoBKLightTime},
    {"Gps", &option::Gps},
    {"MsgRing", &option::MsgRing},
    {"FreqDis", &option::FreqDis},
    {"FmMon", &option::FmMon},
    {"MainState", &option::MainState},
    {"SubMode", &option::SubMode},
    {"TBST", &option::TBST},
    {"CallRing", &option::CallRing},
    {"TmZone", &option::TmZone},
    {"TalkTips", &option::TalkTips},
    {"OverVoice", &option::OverVoice},
    {"VoxHeadset", &option::VoxHeadset}};

// Voice_Note to MaxVol, after the start and password texts.
inline constexpr NamedField<int16_t> OptionVoiceShorts[] = {
    {"Voice_Note", &option::Voice_Note}, {"SqOnVoice", &option::SqOnVoice},
    {"IdleWait", &option::IdleWait},     {"MissCallFilter", &option::MissCallFilter},
    {"Boot_Sound", &option::Boot_Sound}, {"TalkOverPoint", &option::TalkOverPoint},
    {"MaxVol", &option::MaxVol}};

// UhfAutoRep to RecordDelay, after the VFO scan frequencies.
inline constexpr NamedField<uint8_t> OptionLateBytes[] = {
    {"UhfAutoRep", &option::UhfAutoRep},
    {"VhfAutoRep", &option::VhfAutoRep},
    {"CurTalkPathHold", &option::CurTalkPathHold},
    {"PriZoneA", &option::PriZoneA},
    {"PriZoneB", &option::PriZoneB},
    {"EnSoundEffect", &option::EnSoundEffect},
    {"MsgOacsuSet", &option::MsgOacsuSet},
    {"DigiMoniCc", &option::DigiMoniCc},
    {"DigiMoniId", &option::DigiMoniId},
    {"DigiMoniSlot", &option::DigiMoniSlot},
    {"LastCallDis", &option::LastCallDis},
    {"EarMaxVol", &option::EarMaxVol},
    {"GpsTextUsed", &option::GpsTextUsed},
    {"RecordDelay", &option::RecordDelay}};

} // namespace hrx::sibling
