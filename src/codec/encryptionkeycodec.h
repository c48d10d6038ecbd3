#pragma once
// The encryption material in the radio image: 255 entries of 256-bit keys, 255 ARC4 keys,
// each list with a bitmap of the entries that carry a key number, and 32 encryption codes
// (pairs of 16-bit big-endian numbers). The encoders write every entry, used or not. The
// encoders and decoders are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <QString>

#include <cstdint>

namespace hrx {

class ByteImage;

inline constexpr uint32_t KeyEntries256 = area::KeyEntries256.base;
inline constexpr int KeyEntry256Bytes = 64;
inline constexpr int KeyArea256Bytes = 0x4000;
inline constexpr uint32_t Arc4Entries = area::Arc4Entries.base;
inline constexpr int Arc4EntryBytes = 16;
inline constexpr int Arc4AreaBytes = 0xFF0;
inline constexpr uint32_t KeyBitmap256 = area::KeyBitmap256.base;
inline constexpr uint32_t Arc4Bitmap = area::Arc4Bitmap.base;
inline constexpr int KeyBitmapBytes = 32;
// Code_N of code i at + 2 i; Code_E of code i at + 40 i + 16.
inline constexpr uint32_t EncryptionCodesN = area::EncryptionCodesN.base;
inline constexpr uint32_t EncryptionCodeRecords = area::EncryptionCodeRecords.base;
inline constexpr int EncryptionCodeRecordBytes = 40;
inline constexpr int EncryptionCodeRecordArea = 0x500;
// Hexadecimal digits of a key as the decoders read them.
inline constexpr int Key256Digits = 64;
inline constexpr int Arc4KeyDigits = 10;

constexpr uint32_t Key256Address(int i) {
    return KeyEntries256 + KeyEntry256Bytes * uint32_t(i);
}
constexpr uint32_t Arc4KeyAddress(int i) {
    return Arc4Entries + Arc4EntryBytes * uint32_t(i);
}
constexpr uint32_t CodeNAddress(int i) {
    return EncryptionCodesN + 2 * uint32_t(i);
}
constexpr uint32_t CodeEAddress(int i) {
    return EncryptionCodeRecords + EncryptionCodeRecordBytes * uint32_t(i) + 16;
}

// A key text as bytes from the address, two hexadecimal digits (either case) a byte, first
// pair first; the last digit of an odd text alone in the byte after the pairs. Bytes
// beyond the text are not written. Throws CodecError for a text that is no key: a character
// that is not a hexadecimal digit, or more digits than the key holds (64, 10).
void SetEMGKeyToCommData(ByteImage& image, uint32_t address, const QString& text);
void SetARC4KeyToCommData(ByteImage& image, uint32_t address, const QString& text);
// The bytes from the address as `digits` upper-case hexadecimal digits (for an odd count
// the last byte adds its digits without a leading zero).
QString GetKeyHexFromCommData(const ByteImage& image, uint32_t address, int digits);

} // namespace hrx
