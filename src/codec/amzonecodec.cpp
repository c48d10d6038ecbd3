/*
 * Converts the AM zones between the codeplug and the radio image. One walk over a zone's record,
 * current position and scan map serves both directions, and the writer or reader passed in decides
 * which way the data goes. The in-use state is handled outside that walk, since a zone not in use
 * is skipped altogether.
 */
#include "amzonecodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "memberlists.h"
#include "recordfields.h"
#include "usedrecords.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int AmZoneNameBytes = 34;
constexpr int ScanMapBytes = 4;
constexpr MemberForm AmZoneMembers{AmZoneMemberCount, AmZoneMemberCount, AMZoneMemberEnd, false};

// The zone's areas, for either direction (memberlists.h); `Zone` is const when writing.
template <class Io, class Zone> void walkAmZone(Io& io, int i, Zone& z) {
    const uint32_t a = area::AmZones.recordAddress(i);
    io.utf16Trimmed(a, z.ZoneName, AmZoneNameBytes);
    // The member list goes first: the current position and the scan map below are both expressed
    // through the members, so when reading they need the list and count filled here.
    MemberList(io, a + AMZoneMemberOffset, z.CH_Index, z.count, AmZoneMembers);
    const int members = MemberCountOf(z.count, AmZoneMembers);
    CurrentMember(io, area::AmZonePositions.recordAddress(i), z.CurWorkCH, z.CH_Index, members,
                  AMZoneNoPosition, AmZoneMembers);
    MemberMap(io, area::AmZoneScanMaps.recordAddress(i), ScanMapBytes, z.CH_Scan, z.count1,
              z.CH_Index, members, AmZoneMembers, [](int16_t) { return true; });
}

} // namespace

void SetCommDataByAMZone(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByZoneError"_s, [&] {
        RecordWriter io(st.CommData);
        for (int i = 0; i < cp.AMZoneDatas.size(); ++i) {
            AMZoneDatas& z = cp.AMZoneDatas[i];
            // Changes the codeplug itself: a zone without members is out of use after a write, not
            // just absent from the image.
            if (z.count == 0) z.Valid = 0;
            if (z.Valid == 1) SetBitmapBit(st.CommData, AMZoneBitmap, i);
            if (z.Valid < 1) continue;
            walkAmZone(io, i, std::as_const(z));
            // Marked whatever the automatic test chose.
            MarkChanged(st, area::AmZoneScanMaps.recordAddress(i), ScanMapBytes);
            MarkChanged(st, area::AmZonePositions.recordAddress(i), 2);
            MarkChanged(st, area::AmZones.recordAddress(i), AMZoneRecordBytes);
        }
        // The bits above are set in the image either way; only the marking of the bitmap depends
        // on the automatic test.
        if (IsMarkChanged(st, st.AutoTestFlags[TestZones]))
            MarkChanged(st, AMZoneBitmap, AMZoneBitmapMarkBytes);
    });
}

void GetAMZoneFromCommData(Codeplug& cp, CodecState& st) {
    RecordReader io(st.CommData);
    DecodeEach(
        st, int(cp.AMZoneDatas.size()),
        [&](int i) {
            AMZoneDatas& z = cp.AMZoneDatas[i];
            // Decided before the walk, because the record of an unused zone must not overwrite
            // what the codeplug holds.
            z.Valid = ReadsAsUsed(st.CommData, area::AmZones, i);
            // A zone not in use keeps everything else; a used zone without members stays in
            // use.
            if (z.Valid > 0) walkAmZone(io, i, z);
        },
        [&](int i) {
            return DecodeErrorText(u"GetAMZoneFromCommData_Error:"_s, i, st.CommData,
                                   {{area::AmZones.recordAddress(i), 16}});
        });
}

} // namespace hrx
