/*
 * Checks the FM codec in both directions against exact image bytes. Helpers fill either the
 * working records or the image, the encoder or decoder runs, and the test inspects the other side.
 * One codeplug serves the whole suite, while each test gets its own codec state. A record holds
 * the frequency as six decimal digits in 10 kHz units and then a UTF-16 name; use and scan flags
 * sit in two bitmaps. The VFO differs: it has a record of its own, no bitmap bit, and counts as in
 * use whatever its bytes.
 */
#include "codec/codecstate.h"
#include "codec/fmcodec.h"
#include "codec/imagefields.h"

#include "codectesthelpers.h"
#include "markedranges.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOfRanges;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;

namespace {

using Dropped = std::vector<std::pair<QString, int>>;

class FmCodecTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    // The codeplug outlives a test, so the FM list is cleared here. Two tests also call this
    // midway: it resets records and flags but leaves the image in st_ alone, which the round trip
    // relies on.
    void SetUp() override {
        cp_->Fmdata = {};
        for (int i = 0; i < cp_->Fmdata.size(); ++i)
            fm(i).ID = int16_t(i + 1);
        // The encoder reports failure by clearing CommDataReady, and the decoder runs only while
        // IsCommDecode is set, so both must start as true.
        st_.CommDataReady = true;
        st_.IsCommDecode = true;
    }
    Fmdata& fm(int i) { return cp_->Fmdata[i]; }
    void Use(int i, double mhz, int16_t scan, const QString& name) {
        fm(i).Valid = 1;
        fm(i).RxFre = mhz;
        fm(i).Scan = scan;
        fm(i).Name.set(name);
    }
    // A used channel straight into the image.
    void Put(int i, const char* frequency, const QString& name = {}) {
        if (i < FMChannelCount) SetBitmapBit(st_.CommData, FMBitmap, i);
        PutHex(st_.CommData, FMRecordAddress(i), frequency);
        // The three frequency bytes are followed by one more byte, so the name starts at offset 4;
        // its 34 bytes hold 17 UTF-16 units.
        SetUnicodeStrToCommData(st_.CommData, FMRecordAddress(i) + 4, name, 34);
    }

    static std::unique_ptr<Codeplug> cp_;
    CodecState st_;
};
std::unique_ptr<Codeplug> FmCodecTest::cp_;

TEST_F(FmCodecTest, EncodesFrequencyNameBitmapsAndMarks) {
    Use(0, 87.5, 1, u"Jazz"_s);
    Use(9, 108.0, 0, u"调频"_s);
    Use(FmVfo, 99.9, 1, u"VFO"_s);
    fm(12).Scan = 1; // not in use: its scan flag is not stored
    SetCommDataByFM(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);

    // 87.5 MHz is 8750 steps of 10 kHz, padded to the digits 008750. The name follows at offset 4,
    // low byte first.
    EXPECT_EQ(ImageHex(st_.CommData, 0x3400000, 12), u"00 87 50 00 4A 00 61 00 7A 00 7A 00"_s);
    // Records are 64 bytes apart, so channel 9 starts at 9 * 64 = 0x240.
    EXPECT_EQ(ImageHex(st_.CommData, 0x3400240, 8), u"01 08 00 00 03 8C 91 98"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3402000, 4), u"00 99 90 00"_s) << "the VFO record";
    // Channel 0 is bit 0 of the first byte and channel 9 is bit 1 of the second, hence 01 02.
    EXPECT_EQ(ImageHex(st_.CommData, FMBitmap, 2), u"01 02"_s);
    EXPECT_EQ(ImageHex(st_.CommData, FMScanBitmap, 2), u"01 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, FMBitmap + 12, 1), u"00"_s) << "no VFO bit";

    // Only records in use are marked, each with its full 64 bytes; channel 12 must not appear.
    EXPECT_EQ(MarkedLines(st_.LineMapA), LinesOfRanges({{0x3400000, 64},
                                                        {0x3400240, 64},
                                                        {0x3402000, 64},
                                                        {FMBitmap, 16},
                                                        {FMScanBitmap, 16}}));
}

