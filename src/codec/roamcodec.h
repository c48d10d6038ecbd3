#pragma once
// The roaming channels (250 slots of 64 bytes from 0x2080000, valid bitmap 0x2084000) and
// the roaming zones (64 slots of 128 bytes from 0x2085000, valid bitmap 0x2084080) in the
// radio image. Written and read by the option codec (optioncodec.h) after the APRS areas.
//
// A zone slot holds one byte per member (the roaming-channel position, 0xFF for an empty
// slot), then the name in 32 bytes with no room for a terminator.

#include "memorymap.h"
#include <cstdint>

namespace hrx {

struct Codeplug;
struct CodecState;

inline constexpr uint32_t RoamChannelBitmap = area::RoamChannelBitmap.base;
inline constexpr int RoamChannelBitmapBytes = 32;
inline constexpr int RoamChannelRecordBytes = 64;
inline constexpr uint32_t RoamZoneBitmap = area::RoamZoneBitmap.base;
inline constexpr int RoamZoneBitmapBytes = 8;
inline constexpr int RoamZoneRecordBytes = 128;

// Write the records in use into st.CommData and, when `mark` is set, mark each record
// written (the bitmaps are marked by the option encoder). Throw CodecError for a value that
// does not fit.
void SetCommDataByRoamChannels(const Codeplug& cp, CodecState& st, bool mark);
void SetCommDataByRoamZones(const Codeplug& cp, CodecState& st, bool mark);

// A record whose bit is clear keeps its fields, apart from its in-use state (and a zone's
// ID, which follows from its slot). An erased frequency reads as 0.
void GetRoamChannelsFromCommData(Codeplug& cp, const CodecState& st);
void GetRoamZonesFromCommData(Codeplug& cp, const CodecState& st);

} // namespace hrx
