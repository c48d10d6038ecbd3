/*
 * Pins down the zone bar record format in both directions against literal hex. Encoder tests fill
 * records through bar(), run SetCommDataByZoneBars and look at the bytes in st.CommData; decoder
 * tests put bytes there and look at the records after GetZoneBarsFromCommData. Success or failure
 * travels in st.CommDataReady and st.IsCommDecode, and the latter must be set before a decode or
 * nothing is read.
 */
#include "codec/zonebarcodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

// The eight coordinate values differ from one another, so two swapped fields would show up in the
// bytes.
STR_ZONE_BARS Bar(uint8_t onOff, uint8_t zone, int32_t radius) {
    STR_ZONE_BARS z;
    z.OnOff = onOff;
    z.Zone = zone;
    z.LatiDegree = 89, z.LatiMinInt = 59, z.LatiMinMark = 99, z.LatiKind = 1;
    z.LongtiDegree = 180, z.LongtiMinInt = 0, z.LongtiMinMark = 5, z.LongtiKind = 2;
    z.Radius = radius;
    return z;
}

class ZoneBarCodecTest : public hrx::test::CodeplugSuite {
protected:
    // Tests also call this midway to get empty records again; the round trip relies on the image
    // in st surviving the call.
    void SetUp() override {
        for (STR_ZONE_BARS& z : cp().STR_ZONE_BARS)
            z = {};
        CodeplugSuite::SetUp();
    }
    STR_ZONE_BARS& bar(int i) { return cp().STR_ZONE_BARS[i]; }
};

TEST_F(ZoneBarCodecTest, WritesEverySlotAndMarksTheWholeArea) {
    bar(0) = Bar(1, 7, 1000);
    bar(31) = Bar(0, 255, 0x01020304); // switched off: written all the same
    // Marked even while the automatic test leaves every block out.
    st.NormalMarking = false;
    st.AutoTestOpen = true;
    st.AutoTestFlags.fill(0);
    SetCommDataByZoneBars(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // Latitude 89 degrees 59.99 minutes is 59 3B 63.
    EXPECT_EQ(ImageHex(st.CommData, ZoneBarAddress(0), 32),
              JoinHex({u"01 07 59 3B 63 01 B4 00 05 02 00 00 E8 03 00 00"_s, RepeatHex("00", 16)}));
    EXPECT_EQ(ImageHex(st.CommData, ZoneBarAddress(31), 16),
              u"00 FF 59 3B 63 01 B4 00 05 02 00 00 04 03 02 01"_s);
    // With NormalMarking off, the marks are expected in TestLineMap.
    EXPECT_EQ(MarkedLines(st.TestLineMap), LinesOfRanges({{ZoneBarArea, ZoneBarAreaBytes}}));
}

TEST_F(ZoneBarCodecTest, ValueThatDoesNotFitFailsTheEncoder) {
    const struct {
        const char* what;
        void (*spoil)(STR_ZONE_BARS&);
    } cases[] = {
        {"degrees above 255", [](STR_ZONE_BARS& z) { z.LongtiDegree = 256; }},
        {"negative hemisphere", [](STR_ZONE_BARS& z) { z.LatiKind = -1; }},
        {"negative radius", [](STR_ZONE_BARS& z) { z.Radius = -1; }},
    };
    for (const auto& c : cases) {
        // Starts from cleared slots, so the one spoiled field in slot 4 is what makes the encoder
        // fail.
        SetUp();
        bar(4) = Bar(1, 1, 10);
        c.spoil(bar(4));
        ReportRecorder rec;
        SetCommDataByZoneBars(cp(), st);
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByEMG_CodeError"_s}) << c.what;
    }
}

TEST_F(ZoneBarCodecTest, DecodesTheFieldsOfEverySlot) {
    // Bytes 10 and 11, here AA BB, must not affect the record; the radius follows at byte 12, low
    // byte first.
    PutHex(st.CommData, ZoneBarAddress(2), "01 07 59 3B 63 01 B4 00 05 02 AA BB 12 34 56 78");
    GetZoneBarsFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);
    // A radius of 0x01000000 or more reads back whole.
    EXPECT_TRUE(bar(2) == Bar(1, 7, 0x78563412));
    EXPECT_TRUE(bar(3) == STR_ZONE_BARS{});
}

TEST_F(ZoneBarCodecTest, RadiusBeyondTheFieldFailsTheDecoder) {
    bar(5).Radius = 9;
    PutHex(st.CommData, ZoneBarAddress(2), "01 02");
    // These bytes read as 0x80000000, one more than an int32_t radius can hold.
    PutHex(st.CommData, ZoneBarAddress(5) + 12, "00 00 00 80");
    ReportRecorder rec;
    GetZoneBarsFromCommData(cp(), st);
    EXPECT_FALSE(st.IsCommDecode);
    EXPECT_EQ(rec.messages, QStringList{u"GetEMG_CodeFromCommData_Error:5---\r\n"_s});
    EXPECT_EQ(bar(2).Zone, 2) << "slots before the failure keep their new values";
    EXPECT_EQ(bar(5).Radius, 9);
}

TEST_F(ZoneBarCodecTest, NothingHappensWhileDecodingIsOff) {
    st.IsCommDecode = false;
    PutHex(st.CommData, ZoneBarAddress(0), "01");
    GetZoneBarsFromCommData(cp(), st);
    EXPECT_EQ(bar(0).OnOff, 0);
}

TEST_F(ZoneBarCodecTest, RoundTrip) {
    // Nothing is normalised: every field the record holds is carried.
    for (int i = 0; i < cp().STR_ZONE_BARS.size(); ++i) {
        // Slot 31 gets the largest sum, 0x7C00001F, which still fits an int32_t; an index of 32
        // would overflow.
        bar(i) = Bar(uint8_t(i % 2), uint8_t(i * 8), i * 0x04000000 + i);
        bar(i).LatiDegree = int16_t(i * 3 % 91), bar(i).LongtiMinInt = int16_t(i % 60);
    }
    bar(0).Radius = INT32_MAX;
    const auto encoded = cp().STR_ZONE_BARS;
    SetCommDataByZoneBars(cp(), st);
    ASSERT_TRUE(st.CommDataReady);
    // Empties the records, so that what is compared below has to come from the image.
    SetUp();
    GetZoneBarsFromCommData(cp(), st);
    EXPECT_TRUE(cp().STR_ZONE_BARS == encoded);
}

} // namespace
