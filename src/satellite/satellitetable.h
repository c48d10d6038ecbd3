#pragma once
// The satellite table: up to 200 satellites the radio is to track, each with its name, the
// two element-set lines, its frequencies with their tone settings and the write flag. It is
// not part of the codeplug; the satellite window clears it when it opens and a satellite CSV
// file carries it from one opening to the next.

#include "core/records/fixedtext.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace hrx {

inline constexpr int SatelliteRows = 200;

// Tone types of a tone set.
enum SatelliteToneType : int16_t { ToneOff = 0, ToneCtcss = 1, ToneDcs = 2 };

inline constexpr int SatelliteCtcssCount = 51;
inline constexpr int SatelliteDcsCount = 1024;

struct SatelliteInfo {
    int16_t isOk = 0; // 1 = marked for the radio and for CSV export; nothing else counts
    FixedText<50> TLE_Name;
    FixedText<25> TLE_Line1; // element line 1 from its 19th character
    FixedText<60> TLE_Line2; // element line 2 from its 9th character
    FixedText<8> rxFreq1;    // 10 Hz units as decimal text; empty = no frequency
    FixedText<8> txFreq1;
    int16_t TxCdt = 0;
    int16_t RxCdt = 0;
    int16_t EnCtc = 0; // CTCSS indexes 0 to 50
    int16_t DeCtc = 0;
    int16_t EnDcs = 0; // DCS indexes 0 to 1023 (512 and up inverted)
    int16_t DeDcs = 0;
    FixedText<8> AprsTxFreq;
    int16_t ArmTxCdt = 0;
    int16_t ArmCtc = 0;
    int16_t ArmDcs = 0;

    bool operator==(const SatelliteInfo&) const = default;
};

using SatelliteTable = std::array<SatelliteInfo, SatelliteRows>;

// The row as the window's opening leaves it: nothing marked, no names or element lines, the
// three frequencies "0", every tone field 0.
SatelliteInfo ClearedSatelliteRow();
void ClearSatelliteTable(SatelliteTable& table);

// A row the radio write takes (marked, with element line 1) and one the CSV export writes.
inline bool IsMarked(const SatelliteInfo& row) {
    return row.isOk == 1;
}
bool IsWritable(const SatelliteInfo& row);

// "Off", "CTCSS", "Dcs"; and "No", "Yes".
const QStringList& ToneTypeTexts();
const QStringList& WriteFlagTexts();
// The list text of a type or flag; item 0 for a value outside the list.
QString ToneTypeText(int16_t type);
QString WriteFlagText(int16_t flag);

// "D" + three octal digits + "N" (normal) or "I" (inverted, index 512 and up); empty
// outside 0 to 1023.
QString DcsText(int index);
// The DCS index of an exact DCS text; nothing for any other text.
std::optional<int16_t> DcsIndexOf(const QString& text);
// The CTCSS tone text of an index; empty outside 0 to 50.
QString CtcssText(int index);
// The index of an exact CTCSS tone text.
std::optional<int16_t> CtcssIndexOf(const QString& text);

// The three tone sets of a row, so that display, export and the grid editor treat them alike.
struct ToneSet {
    int16_t SatelliteInfo::*type;
    int16_t SatelliteInfo::*ctcss;
    int16_t SatelliteInfo::*dcs;
};
inline constexpr ToneSet RxTones{&SatelliteInfo::RxCdt, &SatelliteInfo::DeCtc,
                                 &SatelliteInfo::DeDcs};
inline constexpr ToneSet TxTones{&SatelliteInfo::TxCdt, &SatelliteInfo::EnCtc,
                                 &SatelliteInfo::EnDcs};
inline constexpr ToneSet ArmTones{&SatelliteInfo::ArmTxCdt, &SatelliteInfo::ArmCtc,
                                  &SatelliteInfo::ArmDcs};

} // namespace hrx
