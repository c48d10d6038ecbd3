#include "tonetwocodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "recordfields.h"
#include "usedrecords.h"

#include "core/records/codeplug.h"
#include "core/services/byteimage.h"
#include "core/services/convert.h"
#include "core/services/textcodec.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t EncodeShowOffset = 8;
constexpr int EncodeShowBytes = 16;
constexpr uint32_t DecodeShowOffset = 4;
constexpr int DecodeShowBytes = 34;
constexpr uint32_t DecodeAckOffset = 38;

// A tone as a 16-bit count of 0.1 Hz, a half going to the even neighbour; the writer throws
// when it does not fit.
template <class Io, class T> void tone(Io& io, uint32_t a, T& hz) {
    if constexpr (Io::Writing) {
        const auto tenths = RoundToInt32(hz * 10.0);
        if (!tenths) throw CodecError("2Tone tone out of range");
        SetU16(io.image(), a, *tenths);
    } else {
        hz = GetU16(io.image(), a) / 10.0;
    }
}

// The settings bytes, for either direction (recordfields.h); `Data` is const when writing.
template <class Io, class Data> void walkTwoToneSettings(Io& io, Data& t) {
    io.byte(TwoToneSettings + 0, t.Tone1);
    io.byte(TwoToneSettings + 1, t.Tone2);
    io.byte(TwoToneSettings + 2, t.LongTone);
    io.byte(TwoToneSettings + 3, t.Interval);
    io.byte(TwoToneSettings + 4, t.ResetTime);
    io.byte(TwoToneSettings + 5, t.Beep);
    io.byte(TwoToneSettings + 6, t.DecodeType);
}

// One entry of the encode list, for either direction.
template <class Io, class Entry> void walkEncodeEntry(Io& io, uint32_t a, Entry& e) {
    tone(io, a, e.FirstTone);
    tone(io, a + 2, e.SecondTone);
    io.utf16Trimmed(a + EncodeShowOffset, e.ToneShow, EncodeShowBytes);
}

// One entry of the decode list, for either direction.
template <class Io, class Entry> void walkDecodeEntry(Io& io, uint32_t a, Entry& d) {
    tone(io, a, d.FirstTone);
    tone(io, a + 2, d.SecondTone);
    io.utf16Trimmed(a + DecodeShowOffset, d.ToneShow, DecodeShowBytes);
    io.byte(a + DecodeAckOffset, d.Decode_ACK);
}

} // namespace

void SetCommDataBy2Tone(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataBy2ToneError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestTwoTone]);
        const Tone2Data& t = cp.CodeplugSettings.Tone2Data;
        RecordWriter io(st.CommData);
        walkTwoToneSettings(io, t);

        WriteUsedRecords(st, t.tone2inf, area::TwoToneEncodeList, mark,
                         [&](const tone2inf& e, uint32_t a) { walkEncodeEntry(io, a, e); });
        if (mark) {
            MarkChanged(st, TwoToneEncodeBitmap, 32); // both bitmaps
            MarkChanged(st, TwoToneReserved, 32);
        }

        WriteUsedRecords(st, std::as_const(cp.Tone2_Decode), area::TwoToneDecodeList, mark,
                         [&](const Tone2_Decode& d, uint32_t a) { walkDecodeEntry(io, a, d); });
        if (mark) MarkChanged(st, TwoToneDecodeBitmap, 16);
    });
}

void Get2ToneFromCommData(Codeplug& cp, CodecState& st) {
    int n = 0;
    GuardDecode(
        st,
        [&] {
            // A fresh record: the decode tones and acknowledge code are not in the image, and an
            // encode entry not in use comes back empty.
            Tone2Data t{};
            RecordReader io(st.CommData);
            walkTwoToneSettings(io, t);
            for (n = 0; n < int(t.tone2inf.size()); ++n) {
                tone2inf& e = t.tone2inf[n];
                e.ID = int16_t(n + 1);
                e.Valid = GetBitmapBit(st.CommData, TwoToneEncodeBitmap, n) ? 1 : 0;
                if (e.Valid != 1) continue;
                const uint32_t a = area::TwoToneEncodeList.recordAddress(n);
                walkEncodeEntry(io, a, e);
            }
            cp.CodeplugSettings.Tone2Data = t;

            // The decode list is read in place: an entry not in use keeps its tones and text.
            for (n = 0; n < cp.Tone2_Decode.size(); ++n) {
                Tone2_Decode& d = cp.Tone2_Decode[n];
                d.Valid = ReadsAsUsed(st.CommData, area::TwoToneDecodeList, n) ? 1 : 0;
                d.ID = int16_t(n);
                if (d.Valid != 1) continue;
                const uint32_t a = area::TwoToneDecodeList.recordAddress(n);
                walkDecodeEntry(io, a, d);
            }
        },
        [&] {
            const uint32_t e = area::TwoToneEncodeList.recordAddress(n);
            const uint32_t d = area::TwoToneDecodeList.recordAddress(n);
            return DecodeErrorText(
                u"Get2ToneFromCommData_Error:"_s, n, st.CommData,
                {{TwoToneReserved, 16}, {e, TwoToneEncodeBytes}, {d, TwoToneDecodeBytes}},
                DumpLayout::BelowDashes);
        });
}

} // namespace hrx
