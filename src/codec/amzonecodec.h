#pragma once
// The AM zones in the radio image: a valid bitmap, a table of current member positions, a
// table of 32-bit scan maps (bit k = member k is scanned) and one 128-byte record per zone
// (the name, then 32 member entries ended by FFFF). The encoder and decoder are declared
// in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t AMZoneBitmap = area::AmZoneBitmap.base;
inline constexpr int AMZoneBitmapMarkBytes = 16;
inline constexpr int AMZoneRecordBytes = 128;
inline constexpr int AMZoneMemberOffset = 34;
// The stored position of a current channel that is no member.
inline constexpr uint16_t AMZoneNoPosition = 32;
// A member entry of this value or more ends the member list.
inline constexpr uint16_t AMZoneMemberEnd = 256;

} // namespace hrx
