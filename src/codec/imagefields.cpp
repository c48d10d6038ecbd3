/*
 * Converts numbers, bitmap bits and decimal digits to and from bytes of the radio image, and tests
 * ranges for erased memory. Numbers are built with shifts and divisions, so the stored layout does
 * not depend on the host's byte order. The BCD number and frequency writers pass their text to
 * SetBcdText, which checks the digits. The digit writers store as they check, so a CodecError
 * partway leaves the earlier bytes written.
 */
#include "imagefields.h"

#include "codecerror.h"

#include "core/services/byteimage.h"
#include "core/services/convert.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace hrx {

// The value arrives as 64 bits so that 256 is refused here instead of wrapping to 0.
void SetByteChecked(ByteImage& image, uint32_t address, int64_t value) {
    if (value < 0 || value > 255) throw CodecError("byte value out of range");
    image.setByte(address, uint8_t(value));
}

void SetU16(ByteImage& image, uint32_t address, int64_t value) {
    if (value < 0 || value > 0xFFFF) throw CodecError("16-bit value out of range");
    image.setByte(address, uint8_t(value % 256));
    image.setByte(address + 1, uint8_t(value / 256));
}

void SetU32(ByteImage& image, uint32_t address, uint32_t value) {
    for (int k = 0; k < 4; ++k)
        image.setByte(address + uint32_t(k), uint8_t(value >> (8 * k)));
}

uint16_t GetU16(const ByteImage& image, uint32_t address) {
    return uint16_t(image.byteAt(address) | (image.byteAt(address + 1) << 8));
}

int16_t GetInt16Checked(const ByteImage& image, uint32_t address) {
    const uint16_t v = GetU16(image, address);
    if (v > 0x7FFF) throw CodecError("16-bit value above 32767");
    return int16_t(v);
}

uint32_t GetU32(const ByteImage& image, uint32_t address) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | image.byteAt(address + uint32_t(k));
    return v;
}

bool GetBitmapBit(const ByteImage& image, uint32_t bitmap, int index) {
    return (image.byteAt(bitmap + uint32_t(index) / 8) >> (index % 8)) & 1;
}

int NextBitmapBit(const uint8_t* bytes, int from, int count, bool value) {
    // Bits equal to `value` read as 1 once the bytes are flipped by this.
    const uint8_t flip = value ? 0x00 : 0xFF;
    int i = std::max(from, 0);
    while (i < count) {
        // A whole word is taken only on a byte boundary with at least 64 positions left, so the
        // copy stays within the bytes that cover `count` and the result needs no limit.
        if (i % 8 == 0 && count - i >= 64) {
            uint64_t word = 0;
            std::memcpy(&word, bytes + i / 8, sizeof word);
            // Puts the first byte in the lowest bits, so that the count of trailing zeros is a
            // distance in positions.
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
            if (flip) word = ~word;
            if (word) return i + std::countr_zero(word);
            i += 64;
            continue;
        }
        // The shift drops the positions before i. Looking for a set bit from 2 in 0x12 (bits 1 and
        // 4) gives 0x04, which has two trailing zeros, so the answer is 4.
        const uint8_t rest = uint8_t((bytes[i / 8] ^ flip) >> (i % 8));
        // Past the last position, the bits of the last byte count for nothing.
        if (rest) return std::min(i + std::countr_zero(rest), count);
        i += 8 - i % 8;
    }
    return count;
}

bool IsErased(const ByteImage& image, uint32_t address, int count) {
    // An empty range counts as erased; a negative count does not.
    if (count <= 0) return count == 0;
    // Read whole, as a record is: a range that leaves the image fails before any byte counts.
    std::array<uint8_t, 256> room;
    std::vector<uint8_t> large;
    uint8_t* bytes = room.data();
    if (size_t(count) > room.size()) {
        large.resize(size_t(count));
        bytes = large.data();
    }
    image.read(address, bytes, uint32_t(count));
    return std::all_of(bytes, bytes + count, [](uint8_t b) { return b == 0xFF; });
}

void SetBitmapBit(ByteImage& image, uint32_t bitmap, int index) {
    const uint32_t a = bitmap + uint32_t(index) / 8;
    image.setByte(a, uint8_t(image.byteAt(a) | (1u << (index % 8))));
}

void SetBcdText(ByteImage& image, uint32_t address, const QString& digits, int byteCount) {
    if (digits.size() < 2 * byteCount) throw CodecError("too few digits");
    for (int k = 0; k < byteCount; ++k) {
        const char16_t c1 = digits.at(2 * k).unicode();
        const char16_t c2 = digits.at(2 * k + 1).unicode();
        if (c1 < u'0' || c1 > u'9' || c2 < u'0' || c2 > u'9')
            throw CodecError("not a decimal digit");
        const int hi = c1 - u'0';
        const int lo = c2 - u'0';
        image.setByte(address + uint32_t(k), uint8_t(hi * 16 + lo));
    }
}

void SetBcdNumber(ByteImage& image, uint32_t address, int64_t value, int byteCount) {
    if (value < 0) throw CodecError("negative number");
    // rightJustified pads but does not cut: in 4 bytes 1234 becomes 00 00 12 34, while 123456789
    // is stored as 12 34 56 78 and loses its last digit.
    SetBcdText(image, address, QString::number(value).rightJustified(2 * byteCount, u'0'),
               byteCount);
}

void SetBcdFrequency(ByteImage& image, uint32_t address, const QString& digits, int byteCount) {
    // SetBcdText would take a longer text and drop its tail, storing a different frequency. It
    // refuses a shorter one itself, so only the exact length passes.
    if (digits.size() > 2 * byteCount) throw CodecError("frequency does not fit its digits");
    SetBcdText(image, address, digits, byteCount);
}

void SetDigitBytes(ByteImage& image, uint32_t address, const QString& digits, int used, int count) {
    // Keeps the loop from reading past the text: digits 123 with used 5 and count 5 give the bytes
    // 1 2 3 0 0.
    used = std::min(used, int(digits.size()));
    for (int k = 0; k < count; ++k) {
        int value = 0;
        if (k < used) {
            const QChar c = digits.at(k);
            if (c < u'0' || c > u'9') throw CodecError("digit not decimal");
            value = c.unicode() - u'0';
        }
        image.setByte(address + uint32_t(k), uint8_t(value));
    }
}

QString GetBcdText(const ByteImage& image, uint32_t address, int byteCount) {
    QString text;
    for (int k = 0; k < byteCount; ++k)
        text += ByteToHexText(image.byteAt(address + uint32_t(k)));
    return text;
}

std::optional<int64_t> GetBcdValue(const ByteImage& image, uint32_t address, int byteCount) {
    int64_t v = 0;
    for (int k = 0; k < byteCount; ++k) {
        const uint8_t b = image.byteAt(address + uint32_t(k));
        if (b / 16 > 9 || b % 16 > 9) return std::nullopt;
        // Each byte adds two digits: 12 34 gives 12, then 12 x 100 + 34 = 1234. Nine bytes, 18
        // digits, are the most that must fit int64_t.
        v = v * 100 + (b / 16) * 10 + b % 16;
    }
    return v;
}

int64_t GetBcdValueChecked(const ByteImage& image, uint32_t address, int byteCount) {
    const auto v = GetBcdValue(image, address, byteCount);
    if (!v) throw CodecError("digits not decimal");
    return *v;
}

} // namespace hrx
