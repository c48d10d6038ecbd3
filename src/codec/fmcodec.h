#pragma once
// The FM broadcast channels in the radio image: a valid and a scan bitmap for channels 0-99
// and one 64-byte record per channel in use (the frequency as six packed decimal digits in
// units of 10 kHz, then the 34-byte name); the FM VFO has a record of its own and no bits.
// The encoder and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr int FMChannelCount = 100; // the VFO is list position 100
inline constexpr uint32_t FMBitmap = area::FmBitmap.base;
inline constexpr uint32_t FMScanBitmap = area::FmScanBitmap.base;
inline constexpr int FMBitmapBytes = 16;
inline constexpr uint32_t FMVfoRecord = area::FmVfo.base;
inline constexpr int FMRecordBytes = 64;

constexpr uint32_t FMRecordAddress(int index) {
    return index < FMChannelCount ? area::FmChannels.base + 64 * uint32_t(index) : FMVfoRecord;
}

} // namespace hrx
