/*
 * Checks three groups of data against the radio image: the tone tip tables of the general block,
 * the boot, password and GPS texts, and the master ID. Each test builds its own ByteBufferImage
 * over the addresses it needs, so no image is shared between tests. The tables and texts sit in
 * the codeplug behind cp() and opt(), so a test that encodes and then decodes resets records in
 * between; otherwise a read that did nothing could pass. Data that cannot be converted raises
 * CodecError.
 */
#include "codec/codecerror.h"
#include "codec/generalblock.h"
#include "codec/tonetipcodec.h"

#include "core/services/textcodec.h"

#include "codectesthelpers.h"
#include "optionfixture.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::OptionRecords;
using hrx::test::PutHex;

namespace {

class ToneTipCodec : public hrx::test::OptionFixture {};

QString withNul(const QString& s) {
    return s + QChar(u'\0');
}

// A table holds its five frequencies and then its five times, as 16-bit words with the low byte
// first. Row i has its frequency at 2 * i and its time at 10 + 2 * i, so the two addresses of a
// row are 10 bytes apart.
TEST_F(ToneTipCodec, RowsGoToTheirTablesPlaces) {
    ToneTip& t = cp().ToneTip;
    t.ToneTip_S[0] = {1000, 125}; // 125 ms is 12 units of 10 ms
    // These are the largest values that can be written: 655359 / 10 gives 65535. They do not come
    // back, because the reader rejects their high byte of FF.
    t.ToneTip_O[4] = {65535, 655359};
    t.ToneTip_A[2] = {440, 30};
    t.ToneTip_B[4] = {1, 10};
    ByteBufferImage img(0x200, GeneralBlockAddress);
    SetCommDataByGeneralBlock(cp(), img);
    EXPECT_EQ(ImageHex(img, 0x3500072, 2), u"E8 03"_s);
    EXPECT_EQ(ImageHex(img, 0x350007C, 2), u"0C 00"_s);
    EXPECT_EQ(ImageHex(img, 0x35000A2, 2), u"FF FF"_s);
    EXPECT_EQ(ImageHex(img, 0x35000AC, 2), u"FF FF"_s);
    EXPECT_EQ(ImageHex(img, 0x350011A, 2), u"B8 01"_s);
    EXPECT_EQ(ImageHex(img, 0x3500124, 2), u"03 00"_s);
    EXPECT_EQ(ImageHex(img, 0x3500132, 2), u"01 00"_s);
    EXPECT_EQ(ImageHex(img, 0x350013C, 2), u"01 00"_s);

    // t refers into the codeplug, so it shows the emptied record here and the decoded one after
    // the read.
    cp().ToneTip = {};
    GetGeneralBlockFromCommData(cp(), img);
    EXPECT_EQ(t.ToneTip_S[0], (ToneTipRow{1000, 120}));
    EXPECT_EQ(t.ToneTip_O[4], (ToneTipRow{0, 0})) << "a high byte above 0x80 reads as 0";
    EXPECT_EQ(t.ToneTip_A[2], (ToneTipRow{440, 30}));
    EXPECT_EQ(t.ToneTip_B[4], (ToneTipRow{1, 10}));
}

// A high byte of 80 still passes: 80FF reads as 33023, while the next value, 8100, reads as 0. A
// time follows the same rule and is then multiplied by 10.
TEST_F(ToneTipCodec, HighByteDecidesWhetherAValueIsRead) {
    struct Case {
        const char* bytes;
        int32_t freq;
    };
    for (const Case& c :
         {Case{"FF FF", 0}, Case{"00 81", 0}, Case{"FF 80", 0x80FF}, Case{"34 12", 0x1234}}) {
        ByteBufferImage img(0x200, GeneralBlockAddress);
        PutHex(img, ToneTipEAddress + 6, c.bytes);  // row 3's frequency
        PutHex(img, ToneTipEAddress + 16, c.bytes); // row 3's time
        GetGeneralBlockFromCommData(cp(), img);
        EXPECT_EQ(cp().ToneTip.ToneTip_E[3].Freq, c.freq) << c.bytes;
        EXPECT_EQ(cp().ToneTip.ToneTip_E[3].Time, c.freq * 10) << c.bytes;
    }
}

TEST_F(ToneTipCodec, ValuesBeyondSixteenBitsFail) {
    // Each row has one value just out of range. 655360 ms makes 65536 units, one more than a word
    // holds.
    for (ToneTipRow row : {ToneTipRow{65536, 0}, ToneTipRow{0, 655360}, ToneTipRow{-1, 0}}) {
        std::array<ToneTipRow, 5> table{};
        table[1] = row;
        ByteBufferImage img(0x200, GeneralBlockAddress);
        EXPECT_THROW(SetToneTipTable(img, ToneTipSAddress, table), CodecError) << row.Freq;
    }
}

TEST_F(ToneTipCodec, BootTextsPasswordAndGpsText) {
    opt().Start_Char.set(u"Hello"_s);
    opt().Start_Char2.set(u"欢迎使用对讲机"_s);
    opt().Password_Char.set(u"1234"_s);
    cp().GpsExampleText.set(u"$GPRMC,123519"_s);
    ByteBufferImage img(0xA00, 0x3500900);
    SetCommDataByOptionTexts(cp(), img, "CP1252");
    EXPECT_EQ(ImageHex(img, BootText1Address, 32),
              u"48 00 65 00 6C 00 6C 00 6F 00"_s + u" 00"_s.repeated(22));
    EXPECT_EQ(ImageHex(img, BootText2Address, 4), u"22 6B CE 8F"_s);
    EXPECT_EQ(ImageHex(img, PasswordTextAddress, 8), u"31 32 33 34 00 00 00 00"_s);
    EXPECT_EQ(ImageHex(img, GpsTextAddress, 2), u"24 00"_s);
    EXPECT_EQ(img.outsideAccesses(), 0);

    OptionRecords{}.into(cp());
    GetOptionTextsFromCommData(cp(), img, "CP1252");
    // The record field holds 14 characters, although the 32 bytes in the image have room for 16.
    EXPECT_EQ(opt().Start_Char.raw(), u"Hello         "_s) << "blank-filled, no NUL";
    EXPECT_EQ(opt().Start_Char2.text(), u"欢迎使用对讲机"_s);
    // The NUL that ended the password in the image is kept in the record, with blanks after it up
    // to 8 characters.
    EXPECT_EQ(opt().Password_Char.raw(), withNul(u"1234"_s) + u"   "_s);
    EXPECT_EQ(cp().GpsExampleText.raw(), u"$GPRMC,123519"_s.leftJustified(32, u' '));
}

// The image gives the password 8 bytes, one a character. A password of 8 leaves no room for a NUL,
// so the reader has to stop at the end of the field by itself.
TEST_F(ToneTipCodec, PasswordEdges) {
    struct Case {
        const char* what;
        QString password;
        const char* bytes;
        QString readRaw;
    };
    for (const Case& c : {
             Case{"empty", QString(), "00 00 00 00 00 00 00 00", withNul(QString()) + u"       "_s},
             Case{"eight characters lose the NUL", u"ABCDEFGH"_s, "41 42 43 44 45 46 47 48",
                  u"ABCDEFGH"_s},
             Case{"trailing blanks are cut", u"AB  "_s, "41 42 00 00 00 00 00 00",
                  withNul(u"AB"_s) + u"     "_s},
         }) {
        OptionRecords{}.into(cp());
        opt().Password_Char.set(c.password);
        ByteBufferImage img(0xA00, 0x3500900);
        SetCommDataByOptionTexts(cp(), img, "CP1252");
        EXPECT_EQ(ImageHex(img, PasswordTextAddress, 8), QString::fromLatin1(c.bytes)) << c.what;
        // Emptied so that the raw text compared below can come only from the image.
        opt().Password_Char.clear();
        GetOptionTextsFromCommData(cp(), img, "CP1252");
        EXPECT_EQ(opt().Password_Char.raw(), c.readRaw) << c.what;
    }

    ByteBufferImage img(0xA00, 0x3500900);
    PutHex(img, PasswordTextAddress, "39 38 FF 37 36 00 00 00");
    GetOptionTextsFromCommData(cp(), img, "CP1252");
    EXPECT_EQ(opt().Password_Char.text(), u"98"_s) << "0xFF ends the password";

    opt().Password_Char.set(u"密码"_s);
    EXPECT_THROW(SetCommDataByOptionTexts(cp(), img, "CP1252"), CodecError)
        << "a character of more than one byte";
}

// The text is written straight into the image, past the 14-character record field. The lengths 15
// and 16 fit the image but not the record, and the read throws instead of cutting them.
TEST_F(ToneTipCodec, BootLineLongerThanItsFieldFailsTheRead) {
    for (int length : {14, 15, 16}) {
        ByteBufferImage img(0xA00, 0x3500900);
        SetUnicodeStrToCommData(img, BootText2Address, QString(length, u'x'), 32);
        if (length <= 14) {
            EXPECT_NO_THROW(GetOptionTextsFromCommData(cp(), img, "CP1252")) << length;
        } else {
            EXPECT_THROW(GetOptionTextsFromCommData(cp(), img, "CP1252"), CodecError) << length;
        }
    }
}

// The ID is stored as eight packed decimal digits, highest first: 1234567 becomes 01 23 45 67. The
// name follows at offset 4 with two bytes a character, and the in-use byte is at 0x3684026.
TEST_F(ToneTipCodec, MasterId) {
    MasterCodeData m;
    m.Code = 1234567;
    m.Name.set(u"调度台"_s);
    m.Valid = 1;
    ByteBufferImage img(0x40, MasterIdAddress);
    SetCommDataByMasterId(m, img);
    EXPECT_EQ(ImageHex(img, MasterIdAddress, 8), u"01 23 45 67 03 8C A6 5E"_s);
    EXPECT_EQ(ImageHex(img, 0x3684024, 3), u"00 00 01"_s);

    MasterCodeData back;
    GetMasterIdFromCommData(back, img);
    EXPECT_EQ(back.Code, 1234567);
    EXPECT_EQ(back.Name.text(), u"调度台"_s);
    EXPECT_EQ(back.Valid, 1);

    // An erased ID keeps the code; the in-use byte is still taken.
    ByteBufferImage erased(0x40, MasterIdAddress, 0xFF);
    back.Code = 42;
    GetMasterIdFromCommData(back, erased);
    EXPECT_EQ(back.Code, 42);
    EXPECT_EQ(back.Valid, 255);
    EXPECT_TRUE(back.Name.text().isEmpty());

    // An ID that is only partly FF does not count as erased. The F in 5F is no decimal digit, so
    // the read throws.
    PutHex(erased, MasterIdAddress, "12 34 5F FF");
    EXPECT_THROW(GetMasterIdFromCommData(back, erased), CodecError);

    m.Code = -1;
    EXPECT_THROW(SetCommDataByMasterId(m, img), CodecError);
}

} // namespace
