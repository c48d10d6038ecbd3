#pragma once
// The 2Tone settings in the radio image (0x3482000-0x348282F): the 24 encode entries of 32
// bytes, the 16 decode entries of 64 bytes, their two valid bitmaps and the seven settings
// bytes. Tones are 16-bit numbers of 0.1 Hz. The encoder and decoder are declared in
// categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t TwoToneEncodeList = area::TwoToneEncodeList.base; // entry k at + 32 k
inline constexpr int TwoToneEncodeBytes = 32;
inline constexpr uint32_t TwoToneDecodeList = area::TwoToneDecodeList.base; // entry j at + 64 j
inline constexpr int TwoToneDecodeBytes = 64;
inline constexpr uint32_t TwoToneEncodeBitmap = area::TwoToneEncodeBitmap.base;
inline constexpr uint32_t TwoToneDecodeBitmap = area::TwoToneDecodeBitmap.base;
// 0x3482820-0x3482828 are never written; the settings bytes follow them.
inline constexpr uint32_t TwoToneReserved = area::TwoToneSettings.base;
inline constexpr uint32_t TwoToneSettings = 0x3482829;

} // namespace hrx
