/*
 * Checks the codec for the CB communication units, which the image holds as a slot table, a free
 * table and 64-byte records. The slot table names the record of each unit, and the free table
 * tells whether the unit is in use. Encoder tests fill units with Use and inspect the bytes after
 * SetCommDataByCB, which packs used units to the front of the list. Decoder tests write tables and
 * records with Put and then call GetCBFromCommData. Failures show in the status flags and in the
 * texts caught by ReportRecorder.
 */
#include "codec/cbcodec.h"
#include "codec/codecstate.h"

#include "codectesthelpers.h"
#include "markedranges.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/convert.h"
#include "core/services/textcodec.h"

#include <gtest/gtest.h>

#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOfRanges;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;

namespace {

class CbCodecTest : public ::testing::Test {
protected:
    // One Codeplug serves the whole suite, so its units must be reset before each test.
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    // Loops over cases call this again to restore the units and flags. The image is not touched,
    // so cases that need it blank clear it separately.
    void SetUp() override {
        InitCommunicationUnit(*cp_);
        st_.CommDataReady = true;
        st_.IsCommDecode = true;
    }
    CommunicationUnit& unit(int i) { return cp_->CommunicationUnit[i]; }
    // num is passed apart from callId on purpose: the two may disagree, and several tests depend
    // on that.
    void Use(int i, const QString& callId, int16_t num, const QString& name = u"U"_s) {
        unit(i).Valid = 1;
        unit(i).CallID.set(callId);
        unit(i).Num = num;
        unit(i).CBName.set(name);
    }
    // A used unit straight into the image: unit i names record `slot`.
    void Put(int i, int slot, const char* record) {
        // The slot may differ from the unit number, which lets a test prove that the table is
        // followed. An empty record text leaves the record bytes alone.
        st_.CommData.setByte(CBSlotTable + uint32_t(i), uint8_t(slot));
        st_.CommData.setByte(CBFreeTable + uint32_t(i), 0);
        PutHex(st_.CommData, area::CommUnits.recordAddress(slot), record);
    }
    // Needed before decoding hand-made images: zeros in both tables are how a used unit with
    // record 0 looks, so a blank image does not stand for free units.
    void FreeAllUnits() {
        st_.CommData.fill(CBSlotTable, CBUnitCount, CBFree);
        st_.CommData.fill(CBFreeTable, CBUnitCount, CBFree);
    }

    static std::unique_ptr<Codeplug> cp_;
    CodecState st_;
};
std::unique_ptr<Codeplug> CbCodecTest::cp_;

TEST_F(CbCodecTest, EncodesAUnit) {
    Use(0, u"12345"_s, 5, u"Base"_s);
    SetCommDataByCB(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    // Five digits are filled up to three pairs, 12 34 50. Byte 7 holds the digit count, which
    // tells the filler 0 from a real one, and the name follows from byte 8 as two-byte characters.
    EXPECT_EQ(ImageHex(st_.CommData, 0x3801000, 16),
              u"12 34 50 00 00 00 00 05 42 00 61 00 73 00 65 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3800000, 2), u"00 FF"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3800100, 2), u"00 FF"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x380007F, 1), u"FF"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x380017F, 1), u"FF"_s);
    EXPECT_EQ(MarkedLines(st_.LineMapA),
              LinesOfRanges({{0x3800000, 128}, {0x3800100, 128}, {0x3801000, 64}}));

    // Overwritten so that the call number checked below has to come from the image.
    unit(0).CallID.set(u"stale"_s);
    GetCBFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    EXPECT_EQ(unit(0).CallID.text(), u"12345"_s);
    EXPECT_EQ(unit(0).Num, 5);
    EXPECT_EQ(unit(0).CBName.text(), u"Base"_s);
}

TEST_F(CbCodecTest, CallIdDigitForms) {
    // The first Num characters, completed by a 0 to pairs; bytes after the last pair stay.
    const struct {
        const char* callId;
        int16_t num;
        const char* bytes;
    } cases[] = {
        {"12345678901234", 14, "12 34 56 78 90 12 34 0E"},
        {"12345678", 3, "12 30 00 00 00 00 00 03"},
        {"0123", 4, "01 23 00 00 00 00 00 04"},
        {"9", 1, "90 00 00 00 00 00 00 01"},
    };
    for (const auto& c : cases) {
        SetUp();
        // Bytes behind the last digit pair are not written, so digits of the previous case would
        // show up in this comparison.
        st_.CommData.clear();
        Use(0, QString::fromLatin1(c.callId), c.num);
        SetCommDataByCB(*cp_, st_);
        EXPECT_TRUE(st_.CommDataReady) << c.callId;
        EXPECT_EQ(ImageHex(st_.CommData, 0x3801000, 8), QString::fromLatin1(c.bytes)) << c.callId;
    }
}

TEST_F(CbCodecTest, CallIdThatIsNoNumberIsReportedAndTheUnitStillWritten) {
    const struct {
        const char* callId;
        int16_t num;
    } cases[] = {{"12345", 0}, {"", 2}, {"12AB", 4}};
    // These call numbers are reported, but the write goes on: the digit bytes stay 0 while the
    // count and name are stored.
    for (const auto& c : cases) {
        SetUp();
        st_.CommData.clear();
        Use(0, QString::fromLatin1(c.callId), c.num, u"N"_s);
        // A second, sound unit shows that the loop over the units continues after the report.
        Use(1, u"77"_s, 2);
        ReportRecorder rec;
        SetCommDataByCB(*cp_, st_);
        EXPECT_TRUE(st_.CommDataReady) << c.callId;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByCBError_CallID"_s}) << c.callId;
        EXPECT_EQ(ImageHex(st_.CommData, 0x3801000, 10),
                  u"00 00 00 00 00 00 00 "_s + ByteToHexText(uint8_t(c.num)) + u" 4E 00"_s)
            << c.callId;
        EXPECT_EQ(ImageHex(st_.CommData, 0x3801040, 1), u"77"_s) << "later units are written";
    }
}

// Units 2 and 7 move to places 0 and 1 in their old order, both in the list and in the image.
// After packing, a unit's slot equals its index, which gives the table 00 01 FF.
TEST_F(CbCodecTest, UsedUnitsArePackedToTheFront) {
    Use(2, u"22"_s, 2);
    Use(7, u"77"_s, 2);
    SetCommDataByCB(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    EXPECT_EQ(unit(0).CallID.text(), u"22"_s) << "the working list is packed";
    EXPECT_EQ(unit(1).CallID.text(), u"77"_s);
    EXPECT_EQ(unit(2).Valid, 0);
    EXPECT_EQ(unit(7).Valid, 0);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3801000, 1), u"22"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3801040, 1), u"77"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3800000, 3), u"00 01 FF"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3800100, 3), u"00 00 FF"_s);
    EXPECT_EQ(st_.CommData.bytesAt(0x3800002, 126), QByteArray(126, char(0xFF)));
    EXPECT_EQ(st_.CommData.bytesAt(0x3800102, 126), QByteArray(126, char(0xFF)));
}

