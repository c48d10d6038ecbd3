#include "mdccodec.h"

#include "codecerror.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int NameOffset = 8;
constexpr int NameBytes = 48;
constexpr int SettingsLineBytes = 16;

// A byte that an erased radio holds as FF reads as 0.
uint8_t ByteOrZero(const ByteImage& image, uint32_t address) {
    const uint8_t b = image.byteAt(address);
    return b == 0xFF ? 0 : b;
}
int32_t U16OrZero(const ByteImage& image, uint32_t address) {
    const uint16_t v = GetU16(image, address);
    return v == 0xFFFF ? 0 : v;
}

} // namespace

void SetCommDataByMDC(Codeplug& cp, CodecState& st) {
    const mdc& m = cp.mdc;
    try {
        const uint32_t s = MdcDecodeSettings;
        SetByteChecked(st.CommData, s + 0, m.DEC_Beep);
        SetByteChecked(st.CommData, s + 2, m.DEC_PreTm);
        SetByteChecked(st.CommData, s + 3, m.DEC_DECTM);
        SetU16(st.CommData, s + 4, m.DEC_PRI_ID);
        SetU16(st.CommData, s + 6, m.DEC_GROUP_ID);
        SetByteChecked(st.CommData, s + 9, m.DEC_ACK_WAIT);
        SetByteChecked(st.CommData, s + 10, m.DEC_COUNT);
        SetByteChecked(st.CommData, s + 11, m.MdcKillEn);
        SetByteChecked(st.CommData, s + 12, m.MdcRemoteEn);
        SetByteChecked(st.CommData, s + 13, m.MdcMoniTime);

        for (int k = 0; k < MdcListCount; ++k) {
            const mdc_list& e = m.mdc_list[std::size_t(k)];
            if (e.ENC_Valid == 1) SetBitmapBit(st.CommData, MdcBitmap, k);
            if (e.ENC_Valid == 0) continue;
            const uint32_t a = MdcEntryAddress(k);
            SetByteChecked(st.CommData, a + 0, e.Enc_Type);
            SetByteChecked(st.CommData, a + 1, e.ENC_KIND);
            SetByteChecked(st.CommData, a + 2, e.ENC_MDC_ACK);
            SetU16(st.CommData, a + 4, e.ENC_GROUP_ID);
            SetU16(st.CommData, a + 6, e.ENC_PRI_ID);
            SetUnicodeStrToCommData(st.CommData, a + NameOffset, e.ENC_MDC_ENC_NAME.text(),
                                    NameBytes);
            // A used entry is sent even in the automatic test's blocks left out.
            MarkChanged(st, a, MdcEntryBytes);
        }

        if (IsMarkChanged(st, st.AutoTestFlags[TestTwoTone])) {
            MarkChanged(st, MdcDecodeSettings, SettingsLineBytes);
            MarkChanged(st, MdcBitmap, SettingsLineBytes);
        }
    } catch (const CodecError&) {
        FailEncode(st, u"SetCommDataByMDCError"_s);
    }
}

// Runs whatever IsCommDecode says: the settings are read even after an earlier decoder
// failed (the exchange fails all the same).
void GetMDCFromCommData(Codeplug& cp, CodecState& st) {
    mdc& m = cp.mdc;
    int k = 0;
    uint32_t a = MdcDecodeSettings;
    try {
        const ByteImage& img = st.CommData;
        const uint32_t s = MdcDecodeSettings;
        m.DEC_Beep = ByteOrZero(img, s + 0);
        m.DEC_PreTm = ByteOrZero(img, s + 2);
        m.DEC_DECTM = ByteOrZero(img, s + 3);
        m.DEC_PRI_ID = U16OrZero(img, s + 4);
        m.DEC_GROUP_ID = U16OrZero(img, s + 6);
        m.DEC_ACK_WAIT = ByteOrZero(img, s + 9);
        m.DEC_COUNT = img.byteAt(s + 10);
        m.MdcKillEn = std::min<uint8_t>(img.byteAt(s + 11), 1);
        m.MdcRemoteEn = std::min<uint8_t>(img.byteAt(s + 12), 1);
        m.MdcMoniTime = std::min(img.byteAt(s + 13), MdcMoniTimeMax);

        for (k = 0; k < MdcListCount; ++k) {
            mdc_list& e = m.mdc_list[std::size_t(k)];
            e.ENC_Valid = GetBitmapBit(img, MdcBitmap, k) ? 1 : 0;
            if (e.ENC_Valid == 0) continue;
            a = MdcEntryAddress(k);
            e.Enc_Type = ByteOrZero(img, a + 0);
            e.ENC_KIND = ByteOrZero(img, a + 1);
            e.ENC_MDC_ACK = ByteOrZero(img, a + 2);
            e.ENC_GROUP_ID = GetU16(img, a + 4);
            // An entry without a group ID is dropped; the rest of it is still read.
            if (e.ENC_GROUP_ID == 0xFFFF) {
                e.ENC_GROUP_ID = 0;
                e.ENC_Valid = 0;
            }
            e.ENC_PRI_ID = U16OrZero(img, a + 6);
            e.ENC_MDC_ENC_NAME.set(
                CutNull(GetUnicodeStrFromCommData(img, a + NameOffset, NameBytes)));
        }
    } catch (const CodecError&) {
        FailDecode(st, u"GetMDCFromCommData_Error:"_s + QString::number(k) + u"---\r\n"_s +
                           QString::number(a, 16).toUpper() + u"\r\n"_s +
                           GetCommDataHexText(st.CommData, a, MdcEntryBytes));
    }
}

} // namespace hrx
