#pragma once
// The 256 AM air-band channels and the AM VFO in the radio image: a valid bitmap for the
// channels (a set bit means used; the VFO has none) and a 64-byte record each, the receive
// frequency as eight packed decimal digits of 10 Hz (118.025 MHz is 11 80 25 00) and the
// name as 34 bytes of UTF-16LE. The encoder and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <QString>

#include <cstdint>

namespace hrx {

inline constexpr int AmChannelCount = 256; // the VFO follows at this position
inline constexpr uint32_t AmVfoRecord = area::AmVfo.base;
inline constexpr uint32_t AmChannelBitmap = area::AmChannelBitmap.base;
inline constexpr int AmChannelBitmapBytes = 32;
inline constexpr int AmRecordBytes = 64;

// The record of position i (0-255 a channel, 256 the VFO).
constexpr uint32_t AmRecordAddress(int i) {
    return i < AmChannelCount ? area::AmChannels.base + 64 * uint32_t(i) : AmVfoRecord;
}

// The name a used record read without one gets: "AM-" and its number in three digits.
QString DefaultAmChannelName(int position);

} // namespace hrx