TEST_F(CbCodecTest, EncoderFailures) {
    const struct {
        const char* what;
        const char* callId;
        // Here the whole write fails, unlike the call numbers that are merely reported. 300 does
        // not fit the single count byte, and 1.5 fails although 12AB above does not.
        int16_t num;
    } cases[] = {
        {"more digits counted than present", "12", 5},
        {"digit count above 255", "12345678901234", 300},
        {"negative digit count", "12", -1},
        {"a number that is not digits", "1.5", 3},
    };
    for (const auto& c : cases) {
        // Sets CommDataReady again after the previous case dropped it.
        SetUp();
        Use(0, QString::fromLatin1(c.callId), c.num);
        ReportRecorder rec;
        SetCommDataByCB(*cp_, st_);
        EXPECT_FALSE(st_.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByCBError"_s}) << c.what;
    }
}

TEST_F(CbCodecTest, DecoderFollowsTheSlotTable) {
    FreeAllUnits();
    // Unit 1 names record 5, where the count of 4 limits the number to 0123 and the nines behind
    // it are ignored.
    Put(1, 5, "01 23 99 99 99 99 99 04 41 00 00 00");
    // A decoy in record 1: a decoder that used the unit number instead of the slot would return
    // 55.
    PutHex(st_.CommData, area::CommUnits.recordAddress(1), "55 55 55 55 55 55 55 02");
    Use(3, u"kept"_s, 4, u"Free"_s);
    GetCBFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    EXPECT_EQ(unit(1).Valid, 1);
    EXPECT_EQ(unit(1).CallID.text(), u"0123"_s) << "leading zeros kept";
    EXPECT_EQ(unit(1).Num, 4);
    EXPECT_EQ(unit(1).CBName.text(), u"A"_s);
    EXPECT_EQ(unit(0).Valid, 0);
    // A free unit keeps its fields.
    EXPECT_EQ(unit(3).Valid, 0);
    EXPECT_EQ(unit(3).CallID.text(), u"kept"_s);
    EXPECT_EQ(unit(3).CBName.text(), u"Free"_s);
}

TEST_F(CbCodecTest, FreeUnitLeavesItsRecordBytesAsTheyWere) {
    Use(0, u"11"_s, 2);
    // Stands in a record that no used unit owns; the encoder writes FF for such units in the
    // tables and must leave the record itself alone.
    PutHex(st_.CommData, area::CommUnits.recordAddress(5), "AB CD");
    SetCommDataByCB(*cp_, st_);
    EXPECT_EQ(ImageHex(st_.CommData, area::CommUnits.recordAddress(5), 2), u"AB CD"_s);
}

TEST_F(CbCodecTest, DigitCountBeyondTheFieldKeepsTheFourteenDigits) {
    FreeAllUnits();
    // The count byte 20 hex is 32, more than the 14 digits that fit. The text stops at 14, but Num
    // keeps the stored 32.
    Put(0, 0, "12 34 56 78 90 12 34 20");
    GetCBFromCommData(*cp_, st_);
    EXPECT_EQ(unit(0).CallID.text(), u"12345678901234"_s);
    EXPECT_EQ(unit(0).Num, 32);
}

TEST_F(CbCodecTest, SlotPastTheRecordAreaFailsWithTheRecordDump) {
    FreeAllUnits();
    Put(0, 0, "11 00 00 00 00 00 00 02");
    // Record 200 would start at 0x3801000 + 200 x 64 = 0x3804200, the address that appears in the
    // report.
    Put(1, 200, "");
    ReportRecorder rec;
    GetCBFromCommData(*cp_, st_);
    EXPECT_FALSE(st_.IsCommDecode);
    EXPECT_EQ(unit(0).CallID.text(), u"11"_s) << "units before the failure stay decoded";
    ASSERT_EQ(rec.messages.size(), 1);
    const QString zeros = u"00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"_s;
    // The report names the unit and the record address, followed by the 64 record bytes in four
    // rows of 16.
    EXPECT_EQ(rec.messages[0], u"GetCBFromCommData_Error:1---3804200\r\n"_s + zeros + u"\r\n"_s +
                                   zeros + u"\r\n"_s + zeros + u"\r\n"_s + zeros);
}

TEST_F(CbCodecTest, ErasedImageGivesNoUnits) {
    // 0x3000 bytes cover both tables and 128 records of 64 bytes, which end at 0x3802FFF.
    st_.CommData.fill(0x3800000, 0x3000, 0xFF);
    // Starts in use, so the decoder has to clear Valid and not merely leave it at 0.
    Use(0, u"1"_s, 1);
    ReportRecorder rec;
    GetCBFromCommData(*cp_, st_);
    EXPECT_TRUE(st_.IsCommDecode);
    EXPECT_TRUE(rec.messages.isEmpty());
    for (const CommunicationUnit& u : cp_->CommunicationUnit)
        ASSERT_EQ(u.Valid, 0);
}

TEST_F(CbCodecTest, DecoderDoesNothingAfterAnEarlierFailure) {
    // Unit 0 is marked as used in the image; it stays unused in the list because the flag is
    // already down.
    Put(0, 0, "11 00 00 00 00 00 00 02");
    st_.IsCommDecode = false;
    GetCBFromCommData(*cp_, st_);
    EXPECT_EQ(unit(0).Valid, 0);
}

TEST_F(CbCodecTest, FullListSurvivesARoundTrip) {
    for (int i = 0; i < CBUnitCount; ++i) {
        // Counts run from 1 to 14 and repeat, so odd and even digit counts and the full field all
        // occur.
        const int16_t num = int16_t(1 + i % 14);
        const QString digits = u"98765432109876"_s.left(num);
        Use(i, digits, num, i % 2 ? u"通信单元 %1"_s.arg(i) : u"Unit %1 LatinABC"_s.arg(i));
    }

    // Values the image does not carry as they are, and how they come back.
    const struct {
        int unit;
        const char* why;
        void (*source)(CommunicationUnit&);
        void (*expected)(CommunicationUnit&);
    } normalised[] = {
        {1, "a call number longer than its digit count comes back cut to it",
         [](CommunicationUnit& u) { u.CallID.set(u"12345"_s); },
         [](CommunicationUnit& u) { u.CallID.set(u"12"_s); }},
    };
    for (const auto& n : normalised)
        n.source(unit(n.unit));
    // Copied before encoding, which works because each unit is in use and packing has nothing to
    // move.
    auto expected = cp_->CommunicationUnit;
    for (const auto& n : normalised)
        n.expected(expected[n.unit]);

    ReportRecorder rec;
    SetCommDataByCB(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    EXPECT_TRUE(rec.messages.isEmpty());
    // Resets the units while the encoded image stays, so the values compared below come from
    // decoding.
    SetUp();
    GetCBFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    for (int i = 0; i < CBUnitCount; ++i) {
        CommunicationUnit got = unit(i);
        const CommunicationUnit& want = expected[i];
        // Texts compare by their value.
        EXPECT_EQ(got.CallID.text(), want.CallID.text()) << "unit " << i;
        EXPECT_EQ(got.CBName.text(), want.CBName.text()) << "unit " << i;
        // Both texts were compared above; making them equal leaves the other fields to the struct
        // comparison.
        got.CallID = want.CallID;
        got.CBName = want.CBName;
        EXPECT_TRUE(got == want) << "unit " << i;
    }
}

} // namespace
