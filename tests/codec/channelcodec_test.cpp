/*
 * Checks how channel records travel between the codeplug in memory and the byte image, in both
 * directions. Encoding tests fill channels with a sample, call SetCommDataByChannel and compare
 * image bytes, bitmap bits and marked lines with fixed expectations. Decoding tests put bytes and
 * bitmap bits into an image, call GetFreFromCommData and look at the resulting channels. The tests
 * share one Codeplug, so the fixture rebuilds its channel list before each test and supplies a new
 * CodecState. Decoding does its work only while IsCommDecode is true, so that flag is raised
 * beforehand.
 */
#include "codec/channelcodec.h"
#include "codec/codecstate.h"
#include "codec/imagefields.h"
#include "core/services/byteimage.h"

#include "codectesthelpers.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/textcodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;
using Lines = std::vector<uint32_t>;

namespace {

// A channel with a distinct value in every field the image holds.
ChannelData SampleChannel() {
    ChannelData c;
    c.Valid = 1;
    // Frequencies are stored as eight decimal digits, two to a byte, in steps of 0.00001: 430.125
    // becomes 43012500, the bytes 43 01 25 00, and the offset 5.0 becomes 00 50 00 00.
    c.RX_Fre = 430.125;
    c.Offset_Fre = 5.0;
    // These four share byte 8 with two bits each from the low end: 1 + (2 << 2) + (1 << 4) + (2 <<
    // 6) = 0x99.
    c.Type = 1, c.Power = 2, c.WN = 1, c.Dup = 2;
    c.Dec_Type = 2, c.Enc_Type = 1, c.Invert = 1, c.OVIE = 0, c.OacsuSet = 1, c.TalkAround = 1;
    c.Enc_CTCSS = 12, c.Dec_CTCSS = 50;
    // Sixteen-bit values go low byte first: 0x0123 gives 23 01, 300 gives 2C 01 and 2541 gives ED
    // 09.
    c.Enc_DCS = 0x0123, c.Dec_DCS = 300, c.Define_CTCSS = 2541;
    // Stored as the value minus one, so 5 appears as 04 at offset 18.
    c.R2ToneDecGroup = 5;
    c.Call_ID = 256;
    c.Own_ID = 7, c.Ptt_ID = 3, c.SQLCON = 2, c.RepLock = 1, c.RPGA = 15;
    // GroupID 0 is stored as FF. It cannot be stored as 00, because a group n is held as n - 1 and
    // 00 therefore belongs to group 1.
    c.ScanList = 255, c.GroupID = 0;
    c.RPGRCODE_2T = 23, c.RPGRCODE_5T = 99, c.DTMFCode = 15, c.CC = 14;
    c.Slot = 1, c.Response = 1, c.TDMA = 2, c.TRUNK = 0, c.BS_Mode = 1, c.EMG_Kind = 0;
    c.Alone = 1;
    c.EMG_Key = 31;
    c.ScanList2 = {0, 1, 2, 255, 255, 255, 255, 249};
    c.link_measure = 1, c.simplex = 0, c.roam_forbid = 1, c.rec_only = 0, c.auto_scan = 1;
    c.idle_tx = 0, c.compand = 1, c.dmr_crc_ignore = 1;
    c.AprsUpKind = 3, c.AprsUpDate = 2, c.DigiAprsUpDate = 1, c.DigiAprsUpNum = 7;
    // Offset_Fre_Ex is a signed byte, so -1 becomes FF.
    c.Offset_Fre_Ex = -1, c.NormalEmgCode = 9;
    c.mul_emg = 1, c.random_emg = 0, c.sms_rec = 1, c.ana_aprs_mute = 0, c.tx_talkalaes = 1;
    c.ex_emg_kind = 0, c.dup_call = 1, c.tx_int = 0;
    c.AnaAprsTxPath = 2, c.Arc4EmgCode = 3, c.DisturEn = 1, c.DisturFreq = 4;
    c.R5toneBot = 5, c.R5ToneEot = 6, c.Rpga_Mdc = 7, c.TXCC = 8;
    // The name is UTF-16 with the low byte first, starting at offset 68. The rest of its 34 bytes
    // stays zero, up to offset 101.
    c.Name.set(u"Ch A"_s);
    // The three flags take bits 0, 1 and 4 of byte 102, giving 13. Byte 103 holds NxdnTxBusy low
    // and NxDnPttId high: 5 + (10 << 4) = A5.
    c.nxdn_wn = 1, c.NxdnRpga = 1, c.nxdnSqCon = 1, c.NxdnTxBusy = 5, c.NxDnPttId = 10;
    c.EnRan = 63, c.DeRan = 62, c.NxdnEncry = 1, c.NxdnGroupId = 2, c.NxdnIdNum = 999;
    c.NxdnStateNum = 49;
    return c;
}

// The image record of SampleChannel, 16 bytes a row.
constexpr const char* SampleRecord = "43 01 25 00 00 50 00 00 99 D6 0C 32 23 01 2C 01 "
                                     "ED 09 04 00 00 01 00 00 07 23 F1 FF FF 17 63 0F "
                                     "0E AB 1F 00 01 02 FF FF FF FF F9 00 00 00 00 00 "
                                     "00 00 00 00 D5 03 02 01 07 FF 09 55 02 03 01 04 "
                                     "05 06 07 08 43 00 68 00 20 00 41 00 00 00 00 00 "
                                     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                     "00 00 00 00 00 00 13 A5 3F 3E 01 02 E7 03 31 00 "
                                     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

// Reduces any run of whitespace to one space and trims the ends, so the literal has the same
// spacing as the text from ImageHex however its rows are split.
QString Normalised(const char* hex) {
    return QString::fromLatin1(hex).simplified();
}

// Holds the one Codeplug of the suite on the heap, and a codec state that is new for each test
// because gtest builds a new fixture object per test.
class CodecChannelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        // The list is cleared first, so that nothing an earlier test left in the shared codeplug
        // can remain in a field. InitChannels then gives the channels their starting values,
        // including ID = position + 1.
        cp_->ChannelData = {};
        InitChannels(*cp_);
        st_.IsCommDecode = true;
    }
    Codeplug& cp() { return *cp_; }
    ChannelData& ch(int i) { return cp_->ChannelData[i]; }
    // Puts a channel's content at position i but keeps the ID already there. The encoder places a
    // record by its ID, so copying the sample's own ID would send the record to the wrong address.
    void Use(int i, const ChannelData& c = SampleChannel()) {
        const int16_t id = ch(i).ID;
        ch(i) = c;
        ch(i).ID = id;
    }

    // Static members need a definition outside the class. The object exists only between
    // SetUpTestSuite and TearDownTestSuite, so cp() and ch() must not be used outside that span.
    static std::unique_ptr<Codeplug> cp_;
    CodecState st_;
};
std::unique_ptr<Codeplug> CodecChannelTest::cp_;

