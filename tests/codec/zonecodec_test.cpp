/*
 * Checks how zones are spread over the image and gathered again: a used bit, a hide bit, a member
 * list, a name, a work channel position for sides A and B, and a roaming bit map. Encoder tests
 * set up zones with Use() and inspect bytes and marked lines after SetCommDataByZone; decoder
 * tests lay out an image with Put() and inspect the zones after GetZoneFromCommData. Work channels
 * and roaming channels are held as channel numbers in a zone but as member positions in the image,
 * and many cases probe that translation. The last test runs both directions over the full list and
 * spells out which values come back changed.
 */
#include "codec/codecstate.h"
#include "codec/imagefields.h"
#include "codec/zonecodec.h"

#include "codectesthelpers.h"
#include "markedranges.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/textcodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::LinesOfRanges;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;
using Lines = std::vector<uint32_t>;

namespace {

// `count` bytes of one value as image hex ("FF FF FF").
QString RepeatedByte(const char* byte, int count) {
    QStringList bytes;
    for (int k = 0; k < count; ++k)
        bytes << QString::fromLatin1(byte);
    return bytes.join(u' ');
}
// Hex pieces joined by blanks.
QString Hex(std::initializer_list<QString> pieces) {
    // Empty pieces are dropped, as joining them would leave a double blank and spoil the
    // comparison with ImageHex.
    QStringList parts;
    for (const QString& p : pieces)
        if (!p.isEmpty()) parts << p;
    return parts.join(u' ');
}

// The codeplug is allocated once for the suite and shared, so SetUp must undo what a test did to
// it; st_ is new for each test.
class ZoneCodecTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    // Resets channels, zones and both status flags, but not the image or the line maps in st_. A
    // test that calls this again for a further case has to clear those itself if old bytes or
    // marks could mislead it.
    void SetUp() override {
        cp_->ChannelData = {};
        InitZones(*cp_);
        for (zones& z : cp_->zones)
            z.hide = 0;
        st_.CommDataReady = true;
        st_.IsCommDecode = true;
    }
    zones& zone(int i) { return cp_->zones[i]; }
    // Makes zone i used, with its first member as work channel on both sides, so both positions
    // encode as 0 unless the test changes them. Entries of CH_Index past the given members keep
    // their earlier values.
    void Use(int i, const std::vector<int16_t>& members, const QString& name = u"Z"_s) {
        zones& z = zone(i);
        z.Valid = 1;
        z.CH_Count = int16_t(members.size());
        std::copy(members.begin(), members.end(), z.CH_Index.begin());
        z.CurWorkCH = members.empty() ? 0 : members.front();
        z.CurWorkCH_Sub = z.CurWorkCH;
        z.ZoneName.set(name);
    }
    // Gives channel c the settings with which the decoder accepts it into a zone's roaming list.
    // The encoder does not ask for them: its roaming tests get their bits without this call.
    void RoamingChannel(int c) {
        cp_->ChannelData[c].Type = 1;
        cp_->ChannelData[c].Dup = 2;
    }
    // A used zone straight into the image: members, then FFFF.
    void Put(int i, const char* members, uint16_t positionA = 0, uint16_t positionB = 0) {
        // The list is filled with FF before the members go in, so the entry after the last one
        // reads as FFFF and ends it; an empty string leaves a list that ends at once. The name and
        // the hide bit are not touched here.
        SetBitmapBit(st_.CommData, ZoneBitmap, i);
        st_.CommData.fill(area::ZoneMembers.recordAddress(i), ZoneMemberListBytes, 0xFF);
        PutHex(st_.CommData, area::ZoneMembers.recordAddress(i), members);
        SetU16(st_.CommData, ZonePositionsA + 2 * uint32_t(i), positionA);
        SetU16(st_.CommData, ZonePositionsB + 2 * uint32_t(i), positionB);
    }

    static std::unique_ptr<Codeplug> cp_;
    CodecState st_;
};
std::unique_ptr<Codeplug> ZoneCodecTest::cp_;

