/*
 * Converts the AM channels and the VFO between the codeplug and the radio image. Both directions
 * walk the codeplug list by position and get the record address from the same function. Positions
 * below 256 take their in-use state from the bitmap; the VFO after them has no bit, so the decoder
 * treats it as used and the encoder goes by its Valid field alone.
 */
#include "amchannelcodec.h"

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

constexpr int AmChannelNameOffset = 4;
constexpr int AmChannelNameBytes = 34;

} // namespace

QString DefaultAmChannelName(int position) {
    // Positions count from 0 and names from 1: position 0 gives AM-001.
    return u"AM-"_s + QString::number(position + 1).rightJustified(3, u'0');
}

void SetCommDataByAM(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByAMError"_s, [&] {
        for (int i = 0; i < cp.Amdata.size(); ++i) {
            const Amdata& am = cp.Amdata[i];
            // The index test keeps the VFO at position 256 from setting a bit past the 32-byte
            // map.
            if (i < AmChannelCount && am.Valid == 1) SetBitmapBit(st.CommData, AmChannelBitmap, i);
            if (am.Valid <= 0) continue;
            const uint32_t a = AmRecordAddress(i);
            SetBcdFrequency(st.CommData, a, FreToStr8(am.RxFre), 4);
            SetUnicodeStrToCommData(st.CommData, a + AmChannelNameOffset, am.Name.text(),
                                    AmChannelNameBytes);
            MarkChanged(st, a, AmRecordBytes);
        }
        // Sent on every write, whatever the automatic test chose and whether the VFO is used.
        MarkChanged(st, AmVfoRecord, AmRecordBytes);
        MarkChanged(st, AmChannelBitmap, AmChannelBitmapBytes);
    });
}

void GetAMFromCommData(Codeplug& cp, CodecState& st) {
    // Both live outside the decoding step so that the error text can name the position and dump
    // the bytes reached when it failed.
    int i = 0;
    uint32_t a = 0;
    GuardDecode(
        st,
        [&] {
            // Cleared first, so a failure midway leaves the positions not yet reached out of use.
            for (Amdata& am : cp.Amdata)
                am.Valid = 0;
            for (i = 0; i < cp.Amdata.size(); ++i) {
                Amdata& am = cp.Amdata[i];
                if (i < AmChannelCount) {
                    // Points at the bitmap byte while the bit is read: channel 10 has its bit in
                    // byte 1.
                    a = AmChannelBitmap + uint32_t(i) / 8;
                    am.Valid = GetBitmapBit(st.CommData, AmChannelBitmap, i) ? 1 : 0;
                } else {
                    am.Valid = 1;
                    am.Scan = 0;
                }
                // A record not in use keeps its frequency and name.
                if (am.Valid != 1) continue;

                a = AmRecordAddress(i);
                // An erased record: not in use, or the VFO as it was.
                if (IsErased(st.CommData, a, AmRecordBytes)) {
                    // The VFO skips this and stays valid with its old frequency and name.
                    if (i < AmChannelCount) am.Valid = 0;
                    continue;
                }
                // The digits 11802500 become 118.025 MHz.
                if (const std::optional<int64_t> units = GetBcdValue(st.CommData, a, 4)) {
                    am.RxFre = double(*units) / 100000.0;
                } else {
                    // Bad radio data: the record is left out, but its name is still taken.
                    am.Valid = 0;
                    NoteDropped(st, GetLanguageText("OTHER", 12009));
                }
                const QString name = CutNull(GetUnicodeStrFromCommData(
                    st.CommData, a + AmChannelNameOffset, AmChannelNameBytes));
                am.Name.set(name.isEmpty() ? DefaultAmChannelName(i) : name);
            }
        },
        [&] {
            return DecodeErrorText(u"GetAMFromCommData_Error:"_s, i, st.CommData, {{a, 4}},
                                   DumpLayout::BelowDashes);
        });
}

} // namespace hrx
