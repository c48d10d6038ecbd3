/*
 * Checks the codec for the list of 250 auto repeater offsets, which the image holds as 4-byte
 * numbers in one run of 1000 bytes. Tests set offsets in the Codeplug and look at the encoded
 * bytes, or put bytes into the image and look at the decoded MHz values. The codeplug, codec state
 * and report recorder come from the CodeplugSuite base, and the remaining tests cover failed
 * writes, line marking and a full round trip.
 */
#include "codec/autorepeatercodec.h"

#include "codeplugsuite.h"

#include <limits>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::MarkedLines;
using hrx::test::PutHex;

namespace {

// Zeroes the list after the base setup, so entries a test does not mention encode as 0.
class AutoRepeaterCodec : public hrx::test::CodeplugSuite {
protected:
    void SetUp() override {
        CodeplugSuite::SetUp();
        for (double& f : cp().AutoRepFreqs)
            f = 0;
    }
};

TEST_F(AutoRepeaterCodec, OffsetsAreLittleEndianUnitsOfTenHertz) {
    struct Case {
        double mhz;
        const char* bytes;
    };
    // 5.0 MHz is 500000 units, 0x0007A120, written as 20 A1 07 00.
    const Case cases[] = {
        {5.0, "20 A1 07 00"},    {0.6, "60 EA 00 00"},  {0.0, "00 00 00 00"},
        {0.0005, "32 00 00 00"}, {90.0, "40 54 89 00"}, {0.001, "64 00 00 00"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        cp().AutoRepFreqs[i] = cases[i].mhz;
    // Entry 249 begins at 0x3483200 + 249 x 4 = 0x34835E4.
    cp().AutoRepFreqs[249] = 1.25;
    SetCommDataByAutoRepFreqs(cp(), st);

    ASSERT_TRUE(st.CommDataReady);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(ImageHex(st.CommData, AutoRepFreqAddress(i), 4),
                  QString::fromLatin1(cases[i].bytes))
            << cases[i].mhz;
    EXPECT_EQ(ImageHex(st.CommData, 0x34835E4, 4), u"48 E8 01 00"_s) << "the last entry";
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOf(0x3483200, 1000));
}

TEST_F(AutoRepeaterCodec, DecoderKeepsOnlyOffsetsFromOneKilohertzTo260Megahertz) {
    struct Case {
        const char* bytes;
        double mhz;
    };
    // The limits are inclusive: 100 units (64 hex) give 0.001 MHz and 26000000 give 260 MHz, while
    // one unit more reads as 0.
    const Case cases[] = {
        {"00 00 00 00", 0.0},   {"FF FF FF FF", 0.0}, // erased: 21,474.83647 MHz
        {"32 00 00 00", 0.0},                         // 0.0005 MHz
        {"64 00 00 00", 0.001}, {"80 BA 8C 01", 260.0}, {"81 BA 8C 01", 0.0}, // 260.00001 MHz
        {"20 A1 07 80", 5.0}, // the top bit is not part of the number
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        PutHex(st.CommData, AutoRepFreqAddress(i), cases[i].bytes);
    cp().AutoRepFreqs[200] = 7.0; // the image's 0 replaces it

    GetAutoRepFreqsFromCommData(cp(), st);

    ASSERT_TRUE(st.IsCommDecode);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(cp().AutoRepFreqs[i], cases[i].mhz) << cases[i].bytes;
    EXPECT_EQ(cp().AutoRepFreqs[200], 0.0);
    EXPECT_TRUE(reports.messages.isEmpty());
}

TEST_F(AutoRepeaterCodec, OffsetThatCannotBeStoredFailsTheWrite) {
    // 30000 MHz would be 3000000000 units, more than the 31 bits that carry the number.
    for (const double bad : {-0.1, 30000.0, std::numeric_limits<double>::quiet_NaN()}) {
        // A new recorder and state per value keep each check to a single message and a single
        // failure.
        hrx::test::ReportRecorder recorder;
        CodecState fresh;
        fresh.CommDataReady = true;
        cp().AutoRepFreqs[10] = bad;
        SetCommDataByAutoRepFreqs(cp(), fresh);
        EXPECT_FALSE(fresh.CommDataReady) << bad;
        EXPECT_EQ(recorder.messages, QStringList{u"SetCommDataByAutoRepFreqsError"_s}) << bad;
        EXPECT_TRUE(MarkedLines(fresh.LineMapA).empty()) << bad;
    }
}

TEST_F(AutoRepeaterCodec, AutomaticTestMarksOnlyWhenItsBlockTakesPart) {
    OpenAutoTest(TestAutoRepeater, 0);
    SetCommDataByAutoRepFreqs(cp(), st);
    EXPECT_TRUE(MarkedLines(st.TestLineMap).empty());

    // The same state is encoded again, so the flag alone accounts for the new marks.
    st.AutoTestFlags[TestAutoRepeater] = 1;
    SetCommDataByAutoRepFreqs(cp(), st);
    EXPECT_EQ(MarkedLines(st.TestLineMap), LinesOf(0x3483200, 1000));
    EXPECT_TRUE(MarkedLines(st.LineMapA).empty());
}

TEST_F(AutoRepeaterCodec, EveryOffsetComesBack) {
    auto& list = cp().AutoRepFreqs;
    // Offsets are built from whole units because the final comparison is exact. Entry 0 stays 0;
    // the next is 36099 units, well above the 100 below which the decoder gives 0.
    for (int i = 0; i < list.size(); ++i)
        list[i] = i == 0 ? 0.0 : double(100 + int64_t(i) * 35999) / 100000.0; // up to ~90 MHz
    const auto written = list;
    SetCommDataByAutoRepFreqs(cp(), st);
    for (double& f : list)
        f = 1.0;
    GetAutoRepFreqsFromCommData(cp(), st);
    EXPECT_EQ(list, written);
}

} // namespace
