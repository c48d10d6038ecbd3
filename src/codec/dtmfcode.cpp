/*
 * Converts a DTMF code between its record form, a text with a length, and a fixed field of 16
 * image bytes.
 */
#include "dtmfcode.h"

#include "codecerror.h"

#include "core/records/settings.h"
#include "core/services/byteimage.h"
#include "core/services/convert.h"

namespace hrx {

void SetDTMFCodeToCommData(ByteImage& image, uint32_t address, const DTMFEncInfo& code) {
    const QString text = code.Code.text();
    // All 16 bytes are written, so no digit of an earlier, longer code stays behind the new one.
    for (int k = 0; k < 16; ++k) {
        uint8_t b = 0xFF;
        if (k < code.Length) {
            // Length 5 with the text "1234" throws at k = 4, when four digits are already written.
            if (k >= text.size()) throw CodecError("DTMF length beyond the code");
            const int v = HexDigitValue(text.at(k));
            if (v < 0) throw CodecError("DTMF digit not hexadecimal");
            b = uint8_t(v);
        }
        image.setByte(address + uint32_t(k), b);
    }
}

void GetDTMFCodeFromCommData(const ByteImage& image, uint32_t address, DTMFEncInfo& code) {
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    QString text;
    for (int k = 0; k < 16; ++k) {
        const uint8_t b = image.byteAt(address + uint32_t(k));
        if (b >= 16) break;
        text += QChar(Digits[b]);
    }
    code.Length = int16_t(text.size());
    code.Code.set(text);
}

} // namespace hrx
