#include "zonecodec.h"

#include "codecerror.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/lists/defaultnames.h"
#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int NameBytes = 34;
// A 16-character name fills the first 32 bytes of its field; only those are marked.
constexpr int NameMarkBytes = 32;

uint32_t MemberAddress(int zone, int k) {
    return ZoneMemberListAddress(zone) + 2 * uint32_t(k);
}
uint32_t PositionAddressA(int zone) {
    return ZonePositionsA + 2 * uint32_t(zone);
}
uint32_t PositionAddressB(int zone) {
    return ZonePositionsB + 2 * uint32_t(zone);
}

// The number of counted members, kept within the array (a zone not in use may hold any
// count).
int MemberCount(const zones& z) {
    return std::clamp<int>(z.CH_Count, 0, ZoneMemberCount);
}

// The last member position holding the channel; -1 when it is no member.
int LastMemberPosition(const zones& z, int16_t channel) {
    for (int k = MemberCount(z) - 1; k >= 0; --k)
        if (z.CH_Index[k] == channel) return k;
    return -1;
}

// The work channel a stored member position names. A position that names no member (at or
// beyond the count) falls back to the first member, as the encoder stores an unknown work
// channel; without members, and for anything that is no channel, 0.
int16_t WorkChannelAt(const zones& z, uint16_t position) {
    const int members = MemberCount(z);
    int channel = 0;
    if (position < members)
        channel = z.CH_Index[position];
    else if (members > 0)
        channel = z.CH_Index[0];
    return channel >= 0 && channel < ZoneMemberEnd ? int16_t(channel) : 0;
}

} // namespace

void SetCommDataByZone(Codeplug& cp, CodecState& st) {
    try {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestZones]);
        for (int i = 0; i < cp.zones.size(); ++i) {
            zones& z = cp.zones[i];
            if (z.CH_Count == 0) z.Valid = 0;
            if (z.Valid == 1) SetBitmapBit(st.CommData, ZoneBitmap, i);
            if (z.hide == 1) SetBitmapBit(st.CommData, ZoneHideBitmap, i);

            int positionA = 0;
            int positionB = 0;
            if (z.Valid > 0) {
                if (z.CH_Count > ZoneMemberCount) throw CodecError("zone member count above 250");
                SetUnicodeStrToCommData(st.CommData, ZoneNameAddress(i), z.ZoneName.text(),
                                        NameBytes);
                for (int k = 0; k < ZoneMemberEntries; ++k) {
                    if (k >= z.CH_Count) {
                        SetU16(st.CommData, MemberAddress(i, k), 0xFFFF);
                        continue;
                    }
                    const int16_t channel = z.CH_Index[k];
                    SetU16(st.CommData, MemberAddress(i, k), channel);
                    // The last matching position wins.
                    if (channel == z.CurWorkCH) positionA = k;
                    if (channel == z.CurWorkCH_Sub) positionB = k;
                }
                if (mark) {
                    MarkChanged(st, ZoneNameAddress(i), NameMarkBytes);
                    MarkChanged(st, ZoneMemberListAddress(i), ZoneMemberListBytes);
                }
            }
            SetU16(st.CommData, PositionAddressA(i), positionA);
            SetU16(st.CommData, PositionAddressB(i), positionB);

            // Channel 0 is a channel like any other: only negative entries are free.
            const uint32_t roam = ZoneRoamMapAddress(i);
            st.CommData.fill(roam, ZoneRoamMapBytes, 0);
            for (const int16_t channel : z.roam_ch) {
                if (channel < 0) continue;
                const int k = LastMemberPosition(z, channel);
                if (k >= 0) SetBitmapBit(st.CommData, roam, k);
            }
            // Every zone's map goes to the radio, also for zones not in use.
            MarkChanged(st, roam, ZoneRoamMapBytes);
        }
        if (mark) {
            MarkChanged(st, ZoneBitmap, ZoneBitmapBytes);
            MarkChanged(st, ZoneHideBitmap, ZoneBitmapBytes);
            MarkChanged(st, ZonePositionsA, ZonePositionTableBytes);
            MarkChanged(st, ZonePositionsB, ZonePositionTableBytes);
        }
    } catch (const CodecError&) {
        FailEncode(st, u"SetCommDataByZoneError"_s);
    }
}

void GetZoneFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode) return;
    int i = 0;
    int k = 0;
    try {
        for (i = 0; i < cp.zones.size(); ++i) {
            zones& z = cp.zones[i];
            k = 0;
            z.Valid = GetBitmapBit(st.CommData, ZoneBitmap, i);
            z.hide = GetBitmapBit(st.CommData, ZoneHideBitmap, i);
            if (z.Valid > 0) {
                z.ZoneName.set(
                    CutNull(GetUnicodeStrFromCommData(st.CommData, ZoneNameAddress(i), NameBytes)));
                z.CH_Count = 0;
                for (k = 0; k < ZoneMemberCount; ++k) {
                    const uint16_t channel = GetU16(st.CommData, MemberAddress(i, k));
                    if (channel >= ZoneMemberEnd) break;
                    z.CH_Index[k] = int16_t(channel);
                    ++z.CH_Count;
                }
                if (z.CH_Count >= 1 && z.ZoneName.isEmpty()) z.ZoneName.set(GetNewZoneName(cp, i));
                if (z.CH_Count == 0) z.Valid = 0;
            }
            z.CurWorkCH = WorkChannelAt(z, GetU16(st.CommData, PositionAddressA(i)));
            z.CurWorkCH_Sub = WorkChannelAt(z, GetU16(st.CommData, PositionAddressB(i)));

            // The roaming members, packed in member order as the lists keep them (count, then
            // the entries, -1 after them); only members on a channel of type 1 with a
            // transmit offset can roam.
            z.count = 0;
            z.roam_ch.fill(-1);
            const int members = MemberCount(z);
            for (k = 0; k < members; ++k) {
                if (!GetBitmapBit(st.CommData, ZoneRoamMapAddress(i), k)) continue;
                const int16_t channel = z.CH_Index[k];
                if (channel < 0 || channel >= cp.ChannelData.size()) continue;
                const ChannelData& c = cp.ChannelData[channel];
                if (c.Type == 1 && c.Dup != 0) z.roam_ch[z.count++] = channel;
            }
        }
    } catch (const CodecError&) {
        const QString text = u"GetZoneFromCommData_Error:"_s + QString::number(i) + u","_s;
        FailDecode(st, DecodeErrorText(text, k, st.CommData,
                                       {{MemberAddress(i, k), 2},
                                        {PositionAddressA(i), 2},
                                        {PositionAddressB(i), 2}}));
    }
}

} // namespace hrx
