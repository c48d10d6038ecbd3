#pragma once
// The APRS settings (`APRS_Information`) in four areas of the radio image: the settings
// block at 0x3501000 (to 0x3501104), the eight further texts at 0x3502400 (34 bytes each),
// the analog receive filter at 0x3501300 (32 entries of 8 bytes) and the transmit text at
// 0x3501200 (122 bytes). Written and read in that order by the option codec (optioncodec.h),
// which marks their lines.

#include "memorymap.h"

#include <QByteArray>
#include <cstdint>

namespace hrx {

class ByteImage;
struct APRS_Information;

inline constexpr uint32_t AprsBlockAddress = area::AprsBlock.base;
inline constexpr uint32_t AprsTxTextAddress = area::AprsTxText.base;
inline constexpr uint32_t AprsFilterAddress = area::AprsFilter.base;
inline constexpr uint32_t AprsExtTextAddress = area::AprsExtTexts.base;

// Without `positionChoice` (extended-function switch 5 off, CodecState::AprsPositionChoice)
// the fixed-position setting is sent as 1 and read as 1. Call signs and paths are one byte per
// character of `codePage`. Throws CodecError for a value that does not fit.
void SetCommDataByAprs(const APRS_Information& aprs, ByteImage& image, bool positionChoice,
                       const QByteArray& codePage);
// DigiUpId, DigiUpAttr, AnaAprsIdCheck and highunit are not held and keep their values.
void GetAprsFromCommData(APRS_Information& aprs, const ByteImage& image, bool positionChoice,
                         const QByteArray& codePage);

} // namespace hrx
