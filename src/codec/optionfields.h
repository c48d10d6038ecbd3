#pragma once
// The value encodings of the radio-wide settings areas (general block, texts, APRS areas,
// roaming lists, master ID) as two field walkers with the same methods: OptionAreaWriter
// writes a record field into the image, OptionAreaReader reads the bytes back into the field.
// An area is described once, as a walk over its fields that calls one method per field at
// its address (generalblock.cpp, aprscodec.cpp); run with either walker it encodes or
// decodes, so the two directions cannot drift apart. A field whose two directions differ
// beyond what a method covers is written out in the walk behind `Io::Writing`.
//
// Writers throw CodecError for a value that does not fit its bytes (a byte outside 0-255,
// a 16-bit value outside 0-65535, a frequency that does not fit 32 bits, a character that
// is not one byte in the code page); readers throw only where a field says so.

#include "imagefields.h"

#include "core/records/fixedtext.h"
#include "core/services/byteimage.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"
#include "core/services/textcodec.h"

#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>

namespace hrx {

// ---- One-byte-per-character texts ----
//
// The settings areas keep call signs, paths and the password one byte per character in the
// system code page (the caller's, CodecState::Texts), where the code-page fields of
// textcodec.h may carry double-byte characters.

// The character's one-byte code; throws when the code page lacks it or gives it two bytes.
uint8_t AnsiCharCode(QChar c, const QByteArray& codePage);
// The character of one byte.
QChar AnsiCharFromByte(uint8_t b, const QByteArray& codePage);
// Writes exactly `length` bytes: one per character of the text (cut at `length`), then `pad`.
void SetAnsiCharsToCommData(ByteImage& image, uint32_t address, const QString& text, int length,
                            uint8_t pad, const QByteArray& codePage);
// The characters of the bytes up to the first 0x00 or 0xFF, at most `length`.
QString GetAnsiCharsFromCommData(const ByteImage& image, uint32_t address, int length,
                                 const QByteArray& codePage);

// ---- Frequencies ----

// The frequency as a 32-bit count of 10 Hz, low byte first; throws when it is negative or
// does not fit.
void SetIntFrequency(ByteImage& image, uint32_t address, double mhz);
// The frequency of a BCD field, 0 when a digit is not decimal (an erased field).
double GetBcdFrequencyOrZero(const ByteImage& image, uint32_t address);

// ---- The walkers ----

class OptionAreaWriter {
public:
    static constexpr bool Writing = true;

    explicit OptionAreaWriter(ByteImage& image) : image_(image) {}
    ByteImage& image() { return image_; }

    // The value as one byte; the reader keeps the bits of `readMask`.
    template <class T> void byte(uint32_t a, const T& value, uint8_t readMask = 0xFF) {
        (void)readMask;
        SetByteChecked(image_, a, int64_t(value));
    }
    // The value modulo 2; read as bit 0.
    template <class T> void lowBit(uint32_t a, const T& value) {
        SetByteChecked(image_, a, int64_t(value) % 2);
    }
    // Written as 0, not read.
    void zero(uint32_t a) { image_.setByte(a, 0); }
    // A number (position + 1, 0 = none) as position, 0xFF beyond `writeLimit`; a byte above
    // `readLimit` reads as none.
    template <class T>
    void indexByte(uint32_t a, const T& value, int16_t writeLimit, int16_t readLimit) {
        (void)readLimit;
        image_.setByte(a, IndexToCommByte(int16_t(value), writeLimit));
    }
    // As indexByte in 16 bits; none is stored as `writeLimit` itself.
    template <class T>
    void indexWord(uint32_t a, const T& value, int16_t writeLimit, int16_t readLimit) {
        (void)readLimit;
        SetU16(image_, a, IndexToCommValue(int16_t(value), writeLimit));
    }
    // 16 bits low byte first; the reader takes high x 256 + low.
    template <class T> void word(uint32_t a, const T& value) { SetU16(image_, a, int64_t(value)); }
    // As word; the reader takes a high byte above 127 as 0.
    template <class T> void signedWord(uint32_t a, const T& value) {
        SetU16(image_, a, int64_t(value));
    }
    // A frequency as a 32-bit count of 10 Hz; a most significant byte above 3 reads as 0.
    template <class T> void intFrequency(uint32_t a, const T& mhz) {
        SetIntFrequency(image_, a, double(mhz));
    }
    // As intFrequency; the reader keeps only values from 0.001 MHz to `maxMhz`, else 0.
    void limitedFrequency(uint32_t a, double mhz, double maxMhz) {
        (void)maxMhz;
        SetIntFrequency(image_, a, mhz);
    }
    // Eight decimal digits of 10 Hz, packed; an erased field reads as 0.
    void bcdFrequency(uint32_t a, double mhz) { SetBcdFrequency(image_, a, FreToStr8(mhz), 4); }
    // Eight decimal digits, packed; an erased field reads as 0.
    void bcdNumber(uint32_t a, int64_t value) { SetBcdNumber(image_, a, value, 4); }
    // UTF-16LE text of `bytes` bytes, zero-padded.
    template <int N> void utf16(uint32_t a, const FixedText<N>& field, int bytes) {
        SetUnicodeStrToCommData(image_, a, field.text(), bytes);
    }
    // One byte per character of the code page, `pad` after the text.
    template <int N>
    void ansi(uint32_t a, const FixedText<N>& field, int bytes, uint8_t pad,
              const QByteArray& codePage) {
        SetAnsiCharsToCommData(image_, a, field.text(), bytes, pad, codePage);
    }
    // The one character's code, read back whatever the byte holds.
    void charCode(uint32_t a, const FixedText<1>& field, const QByteArray& codePage) {
        image_.setByte(a, AnsiCharCode(QChar(field.ch[0]), codePage));
    }
    // Flags as the bits of one byte, the first as bit 0.
    template <class... T> void flagBits(uint32_t a, const T&... flags) {
        int bit = 0;
        int value = 0;
        ((value |= (int(flags) & 1) << bit++), ...);
        image_.setByte(a, uint8_t(value));
    }

private:
    ByteImage& image_;
};

class OptionAreaReader {
public:
    static constexpr bool Writing = false;

