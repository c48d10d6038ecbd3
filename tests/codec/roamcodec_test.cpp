/*
 * Tests how roaming channels and zones are stored as fixed slots plus a bitmap of those in use.
 * The helpers fill records of the shared codeplug, the encoders write them to the image, and the
 * tests check exact bytes before clearing a record and decoding it again. The base fixture clears
 * the records and supplies a new codec state before each test. A value that does not fit makes the
 * encoders throw CodecError, and their last argument decides whether written slots are marked.
 */
#include "codec/codecerror.h"
#include "codec/roamcodec.h"

#include "codectesthelpers.h"
#include "optionfixture.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using Lines = std::vector<uint32_t>;

namespace {

class RoamCodec : public hrx::test::OptionFixture {
protected:
    // Returns the record so that a test can replace single values, such as the name. CC 1 and Slot
    // 2 differ so that swapped bytes would be noticed.
    static Wander_Channel& channel(int k, double rx, double tx) {
        Wander_Channel& c = cp().Wander_Channel[k];
        c.Valid = 1;
        c.RX_Freq = rx;
        c.TX_Freq = tx;
        c.CC = 1;
        c.Slot = 2;
        c.WCName.set(u"Roam %1"_s.arg(k));
        return c;
    }
    static Cur_RomaZones& zone(int k, std::initializer_list<int16_t> members) {
        Cur_RomaZones& z = cp().RomaZoneList[k];
        z.Valid = 1;
        z.Name.set(u"RZ %1"_s.arg(k));
        // The count comes from the list, and only that many member entries are overwritten;
        // entries beyond it keep what they held.
        z.RomaCH_Count = int16_t(members.size());
        int m = 0;
        for (int16_t v : members)
            z.RomaCH_Index[m++] = v;
        return z;
    }
};

TEST_F(RoamCodec, ChannelSlotsAndBitmap) {
    channel(9, 438.5, 430.0125).WCName.set(u"中继台A"_s);
    channel(249, 145.6, 145.0);
    SetCommDataByRoamChannels(cp(), st(), true);

    EXPECT_EQ(ImageHex(st().CommData, RoamChannelBitmap, 2), u"00 02"_s) << "channel 9";
    // Channel 249 is bit 1 of byte 31, since 249 = 31 * 8 + 1, and byte 31 lies at offset 0x1F of
    // the bitmap.
    EXPECT_EQ(ImageHex(st().CommData, 0x208401F, 1), u"02"_s) << "channel 249";
    const uint32_t a = area::RoamChannels.recordAddress(9);
    EXPECT_EQ(a, 0x2080240u);
    // Frequencies are eight decimal digits in units of 10 Hz: 438.5 is 43850000 and 430.0125 is
    // 43001250. The last two bytes are CC and Slot.
    EXPECT_EQ(ImageHex(st().CommData, a, 10), u"43 85 00 00 43 00 12 50 01 02"_s);
    // The name is UTF-16 with the low byte first: 中 is U+4E2D, stored as 2D 4E. Zeros follow the
    // last character.
    EXPECT_EQ(ImageHex(st().CommData, a + 10, 10), u"2D 4E E7 7E F0 53 41 00 00 00"_s);
    EXPECT_EQ(area::RoamChannels.recordAddress(249), 0x2083E40u);
    EXPECT_EQ(ImageHex(st().CommData, area::RoamChannels.recordAddress(249), 4), u"14 56 00 00"_s);

    // Needs no sorting, because slot 9 lies below slot 249 and its lines come first.
    Lines expected = LinesOf(a, 64);
    for (uint32_t l : LinesOf(0x2083E40, 64))
        expected.push_back(l);
    EXPECT_EQ(MarkedLines(st().LineMapA), expected) << "each slot written, not the bitmap";

    // Read back into other content: unused channels keep theirs.
    cp().Wander_Channel[9] = {};
    Wander_Channel& unused = cp().Wander_Channel[10];
    unused.Valid = 1;
    unused.CC = 7;
    GetRoamChannelsFromCommData(cp(), st());
    const Wander_Channel& c = cp().Wander_Channel[9];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.RX_Freq, 438.5);
    EXPECT_EQ(c.TX_Freq, 430.0125);
    EXPECT_EQ(c.CC, 1);
    EXPECT_EQ(c.Slot, 2);
    EXPECT_EQ(c.WCName.text(), u"中继台A"_s);
    EXPECT_EQ(unused.Valid, 0);
    EXPECT_EQ(unused.CC, 7);
}