// Compares the whole 128-byte record, so a byte that should stay zero is checked as strictly as
// one that carries a field.
TEST_F(CodecChannelTest, EncodesTheRecordByteForByte) {
    Use(0);
    SetCommDataByChannel(cp(), st_);
    EXPECT_EQ(ImageHex(st_.CommData, 0x1000000, 128), Normalised(SampleRecord));
    EXPECT_EQ(ImageHex(st_.CommData, ChannelBitmap, 1), u"01"_s);
}

// Records are 128 bytes, in groups of 128 that start 0x80000 apart. Position 3999 is group 31,
// entry 31: 0x1000000 + 31 * 0x80000 + 31 * 0x80 = 0x1F80F80. The VFOs follow as positions 4000
// and 4001 by the same rule.
TEST_F(CodecChannelTest, RecordAddressesAndBitmap) {
    struct Case {
        int index;
        uint32_t address;
    };
    for (const Case& c : {Case{0, 0x1000000}, Case{127, 0x1003F80}, Case{128, 0x1080000},
                          Case{3999, 0x1F80F80}, Case{VfoA, 0x1F81000}, Case{VfoB, 0x1F81080}})
        EXPECT_EQ(area::Channels.recordAddress(c.index), c.address) << c.index;

    Use(128);
    Use(VfoB);
    SetCommDataByChannel(cp(), st_);
    EXPECT_EQ(ImageHex(st_.CommData, 0x1080000, 4), u"43 01 25 00"_s);
    // This is where record 128 would lie if the groups were contiguous, so it must be untouched.
    EXPECT_EQ(ImageHex(st_.CommData, 0x1004000, 4), u"00 00 00 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, ChannelBitmap + 16, 1), u"01"_s) << "bit 128";
    EXPECT_EQ(ImageHex(st_.CommData, ChannelBitmap + 500, 1), u"02"_s) << "bit 4001: VFO B";

    // One line stands for 16 bytes, so a record gives 8 lines and the bitmap 32. MarkedLines
    // returns them in ascending order, hence the expectation is joined by address: channel 128,
    // VFO B, then the bitmap.
    Lines expected = LinesOf(0x1080000, 128);
    const Lines bitmap = LinesOf(ChannelBitmap, 512);
    const Lines vfo = LinesOf(0x1F81080, 128);
    expected.insert(expected.end(), vfo.begin(), vfo.end());
    expected.insert(expected.end(), bitmap.begin(), bitmap.end());
    EXPECT_EQ(MarkedLines(st_.LineMapA), expected);
}

// The 32 bitmap lines are marked even though no bit is set. Marking a line and storing bytes are
// thus separate effects, and the allocation count shows that the second did not happen.
TEST_F(CodecChannelTest, NothingInUseWritesAZeroBitmapOnly) {
    SetCommDataByChannel(cp(), st_);
    EXPECT_EQ(MarkedLines(st_.LineMapA), LinesOf(ChannelBitmap, 512));
    EXPECT_EQ(st_.CommData.allocatedBytes(), 0u) << "no record and no bitmap bit written";
}

TEST_F(CodecChannelTest, TheRecordsOwnNumberPlacesIt) {
    Use(5);
    ch(5).ID = 10; // written at position 9
    SetCommDataByChannel(cp(), st_);
    EXPECT_EQ(ImageHex(st_.CommData, area::Channels.recordAddress(9), 4), u"43 01 25 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, area::Channels.recordAddress(5), 4), u"00 00 00 00"_s);
    // Position 9 is bit 1 of bitmap byte 1, hence 02. The bit follows the ID just as the record
    // does.
    EXPECT_EQ(ImageHex(st_.CommData, ChannelBitmap + 1, 1), u"02"_s);
}

// Any non-zero Valid gets the record encoded, but the bitmap bit is set for the value 1 and not
// for 2. A decoder reading this image would therefore not take channel 3 as in use.
TEST_F(CodecChannelTest, ValidAboveOneIsWrittenWithoutItsBit) {
    Use(3);
    ch(3).Valid = 2;
    SetCommDataByChannel(cp(), st_);
    EXPECT_EQ(ImageHex(st_.CommData, area::Channels.recordAddress(3), 4), u"43 01 25 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, ChannelBitmap, 1), u"00"_s);
}

// Each case spoils the middle one of three channels, to show that encoding goes in list order and
// ends at the first value that does not fit. Examples are Dup 4, where 4 << 6 is 256, and 1000.0,
// which needs the nine digits 100000000. The ID 0 would give position -1.
TEST_F(CodecChannelTest, EncoderFailureStopsAtTheBadChannel) {
    struct Case {
        const char* what;
        void (*spoil)(ChannelData&);
    };
    for (const Case& c : {
             Case{"byte field above 255", [](ChannelData& x) { x.Enc_CTCSS = 256; }},
             Case{"bit group above 255", [](ChannelData& x) { x.Dup = 4; }},
             Case{"negative 16-bit field", [](ChannelData& x) { x.Dec_DCS = -1; }},
             Case{"frequency of nine digits", [](ChannelData& x) { x.RX_Fre = 1000.0; }},
             Case{"negative offset", [](ChannelData& x) { x.Offset_Fre = -0.5; }},
             Case{"number outside the list", [](ChannelData& x) { x.ID = 0; }},
         }) {
        SCOPED_TRACE(c.what);
        CodecState st;
        // Raised first, so that the false seen afterwards must come from the encoder.
        st.CommDataReady = true;
        // The cases share the codeplug, so the list is rebuilt for each one. Otherwise the spoiled
        // field or ID of the previous case would remain.
        cp().ChannelData = {};
        InitChannels(cp());
        Use(1);
        Use(2);
        // Spoiling has to follow Use(2), which would overwrite the bad field.
        c.spoil(ch(2));
        Use(3);
        ReportRecorder rec;
        SetCommDataByChannel(cp(), st);
        EXPECT_FALSE(st.CommDataReady);
        // One failure gives exactly one message, whichever field caused it.
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByChannelError"_s});
        EXPECT_EQ(ImageHex(st.CommData, area::Channels.recordAddress(1), 1), u"43"_s)
            << "written before";
        EXPECT_EQ(ImageHex(st.CommData, area::Channels.recordAddress(3), 1), u"00"_s)
            << "not after";
    }
}

// Encodes the sample and reads it back, so the two directions must agree on every field the record
// holds. Fields that are not in the record are given their expected values separately.
TEST_F(CodecChannelTest, DecodesWhatItEncoded) {
    Use(0);
    SetCommDataByChannel(cp(), st_);
    InitChannels(cp());
    // With Valid cleared, the 1 expected below has to come from the decoder reading bitmap bit 0.
    ch(0).Valid = 0;
    GetFreFromCommData(cp(), st_);
    ASSERT_TRUE(st_.IsCommDecode);

    ChannelData expected = SampleChannel();
    expected.ID = 1;
    expected.Call_ID_Index = 256;  // set from the image
    expected.GroupID_Index = -1;   // memory only, as InitChannels leaves it
    expected.set_tdma_item_en = 3; // derived: TDMA 2
    EXPECT_EQ(ch(0), expected);
}

TEST_F(CodecChannelTest, DecodedFieldForms) {
    // Byte values written straight into one record; each case looks at one field.
    struct Case {
        // Counted from the start of the record, not from the start of the image.
        uint32_t offset;
        const char* bytes;
        void (*check)(const ChannelData&);
    };
    // The values sit at the edges of the accepted ranges. At offset 18 the byte 0F gives 16 and 10
    // gives 0. At offset 28, F9 is 249 + 1 = 250 and FA already means no group. Call_ID is read
    // low byte first: 0x7EFFFFFF is still accepted, while 0x7F000000 gives index -1.
    const Case cases[] = {
        {18, "00", [](const ChannelData& c) { EXPECT_EQ(c.R2ToneDecGroup, 1); }},
        {18, "0F", [](const ChannelData& c) { EXPECT_EQ(c.R2ToneDecGroup, 16); }},
        {18, "10", [](const ChannelData& c) { EXPECT_EQ(c.R2ToneDecGroup, 0); }},
        {28, "F9", [](const ChannelData& c) { EXPECT_EQ(c.GroupID, 250); }},
        {28, "FA", [](const ChannelData& c) { EXPECT_EQ(c.GroupID, 0); }},
        {28, "FF", [](const ChannelData& c) { EXPECT_EQ(c.GroupID, 0); }},
        {20, "00 01 00 00",
         [](const ChannelData& c) {
             EXPECT_EQ(c.Call_ID, 256);
             EXPECT_EQ(c.Call_ID_Index, 256);
         }},
        {20, "FF FF FF FF",
         [](const ChannelData& c) {
             EXPECT_EQ(c.Call_ID, 0);
             EXPECT_EQ(c.Call_ID_Index, -1);
         }},
        {20, "00 00 00 7F", [](const ChannelData& c) { EXPECT_EQ(c.Call_ID_Index, -1); }},
        {20, "FF FF FF 7E", [](const ChannelData& c) { EXPECT_EQ(c.Call_ID, 0x7EFFFFFF); }},
        {57, "FF", [](const ChannelData& c) { EXPECT_EQ(c.Offset_Fre_Ex, -1); }},
        {57, "80", [](const ChannelData& c) { EXPECT_EQ(c.Offset_Fre_Ex, -128); }},
        {55, "03", [](const ChannelData& c) { EXPECT_EQ(c.DigiAprsUpDate, 1); }},
        {55, "FC", [](const ChannelData& c) { EXPECT_EQ(c.DigiAprsUpDate, 0); }},
        {56, "FF", [](const ChannelData& c) { EXPECT_EQ(c.DigiAprsUpNum, 7); }},
        {102, "FF",
         [](const ChannelData& c) {
             EXPECT_EQ(c.nxdn_wn, 1);
             EXPECT_EQ(c.NxdnRpga, 1);
             EXPECT_EQ(c.nxdnSqCon, 1);
         }},
        {33, "00", [](const ChannelData& c) { EXPECT_EQ(c.set_tdma_item_en, 1); }}, // simplex 0
        {33, "04", [](const ChannelData& c) { EXPECT_EQ(c.set_tdma_item_en, 2); }}, // TDMA 1
        {33, "0C", [](const ChannelData& c) { EXPECT_EQ(c.set_tdma_item_en, 9); }}, // TDMA 3 keeps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ": " << c.bytes);
        CodecState st;
        st.IsCommDecode = true;
        InitChannels(cp());
        // The decoder derives values from 0 to 3 for this field, so a 9 that is still there
        // afterwards proves it was not written, as expected for TDMA 3.
        ch(7).set_tdma_item_en = 9;
        // A decimal frequency comes first so that the record is not dropped, and the bitmap bit
        // below puts it in use. The tested offsets start at 18 and so leave the frequency alone.
        PutHex(st.CommData, area::Channels.recordAddress(7), "43 01 25 00");
        PutHex(st.CommData, area::Channels.recordAddress(7) + c.offset, c.bytes);
        SetBitmapBit(st.CommData, ChannelBitmap, 7);
        GetFreFromCommData(cp(), st);
        ASSERT_TRUE(st.IsCommDecode);
        // Without this, a skipped record would let a check pass or fail on the values from
        // InitChannels.
        ASSERT_EQ(ch(7).Valid, 1);
        c.check(ch(7));
    }
}

// One field of a byte that several fields share, at its largest value: the byte it gives alone
// and the value read back from that byte.
struct PackedCase {
    const char* field;
    // Plain function pointers, so that fields of different types fit in one table. The value
    // passes through int both ways.
    void (*set)(ChannelData&, int);
    int (*get)(const ChannelData&);
    int value;
    uint32_t offset;
    const char* hex;
};
// The field is a template argument, so the lambdas capture nothing and can convert to the function
// pointers of PackedCase. T is the field's own type, found by stripping the reference that .*
// yields, and the cast to it makes the narrowing from int explicit.
template <auto Member>
PackedCase Packed(const char* field, int value, uint32_t offset, const char* hex) {
    using T = std::remove_reference_t<decltype(std::declval<ChannelData&>().*Member)>;
    return {field,
            [](ChannelData& c, int v) { c.*Member = T(v); },
            [](const ChannelData& c) { return int(c.*Member); },
            value,
            offset,
            hex};
}

// Encodes a field alone at its maximum, then decodes a record holding just that byte. A wrong
// shift or width shows in the first half, a wrong mask in the second. TDMA 3, for instance, is 3
// << 2 = 0C at offset 33.
TEST_F(CodecChannelTest, EachFieldOfAPackedByteHasItsOwnBits) {
    using C = ChannelData;
    // The hex value is also the field's mask. Masks at the same offset do not overlap, and they
    // fill the byte except at 102, where 01, 02 and 10 leave five bits over. A new field in a
    // shared byte needs a row here.
    const PackedCase cases[] = {
        Packed<&C::Type>("Type", 3, 8, "03"),
        Packed<&C::Power>("Power", 3, 8, "0C"),
        Packed<&C::WN>("WN", 3, 8, "30"),
        Packed<&C::Dup>("Dup", 3, 8, "C0"),
        Packed<&C::Dec_Type>("Dec_Type", 3, 9, "03"),
        Packed<&C::Enc_Type>("Enc_Type", 3, 9, "0C"),
        Packed<&C::Invert>("Invert", 1, 9, "10"),
        Packed<&C::OVIE>("OVIE", 1, 9, "20"),
        Packed<&C::OacsuSet>("OacsuSet", 1, 9, "40"),
        Packed<&C::TalkAround>("TalkAround", 1, 9, "80"),
        Packed<&C::Ptt_ID>("Ptt_ID", 15, 25, "0F"),
        Packed<&C::SQLCON>("SQLCON", 15, 25, "F0"),
        Packed<&C::RepLock>("RepLock", 15, 26, "0F"),
        Packed<&C::RPGA>("RPGA", 15, 26, "F0"),
        Packed<&C::Slot>("Slot", 1, 33, "01"),
        Packed<&C::Response>("Response", 1, 33, "02"),
        Packed<&C::TDMA>("TDMA", 3, 33, "0C"),
        Packed<&C::TRUNK>("TRUNK", 1, 33, "10"),
        Packed<&C::BS_Mode>("BS_Mode", 1, 33, "20"),
        Packed<&C::EMG_Kind>("EMG_Kind", 1, 33, "40"),
        Packed<&C::Alone>("Alone", 1, 33, "80"),
        Packed<&C::link_measure>("link_measure", 1, 52, "01"),
        Packed<&C::simplex>("simplex", 1, 52, "02"),
        Packed<&C::roam_forbid>("roam_forbid", 1, 52, "04"),
        Packed<&C::rec_only>("rec_only", 1, 52, "08"),
        Packed<&C::auto_scan>("auto_scan", 1, 52, "10"),
        Packed<&C::idle_tx>("idle_tx", 1, 52, "20"),
        Packed<&C::compand>("compand", 1, 52, "40"),
        Packed<&C::dmr_crc_ignore>("dmr_crc_ignore", 1, 52, "80"),
        Packed<&C::mul_emg>("mul_emg", 1, 59, "01"),
        Packed<&C::random_emg>("random_emg", 1, 59, "02"),
        Packed<&C::sms_rec>("sms_rec", 1, 59, "04"),
        Packed<&C::ana_aprs_mute>("ana_aprs_mute", 1, 59, "08"),
        Packed<&C::tx_talkalaes>("tx_talkalaes", 1, 59, "10"),
        Packed<&C::ex_emg_kind>("ex_emg_kind", 1, 59, "20"),
        Packed<&C::dup_call>("dup_call", 1, 59, "40"),
        Packed<&C::tx_int>("tx_int", 1, 59, "80"),
        Packed<&C::nxdn_wn>("nxdn_wn", 1, 102, "01"),
        Packed<&C::NxdnRpga>("NxdnRpga", 1, 102, "02"),
        Packed<&C::nxdnSqCon>("nxdnSqCon", 1, 102, "10"),
        Packed<&C::NxdnTxBusy>("NxdnTxBusy", 15, 103, "0F"),
        Packed<&C::NxDnPttId>("NxDnPttId", 15, 103, "F0"),
    };
    for (const PackedCase& c : cases) {
        SCOPED_TRACE(c.field);
        // The single-record functions take a base address, so a buffer of one record at base 0 is
        // enough and no bitmap is involved.
        ByteBufferImage image(ChannelRecordBytes);
        ChannelData alone;
        c.set(alone, c.value);
        SetCommDataByOneChannel(alone, image, 0);
        EXPECT_EQ(ImageHex(image, c.offset, 1), QString::fromLatin1(c.hex));

        ByteBufferImage record(ChannelRecordBytes);
        PutHex(record, c.offset, c.hex);
        ChannelData read;
        // Everything else in the record is zero, frequency included, and that still counts as a
        // successful decode.
        ASSERT_TRUE(GetFreFromCommData_Detail(read, record, 0));
        EXPECT_EQ(c.get(read), c.value);
    }
}

// VFO records are decoded without regard to their bitmap bits, and even an empty one ends up in
// use. Their names are kept from memory, unlike those of ordinary channels.
TEST_F(CodecChannelTest, VfosAreAlwaysDecodedAndKeepTheirNames) {
    ch(VfoA).Name.set(u"VFO A"_s);
    PutHex(st_.CommData, area::Channels.recordAddress(VfoA), "14 60 00 00");
    // The name field is 34 bytes from offset 68, ending just before the flags at 102.
    SetUnicodeStrToCommData(st_.CommData, area::Channels.recordAddress(VfoA) + 68, u"Image"_s, 34);
    // Bit 4000 is clear and VFO B's record is empty (frequency 0).
    GetFreFromCommData(cp(), st_);
    EXPECT_EQ(ch(VfoA).Valid, 1);
    EXPECT_DOUBLE_EQ(ch(VfoA).RX_Fre, 146.0);
    EXPECT_EQ(ch(VfoA).Name.text(), u"VFO A"_s) << "the image's name of a VFO is not used";
    EXPECT_EQ(ch(VfoB).Valid, 1);
    EXPECT_DOUBLE_EQ(ch(VfoB).RX_Fre, 0.0);
}

// The number in a default name comes from the names already given, not from the position: channel
// 2 becomes "Channel 1" and channel 4 "Channel 2". A name of blanks counts as missing.
TEST_F(CodecChannelTest, UsedChannelsWithoutANameGetDefaultNames) {
    for (int i : {2, 4, 6}) {
        PutHex(st_.CommData, area::Channels.recordAddress(i), "43 01 25 00");
        SetBitmapBit(st_.CommData, ChannelBitmap, i);
    }
    SetUnicodeStrToCommData(st_.CommData, area::Channels.recordAddress(4) + 68, u"   "_s,
                            34); // blanks only
    SetUnicodeStrToCommData(st_.CommData, area::Channels.recordAddress(6) + 68, u"Named"_s, 34);
    GetFreFromCommData(cp(), st_);
    EXPECT_EQ(ch(2).Name.text(), u"Channel 1"_s);
    EXPECT_EQ(ch(4).Name.text(), u"Channel 2"_s) << "unique among the channels decoded";
    EXPECT_EQ(ch(6).Name.text(), u"Named"_s);
}

TEST_F(CodecChannelTest, NonDecimalFrequencyDropsTheRecordQuietly) {
    Use(3); // the working record's content must not survive as a used channel
    // The A in 0A is not a decimal digit, so these bytes are not a frequency.
    PutHex(st_.CommData, area::Channels.recordAddress(3), "43 0A 25 00");
    PutHex(st_.CommData, area::Channels.recordAddress(4), "43 01 25 00 00 0F 00 00"); // bad offset
    PutHex(st_.CommData, area::Channels.recordAddress(5), "43 01 25 00");
    for (int i : {3, 4, 5})
        SetBitmapBit(st_.CommData, ChannelBitmap, i);
    ReportRecorder rec;
    GetFreFromCommData(cp(), st_);
    EXPECT_TRUE(st_.IsCommDecode);
    EXPECT_TRUE(rec.messages.isEmpty()) << "counted here, reported once by the dispatch";
    EXPECT_EQ(ch(3).Valid, 0);
    EXPECT_EQ(ch(4).Valid, 0);
    EXPECT_EQ(ch(5).Valid, 1);
    // Drops are grouped: two bad records give one entry whose second part is the count 2.
    ASSERT_EQ(st_.DroppedRecords.size(), 1u);
    EXPECT_EQ(st_.DroppedRecords[0].second, 2);
}

// FF is not a decimal digit pair either, yet a fully erased record is treated as empty and not
// counted as dropped. The bitmap is all ones here, so a set bit alone does not put a channel in
// use.
TEST_F(CodecChannelTest, ErasedImageGivesNoChannelInUse) {
    st_.CommData.fill(ChannelBitmap, 512, 0xFF);
    for (int i = 0; i < cp().ChannelData.size(); ++i)
        st_.CommData.fill(area::Channels.recordAddress(i), 128, 0xFF);
    GetFreFromCommData(cp(), st_);
    EXPECT_TRUE(st_.IsCommDecode);
    int used = 0;
    for (const ChannelData& c : cp().ChannelData)
        used += c.Valid;
    EXPECT_EQ(used, 2) << "only the VFOs, as they were";
    EXPECT_TRUE(st_.DroppedRecords.empty()) << "erased records are empty, not bad";
}

// Unlike a bad frequency, a value that does not fit its field ends the decode: the flag is cleared
// and one message is reported, with the position, the address in hex and a dump of the record's
// start.
TEST_F(CodecChannelTest, DecoderFailureNamesTheRecordAndStops) {
    for (int i : {1, 3, 5}) {
        PutHex(st_.CommData, area::Channels.recordAddress(i), "43 01 25 00");
        SetBitmapBit(st_.CommData, ChannelBitmap, i);
    }
    // Low byte first this is 0x8000 = 32768, one more than a signed 16-bit field can hold.
    PutHex(st_.CommData, area::Channels.recordAddress(3) + 12, "00 80"); // Enc_DCS above 32767
    ch(5).Valid = 1; // must be reset by the decoder's start, not decoded
    ReportRecorder rec;
    GetFreFromCommData(cp(), st_);
    EXPECT_FALSE(st_.IsCommDecode);
    ASSERT_EQ(rec.messages.size(), 1);
    const QString& m = rec.messages[0];
    EXPECT_TRUE(m.startsWith(u"GetFreFromCommData_Error:3---1000180\r\n43 01 25 00 00 00 00 00 "
                             u"00 00 00 00 00 80 00 00\r\n00 00"_s))
        << m.toStdString();
    // One break follows the heading and three separate the four rows of 16 bytes.
    EXPECT_EQ(m.count(u"\r\n"_s), 4) << "64 bytes: four rows";
    EXPECT_EQ(ch(1).Valid, 1) << "decoded before the failure";
    EXPECT_EQ(ch(5).Valid, 0);

    // The state still has IsCommDecode false from the failure, so a second call must return
    // without decoding or reporting.
    rec.messages.clear();
    GetFreFromCommData(cp(), st_);
    EXPECT_TRUE(rec.messages.isEmpty()) << "after a failure the decoder does nothing";
}

// In the automatic test, marks go to TestLineMap instead of LineMapA and the encoded channels are
// logged. Separate states are used for the three settings so that marks and logs do not add up.
TEST_F(CodecChannelTest, AutomaticTestLogsAndMarksOnlyTheChosenBlock) {
    Use(0);
    Use(9);
    st_.NormalMarking = false;
    st_.AutoTestOpen = true;
    SetCommDataByChannel(cp(), st_);
    EXPECT_TRUE(MarkedLines(st_.LineMapA).empty());
    // The 512-byte bitmap takes 32 lines, and channels 0 and 9 take 8 each.
    EXPECT_EQ(MarkedLines(st_.TestLineMap).size(), 32u + 8 + 8);
    ASSERT_EQ(st_.TestChannelLog.size(), 2u);
    EXPECT_EQ(st_.TestChannelLog[1].channel.ID, 10);
    // At the time of encoding the log entry has display offset 0 and radio offset -1.
    EXPECT_EQ(st_.TestChannelLog[1].displayOffset, 0);
    EXPECT_EQ(st_.TestChannelLog[1].radioOffset, -1);

    CodecState off;
    off.NormalMarking = false;
    off.AutoTestOpen = true;
    off.AutoTestFlags[TestChannels] = 0;
    SetCommDataByChannel(cp(), off);
    EXPECT_TRUE(MarkedLines(off.TestLineMap).empty());
    EXPECT_TRUE(off.TestChannelLog.empty()) << "nothing logged with the box unticked";
    EXPECT_EQ(ImageHex(off.CommData, 0x1000000, 4), u"43 01 25 00"_s) << "still encoded";

    CodecState normal;
    SetCommDataByChannel(cp(), normal);
    EXPECT_TRUE(normal.TestChannelLog.empty()) << "no log outside the test window";
}

} // namespace
