/*
 * Carries the FM channels and the FM VFO between the codeplug list and the radio image. List
 * positions below FMChannelCount have a bit in the valid and scan bitmaps besides their record;
 * the VFO after them has only a record. Encoding skips the record of a channel that is not in use,
 * and decoding reads the valid bit first, then decides whether the record is worth reading.
 */
#include "fmcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The three frequency bytes end at offset 2 and the name fills 4-37; byte 3 and the rest of the 64
// are left alone.
constexpr uint32_t FmNameOffset = 4;
constexpr int FmNameBytes = 34;
constexpr int FrequencyBytes = 3;

// "FM-007" for index 7, "FM-100" for the VFO.
QString DefaultFMName(int index) {
    return u"FM-"_s + QString::number(index).rightJustified(3, u'0');
}

} // namespace

void SetCommDataByFM(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByFMError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestFmChannels]);
        for (int i = 0; i < cp.Fmdata.size(); ++i) {
            const Fmdata& f = cp.Fmdata[i];
            const uint32_t a = FMRecordAddress(i);
            // The VFO must stay out of here: its index 100 would set a bit that belongs to no
            // channel.
            if (i < FMChannelCount) {
                if (f.Valid == 1) SetBitmapBit(st.CommData, FMBitmap, i);
                if (f.Valid > 0 && f.Scan == 1) SetBitmapBit(st.CommData, FMScanBitmap, i);
            }
            // The bits come first because this skips the record and its mark.
            if (f.Valid <= 0) continue;
            SetBcdFrequency(st.CommData, a, FreToStr6(f.RxFre), FrequencyBytes);
            SetUnicodeStrToCommData(st.CommData, a + FmNameOffset, f.Name.text(), FmNameBytes);
            if (mark) MarkChanged(st, a, FMRecordBytes);
        }
        if (mark) {
            MarkChanged(st, FMBitmap, FMBitmapBytes);
            MarkChanged(st, FMScanBitmap, FMBitmapBytes);
        }
    });
}

void GetFMFromCommData(Codeplug& cp, CodecState& st) {
    // Declared outside both lambdas so that the error text can dump the four bytes where reading
    // stopped. It has to be moved on before each read.
    uint32_t at = 0; // the address being read
    DecodeEach(
        st, int(cp.Fmdata.size()),
        [&](int i) {
            Fmdata& f = cp.Fmdata[i];
            const uint32_t a = FMRecordAddress(i);
            at = a;
            if (i < FMChannelCount) {
                f.Valid = GetBitmapBit(st.CommData, FMBitmap, i);
                if (f.Valid > 0) f.Scan = GetBitmapBit(st.CommData, FMScanBitmap, i);
            } else {
                // The VFO is always in use.
                f.Valid = 1;
                f.Scan = 0;
            }
            // A channel not in use keeps its other fields, and so does an erased one (not
            // in use, or the VFO as it was).
            if (f.Valid <= 0) return;
            if (IsErased(st.CommData, a, FMRecordBytes)) {
                if (i < FMChannelCount) f.Valid = f.Scan = 0;
                return;
            }

            const std::optional<int64_t> units = GetBcdValue(st.CommData, a, FrequencyBytes);
            if (units) {
                // The digits 009850 give 9850 units of 10 kHz, so 98.5.
                f.RxFre = double(*units) / 100.0;
            } else {
                // Bad frequency digits: the channel goes out of use; its name is read all
                // the same.
                f.Valid = 0;
                NoteDropped(st, GetLanguageText("OTHER", 12013));
            }
            // From here a failure is reported at the name, not at the frequency.
            at = a + FmNameOffset;
            f.Name.set(GetUnicodeStrFromCommData(st.CommData, at, FmNameBytes));
            if (f.Name.isEmpty()) f.Name.set(DefaultFMName(i));
            at = a + FmNameOffset + FmNameBytes;
        },
        [&](int i) {
            return DecodeErrorText(u"GetFMFromCommData_Error:"_s, i, st.CommData, {{at, 4}},
                                   DumpLayout::BelowDashes);
        });
}

} // namespace hrx
