#pragma once
// The hot-key block of the radio image (0x3700000-0x370152F): the four analog quick calls,
// the 32 state-information texts with their valid bitmap and the 18 one-touch keys. The
// whole block is sent, the areas no encoder writes as zeros. The encoder and decoder are
// declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t OneKeyBlock = area::OneKeyBlock.base;
inline constexpr int OneKeyBlockBytes = 0x1530;
inline constexpr uint32_t QuickCalls = area::OneKeyBlock.base; // call k at + 2 k
inline constexpr uint32_t StatusTexts = 0x3700100;             // text k at + 64 k
inline constexpr int StatusTextBytes = 64;
inline constexpr uint32_t OneTouchKeys = 0x3701000; // key k at + 48 k
inline constexpr int OneTouchKeyBytes = 48;
inline constexpr uint32_t StatusBitmap = area::StatusBitmap.base;
inline constexpr int StatusBitmapBytes = 4;

constexpr uint32_t QuickCallAddress(int k) {
    return QuickCalls + 2 * uint32_t(k);
}
constexpr uint32_t StatusTextAddress(int k) {
    return StatusTexts + StatusTextBytes * uint32_t(k);
}
constexpr uint32_t OneTouchKeyAddress(int k) {
    return OneTouchKeys + OneTouchKeyBytes * uint32_t(k);
}

} // namespace hrx
