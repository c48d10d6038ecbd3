#pragma once
// The settings container: the radio-wide settings in the order the codeplug file body keeps
// them (model, band and version, then the 5Tone, DTMF, 2Tone, optional, alarm and hot-key
// settings), and the 2Tone decode entry that belongs with the 2Tone settings.
//
// Arrays are 0-based in memory. Where the radio or an editor numbers entries from 1 (the
// 5Tone information codes 1-16, the encode lists' numbers), entry n sits at index n - 1.
// References into other lists are positions unless noted as numbers (position + 1, 0 = none).

#include "fixedtext.h"
#include "ids.h"
#include "options.h"

#include <QString>

#include <array>
#include <cstdint>

namespace hrx {

// ---- 5Tone ----

// A 5Tone information code.
struct Tone5Infomation2 {
    uint8_t CodeType{};
    uint8_t UncodeAck{};
    uint8_t ToneCount{};      // number of digits
    FixedText<13> Tones{};    // the code digits 0-9, A-F
    FixedText<16> ToneShow{}; // display form

    bool operator==(const Tone5Infomation2&) const = default;
};

// A 5Tone code: the start code, the end code or an entry of the encode list.
struct Tone5Info {
    int16_t ID{}; // the entry's number, index + 1
    int16_t Valid{};
    uint8_t CodeType{};
    uint8_t ToneSet{};     // tone standard
    uint8_t ToneCount{};   // number of tones
    uint8_t ToneLong{};    // tone length
    FixedText<40> Tones{}; // the tone digits
    FixedText<8> ToneShow{};

    bool operator==(const Tone5Info&) const = default;
};

struct Tone5Data {
    uint8_t Ptt_ID{};
    uint8_t UncodeAck{};
    uint8_t UncodeToneSet{};
    uint8_t UncodeToneCount{};
    uint8_t UncodeToneLong{};
    FixedText<6> UncodeTones_Reserved{}; // older form of UncodeTones2; files still carry it
    uint8_t EncodeDelay{};
    uint8_t EndTM{};
    uint8_t LockOutTM{};
    uint8_t UncodeResetTime{};
    int16_t FirstDelay{};
    int16_t Beep{};
    int16_t ANI_InterChar{};
    int16_t StopTimeCode{};
    int16_t StopTime{};
    int16_t DecodeTime{};
    int16_t FirstDelayAfterStop{};
    FixedText<7> UncodeTones2{}; // the radio's own 5Tone ID for decoding
    int16_t R5toneDecUnits{};
    int16_t R5toneDecAnyId{};
    std::array<hrx::Tone5Infomation2, 16> Tone5Infomation2{}; // information code k at k - 1
    hrx::Tone5Info Tone5InfoStart{};
    hrx::Tone5Info Tone5InfoEnd{};
    std::array<hrx::Tone5Info, 100> Tone5Info{}; // the encode list
    // The user-defined tone set: frequencies in 0.1 Hz of the digits 0-9, A-F.
    std::array<int16_t, 16> CurTone5DefineTS{};

    bool operator==(const Tone5Data&) const = default;
};

// ---- DTMF ----

// A DTMF code. E stands for the star key and F for the hash key (shown as * and #).
struct DTMFEncInfo {
    FixedText<16> Code{};
    int16_t Length{}; // number of digits; an encode-list entry is in use when >= 1

    bool operator==(const DTMFEncInfo&) const = default;
};

struct DTMFData {
    std::array<hrx::DTMFEncInfo, 16> DTMFEncInfo{}; // the encode list
    hrx::DTMFEncInfo DTMFEncStart{};
    hrx::DTMFEncInfo DTMFEncEnd{};
    hrx::DTMFEncInfo DTMFKill{};
    hrx::DTMFEncInfo DTMFStun{};
    int16_t InterCode{};
    int16_t GroupCode{};
    int16_t UncodeAck{};
    int16_t DTMF_TM{};
    int16_t EncodeDelay{};
    int16_t DTMF_DECTM{};
    FixedText<3> DTMFID{};
    int16_t DTMF_Beep{};
    int16_t DTMF_ENDTM{};
    int16_t DTMF_LOCKOUTTM{};
    int16_t DTMFSpeed{};
    int16_t PTTID{};
    int16_t D_Code{};

    bool operator==(const DTMFData&) const = default;
};

// ---- 2Tone ----

// A 2Tone code of the encode list.
struct tone2inf {
    int16_t ID{}; // the entry's number, index + 1
    int16_t Valid{};
    double FirstTone{};  // Hz
    double SecondTone{}; // Hz
    FixedText<8> ToneShow{};