TEST_F(RoamCodec, WritesOnlyWhatIsInUse) {
    // Stale bits are planted in both bitmaps to show that the encoders clear them and do not
    // merely add their own.
    PutHex(st().CommData, RoamChannelBitmap, "FF FF FF FF");
    PutHex(st().CommData, RoamZoneBitmap, "FF FF");
    cp().Wander_Channel[3].RX_Freq = 440.0; // not in use
    cp().RomaZoneList[1].RomaCH_Count = 2;  // not in use
    channel(0, 430.0, 430.0);
    zone(63, {});
    SetCommDataByRoamChannels(cp(), st(), false);
    SetCommDataByRoamZones(cp(), st(), false);
    EXPECT_EQ(ImageHex(st().CommData, RoamChannelBitmap, 4), u"01 00 00 00"_s)
        << "the bitmap is cleared before";
    // Zone 63 is the top bit of the eighth byte, hence 80 at the end.
    EXPECT_EQ(ImageHex(st().CommData, RoamZoneBitmap, 8), u"00 00 00 00 00 00 00 80"_s);
    EXPECT_EQ(ImageHex(st().CommData, area::RoamChannels.recordAddress(3), 4), u"00 00 00 00"_s);
    EXPECT_EQ(ImageHex(st().CommData, area::RoamZones.recordAddress(1), 2), u"00 00"_s);
    EXPECT_EQ(ImageHex(st().CommData, area::RoamZones.recordAddress(63), 64),
              u"FF "_s.repeated(63) + u"FF"_s)
        << "a zone without members";
    EXPECT_TRUE(MarkedLines(st().LineMapA).empty()) << "nothing marked without `mark`";
}

TEST_F(RoamCodec, ZoneSlot) {
    zone(2, {0, 5, 7}).Name.set(u"ABCDEFGHIJKLMNOP"_s);
    // Marker bytes just behind the name show where the encoder stops writing within the 128-byte
    // slot.
    PutHex(st().CommData, area::RoamZones.recordAddress(2) + 0x60, "AA AA AA AA");
    SetCommDataByRoamZones(cp(), st(), true);

    const uint32_t a = area::RoamZones.recordAddress(2);
    EXPECT_EQ(a, 0x2085100u);
    // Each member takes one byte, and the 61 entries left of the 64 are filled with FF.
    EXPECT_EQ(ImageHex(st().CommData, a, 64), u"00 05 07"_s + u" FF"_s.repeated(61));
    // Offset 0x5E is the sixteenth and last character of the name, P, stored as 50 00.
    EXPECT_EQ(ImageHex(st().CommData, a + 0x5E, 6), u"50 00 00 00 AA AA"_s)
        << "the name fills 32 bytes; +0x60, +0x61 are 0, the rest is not written";
    EXPECT_EQ(ImageHex(st().CommData, RoamZoneBitmap, 1), u"04"_s);
    // All 128 bytes of the slot are marked, including the tail that the encoder leaves untouched.
    EXPECT_EQ(MarkedLines(st().LineMapA), LinesOf(a, 128));
    EXPECT_EQ(area::RoamZones.recordAddress(63), 0x2086F80u);

    cp().RomaZoneList[2] = {};
    GetRoamZonesFromCommData(cp(), st());
    const Cur_RomaZones& z = cp().RomaZoneList[2];
    EXPECT_EQ(z.Valid, 1);
    EXPECT_EQ(z.RomaCH_Count, 3);
    EXPECT_EQ(z.RomaCH_Index[0], 0);
    EXPECT_EQ(z.RomaCH_Index[1], 5);
    EXPECT_EQ(z.RomaCH_Index[2], 7);
    EXPECT_EQ(z.Name.text(), u"ABCDEFGHIJKLMNOP"_s) << "a name without terminator reads whole";
    for (int k = 0; k < cp().RomaZoneList.size(); ++k)
        ASSERT_EQ(cp().RomaZoneList[k].ID, k + 1) << "every zone, in use or not";
}

