#pragma once
// The smaller lists: pre-set short messages, FM broadcast and AM air-band channels, the
// three encryption-key lists and the position-based zone switches.

#include "fixedtext.h"

#include <cstdint>

namespace hrx {

// A pre-set short message; also the record of the three message lists of the older layout.
struct SMSData {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    int16_t Type{};
    int16_t Readed{};
    int16_t NextIndex{};
    int16_t NoteAdd{}; // message slot; the defaults store the position
    int16_t Seq{};
    int16_t SectorNum{};
    int32_t Duration{};
    double Size{};
    int16_t Attr{};
    int32_t Code{};
    // (16 reserved bytes sit here in the byte layouts; no operation uses them.)
    FixedText<200> Context{};
    // (56 reserved bytes follow in the byte layouts; no operation uses them.)

    bool operator==(const SMSData&) const = default;
};

// An FM broadcast channel; position 100 is the FM VFO.
struct Fmdata {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    int16_t Scan{}; // included in the FM scan
    double RxFre{}; // MHz
    FixedText<16> Name{};
    // (16 reserved bytes follow in the byte layouts; no operation uses them.)

    bool operator==(const Fmdata&) const = default;
};

// An AM air-band channel; position 256 is the AM VFO.
struct Amdata {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    int16_t Scan{}; // included in the AM scan
    double RxFre{}; // MHz
    FixedText<16> Name{};

    bool operator==(const Amdata&) const = default;
};

// An encryption code, used by position.
struct EMG_Codes {
    int32_t Code_N{}; // normal code
    int32_t Code_E{}; // enhanced code

    bool operator==(const EMG_Codes&) const = default;
};

// A 256-bit encryption key, used by position.
struct EMG_Code32s {
    uint8_t Spare{};         // always 0; the byte layouts carry it
    uint8_t key_id{};        // 0 = no key
    FixedText<64> EMG_Key{}; // 64 hexadecimal digits
    uint8_t aes_key_num{};   // key state; 0 = no key stored

    bool operator==(const EMG_Code32s&) const = default;
};

// An ARC4 key, used by position.
struct ARC4s {
    uint8_t isshowdata{};
    uint8_t key_id{};
    FixedText<10> emg_key{}; // 10 hexadecimal digits

    bool operator==(const ARC4s&) const = default;
};

// A position-based zone switch.
struct STR_ZONE_BARS {
    uint8_t OnOff{};
    uint8_t Zone{}; // position in zones, 255 = none
    int16_t LatiDegree{};
    int16_t LatiMinInt{};
    int16_t LatiMinMark{};
    int16_t LatiKind{};
    int16_t LongtiDegree{};
    int16_t LongtiMinInt{};
    int16_t LongtiMinMark{};
    int16_t LongtiKind{};
    // (6 reserved bytes sit here in the byte layouts; no operation uses them.)
    int32_t Radius{};
    // (32 reserved bytes follow in the byte layouts; no operation uses them.)

    bool operator==(const STR_ZONE_BARS&) const = default;
};

} // namespace hrx
