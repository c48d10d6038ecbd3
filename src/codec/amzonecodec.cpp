#include "amzonecodec.h"

#include "codecerror.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int NameBytes = 34;
constexpr int ScanMapBytes = 4;

uint32_t MemberAddress(int zone, int k) {
    return AMZoneRecordAddress(zone) + AMZoneMemberOffset + 2 * uint32_t(k);
}

int MemberCount(const AMZoneDatas& z) {
    return std::clamp<int>(z.count, 0, AmZoneMemberCount);
}

// The first member position holding the AM channel; -1 when it is no member.
int FirstMemberPosition(const AMZoneDatas& z, int16_t channel) {
    const int members = MemberCount(z);
    for (int p = 0; p < members; ++p)
        if (z.CH_Index[p] == channel) return p;
    return -1;
}

} // namespace

void SetCommDataByAMZone(Codeplug& cp, CodecState& st) {
    try {
        for (int i = 0; i < cp.AMZoneDatas.size(); ++i) {
            AMZoneDatas& z = cp.AMZoneDatas[i];
            if (z.count == 0) z.Valid = 0;
            if (z.Valid == 1) SetBitmapBit(st.CommData, AMZoneBitmap, i);
            if (z.Valid < 1) continue;

            const uint32_t a = AMZoneRecordAddress(i);
            SetUnicodeStrToCommData(st.CommData, a, z.ZoneName.text(), NameBytes);
            const int members = MemberCount(z);
            for (int k = 0; k < AmZoneMemberCount; ++k)
                SetU16(st.CommData, MemberAddress(i, k), k < members ? z.CH_Index[k] : 0xFFFF);

            const int current = FirstMemberPosition(z, z.CurWorkCH);
            SetU16(st.CommData, AMZonePositionAddress(i),
                   current >= 0 ? current : AMZoneNoPosition);

            const uint32_t scan = AMZoneScanMapAddress(i);
            st.CommData.fill(scan, ScanMapBytes, 0);
            for (const int16_t channel : z.CH_Scan) {
                if (channel < 0) continue;
                const int p = FirstMemberPosition(z, channel);
                if (p >= 0) SetBitmapBit(st.CommData, scan, p);
            }

            // Marked whatever the automatic test chose.
            MarkChanged(st, scan, ScanMapBytes);
            MarkChanged(st, AMZonePositionAddress(i), 2);
            MarkChanged(st, a, AMZoneRecordBytes);
        }
        if (IsMarkChanged(st, st.AutoTestFlags[TestZones]))
            MarkChanged(st, AMZoneBitmap, AMZoneBitmapMarkBytes);
    } catch (const CodecError&) {
        FailEncode(st, u"SetCommDataByZoneError"_s);
    }
}

void GetAMZoneFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode) return;
    int i = 0;
    uint32_t a = 0;
    try {
        for (i = 0; i < cp.AMZoneDatas.size(); ++i) {
            AMZoneDatas& z = cp.AMZoneDatas[i];
            a = AMZoneBitmap;
            z.Valid = GetBitmapBit(st.CommData, AMZoneBitmap, i) &&
                      !IsErased(st.CommData, AMZoneRecordAddress(i), AMZoneRecordBytes);
            // A zone not in use keeps everything else.
            if (z.Valid <= 0) continue;

            a = AMZoneRecordAddress(i);
            z.ZoneName.set(CutNull(GetUnicodeStrFromCommData(st.CommData, a, NameBytes)));
            // A used zone without members stays in use.
            z.count = 0;
            for (int k = 0; k < AmZoneMemberCount; ++k) {
                a = MemberAddress(i, k);
                const uint16_t channel = GetU16(st.CommData, a);
                if (channel >= AMZoneMemberEnd) break;
                z.CH_Index[k] = int16_t(channel);
                ++z.count;
            }

            // A position that names no member (32 is stored for that) falls back to the
            // first member, as for the zones; without members to 0.
            a = AMZonePositionAddress(i);
            const uint16_t position = GetU16(st.CommData, a);
            int current = 0;
            if (position < z.count)
                current = z.CH_Index[position];
            else if (z.count > 0)
                current = z.CH_Index[0];
            z.CurWorkCH = current < AMZoneMemberEnd ? int16_t(current) : 0;

            // The scanned members, packed in member order with their count as the lists
            // keep them.
            a = AMZoneScanMapAddress(i);
            z.CH_Scan.fill(-1);
            z.count1 = 0;
            for (int k = 0; k < z.count; ++k)
                if (GetBitmapBit(st.CommData, a, k)) z.CH_Scan[z.count1++] = z.CH_Index[k];
        }
    } catch (const CodecError&) {
        FailDecode(st,
                   DecodeErrorText(u"GetAMZoneFromCommData_Error:"_s, i, st.CommData, {{a, 16}}));
    }
}

} // namespace hrx
