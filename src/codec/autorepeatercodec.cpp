/*
 * Converts the auto-repeater offsets between MHz in the codeplug and whole 10 Hz units in the
 * image. Writing rejects an offset it cannot store, while reading turns an implausible one into 0.
 */
#include "autorepeatercodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/convert.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr double UnitsPerMhz = 100000.0;
// An offset read back outside 0.001 to 260 MHz (an erased FF FF FF FF among them) is none.
constexpr uint32_t SmallestUnits = 100;
constexpr uint32_t LargestUnits = 26000000;

} // namespace

void SetCommDataByAutoRepFreqs(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByAutoRepFreqsError"_s, [&] {
        for (int i = 0; i < AutoRepFreqEntries; ++i) {
            // Rounded, as the product may fall just beside a whole number; 5 MHz gives 500000.
            const std::optional<int32_t> units = RoundToInt32(cp.AutoRepFreqs[i] * UnitsPerMhz);
            // Ends the encoding before the area is marked, though earlier entries are already in
            // the image.
            if (!units || *units < 0) throw CodecError("offset out of range");
            SetU32(st.CommData, AutoRepFreqAddress(i), uint32_t(*units));
        }
        if (IsMarkChanged(st, st.AutoTestFlags[TestAutoRepeater]))
            MarkChanged(st, AutoRepFreqArea, AutoRepFreqAreaBytes);
    });
}

void GetAutoRepFreqsFromCommData(Codeplug& cp, CodecState& st) {
    uint32_t a = 0;
    DecodeEach(
        st, AutoRepFreqEntries,
        [&](int i) {
            a = AutoRepFreqAddress(i);
            // The top bit is ignored. An erased entry becomes 0x7FFFFFFF, still far above the
            // largest offset, and so reads as 0.
            const uint32_t units = GetU32(st.CommData, a) & 0x7FFFFFFF;
            const bool inRange = units >= SmallestUnits && units <= LargestUnits;
            cp.AutoRepFreqs[i] = inRange ? double(units) / UnitsPerMhz : 0.0;
        },
        [&](int i) {
            return DecodeErrorText(u"GetAutoRepFreqsFromCommData_Error:"_s, i, st.CommData,
                                   {{a, 4}}, DumpLayout::BelowDashes);
        });
}

} // namespace hrx
