#pragma once
// The communication units in the radio image: a table of record slots (FF = free), a table
// of free flags (0 = used, FF = free) and one 64-byte record per slot: the call number as
// packed digits (two a byte, up to 14), its digit count, and the 34-byte name. The encoder
// and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr int CBUnitCount = 128;
inline constexpr uint32_t CBSlotTable = area::CommUnitSlots.base;
inline constexpr uint32_t CBFreeTable = area::CommUnitFree.base;
inline constexpr int CBRecordBytes = 64;
inline constexpr uint8_t CBFree = 0xFF;

} // namespace hrx
