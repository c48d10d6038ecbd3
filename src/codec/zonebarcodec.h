#pragma once
// The position-based zone switches in the radio image: 32 slots of 32 bytes, each a point
// (latitude and longitude), a radius and the zone to switch to. Every slot is written and
// sent, switched on or not. The encoder and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t ZoneBarArea = area::ZoneBars.base;
inline constexpr int ZoneBarBytes = 32;
inline constexpr int ZoneBarAreaBytes = 0x400;

constexpr uint32_t ZoneBarAddress(int i) {
    return ZoneBarArea + ZoneBarBytes * uint32_t(i);
}

} // namespace hrx
