/*
 * Pins down the low-level helpers that put digits, numbers, bits and DTMF codes into an image and
 * read them back, and those that print image bytes as text. Apart from the bitmap search, which
 * runs on plain arrays, each test starts from an empty image of its own, writes through a setter
 * or PutHex, and compares with ImageHex or a getter. Values that do not fit end in CodecError,
 * except where a case shows digits being cut or a reader giving no value.
 */
#include "codec/codecerror.h"
#include "codec/dtmfcode.h"
#include "codec/imagefields.h"
#include "codec/pagedimage.h"

#include "codectesthelpers.h"

#include "core/records/settings.h"
#include "core/services/frequency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::PutHex;

namespace {

// The addresses end at 0x53BFFFF, and bytes nobody wrote read as 00, which several tests rely on.
PagedImage MakeImage() {
    return PagedImage(0, 0x53C0000);
}

TEST(CodecFields, PackedDecimalDigits) {
    struct Case {
        int64_t value;
        const char* bytes;
    };
    // Four bytes take eight digits: shorter numbers get zeros in front (1234567 becomes 01234567),
    // longer ones lose digits at the end, so 123456789 is stored without its 9.
    for (const Case& c : {Case{43012500, "43 01 25 00"}, Case{1234567, "01 23 45 67"},
                          Case{0, "00 00 00 00"}, Case{99999999, "99 99 99 99"},
                          Case{123456789, "12 34 56 78"}}) { // more digits keep the first 8
        PagedImage img = MakeImage();
        SetBcdNumber(img, 0x3680000, c.value, 4);
        EXPECT_EQ(ImageHex(img, 0x3680000, 4), QString::fromLatin1(c.bytes)) << c.value;
    }
    PagedImage img = MakeImage();
    EXPECT_THROW(SetBcdNumber(img, 0, -1, 4), CodecError);
    EXPECT_THROW(SetBcdText(img, 0, u"12A4"_s, 2), CodecError);
    EXPECT_THROW(SetBcdText(img, 0, u"123"_s, 2), CodecError) << "too few digits";
}

TEST(CodecFields, FrequencyDigitsMustFitTheField) {
    PagedImage img = MakeImage();
    SetBcdFrequency(img, 0x10, FreToStr8(430.125), 4);
    EXPECT_EQ(ImageHex(img, 0x10, 4), u"43 01 25 00"_s);
    SetBcdFrequency(img, 0x20, FreToStr6(87.5), 3);
    EXPECT_EQ(ImageHex(img, 0x20, 3), u"00 87 50"_s);
    // 1000.0 needs nine digits, 100000000. Cutting them to eight, as SetBcdNumber does, would
    // store a tenth of the frequency, so this setter refuses.
    EXPECT_THROW(SetBcdFrequency(img, 0x30, FreToStr8(1000.0), 4), CodecError);
    EXPECT_THROW(SetBcdFrequency(img, 0x30, FreToStr8(-1.0), 4), CodecError);
}

TEST(CodecFields, ReadingDigits) {
    PagedImage img = MakeImage();
    PutHex(img, 0, "43 01 25 00 43 0A 25 00 FF FF FF FF");
    EXPECT_EQ(GetBcdValue(img, 0, 4), 43012500);
    // The text reader passes the digit A through; the value reader gives nothing for the same
    // bytes, so a caller must test its result before using it.
    EXPECT_EQ(GetBcdText(img, 4, 4), u"430A2500"_s);
    EXPECT_EQ(GetBcdValue(img, 4, 4), std::nullopt);
    EXPECT_EQ(GetBcdValue(img, 8, 4), std::nullopt) << "erased bytes";
    EXPECT_THROW(GetBcdValueChecked(img, 8, 4), CodecError);
    EXPECT_EQ(GetBcdValue(img, 0x100, 4), 0) << "a cleared field reads 0";
}

TEST(CodecFields, BytesNumbersAndBits) {
    PagedImage img = MakeImage();
    SetByteChecked(img, 0, 255);
    EXPECT_THROW(SetByteChecked(img, 1, 256), CodecError);
    EXPECT_THROW(SetByteChecked(img, 1, -1), CodecError);
    SetU16(img, 2, 0x1234);
    EXPECT_EQ(ImageHex(img, 2, 2), u"34 12"_s);
    EXPECT_THROW(SetU16(img, 2, -1), CodecError);
    SetU32(img, 4, 0xFFFFFFFFu);
    EXPECT_EQ(GetU32(img, 4), 0xFFFFFFFFu);
    // Low byte first: 10 80 is 0x8010, beyond the signed 16-bit range, FF 7F is 32767 and 00 01 00
    // 00 is 256.
    PutHex(img, 8, "10 80 FF 7F 00 01 00 00");
    EXPECT_THROW(GetInt16Checked(img, 8), CodecError) << "high byte 0x80";
    EXPECT_EQ(GetInt16Checked(img, 10), 32767);
    EXPECT_EQ(GetU32(img, 12), 256u);

    SetBitmapBit(img, 0x3482A00, 0);
    SetBitmapBit(img, 0x3482A00, 4001);
    EXPECT_EQ(ImageHex(img, 0x3482A00, 1), u"01"_s);
    EXPECT_EQ(ImageHex(img, 0x3482A00 + 500, 1), u"02"_s) << "bit 4001 is bit 1 of byte 500";
    EXPECT_TRUE(GetBitmapBit(img, 0x3482A00, 4001));
    EXPECT_FALSE(GetBitmapBit(img, 0x3482A00, 4000));
}

TEST(CodecFields, NextBitmapBitStepsToTheNextMatchingPosition) {
    // 13 bytes, 100 positions: bits 0, 9, 63 and 64, 99 set, and a padding bit (position 100)
    // set in the last byte that must never be found.
    const uint8_t bits[13] = {0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                              0x80, 0x01, 0x00, 0x00, 0x00, 0x18};
    struct Case {
        int from;
        bool value;
        int next;
    };
    // The search includes the position it starts from and gives the count, 100, when nothing
    // matches. Starts outside the range are pulled in: -5 acts as 0 and 120 ends at 100. Looking
    // for a clear bit from 63, both 63 and 64 are set, so the answer 65 lies beyond the
    // 64-position border.
    for (const Case& c : {
             Case{0, true, 0},
             Case{1, true, 9},
             Case{10, true, 63},
             Case{64, true, 64},
             Case{65, true, 99},
             Case{100, true, 100},
             Case{-5, true, 0},
             Case{0, false, 1},
             Case{9, false, 10},
             Case{63, false, 65},
             Case{99, false, 100},
             Case{120, true, 100},
         })
        EXPECT_EQ(NextBitmapBit(bits, c.from, 100, c.value), c.next)
            << "from " << c.from << " value " << c.value;
    // Whole 64-position steps over a bitmap of one value, and a partial last byte.
    const uint8_t clear[20] = {};
    EXPECT_EQ(NextBitmapBit(clear, 0, 160, true), 160);
    EXPECT_EQ(NextBitmapBit(clear, 3, 160, false), 3);
    uint8_t full[20];
    std::fill(std::begin(full), std::end(full), 0xFF);
    full[19] = 0xEF; // position 156 clear
    EXPECT_EQ(NextBitmapBit(full, 0, 160, false), 156);
    EXPECT_EQ(NextBitmapBit(full, 0, 156, false), 156) << "a count of 156 ends before it";
    EXPECT_EQ(NextBitmapBit(full, 157, 160, true), 157);
}

TEST(CodecFields, HexDump) {
    PagedImage img = MakeImage();
    PutHex(img, 0x3482C3E, "00 00 03 00");
    // The line break depends on the address, not on how many bytes were printed: 0x3482C40 starts
    // a new line, here after just two bytes.
    EXPECT_EQ(GetCommDataHexText(img, 0x3482C3E, 4), u"00 00\r\n03 00"_s);
    EXPECT_EQ(GetCommDataHexText(img, 0x3482C40, 1), u"03"_s) << "no break before the first";
    EXPECT_EQ(GetCommDataHexText(img, 0x3482C40, 0), QString());
    EXPECT_EQ(GetCommDataHexText(img, 0x53BFFFF, 2), u"00\r\n00"_s) << "past the end: 00";
}

TEST(CodecFields, DecodeErrorTextNeverShowsSecretBytes) {
    PagedImage img = MakeImage();
    PutHex(img, 0x3584000, "11 22 33 44");
    EXPECT_EQ(DecodeErrorText(u"GetXFromCommData_Error:"_s, 7, img, {{0x3584000, 4}}),
              u"GetXFromCommData_Error:7---3584000\r\n11 22 33 44"_s);
    // With true as the third value of a range its address is still shown but its bytes are left
    // out, so the text can be reported without showing a key.
    const QString secret =
        DecodeErrorText(u"GetARC4FromCommData_Error:"_s, 0, img, {{0x3584000, 4, true}});
    EXPECT_EQ(secret, u"GetARC4FromCommData_Error:0---3584000"_s);
    EXPECT_EQ(DecodeErrorText(u"E:"_s, 1, img, {{0x10, 1}, {0x3584001, 2, true}}),
              u"E:1---10\r\n00\r\n3584001"_s);
}

TEST(CodecFields, DtmfCodes) {
    struct Case {
        const char16_t* code;
        int length;
        const char* bytes;
    };
    // One digit per byte, then FF up to 16 bytes. Length decides how much is written: 12345 with
    // length 3 stores 01 02 03 and comes back as 123.
    for (const Case& c : {
             Case{u"", 0, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},
             Case{u"12E4F", 5, "01 02 0E 04 0F FF FF FF FF FF FF FF FF FF FF FF"},
             Case{u"0123456789ABCDEF", 16, "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"},
             Case{u"12345", 3, "01 02 03 FF FF FF FF FF FF FF FF FF FF FF FF FF"},
         }) {
        PagedImage img = MakeImage();
        DTMFEncInfo code;
        code.Code.set(QString::fromUtf16(c.code));
        code.Length = int16_t(c.length);
        SetDTMFCodeToCommData(img, 0x3481E00, code);
        EXPECT_EQ(ImageHex(img, 0x3481E00, 16), QString::fromLatin1(c.bytes));

        DTMFEncInfo back;
        back.Length = 99;
        GetDTMFCodeFromCommData(img, 0x3481E00, back);
        EXPECT_EQ(back.Length, c.length);
        EXPECT_EQ(back.Code.text(), QString::fromUtf16(c.code).left(c.length));
    }

    PagedImage img = MakeImage();
    DTMFEncInfo bad;
    bad.Code.set(u"12G"_s);
    bad.Length = 3;
    EXPECT_THROW(SetDTMFCodeToCommData(img, 0, bad), CodecError);
    bad.Code.set(u"12"_s);
    EXPECT_THROW(SetDTMFCodeToCommData(img, 0, bad), CodecError) << "length past the text";

    // Reading stops at the first byte of 16 or more; lower-case digits come back upper-case.
    PutHex(img, 0x100, "0A 03 10 01");
    // 0A and 03 give A3, then 10 (16) ends the code; the 01 behind it is not read.
    DTMFEncInfo back;
    GetDTMFCodeFromCommData(img, 0x100, back);
    EXPECT_EQ(back.Code.text(), u"A3"_s);
    EXPECT_EQ(back.Length, 2);
}

} // namespace