TEST_F(ZoneCodecTest, EncodesEveryAreaOfAZone) {
    Use(1, {7, 300, 4}, u"Ab"_s);
    zone(1).CurWorkCH = 300;
    zone(1).CurWorkCH_Sub = 4;
    zone(1).hide = 1;
    SetCommDataByZone(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);

    // Zone 1 is bit 1 of the first byte, hence 02.
    EXPECT_EQ(ImageHex(st_.CommData, ZoneBitmap, 2), u"02 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, ZoneHideBitmap, 2), u"02 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3600040, 36),
              Hex({u"41 00 62 00"_s, RepeatedByte("00", 32)}));
    // Zone 1's list starts one 512-byte record after 0x2000000. Three members take 6 bytes, 300
    // being 2C 01, and the 253 unused entries of 2 bytes each are filled with FF.
    EXPECT_EQ(ImageHex(st_.CommData, 0x2000200, 512),
              Hex({u"07 00 2C 01 04 00"_s, RepeatedByte("FF", 2 * 253)}));
    // Positions take 2 bytes per zone, so the first pair belongs to zone 0 and the second to zone
    // 1. Channel 300 is member 1 and channel 4 is member 2.
    EXPECT_EQ(ImageHex(st_.CommData, 0x3500400, 4), u"00 00 01 00"_s) << "side A at position 1";
    EXPECT_EQ(ImageHex(st_.CommData, 0x3500600, 4), u"00 00 02 00"_s) << "side B at position 2";
    EXPECT_EQ(ImageHex(st_.CommData, 0x3600000, 34), RepeatedByte("00", 34))
        << "a zone not in use has no name";

    // The roaming maps of all 250 zones are marked, used or not.
    EXPECT_EQ(MarkedLines(st_.LineMapA), LinesOfRanges({{0x3600040, 32},
                                                        {0x2000200, 512},
                                                        {0x4C00000, 250 * 32},
                                                        {ZoneBitmap, 32},
                                                        {ZoneHideBitmap, 32},
                                                        {ZonePositionsA, 512},
                                                        {ZonePositionsB, 512}}));
}

TEST_F(ZoneCodecTest, WorkChannelPositions) {
    // The last matching position wins; a work channel that is no member stores position 0.
    const struct {
        std::vector<int16_t> members;
        int16_t work;
        const char* stored;
    } cases[] = {
        {{5, 7, 5}, 5, "02 00"},
        {{5, 7, 9}, 9, "02 00"},
        {{5, 7, 9}, 8, "00 00"},
        {{0, 7}, 0, "00 00"},
    };
    for (const auto& c : cases) {
        SetUp();
        Use(0, c.members);
        zone(0).CurWorkCH = c.work;
        // Without this, the 02 00 of one case would still be there for the next, and the case that
        // expects 00 00 could not tell a written zero from a cleared field.
        st_.CommData.clear();
        SetCommDataByZone(*cp_, st_);
        EXPECT_EQ(ImageHex(st_.CommData, ZonePositionsA, 2), QString::fromLatin1(c.stored))
            << "work channel " << c.work;
    }
}

