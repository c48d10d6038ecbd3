/*
 * Moves three kinds of key material between the codeplug and the radio image: 256-bit keys, ARC4
 * keys and pairs of 16-bit encryption codes. Each encoder does its whole list inside GuardEncode
 * and marks the changed areas after the loop, while the decoders go entry by entry through
 * DecodeEach. Both key lists share one hexadecimal writer and one reader and differ in the digit
 * count they pass. The writer takes a trimmed text and checks all of it before it touches the
 * image; the reader fills a caller's buffer, so a text object is built only where one is asked
 * for.
 */
#include "encryptionkeycodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/convert.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Layout of a 64-byte entry: the key id at 0, up to 32 key bytes at 1-32, this number at 34. Byte
// 33 and those after 34 are not touched by the encoder.
constexpr uint32_t AesKeyNumOffset = 34;

// Refuses a text that is no key rather than sending zeros or half a byte for it.
void SetKeyToCommData(ByteImage& image, uint32_t address, const QString& text, int maxPairs) {
    // Both checks come before the first setByte, so a refused key changes none of its bytes in the
    // image.
    if (text.size() > 2 * maxPairs) throw CodecError("key text longer than the key");
    for (const QChar c : text)
        if (HexDigitValue(c) < 0) throw CodecError("key text holds a non-hexadecimal character");
    // "1A2B" makes two pairs, stored as 0x1A and 0x2B.
    const int pairs = int(text.size()) / 2;
    for (int k = 0; k < pairs; ++k)
        image.setByte(address + uint32_t(k),
                      uint8_t(HexDigitValue(text[2 * k]) * 16 + HexDigitValue(text[2 * k + 1])));
    // The odd digit lands in the low half of its byte: "ABC" is stored as 0xAB, 0x0C, which a
    // reader of full pairs returns as "AB0C".
    if (text.size() % 2 == 1)
        image.setByte(address + uint32_t(pairs), uint8_t(HexDigitValue(text.back())));
}

// The key text without the blanks around it.
QString KeyText(const QString& stored) {
    // Only the space character is trimmed. A blank between digits stays in the text, and
    // SetKeyToCommData then refuses the key.
    qsizetype begin = 0;
    qsizetype end = stored.size();
    while (begin < end && stored[begin] == u' ')
        ++begin;
    // For a text of blanks alone, begin has already reached end, so this loop does not run and the
    // result is empty.
    while (end > begin && stored[end - 1] == u' ')
        --end;
    return stored.mid(begin, end - begin);
}

// All three encoders share one text.
const QString KeyEncodeErrorText = u"SetCommDataByEMG_CodeError"_s;

// All three decoders share one text. It names the addresses of the entry, never its bytes:
// they are key material.
QString KeyDecodeErrorText(int i, uint32_t address, uint32_t secondAddress = 0) {
    QString text = u"GetEMG_CodeFromCommData_Error:"_s + QString::number(i) + u"---\r\n"_s +
                   QString::number(address, 16).toUpper();
    // Zero stands for no second address; the encryption codes pass one because Code_N and Code_E
    // lie in different areas.
    if (secondAddress != 0) text += u"\r\n"_s + QString::number(secondAddress, 16).toUpper();
    return text;
}

} // namespace

void SetEMGKeyToCommData(ByteImage& image, uint32_t address, const QString& text) {
    // The limit is in bytes, two digits each: 32 here, 5 for ARC4.
    SetKeyToCommData(image, address, text, Key256Digits / 2);
}

void SetARC4KeyToCommData(ByteImage& image, uint32_t address, const QString& text) {
    SetKeyToCommData(image, address, text, Arc4KeyDigits / 2);
}

