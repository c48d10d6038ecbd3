/*
 * Checks the helpers that turn single characters, fixed-length texts and frequencies into image
 * bytes and back. The cases run on small images built on the spot, so no codeplug or codec state
 * is shared between them. Writing a value that has no stored form must throw CodecError, while
 * unusable bytes met on reading only shorten the text or give a frequency of 0.
 */
#include "codec/codecerror.h"
#include "codec/optionfields.h"

#include "core/records/programstate.h"

#include "codectesthelpers.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::PutHex;

namespace {

class OptionFields : public ::testing::Test {};

TEST_F(OptionFields, CharactersTakeOneByteOfTheSystemCodePage) {
    struct Case {
        const char* codePage;
        char16_t c;
        int code; // -1: not one byte
    };
    // A code of -1 covers two reasons to throw: CP1252 has no 中 at all, and CP936 has it but needs
    // two bytes. The real "?" must still encode as 0x3F, so a substitute character cannot be told
    // from it by its byte.
    for (const Case& c :
         {Case{"CP1252", u'A', 0x41}, Case{"CP1252", u'é', 0xE9}, Case{"CP1252", u'€', 0x80},
          Case{"CP1252", u'?', 0x3F}, Case{"CP1252", u'中', -1}, // lacking: not sent as "?"
          Case{"CP936", u'中', -1}, Case{"CP936", u'~', 0x7E}, Case{"CP1251", u'Ж', 0xC6}}) {
        if (c.code < 0) {
            EXPECT_THROW(AnsiCharCode(QChar(c.c), c.codePage), CodecError) << c.codePage;
            continue;
        }
        EXPECT_EQ(AnsiCharCode(QChar(c.c), c.codePage), c.code) << c.codePage << " " << int(c.c);
        EXPECT_EQ(AnsiCharFromByte(uint8_t(c.code), c.codePage), QChar(c.c)) << c.codePage;
    }
}

TEST_F(OptionFields, OneBytePerCharacterTexts) {
    ByteBufferImage img(16, 0x100, 0xAA);
    SetAnsiCharsToCommData(img, 0x100, u"Café"_s, 6, 0x20, "CP1252");
    // The field is six bytes: four characters, then two pad bytes of 0x20. The seventh byte keeps
    // the AA fill, which shows that nothing is written past the field.
    EXPECT_EQ(ImageHex(img, 0x100, 7), u"43 61 66 E9 20 20 AA"_s);
    SetAnsiCharsToCommData(img, 0x100, u"ABCDEFGH"_s, 6, 0x00, "CP1252");
    EXPECT_EQ(ImageHex(img, 0x100, 7), u"41 42 43 44 45 46 AA"_s) << "cut at the field";
    EXPECT_EQ(img.outsideAccesses(), 0);

    struct Case {
        const char* bytes;
        QString text;
    };
    // Reading stops at 00 or FF, whichever comes first, but keeps trailing blanks. The last case
    // has a seventh byte that must not be read.
    for (const Case& c : {Case{"43 61 66 E9 20 20", u"Café  "_s}, Case{"41 00 42 43 44 45", u"A"_s},
                          Case{"41 42 FF 43 44 45", u"AB"_s}, Case{"FF 41 42 43 44 45", QString()},
                          Case{"31 32 33 34 35 36 37", u"123456"_s}}) {
        ByteBufferImage field(16, 0x100);
        PutHex(field, 0x100, c.bytes);
        EXPECT_EQ(GetAnsiCharsFromCommData(field, 0x100, 6, "CP1252"), c.text) << c.bytes;
    }
}

TEST_F(OptionFields, IntegerFrequencies) {
    struct Case {
        double mhz;
        const char* bytes; // nullptr: does not fit
    };
    // The stored integer is MHz times 100000, low byte first: 145.5 gives 14550000, or 0x00DE03F0.
    // The limit is 2147483647, so 21474.83647 is the last value that fits.
    for (const Case& c :
         {Case{145.5, "F0 03 DE 00"}, Case{0.0, "00 00 00 00"}, Case{430.125, "94 51 90 02"},
          Case{21474.83647, "FF FF FF 7F"}, Case{21474.83648, nullptr}, Case{-0.00001, nullptr}}) {
        ByteBufferImage img(4, 0);
        if (!c.bytes) {
            EXPECT_THROW(SetIntFrequency(img, 0, c.mhz), CodecError) << c.mhz;
            continue;
        }
        SetIntFrequency(img, 0, c.mhz);
        EXPECT_EQ(ImageHex(img, 0, 4), QString::fromLatin1(c.bytes)) << c.mhz;
    }
}

TEST_F(OptionFields, BcdFrequencyOfErasedOrBadDigitsIsZero) {
    struct Case {
        const char* bytes;
        double mhz;
    };
    // The eight digits count units of 10 Hz: 14439000 is 144.39 MHz. One digit above 9, as in 4A,
    // makes the whole value 0 and not just that digit.
    for (const Case& c : {Case{"14 43 90 00", 144.39}, Case{"FF FF FF FF", 0.0},
                          Case{"14 4A 90 00", 0.0}, Case{"00 00 00 00", 0.0}}) {
        ByteBufferImage img(4, 0);
        PutHex(img, 0, c.bytes);
        EXPECT_EQ(GetBcdFrequencyOrZero(img, 0), c.mhz) << c.bytes;
    }
}

} // namespace
