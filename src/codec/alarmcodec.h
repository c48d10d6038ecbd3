#pragma once
// The alarm settings in the radio image: the alarm block (analog and digital alarm, lone
// worker, the MDC1200 and NXDN alarm settings) and the alarm contact block. The encoder and
// decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t AlarmBlock = area::AlarmBlock.base;
inline constexpr uint32_t AlarmContactBlock = area::AlarmContactBlock.base;
inline constexpr int AlarmBlockBytes = 48;

} // namespace hrx
