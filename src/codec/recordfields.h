#pragma once
// The value encodings of list records and signalling blocks (channels, contacts, zones, scan
// lists, MDC, 2Tone, DTMF) as two field walkers: the settings areas' walkers of
// optionfields.h with the forms only these use. A layout is described once, as a walk over
// its fields at the record's address (channelcodec.cpp is the largest); run with
// RecordWriter it encodes the record, with RecordReader it decodes it.

#include "optionfields.h"

#include "core/services/convert.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace hrx {

// A field that fills `Width` bits of a byte shared with other fields (RecordWriter::bits).
template <int Width, class T> struct BitGroup {
    static_assert(Width >= 1 && Width <= 8);
    static constexpr int width = Width;
    T& field;
    int64_t value() const { return int64_t(field); }
    void set(int bits) { field = std::remove_const_t<T>(bits); }
};
template <int Width, class T> constexpr BitGroup<Width, T> Bits(T& field) {
    return {field};
}
// `Width` bits of such a byte that no field keeps: written as 0, not read.
template <int Width> struct Unused {
    static constexpr int width = Width;
    int64_t value() const { return 0; }
    void set(int) {}
};

class RecordWriter : public OptionAreaWriter {
public:
    using OptionAreaWriter::OptionAreaWriter;

    // Fields sharing one byte, the first in the lowest bits. Written as the sum of each value
    // moved to its place, so a value wider than its group carries into the next one and a sum
    // outside 0-255 throws; read back as each group's own bits.
    template <class... G> void bits(uint32_t a, G... groups) {
        int64_t sum = 0;
        int shift = 0;
        ((sum += groups.value() * (int64_t{1} << shift), shift += G::width), ...);
        SetByteChecked(image(), a, sum);
    }
    // 16 bits low byte first; the reader throws for a value above 32767.
    template <class T> void checkedWord(uint32_t a, const T& value) {
        SetU16(image(), a, int64_t(value));
    }
    // The low byte of the value; read as a signed byte.
    template <class T> void signedByte(uint32_t a, const T& value) {
        image().setByte(a, LowByteOfInt(int16_t(value)));
    }
    // A number as 2 x `bytes` decimal digits, packed; the reader throws when a digit is not
    // decimal.
    template <class T> void bcdCode(uint32_t a, const T& value, int bytes) {
        SetBcdNumber(image(), a, int64_t(value), bytes);
    }
    // The value as one byte; the reader takes FF (erased) as 0.
    template <class T> void byteOrZero(uint32_t a, const T& value) { byte(a, value); }
    // As word; the reader takes FFFF (erased) as 0.
    template <class T> void wordOrZero(uint32_t a, const T& value) { word(a, value); }
    // The value as one byte; the reader takes a byte above `most` as `most`.
    template <class T> void cappedByte(uint32_t a, const T& value, uint8_t most) {
        (void)most;
        byte(a, value);
    }
    // As utf16 (optionfields.h); the reader keeps the text before its NUL without trailing
    // blanks.
    template <int N> void utf16Trimmed(uint32_t a, const FixedText<N>& field, int bytes) {
        utf16(a, field, bytes);
    }
    // As utf16, with `writeBytes` written and `readBytes` read.
    template <int N>
    void utf16(uint32_t a, const FixedText<N>& field, int writeBytes, int readBytes) {
        (void)readBytes;
        utf16(a, field, writeBytes);
    }
    using OptionAreaWriter::utf16;
};

class RecordReader : public OptionAreaReader {
public:
    using OptionAreaReader::OptionAreaReader;

    template <class... G> void bits(uint32_t a, G... groups) {
        const int value = at(a);
        int shift = 0;
        ((groups.set((value >> shift) & ((1 << G::width) - 1)), shift += G::width), ...);
    }
    template <class T> void checkedWord(uint32_t a, T& field) {
        field = T(GetInt16Checked(image(), a));
    }
    template <class T> void signedByte(uint32_t a, T& field) { field = T(ByteToSignedInt(at(a))); }
    template <class T> void bcdCode(uint32_t a, T& field, int bytes) {
        field = T(GetBcdValueChecked(image(), a, bytes));
    }
    template <class T> void byteOrZero(uint32_t a, T& field) {
        const uint8_t b = at(a);
        field = T(b == 0xFF ? 0 : b);
    }
    template <class T> void wordOrZero(uint32_t a, T& field) {
        const uint16_t v = GetU16(image(), a);
        field = T(v == 0xFFFF ? 0 : v);
    }
    template <class T> void cappedByte(uint32_t a, T& field, uint8_t most) {
        field = T(std::min(at(a), most));
    }
    template <int N> void utf16Trimmed(uint32_t a, FixedText<N>& field, int bytes) {
        utf16Units(a, field, bytes, false);
    }
    template <int N> void utf16(uint32_t a, FixedText<N>& field, int writeBytes, int readBytes) {
        (void)writeBytes;
        utf16(a, field, readBytes);
    }
    using OptionAreaReader::utf16;
};

} // namespace hrx
