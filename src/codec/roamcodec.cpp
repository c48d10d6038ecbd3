/*
 * Encodes and decodes the roaming channels and roaming zones. One field walk serves both
 * directions for a channel, while a zone has separate code for each, since writing covers every
 * member slot and reading stops at the first byte that is no channel. Both encoders clear their
 * bitmap before writing records, so a slot no longer in use keeps no old bit. Both decoders settle
 * the used state before reading a record's fields.
 */
#include "roamcodec.h"

#include "codecstate.h"
#include "imagefields.h"
#include "optionfields.h"
#include "usedrecords.h"

#include "core/records/codeplug.h"

namespace hrx {

namespace {

constexpr uint32_t ChannelNameOffset = 10;
constexpr int ChannelNameBytes = 34;
constexpr uint32_t ZoneNameOffset = 0x40;
constexpr int ZoneNameBytes = 32;
constexpr uint8_t NoMember = 0xFF;
// A member byte of this value or more ends a zone's members.
constexpr uint8_t FirstNonChannel = 250;

// A roaming channel's record, for either direction (optionfields.h); `Channel` is const when
// writing.
template <class Io, class Channel> void walkRoamChannel(Io& io, uint32_t a, Channel& c) {
    // The frequencies take four bytes each, at 0 and 4, and the name runs from byte 10 to 43, so
    // the rest of the 64-byte record is not touched here.
    io.bcdFrequency(a, c.RX_Freq);
    io.bcdFrequency(a + 4, c.TX_Freq);
    io.byte(a + 8, c.CC);
    io.byte(a + 9, c.Slot);
    io.utf16(a + ChannelNameOffset, c.WCName, ChannelNameBytes);
}

} // namespace

void SetCommDataByRoamChannels(const Codeplug& cp, CodecState& st, bool mark) {
    OptionAreaWriter io(st.CommData);
    st.CommData.fill(RoamChannelBitmap, RoamChannelBitmapBytes, 0);
    WriteUsedRecords(st, cp.Wander_Channel, area::RoamChannels, mark,
                     [&](const Wander_Channel& c, uint32_t a) { walkRoamChannel(io, a, c); });
}

void SetCommDataByRoamZones(const Codeplug& cp, CodecState& st, bool mark) {
    OptionAreaWriter io(st.CommData);
    st.CommData.fill(RoamZoneBitmap, RoamZoneBitmapBytes, 0);
    WriteUsedRecords(st, cp.RomaZoneList, area::RoamZones, mark,
                     [&](const Cur_RomaZones& z, uint32_t a) {
                         for (int m = 0; m < int(z.RomaCH_Index.size()); ++m) {
                             // Each slot is written, so members of an earlier, longer zone cannot
                             // survive: with a count of 3, slots 0 to 2 hold channels and the
                             // others 0xFF, where the decoder stops.
                             if (m < z.RomaCH_Count)
                                 io.byte(a + uint32_t(m), z.RomaCH_Index[m]);
                             else
                                 io.byte(a + uint32_t(m), NoMember);
                         }
                         io.utf16(a + ZoneNameOffset, z.Name, ZoneNameBytes);
                         io.zero(a + 0x60);
                         io.zero(a + 0x61);
                     });
}

void GetRoamChannelsFromCommData(Codeplug& cp, const CodecState& st) {
    OptionAreaReader io(st.CommData);
    for (int k = 0; k < cp.Wander_Channel.size(); ++k) {
        Wander_Channel& c = cp.Wander_Channel[k];
        c.Valid = ReadsAsUsed(st.CommData, area::RoamChannels, k);
        if (c.Valid == 1) walkRoamChannel(io, area::RoamChannels.recordAddress(k), c);
    }
}

void GetRoamZonesFromCommData(Codeplug& cp, const CodecState& st) {
    OptionAreaReader io(st.CommData);
    for (int k = 0; k < cp.RomaZoneList.size(); ++k) {
        Cur_RomaZones& z = cp.RomaZoneList[k];
        // Set before the in-use test, so unused slots are numbered too, from 1 for slot 0.
        z.ID = int16_t(k + 1);
        z.Valid = ReadsAsUsed(st.CommData, area::RoamZones, k);
        if (z.Valid != 1) continue;
        const uint32_t a = area::RoamZones.recordAddress(k);
        // The slots after the first non-channel byte keep their old values; the count
        // bounds what is used.
        int count = 0;
        for (int m = 0; m < int(z.RomaCH_Index.size()); ++m) {
            const uint8_t b = io.at(a + uint32_t(m));
            // Positions 0 to 249 cover the 250 channel slots. Bytes 05 0C FF 07 give a count of 2,
            // and the 07 is never reached.
            if (b >= FirstNonChannel) break;
            z.RomaCH_Index[m] = b;
            ++count;
        }
        z.RomaCH_Count = int16_t(count);
        io.utf16(a + ZoneNameOffset, z.Name, ZoneNameBytes);
    }
}

} // namespace hrx