    explicit OptionAreaReader(const ByteImage& image) : image_(image) {}
    uint8_t at(uint32_t a) const { return image_.byteAt(a); }
    const ByteImage& image() const { return image_; }

    template <class T> void byte(uint32_t a, T& field, uint8_t readMask = 0xFF) {
        field = T(at(a) & readMask);
    }
    template <class T> void lowBit(uint32_t a, T& field) { field = T(at(a) & 1); }
    void zero(uint32_t) {}
    template <class T> void indexByte(uint32_t a, T& field, int16_t writeLimit, int16_t readLimit) {
        (void)writeLimit;
        field = T(CommByteToIndex(at(a), readLimit));
    }
    template <class T> void indexWord(uint32_t a, T& field, int16_t writeLimit, int16_t readLimit) {
        (void)writeLimit;
        field = T(CommValueToIndex(GetU16(image_, a), readLimit));
    }
    template <class T> void word(uint32_t a, T& field) { field = T(GetU16(image_, a)); }
    template <class T> void signedWord(uint32_t a, T& field) {
        field = T(BytesToInt16(at(a), at(a + 1), 0));
    }
    template <class T> void intFrequency(uint32_t a, T& mhz) {
        mhz = at(a + 3) > 3 ? T(0) : T(GetU32(image_, a) / 100000.0);
    }
    void limitedFrequency(uint32_t a, double& mhz, double maxMhz) {
        // Scaled by multiplying by 0.00001 rather than dividing, so the value can differ from
        // intFrequency's in the last bit.
        const double v = GetU32(image_, a) * 0.00001;
        mhz = (v > maxMhz || v < 0.001) ? 0.0 : v;
    }
    void bcdFrequency(uint32_t a, double& mhz) { mhz = GetBcdFrequencyOrZero(image_, a); }
    template <class T> void bcdNumber(uint32_t a, T& value) {
        value = T(GetBcdValue(image_, a, 4).value_or(0));
    }
    template <int N> void utf16(uint32_t a, FixedText<N>& field, int bytes) {
        utf16Units(a, field, bytes, true);
    }
    // The field set to the text GetUnicodeStrFromCommData reads, with its closing NUL when
    // `closingNul` (which the field keeps when the text is shorter than the field) or cut
    // there, without a text in between.
    template <int N> void utf16Units(uint32_t a, FixedText<N>& field, int bytes, bool closingNul) {
        QVarLengthArray<char16_t, 256> units(std::max(bytes, 0) / 2 + 1);
        int n = GetUnicodeUnitsFromCommData(image_, a, bytes, units.data());
        if (closingNul) units[n++] = u'\0';
        field.setUnits(units.data(), n);
    }
    template <int N>
    void ansi(uint32_t a, FixedText<N>& field, int bytes, uint8_t pad, const QByteArray& codePage) {
        (void)pad;
        field.set(GetAnsiCharsFromCommData(image_, a, bytes, codePage));
    }
    void charCode(uint32_t a, FixedText<1>& field, const QByteArray& codePage) {
        field.set(QString(AnsiCharFromByte(at(a), codePage)));
    }
    template <class... T> void flagBits(uint32_t a, T&... flags) {
        const int value = at(a);
        int bit = 0;
        ((flags = T((value >> bit++) & 1)), ...);
    }

private:
    const ByteImage& image_;
};

// A field that has an image writer and reader of its own, set(image, address, value) and
// get(image, address, value), in a walk: the walker's direction picks the one it runs.
template <class Io, class T, class Set, class Get>
void PairedField(Io& io, uint32_t a, T& value, Set set, Get get) {
    if constexpr (Io::Writing)
        set(io.image(), a, value);
    else
        get(io.image(), a, value);
}

} // namespace hrx
