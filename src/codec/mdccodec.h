#pragma once
// The MDC1200 settings in the radio image: a 64-byte entry per encode-list entry, a valid
// bitmap of the list and one line of decode settings. The encoder and decoder are declared
// in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t MdcBitmap = area::MdcBitmap.base;
inline constexpr uint32_t MdcDecodeSettings = area::MdcDecodeSettings.base;
inline constexpr int MdcEntryBytes = 64;
// The highest monitor time the radio knows; anything above reads as it.
inline constexpr uint8_t MdcMoniTimeMax = 235;

} // namespace hrx
