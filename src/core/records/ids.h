#pragma once
// Records of the radio's own IDs, the digital contacts and talk groups, the communication
// units, the relay black lists and the master ID.

#include "fixedtext.h"

#include <cstdint>

namespace hrx {

// A radio ID of the radio itself.
struct SelfCodeData {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    int32_t Code{}; // DMR radio ID, up to eight decimal digits
    int16_t CC{};
    FixedText<26> Name{};
    FixedText<1> Reserved_Name{};

    bool operator==(const SelfCodeData&) const = default;
};

// A digital contact or talk group. The same record serves the contact list, the received
// contact database (500,000 records in each copy) and the alarm contact.
struct Contacts {
    int32_t ID{}; // position + 1
    int16_t Valid{};
    int16_t Call_Type{}; // private, group or all call
    FixedText<16> Name{};
    FixedText<2> Reserved_Name{};
    FixedText<15> City{};
    FixedText<1> Reserved_City{};
    int32_t Code{}; // DMR ID; unique among the contacts of one call type
    int16_t Ring{};
    FixedText<8> CallSign{};
    FixedText<1> Reserved_CallSign{};
    FixedText<16> Prov{};
    FixedText<1> Reserved_Prov{};
    FixedText<16> Country{};
    FixedText<1> Reserved_Country{};
    FixedText<16> Remarks{};
    FixedText<1> Reserved_Remarks{};
    uint8_t MyFriend{};
    // (63 reserved bytes follow in the byte layouts; no operation uses them.)

    bool operator==(const Contacts&) const = default;
};

struct CommunicationUnit {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    FixedText<14> CallID{}; // the unit's call number, decimal digits
    int16_t Num{};
    FixedText<15> CBName{};
    FixedText<1> Reserved_Name{};
    // (16 reserved bytes follow in the byte layouts; no operation uses them.)

    bool operator==(const CommunicationUnit&) const = default;
};

// An entry of a relay black list (transmit and receive lists share the record).
struct Relay_Black_contact {
    int16_t ID{};   // position + 1
    int32_t Code{}; // blocked DMR ID
    uint8_t Valid{};
    uint8_t Call_Type{};

    bool operator==(const Relay_Black_contact&) const = default;
};

struct MasterCodeData {
    int16_t Valid{}; // master ID set
    int32_t Code{};
    FixedText<16> Name{};

    bool operator==(const MasterCodeData&) const = default;
};

} // namespace hrx