TEST_F(FmCodecTest, FrequencyThatCannotBeStoredFails) {
    // A negative value has no digit form, and 10000 MHz would be 1000000 steps, one digit more
    // than the field holds.
    const double cases[] = {-1.0, 10000.0};
    for (const double mhz : cases) {
        SetUp();
        Use(0, mhz, 0, u"x"_s);
        ReportRecorder rec;
        SetCommDataByFM(*cp_, st_);
        EXPECT_FALSE(st_.CommDataReady) << mhz;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByFMError"_s}) << mhz;
    }
}

TEST_F(FmCodecTest, DecodesChannelsAndTheVfo) {
    Put(0, "00 87 50", u"Jazz"_s);
    Put(1, "01 08 00");
    // Only channel 1 gets a scan bit, so channel 0 must read back as 0.
    SetBitmapBit(st_.CommData, FMScanBitmap, 1);
    Use(2, 90.0, 1, u"Old"_s); // not in use in the image
    GetFMFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    EXPECT_EQ(fm(0).Valid, 1);
    EXPECT_EQ(fm(0).RxFre, 87.5);
    EXPECT_EQ(fm(0).Scan, 0);
    EXPECT_EQ(fm(0).Name.text(), u"Jazz"_s);
    EXPECT_EQ(fm(1).RxFre, 108.0);
    EXPECT_EQ(fm(1).Scan, 1);
    EXPECT_EQ(fm(1).Name.text(), u"FM-001"_s);
    // Not in use: everything but Valid stays.
    EXPECT_EQ(fm(2).Valid, 0);
    EXPECT_EQ(fm(2).Scan, 1);
    EXPECT_EQ(fm(2).RxFre, 90.0);
    EXPECT_EQ(fm(2).Name.text(), u"Old"_s);
    // The VFO is in use even with all bytes zero.
    EXPECT_EQ(fm(FmVfo).Valid, 1);
    EXPECT_EQ(fm(FmVfo).RxFre, 0.0);
    EXPECT_EQ(fm(FmVfo).Name.text(), u"FM-100"_s);
    EXPECT_TRUE(st_.DroppedRecords.empty());
}

TEST_F(FmCodecTest, EmptyNamesGetTheDefaultNameOfTheIndex) {
    // A field of blanks without a terminator reads as empty too; blanks before a
    // terminator are a name.
    const struct {
        int index;
        // The field written to the image: 17 blanks fill all 34 bytes and leave no room for a
        // terminator, while two blanks are followed by one.
        QString field;
        const char* name;
    } cases[] = {
        {0, QString(), "FM-000"},
        {7, QString(), "FM-007"},
        {99, QString(17, u' '), "FM-099"},
        {50, u"  "_s, "  "},
    };
    for (const auto& c : cases) {
        Put(c.index, "00 88 00", c.field);
        GetFMFromCommData(*cp_, st_);
        EXPECT_EQ(fm(c.index).Name.text(), QString::fromLatin1(c.name)) << c.index;
    }
}

TEST_F(FmCodecTest, NonDecimalFrequencyTakesTheChannelOutOfUseAndIsCounted) {
    // Only the frequency is FF here and the name is zero, so the record counts as bad rather than
    // erased.
    Put(3, "FF FF FF");
    // One digit above 9 is enough to reject the frequency.
    Put(4, "00 8A 00", u"Bad"_s);
    Put(5, "00 88 00", u"Good"_s);
    ReportRecorder rec;
    GetFMFromCommData(*cp_, st_);
    EXPECT_TRUE(st_.IsCommDecode);
    EXPECT_TRUE(rec.messages.isEmpty()) << "the dispatch reports the count once";
    EXPECT_EQ(fm(3).Valid, 0);
    EXPECT_EQ(fm(3).Name.text(), u"FM-003"_s) << "the name is still read";
    EXPECT_EQ(fm(4).Valid, 0);
    EXPECT_EQ(fm(4).Name.text(), u"Bad"_s);
    EXPECT_EQ(fm(5).Valid, 1);
    // Channels 3 and 4 share one entry with a count of 2, not one entry each.
    EXPECT_EQ(st_.DroppedRecords, (Dropped{{GetLanguageText("OTHER", 12013), 2}}));
}

