/*
 * Checks the encoder and decoder that carry AM zones between the working list in a Codeplug and
 * the radio image in CodecState. Encoder tests fill list entries with Use, call
 * SetCommDataByAMZone and compare image bytes, marked lines and the ready flag. Decoder tests lay
 * raw bytes down with Put, call GetAMZoneFromCommData and look at the list, and the last test
 * joins both directions through one image. A zone is spread over a bitmap bit, a 128-byte record,
 * a 2-byte position and a 4-byte scan map, which the helpers and checks have to keep in step.
 */
#include "codec/amzonecodec.h"
#include "codec/codecstate.h"
#include "codec/imagefields.h"

#include "codectesthelpers.h"
#include "markedranges.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/textcodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

class AMZoneCodecTest : public ::testing::Test {
protected:
    // The Codeplug outlives a single test, so changes to its list are still there when the next
    // test begins; SetUp is what separates them. CodecState is an ordinary member and starts fresh
    // with each test.
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    // Some tests also call this halfway through: it resets the zone list and both status flags but
    // leaves st_.CommData alone. An encoded image can therefore still be decoded afterwards, and a
    // test that wants an empty image must clear it itself.
    void SetUp() override {
        InitZones(*cp_);
        // The round trip uses count1 as the next free index into CH_Scan, so it has to start at 0.
        for (AMZoneDatas& z : cp_->AMZoneDatas)
            z.count1 = 0;
        // The encoder signals failure by dropping CommDataReady, and the decoder does nothing when
        // IsCommDecode is already false, so both must start true.
        st_.CommDataReady = true;
        st_.IsCommDecode = true;
    }
    AMZoneDatas& zone(int i) { return cp_->AMZoneDatas[i]; }
    // Makes a list entry used, with the first member as current channel, or 0 without members.
    // CH_Scan and count1 stay as they were. The copy checks no bound, so members must not
    // outnumber the entries of CH_Index.
    void Use(int i, const std::vector<int16_t>& members, const QString& name = u"Air"_s) {
        AMZoneDatas& z = zone(i);
        z.Valid = 1;
        z.count = int16_t(members.size());
        std::copy(members.begin(), members.end(), z.CH_Index.begin());
        z.CurWorkCH = members.empty() ? 0 : members.front();
        z.ZoneName.set(name);
    }
    // A used zone straight into the image: members, then FFFF.
    void Put(int i, const char* members, uint16_t position = 0, const char* scan = "00") {
        SetBitmapBit(st_.CommData, AMZoneBitmap, i);
        // 32 entries of 2 bytes make the 64 bytes. The decoder ends the list at an entry of 256 or
        // more, so the FF bytes left behind the given members close it.
        st_.CommData.fill(area::AmZones.recordAddress(i) + AMZoneMemberOffset, 64, 0xFF);
        PutHex(st_.CommData, area::AmZones.recordAddress(i) + AMZoneMemberOffset, members);
        SetU16(st_.CommData, area::AmZonePositions.recordAddress(i), position);
        PutHex(st_.CommData, area::AmZoneScanMaps.recordAddress(i), scan);
    }

    static std::unique_ptr<Codeplug> cp_;
    CodecState st_;
};
std::unique_ptr<Codeplug> AMZoneCodecTest::cp_;

