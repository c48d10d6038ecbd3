#pragma once
// The data of one K530TR (or K512TRII) codeplug between its file and the Standard tree.
//
// Most of the family's records carry the fields of the own records under the same names, so
// they are kept in the own record types; the extended options and the scan lists (100
// members) have forms of their own. Sections the tree does not carry are read over and not
// kept; of those the data holds only the record counts, so that tests can write bodies that
// hold such records. A load always starts from a new, all-zero K530TR_Data.

#include "core/records/codeplug.h"
#include "sibling/shared/siblinglists.h"
#include "sibling/shared/siblingsettings.h"

#include <array>
#include <cstdint>

namespace hrx {

inline constexpr int K530TR_ChannelCount = SiblingChannelCount;
inline constexpr int K530TR_ContactCount = SiblingContactCount;
// The received contacts a file may hold: as many as the own database.
inline constexpr int K530TR_RxContactMax = RxContactCount;
inline constexpr int K530TR_ScanMemberCount = 100;

// Option.option_key holds the ten keys; Ext_Opt1 and Ext_Opt2 the bits.
using K530TR_Settings = SiblingSettings;

// The extended options the tree carries.
struct K530TR_OptionEx {
    std::array<double, 4> AutoRepFreq{}; // auto-repeater frequency limits, MHz
    uint8_t AutoRepeaterB{}, BookOwnId{}, AprsDistanceDis{}, StartChUse{}, StartZone1{},
        StartZone2{}, StartCurChan1{}, StartCurChan2{}, MenuLowPower{}, BsModeCheck{},
        TimeBsCheck{}, BsCheckTimes{}, FixRomanStartOp{}, TxDimWait{}, DiviDisEn{},
        LastHeardChanSet{}, ChanNameColour{}, OutRepNote{}, RxDimWait{}, TimeRoamOn{},
        CurRoamZone{}, RoamEffectChanDis{}, FixTimeMute{}, ComVersion{}, bkpic{};
};

struct K530TR_Scan {
    int16_t ID{};
    int16_t Valid{};
    FixedText<16> Name{};
    uint8_t Scn_Mode{}, Scn_PriorityCh{};
    int16_t Scn_PriorityCH1{}, Scn_PriorityCH2{};
    uint8_t Scn_RevertCh{}, Scn_LookBackTimeA{}, Scn_LookBackTimeB{}, Scn_DropoutDelay{},
        Scn_DwellTime{};
    int16_t CH_Count{};
    std::array<int16_t, K530TR_ScanMemberCount> Zone_Index{};
    std::array<int16_t, K530TR_ScanMemberCount> CH_Index{};
};

// Records of the sections the tree does not carry: only how many a body holds.
struct K530TR_UnkeptCounts {
    int32_t AmChannels{}, MdcContacts{}, NxdnGroups{}, NxdnContacts{}, AmZones{}, NxdnRxContacts{},
        RelayBlack{}, RelayRxBlack{};
};

// The zones' `hide` and the roaming table are read over.
struct K530TR_Data : SiblingLists {
    K530TR_Settings Settings;
    K530TR_OptionEx OptionEx;
    hrx::Talk_Alias TalkAlias;
    FixedList<K530TR_Scan, 250> Scans;
    // The family's list holds RxCapacity records (the count the file gives); the own
    // database keeps its first K530TR_RxContactMax, the slots past RxCapacity stay empty.
    FixedList<hrx::Contacts, K530TR_RxContactMax> RxContacts;
    int32_t RxCapacity = K530TR_RxContactMax;
    int32_t ReceivedContactCount = 0; // position of the last received contact named
    int32_t RxDropped = 0;            // records named beyond the own database, not kept
    hrx::APRS_Information Aprs;       // the fields up to AprsBsEnWait
    uint8_t AnaAprsBusy{};
    FixedList<hrx::Wander_Channel, 250> WanderChannels;
    FixedList<hrx::Cur_RomaZones, 64> RoamZones;
    int16_t EditionFlag{}; // 1: the body stores the digital contacts packed
    K530TR_UnkeptCounts Unkept;
};

} // namespace hrx
