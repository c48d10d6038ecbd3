#pragma once
// The DTMF settings in the radio image: the settings block and the start, end, kill and stun
// codes at 0x3481E00 (80 bytes), the 16 encode codes at 0x3500800 (256 bytes); each code is
// 16 bytes, one digit a byte, FF after the last (dtmfcode.h). The encoder and decoder are
// declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t DtmfSettings = area::DtmfSettings.base;
inline constexpr uint32_t DtmfStartCode = area::DtmfCodes.base;
inline constexpr uint32_t DtmfEndCode = 0x3481E20;
inline constexpr uint32_t DtmfKillCode = 0x3481E30;
inline constexpr uint32_t DtmfStunCode = 0x3481E40;
inline constexpr int DtmfSettingsAreaBytes = 80; // settings block and the four codes
inline constexpr uint32_t DtmfEncodeList = area::DtmfEncodeList.base; // code j at + 16 j
inline constexpr int DtmfCodeBytes = 16;

constexpr uint32_t DtmfEncodeAddress(int j) {
    return DtmfEncodeList + DtmfCodeBytes * uint32_t(j);
}

} // namespace hrx
