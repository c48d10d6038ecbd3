#pragma once
// The data of one K506TR codeplug between its file and the Standard tree.
//
// The family's records carry a subset of the fields of the own records under the same names,
// so they are kept in the own record types; only the option part (separate bytes where the
// own record packs bits, and the layout flags of the whole-record file), the APRS part and
// the start-channel block have forms of their own. A load always starts from a new,
// all-zero K506TR_Data, so nothing of an earlier load reaches the next one.

#include "core/records/codeplug.h"
#include "sibling/shared/siblinglists.h"

#include <array>
#include <cstdint>

namespace hrx {

inline constexpr int K506TR_ChannelCount = SiblingChannelCount;
inline constexpr int K506TR_ContactCount = SiblingContactCount;
inline constexpr int K506TR_RxContactCount = 200000;

// The option settings the family keeps as bytes of their own.
struct K506TR_OptionExtra {
    uint8_t CallSignRedDis{}, MeasurePeriod{}, MenuDisWorkContact{}, KeyVoiceSet{}, DisUnitSet{},
        Knob_Lock{}, Keyboard_Lock{}, SideKey_Lock{}, TxLastCallDis{}, ForcedLock{}, SmsFormat{},
        AutoRepeaterB{}, BookOwnId{};
    // Layout flags of the whole-record file (the option part's last five bytes).
    uint8_t ScanPriorityAsStored{}, CurrentGroupForm{}, PackedContacts{}, PackedRxContacts{},
        CountPrefixed{};
};

struct K506TR_Settings {
    FixedText<8> Model{};
    int16_t Band{};
    FixedText<4> Version{};
    hrx::Tone5Data Tone5{}; // UncodeTones_Reserved holds the older decode-tone text
    hrx::DTMFData DTMF{};
    hrx::Tone2Data Tone2{};
    hrx::option Option{}; // the fields the family shares; `option_key` holds its ten keys
    K506TR_OptionExtra OptionExtra{};
    hrx::alert_Information Alert{};
    hrx::OneKeyData OneKey{};
};

struct K506TR_Aprs {
    int16_t AprsTxSpace{}, AprsFixTime{}, FixPoinsion{}, LatiDegree{}, LatiMinInt{}, LatiMinMark{},
        LatiKind{}, LongtiDegree{}, LongtiMinInt{}, LongtiMinMark{}, LongtiKind{};
    uint8_t AprsTxPower{};
    std::array<int16_t, 8> DigiUpChan{};
    int32_t DigiUpId{};
    uint8_t DigiUpAttr{}, DigiAprsSlot{};
};

struct K506TR_Start {
    uint8_t StartChUse{}, StartZone1{}, StartZone2{}, StartCurChan1{}, StartCurChan2{},
        LastHeardChanSet{};
};

struct K506TR_Data : SiblingLists {
    K506TR_Settings Settings;
    FixedList<hrx::ScanList, 250> Scans;
    FixedList<hrx::Contacts, K506TR_RxContactCount> RxContacts;
    std::array<double, 4> AutoRepFreq{}; // auto-repeater frequency limits, MHz
    K506TR_Aprs Aprs;
    K506TR_Start Start;
    int16_t EditionFlag{}; // 1: the body stores the contact list packed
};

} // namespace hrx