TEST_F(AMZoneCodecTest, EncodesRecordPositionScanMapAndMarks) {
    // Zone 1 instead of 0 brings the stride of each area into the addresses: 0x3888000 + 128,
    // 0x3884600 + 2 and 0x3884800 + 4. Its bit in the bitmap is bit 1, hence 02.
    Use(1, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, u"Tower"_s);
    // Channel 22 is the third member, so the image gets position 2 and not the channel number.
    zone(1).CurWorkCH = 22;
    zone(1).CH_Scan[0] = 20; // member position 0
    zone(1).CH_Scan[1] = 29; // member position 9
    zone(1).CH_Scan[2] = 99; // no member
    SetCommDataByAMZone(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);

    const uint32_t a = 0x3888080;
    EXPECT_EQ(ImageHex(st_.CommData, AMZoneBitmap, 2), u"02 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, a, 10), u"54 00 6F 00 77 00 65 00 72 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, a + 34, 6), u"14 00 15 00 16 00"_s);
    // Ten members take 20 bytes, so the FFFF filler starts at entry 10.
    EXPECT_EQ(ImageHex(st_.CommData, a + 34 + 20, 4), u"FF FF FF FF"_s);
    EXPECT_EQ(ImageHex(st_.CommData, a + 34 + 62, 2), u"FF FF"_s) << "entry 31";
    EXPECT_EQ(ImageHex(st_.CommData, a + 98, 2), u"00 00"_s) << "bytes 98-127 not written";
    EXPECT_EQ(ImageHex(st_.CommData, 0x3884602, 2), u"02 00"_s);
    // Member positions 0 and 9 give the mask 0x0201, stored low byte first; channel 99 adds no
    // bit.
    EXPECT_EQ(ImageHex(st_.CommData, 0x3884804, 4), u"01 02 00 00"_s);

    // The record is marked over its full 128 bytes, although the bytes from 98 on are not written.
    EXPECT_EQ(MarkedLines(st_.LineMapA),
              LinesOfRanges({{a, 128}, {0x3884602, 2}, {0x3884804, 4}, {AMZoneBitmap, 16}}));
}

TEST_F(AMZoneCodecTest, CurrentChannelThatIsNoMemberStoresPosition32) {
    Use(0, {5, 6});
    // Member positions run from 0 to 31, so 32 (20 hex) cannot be mistaken for one.
    zone(0).CurWorkCH = 7;
    SetCommDataByAMZone(*cp_, st_);
    EXPECT_EQ(ImageHex(st_.CommData, area::AmZonePositions.recordAddress(0), 2), u"20 00"_s);
}

TEST_F(AMZoneCodecTest, ZoneWithoutMembersIsWrittenAsNotInUse) {
    // The encoder changes its input here: it clears Valid in the list. The bitmap is still marked,
    // although no zone sets a bit in it.
    Use(3, {});
    SetCommDataByAMZone(*cp_, st_);
    EXPECT_TRUE(st_.CommDataReady);
    EXPECT_EQ(zone(3).Valid, 0) << "the working list follows";
    EXPECT_EQ(st_.CommData.allocatedBytes(), 0u) << "nothing written for it";
    EXPECT_EQ(MarkedLines(st_.LineMapA), LinesOf(AMZoneBitmap, 16));
}

TEST_F(AMZoneCodecTest, MemberThatDoesNotFitFailsWithTheZoneText) {
    Use(0, {1, -1});
    // The recorder has to exist before the encoder runs to catch its report.
    ReportRecorder rec;
    SetCommDataByAMZone(*cp_, st_);
    EXPECT_FALSE(st_.CommDataReady);
    EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByZoneError"_s});
}

TEST_F(AMZoneCodecTest, AutomaticTestLeavingZonesOutStillMarksTheZoneAreas) {
    // With normal marking off and the test open, marks go to TestLineMap. The zero flag does not
    // hold back the record, position and scan map, but the bitmap is not among the ranges expected
    // here.
    st_.NormalMarking = false;
    st_.AutoTestOpen = true;
    st_.AutoTestFlags[TestZones] = 0;
    Use(0, {1});
    SetCommDataByAMZone(*cp_, st_);
    EXPECT_TRUE(MarkedLines(st_.LineMapA).empty());
    EXPECT_EQ(MarkedLines(st_.TestLineMap),
              LinesOfRanges({{0x3888000, 128}, {0x3884600, 2}, {0x3884800, 4}}));
}

