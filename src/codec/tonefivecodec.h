#pragma once
// The 5Tone settings in the radio image (one area 0x3480000-0x3481DFF): the 100 encode-list
// slots of 64 bytes with their valid bitmap, the settings block, the start and end codes and
// the 16 information codes. The encoder and decoder are declared in categories.h; the
// record procedures below do the per-code work and throw CodecError for what does not fit.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

class ByteImage;
struct Tone5Info;
struct Tone5Infomation2;

inline constexpr uint32_t FiveToneEncodeList = area::FiveToneEncodeList.base; // entry i at + 64 i
inline constexpr uint32_t FiveToneBitmap = area::FiveToneBlock.base;
inline constexpr int FiveToneBitmapBytes = 16;
inline constexpr uint32_t FiveToneSettings = 0x3481910;
inline constexpr int FiveToneSettingsBytes = 32;
inline constexpr uint32_t FiveToneStartCode = 0x3481930;
inline constexpr uint32_t FiveToneEndCode = 0x3481950;
inline constexpr uint32_t FiveToneInfoCodes =
    area::FiveToneInfoCodes.base; // code k (1-16) at + 64 (k - 1)
inline constexpr int FiveToneSlotBytes = 64;

constexpr uint32_t FiveToneInfoAddress(int number) {
    return FiveToneInfoCodes + FiveToneSlotBytes * uint32_t(number - 1);
}

// An information code: CodeType, UncodeAck, ToneCount, one digit a byte, the shown text.
void Set5ToneRecToCommData(ByteImage& image, const Tone5Infomation2& code, uint32_t address);
void Get5ToneRecFromCommData(const ByteImage& image, Tone5Infomation2& code, uint32_t address);
// A start, end or encode-list code: ToneSet, ToneCount, ToneLong, the digits two a byte and,
// with `show`, the shown text. A ToneLong outside 30-100 is replaced by 70 in the record.
void Set5ToneRecToCommData2(ByteImage& image, Tone5Info& code, uint32_t address, bool show);
void Get5ToneRecFromCommData2(const ByteImage& image, Tone5Info& code, uint32_t address, bool show);

} // namespace hrx
