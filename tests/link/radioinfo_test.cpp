/*
 * Checks the radio information in two stages: decoding it from the radio's memory block into a
 * record, and turning that record into the texts of its window. Block builds a memory image, lets
 * a case write bytes at offsets in it and runs the decoder. The view tests skip the memory and
 * fill a record by hand. The text fields follow two rules, one for code-page text and one for
 * byte-wise text, and they end at different bytes.
 */
#include "link/radioinfoview.h"

#include "codec/radioinfodecode.h"

#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/byteimage.h"
#include "core/services/language.h"

#include <QByteArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::RadioInfoData;

namespace {

// The image is addressed by the radio's absolute addresses, so the offsets used in the cases are
// added to this.
constexpr uint32_t Base = hrx::RadioInfoBlockAddr;

// The radio-information block, all bytes 00 unless a case writes them.
struct Block {
    hrx::ByteBufferImage image{hrx::RadioInfoBlockBytes, Base};
    void put(uint32_t offset, const QByteArray& bytes) {
        for (int i = 0; i < bytes.size(); ++i)
            image.setByte(Base + offset + i, uint8_t(bytes[i]));
    }
    RadioInfoData decode() {
        RadioInfoData info;
        hrx::GetRadioInfoFromCommData(image, "CP1252", info);
        return info;
    }
};

// Spells out the end mark that raw() keeps and text() leaves out.
QString WithNul(const QString& text) {
    return text + QChar(u'\0');
}

} // namespace

TEST(LinkUiRadioInfo, CodePageFieldsEndWithOneNulWhenItFits) {
    Block b;
    b.put(0x30, "1234567890123456"); // serial number: all 16 bytes, no room for the NUL
    b.put(0x40, QByteArray("2024-01-02\0\0\0\0\0\0", 16));
    // The literal is split because \0 followed by 1 would be read as one octal escape, and its
    // length is given because the array would otherwise end at the leading NUL.
    b.put(0x60, QByteArray("\0"
                           "1999",
                           5)); // a first byte 00 empties the field
    b.put(0x70, "D1\xff");      // only 00 ends a code-page field
    b.put(0xA0, "Jos\xe9");     // system code page of English: CP1252
    b.put(0xB0, QByteArray(80, 'r'));
    b.put(0x50, "07-1-E-1");

    const RadioInfoData info = b.decode();
    EXPECT_EQ(info.SerialNumber.raw(), u"1234567890123456"_s);
    // Ten characters, the NUL and five blanks make up the 16 characters of the field: what follows
    // the NUL is blanked, not left as 00.
    EXPECT_EQ(info.ProductedDate.raw(), WithNul(u"2024-01-02"_s) + u"     "_s);
    // The 1999 behind the leading 00 must not survive in the padding, hence one NUL and 15 blanks.
    EXPECT_EQ(info.MaintainedDate.raw(), WithNul(QString()) + QString(15, u' '));
    EXPECT_EQ(info.MaintainedDate.text(), QString());
    // In CP1252 the byte FF is the letter ÿ, so here it is text, whereas it ends the byte-wise
    // fields.
    EXPECT_EQ(info.DealerCode.text(), u"D1ÿ"_s);
    EXPECT_EQ(info.Seller.text(), u"José"_s);
    EXPECT_EQ(info.MaintainedReason.raw(), QString(80, u'r'));
    // Eight characters fill this field, so there is neither a NUL nor padding.
    EXPECT_EQ(info.ManufactureCode.raw(), u"07-1-E-1"_s);
    EXPECT_EQ(info.StockDate.raw(), WithNul(QString()) + QString(15, u' ')); // all 00
}

TEST(LinkUiRadioInfo, ByteWiseFieldsStopAtZeroOrFF) {
    struct Case {
        QByteArray model; // 7 bytes at 0x10
        QByteArray area;  // 4 bytes at 0x2C
        QString wantModel;
        QString wantArea;
    };
    // In the first case the literal is split after \xff because a hexadecimal escape would
    // otherwise take the digit 2 into itself. That 2 lies behind the FF and must not appear in the
    // area code.
    const Case cases[] = {
        {"HRX-5N3",
         QByteArray("01\xff"
                    "2",
                    4),
         u"HRX-5N3"_s, u"01"_s},
        {"\xffHRX-5N",
         "0\0"
         "12",
         QString(), u"0"_s},
        {"AB\0CD\0\0", "12  ", u"AB"_s, u"12"_s}, // trailing blanks go
    };
    for (const Case& c : cases) {
        Block b;
        b.put(0x10, c.model);
        b.put(0x2C, c.area);
        b.put(0x17, "XYZ"); // the bytes after the field are not part of it
        const RadioInfoData info = b.decode();
        EXPECT_EQ(info.ModelText, c.wantModel);
        EXPECT_EQ(info.AreaCode, c.wantArea);
    }
}