TEST_F(FmCodecTest, ErasedImageGivesNoChannelInUse) {
    // The range takes in the channel records, the VFO record at 0x3402000 and the 32 bytes behind
    // it.
    st_.CommData.fill(0x3400000, 0x2060, 0xFF);
    GetFMFromCommData(*cp_, st_);
    EXPECT_TRUE(st_.IsCommDecode);
    EXPECT_TRUE(st_.DroppedRecords.empty()) << "erased records are empty, not bad";
    for (int i = 0; i < cp_->Fmdata.size(); ++i) {
        ASSERT_EQ(fm(i).Valid, i < FMChannelCount ? 0 : 1) << i << ": only the VFO";
        ASSERT_EQ(fm(i).Scan, 0) << i;
    }
}

TEST_F(FmCodecTest, DecoderDoesNothingAfterAnEarlierFailure) {
    Put(0, "00 88 00");
    st_.IsCommDecode = false;
    GetFMFromCommData(*cp_, st_);
    EXPECT_EQ(fm(0).Valid, 0);
}

TEST_F(FmCodecTest, FullListSurvivesARoundTrip) {
    for (int i = 0; i < cp_->Fmdata.size(); ++i) {
        // 76.00 to 107.68 MHz in steps of 0.32 MHz, then the VFO at the top of the band.
        const double mhz = i == FmVfo ? 108.0 : (7600 + 32 * i) / 100.0;
        Use(i, mhz, int16_t(i % 2), i % 3 ? u"频道 %1"_s.arg(i) : u"Station %1 Latin"_s.arg(i));
    }
    fm(0).Name.set(u"ABCDEFGHIJKLMNOP"_s); // all 16 characters

    // Values the image does not carry as they are, and how they come back.
    const struct {
        int index;
        const char* why;
        void (*source)(Fmdata&);
        void (*expected)(Fmdata&);
    } normalised[] = {
        {1, "a frequency off the 10 kHz grid comes back on it (half to even)",
         [](Fmdata& f) { f.RxFre = 88.125; }, [](Fmdata& f) { f.RxFre = 88.12; }},
        {2, "a scan value other than 1 comes back as 0", [](Fmdata& f) { f.Scan = 2; },
         [](Fmdata& f) { f.Scan = 0; }},
        {3, "an empty name comes back as the default name", [](Fmdata& f) { f.Name.clear(); },
         [](Fmdata& f) { f.Name.set(u"FM-003"_s); }},
        {FmVfo, "the VFO comes back without scan", [](Fmdata& f) { f.Scan = 1; },
         [](Fmdata& f) { f.Scan = 0; }},
    };
    for (const auto& n : normalised)
        n.source(fm(n.index));
    // The copy is taken after the source changes and before encoding; the expected differences are
    // then applied to the copy only.
    auto expected = cp_->Fmdata;
    for (const auto& n : normalised)
        n.expected(expected[n.index]);

    SetCommDataByFM(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    // Clears the working records so that matching values can only come from the image. It also
    // sets the IDs again, which the comparison of whole records includes.
    SetUp();
    GetFMFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    for (int i = 0; i < cp_->Fmdata.size(); ++i) {
        Fmdata got = fm(i);
        const Fmdata& want = expected[i];
        // Names compare by their value.
        EXPECT_EQ(got.Name.text(), want.Name.text()) << "FM " << i;
        // The name was compared by its text above; copying it over lets the comparison below judge
        // the remaining fields.
        got.Name = want.Name;
        EXPECT_TRUE(got == want) << "FM " << i << ": " << got.RxFre << " MHz";
    }
}

} // namespace
