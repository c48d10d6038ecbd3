#pragma once
// The alarm settings in the radio image: the alarm block (analog and digital alarm, lone
// worker, the MDC1200 and NXDN alarm settings) and the alarm contact block. The encoder and
// decoder are declared in categories.h.

#include "categories.h"

#include <cstdint>

namespace hrx {

inline constexpr uint32_t AlarmBlock = 0x3483000;
inline constexpr uint32_t AlarmContactBlock = 0x3482E00;
inline constexpr int AlarmBlockBytes = 48;

} // namespace hrx
