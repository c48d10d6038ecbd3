/*
 * Checks how AM channels travel between the Amdata records and the radio image. Each record takes
 * 64 bytes, frequency first and name after it, and a separate 32-byte bitmap tells which channels
 * are in use. The VFO is the last record of the same array but has no bit in the bitmap, so it is
 * written and read regardless of use. The tests compare fixed bytes for each direction, then send
 * every record out and back.
 */
#include "codec/amchannelcodec.h"
#include "core/services/language.h"

#include "codeplugsuite.h"
#include "markedranges.h"

#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOfRanges;
using hrx::test::MarkedLines;
using hrx::test::PutHex;

namespace {

class AmChannelCodec : public hrx::test::CodeplugSuite {
protected:
    void SetUp() override {
        CodeplugSuite::SetUp();
        // Records start unused and blank, with IDs counting from 1. The braces fill ID, Valid,
        // Scan, RxFre and Name in that order.
        for (int i = 0; i < cp().Amdata.size(); ++i)
            cp().Amdata[i] = Amdata{int16_t(i + 1), 0, 0, 0.0, {}};
    }
    // Sets just what makes a channel used and leaves ID and Scan alone; the returned reference
    // lets a test set more.
    static Amdata& Used(int i, double mhz, const QString& name) {
        Amdata& am = cp().Amdata[i];
        am.Valid = 1;
        am.RxFre = mhz;
        am.Name.set(name);
        return am;
    }
};

TEST_F(AmChannelCodec, WritesUsedRecordsTheBitmapAndAlwaysTheVfo) {
    Used(0, 118.025, u"Tower"_s);
    Used(9, 136.975, u""_s);
    Used(255, 121.5, u"Guard"_s);
    cp().Amdata[5].RxFre = 120.0; // not in use: not written
    cp().Amdata[5].Name.set(u"Idle"_s);

    SetCommDataByAM(cp(), st);

    // 118.025 MHz is 11802500 units of 10 Hz, stored as the BCD digits 11 80 25 00. The name
    // follows at offset 4 with two bytes a character, low byte first.
    ASSERT_TRUE(st.CommDataReady);
    EXPECT_EQ(ImageHex(st.CommData, 0x3880000, 16),
              u"11 80 25 00 54 00 6F 00 77 00 65 00 72 00 00 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, 0x3880010, 28), u"00 "_s.repeated(27) + u"00"_s)
        << "the name is zero padded to 34 bytes";
    // Record 9 starts at 9 * 64 = 0x240, record 255 at 0x3FC0, and the unused record 5 at 0x140
    // stays zero.
    EXPECT_EQ(ImageHex(st.CommData, 0x3880240, 4), u"13 69 75 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, 0x3883FC0, 4), u"12 15 00 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, 0x3880140, 8), u"00 00 00 00 00 00 00 00"_s);
    // One bit per channel, lowest bit first: channel 0 is 01 in byte 0, channel 9 is 02 in byte 1,
    // channel 255 is 80 in byte 31.
    EXPECT_EQ(ImageHex(st.CommData, 0x3884200, 32), u"01 02 "_s + u"00 "_s.repeated(29) + u"80"_s);
    EXPECT_EQ(ImageHex(st.CommData, AmVfoRecord, 4), u"00 00 00 00"_s) << "VFO not in use";
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{0x3880000, 64},
                                                       {0x3880240, 64},
                                                       {0x3883FC0, 64},
                                                       {AmVfoRecord, 64},
                                                       {AmChannelBitmap, 32}}));
}

TEST_F(AmChannelCodec, FrequencyBeyondEightDigitsFailsTheWrite) {
    // 1000 MHz is 100000000 units of 10 Hz, nine digits where the record has room for eight.
    Used(3, 1000.0, u"Bad"_s);
    SetCommDataByAM(cp(), st);
    EXPECT_FALSE(st.CommDataReady);
    EXPECT_EQ(reports.messages, QStringList{u"SetCommDataByAMError"_s});
}

