#pragma once
// The channel list in the radio image: a 512-byte valid bitmap and one 128-byte record per
// channel in use, 128 records at the start of each 0x80000-byte page (VFO A and VFO B are
// records 4000 and 4001). The encoder and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

class ByteImage;
struct ChannelData;

inline constexpr uint32_t ChannelBitmap = area::ChannelBitmap.base;
inline constexpr int ChannelBitmapBytes = 512;
inline constexpr int ChannelRecordBytes = 128;

// Writes one channel's image record at the address; throws CodecError for a field that
// does not fit its byte, bits or digits.
void SetCommDataByOneChannel(const ChannelData& channel, ByteImage& image, uint32_t address);
// Reads the image record at the address into `channel` and returns true; returns false,
// leaving `channel` unchanged, when either frequency's digits are not decimal. Throws
// CodecError for a 16-bit field above 32767.
bool GetFreFromCommData_Detail(ChannelData& channel, const ByteImage& image, uint32_t address);

} // namespace hrx
