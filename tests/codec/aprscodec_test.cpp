/*
 * Checks how an APRS_Information record is laid out in its block of the radio image and read back.
 * SetCommDataByAprs and GetAprsFromCommData work on a ByteBufferImage that covers just this block,
 * and the encoder signals a value it cannot store by throwing CodecError. A table of cases pins
 * single fields to absolute addresses in both directions. The other tests cover the byte that
 * depends on switch 5, an erased image, the exact extent of the four areas and values that do not
 * fit.
 */
#include "codec/aprscodec.h"
#include "codec/codecerror.h"
#include "codec/optionfields.h"

#include "core/records/aprs.h"

#include "codectesthelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::PutHex;

namespace {

// The four areas lie between these addresses.
constexpr uint32_t First = AprsBlockAddress;
// 0x3502510 is one past the last byte of the fourth area. The image counts accesses outside this
// window, which exposes a codec that leaves its block.
constexpr uint32_t Size = 0x3502510 - AprsBlockAddress;

// Holds no shared state; each test builds its own records and images.
class AprsCodec : public ::testing::Test {};

TEST_F(AprsCodec, WritesAndReadsBackTheRadioForms) {
    // One field, or a few neighbours, per case: set changes a default record, bytes is what must
    // then stand at address, and get turns the decoded record into a text to compare with
    // readBack. readBack can differ from what was set where the image cannot carry the value.
    struct Case {
        const char* what;
        std::function<void(APRS_Information&)> set;
        uint32_t address;
        const char* bytes;
        std::function<QString(const APRS_Information&)> get;
        QString readBack;
    };
    // 17 significant digits tell any two different doubles apart, so comparing the texts is as
    // strict as comparing the numbers.
    auto num = [](double v) { return QString::number(v, 'g', 17); };
    // Frequencies are eight decimal digits in units of 10 Hz, two per byte: 144.39 MHz is
    // 14439000. Report counts and channels are stored less one, so count 7 becomes 06 and channel
    // 4002 becomes 4001 (A1 0F). Channel 0, none, takes the next number, 4002 (A2 0F). In the
    // second path case the 50 is the 35th and last byte of the path; the two zeros behind it are
    // already the altitude.
    const std::vector<Case> cases = {
        {"transmit frequency", [](APRS_Information& r) { r.AprsTxFreq = 144.39; }, 0x3501001,
         "14 43 90 00", [&](const APRS_Information& r) { return num(r.AprsTxFreq); }, num(144.39)},
        {"DCS code", [](APRS_Information& r) { r.AprsDcs = 300; }, 0x3501008, "2C 01",
         [&](const APRS_Information& r) { return num(r.AprsDcs); }, u"300"_s},
        {"destination padded with blanks", [](APRS_Information& r) { r.DestAdd.set(u"AB1"_s); },
         0x3501016, "41 42 31 20 20 20", [](const APRS_Information& r) { return r.DestAdd.raw(); },
         u"AB1   "_s},
        {"source address", [](APRS_Information& r) { r.SourceAdd.set(u"BG7XYZ"_s); }, 0x350101D,
         "42 47 37 58 59 5A", [](const APRS_Information& r) { return r.SourceAdd.raw(); },
         u"BG7XYZ"_s},
        {"a 20-character path leaves the 21st byte 0",
         [](APRS_Information& r) { r.GateAdd.set(u"WIDE1-1,WIDE2-2,ABCD"_s); }, 0x3501036,
         "43 44 00", [](const APRS_Information& r) { return r.GateAdd.text(); },
         u"WIDE1-1,WIDE2-2,ABCD"_s},
        {"symbol table and symbol",
         [](APRS_Information& r) {
             // Table and symbol occupy neighbouring bytes, so one comparison covers both.
             r.GpsTable.set(u"/"_s);
             r.GpsIcon.set(u">"_s);
         },
         0x3501039, "2F 3E",
         [](const APRS_Information& r) { return r.GpsTable.raw() + r.GpsIcon.raw(); }, u"/>"_s},
        {"report count 9 is written but reads as none",
         [](APRS_Information& r) { r.DigiUpNum = 9; }, 0x350103F, "08",
         [&](const APRS_Information& r) { return num(r.DigiUpNum); }, u"0"_s},
        {"report count 7", [](APRS_Information& r) { r.DigiUpNum = 7; }, 0x350103F, "06",
         [&](const APRS_Information& r) { return num(r.DigiUpNum); }, u"7"_s},
        {"report channel none", [](APRS_Information& r) { r.DigiUpChan[0] = 0; }, 0x3501040,
         "A2 0F", [&](const APRS_Information& r) { return num(r.DigiUpChan[0]); }, u"0"_s},
        {"report channel 1", [](APRS_Information& r) { r.DigiUpChan[1] = 1; }, 0x3501042, "00 00",
         [&](const APRS_Information& r) { return num(r.DigiUpChan[1]); }, u"1"_s},
        {"report channel 4002, the last VFO", [](APRS_Information& r) { r.DigiUpChan[7] = 4002; },
         0x350104E, "A1 0F", [&](const APRS_Information& r) { return num(r.DigiUpChan[7]); },
         u"4002"_s},
        {"report ID", [](APRS_Information& r) { r.DigiUpId1[7] = 4600123; }, 0x350106C,
         "04 60 01 23", [&](const APRS_Information& r) { return num(r.DigiUpId1[7]); },
         u"4600123"_s},
        {"receive filter bits",
         [](APRS_Information& r) {
             // Bits 0, 3 and 7 make 1 + 8 + 128 = 137, 89 hex, in the first byte; bit 8 is the
             // lowest bit of the second byte.
             r.AprsRecFilter_bit_0 = 1;
             r.AprsRecFilter_bit_3 = 1;
             r.AprsRecFilter_bit_7 = 1;
             r.AprsRecFilter_bit_8 = 1;
         },
         0x35010A8, "89 01",
         [&](const APRS_Information& r) {
             // The set bits add up to 137 + 256 = 393. Bit 1 was not set, and reading it as 1
             // would move the sum to 395.
             return num(r.AprsRecFilter_bit_0 + 2 * r.AprsRecFilter_bit_1 +
                        8 * r.AprsRecFilter_bit_3 + 128 * r.AprsRecFilter_bit_7 +
                        256 * r.AprsRecFilter_bit_8);
         },
         u"393"_s},
        {"altitude", [](APRS_Information& r) { r.AprsHighData = 65535; }, 0x35010A6, "FF FF",
         [&](const APRS_Information& r) { return num(r.AprsHighData); }, u"65535"_s},
        {"second path gets 35 bytes for 36 characters",
         [](APRS_Information& r) { r.GateAdd1.set(QString(36, u'P')); }, 0x35010A5, "50 00 00",
         [](const APRS_Information& r) { return r.GateAdd1.text(); }, QString(35, u'P')},
        {"analog transmit frequency", [](APRS_Information& r) { r.ANA_AprsTxFreq1[7] = 439.9125; },
         0x35010C8, "43 99 12 50",
         [&](const APRS_Information& r) { return num(r.ANA_AprsTxFreq1[7]); }, num(439.9125)},
        {"first and second position sets",
         [](APRS_Information& r) {
             // The three bytes of the second set follow the four of the first without a gap.
             // Reading back takes the last of each: 4 x 10 + 7 = 47.
             r.LatiDegree_1 = {1, 2, 3, 4};
             r.LatiDegree_2 = {5, 6, 7};
         },
         0x35010CD, "01 02 03 04 05 06 07",
         [&](const APRS_Information& r) { return num(r.LatiDegree_1[3] * 10 + r.LatiDegree_2[2]); },
         u"47"_s},
        {"last position bytes past the marked lines",
         [](APRS_Information& r) {
             // Read back, 0x11 + 0x23 is 17 + 35 = 52. The final byte lands on 0x3501104, where
             // the first area ends.
             r.LongtiKind_1[3] = 0x11;
             r.LongtiKind_2 = {0x21, 0x22, 0x23};
         },
         0x3501101, "11 21 22 23",
         [&](const APRS_Information& r) { return num(r.LongtiKind_1[3] + r.LongtiKind_2[2]); },
         u"52"_s},
        {"eighth further text ends at 0x350250F",
         [](APRS_Information& r) { r.FixPositionName[7].set(u"QRV 中继"_s); }, 0x35024EE,
         "51 00 52 00 56 00 20 00 2D 4E E7 7E",
         [](const APRS_Information& r) { return r.FixPositionName[7].text(); }, u"QRV 中继"_s},
        {"filter entry with an empty call sign",
         [](APRS_Information& r) {
             // Entries are 8 bytes: the allow byte, six for the call sign, then the SSID. An empty
             // call sign is stored as zeros, whereas the destination address is padded with
             // blanks.
             r.ANA_APRS[1].RecAllow = 1;
             r.ANA_APRS[1].SSID = 9;
         },
         0x3501308, "01 00 00 00 00 00 00 09",
         [&](const APRS_Information& r) { return num(r.ANA_APRS[1].SSID); }, u"9"_s},
        {"last filter entry",
         [](APRS_Information& r) {
             // Entry 31 starts at 31 x 8 = F8 hex, so its SSID falls on 0x35013FF, the last byte
             // of the third area.
             r.ANA_APRS[31].ID.set(u"N0CALL"_s);
             r.ANA_APRS[31].SSID = 16;
         },
         0x35013F8, "00 4E 30 43 41 4C 4C 10",
         [](const APRS_Information& r) { return r.ANA_APRS[31].ID.raw(); }, u"N0CALL"_s},
        {"transmit text", [](APRS_Information& r) { r.AprsTxText.set(QString(60, u'T')); },
         0x3501276, "54 00 00 00", [](const APRS_Information& r) { return r.AprsTxText.text(); },
         QString(60, u'T')},
    };
    // Each case starts from a default record and a new image, so no bytes carry over from the case
    // before.
    for (const Case& c : cases) {
        APRS_Information r;
        c.set(r);
        ByteBufferImage img(Size, First);
        SetCommDataByAprs(r, img, false, "CP1252");
        // The expected text also sets how many bytes are compared.
        const int n = int(QByteArray::fromHex(c.bytes).size());
        EXPECT_EQ(ImageHex(img, c.address, n), QString::fromLatin1(c.bytes)) << c.what;

        // Decoding goes into a second record, so a value set before encoding cannot pass for a
        // decoded one.
        APRS_Information back;
        GetAprsFromCommData(back, img, false, "CP1252");
        EXPECT_EQ(c.get(back), c.readBack) << c.what;
        // Covers both the write and the read above.
        EXPECT_EQ(img.outsideAccesses(), 0) << c.what;
    }
}

TEST_F(AprsCodec, FixedPositionFollowsSwitch5) {
    // With the switch off, both record values are written as 01, and both 00 and 07 read as 1.
    // With it on, the value passes through in each direction, so 05 reads as 5.
    struct Case {
        uint8_t switch5;
        int16_t value;
        const char* written;
        const char* radioByte;
        int16_t read;
    };
    for (const Case& c : {Case{0, 0, "01", "00", 1}, Case{0, 1, "01", "07", 1},
                          Case{1, 0, "00", "00", 0}, Case{1, 1, "01", "05", 5}}) {
        APRS_Information r;
        r.FixPoinsion = c.value;
        ByteBufferImage img(Size, First);
        SetCommDataByAprs(r, img, c.switch5 != 0, "CP1252");
        EXPECT_EQ(ImageHex(img, 0x350100D, 1), QString::fromLatin1(c.written)) << int(c.switch5);
        // Replaces the byte just encoded, so that the value read depends on radioByte and not on
        // the encoder.
        PutHex(img, 0x350100D, c.radioByte);
        GetAprsFromCommData(r, img, c.switch5 != 0, "CP1252");
        EXPECT_EQ(r.FixPoinsion, c.read) << int(c.switch5) << " " << c.radioByte;
    }
}

TEST_F(AprsCodec, ErasedAreasRead) {
    ByteBufferImage img(Size, First, 0xFF);
    APRS_Information r;
    // These four fields have no place in the image. They get distinctive values first, so that a
    // decoder which reset them would be noticed at the end of the test.
    r.DigiUpId = 77;
    r.DigiUpAttr = 3;
    r.AnaAprsIdCheck = 1;
    r.highunit = 2;
    ASSERT_NO_THROW(GetAprsFromCommData(r, img, false, "CP1252"));
    // FF is no pair of decimal digits, so numbers stored that way read as 0 instead of throwing.
    EXPECT_EQ(r.AprsTxFreq, 0.0);
    EXPECT_EQ(r.ANA_AprsTxFreq1[3], 0.0);
    EXPECT_EQ(r.DigiUpId1[0], 0);
    EXPECT_EQ(r.AprsDcs, 0) << "high byte above 127";
    // Unlike the DCS code, the altitude uses the full 16 bits, so FFFF is a legitimate value.
    EXPECT_EQ(r.AprsHighData, 65535);
    EXPECT_EQ(r.DigiUpNum, 0);
    EXPECT_EQ(r.DigiUpChan[2], 0);
    // 3 and 15 are what two and four set bits give: small fields keep their bits and are not reset
    // to 0.
    EXPECT_EQ(r.AprsTxPower, 3);
    EXPECT_EQ(r.AprsBsEnWait, 15);
    EXPECT_EQ(r.DigiAprsSlot[7], 3);
    EXPECT_EQ(r.AprsRecFilter_bit_8, 1);
    EXPECT_TRUE(r.DestAdd.text().isEmpty()) << "0xFF ends a call sign";
    EXPECT_TRUE(r.FixPositionName[0].text().isEmpty());
    EXPECT_EQ(r.GpsTable.raw(), QString(AnsiCharFromByte(0xFF, "CP1252")))
        << "any byte is a symbol";
    // Not held.
    EXPECT_EQ(r.DigiUpId, 77);
    EXPECT_EQ(r.DigiUpAttr, 3);
    EXPECT_EQ(r.AnaAprsIdCheck, 1);
    EXPECT_EQ(r.highunit, 2);
}

// The four areas and nothing between them.
TEST_F(AprsCodec, WritesExactlyItsAreas) {
    // A byte counts as written once it differs from AA. This relies on a default record not
    // encoding to AA anywhere inside the areas.
    ByteBufferImage img(Size, First, 0xAA);
    SetCommDataByAprs(APRS_Information{}, img, false, "CP1252");
    auto written = [&](uint32_t a) { return img.byteAt(a) != 0xAA; };
    struct Range {
        uint32_t from, to;
    };
    // Both ends are inclusive. The last range is 0x110 bytes, eight texts of 34 bytes each.
    const std::vector<Range> areas = {{0x3501000, 0x3501104},
                                      {0x3501200, 0x3501279},
                                      {0x3501300, 0x35013FF},
                                      {0x3502400, 0x350250F}};
    // Walks the whole window, so both a gap inside an area and a stray write between areas fail,
    // with the address shown.
    for (uint32_t a = First; a < First + Size; ++a) {
        bool inArea = false;
        for (const Range& r : areas)
            inArea = inArea || (a >= r.from && a <= r.to);
        ASSERT_EQ(written(a), inArea) << std::hex << a;
    }
}

TEST_F(AprsCodec, ValuesThatDoNotFitFail) {
    struct Case {
        const char* what;
        std::function<void(APRS_Information&)> set;
    };
    // Each value lies just past what its field can hold or has no stored form: 65536 needs a 17th
    // bit, and 1000.0 MHz is 100000000 units of 10 Hz, nine digits where four bytes hold eight.
    const std::vector<Case> cases = {
        {"altitude of 65536", [](APRS_Information& r) { r.AprsHighData = 65536; }},
        {"negative DCS", [](APRS_Information& r) { r.AprsDcs = -1; }},
        {"byte of 256", [](APRS_Information& r) { r.AprsTxDelay = 256; }},
        {"position byte of 300", [](APRS_Information& r) { r.LongtiKind_2[2] = 300; }},
        {"frequency of nine digits", [](APRS_Information& r) { r.AprsTxFreq = 1000.0; }},
        {"negative report ID", [](APRS_Information& r) { r.DigiUpId1[3] = -1; }},
        {"call sign in a double-byte script",
         [](APRS_Information& r) { r.SourceAdd.set(u"中"_s); }},
    };
    for (const Case& c : cases) {
        APRS_Information r;
        c.set(r);
        ByteBufferImage img(Size, First);
        EXPECT_THROW(SetCommDataByAprs(r, img, false, "CP1252"), CodecError) << c.what;
    }
}

} // namespace
