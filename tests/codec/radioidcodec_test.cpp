/*
 * Tests the encoder and decoder of the radio ID list against the bytes of the image. Encoding
 * tests fill records with Use, run SetCommDataByPerson and inspect bytes and marked lines;
 * decoding tests place bytes with Put and run GetPersonFromCommData. Neither codec function is
 * expected to throw: a failure clears CommDataReady or IsCommDecode and sends one report, which a
 * ReportRecorder collects. The codeplug is shared by the whole suite, while the codec state is new
 * for each test.
 */
#include "codec/codecstate.h"
#include "codec/imagefields.h"
#include "codec/radioidcodec.h"

#include "codectesthelpers.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;
using Lines = std::vector<uint32_t>;

namespace {

class CodecRadioIdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        // Only this list is reset, so a test that changed another part of the shared codeplug
        // would pass the change on to the next one.
        cp_->SelfCodeData = {};
        // Both flags start true because the codec signals failure by clearing them; a test can
        // then tell a failed run from a good one.
        st_.CommDataReady = true;
        st_.IsCommDecode = true;
    }
    SelfCodeData& id(int i) { return cp_->SelfCodeData[i]; }
    void Use(int i, int32_t code, const QString& name) {
        id(i).Valid = 1;
        id(i).Code = code;
        id(i).Name.set(name);
    }
    // Writes a used record straight into the image.
    void Put(int i, const char* codeBytes, const QString& name = {}) {
        // A record starts with four bytes of packed decimal digits, followed at +4 by 34 bytes of
        // UTF-16 name. The bitmap bit is what makes the decoder look at the record, so it has to
        // be set as well.
        PutHex(st_.CommData, area::RadioIds.recordAddress(i), codeBytes);
        SetUnicodeStrToCommData(st_.CommData, area::RadioIds.recordAddress(i) + 4, name, 34);
        SetBitmapBit(st_.CommData, RadioIdBitmap, i);
    }

    static std::unique_ptr<Codeplug> cp_;
    CodecState st_;
};
std::unique_ptr<Codeplug> CodecRadioIdTest::cp_;

TEST_F(CodecRadioIdTest, EncodesCodeNameBitmapAndMarks) {
    Use(0, 1234567, u"Base"_s);
    Use(9, 123456789, u"无线电"_s); // more than eight digits: the first eight are kept
    SetCommDataByPerson(*cp_, st_);
    EXPECT_TRUE(st_.CommDataReady);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3680000, 12), u"01 23 45 67 42 00 61 00 73 00 65 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3680000 + 64 * 9, 10), u"12 34 56 78 E0 65 BF 7E 35 75"_s);
    // Record 0 is bit 0 of the first byte (01); record 9 is bit 1 of the second byte (02).
    EXPECT_EQ(ImageHex(st_.CommData, RadioIdBitmap, 2), u"01 02"_s);

    Lines expected = LinesOf(0x3680000, 64);
    for (uint32_t l : LinesOf(0x3680000 + 64 * 9, 64))
        expected.push_back(l);
    for (uint32_t l : LinesOf(RadioIdBitmap, 32))
        expected.push_back(l);
    // The bitmap's lines are appended last, whatever their address, so the list is sorted before
    // it is compared with the marked lines.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(MarkedLines(st_.LineMapA), expected);
}

TEST_F(CodecRadioIdTest, BlankNameIsWrittenEmptyAndReadEmpty) {
    Use(3, 42, u"    "_s);
    SetCommDataByPerson(*cp_, st_);
    EXPECT_EQ(ImageHex(st_.CommData, area::RadioIds.recordAddress(3) + 4, 34),
              QString(u"00 "_s.repeated(34)).trimmed());
    // The old name is put in first so that an empty result can only come from the decoder.
    id(3).Name.set(u"old"_s);
    GetPersonFromCommData(*cp_, st_);
    EXPECT_EQ(id(3).Name.text(), QString()) << "no default name for radio IDs";
    EXPECT_EQ(id(3).Code, 42);
}

