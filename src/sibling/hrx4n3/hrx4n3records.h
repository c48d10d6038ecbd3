#pragma once
// The data of one HRX_4N3 or HRX_4N3Pro codeplug between its file and the Standard tree.
//
// The two variants keep the same tables; the records the families share with the own
// codeplug are kept in the own record types under the same names. Only what reaches the
// tree is stored: spare bytes, the code lists, the extension settings, the key lists and
// the tables the tree does not take are read past. A load always starts from new, all-zero
// data, so nothing of an earlier load reaches the next one.

#include "core/records/codeplug.h"
#include "sibling/shared/siblinglists.h"
#include "sibling/shared/siblingsettings.h"

#include <cstdint>

namespace hrx {

enum class HRX_4N3_Variant { HRX_4N3, HRX_4N3Pro };

inline constexpr int HRX_4N3_ChannelCount = SiblingChannelCount;
inline constexpr int HRX_4N3_ContactCount = SiblingContactCount;
inline constexpr int HRX_4N3_RxContactCount = 200000;

// Tone5.UncodeTones_Reserved holds the decode tones (not in the tree).
using HRX_4N3_Settings = SiblingSettings;

// The extended options the tree carries.
struct HRX_4N3_Optional_Ex {
    uint8_t StartChUse{}, StartZone1{}, StartZone2{}, StartCurChan1{}, StartCurChan2{}, BookOwnId{},
        LastHeardChanSet{}, RxDimWait{}, CurRoamZone{}, TimeRoamOn{}, BsModeCheck{}, OutRepNote{},
        TimeBsCheck{}, BsCheckTimes{}, FixRomanStartOp{};
};

// RadioIds are the tree's Persons, SMSs its PreSMSs.
struct HRX_4N3_Data : SiblingLists {
    HRX_4N3_Settings Settings;
    FixedList<hrx::ScanList, 250> Scans;
    FixedList<hrx::Contacts, HRX_4N3_RxContactCount> RxContacts;
    HRX_4N3_Optional_Ex OptionalEx;
    hrx::APRS_Information Aprs{}; // the fields up to AprsBsEnWait
    FixedList<hrx::Wander_Channel, 250> WanderChannels;
    FixedList<hrx::Cur_RomaZones, 64> RoamZones;
};

} // namespace hrx
