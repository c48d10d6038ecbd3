#pragma once
// The NXDN settings block, the 32 NXDN encryption codes with their type, and the 50 NXDN
// status messages in the radio image. IDs are six packed decimal digits (1234 is 00 12 34),
// 16-bit settings little-endian, the encryption codes 16-bit big-endian (258 is 01 02). The
// encoders and decoders are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t NxdnSettingArea = area::NxdnSettings.base;
inline constexpr int NxdnSettingAreaBytes = 80;

inline constexpr uint32_t NxdnEmgCodeArea =
    area::NxdnEmgCodes.base;                         // code i at + 2 i, high byte first
inline constexpr uint32_t NxdnEmgKeyIds = 0x4B00240; // key number of code i at + i
inline constexpr int NxdnEmgCodeAreaBytes = 112;
// The encryption type lies outside that area; its line is sent and must be read too.
inline constexpr uint32_t NxdnEmgTypeAddress = area::NxdnEmgType.base;

inline constexpr uint32_t NxdnStatusArea = area::NxdnStatus.base;
inline constexpr int NxdnStatusSlotBytes = 64;
inline constexpr int NxdnStatusAreaBytes = 50 * NxdnStatusSlotBytes;

} // namespace hrx
