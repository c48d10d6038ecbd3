#pragma once
// The radio-ID list in the radio image: a 32-byte valid bitmap and one 64-byte record per
// ID in use (the ID number as eight packed decimal digits, then the 34-byte name). The
// encoder and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t RadioIdBitmap = area::RadioIdBitmap.base;
inline constexpr int RadioIdBitmapBytes = 32;
inline constexpr int RadioIdRecordBytes = 64;

} // namespace hrx