TEST_F(AmChannelCodec, DecoderTakesTheBitmapAndDropsBadFrequencies) {
    // 0: in use; 1: data but bit clear; 2: in use with erased frequency; 3: no name.
    PutHex(st.CommData, AmChannelBitmap, "0D");
    PutHex(st.CommData, AmRecordAddress(0), "11 80 25 00 41 00 42 00");
    PutHex(st.CommData, AmRecordAddress(1), "12 00 00 00 43 00");
    PutHex(st.CommData, AmRecordAddress(2), "FF FF FF FF 44 00");
    PutHex(st.CommData, AmRecordAddress(3), "13 69 75 00");
    PutHex(st.CommData, AmRecordAddress(255), "12 15 00 00");
    PutHex(st.CommData, AmChannelBitmap + 31, "80");
    // The old contents differ from the image on purpose: the checks below then tell a field that
    // was read from one that was left alone.
    cp().Amdata[1] = Amdata{2, 1, 1, 130.0, {}};
    cp().Amdata[1].Name.set(u"Kept"_s);
    cp().Amdata[2].RxFre = 125.0;
    cp().Amdata[3].Scan = 1;
    cp().Amdata[AmVfo].Scan = 1;

    GetAMFromCommData(cp(), st);

    ASSERT_TRUE(st.IsCommDecode);
    const Amdata& a0 = cp().Amdata[0];
    EXPECT_EQ(a0.Valid, 1);
    EXPECT_EQ(a0.RxFre, 118.025);
    EXPECT_EQ(a0.Name.text(), u"AB"_s);
    const Amdata& a1 = cp().Amdata[1];
    EXPECT_EQ(a1.Valid, 0);
    // With its bit clear, the channel only loses Valid; the 120 MHz and the name in its image
    // record are ignored.
    EXPECT_EQ(a1.RxFre, 130.0);
    EXPECT_EQ(a1.Name.text(), u"Kept"_s);
    EXPECT_EQ(a1.Scan, 1);
    const Amdata& a2 = cp().Amdata[2];
    // An erased frequency takes the channel out of use and keeps the old 125.0. It is counted once
    // in DroppedRecords, and the read as a whole still succeeds.
    EXPECT_EQ(a2.Valid, 0);
    EXPECT_EQ(a2.RxFre, 125.0);
    EXPECT_EQ(a2.Name.text(), u"D"_s) << "the name is still read";
    // An empty name becomes AM- and the position counted from 1, in three digits.
    EXPECT_EQ(cp().Amdata[3].Name.text(), u"AM-004"_s);
    EXPECT_EQ(cp().Amdata[3].Scan, 1) << "a channel's scan flag is not in the image";
    EXPECT_EQ(cp().Amdata[255].Name.text(), u"AM-256"_s);
    EXPECT_EQ(cp().Amdata[255].RxFre, 121.5);
    EXPECT_EQ(cp().Amdata[4].Valid, 0);

    const Amdata& vfo = cp().Amdata[AmVfo];
    EXPECT_EQ(vfo.Valid, 1) << "the VFO is always in use";
    // Unlike a channel's, the VFO's scan flag is reset by the read.
    EXPECT_EQ(vfo.Scan, 0);
    EXPECT_EQ(vfo.RxFre, 0.0);
    EXPECT_EQ(vfo.Name.text(), u"AM-257"_s);

    EXPECT_EQ(st.DroppedRecords,
              (std::vector<std::pair<QString, int>>{{GetLanguageText("OTHER", 12009), 1}}));
}

TEST_F(AmChannelCodec, EveryChannelComesBack) {
    // Air-band frequencies in whole 10 Hz units, names in both scripts up to 16 characters.
    for (int i = 0; i < cp().Amdata.size(); ++i) {
        const QString name = i % 3 == 0 ? u"Tower "_s + QString::number(i)
                             : i % 3 == 1
                                 ? u"塔台一二三四五六七八九十甲乙丙"_s + QString::number(i % 10)
                                 : u"ABCDEFGHIJKLMNOP"_s;
        // The value is built as a whole number of units and divided once, so the decoder can
        // arrive at exactly the same double. It runs from 108.0 MHz to 136.44416 MHz at index 256,
        // the VFO.
        Amdata& am = Used(i, double(10800000 + int64_t(i) * 11111) / 100000.0, name);
        am.Scan = int16_t(i % 2);
    }
    const auto written = cp().Amdata;
    SetCommDataByAM(cp(), st);
    for (Amdata& am : cp().Amdata)
        am = Amdata{am.ID, 0, am.Scan, 1.0, {}};
    GetAMFromCommData(cp(), st);

    // What the radio's format does not keep.
    struct Normalised {
        int position;
        const char* what;
        void (*apply)(Amdata&);
    };
    // A further loss in the format gets a row here: the loop applies it to `expected` and names it
    // on failure, and the last check then covers all records together.
    const Normalised normalised[] = {
        {AmVfo, "the VFO's scan flag reads 0", [](Amdata& am) { am.Scan = 0; }},
    };
    auto expected = written;
    for (const Normalised& n : normalised) {
        n.apply(expected[n.position]);
        EXPECT_EQ(cp().Amdata[n.position], expected[n.position]) << n.what;
    }
    EXPECT_EQ(cp().Amdata, expected);
}

} // namespace
