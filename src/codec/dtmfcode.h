#pragma once
// DTMF digit codes in the radio image: 16 bytes, one digit a byte (0-15; * and # are held
// as E and F), padded with 0xFF.

#include <cstdint>

namespace hrx {

class ByteImage;
struct DTMFEncInfo;

// Writes the first `Length` digits of the code (cut by CutNull) and 0xFF after them.
// Throws CodecError when a digit is not hexadecimal or `Length` runs past the text.
void SetDTMFCodeToCommData(ByteImage& image, uint32_t address, const DTMFEncInfo& code);
// Reads the digits up to the first byte of 16 or more: `Code` the upper-case digits,
// `Length` their number.
void GetDTMFCodeFromCommData(const ByteImage& image, uint32_t address, DTMFEncInfo& code);

} // namespace hrx
