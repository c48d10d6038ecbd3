#pragma once
// The radio's factory and dealer information block (256 bytes at 0x4F80000), decoded from
// the memory image after a radio-information read. The block is only ever read.

#include "memorymap.h"

#include <QByteArray>

#include "core/records/radioinfo.h"

#include <cstdint>

namespace hrx {

class ByteImage;

inline constexpr uint32_t RadioInfoBlockAddr = area::RadioInfoBlock.base;
inline constexpr int RadioInfoBlockBytes = int(area::RadioInfoBlock.bytes);

// Fills `info` from the block in `commData`. BandIndex is left as it is: it is the window's
// band row, not something the radio holds.
void GetRadioInfoFromCommData(const ByteImage& commData, const QByteArray& codePage,
                              RadioInfoData& info);

// The two bytes from `address` read as four decimal digits, the byte at address + 1 first
// (34 12 -> 1234, 05 FF -> 5: a byte FF counts as 00). A nibble above 9 ends the number
// there (12 3A -> 3), so an unreadable code never shows more digits than it holds.
int32_t GetNumericCodeFromCommData(const ByteImage& commData, uint32_t address);

} // namespace hrx
