/*
 * Pins down the conversions between values in memory and their stored bytes or displayed texts:
 * list references, hex and octal, number parsing, rounding and formatting, and signalling codes.
 * Most tests walk a table of inputs and expected results, with the edge values next to the
 * ordinary ones. Where a conversion has a counterpart, the two are also run one after the other,
 * because a reference or code has to survive being written and read back. The tests share no state
 * and can run in any order.
 */
#include "core/services/byteimage.h"
#include "core/services/convert.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace hrx;
using namespace Qt::StringLiterals;

// An index counts from 1 with 0 for no entry, while the stored byte counts from 0. With 250
// entries, index 250 is stored as 249 and read back as 250. The second argument therefore differs
// by direction: a reader given 250 would accept byte 250 and return index 251, which does not
// exist.
TEST(ConvertReferences, IndexLimitsAreAsymmetric) {
    // Written with the list size, read back with the highest position: 255 stays "none".
    EXPECT_EQ(IndexToCommByte(0, 250), 255);
    EXPECT_EQ(IndexToCommByte(251, 250), 255);
    EXPECT_EQ(IndexToCommByte(-3, 250), 255);
    EXPECT_EQ(IndexToCommByte(1, 250), 0);
    EXPECT_EQ(IndexToCommByte(250, 250), 249);
    EXPECT_EQ(CommByteToIndex(255, 249), 0);
    EXPECT_EQ(CommByteToIndex(250, 249), 0);
    EXPECT_EQ(CommByteToIndex(249, 249), 250);
    EXPECT_EQ(CommByteToIndex(0, 249), 1);

    // The range runs two values past the valid indexes at both ends, so -1, 0, 251 and 252 must
    // all come back as 0.
    for (int16_t index = -1; index <= 252; ++index) {
        const int16_t back = CommByteToIndex(IndexToCommByte(index, 250), 249);
        EXPECT_EQ(back, index >= 1 && index <= 250 ? index : 0) << index;
    }
}

// Here the mark for no entry is the list size itself and not a fixed 255: index 0 or 1001 is
// written as 1000, one above the highest position, and the reader turns anything above 999 into 0.
TEST(ConvertReferences, WideValues) {
    EXPECT_EQ(IndexToCommValue(0, 1000), 1000);
    EXPECT_EQ(IndexToCommValue(1001, 1000), 1000);
    EXPECT_EQ(IndexToCommValue(1000, 1000), 999);
    EXPECT_EQ(IndexToCommValue(1, 1000), 0);
    EXPECT_EQ(CommValueToIndex(1000, 999), 0);
    EXPECT_EQ(CommValueToIndex(999, 999), 1000);
    EXPECT_EQ(CommValueToIndex(0, 999), 1);

    // The stored value is signed, so the reader has to check the lower end too; with an upper
    // check alone, -1 would slip through as index 0 only by luck of the addition, and lower values
    // as negative indexes.
    EXPECT_EQ(CommLongToIndex(-1, 999), 0) << "FF FF FF FF is none";
    EXPECT_EQ(CommLongToIndex(1000, 999), 0);
    EXPECT_EQ(CommLongToIndex(999, 999), 1000);
    EXPECT_EQ(CommLongToIndex(0, 999), 1);
}

// The value written is the index less one, lowest byte first: 10000 becomes 9999, which is 0x270F,
// so the bytes are 0F 27 00 00. An index of 0 or above the maximum writes four FF bytes, the form
// that CommLongToIndex reads as -1 and turns back into 0.
TEST(ConvertReferences, Index32LittleEndian) {
    struct Case {
        int32_t index;
        int32_t maximum;
        std::array<uint8_t, 4> bytes;
    };
    const Case cases[] = {
        {1, 10000, {0x00, 0x00, 0x00, 0x00}},
        {0, 10000, {0xFF, 0xFF, 0xFF, 0xFF}},
        {10001, 10000, {0xFF, 0xFF, 0xFF, 0xFF}},
        {10000, 10000, {0x0F, 0x27, 0x00, 0x00}},
        {0x01020305, 0x7FFFFFFF, {0x04, 0x03, 0x02, 0x01}},
    };
    for (const Case& c : cases) {
        // The fill value 0xAA occurs in none of the expected results, so a write that strays to
        // either side of the four bytes shows up below.
        ByteBufferImage img(8, 0x100, 0xAA);
        SetIndex32ToCommData(img, 0x102, c.index, c.maximum);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(img.byteAt(0x102 + k), c.bytes[k]) << c.index;
        EXPECT_EQ(img.byteAt(0x101), 0xAA) << "nothing before the four bytes";
        EXPECT_EQ(img.byteAt(0x106), 0xAA) << "nothing after them";
    }
}

