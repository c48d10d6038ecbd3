#include "encryptionkeycodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/convert.h"

#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t AesKeyNumOffset = 34;

// Refuses a text that is no key rather than sending zeros or half a byte for it.
void SetKeyToCommData(ByteImage& image, uint32_t address, const QString& text, int maxPairs) {
    if (text.size() > 2 * maxPairs) throw CodecError("key text longer than the key");
    for (const QChar c : text)
        if (HexDigitValue(c) < 0) throw CodecError("key text holds a non-hexadecimal character");
    const int pairs = int(text.size()) / 2;
    for (int k = 0; k < pairs; ++k)
        image.setByte(address + uint32_t(k),
                      uint8_t(HexDigitValue(text[2 * k]) * 16 + HexDigitValue(text[2 * k + 1])));
    if (text.size() % 2 == 1)
        image.setByte(address + uint32_t(pairs), uint8_t(HexDigitValue(text.back())));
}

// The key text without the blanks around it.
QString KeyText(const QString& stored) {
    qsizetype begin = 0;
    qsizetype end = stored.size();
    while (begin < end && stored[begin] == u' ')
        ++begin;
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
    if (secondAddress != 0) text += u"\r\n"_s + QString::number(secondAddress, 16).toUpper();
    return text;
}

} // namespace

void SetEMGKeyToCommData(ByteImage& image, uint32_t address, const QString& text) {
    SetKeyToCommData(image, address, text, Key256Digits / 2);
}

void SetARC4KeyToCommData(ByteImage& image, uint32_t address, const QString& text) {
    SetKeyToCommData(image, address, text, Arc4KeyDigits / 2);
}

QString GetKeyHexFromCommData(const ByteImage& image, uint32_t address, int digits) {
    static constexpr char16_t Hex[] = u"0123456789ABCDEF";
    const int pairs = std::max(digits / 2, 0);
    const bool odd = digits % 2 == 1;
    // The key's bytes in one read, its text made once: a list of keys is read whole.
    QVarLengthArray<uint8_t, 64> bytes(pairs + (odd ? 1 : 0));
    image.read(address, bytes.data(), uint32_t(bytes.size()));
    QVarLengthArray<char16_t, 130> text;
    for (int k = 0; k < pairs; ++k) {
        text.append(Hex[bytes[k] >> 4]);
        text.append(Hex[bytes[k] & 0x0F]);
    }
    // The last odd digit is the byte's value without a leading zero.
    if (odd) {
        const uint8_t b = bytes[pairs];
        if (b >= 0x10) text.append(Hex[b >> 4]);
        text.append(Hex[b & 0x0F]);
    }
    return QString(reinterpret_cast<const QChar*>(text.data()), text.size());
}

// ---- 256-bit keys ----

void SetCommDataByEMG_Code(Codeplug& cp, CodecState& st) {
    GuardEncode(st, KeyEncodeErrorText, [&] {
        for (int i = 0; i < cp.EMG_Code32s.size(); ++i) {
            const EMG_Code32s& e = cp.EMG_Code32s[i];
            const uint32_t a = Key256Address(i);
            if (e.key_id != 0) SetBitmapBit(st.CommData, KeyBitmap256, i);
            st.CommData.setByte(a, e.key_id);
            SetEMGKeyToCommData(st.CommData, a + 1, KeyText(e.EMG_Key.text()));
            st.CommData.setByte(a + AesKeyNumOffset, e.aes_key_num);
        }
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
            if (e.aes_key_num != 0)
                e.EMG_Key.set(GetKeyHexFromCommData(st.CommData, a + 1, Key256Digits));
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
            e.emg_key.set(GetKeyHexFromCommData(st.CommData, a + 1, Arc4KeyDigits));
        },
        [](int i) { return KeyDecodeErrorText(i, Arc4KeyAddress(i)); });
}

// ---- Encryption codes ----

void SetCommDataByEMG_Code1(Codeplug& cp, CodecState& st) {
    GuardEncode(st, KeyEncodeErrorText, [&] {
        // Big-endian, the low 16 bits of the value.
        auto setCode = [&](uint32_t address, int32_t value) {
            if (value < 0) throw CodecError("negative encryption code");
            st.CommData.setByte(address, uint8_t((value >> 8) & 0xFF));
            st.CommData.setByte(address + 1, uint8_t(value & 0xFF));
        };
        for (int i = 0; i < cp.EMG_Codes.size(); ++i) {
            setCode(CodeNAddress(i), cp.EMG_Codes[i].Code_N);
            setCode(CodeEAddress(i), cp.EMG_Codes[i].Code_E);
        }
        if (IsMarkChanged(st, st.AutoTestFlags[TestEncryption])) {
            MarkChanged(st, EncryptionCodesN, 2 * cp.EMG_Codes.size());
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