TEST_F(AMZoneCodecTest, DecodesAZone) {
    // Position 1 picks the second member, 7. The mask 05 has bits 0 and 2 set, which pick members
    // 3 and 5.
    Put(2, "03 00 07 00 05 00", 1, "05 00 00 00"); // scanned: positions 0 and 2
    SetUnicodeStrToCommData(st_.CommData, area::AmZones.recordAddress(2), u"Ground"_s, 34);
    GetAMZoneFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    const AMZoneDatas& z = zone(2);
    EXPECT_EQ(z.Valid, 1);
    EXPECT_EQ(z.ZoneName.text(), u"Ground"_s);
    EXPECT_EQ(z.count, 3);
    EXPECT_EQ(z.CH_Index[0], 3);
    EXPECT_EQ(z.CH_Index[1], 7);
    EXPECT_EQ(z.CH_Index[2], 5);
    EXPECT_EQ(z.CurWorkCH, 7);
    // The scanned members packed with their count.
    EXPECT_EQ(z.count1, 2);
    EXPECT_EQ(z.CH_Scan[0], 3);
    EXPECT_EQ(z.CH_Scan[1], 5);
    EXPECT_TRUE(
        std::all_of(z.CH_Scan.begin() + 2, z.CH_Scan.end(), [](int16_t v) { return v == -1; }));
}

TEST_F(AMZoneCodecTest, MemberEntryOf256OrMoreEndsTheList) {
    // Entries are stored low byte first, so 00 01 is 256. The third entry, a usable 1, must not be
    // read once the list has ended.
    Put(0, "FF 00 00 01 01 00"); // 255, then 256
    GetAMZoneFromCommData(*cp_, st_);
    EXPECT_EQ(zone(0).count, 1);
    EXPECT_EQ(zone(0).CH_Index[0], 255);
}

