#pragma once
// The section tables the sibling families' bodies have in common, field by field as the
// layouts give them: name, width, form, first tag (and last), and the value of older tags.
// Where the families differ, each family's tables file (k512trtables.cpp, k530trtables.cpp,
// hrx4n3tables.cpp) has its own table; a family builds its body from these and its own.

#include "tablewriter.h"

namespace hrx::test::tables {

inline constexpr Form U = Form::U, W = Form::W, S = Form::S, Z = Form::Z, T = Form::T;

// ---- Header ----

inline constexpr Field Header[] = {{"Model", 8, T}, {"Band", 2, W}, {"Version", 4, T}};
inline constexpr Field EditionByte[] = {{"EditionFlag", 1, U, 1253, Never, 1}};

// ---- 5Tone ----

inline constexpr Field Tone5Head[] = {{"UncodeAck", 1, U},
                                      {"UncodeToneSet", 1, U},
                                      {"UncodeToneCount", 1, U},
                                      {"UncodeToneLong", 1, U}};
// The decode tone text: at most 6 bytes up to tag 1238, at most 7 from 1239.
inline constexpr Field Tone5DecodeText[] = {{"UncodeTones_Reserved", 6, Z, Always, 1238},
                                            {"UncodeTones2", 7, Z, 1239}};
inline constexpr Field Tone5Timing[] = {{"EncodeDelay", 1, U},        {"EndTM", 1, U},
                                        {"LockOutTM", 1, U},          {"UncodeResetTime", 1, U},
                                        {"FirstDelay", 1, U},         {"Beep", 1, U},
                                        {"ANI_InterChar", 1, U},      {"StopTimeCode", 1, U},
                                        {"StopTime", 1, U},           {"DecodeTime", 1, U},
                                        {"FirstDelayAfterStop", 1, U}};
inline constexpr Field InfoCode[] = {{"CodeType", 1, U},
                                     {"UncodeAck", 1, U},
                                     {"ToneCount", 1, U},
                                     {"Tones", 13, Z},
                                     {"ToneShow", 16, Z}};
// The start and end codes: the tone count, and only when it is above 0 the rest.
inline constexpr Field StartEndCount[] = {{"ToneCount", 1, U}};
inline constexpr Field StartEndCode[] = {{"Tones", 40, Z}, {"ToneSet", 1, U}, {"ToneLong", 1, U}};
inline constexpr Field Tone5Code[] = {{"CodeType", 1, U}, {"ToneSet", 1, U}, {"ToneCount", 1, U},
                                      {"ToneLong", 1, U}, {"Tones", 40, Z},  {"ToneShow", 8, Z}};

// ---- DTMF and 2Tone ----

inline constexpr Field DtmfCode[] = {{"Length", 1, U}, {"Code", 16, Z}};
// The start, end, kill and stun codes: the length, and only when it is above 0 the code.
inline constexpr Field DtmfFixedLength[] = {{"Length", 1, U}};
inline constexpr Field DtmfFixedCode[] = {{"Code", 16, Z}};
inline constexpr Field DtmfSettings[] = {
    {"InterCode", 1, U},   {"GroupCode", 1, U}, {"UncodeAck", 1, U}, {"TM", 1, U},
    {"EncodeDelay", 1, U}, {"DECTM", 1, U},     {"ID", 3, T},        {"Beep", 1, U},
    {"ENDTM", 1, U},       {"LOCKOUTTM", 1, U}, {"Speed", 1, U},     {"PTTID", 1, U},
    {"D_Code", 1, U}};
inline constexpr Field Tone2Settings[] = {{"Tone1", 1, U},     {"Tone2", 1, U},
                                          {"LongTone", 1, U},  {"Interval", 1, U},
                                          {"ResetTime", 1, U}, {"Beep", 1, U}};
inline constexpr Field Tone2Entry[] = {
    {"FirstTone", 2, U}, {"SecondTone", 2, U}, {"ToneShow", 8, Z}};

// ---- Options ----

// From Beep to AutoRepeater.
inline constexpr Field OptionHead[] = {{"Beep", 1, U},
                                       {"DSP", 1, U},
                                       {"KeyLock", 1, U},
                                       {"AutoPowerOff", 1, U},
                                       {"TOT", 1, U},
                                       {"Language", 1, U},
                                       {"StartDspSet", 1, U},
                                       {"Password", 1, U},
                                       {"Step", 1, U},
                                       {"SQL1", 1, U},
                                       {"SQL2", 1, U},
                                       {"PowerSave", 1, U},
                                       {"VOX", 1, U},
                                       {"VOX_Delay", 1, U},
                                       {"ScanType", 1, U},
                                       {"MicLevel", 1, U},
                                       {"pf0", 1, U},
                                       {"pf1", 1, U},
                                       {"pf2", 1, U},
                                       {"pf3", 1, U},
                                       {"pf4", 1, U},
                                       {"pf5", 1, U},
                                       {"pf6", 1, U},
                                       {"pf7", 1, U},
                                       {"pf8", 1, U},
                                       {"pf9", 1, U},
                                       {"RMV1", 1, U},
                                       {"RMV2", 1, U},
                                       {"STE_Type", 1, U},
                                       {"STE_Freq", 1, U},
                                       {"GroupTalkHold", 1, U},
                                       {"PersonTalkHold", 1, U},
                                       {"PreWave", 1, U},
                                       {"Preamble", 1, U},
                                       {"Work_FMCH", 1, U},
                                       {"FM_VFO", 1, U},
                                       {"Work_Zone1", 1, U},
                                       {"Work_Zone2", 1, U},
                                       {"FM_En", 1, U},
                                       {"Record_En", 1, U},
                                       {"FailAlarm", 1, U},
                                       {"MonType", 1, U},
                                       {"Lightness", 1, U},
                                       {"AutoBKLightTime", 1, U},
                                       {"Gps", 1, U},
                                       {"MsgRing", 1, U},
                                       {"FreqDis", 1, U},
                                       {"FmMon", 1, U},
                                       {"MainState", 1, U},
                                       {"SubMode", 1, U},
                                       {"TBST", 1, U},
                                       {"CallRing", 1, U},
                                       {"TmZone", 1, U},
                                       {"TalkTips", 1, U},
                                       {"OverVoice", 1, U},
                                       {"VoxHeadset", 1, U},
                                       {"Start_Char", 14, Z},
                                       {"Password_Char", 8, Z},
                                       {"Voice_Note", 1, U},
                                       {"SqOnVoice", 1, U},
                                       {"IdleWait", 1, U},
                                       {"MissCallFilter", 1, U},
                                       {"Boot_Sound", 1, U},
                                       {"TalkOverPoint", 1, U},
                                       {"MaxVol", 1, U},
                                       {"DigiStunKillEn", 1, U},
                                       {"RemoteMoniEn", 1, U},
                                       {"GpsReplyEn", 1, U},
                                       {"ContactOutSetEn", 1, U},
                                       {"Start_Char2", 14, Z},
                                       {"PfLongTime", 1, U},
                                       {"VolNoteEn", 1, U},
                                       {"AutoRepeater", 1, U}};
// From DigiMoni to CallModeDisKind.
inline constexpr Field OptionMiddle[] = {
    {"DigiMoni", 1, U},     {"ManDownWait", 1, U},     {"AnaHoldTime", 1, U},
    {"DateDisKind", 1, U},  {"VfoScanFreq0", 4, U},    {"VfoScanFreq1", 4, U},
    {"VfoScanFreq2", 4, U}, {"VfoScanFreq3", 4, U},    {"UhfAutoRep", 1, U},
    {"VhfAutoRep", 1, U},   {"CurTalkPathHold", 1, U}, {"PriZoneA", 1, U},
    {"PriZoneB", 1, U},     {"EnSoundEffect", 1, U},   {"MsgOacsuSet", 1, U},
    {"DigiMoniCc", 1, U},   {"DigiMoniId", 1, U},      {"DigiMoniSlot", 1, U},
    {"LastCallDis", 1, U},  {"EarMaxVol", 1, U},       {"GpsTextUsed", 1, U},
    {"RecordDelay", 1, U},  {"CallModeDisKind", 1, U}};
// The option fields later tags added, right after CallModeDisKind (all families but the
// HRX_4N3 ones, which keep them further back).
inline constexpr Field OptionLater[] = {{"BlueToothOn", 1, U, 1232},
                                        {"MicInBlueTooth", 1, U, 1232},
                                        {"SpkInBlueTooth", 1, U, 1232},
                                        {"WtRecordNote", 1, U, 1232},
                                        {"MeasurePeriod", 1, U, 1235, Never, 5},
                                        {"BhtMicGain", 1, U, 1236},
                                        {"BhtSpkGain", 1, U, 1236},
                                        {"ChanNumDisKind", 1, U, 1236},
                                        {"MenuDisWorkContact", 1, U, 1236},
                                        {"WanderPerod", 1, U, 1236},
                                        {"Ext_Opt1", 1, U, 1237},
                                        {"WanderEffectWait", 1, U, 1237},
                                        {"Ext_Opt2", 1, U, 1238}};

// ---- Alarm and one-touch keys ----

inline constexpr Field Alert[] = {
    {"AnaKind", 1, U},      {"ToneType", 1, U},     {"Tone_ID", 1, U},  {"Time", 1, U},
    {"Tx_Time", 1, U},      {"Rx_Time", 1, U},      {"AnaChan", 2, W},  {"Set", 1, U},
    {"Cycle", 1, U},        {"DigiKind", 1, U},     {"DigiChan", 2, W}, {"Digi_Time", 1, U},
    {"Digi_Tx_Time", 1, U}, {"Digi_Rx_Time", 1, U}, {"Digi_Set", 1, U}, {"Digi_Cycle", 1, U},
    {"AloneTime", 1, U},    {"AloneProTime", 1, U}, {"AloneAck", 1, U}, {"DigiAlarmRevEn", 1, U},
    {"CallType", 1, U},     {"CallCode", 4, U}};
// A quick call: the kind, and only when it is above 0 the call's number.
inline constexpr Field QuickCallKind[] = {{"Kind", 1, U}};
inline constexpr Field QuickCallId[] = {{"Call_ID", 2, W}};
inline constexpr Field StoredContent[] = {{"Content", 32, Z}};
inline constexpr Field OneTouchKey[] = {{"Kind", 1, U},     {"MenuType", 1, U},
                                        {"CallAttr", 1, U}, {"CallList", 2, U},
                                        {"CallKind", 1, U}, {"Content_ID", 1, U}};

// ---- Lists ----

// A channel entry after its index, up to R2ToneDecGroup.
inline constexpr Field ChannelHead[] = {{"RX_Fre", 4, U},       {"Dup", 1, U},
                                        {"Offset_Fre", 4, U},   {"Type", 1, U},
                                        {"Power", 1, U},        {"WN", 1, U},
                                        {"Invert", 1, U},       {"OVIE", 1, U},
                                        {"OacsuSet", 1, U},     {"TalkAround", 1, U},
                                        {"Dec_Type", 1, U},     {"Dec_CTCSS", 1, U},
                                        {"Dec_DCS", 2, W},      {"Enc_Type", 1, U},
                                        {"Enc_CTCSS", 1, U},    {"Enc_DCS", 2, W},
                                        {"Define_CTCSS", 2, W}, {"Call_ID", 2, U},
                                        {"Own_ID", 1, U},       {"Ptt_ID", 1, U},
                                        {"RepLock", 1, U},      {"SQLCON", 1, U},
                                        {"ScanList", 1, U},     {"GroupID", 1, U},
                                        {"RPGA", 1, U},         {"RPGRCODE_2T", 1, U},
                                        {"RPGRCODE_5T", 1, U},  {"DTMFCode", 1, U},
                                        {"CC", 1, U},           {"Slot", 1, U},
                                        {"TDMA", 1, U},         {"TRUNK", 1, U},
                                        {"BS_Mode", 1, U},      {"EMG_Key", 1, U},
                                        {"Alone", 1, U},        {"EMG_Kind", 1, U},
                                        {"Name", 16, Z},        {"R2ToneDecGroup", 1, U}};
// The channel entry's tail after R2ToneDecGroup, as the K512TR- and K530TR-shaped bodies
// begin it: these fields, Offset_Fre_Ex (unsigned or signed), the fields of ChannelTailMiddle,
// then fields of each family's own (K106TR files carry all of these at every tag).
inline constexpr Field ChannelTailHead[] = {
    {"link_measure", 1, U, 1237},   {"simplex", 1, U, 1238},    {"AprsUpDate", 1, U, 1242},
    {"DigiAprsUpDate", 1, U, 1242}, {"AprsUpKind", 1, U, 1242}, {"DigiAprsUpNum", 1, U, 1242}};
inline constexpr Field OffsetExUnsigned[] = {{"Offset_Fre_Ex", 2, W, 1245}};
inline constexpr Field OffsetExSigned[] = {{"Offset_Fre_Ex", 2, S, 1245}};
// Extra0 is Ext1273 of the K530TR-shaped bodies.
inline constexpr Field ChannelTailMiddle[] = {
    {"CurRoamZone", 1, U, 1250},   {"Response", 1, U, 1252}, {"roam_forbid", 1, U, 1258},
    {"NormalEmgCode", 1, U, 1272}, {"Extra0", 1, U, 1273},   {"mul_emg", 1, U, 1275},
    {"random_emg", 1, U, 1275}};
// A radio ID whose name holds at most 16 bytes up to tag 1254 and 26 from 1255.
inline constexpr Field RadioId[] = {
    {"Code", 3, U}, {"Name", 16, Z, Always, 1254}, {"Name", 26, Z, 1255}};
// A zone entry: the member count, that many members (2-byte channels), then these.
inline constexpr Field ZoneCHs[] = {{"CHs", 1, U}};
inline constexpr Field ZoneRest[] = {
    {"CurWorkCH", 2, W}, {"CurWorkCH_Sub", 2, W}, {"ZoneName", 16, Z}};
// A scan-list entry up to its member count; each member is a zone byte and a channel word.
inline constexpr Field ScanHead[] = {{"Name", 16, Z},
                                     {"Scn_Mode", 1, U},
                                     {"Scn_PriorityCh", 1, U},
                                     {"Scn_PriorityCH1", 2, W},
                                     {"Scn_PriorityCH2", 2, W},
                                     {"Scn_RevertCh", 1, U},
                                     {"Scn_LookBackTimeA", 1, U},
                                     {"Scn_LookBackTimeB", 1, U},
                                     {"Scn_DropoutDelay", 1, U},
                                     {"Scn_DwellTime", 1, U}};
inline constexpr Field ScanCHs[] = {{"CHs", 1, U}};
// A communication unit: the digit count, the digits in exactly that many bytes, the name.
inline constexpr Field UnitNum[] = {{"Num", 1, U}};
inline constexpr Field UnitName[] = {{"CBName", 15, Z}};
// A digital contact of the unpacked form.
inline constexpr Field PlainContact[] = {
    {"Call_Type", 1, U}, {"Code", 4, U},  {"Ring", 1, U},     {"Name", 16, Z},   {"City", 15, Z},
    {"CallSign", 8, Z},  {"Prov", 16, Z}, {"Country", 16, Z}, {"Remarks", 16, Z}};
inline constexpr Field ShortMessage[] = {{"Context", 200, Z}};
inline constexpr Field FmChannel[] = {{"Scan", 1, U}, {"RxFre", 2, U}};
inline constexpr Field GroupListName[] = {{"G_Name", 35, Z}};
inline constexpr Field GroupCount[] = {{"G_Count", 1, U}};
inline constexpr Field EncryptionCode[] = {{"Code_N", 2, U}, {"Code_E", 2, U}};
inline constexpr Field RepeaterOffset[] = {{"Offset", 3, U}};
inline constexpr Field Tone2Decode[] = {
    {"FirstTone", 2, U}, {"SecondTone", 2, U}, {"Decode_ACK", 1, U}, {"ToneShow", 16, Z}};
inline constexpr Field ToneTipLine[] = {{"Freq", 2, U}, {"Time", 2, U}};
inline constexpr Field GpsText[] = {{"GpsExampleText", 32, Z}};

// ---- APRS and roaming ----

// The APRS settings up to the beacon text.
inline constexpr Field AprsHead[] = {
    {"AprsUpDate", 1, U},    {"AprsTxFreq", 4, U},  {"AprsTxDelay", 1, U},  {"AprsTxCdt", 1, U},
    {"AprsCtc", 1, U},       {"AprsDcs", 2, W},     {"AprsTxSpace", 1, U},  {"AprsFixTime", 1, U},
    {"AprsBeep", 1, U},      {"FixPoinsion", 1, U}, {"LatiDegree", 1, U},   {"LatiMinInt", 1, U},
    {"LatiMinMark", 1, U},   {"LatiKind", 1, U},    {"LongtiDegree", 1, U}, {"LongtiMinInt", 1, U},
    {"LongtiMinMark", 1, U}, {"LongtiKind", 1, U},  {"DestAdd", 6, Z},      {"DestId", 1, U},
    {"SourceAdd", 6, Z},     {"SourceId", 1, U},    {"GateAdd", 20, Z},     {"GpsTable", 1, T},
    {"GpsIcon", 1, T},       {"AprsTxText", 60, Z}};
// The roaming section of the K512TR- and K530TR-shaped bodies: two APRS bytes and a 2-byte
// count, from tag 1233; its entries, each after a 2-byte index.
inline constexpr Field RoamingHead[] = {{"AprsTxPower", 1, U, 1233}, {"AprsPrewave", 1, U, 1233}};
inline constexpr Field RoamingChannel[] = {{"RX_Freq", 4, U},
                                           {"TX_Freq", 4, U},
                                           {"CC", 1, U, 1234, Never, 16},
                                           {"Slot", 1, U, 1234, Never, 2},
                                           {"WCName", 16, Z, 1236}};
// A roaming zone after its 2-byte index: the name, the member count, one byte a member.
inline constexpr Field RoamingZoneName[] = {{"Name", 16, Z}};
inline constexpr Field RoamingZoneCount[] = {{"RomaCH_Count", 1, U}};
// The digital APRS settings of the K512TR- and K530TR-shaped bodies, after the roaming
// zones.
inline constexpr Field AprsDigital[] = {
    {"AprsUpKind", 1, U, 1240},          {"DigiAprsUpDate", 1, U, 1240},
    {"DigiUpNum", 1, U, 1240, Never, 1}, {"DigiUpAttr", 1, U, 1240},
    {"DigiUpId", 3, U, 1240, Never, 1},  {"DigiUpChan0", 2, W, 1240},
    {"DigiUpChan1", 2, W, 1240},         {"DigiUpChan2", 2, W, 1240},
    {"DigiUpChan3", 2, W, 1240},         {"DigiUpChan4", 2, W, 1240},
    {"DigiUpChan5", 2, W, 1240},         {"DigiUpChan6", 2, W, 1240},
    {"DigiUpChan7", 2, W, 1240},         {"AprsRoamSet", 1, U, 1244},
    {"DigiAprsSlot0", 1, U, 1245},       {"DigiAprsSlot1", 1, U, 1246},
    {"DigiAprsSlot2", 1, U, 1246},       {"DigiAprsSlot3", 1, U, 1246},
    {"DigiAprsSlot4", 1, U, 1246},       {"DigiAprsSlot5", 1, U, 1246},
    {"DigiAprsSlot6", 1, U, 1246},       {"DigiAprsSlot7", 1, U, 1246},
    {"AprsBsEnWait", 1, U, 1251},        {"AnaAprsBusy", 1, U, 1256},
    {"AprsReserved1", 4, U, 1268},       {"AprsReserved2", 1, U, 1268},
    {"DigiUpId1_0", 4, U, 1269},         {"DigiUpId1_1", 4, U, 1269},
    {"DigiUpId1_2", 4, U, 1269},         {"DigiUpId1_3", 4, U, 1269},
    {"DigiUpId1_4", 4, U, 1269},         {"DigiUpId1_5", 4, U, 1269},
    {"DigiUpId1_6", 4, U, 1269},         {"DigiUpId1_7", 4, U, 1269},
    {"DigiUpAttr1_0", 1, U, 1269},       {"DigiUpAttr1_1", 1, U, 1269},
    {"DigiUpAttr1_2", 1, U, 1269},       {"DigiUpAttr1_3", 1, U, 1269},
    {"DigiUpAttr1_4", 1, U, 1269},       {"DigiUpAttr1_5", 1, U, 1269},
    {"DigiUpAttr1_6", 1, U, 1269},       {"DigiUpAttr1_7", 1, U, 1269}};
// The setting that leads the analog APRS receive list.
inline constexpr Field AnaAprsCheck[] = {{"AnaAprsIdCheck", 1, U}};
// The analog APRS receive list's entries: permission and call sign, then (a run of its own)
// the SSID of each.
inline constexpr Field AnaAprsEntry[] = {{"RecAllow", 1, U}, {"ID", 6, T}};
inline constexpr Field AnaAprsSsid[] = {{"SSID", 1, U}};
// One stored position of the APRS position tables.
inline constexpr Field AprsPosition[] = {
    {"LatiDegree", 1, U},   {"LatiMinInt", 1, U},   {"LatiMinMark", 1, U},   {"LatiKind", 1, U},
    {"LongtiDegree", 1, U}, {"LongtiMinInt", 1, U}, {"LongtiMinMark", 1, U}, {"LongtiKind", 1, U}};
// The APRS settings after the analog receive list, as the K512TR and K530TR bodies begin
// them (K106TR files carry them at every tag); then each family's own.
inline constexpr Field AprsTailHead[] = {
    {"GateAdd1", 36, T, 1285},           {"AprsDisTime", 1, U, 1286},
    {"AprsHighData", 4, U, 1286},        {"AprsRecFilter_bit_0", 1, U, 1287},
    {"AprsRecFilter_bit_1", 1, U, 1287}, {"AprsRecFilter_bit_2", 1, U, 1287},
    {"AprsRecFilter_bit_3", 1, U, 1287}, {"AprsRecFilter_bit_4", 1, U, 1287},
    {"AprsRecFilter_bit_5", 1, U, 1287}, {"AprsRecFilter_bit_6", 1, U, 1287},
    {"AprsRecFilter_bit_7", 1, U, 1287}, {"AprsRecFilter_bit_8", 1, U, 1287},
    {"AnaAprsTxWn", 1, U, 1288},         {"highunit", 1, U, 1290},
    {"AprsTxFreq1_0", 4, U, 1293},       {"AprsTxFreq1_1", 4, U, 1293},
    {"AprsTxFreq1_2", 4, U, 1293},       {"AprsTxFreq1_3", 4, U, 1293},
    {"AprsTxFreq1_4", 4, U, 1293},       {"AprsTxFreq1_5", 4, U, 1293},
    {"AprsTxFreq1_6", 4, U, 1293},       {"AprsTxFreq1_7", 4, U, 1293}};

// ---- Options of later tags ----

// The extended options up to SmsFormat, alike in the K512TR, K530TR and K512TRII bodies (the
// auto-repeater ranges of older bodies are the own radio's receive limits, VHF 136-174 and
// UHF 400-480 MHz in the tests, in 10 Hz).
inline constexpr Field OptionExHead[] = {{"AutoRepeaterB", 1, U, 1241},
                                         {"AutoRepFreq0", 4, U, 1241, Never, 13600000},
                                         {"AutoRepFreq1", 4, U, 1241, Never, 17400000},
                                         {"AutoRepFreq2", 4, U, 1241, Never, 40000000},
                                         {"AutoRepFreq3", 4, U, 1241, Never, 48000000},
                                         {"BookOwnId", 1, U, 1242},
                                         {"AprsDistanceDis", 1, U, 1243},
                                         {"StartChUse", 1, U, 1245},
                                         {"StartZone1", 1, U, 1245},
                                         {"StartZone2", 1, U, 1245},
                                         {"StartCurChan1", 1, U, 1245, Never, 250},
                                         {"StartCurChan2", 1, U, 1245, Never, 250},
                                         {"MenuLowPower", 1, U, 1245},
                                         {"BsModeCheck", 1, U, 1247},
                                         {"TimeBsCheck", 1, U, 1247},
                                         {"BsCheckTimes", 1, U, 1248},
                                         {"FixRomanStartOp", 1, U, 1248},
                                         {"TxDimWait", 1, U, 1249},
                                         {"DiviDisEn", 1, U, 1251},
                                         {"LastHeardChanSet", 1, U, 1251},
                                         {"ChanNameColour", 1, U, 1255},
                                         {"OutRepNote", 1, U, 1255},
                                         {"RxDimWait", 1, U, 1255},
                                         {"TimeRoamOn", 1, U, 1255},
                                         {"CurRoamZone", 1, U, 1255},
                                         {"RoamEffectChanDis", 1, U, 1256},
                                         {"FixTimeMute", 1, U, 1256},
                                         {"ComVersion", 1, U, 1257},
                                         {"OutNoteTimes", 1, U, 1258},
                                         {"StartTestGps", 1, U, 1259},
                                         {"StartResetEn", 1, U, 1260},
                                         {"BhtHoldTime", 1, U, 1262},
                                         {"BhtHoldDelay", 1, U, 1263},
                                         {"WxAlarmSign", 1, U, 1264},
                                         {"BhtPttHold", 1, U, 1265},
                                         {"UhfAutoRep2", 1, U, 1265},
                                         {"VhfAutoRep2", 1, U, 1265},
                                         {"CurUhfAutoRep", 1, U, 1265},
                                         {"CurVhfAutoRep", 1, U, 1265},
                                         {"PttSleepTime", 1, U, 1266},
                                         {"GpsMode", 1, U, 1266},
                                         {"SteTime", 1, U, 1266},
                                         {"CallSignColour", 1, U, 1266},
                                         {"AutoRepMinFreqV2", 4, U, 1267},
                                         {"AutoRepMaxFreqV2", 4, U, 1267},
                                         {"AutoRepMinFreqU2", 4, U, 1267},
                                         {"autoRepMaxFreqU2", 4, U, 1267},
                                         {"DialGroupHold", 1, U, 1270},
                                         {"DialPrivateHold", 1, U, 1270},
                                         {"ChanNameColourB", 1, U, 1273},
                                         {"DigiEmgKind", 1, U, 1273},
                                         {"WorkCharDisColour", 1, U, 1274},
                                         {"bkpic", 1, U, 1276},
                                         {"TotPreEn", 1, U, 1277},
                                         {"TxAgcCon", 1, U, 1277},
                                         {"ZoneNameColourA", 1, U, 1279},
                                         {"ZoneNameColourB", 1, U, 1279},
                                         {"ApoKind", 1, U, 1279},
                                         {"SmsFormat", 1, U, 1281}};
inline constexpr Field TalkAlias[] = {{"SctTxTalkAliasEn", 1, U, 1254},
                                      {"SctTxTalkAliasKind", 1, U, 1254},
                                      {"SctRxTalkAliasDis", 1, U, 1254},
                                      {"SctTalkAliasForm", 1, U, 1254},
                                      {"ExTxTalkAliasName", 27, Z, 1254}};

// The ARC4 keys of the bodies that carry them: 255 entries of these.
inline constexpr Field Arc4Key[] = {{"key_id", 1, U}, {"emg_key", 10, T}};

} // namespace hrx::test::tables