TEST(LinkUiRadioInfo, NumericCodeReadsTheTwoBytesAsDecimalDigitsLowByteLast) {
    struct Case {
        QByteArray bytes; // at 0x24, in address order
        int32_t value;
    };
    // The byte at the higher address holds the leading digits: 34 12 reads as 1234. FF counts as
    // two zeros, so 05 FF gives 0005 = 5 and FF 05 gives 0500 = 500. Reading stops at the first
    // digit above 9: 12 3A is 3A12 and gives 3, AB 12 is 12AB and gives 12.
    const Case cases[] = {
        {"\x34\x12", 1234},
        {"\x24\x20", 2024},
        {"\x05\xff", 5},
        {"\xff\x05", 500},
        {QByteArray("\0\0", 2), 0},
        {"\xff\xff", 0},
        {"\x12\x3a", 3}, // a hexadecimal digit ends
                         // the number
        {"\xab\x12", 12},
    };
    for (const Case& c : cases) {
        Block b;
        b.put(0x24, c.bytes);
        EXPECT_EQ(b.decode().NumericCode, c.value) << c.bytes.toHex().toStdString();
    }
}

TEST(LinkUiRadioInfo, DecodeLeavesTheBandRowAlone) {
    Block b;
    RadioInfoData info;
    // The band row does not come from the block, so decoding into a record in use must not reset
    // the whole record.
    info.BandIndex = 5;
    hrx::GetRadioInfoFromCommData(b.image, "CP1252", info);
    EXPECT_EQ(info.BandIndex, 5);
}

TEST(LinkUiRadioInfoView, BoxesShowTheRecordAndTheBandRow) {
    RadioInfoData info;
    info.AreaCode = u"01"_s;
    // The NUL must not reach the box, which shows SN-1 alone.
    info.SerialNumber.set(WithNul(u"SN-1"_s));
    info.ProductedDate.set(u"2024-01-02"_s);
    info.MaintainedDate.set(u"2024-02-03"_s);
    info.MaintainedReason.set(u"new battery"_s);
    info.ManufactureCode.set(u"07-1-E-1"_s);
    info.DealerCode.set(u"D-7"_s);
    info.StockDate.set(u"2024-03-04"_s);
    info.SellDate.set(u"2024-04-05"_s);
    info.Seller.set(u"Kim"_s);
    info.ModelText = u"HRX-5N3"_s; // neither the model text nor the code is shown
    info.NumericCode = 1234;

    const hrx::RadioInfoView v = hrx::MakeRadioInfoView(info);
    // The position in the array decides which box a text goes to. Boxes 5, 7 and 12 stay empty
    // although every text field of the record is filled.
    const std::array<QString, hrx::RadioInfoBoxCount> want{
        u"01"_s,         u"SN-1"_s,     u"2024-01-02"_s, u"2024-02-03"_s, u"new battery"_s,
        QString(),       u"07-1-E-1"_s, QString(),       u"D-7"_s,        u"2024-03-04"_s,
        u"2024-04-05"_s, u"Kim"_s,      QString()};
    EXPECT_EQ(v.boxTexts, want);
    EXPECT_EQ(v.modelItems, QStringList{u"CP_5N3"_s});
    ASSERT_EQ(v.bandItems.size(), 17);
    EXPECT_EQ(v.bandItems.front(), u"Band 1"_s);
    EXPECT_EQ(v.bandItems.back(), u"Band 17"_s);
    EXPECT_EQ(v.bandRow, 0);
    EXPECT_EQ(v.bandText, hrx::GetBandText(0));
    EXPECT_EQ(v.closeText, u"Close"_s);

    // The 17 bands are rows 0 to 16. An index on either side of them falls back to row 0; 17 is
    // the first one too high.
    for (int16_t index : {int16_t(-1), int16_t(17), int16_t(300)}) {
        info.BandIndex = index;
        EXPECT_EQ(hrx::MakeRadioInfoView(info).bandRow, 0) << index;
    }
    info.BandIndex = 16;
    const hrx::RadioInfoView last = hrx::MakeRadioInfoView(info);
    EXPECT_EQ(last.bandRow, 16);
    EXPECT_EQ(last.bandText, hrx::GetBandText(16));
}

// The captions are the language file's, in every language: the Chinese ones as the radio's
// own table has them, the English ones for English only.
TEST(LinkUiRadioInfoView, CaptionsComeFromTheLanguageFile) {
    // The language is global to the program, so it is put back at the end for the tests that run
    // later.
    const hrx::LanguageChoice saved = hrx::CurrentLanguage();
    const struct {
        int lang;
        QString title, maintained, band;
    } cases[] = {
        {1, u"Embedded Message"_s, u"Maintained"_s, u"Band 3"_s},
        {2, u"嵌入信息"_s, u"维修原因"_s, u"频段 3"_s},
        {3, u"嵌入資訊"_s, u"維修原因"_s, u"頻段 3"_s},
        {4, u"Geräteinformationen"_s, u"Wartungsgrund"_s, u"Band 3"_s},
        {5, u"Встроенные сведения"_s, u"Причина ремонта"_s, u"Диапазон 3"_s},
    };
    for (const auto& c : cases) {
        hrx::SetLanguage(c.lang);
        const hrx::RadioInfoView v = hrx::MakeRadioInfoView(RadioInfoData{});
        EXPECT_EQ(v.windowTitle, c.title) << c.lang;
        // Label 4 belongs to the box that shows the maintenance reason, the fifth text in the test
        // above.
        EXPECT_EQ(v.boxLabels[4], c.maintained) << c.lang;
        // value() gives an empty string if the list is too short, so a missing band fails the
        // comparison instead of ending the run.
        EXPECT_EQ(v.bandItems.value(2), c.band) << c.lang;
    }
    hrx::SetLanguageChoice(saved);
}
