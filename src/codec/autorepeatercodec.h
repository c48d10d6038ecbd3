#pragma once
// The 250 auto-repeater offsets in the radio image: one plain 32-bit little-endian number
// per entry in units of 10 Hz (5 MHz is 20 A1 07 00), not packed decimal digits. The encoder
// and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t AutoRepFreqArea = area::AutoRepFreqs.base;
inline constexpr int AutoRepFreqEntries = 250;
inline constexpr int AutoRepFreqAreaBytes = 4 * AutoRepFreqEntries;

constexpr uint32_t AutoRepFreqAddress(int i) {
    return AutoRepFreqArea + 4 * uint32_t(i);
}

} // namespace hrx
