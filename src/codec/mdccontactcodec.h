#pragma once
// The 128 MDC1200 contacts in the radio image: a record table (byte i is the record number
// of contact i, FF when it is not in use), a use table (byte i is 0 when contact i is in
// use, FF when not) and 64-byte records: call type, attribute and acknowledge bytes, the
// group and private IDs as 16-bit little-endian numbers (FF FF = none) and the name as 32
// bytes of UTF-16LE. The encoder and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr int MdcContactCount = 128;
inline constexpr uint32_t MdcRecordTable = area::MdcRecordTable.base;
inline constexpr uint32_t MdcUseTable = area::MdcUseTable.base;
inline constexpr int MdcTableBytes = 128;
// Each written record is sent as its first 48 bytes.
inline constexpr int MdcRecordMarkBytes = 48;

} // namespace hrx