namespace {

// The digits of GetKeyHexFromCommData into `out`, which has room for `digits` + 1 of them (an
// odd last byte may give two); their count. The key's bytes are taken in one read, and no
// text is made: a list of keys is read whole.
int KeyHexUnits(const ByteImage& image, uint32_t address, int digits, char16_t* out) {
    static constexpr char16_t Hex[] = u"0123456789ABCDEF";
    // A negative count gives no pairs, and as -3 % 2 is -1 in C++ it is not odd either, so nothing
    // is produced.
    const int pairs = std::max(digits / 2, 0);
    const bool odd = digits % 2 == 1;
    const std::size_t count = std::size_t(pairs) + (odd ? 1 : 0);
    // Room for 33 bytes covers a 256-bit key without a heap allocation; the vector is used only
    // for longer requests.
    std::array<uint8_t, Key256Digits / 2 + 1> room;
    std::vector<uint8_t> large;
    uint8_t* bytes = room.data();
    if (count > room.size()) {
        large.resize(count);
        bytes = large.data();
    }
    image.read(address, bytes, uint32_t(count));
    int n = 0;
    for (int k = 0; k < pairs; ++k) {
        out[n++] = Hex[bytes[k] >> 4];
        out[n++] = Hex[bytes[k] & 0x0F];
    }
    // The last odd digit is the byte's value without a leading zero.
    if (odd) {
        const uint8_t b = bytes[pairs];
        // With digits = 3 and the bytes 0xAB, 0x0C the result is "ABC"; with 0xAB, 0x1C it is
        // "AB1C", one digit more than asked for. This is why callers provide digits + 1 units.
        if (b >= 0x10) out[n++] = Hex[b >> 4];
        out[n++] = Hex[b & 0x0F];
    }
    return n;
}

// GetKeyHexFromCommData into a key field.
template <int N>
void SetKeyField(FixedText<N>& field, const ByteImage& image, uint32_t address, int digits) {
    // The array below holds 65 units, enough for at most 64 digits and the possible extra one, so
    // longer requests must take the allocating path.
    if (digits > Key256Digits) {
        field.set(GetKeyHexFromCommData(image, address, digits));
        return;
    }
    std::array<char16_t, Key256Digits + 1> units;
    field.setUnits(units.data(), KeyHexUnits(image, address, digits, units.data()));
}

} // namespace

QString GetKeyHexFromCommData(const ByteImage& image, uint32_t address, int digits) {
    // The extra unit is for an odd last byte that gives two digits; clamping at 0 keeps a negative
    // count from turning into a huge size.
    std::vector<char16_t> units(std::size_t(std::max(digits, 0)) + 1);
    const int n = KeyHexUnits(image, address, digits, units.data());
    // This constructor copies the characters, so the vector may go out of scope.
    return QString(reinterpret_cast<const QChar*>(units.data()), n);
}

// ---- 256-bit keys ----

void SetCommDataByEMG_Code(Codeplug& cp, CodecState& st) {
    GuardEncode(st, KeyEncodeErrorText, [&] {
        for (int i = 0; i < cp.EMG_Code32s.size(); ++i) {
            const EMG_Code32s& e = cp.EMG_Code32s[i];
            const uint32_t a = Key256Address(i);
            // The bitmap follows the key id, whereas the decoder goes by the key number at offset
            // 34 and does not look at the bitmap.
            if (e.key_id != 0) SetBitmapBit(st.CommData, KeyBitmap256, i);
            st.CommData.setByte(a, e.key_id);
            SetEMGKeyToCommData(st.CommData, a + 1, KeyText(e.EMG_Key.text()));
            st.CommData.setByte(a + AesKeyNumOffset, e.aes_key_num);
        }
        // 0x4000 bytes are 256 slots of 64. Both areas are marked without asking IsMarkChanged,
        // unlike the encryption codes.
        MarkChanged(st, KeyEntries256, KeyArea256Bytes);
        MarkChanged(st, KeyBitmap256, KeyBitmapBytes);
    });
}

