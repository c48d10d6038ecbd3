#pragma once
// Records that group other records by reference: zones, AM zones, scan lists, receive group
// lists, roaming zones and roaming channels, and the group list of the older file layout.
//
// In every member array the first `count` entries (CH_Count, G_Count, RomaCH_Count, count,
// count1) are the members in order; the entries after them are -1 or ignored. Members are
// positions in their target list.

#include "fixedtext.h"

#include <array>
#include <cstdint>

namespace hrx {

inline constexpr int ZoneMemberCount = 250;
inline constexpr int AmZoneMemberCount = 32;
inline constexpr int ScanMemberCount = 50;
inline constexpr int GroupMemberCount = 64;
inline constexpr int RoamZoneMemberCount = 64;
inline constexpr int OldGroupMemberCount = 14;

struct zones {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    int16_t CH_Count{};                              // 0-250
    std::array<int16_t, ZoneMemberCount> CH_Index{}; // channel positions; -1 = empty slot
    int16_t CurWorkCH{};     // current channel of side A, a channel position
    int16_t CurWorkCH_Sub{}; // current channel of side B, a channel position
    FixedText<16> ZoneName{};
    uint8_t hide{};
    int16_t count{};                                // entries of roam_ch in use
    std::array<int16_t, ZoneMemberCount> roam_ch{}; // channel positions; -1 = none

    bool operator==(const zones&) const = default;
};

struct AMZoneDatas {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    std::array<int16_t, AmZoneMemberCount> CH_Index{}; // AM channel positions; -1 = empty
    std::array<int16_t, AmZoneMemberCount> CH_Scan{};  // AM channel positions; -1 = empty
    int16_t CurWorkCH{};
    FixedText<16> ZoneName{};
    int16_t count{};  // members in CH_Index; 0 members is written to the radio as not in use
    int16_t count1{}; // entries in CH_Scan

    bool operator==(const AMZoneDatas&) const = default;
};

struct ScanList {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    FixedText<16> Name{};
    FixedText<1> Reserved_Name{};
    // Scan settings.
    uint8_t Scn_Mode{};
    uint8_t Scn_PriorityCh{};
    // 0 and 1 are the two fixed choices; v >= 2 is the channel at position v - 2.
    int16_t Scn_PriorityCH1{};
    int16_t Scn_PriorityCH2{};
    uint8_t Scn_RevertCh{};
    uint8_t Scn_LookBackTimeA{};
    uint8_t Scn_LookBackTimeB{};
    uint8_t Scn_DropoutDelay{};
    uint8_t Scn_DwellTime{};
    uint8_t ScanDigiGroupHold{};
    uint8_t ScanDigiPriHold{};
    uint8_t ScanAnaHold{};
    // Members.
    int16_t CH_Count{};                                // 0-50
    std::array<int16_t, ScanMemberCount> Zone_Index{}; // zone position kept with each member
    std::array<int16_t, ScanMemberCount> CH_Index{};   // channel positions; -1 = empty slot
    // (64 reserved bytes follow in the byte layouts; no operation uses them.)

    bool operator==(const ScanList&) const = default;
};

// A receive group list; also the record of the NXDN receive group lists.
struct GCall_List {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    FixedText<35> G_Name{};
    int16_t G_Count{}; // 0-64
    // Positions in Contacts (NXDN lists: in PrivateContacts); -1 = empty slot.
    std::array<int32_t, GroupMemberCount> G_Call{};

    bool operator==(const GCall_List&) const = default;
};

// A roaming zone (list RomaZoneList).
struct Cur_RomaZones {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    FixedText<16> Name{};
    int16_t RomaCH_Count{};                                  // 0-64
    std::array<int16_t, RoamZoneMemberCount> RomaCH_Index{}; // positions in Wander_Channel

    bool operator==(const Cur_RomaZones&) const = default;
};

// A roaming channel.
struct Wander_Channel {
    int16_t Valid{};
    double RX_Freq{}; // MHz
    double TX_Freq{}; // MHz
    uint8_t CC{};
    uint8_t Slot{};
    FixedText<16> WCName{};

    bool operator==(const Wander_Channel&) const = default;
};

// A receive group list as files of the older layout store it.
struct OldGCall_List {
    int16_t ID{};
    int16_t Valid{};
    FixedText<20> G_Name{};
    int16_t G_Count{};
    std::array<int32_t, OldGroupMemberCount> G_Call{};

    bool operator==(const OldGCall_List&) const = default;
};

// Converts a group list of the older file layout into the current record. The old record
// holds at most 14 members, so a larger stored count is lowered to 14: a count beyond the
// members actually kept would make every reader take -1 slots for members.
void ConvertOldNameRecord(GCall_List& dest, const OldGCall_List& src);

} // namespace hrx