TEST_F(RoamCodec, ZoneMembersEndAtTheFirstNonChannelByte) {
    struct Case {
        const char* members;
        int16_t count;
    };
    // Bytes up to F9 (249) are channel indexes, and a repeated one counts again. FA, FB and FF end
    // the list. The last case has no end byte, so all 64 zeros are read as channel 0.
    for (const Case& c :
         {Case{"FF 01 02", 0}, Case{"00 01 FA 03", 2}, Case{"F9 F9 FB", 2}, Case{"00 00 00", 64}}) {
        Cur_RomaZones& z = cp().RomaZoneList[5];
        z = {};
        // The value -7 cannot come from a member byte, so finding it afterwards proves that the
        // decoder left the entry alone.
        for (auto& m : z.RomaCH_Index)
            m = -7;
        st().CommData.fill(area::RoamZones.recordAddress(5), 64, 0);
        PutHex(st().CommData, area::RoamZones.recordAddress(5), c.members);
        PutHex(st().CommData, RoamZoneBitmap, "20");
        GetRoamZonesFromCommData(cp(), st());
        EXPECT_EQ(z.RomaCH_Count, c.count) << c.members;
        // A full zone has no entry after its last member, so there is nothing to check at index
        // 64.
        if (c.count < 64) {
            EXPECT_EQ(z.RomaCH_Index[c.count], -7) << "slots after keep theirs";
        }
    }
}

TEST_F(RoamCodec, ErasedFrequenciesReadAsZero) {
    cp().Wander_Channel[0].RX_Freq = 123.0;
    st().CommData.fill(area::RoamChannels.recordAddress(0), 64, 0xFF);
    // Only TX gets a bad digit, the A in 0A; RX stays all FF. Both must read as 0 without an
    // exception, while CC is taken as the plain byte FF, 255.
    PutHex(st().CommData, area::RoamChannels.recordAddress(0) + 4, "43 0A 00 00");
    PutHex(st().CommData, area::RoamChannels.recordAddress(0) + 10, "41 00 00 00");
    PutHex(st().CommData, RoamChannelBitmap, "01");
    ASSERT_NO_THROW(GetRoamChannelsFromCommData(cp(), st()));
    EXPECT_EQ(cp().Wander_Channel[0].RX_Freq, 0.0);
    EXPECT_EQ(cp().Wander_Channel[0].TX_Freq, 0.0) << "one digit above 9";
    EXPECT_EQ(cp().Wander_Channel[0].CC, 255);
    EXPECT_EQ(cp().Wander_Channel[0].WCName.text(), u"A"_s);
}

TEST_F(RoamCodec, ValuesThatDoNotFitFail) {
    // A member has to fit one byte, so 256 and -1 are both refused, while 249, the last channel,
    // is accepted.
    zone(0, {256});
    EXPECT_THROW(SetCommDataByRoamZones(cp(), st(), true), CodecError);
    zone(0, {-1});
    EXPECT_THROW(SetCommDataByRoamZones(cp(), st(), true), CodecError);
    zone(0, {249});
    EXPECT_NO_THROW(SetCommDataByRoamZones(cp(), st(), true));

    // 1000 MHz would be 100000000 in units of 10 Hz, which is nine digits. The second call puts
    // the bad value in TX, so both frequencies are covered.
    channel(4, 1000.0, 430.0);
    EXPECT_THROW(SetCommDataByRoamChannels(cp(), st(), true), CodecError)
        << "more than eight digits";
    channel(4, 430.0, -1.0);
    EXPECT_THROW(SetCommDataByRoamChannels(cp(), st(), true), CodecError);
}

} // namespace
