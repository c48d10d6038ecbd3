#include "tonetwocodec.h"

#include "codecerror.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/byteimage.h"
#include "core/services/convert.h"
#include "core/services/textcodec.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t EncodeShowOffset = 8;
constexpr int EncodeShowBytes = 16;
constexpr uint32_t DecodeShowOffset = 4;
constexpr int DecodeShowBytes = 34;
constexpr uint32_t DecodeAckOffset = 38;

// The tone in 0.1 Hz, a half going to the even neighbour; throws when it does not fit.
void SetTone(ByteImage& image, uint32_t address, double hz) {
    const auto tenths = RoundToInt32(hz * 10.0);
    if (!tenths) throw CodecError("2Tone tone out of range");
    SetU16(image, address, *tenths);
}
double GetTone(const ByteImage& image, uint32_t address) {
    return GetU16(image, address) / 10.0;
}

} // namespace

void SetCommDataBy2Tone(Codeplug& cp, CodecState& st) {
    try {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestTwoTone]);
        const Tone2Data& t = cp.CodeplugSettings.Tone2Data;
        const uint8_t settings[] = {t.Tone1,     t.Tone2, t.LongTone,  t.Interval,
                                    t.ResetTime, t.Beep,  t.DecodeType};
        for (uint32_t s = 0; s < std::size(settings); ++s)
            st.CommData.setByte(TwoToneSettings + s, settings[s]);

        for (int k = 0; k < int(t.tone2inf.size()); ++k) {
            const tone2inf& e = t.tone2inf[k];
            if (e.Valid <= 0) continue;
            SetBitmapBit(st.CommData, TwoToneEncodeBitmap, k);
            const uint32_t a = TwoToneEncodeAddress(k);
            SetTone(st.CommData, a, e.FirstTone);
            SetTone(st.CommData, a + 2, e.SecondTone);
            SetUnicodeStrToCommData(st.CommData, a + EncodeShowOffset, e.ToneShow.text(),
                                    EncodeShowBytes);
            if (mark) MarkChanged(st, a, TwoToneEncodeBytes);
        }
        if (mark) {
            MarkChanged(st, TwoToneEncodeBitmap, 32); // both bitmaps
            MarkChanged(st, TwoToneReserved, 32);
        }

        for (int j = 0; j < cp.Tone2_Decode.size(); ++j) {
            const Tone2_Decode& d = cp.Tone2_Decode[j];
            if (d.Valid <= 0) continue;
            SetBitmapBit(st.CommData, TwoToneDecodeBitmap, j);
            const uint32_t a = TwoToneDecodeAddress(j);
            SetTone(st.CommData, a, d.FirstTone);
            SetTone(st.CommData, a + 2, d.SecondTone);
            SetUnicodeStrToCommData(st.CommData, a + DecodeShowOffset, d.ToneShow.text(),
                                    DecodeShowBytes);
            st.CommData.setByte(a + DecodeAckOffset, d.Decode_ACK);
            if (mark) MarkChanged(st, a, TwoToneDecodeBytes);
        }
        if (mark) MarkChanged(st, TwoToneDecodeBitmap, 16);
    } catch (const CodecError&) {
        FailEncode(st, u"SetCommDataBy2ToneError"_s);
    }
}

void Get2ToneFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode) return;
    int n = 0;
    try {
        // A fresh record: the decode tones and acknowledge code are not in the image, and an
        // encode entry not in use comes back empty.
        Tone2Data t{};
        uint8_t* const settings[] = {&t.Tone1,     &t.Tone2, &t.LongTone,  &t.Interval,
                                     &t.ResetTime, &t.Beep,  &t.DecodeType};
        for (uint32_t s = 0; s < std::size(settings); ++s)
            *settings[s] = st.CommData.byteAt(TwoToneSettings + s);
        for (n = 0; n < int(t.tone2inf.size()); ++n) {
            tone2inf& e = t.tone2inf[n];
            e.ID = int16_t(n + 1);
            e.Valid = GetBitmapBit(st.CommData, TwoToneEncodeBitmap, n) ? 1 : 0;
            if (e.Valid != 1) continue;
            const uint32_t a = TwoToneEncodeAddress(n);
            e.FirstTone = GetTone(st.CommData, a);
            e.SecondTone = GetTone(st.CommData, a + 2);
            e.ToneShow.set(CutNull(
                GetUnicodeStrFromCommData(st.CommData, a + EncodeShowOffset, EncodeShowBytes)));
        }
        cp.CodeplugSettings.Tone2Data = t;

        // The decode list is read in place: an entry not in use keeps its tones and text.
        for (n = 0; n < cp.Tone2_Decode.size(); ++n) {
            Tone2_Decode& d = cp.Tone2_Decode[n];
            d.Valid = GetBitmapBit(st.CommData, TwoToneDecodeBitmap, n) &&
                              !IsErased(st.CommData, TwoToneDecodeAddress(n), TwoToneDecodeBytes)
                          ? 1
                          : 0;
            d.ID = int16_t(n);
            if (d.Valid != 1) continue;
            const uint32_t a = TwoToneDecodeAddress(n);
            d.FirstTone = GetTone(st.CommData, a);
            d.SecondTone = GetTone(st.CommData, a + 2);
            d.ToneShow.set(CutNull(
                GetUnicodeStrFromCommData(st.CommData, a + DecodeShowOffset, DecodeShowBytes)));
            d.Decode_ACK = st.CommData.byteAt(a + DecodeAckOffset);
        }
    } catch (const CodecError&) {
        const uint32_t e = TwoToneEncodeAddress(n);
        const uint32_t d = TwoToneDecodeAddress(n);
        FailDecode(st,
                   DecodeErrorText(
                       u"Get2ToneFromCommData_Error:"_s, n, st.CommData,
                       {{TwoToneReserved, 16}, {e, TwoToneEncodeBytes}, {d, TwoToneDecodeBytes}},
                       DumpLayout::BelowDashes));
    }
}

} // namespace hrx
