/*
 * Converts single characters, fixed-length texts and frequencies for the walkers of the settings
 * areas. Writing is strict and throws CodecError for what the bytes cannot hold, whereas reading
 * replaces or zeroes what it cannot interpret.
 */
#include "optionfields.h"

#include "codecerror.h"

#include <QByteArray>

namespace hrx {

uint8_t AnsiCharCode(QChar c, const QByteArray& codePage) {
    // ASCII is its own code and skips the code page conversion.
    if (c.unicode() < 0x80) return uint8_t(c.unicode());
    const QByteArray bytes = EncodeCodePage(QString(c), codePage);
    // A character the code page lacks comes back as "?": it would reach the radio as another
    // character (a password the user could not type), so it fails like a double-byte one.
    if (bytes.size() != 1 || (bytes.at(0) == '?' && c != u'?'))
        throw CodecError("character is not one byte in the code page");
    return uint8_t(bytes.at(0));
}

QChar AnsiCharFromByte(uint8_t b, const QByteArray& codePage) {
    if (b < 0x80) return QChar(char16_t(b));
    const QString text = DecodeCodePage(QByteArray(1, char(b)), codePage);
    // A byte that does not decode to exactly one character by itself becomes U+FFFD instead of
    // failing the read.
    return text.size() == 1 ? text.at(0) : QChar(QChar::ReplacementCharacter);
}

void SetAnsiCharsToCommData(ByteImage& image, uint32_t address, const QString& text, int length,
                            uint8_t pad, const QByteArray& codePage) {
    // "AB" with length 4 and pad FF gives 41 42 FF FF; a text of full length has no pad byte after
    // it.
    for (int k = 0; k < length; ++k)
        image.setByte(address + uint32_t(k),
                      k < text.size() ? AnsiCharCode(text.at(k), codePage) : pad);
}

QString GetAnsiCharsFromCommData(const ByteImage& image, uint32_t address, int length,
                                 const QByteArray& codePage) {
    QString text;
    for (int k = 0; k < length; ++k) {
        const uint8_t b = image.byteAt(address + uint32_t(k));
        if (b == 0x00 || b == 0xFF) break;
        text += AnsiCharFromByte(b, codePage);
    }
    return text;
}

// 145.5 MHz becomes 14550000 units. Rounding to a signed 32-bit number sets the upper limit at
// 21474.83647 MHz.
void SetIntFrequency(ByteImage& image, uint32_t address, double mhz) {
    const std::optional<int32_t> units = RoundToInt32(mhz * 100000.0);
    if (!units || *units < 0) throw CodecError("frequency does not fit 32 bits");
    SetU32(image, address, uint32_t(*units));
}

double GetBcdFrequencyOrZero(const ByteImage& image, uint32_t address) {
    // Four bytes hold eight digits: 14 55 00 00 reads as 14550000, which is 145.5 MHz.
    const std::optional<int64_t> units = GetBcdValue(image, address, 4);
    return units ? double(*units) / 100000.0 : 0.0;
}

} // namespace hrx
