#pragma once
// The 250 scan lists in the radio image: a valid bitmap of 32 bytes and one 512-byte slot per
// list, 32 slots to each 0x80000 page from 0x2100000. Members are channel positions ended by
// FFFF; the two priority channels are stored one less than the record's value (FFFF for
// none). The encoder and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t ScanListBitmap = area::ScanListBitmap.base;
inline constexpr int ScanListBitmapBytes = 32;
inline constexpr int ScanListSlotBytes = 512;
// A member or priority value of this or more is no channel.
inline constexpr uint16_t ScanChannelEnd = 4000;

} // namespace hrx