TEST_F(AMZoneCodecTest, StoredPositionThatNamesNoMember) {
    // Position 32 (the encoder's "no member") and any other position at or beyond the count
    // fall back to the first member; without members the current channel is 0.
    const struct {
        const char* members;
        // With two members the valid positions are 0 and 1, so 2 is the first value that falls
        // back to channel 10.
        uint16_t position;
        int16_t current;
    } cases[] = {
        {"0A 00 0B 00", 1, 11},
        {"0A 00 0B 00", 2, 10},
        {"0A 00 0B 00", 32, 10},
        {"0A 00 0B 00", 0xFFFF, 10},
        {"", 32, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        st_.CommData.clear();
        Put(0, c.members, c.position);
        GetAMZoneFromCommData(*cp_, st_);
        EXPECT_EQ(zone(0).CurWorkCH, c.current) << c.members << " at " << c.position;
    }
}

TEST_F(AMZoneCodecTest, UsedZoneWithoutMembersStaysInUseWithoutADefaultName) {
    Put(4, "");
    GetAMZoneFromCommData(*cp_, st_);
    EXPECT_EQ(zone(4).Valid, 1);
    EXPECT_EQ(zone(4).count, 0);
    EXPECT_EQ(zone(4).ZoneName.text(), QString());
}

// The image is blank, so the bit of zone 5 is clear. Comparing the whole struct shows that the
// decoder changes Valid and nothing else.
TEST_F(AMZoneCodecTest, ZoneNotInUseKeepsItsFields) {
    Use(5, {9, 8}, u"Old"_s);
    zone(5).CH_Scan[0] = 8;
    zone(5).count1 = 1;
    const AMZoneDatas before = zone(5);
    GetAMZoneFromCommData(*cp_, st_);
    AMZoneDatas expected = before;
    expected.Valid = 0;
    EXPECT_TRUE(zone(5) == expected);
}

// An erased zone record is not in use, whatever its erased bit says.
TEST_F(AMZoneCodecTest, ErasedImageGivesNoZoneInUse) {
    // The fills cover 16 zones: 2 bytes of bits, 16 x 2 of positions, 16 x 4 of scan maps and 16 x
    // 128 of records.
    st_.CommData.fill(AMZoneBitmap, 2, 0xFF);
    st_.CommData.fill(0x3884600, 32, 0xFF);
    st_.CommData.fill(0x3884800, 64, 0xFF);
    st_.CommData.fill(0x3888000, 16 * 128, 0xFF);
    ReportRecorder rec;
    GetAMZoneFromCommData(*cp_, st_);
    EXPECT_TRUE(st_.IsCommDecode);
    EXPECT_TRUE(rec.messages.isEmpty());
    for (const AMZoneDatas& z : cp_->AMZoneDatas)
        ASSERT_EQ(z.Valid, 0);
}

TEST_F(AMZoneCodecTest, DecoderDoesNothingAfterAnEarlierFailure) {
    Put(0, "01 00");
    st_.IsCommDecode = false;
    GetAMZoneFromCommData(*cp_, st_);
    EXPECT_EQ(zone(0).Valid, 0);
}

TEST_F(AMZoneCodecTest, FullListSurvivesARoundTrip) {
    for (int i = 0; i < cp_->AMZoneDatas.size(); ++i) {
        AMZoneDatas& z = zone(i);
        z.Valid = 1;
        z.count = int16_t(i == 0 ? AmZoneMemberCount : 1 + i);
        // Within a zone the members differ, since 8k stays below 257 for k up to 31. A member of
        // 256 would end the list on reading; zone 8 would reach it at k = 17, but has just 9
        // members.
        for (int k = 0; k < z.count; ++k)
            z.CH_Index[k] = int16_t((i * 15 + k * 8) % 257);
        z.CurWorkCH = z.CH_Index[z.count - 1];
        // Scans each third member: zone 3 with 4 members gets positions 0 and 3, the two entries
        // that the swap below needs.
        for (int k = 0; k < z.count; k += 3)
            z.CH_Scan[z.count1++] = z.CH_Index[k];
        z.ZoneName.set(i % 2 ? u"航空 %1 区"_s.arg(i) : u"Air zone %1 ABCDEF"_s.arg(i));
    }
    ASSERT_EQ(zone(0).CH_Index[31], 248);

    // Values the image does not carry as they are, and how they come back.
    const struct {
        int zone;
        const char* why;
        // source alters the list before encoding, and expected turns that into what decoding must
        // give. A null expected means the value comes back unchanged.
        void (*source)(AMZoneDatas&);
        void (*expected)(AMZoneDatas&);
    } normalised[] = {
        {1, "a current channel that is no member comes back as the first member",
         [](AMZoneDatas& z) { z.CurWorkCH = 256; },
         [](AMZoneDatas& z) { z.CurWorkCH = z.CH_Index[0]; }},
        {3, "scanned members come back in member order",
         [](AMZoneDatas& z) { std::swap(z.CH_Scan[0], z.CH_Scan[1]); },
         [](AMZoneDatas& z) { std::swap(z.CH_Scan[0], z.CH_Scan[1]); }},
        {4, "a scan entry that is no member is dropped",
         [](AMZoneDatas& z) { z.CH_Scan[z.count1++] = 250; },
         [](AMZoneDatas& z) { z.CH_Scan[--z.count1] = -1; }},
        {5, "an empty name stays empty", [](AMZoneDatas& z) { z.ZoneName.clear(); }, nullptr},
    };
    for (const auto& n : normalised)
        n.source(zone(n.zone));
    ASSERT_EQ(zone(3).count1, 2);

    SetCommDataByAMZone(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    // Taken after encoding, because the encoder may change the list itself, and before SetUp
    // resets it.
    auto expected = cp_->AMZoneDatas;
    for (const auto& n : normalised)
        if (n.expected) n.expected(expected[n.zone]);

    SetUp();
    GetAMZoneFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    for (int i = 0; i < cp_->AMZoneDatas.size(); ++i) {
        AMZoneDatas got = zone(i);
        const AMZoneDatas& want = expected[i];
        // Names compare by their value.
        EXPECT_EQ(got.ZoneName.text(), want.ZoneName.text()) << "AM zone " << i;
        // With the names made equal, the comparison below judges the remaining fields.
        got.ZoneName = want.ZoneName;
        EXPECT_TRUE(got == want) << "AM zone " << i;
    }
}

} // namespace
