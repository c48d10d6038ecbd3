#include "zonecodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "memberlists.h"
#include "recordfields.h"

#include "core/lists/defaultnames.h"
#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int ZoneNameByteCount = 34;
// A 16-character name fills the first 32 bytes of its field; only those are marked.
constexpr int NameMarkBytes = 32;
constexpr MemberForm ZoneMemberForm{ZoneMemberEntries, ZoneMemberCount, ZoneMemberEnd, true};

uint32_t PositionAddressA(int zone) {
    return ZonePositionsA + 2 * uint32_t(zone);
}
uint32_t PositionAddressB(int zone) {
    return ZonePositionsB + 2 * uint32_t(zone);
}

// The zone's areas, for either direction (memberlists.h); `Zone` is const when writing. A
// zone not in use has no name or members in the image, its current channels are written as
// position 0, and its roaming map is written and read over the members it holds in memory.
// Read, the roaming members are those `roams` accepts.
template <class Io, class Zone, class Accept>
void walkZone(Io& io, int i, Zone& z, bool used, Accept roams) {
    if (used) {
        io.utf16Trimmed(area::ZoneNames.recordAddress(i), z.ZoneName, ZoneNameByteCount);
        MemberList(io, area::ZoneMembers.recordAddress(i), z.CH_Index, z.CH_Count, ZoneMemberForm);
    }
    const int members = MemberCountOf(z.CH_Count, ZoneMemberForm);
    const int current = Io::Writing && !used ? 0 : members;
    CurrentMember(io, PositionAddressA(i), z.CurWorkCH, z.CH_Index, current, 0, ZoneMemberForm);
    CurrentMember(io, PositionAddressB(i), z.CurWorkCH_Sub, z.CH_Index, current, 0, ZoneMemberForm);
    MemberMap(io, area::ZoneRoamMaps.recordAddress(i), ZoneRoamMapBytes, z.roam_ch, z.count,
              z.CH_Index, members, ZoneMemberForm, roams);
}

} // namespace

void SetCommDataByZone(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByZoneError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestZones]);
        RecordWriter io(st.CommData);
        for (int i = 0; i < cp.zones.size(); ++i) {
            zones& z = cp.zones[i];
            if (z.CH_Count == 0) z.Valid = 0;
            if (z.Valid == 1) SetBitmapBit(st.CommData, ZoneBitmap, i);
            if (z.hide == 1) SetBitmapBit(st.CommData, ZoneHideBitmap, i);
            const bool used = z.Valid > 0;
            if (used && z.CH_Count > ZoneMemberCount)
                throw CodecError("zone member count above 250");
            walkZone(io, i, std::as_const(z), used, [](int16_t) { return true; });
            if (used && mark) {
                MarkChanged(st, area::ZoneNames.recordAddress(i), NameMarkBytes);
                MarkChanged(st, area::ZoneMembers.recordAddress(i), ZoneMemberListBytes);
            }
            // Every zone's map goes to the radio, also for zones not in use.
            MarkChanged(st, area::ZoneRoamMaps.recordAddress(i), ZoneRoamMapBytes);
        }
        if (mark) {
            MarkChanged(st, ZoneBitmap, ZoneBitmapBytes);
            MarkChanged(st, ZoneHideBitmap, ZoneBitmapBytes);
            MarkChanged(st, ZonePositionsA, ZonePositionTableBytes);
            MarkChanged(st, ZonePositionsB, ZonePositionTableBytes);
        }
    });
}

void GetZoneFromCommData(Codeplug& cp, CodecState& st) {
    // Only members on a channel of type 1 with a transmit offset can roam.
    auto roams = [&cp](int16_t channel) {
        if (channel < 0 || channel >= cp.ChannelData.size()) return false;
        const ChannelData& c = cp.ChannelData[channel];
        return c.Type == 1 && c.Dup != 0;
    };
    int i = 0;
    GuardDecode(
        st,
        [&] {
            RecordReader io(st.CommData);
            // Each bitmap in one read rather than one image read per zone.
            const QByteArray valid = st.CommData.bytesAt(ZoneBitmap, ZoneBitmapBytes);
            const QByteArray hidden = st.CommData.bytesAt(ZoneHideBitmap, ZoneBitmapBytes);
            const auto bitOf = [](const QByteArray& bitmap, int zone) {
                return BitmapBitOf(reinterpret_cast<const uint8_t*>(bitmap.constData()), zone);
            };
            ListNamer names(cp, ViewNumber(View::Zones));
            for (i = 0; i < cp.zones.size(); ++i) {
                zones& z = cp.zones[i];
                z.Valid = bitOf(valid, i);
                z.hide = bitOf(hidden, i);
                walkZone(io, i, z, z.Valid > 0, roams);
                if (z.Valid > 0) {
                    if (z.CH_Count >= 1 && z.ZoneName.isEmpty()) z.ZoneName.set(names.newName(i));
                    if (z.CH_Count == 0) z.Valid = 0;
                }
                names.refresh(i);
            }
        },
        [&] {
            const QString text = u"GetZoneFromCommData_Error:"_s + QString::number(i) + u","_s;
            return DecodeErrorText(text, 0, st.CommData,
                                   {{area::ZoneMembers.recordAddress(i), 2},
                                    {PositionAddressA(i), 2},
                                    {PositionAddressB(i), 2}});
        });
}

} // namespace hrx