void GetEMG_CodeFromCommData(Codeplug& cp, CodecState& st) {
    DecodeEach(
        st, int(cp.EMG_Code32s.size()),
        [&](int i) {
            EMG_Code32s& e = cp.EMG_Code32s[i];
            const uint32_t a = Key256Address(i);
            e.Spare = 0;
            e.key_id = st.CommData.byteAt(a);
            e.aes_key_num = st.CommData.byteAt(a + AesKeyNumOffset);
            // An entry with key number 0 gets an empty key text whatever its key bytes hold, but
            // keeps the key id just read.
            if (e.aes_key_num != 0)
                SetKeyField(e.EMG_Key, st.CommData, a + 1, Key256Digits);
            else
                e.EMG_Key.clear();
        },
        [](int i) { return KeyDecodeErrorText(i, Key256Address(i)); });
}

// ---- ARC4 keys ----

void SetCommDataByARC4(Codeplug& cp, CodecState& st) {
    GuardEncode(st, KeyEncodeErrorText, [&] {
        for (int i = 0; i < cp.ARC4s.size(); ++i) {
            const ARC4s& e = cp.ARC4s[i];
            const uint32_t a = Arc4KeyAddress(i);
            if (e.key_id != 0) SetBitmapBit(st.CommData, Arc4Bitmap, i);
            st.CommData.setByte(a, e.key_id);
            SetARC4KeyToCommData(st.CommData, a + 1, KeyText(e.emg_key.text()));
        }
        // 0xFF0 bytes are 255 entries of 16.
        MarkChanged(st, Arc4Entries, Arc4AreaBytes);
        MarkChanged(st, Arc4Bitmap, KeyBitmapBytes);
    });
}

void GetARC4FromCommData(Codeplug& cp, CodecState& st) {
    DecodeEach(
        st, int(cp.ARC4s.size()),
        [&](int i) {
            ARC4s& e = cp.ARC4s[i];
            const uint32_t a = Arc4KeyAddress(i);
            e.key_id = st.CommData.byteAt(a);
            e.isshowdata = 0;
            // Ten digits are the five bytes after the key id. ARC4 entries have no key number, so
            // the key is read for every entry.
            SetKeyField(e.emg_key, st.CommData, a + 1, Arc4KeyDigits);
        },
        [](int i) { return KeyDecodeErrorText(i, Arc4KeyAddress(i)); });
}

// ---- Encryption codes ----

void SetCommDataByEMG_Code1(Codeplug& cp, CodecState& st) {
    GuardEncode(st, KeyEncodeErrorText, [&] {
        // Big-endian, the low 16 bits of the value.
        auto setCode = [&](uint32_t address, int32_t value) {
            if (value < 0) throw CodecError("negative encryption code");
            // 1000 is 0x03E8, stored as 0x03 then 0xE8; codeAt turns it back as 3 * 256 + 232.
            st.CommData.setByte(address, uint8_t((value >> 8) & 0xFF));
            st.CommData.setByte(address + 1, uint8_t(value & 0xFF));
        };
        for (int i = 0; i < cp.EMG_Codes.size(); ++i) {
            setCode(CodeNAddress(i), cp.EMG_Codes[i].Code_N);
            setCode(CodeEAddress(i), cp.EMG_Codes[i].Code_E);
        }
        if (IsMarkChanged(st, st.AutoTestFlags[TestEncryption])) {
            MarkChanged(st, EncryptionCodesN, 2 * cp.EMG_Codes.size());
            // The area spans 32 records of 40 bytes, though this encoder writes only the two
            // Code_E bytes at offset 16 of a record.
            MarkChanged(st, EncryptionCodeRecords, EncryptionCodeRecordArea);
        }
    });
}

void GetEMG_Code1FromCommData(Codeplug& cp, CodecState& st) {
    auto codeAt = [&](uint32_t address) {
        return int32_t(st.CommData.byteAt(address)) * 256 + st.CommData.byteAt(address + 1);
    };
    DecodeEach(
        st, int(cp.EMG_Codes.size()),
        [&](int i) {
            cp.EMG_Codes[i].Code_N = codeAt(CodeNAddress(i));
            cp.EMG_Codes[i].Code_E = codeAt(CodeEAddress(i));
        },
        [](int i) { return KeyDecodeErrorText(i, CodeNAddress(i), CodeEAddress(i)); });
}

} // namespace hrx
