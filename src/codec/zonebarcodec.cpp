/*
 * Copies the zone-switch records to and from their slots in the radio image. Both directions take
 * the byte fields from one shared offset list and handle the 32-bit radius separately. Encoding
 * marks the area once all records are written, while decoding goes slot by slot and turns an
 * erased slot into a default record.
 */
#include "zonebarcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The radius takes bytes 12-15; bytes 10, 11 and 16-31 of a slot are neither written nor decoded.
constexpr uint32_t RadiusOffset = 12;

// The one-byte fields at offsets 0 to 9, in order.
template <class Record, class F> void ForEachZoneBarByte(Record& z, F f) {
    f(0, z.OnOff);
    f(1, z.Zone);
    f(2, z.LatiDegree);
    f(3, z.LatiMinInt);
    f(4, z.LatiMinMark);
    f(5, z.LatiKind);
    f(6, z.LongtiDegree);
    f(7, z.LongtiMinInt);
    f(8, z.LongtiMinMark);
    f(9, z.LongtiKind);
}

} // namespace

void SetCommDataByZoneBars(Codeplug& cp, CodecState& st) {
    // The text is the encryption codes' one.
    GuardEncode(st, u"SetCommDataByEMG_CodeError"_s, [&] {
        for (int i = 0; i < cp.STR_ZONE_BARS.size(); ++i) {
            const STR_ZONE_BARS& z = cp.STR_ZONE_BARS[i];
            const uint32_t a = ZoneBarAddress(i);
            ForEachZoneBarByte(z, [&](uint32_t offset, auto value) {
                SetByteChecked(st.CommData, a + offset, value);
            });
            // Checked before the cast, which would turn -1 into 4294967295.
            if (z.Radius < 0) throw CodecError("negative zone-switch radius");
            SetU32(st.CommData, a + RadiusOffset, uint32_t(z.Radius));
        }
        MarkChanged(st, ZoneBarArea, ZoneBarAreaBytes);
    });
}

void GetZoneBarsFromCommData(Codeplug& cp, CodecState& st) {
    // The text is the encryption codes' one.
    DecodeEach(
        st, int(cp.STR_ZONE_BARS.size()),
        [&](int i) {
            STR_ZONE_BARS& z = cp.STR_ZONE_BARS[i];
            const uint32_t a = ZoneBarAddress(i);
            // Must precede the field reads: an erased radius is 0xFFFFFFFF, which the limit below
            // rejects, so an empty slot would fail to decode.
            if (IsErased(st.CommData, a, ZoneBarBytes)) {
                z = STR_ZONE_BARS{};
                z.Zone = 255; // off, no zone
                return;
            }
            ForEachZoneBarByte(
                z, [&](uint32_t offset, auto& field) { field = st.CommData.byteAt(a + offset); });
            const uint32_t radius = GetU32(st.CommData, a + RadiusOffset);
            // The largest radius accepted is 2147483647, the most the signed field can hold.
            if (radius > uint32_t(INT32_MAX)) throw CodecError("zone-switch radius above 2^31");
            z.Radius = int32_t(radius);
        },
        [&](int i) {
            return u"GetEMG_CodeFromCommData_Error:"_s + QString::number(i) + u"---\r\n"_s;
        });
}

} // namespace hrx
