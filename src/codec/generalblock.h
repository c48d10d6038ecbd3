#pragma once
// The general settings block, radio addresses 0x3500000 to 0x350015E: one byte per setting
// of the optional settings (`option`), the extended settings, two talker-alias settings and
// the DTMF speed, a few bit fields, eight 4-byte frequencies and the tone-tip tables
// (tonetipcodec.h). The bytes after it up to 0x35001FF are never written; they go to the
// radio with the block's lines as the cleared image holds them.

#include "memorymap.h"
#include <cstdint>

namespace hrx {

class ByteImage;
struct Codeplug;

inline constexpr uint32_t GeneralBlockAddress = area::GeneralBlock.base;
inline constexpr int GeneralBlockLineBytes = 0x200; // what the option encoder marks

// Throws CodecError for a setting that does not fit its byte or a frequency that does not
// fit 32 bits.
void SetCommDataByGeneralBlock(const Codeplug& cp, ByteImage& image);
// Fields the block does not hold keep their values; the unnamed bits of Ext_Opt1 and
// Ext_Opt2 become 0.
void GetGeneralBlockFromCommData(Codeplug& cp, const ByteImage& image);

} // namespace hrx