// The width is exact: short results are filled with zeros and long ones lose their high digits, so
// 0x12345 in four digits is 2345 and 512, octal 1000, becomes 000 in three. Negative numbers show
// their 32-bit pattern, and wider fields are filled with zeros, not with more F digits.
TEST(ConvertTexts, HexAndOctalWidths) {
    struct Case {
        QString got;
        QString want;
    };
    const Case cases[] = {
        {ToHexStr(255, 4), u"00FF"_s},
        {ToHexStr(0x12345, 4), u"2345"_s},
        {ToHexStr(0x8020000, 8), u"08020000"_s},
        {ToHexStr(0xABC, 3), u"ABC"_s},
        {ToHexStr(-1, 8), u"FFFFFFFF"_s},
        {ToHexStr(-1, 10), u"00FFFFFFFF"_s},
        {ToHexStr(-2, 4), u"FFFE"_s},
        {ToHexStr(5, 0), QString()},
        {OctText(23, 3), u"027"_s},
        {OctText(17, 3), u"021"_s},
        {OctText(511, 3), u"777"_s},
        {OctText(512, 3), u"000"_s},
        {OctText(-1, 11), u"37777777777"_s},
        {ByteToHexText(0x0A), u"0A"_s},
        {ByteToHexText(0xFF), u"FF"_s},
        {ByteToHexText(0), u"00"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(ConvertTexts, SignedAndTwoByteValues) {
    EXPECT_EQ(LowByteOfInt(-1), 0xFF);
    EXPECT_EQ(LowByteOfInt(0x1234), 0x34);
    EXPECT_EQ(LowByteOfInt(-256), 0x00);
    EXPECT_EQ(ByteToSignedInt(0x80), -128);
    EXPECT_EQ(ByteToSignedInt(0x7F), 127);
    EXPECT_EQ(ByteToSignedInt(0xFF), -1);
    // The low byte comes first. 0x10 and 0x80 make 0x8010, which is negative as a 16-bit value, so
    // the third argument is returned instead; 0x10 and 0x01 make 0x0110, or 272.
    EXPECT_EQ(BytesToInt16(0x10, 0x80, 5), 5);
    EXPECT_EQ(BytesToInt16(0x10, 0x01, 5), 272);
    EXPECT_EQ(BytesToInt16(0xFF, 0x7F, 0), 32767);
    EXPECT_EQ(BytesToInt16(0x00, 0xFF, -9), -9);
}

TEST(ConvertTexts, DigitsFlagsAndPaths) {
    EXPECT_EQ(DigitToChar(0), u'0');
    EXPECT_EQ(DigitToChar(9), u'9');
    EXPECT_EQ(DigitToChar(10), u'A');
    EXPECT_EQ(DigitToChar(35), u'Z');
    EXPECT_EQ(DigitToChar(36), u'0');
    EXPECT_EQ(DigitToChar(-1), u'0');

    // The two directions treat -1 differently: BoolToFlag makes 1 of it, FlagToBool takes it as
    // false. A raw value that may be -1 has to pass through BoolToFlag first.
    EXPECT_EQ(BoolToFlag(0), 0);
    EXPECT_EQ(BoolToFlag(-1), 1);
    EXPECT_EQ(BoolToFlag(7), 1);
    EXPECT_FALSE(FlagToBool(0));
    EXPECT_FALSE(FlagToBool(-1)) << "only 1 or more is true";
    EXPECT_TRUE(FlagToBool(1));
    EXPECT_TRUE(FlagToBool(2));

    // Both kinds of slash separate folders on every platform. A path ending in one has no file
    // name, and the folder is returned without its last slash.
    EXPECT_EQ(GetFileNameFromPath(u"C:\\data\\radio.rdt"_s), u"radio.rdt"_s);
    EXPECT_EQ(GetFileNameFromPath(u"/home/me/radio.rdt"_s), u"radio.rdt"_s);
    EXPECT_EQ(GetFileNameFromPath(u"radio.rdt"_s), u"radio.rdt"_s);
    EXPECT_EQ(GetFileNameFromPath(u"C:\\data\\"_s), QString());

    EXPECT_EQ(GetPathFolder(u"C:\\x\\y\\list.LST"_s), u"C:\\x\\y"_s);
    EXPECT_EQ(GetPathFolder(u"/home/u/list.LST"_s), u"/home/u"_s);
    EXPECT_EQ(GetPathFolder(u"list.LST"_s), QString());
}

TEST(ConvertNumbers, ValOrDefault) {
    struct Case {
        QString text;
        int32_t want;
    };
    // The whole text must be a number, so 12abc gives the default and not 12. Fractions round with
    // halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A number beyond 32 bits
    // also gives the default; it is not cut down to the limit. No input here is -1 itself, so a -1
    // result can only be the default.
    const Case cases[] = {
        {u"12"_s, 12},
        {u" 7 "_s, 7},
        {u"-3"_s, -3},
        {u"2.5"_s, 2},
        {u"3.5"_s, 4},
        {u"-2.5"_s, -2},
        {u"1e3"_s, 1000},
        {QString(), -1},
        {u"abc"_s, -1},
        {u"12abc"_s, -1},
        {u"1,5"_s, -1},
        {u"99999999999"_s, -1},
        {u"2147483647"_s, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValOrDefault(c.text, -1), c.want) << c.text.toStdString();
}

TEST(ConvertNumbers, NumericTextGrammar) {
    struct Case {
        QString text;
        bool numeric;
        double value;
    };
    const Case cases[] = {
        {u"12"_s, true, 12},
        {u" -1.5 "_s, true, -1.5},
        {u".5"_s, true, 0.5},
        {u"5."_s, true, 5},
        {u"+4"_s, true, 4},
        {u"1E3"_s, true, 1000},
        {u"438.12345"_s, true, 438.12345},
        {u"\t007\n"_s, true, 7},
        {u"-123456789012345"_s, true, -123456789012345.0},
        {u"00000000000000000000042"_s, true, 42},
        {u"12345678901234567890"_s, true, 12345678901234567890.0},
        {QString(), false, 0},
        {u"  "_s, false, 0},
        {u"1e"_s, false, 0},
        {u"abc"_s, false, 0},
        {u"inf"_s, false, 0},
        {u"nan"_s, false, 0},
        {u"0x10"_s, false, 0},
        {u"+"_s, false, 0},
        {u"."_s, false, 0},
        {u"1.2.3"_s, false, 0},
        {u"1,000"_s, false, 0},
    };
    for (const Case& c : cases) {
        // The start value matches no case, which shows that a refused text leaves the caller's
        // variable untouched.
        double v = -77;
        EXPECT_EQ(IsNumericText(c.text, &v), c.numeric) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(v, c.numeric ? c.value : -77) << c.text.toStdString();
    }
}

// Whole numbers are read from their digits; the value must be the one the full decimal
// conversion gives, at the edge of exact doubles and beyond it, and "-0" keeps its sign.
TEST(ConvertNumbers, WholeNumbersHaveTheValueOfTheFullConversion) {
    // The list crosses several limits: the step from 15 to 16 digits, 2^53 + 1, which no double
    // can hold exactly, a number one below the 64-bit minimum, and leading zeros that make a small
    // number long.
    for (const QString& text : {u"999999999999999"_s, u"1000000000000000"_s, u"9007199254740993"_s,
                                u"-9223372036854775809"_s, u"+000000000000000000123"_s,
                                u"+000000000000000123"_s, u"4294967295"_s}) {
        double v = 0;
        ASSERT_TRUE(IsNumericText(text, &v)) << text.toStdString();
        // EXPECT_EQ is used because EXPECT_DOUBLE_EQ would accept a result a few units off in the
        // last place.
        EXPECT_EQ(v, QLocale::c().toDouble(text)) << text.toStdString();
    }
    double zero = 0;
    ASSERT_TRUE(IsNumericText(u"-0"_s, &zero));
    // Negative and positive zero compare equal, so only the sign bit can tell them apart.
    EXPECT_TRUE(std::signbit(zero));
    ASSERT_TRUE(IsNumericText(u"0"_s, &zero));
    EXPECT_FALSE(std::signbit(zero));
}

TEST(ConvertNumbers, RoundingHalvesToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(-3.5), -4.0);
    EXPECT_EQ(RoundHalfEven(2.4999999), 2.0);
    EXPECT_EQ(RoundHalfEven(2.5000001), 3.0);
    // The half lies between 2147483647 and 2147483648. The even one is the larger, which does not
    // fit in 32 bits, so there is no result.
    EXPECT_FALSE(RoundToInt32(2147483647.5).has_value());
    EXPECT_EQ(RoundToInt32(-2147483648.0), INT32_MIN);
}

// Halves go away from zero here, unlike in RoundHalfEven: 0.125 gives 0.13, where the even rule
// would give 0.12. A negative value that rounds to nothing loses its minus sign.
TEST(ConvertNumbers, FixedDecimalFormat) {
    struct Case {
        double value;
        int decimals;
        QString want;
    };
    const Case cases[] = {
        {438.5, 5, u"438.50000"_s},
        {0.125, 2, u"0.13"_s},   // an exact half rounds away from zero
        {88.455, 2, u"88.46"_s}, // taken as the decimal the user typed, not its binary value
        {88.456, 2, u"88.46"_s},
        {-1.005, 2, u"-1.01"_s},
        {-0.001, 2, u"0.00"_s},
        {9.999999, 2, u"10.00"_s},
        {0.0, 5, u"0.00000"_s},
        {1e-7, 5, u"0.00000"_s},
        {0.00005, 4, u"0.0001"_s},
        {123456789.123, 2, u"123456789.12"_s},
        {438.49999999999994, 5, u"438.50000"_s},
        {42.0, 0, u"42"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.want) << c.value;
}

TEST(ConvertNumbers, ShortTexts) {
    // A Single's text stops at 7 digits, before the binary tail its Double would show.
    EXPECT_EQ(ShortSingle(0.1f), u"0.1"_s);
    EXPECT_EQ(ShortDouble(double(0.1f)), u"0.100000001490116"_s);
    // The nearest Single to 438.12345 is about 438.12344, so seven digits end in 1234 and not in
    // 1235.
    EXPECT_EQ(ShortSingle(438.12345f), u"438.1234"_s);
    EXPECT_EQ(ShortDouble(1.0 / 3), u"0.333333333333333"_s);
    EXPECT_EQ(ShortDouble(438.5), u"438.5"_s);
    EXPECT_EQ(ShortDouble(1e20), u"1e+20"_s);
}

// Only capital E and F stand for the star and hash keys. Each direction undoes the other, so a
// text with all sixteen symbols comes back unchanged.
TEST(ConvertSignalling, DtmfForms) {
    EXPECT_EQ(DtmfToShow(u"12E4F"_s), u"12*4#"_s);
    EXPECT_EQ(DtmfToShow(u"ef"_s), u"ef"_s) << "lower-case e and f stay";
    EXPECT_EQ(ShowToDtmf(u"12*4#"_s), u"12E4F"_s);
    EXPECT_EQ(ShowToDtmf(DtmfToShow(u"0123456789ABCDEF"_s)), u"0123456789ABCDEF"_s);
}

TEST(ConvertSignalling, FiveToneRepeat) {
    struct Case {
        QString code;
        QString encoded;
    };
    // A digit equal to the one before it in the coded result is sent as the repeat tone, so
    // a run alternates between the digit and "E": two "E" in a row would be one tone on the
    // air.
    const Case cases[] = {
        {QString(), QString()},
        {u"7"_s, u"7"_s},
        {u"77"_s, u"7E"_s},
        {u"777"_s, u"7E7"_s},
        {u"7777"_s, u"7E7E"_s},
        {u"77777"_s, u"7E7E7"_s},
        {u"777777"_s, u"7E7E7E"_s},
        {u"12234"_s, u"12E34"_s},
        {u"A1234567788"_s, u"A1234567E8E"_s},
        // From the ninth character on an "E1" code is data and stays; the called ID before
        // it is coded, its first digit following the "1" of "E1".
        {u"E1234567788"_s, u"E1234567788"_s},
        {u"E11111104444"_s, u"E1E1E1E04444"_s},
        {u"E1223"_s, u"E12E3"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeFiveToneRepeat(c.code), c.encoded) << c.code.toStdString();
        // For these codes the second argument makes no difference, and the result is the plain
        // repeat coding.
        EXPECT_EQ(GetFiveToneRepeatCode(c.code, u"99999"_s), c.encoded);
        EXPECT_EQ(EncodeFiveToneRepeat(c.encoded), c.encoded) << "coding again changes nothing";
    }

    // The number is how many characters to return, counted from the end: 5 of 1234567 gives 34567,
    // a count longer than the text returns all of it, and 0 returns nothing. Each E takes the
    // digit already decoded before it, so 7EEEE unrolls to 77777.
    EXPECT_EQ(DecodeFiveToneRepeat(u"12E34"_s, 5), u"12234"_s);
    // Both forms of a run decode alike, so codes stored either way read as before.
    EXPECT_EQ(DecodeFiveToneRepeat(u"7E7E7"_s, 5), u"77777"_s);
    EXPECT_EQ(DecodeFiveToneRepeat(u"7EEEE"_s, 5), u"77777"_s);
    EXPECT_EQ(DecodeFiveToneRepeat(u"1EE"_s, 3), u"111"_s);
    EXPECT_EQ(DecodeFiveToneRepeat(u"1234567"_s, 5), u"34567"_s);
    EXPECT_EQ(DecodeFiveToneRepeat(u"12E34"_s, 9), u"12234"_s);
    EXPECT_EQ(DecodeFiveToneRepeat(QString(), 5), QString());
    EXPECT_EQ(DecodeFiveToneRepeat(u"12E34"_s, 0), QString());
}

TEST(ConvertSignalling, FiveToneIdMatch) {
    const QString own = u"12234"_s;
    struct Case {
        QString code;
        QString ownId;
        bool match;
    };
    // Length decides the comparison. The own ID 12234 codes to 12E34, and at 11 characters either
    // form may stand at the end, while at 10 the last five are decoded first. The literal ending
    // SelfID matches at any of the lengths tried, but only in this exact case. An empty own ID
    // matches nothing, not even SelfID.
    const Case cases[] = {
        {u"0000012E34"_s, own, true}, // 10 characters: decoded last five
        {u"0000012234"_s, own, true},         {u"0000012345"_s, own, false},
        {u"00000012234"_s, own, true},        // 11 characters: last five as they are
        {u"00000012E34"_s, own, true},        // or in the repeat form
        {u"000000122E4"_s, own, false},       // 11 characters are not decoded
        {u"0000001E1E1"_s, u"11111"_s, true}, // a run in the own ID, coded
        {u"000000012234"_s, own, false},      // 12 characters
        {u"012345SelfID"_s, own, true},       {u"SelfID"_s, own, true},
        {u"012345selfid"_s, own, false},      {u"SelfID"_s, QString(), false},
        {u"0000012234"_s, QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchFiveToneId(c.code, c.ownId), c.match) << c.code.toStdString();
}
