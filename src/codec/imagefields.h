#pragma once
// Field forms of the radio image shared by every category codec: bytes and bit groups
// checked against 0-255, little-endian 16- and 32-bit numbers, valid bitmaps (bit i of
// byte i / 8, least significant bit first) and packed decimal digits (two decimal digits a
// byte, most significant first: 43012500 is 43 01 25 00).
//
// A value that cannot be stored or read throws CodecError; the encoder or decoder that
// called catches it (codecerror.h).

#include <QString>

#include <cstdint>
#include <optional>

namespace hrx {

class ByteImage;

// ---- Bytes and little-endian numbers ----

// The value as one byte; throws when it is outside 0-255 (a field or a sum of weighted bit
// fields that does not fit).
void SetByteChecked(ByteImage& image, uint32_t address, int64_t value);
// The 16-bit value low byte first; throws when it is outside 0-65535.
void SetU16(ByteImage& image, uint32_t address, int64_t value);
// The 32-bit value low byte first (a negative value as its two's complement).
void SetU32(ByteImage& image, uint32_t address, uint32_t value);

uint16_t GetU16(const ByteImage& image, uint32_t address);
// A signed 16-bit field; throws when the high byte is 0x80 or more (above 32767).
int16_t GetInt16Checked(const ByteImage& image, uint32_t address);
uint32_t GetU32(const ByteImage& image, uint32_t address);

// ---- Valid bitmaps ----

bool GetBitmapBit(const ByteImage& image, uint32_t bitmap, int index);
// The same bit of a bitmap whose bytes a decoder holds.
inline bool BitmapBitOf(const uint8_t* bytes, int index) {
    return (bytes[index / 8] >> (index % 8)) & 1;
}
// The first position from `from` up to, not including, `count` whose bit in the bitmap bytes
// equals `value`; `count` when none does. The bytes cover `count` bits. A walk over the
// records in use of a list of thousands takes 64 positions a step where none is, rather than
// a step per record.
int NextBitmapBit(const uint8_t* bytes, int from, int count, bool value);

// ---- Erased memory ----

// Whether the `count` bytes from the address are all FF, as a radio's erased memory reads.
// An erased record is not in use, whatever its valid bit says.
bool IsErased(const ByteImage& image, uint32_t address, int count);
// Sets bit `index` of the bitmap (the other bits stay).
void SetBitmapBit(ByteImage& image, uint32_t bitmap, int index);

// ---- Packed decimal digits ----

// Stores the first 2 x byteCount characters of `digits`, two a byte; throws when the text
// is shorter or one of them is not a decimal digit.
void SetBcdText(ByteImage& image, uint32_t address, const QString& digits, int byteCount);
// A number as 2 x byteCount decimal digits with leading zeros; a longer number keeps its
// first digits (as radio IDs and contact codes are stored). Throws for a negative number.
void SetBcdNumber(ByteImage& image, uint32_t address, int64_t value, int byteCount);
// A frequency digit text (FreToStr8, FreToStr6) that must fit the field; throws when it
// has more than 2 x byteCount characters.
void SetBcdFrequency(ByteImage& image, uint32_t address, const QString& digits, int byteCount);

// ---- Decimal digits, one a byte ----

// Writes `count` bytes: the values of the first `used` characters of `digits`, then 0.
// Throws when one of those characters is not a decimal digit.
void SetDigitBytes(ByteImage& image, uint32_t address, const QString& digits, int used, int count);

// The bytes as hexadecimal digits, two a byte ("4301250A").
QString GetBcdText(const ByteImage& image, uint32_t address, int byteCount);
// The digits as a decimal number; nothing when one of them is A-F.
std::optional<int64_t> GetBcdValue(const ByteImage& image, uint32_t address, int byteCount);
// GetBcdValue that throws when the digits are not decimal.
int64_t GetBcdValueChecked(const ByteImage& image, uint32_t address, int byteCount);

} // namespace hrx
