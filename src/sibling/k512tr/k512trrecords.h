#pragma once
// The data of one K512TR or K106TR codeplug between its file and the Standard tree.
//
// The two families share one layout apart from a few fields and sizes, so they share one
// data type that knows its family. Records whose fields are those of the own records under
// the same names are kept in the own record types; the extended option block has a form of
// its own. A load always starts from new, all-zero data, so nothing of an earlier load of
// the same family reaches the next one. Bytes the program never imports (the channels'
// spare tail bytes, the zones' extra byte, the closing tables) are stepped over.

#include "core/records/codeplug.h"
#include "sibling/shared/siblinglists.h"
#include "sibling/shared/siblingsettings.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace hrx {

enum class K512TR_Kind { K512TR, K106TR };

inline constexpr int K512TR_ChannelCount = SiblingChannelCount;
inline constexpr int K512TR_ContactCount = SiblingContactCount;
inline constexpr int K512TR_RxCapacity = 200000;
inline constexpr int K106TR_RxCapacity = 500000;
// A K106TR import warns when a received contact lies beyond this index.
inline constexpr int K106TR_RxWarningIndex = 200000;

// Option.option_key holds the ten key functions (pf).
using K512TR_Settings = SiblingSettings;

// The extended option block, in record order.
struct K512TR_OptionEx {
    std::array<double, 4> AutoRepFreq{}; // AutoRepFreq0-3, MHz
    uint8_t AutoRepeaterB{};
    uint8_t BookOwnId{}, AprsDistanceDis{}, StartChUse{}, StartZone1{}, StartZone2{},
        StartCurChan1{}, StartCurChan2{}, MenuLowPower{}, BsModeCheck{}, TimeBsCheck{},
        BsCheckTimes{}, FixRomanStartOp{}, TxDimWait{}, DiviDisEn{}, LastHeardChanSet{},
        ChanNameColour{}, OutRepNote{}, RxDimWait{}, TimeRoamOn{}, CurRoamZone{},
        RoamEffectChanDis{}, FixTimeMute{}, ComVersion{};
    uint8_t OutNoteTimes{}, StartTestGps{}, StartResetEn{}, BhtHoldTime{}, BhtHoldDelay{},
        WxAlarmSign{}, BhtPttHold{}, UhfAutoRep2{}, VhfAutoRep2{}, CurUhfAutoRep{}, CurVhfAutoRep{},
        PttSleepTime{}, GpsMode{}, SteTime{}, CallSignColour{};
    double AutoRepMinFreqV2{}, AutoRepMaxFreqV2{}, AutoRepMinFreqU2{}, autoRepMaxFreqU2{};
    uint8_t DialGroupHold{}, DialPrivateHold{}, ChanNameColourB{}, DigiEmgKind{},
        WorkCharDisColour{};
    uint8_t bkpic{};
    uint8_t TotPreEn{}, TxAgcCon{}, ZoneNameColourA{}, ZoneNameColourB{}, ApoKind{}, SmsFormat{},
        ChanDisCtr{}, AnaSqOnVoice{}, DateDisFormat{}, AnaMic{}, ZoneBarsEn{}, VcallRpheader{},
        RepMode{}, RepCcLimit{}, RepSlotPathA{}, RepSlotPathB{};
    uint8_t ToneDecPath{}, DcsSte{};          // K106TR files only
    std::array<uint8_t, 10> ExtraByte{};      // K106TR files only
    std::array<FixedText<16>, 8> ExtraText{}; // K106TR files only
};

// The received contacts of a file's packed block left in the file's bytes: a view of the
// block in the body, valid while the body is, and the friend marks by position.
struct K512TR_PackedRx {
    QByteArrayView block; // the records, their pad byte last
    int capacity = 0;     // the most records the block is read for
    QByteArray codePage;
    std::vector<bool> friends;
};

// The received contacts the file stores: a list of up to half a million records that files
// mostly fill sparsely, so only the stored records are kept, in ascending position.
//
// A load that keeps the body while it builds its tree asks for `keepPacked`: a block that
// gives its records in strictly ascending position, as files do, is then checked but left in
// the file's bytes (`packed`; `stored` stays empty), and its records are made again as they
// are visited (K512TR_ForEachRxContact), rather than held at 200 bytes each beside the
// codeplug's own. Other blocks are read into `stored` as ever.
struct K512TR_RxContacts {
    std::vector<Contacts> stored; // ID - 1 is the position; every one in use
    int32_t highestIndex = -1;    // position of the highest ID stored, -1 for none
    bool keepPacked = false;
    std::optional<K512TR_PackedRx> packed;
};

struct K512TR_Data : SiblingLists {
    explicit K512TR_Data(K512TR_Kind kind) : Kind(kind) {}

    K512TR_Kind Kind;
    K512TR_Settings Settings;
    int16_t EditionFlag{}; // 1: the body stores the contact list packed
    FixedList<hrx::ScanList, 250> Scans;
    K512TR_RxContacts RxContacts;
    hrx::APRS_Information Aprs{};
    uint8_t AnaAprsBusy{};
    uint8_t AprsExtra{}; // K512TR files only
    FixedList<hrx::Wander_Channel, 250> WanderChannels;
    FixedList<hrx::Cur_RomaZones, 64> RoamZones;
    K512TR_OptionEx OptionEx;
    hrx::Talk_Alias TalkAlias{};

    int rxCapacity() const {
        return Kind == K512TR_Kind::K106TR ? K106TR_RxCapacity : K512TR_RxCapacity;
    }
};

} // namespace hrx