TEST_F(CodecRadioIdTest, DecodesUsedRecordsAndKeepsTheOthers) {
    Put(0, "01 23 45 67", u"Base"_s);
    Put(249, "99 99 99 99", u"Last"_s);
    // The image has no bitmap bit for record 5, so decoding clears Valid and leaves its other
    // fields alone.
    Use(5, 777, u"Kept"_s); // not in use in the image
    id(5).ID = 6;
    GetPersonFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    EXPECT_EQ(id(0).Valid, 1);
    EXPECT_EQ(id(0).Code, 1234567);
    EXPECT_EQ(id(0).Name.text(), u"Base"_s);
    EXPECT_EQ(id(249).Code, 99999999);
    EXPECT_EQ(id(5).Valid, 0);
    EXPECT_EQ(id(5).Code, 777);
    EXPECT_EQ(id(5).Name.text(), u"Kept"_s);
    EXPECT_EQ(id(5).ID, 6) << "ID is never changed";
}

TEST_F(CodecRadioIdTest, NonDecimalDigitsFailWithTheRecordAddress) {
    Put(0, "00 00 00 01");
    Put(1, "12 3A 00 00");
    Put(2, "00 00 00 02");
    // The recorder has to exist before the decoder runs in order to catch its report.
    ReportRecorder rec;
    GetPersonFromCommData(*cp_, st_);
    EXPECT_FALSE(st_.IsCommDecode);
    EXPECT_EQ(id(0).Code, 1) << "records before the failure keep their decoded values";
    // Decoding stops at the first bad record: record 2 holds valid digits but is not reached, so
    // its code stays 0.
    EXPECT_EQ(id(2).Code, 0);
    ASSERT_EQ(rec.messages.size(), 1);
    // The report gives the record index, its address in hex (0x3680000 + 64 = 0x3680040) and the
    // record's first 32 bytes. The digit A in 3A is what fails.
    EXPECT_EQ(rec.messages[0], u"GetPersonFromCommData_Error:1---3680040\r\n"
                               u"12 3A 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n"
                               u"00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"_s);
}

// An erased record is not in use; a record whose ID alone is erased is still bad data.
TEST_F(CodecRadioIdTest, ErasedRecordsAreNotInUse) {
    // An all-FF bitmap claims every record is in use, so the decoder must also recognise the
    // erased records themselves.
    st_.CommData.fill(RadioIdBitmap, 32, 0xFF);
    st_.CommData.fill(area::RadioIds.recordAddress(0), 250 * 64, 0xFF);
    ReportRecorder rec;
    GetPersonFromCommData(*cp_, st_);
    EXPECT_TRUE(st_.IsCommDecode);
    EXPECT_TRUE(rec.messages.isEmpty());
    for (const SelfCodeData& r : cp_->SelfCodeData)
        ASSERT_EQ(r.Valid, 0);

    // One byte other than FF is enough for record 3 to count as used. Its code bytes are still FF,
    // which are not decimal digits, so the read now fails there.
    st_.CommData.setByte(area::RadioIds.recordAddress(3) + 4, 'A');
    GetPersonFromCommData(*cp_, st_);
    EXPECT_FALSE(st_.IsCommDecode);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].startsWith(u"GetPersonFromCommData_Error:3---"_s));
}

TEST_F(CodecRadioIdTest, EncoderFailureLeavesTheBitmapUnmarked) {
    Use(0, 1, u"A"_s);
    Use(1, -5, u"B"_s);
    Use(2, 3, u"C"_s);
    ReportRecorder rec;
    SetCommDataByPerson(*cp_, st_);
    EXPECT_FALSE(st_.CommDataReady);
    EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByPersonError"_s});
    // Record 0 is written and marked before -5 fails at record 1. The bitmap lines stay unmarked
    // and record 2 is not reached.
    EXPECT_EQ(MarkedLines(st_.LineMapA), LinesOf(0x3680000, 64)) << "only record 0";
    EXPECT_EQ(ImageHex(st_.CommData, area::RadioIds.recordAddress(2), 4), u"00 00 00 00"_s);
}

} // namespace