    bool operator==(const tone2inf&) const = default;
};

struct Tone2Data {
    double Decode_FirstTone{};  // Hz
    double Decode_SecondTone{}; // Hz
    uint8_t Decode_ACK{};
    uint8_t Tone1{};
    uint8_t Tone2{};
    uint8_t LongTone{};
    uint8_t Interval{};
    uint8_t ResetTime{};
    uint8_t Beep{};
    uint8_t DecodeType{};
    std::array<hrx::tone2inf, 24> tone2inf{}; // the encode list

    bool operator==(const Tone2Data&) const = default;
};

// An entry of the 2Tone decode list (Codeplug::Tone2_Decode, 16 records).
struct Tone2_Decode {
    int16_t ID{}; // the position itself, 0-15
    int16_t Valid{};
    double FirstTone{};  // Hz
    double SecondTone{}; // Hz
    uint8_t Decode_ACK{};
    FixedText<16> ToneShow{};
    // (16 reserved bytes follow in the byte layouts; no operation uses them.)

    bool operator==(const Tone2_Decode&) const = default;
};

// ---- Alarm ----

struct alert_Information {
    int16_t AnaKind{};  // analog alarm kind
    int16_t ToneType{}; // 1 DTMF, 2 5Tone
    int16_t Tone_ID{};  // position in the DTMF or 5Tone encode list, by ToneType
    int16_t Time{};
    int16_t Tx_Time{};
    int16_t Rx_Time{};
    int16_t AnaChan{}; // channel position
    int16_t Set1{};
    int16_t Cycle{};
    int16_t DigiKind{}; // digital alarm kind
    int16_t DigiChan{}; // channel position
    int16_t Digi_Time{};
    int16_t Digi_Tx_Time{};
    int16_t Digi_Rx_Time{};
    int16_t Digi_Set{};
    int16_t Digi_Cycle{};
    int16_t AloneTime{}; // lone-worker time
    int16_t AloneProTime{};
    int16_t AloneAck{};
    int16_t DigiAlarmRevEn{};
    Contacts alert_Information_contact{}; // the alarm contact
    FixedText<250> SMS_Str{};             // alarm message
    FixedText<250> D_Stun_Str{};
    FixedText<250> D_Kill_Str{};
    FixedText<250> D_Awake_Str{};
    // MDC1200 group of the alarm dialog (the two longs are IDs of 0-65535).
    uint8_t AlarmExByte1{};
    uint8_t AlarmExByte2{};
    int32_t AlarmExLong1{};
    int32_t AlarmExLong2{};
    // NXDN group of the alarm dialog (AlarmExLong3 is 0-999999).
    uint8_t AlarmExByte3{};
    uint8_t AlarmExByte4{};
    int32_t AlarmExLong3{};

    bool operator==(const alert_Information&) const = default;
};

// ---- Hot keys, state information, quick calls ----

// An analog quick call.
struct QiuckCall {
    int16_t Kind{};    // 1 DTMF, 2 2Tone, 3 5Tone
    int16_t Call_ID{}; // number (position + 1) in the encode list of Kind, 0 = none

    bool operator==(const QiuckCall&) const = default;
};

// A state-information text.
struct StatusInformation {
    int16_t Valid{};
    int16_t ID{}; // position + 1
    FixedText<32> Content{};

    bool operator==(const StatusInformation&) const = default;
};

// A programmable one-touch key.
struct OneKeys {
    int16_t Kind{};
    int16_t MenuType{};
    int16_t CallAttr{}; // 2: CallList names a digital contact
    int32_t CallList{}; // with CallAttr 2: contact number (position + 1), 0 = none
    int16_t CallKind{};
    int16_t Content_ID{};
    int16_t Call_ID_Index{}; // position, -1 = no contact
    int16_t Content_Index{}; // position, -1 = no content

    bool operator==(const OneKeys&) const = default;
};

struct OneKeyData {
    std::array<hrx::QiuckCall, 4> QiuckCall{};
    std::array<hrx::StatusInformation, 32> StatusInformation{};
    std::array<hrx::OneKeys, 18> OneKeys{};

    bool operator==(const OneKeyData&) const = default;
};

// ---- The container ----

struct CodeplugSettings {
    FixedText<8> Model{};
    int16_t Band{}; // band code 0-18
    FixedText<4> Version{};
    hrx::Tone5Data Tone5Data{};
    hrx::DTMFData DTMFData{};
    hrx::Tone2Data Tone2Data{};
    hrx::option option{};
    hrx::alert_Information alert_Information{};
    hrx::OneKeyData OneKeyData{};

    bool operator==(const CodeplugSettings&) const = default;
};

// True when a line of a key-list CSV file is the header of the wider column layout.
bool IsNewKeyListHeader(const QString& line);

} // namespace hrx