TEST_F(ZoneCodecTest, ZoneWithoutMembersIsWrittenAsNotInUse) {
    Use(4, {});
    zone(4).ZoneName.set(u"Empty"_s);
    SetCommDataByZone(*cp_, st_);
    EXPECT_TRUE(st_.CommDataReady);
    // The encoder changes the codeplug it is given: Use() had set Valid to 1.
    EXPECT_EQ(zone(4).Valid, 0) << "the working list follows";
    EXPECT_EQ(ImageHex(st_.CommData, ZoneBitmap, 1), u"00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, area::ZoneMembers.recordAddress(4), 4), u"00 00 00 00"_s);
    EXPECT_EQ(st_.CommData.allocatedBytes(), 0u) << "nothing but zeros was written";
}

TEST_F(ZoneCodecTest, RoamingMapNamesMemberPositions) {
    Use(2, {10, 0, 12, 13, 14, 15, 16});
    zone(2).roam_ch[0] = 15;  // member position 5
    zone(2).roam_ch[1] = 0;   // channel 0 roams like any other
    zone(2).roam_ch[2] = 99;  // no member
    zone(2).roam_ch[3] = -1;  // free
    zone(2).CH_Index[7] = 99; // beyond the count: no member
    zone(2).count = 3;
    SetCommDataByZone(*cp_, st_);
    // Channel 15 is member 5 and sets bit 5 (20); channel 0 is member 1 and sets bit 1 (02),
    // together 22. Had the 99 at index 7 counted as a member, bit 7 would make it A2.
    EXPECT_EQ(ImageHex(st_.CommData, area::ZoneRoamMaps.recordAddress(2), 4), u"22 00 00 00"_s);
}

TEST_F(ZoneCodecTest, RoamingMapOfARepeatedMemberTakesTheLastPosition) {
    Use(0, {3, 8, 3});
    zone(0).roam_ch[0] = 3;
    SetCommDataByZone(*cp_, st_);
    // Channel 3 is member 0 and member 2; the last match wins as it does for work channels, so bit
    // 2 is set, which is 04.
    EXPECT_EQ(ImageHex(st_.CommData, area::ZoneRoamMaps.recordAddress(0), 1), u"04"_s);
}

TEST_F(ZoneCodecTest, EncoderFailureStopsBeforeLaterZonesAndClosingMarks) {
    const struct {
        const char* what;
        void (*spoil)(zones&);
    } cases[] = {
        {"count above 250", [](zones& z) { z.CH_Count = 251; }},
        {"member that does not fit", [](zones& z) { z.CH_Index[1] = -1; }},
    };
    for (const auto& c : cases) {
        SetUp();
        // SetUp keeps the image and the marks, and what an earlier case left there could be
        // mistaken for output of this one.
        st_.CommData.clear();
        st_.LineMapA.clear();
        Use(0, {1, 2});
        Use(1, {3, 4});
        Use(2, {5, 6});
        c.spoil(zone(1));
        ReportRecorder rec;
        SetCommDataByZone(*cp_, st_);
        EXPECT_FALSE(st_.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByZoneError"_s}) << c.what;
        // Zone 2 is in use and its list would begin with 05 00 had the encoder gone on past the
        // failure in zone 1.
        EXPECT_EQ(ImageHex(st_.CommData, area::ZoneMembers.recordAddress(2), 2), u"00 00"_s)
            << c.what;
        // Marks are kept by 16-byte line, so an address divided by 16 gives its line number. The
        // used bitmap is marked after the zones, and a failure must leave it unmarked.
        const Lines marked = MarkedLines(st_.LineMapA);
        EXPECT_TRUE(std::find(marked.begin(), marked.end(), ZoneBitmap / 16) == marked.end())
            << c.what;
    }
}

TEST_F(ZoneCodecTest, AutomaticTestMarksOnlyTheRoamingMapsWhenZonesAreLeftOut) {
    st_.NormalMarking = false;
    st_.AutoTestOpen = true;
    st_.AutoTestFlags[TestZones] = 0;
    Use(0, {1});
    SetCommDataByZone(*cp_, st_);
    EXPECT_TRUE(MarkedLines(st_.LineMapA).empty());
    // The roaming maps are marked whatever the zone flag says, for all 250 zones at 32 bytes each,
    // though just zone 0 is in use.
    EXPECT_EQ(MarkedLines(st_.TestLineMap), LinesOf(0x4C00000, 250 * 32));
}

TEST_F(ZoneCodecTest, DecodesMembersNameAndFlags) {
    Put(3, "07 00 2C 01 04 00", 1, 2);
    SetUnicodeStrToCommData(st_.CommData, area::ZoneNames.recordAddress(3), u"Nord"_s, 34);
    SetBitmapBit(st_.CommData, ZoneHideBitmap, 3);
    zone(3).CH_Index[3] = 55; // beyond the new count: left alone
    GetZoneFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    const zones& z = zone(3);
    EXPECT_EQ(z.Valid, 1);
    EXPECT_EQ(z.hide, 1);
    EXPECT_EQ(z.CH_Count, 3);
    EXPECT_EQ(z.CH_Index[0], 7);
    EXPECT_EQ(z.CH_Index[1], 300);
    EXPECT_EQ(z.CH_Index[2], 4);
    EXPECT_EQ(z.CH_Index[3], 55);
    EXPECT_EQ(z.CurWorkCH, 300);
    // The stored positions 1 and 2 are turned back into the channels at those places in the list,
    // 300 and 4.
    EXPECT_EQ(z.CurWorkCH_Sub, 4);
    EXPECT_EQ(z.ZoneName.text(), u"Nord"_s);
    EXPECT_EQ(z.ID, 4);
}

TEST_F(ZoneCodecTest, MemberEntryOf4000OrMoreEndsTheList) {
    Put(0, "9F 0F A0 0F 01 00"); // 3999, then 4000
    GetZoneFromCommData(*cp_, st_);
    // The 1 after the 4000 would be a valid channel, but the list has already ended there.
    EXPECT_EQ(zone(0).CH_Count, 1);
    EXPECT_EQ(zone(0).CH_Index[0], 3999);
}

TEST_F(ZoneCodecTest, StoredPositionsAtOrBeyondTheCountNameNoMember) {
    // Such a position falls back to the first member, as the encoder stores a work channel
    // that is no member; without members the work channel is 0.
    const struct {
        const char* members;
        uint16_t position;
        int16_t work;
    } cases[] = {
        {"0A 00 0B 00 0C 00", 0, 10},      {"0A 00 0B 00 0C 00", 2, 12},
        {"0A 00 0B 00 0C 00", 3, 10},      {"0A 00 0B 00 0C 00", 35, 10},
        {"0A 00 0B 00 0C 00", 0xFFFF, 10}, {"", 7, 0},
    };
    // In a list of three, position 2 is the last that names a member; 3 equals the count and
    // already falls back to channel 10, as does the FFFF of erased memory.
    for (const auto& c : cases) {
        SetUp();
        st_.CommData.clear();
        Put(0, c.members, c.position, c.position);
        GetZoneFromCommData(*cp_, st_);
        EXPECT_EQ(zone(0).CurWorkCH, c.work) << c.members << " at " << c.position;
        EXPECT_EQ(zone(0).CurWorkCH_Sub, c.work) << c.members << " at " << c.position;
    }
}

TEST_F(ZoneCodecTest, UsedBitWithoutMembersReadsAsNotInUse) {
    // The used bit is set, but the first entry is FFFF, so the zone decodes with a count of 0 and
    // goes out of use.
    Put(5, "");
    GetZoneFromCommData(*cp_, st_);
    EXPECT_EQ(zone(5).Valid, 0);
    EXPECT_EQ(zone(5).CH_Count, 0);
}

TEST_F(ZoneCodecTest, EmptyNameOfAZoneWithMembersGetsTheDefaultName) {
    Put(0, "01 00");
    Put(1, "02 00");
    // A name of blanks counts as empty, just like the zeros zone 0 has for its name.
    SetUnicodeStrToCommData(st_.CommData, area::ZoneNames.recordAddress(1), u"    "_s, 34);
    GetZoneFromCommData(*cp_, st_);
    EXPECT_EQ(zone(0).ZoneName.text(), u"Zone 1"_s);
    // The number is the first one free, not the zone's index plus one: zone 0 has just taken "Zone
    // 1". In the round trip below, zone 2 gets "Zone 1" because no zone decoded before it has that
    // name.
    EXPECT_EQ(zone(1).ZoneName.text(), u"Zone 2"_s) << "unique among the zones decoded";
}

TEST_F(ZoneCodecTest, RoamingMembersAreReadBackPackedWhenTheirChannelCanRoam) {
    Put(0, "0A 00 00 00 0C 00 0D 00 0E 00 0F 00");                      // 10, 0, 12, 13, 14, 15
    PutHex(st_.CommData, area::ZoneRoamMaps.recordAddress(0), "3F 01"); // positions 0-5, and 8
    // Channel 10 is left as it was, so it is dropped although bit 0 names it. Of the six members
    // marked, channels 0, 12 and 15 remain and move up to the front of roam_ch.
    for (int c : {0, 12, 15})
        RoamingChannel(c);
    cp_->ChannelData[13].Type = 1; // no offset: cannot roam
    cp_->ChannelData[14].Dup = 1;  // not type 1: cannot roam
    RoamingChannel(99);
    zone(0).CH_Index[8] = 99; // position 8 lies beyond the count
    GetZoneFromCommData(*cp_, st_);
    const zones& z = zone(0);
    EXPECT_EQ(z.count, 3);
    EXPECT_EQ(z.roam_ch[0], 0) << "channel 0 is kept";
    EXPECT_EQ(z.roam_ch[1], 12);
    EXPECT_EQ(z.roam_ch[2], 15);
    EXPECT_TRUE(
        std::all_of(z.roam_ch.begin() + 3, z.roam_ch.end(), [](int16_t v) { return v == -1; }));
}

TEST_F(ZoneCodecTest, ErasedImageGivesNoZones) {
    // FF sets the used bits of all zones, so it is the member lists, ending at their first entry,
    // that show them to be empty. The 64 bytes take in the hide bitmap too, which is why hide
    // comes back as 1 below.
    st_.CommData.fill(ZoneBitmap, 64, 0xFF);
    st_.CommData.fill(0x2000000, 250 * 512, 0xFF);
    st_.CommData.fill(0x3600000, 250 * 64, 0xFF);
    st_.CommData.fill(ZonePositionsA, 1024, 0xFF);
    st_.CommData.fill(0x4C00000, 250 * 32, 0xFF);
    // With channel 0 able to roam, an erased map wrongly applied to an empty zone could show up in
    // count.
    RoamingChannel(0);
    ReportRecorder rec;
    GetZoneFromCommData(*cp_, st_);
    EXPECT_TRUE(st_.IsCommDecode);
    EXPECT_TRUE(rec.messages.isEmpty());
    for (const zones& z : cp_->zones) {
        ASSERT_EQ(z.Valid, 0);
        ASSERT_EQ(z.CH_Count, 0);
        ASSERT_EQ(z.CurWorkCH, 0);
        ASSERT_EQ(z.count, 0);
        ASSERT_EQ(z.hide, 1);
    }
}

TEST_F(ZoneCodecTest, DecoderDoesNothingAfterAnEarlierFailure) {
    Put(0, "01 00");
    // The flag stands for a decoder that failed earlier; zone 0 must then stay unused although the
    // image holds it.
    st_.IsCommDecode = false;
    GetZoneFromCommData(*cp_, st_);
    EXPECT_EQ(zone(0).Valid, 0);
}

TEST_F(ZoneCodecTest, FullListSurvivesARoundTrip) {
    for (int c = 0; c < ChannelCount; c += 3)
        RoamingChannel(c);
    for (int i = 0; i < cp_->zones.size(); ++i) {
        zones& z = zone(i);
        z.Valid = 1;
        // Zone 0 gets a full list; the others hold one to nine members.
        z.CH_Count = int16_t(i == 0 ? ZoneMemberCount : 1 + i % 9);
        for (int k = 0; k < z.CH_Count; ++k)
            z.CH_Index[k] = int16_t((i * 16 + k * 7) % ChannelCount);
        z.CurWorkCH = z.CH_Index[z.CH_Count - 1];
        z.CurWorkCH_Sub = z.CH_Index[z.CH_Count / 2];
        z.ZoneName.set(i % 2 ? u"区域 %1 北方"_s.arg(i) : u"Zone %1 Latin-ABCD"_s.arg(i));
        z.hide = uint8_t(i % 3 == 0);
        // Taking even positions alone leaves some members out although their channel can roam, so
        // the bit map, and not the channel, has to decide. Zone 0 takes channels 0, 42 and 84 at
        // positions 0, 6 and 12, but not channel 21 at position 3.
        for (int k = 0; k < z.CH_Count; ++k)
            if (z.CH_Index[k] % 3 == 0 && k % 2 == 0) z.roam_ch[z.count++] = z.CH_Index[k];
    }
    ASSERT_EQ(zone(0).roam_ch[0], 0) << "zone 0 roams on channel 0";

    // Values the image does not carry as they are, and how they come back.
    const struct {
        int zone;
        const char* why;
        void (*source)(zones&);
        void (*expected)(zones&);
    } normalised[] = {
        {1, "a work channel that is no member comes back as the first member",
         [](zones& z) { z.CurWorkCH = 3999; }, [](zones& z) { z.CurWorkCH = z.CH_Index[0]; }},
        {2, "an empty name of a zone with members comes back as its default name",
         [](zones& z) { z.ZoneName.clear(); }, [](zones& z) { z.ZoneName.set(u"Zone 1"_s); }},
        {6, "roaming members come back in member order",
         [](zones& z) { std::swap(z.roam_ch[0], z.roam_ch[1]); },
         [](zones& z) { std::swap(z.roam_ch[0], z.roam_ch[1]); }},
        {4, "a roaming entry whose channel cannot roam is dropped",
         [](zones& z) { z.roam_ch[z.count++] = z.CH_Index[1]; },
         [](zones& z) { z.roam_ch[--z.count] = -1; }},
        {5, "a hide value other than 1 comes back as 0", [](zones& z) { z.hide = 2; },
         [](zones& z) { z.hide = 0; }},
        {7,
         "a zone without members goes out of use: it keeps what the working list held "
         "(the defaults here) and its work channels come back as 0",
         [](zones& z) { z.CH_Count = 0; },
         [](zones& z) {
             // The ID survives because the image does not supply it for an unused zone, and hide
             // because its bit is read whether or not a zone is in use. The other fields return to
             // the state a reset list has.
             const zones old = z;
             z = zones{};
             z.ID = old.ID;
             z.hide = old.hide;
             z.CH_Index.fill(-1);
             z.roam_ch.fill(-1);
             z.ZoneName.clear();
         }},
    };
    for (const auto& n : normalised)
        n.source(zone(n.zone));
    // Guards the cases above: zone 6 needs two roaming entries, channels 96 and 138, for the swap
    // to mean anything, and member 1 of zone 4, channel 71, must be one that cannot roam.
    ASSERT_EQ(zone(6).count, 2);
    ASSERT_NE(zone(4).CH_Index[1] % 3, 0);

    SetCommDataByZone(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    // Has to be copied before InitZones wipes the zones that were encoded.
    auto expected = std::make_unique<FixedList<zones, 250>>(cp_->zones);
    for (const auto& n : normalised)
        n.expected((*expected)[n.zone]);

    // Resets the zones but leaves ChannelData alone, since the decoder consults it to decide which
    // roaming entries to keep.
    InitZones(*cp_);
    GetZoneFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    for (int i = 0; i < cp_->zones.size(); ++i) {
        zones got = zone(i);
        zones want = (*expected)[i];
        // Names compare by their value.
        EXPECT_EQ(got.ZoneName.text(), want.ZoneName.text()) << "zone " << i;
        // Levels the names, already compared as text, so that the comparison of whole records does
        // not depend on how a name is stored.
        got.ZoneName = want.ZoneName;
        EXPECT_TRUE(got == want) << "zone " << i;
    }
}

} // namespace
