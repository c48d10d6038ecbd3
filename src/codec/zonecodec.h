#pragma once
// The zone list in the radio image: a valid and a hide bitmap, the tables of the current
// positions of sides A and B, and per zone a name, a 256-entry member list ended by FFFF
// and a roaming map (bit k = member k roams). The encoder and decoder are declared in
// categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t ZoneBitmap = area::ZoneBitmap.base;
inline constexpr uint32_t ZoneHideBitmap = area::ZoneHideBitmap.base;
inline constexpr int ZoneBitmapBytes = 32;
// 16-bit member positions, zone i at + 2 i.
inline constexpr uint32_t ZonePositionsA = area::ZonePositionsA.base;
inline constexpr uint32_t ZonePositionsB = area::ZonePositionsB.base;
inline constexpr int ZonePositionTableBytes = 512;
inline constexpr int ZoneMemberEntries = 256;
inline constexpr int ZoneMemberListBytes = 512;
inline constexpr int ZoneRoamMapBytes = 32;
// A member entry of this value or more ends the member list.
inline constexpr uint16_t ZoneMemberEnd = 4000;

} // namespace hrx
