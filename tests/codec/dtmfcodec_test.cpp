/*
 * Checks the DTMF settings and codes in both directions: the exact bytes written, the values read
 * back, and the line between input that falls back to a default and input that fails the encoder.
 * The tests work on the DTMF record of the suite's shared codeplug and on the codec state st, both
 * renewed by SetUp. Loops over several cases call SetUp themselves, so that no case sees the
 * values, image or flags of the one before. The last test ties both directions together by
 * encoding a full record, clearing it and decoding it again.
 */
#include "codec/dtmfcodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

#include <functional>

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

// A negative length means "count the digits". Passing a length builds a record whose length and
// text disagree, such as "789" with length 0 or "12" with length 3.
DTMFEncInfo Code(const QString& digits, int length = -1) {
    DTMFEncInfo c;
    c.Code.set(digits);
    c.Length = int16_t(length < 0 ? digits.size() : length);
    return c;
}

class DtmfCodecTest : public hrx::test::CodeplugSuite {
protected:
    // The base SetUp runs last, since whatever it puts into st would be lost if st were replaced
    // after it. The record is assigned in place, so references from dtmf() stay valid when a test
    // calls SetUp again.
    void SetUp() override {
        dtmf() = {};
        // 14 and 255 are also what the codec falls back to for these two fields, so a test that
        // leaves them alone sees them unchanged.
        dtmf().InterCode = 14, dtmf().GroupCode = 255;
        st = {};
        CodeplugSuite::SetUp();
    }
    static DTMFData& dtmf() { return cp().CodeplugSettings.DTMFData; }
};

TEST_F(DtmfCodecTest, EncodesSettingsAndEveryCode) {
    DTMFData& d = dtmf();
    d.InterCode = 10, d.GroupCode = 15, d.UncodeAck = 2, d.DTMF_TM = 3, d.EncodeDelay = 250;
    d.DTMF_DECTM = 5, d.DTMFID.set(u"123"_s), d.DTMF_Beep = 9, d.DTMF_ENDTM = 10;
    // The speed of 999 would not fit a byte, yet the encoder succeeds, because this field is not
    // part of the image.
    d.DTMF_LOCKOUTTM = 11, d.PTTID = 12, d.D_Code = 255, d.DTMFSpeed = 999;
    d.DTMFEncStart = Code(u"E12F"_s); // *12#
    d.DTMFKill = Code(u"0123456789ABCDEF"_s);
    d.DTMFEncInfo[1] = Code(u"5"_s);
    // The length decides, not the text: the three digits are ignored and the slot is written as
    // sixteen FF bytes.
    d.DTMFEncInfo[2] = Code(u"789"_s, 0); // length 0: no digits

    SetCommDataByDTMF(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    EXPECT_EQ(ImageHex(st.CommData, DtmfSettings, 16),
              u"0A 0F 02 03 FA 05 01 02 03 09 0A 0B 0C FF 00 00"_s);
    // Each digit takes one byte with its hexadecimal value, and the rest of the sixteen is filled
    // with FF. A full sixteen-digit code, like the kill code below, has no FF after it.
    EXPECT_EQ(ImageHex(st.CommData, DtmfStartCode, 16),
              JoinHex({u"0E 01 02 0F"_s, RepeatHex("FF", 12)}));
    EXPECT_EQ(ImageHex(st.CommData, DtmfEndCode, 16), RepeatHex("FF", 16));
    EXPECT_EQ(ImageHex(st.CommData, DtmfKillCode, 16),
              u"00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"_s);
    EXPECT_EQ(ImageHex(st.CommData, DtmfEncodeAddress(1), 2), u"05 FF"_s);
    // All sixteen codes are written, empty ones as FF.
    EXPECT_EQ(ImageHex(st.CommData, DtmfEncodeAddress(2), 16), RepeatHex("FF", 16));
    EXPECT_EQ(ImageHex(st.CommData, DtmfEncodeAddress(15), 16), RepeatHex("FF", 16));

    // The 80 bytes are the 16 settings bytes and four codes of 16; the 256 bytes are sixteen codes
    // of 16.
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{DtmfSettings, 80}, {DtmfEncodeList, 256}}));
}

TEST_F(DtmfCodecTest, SettingsOutsideTheirRangeFallBack) {
    // Field, value given, byte written, value read from that byte.
    const struct {
        const char* what;
        // The member pointer lets one loop set and read different fields, while offset names the
        // matching byte after DtmfSettings.
        int16_t DTMFData::*field;
        int offset;
        int16_t given;
        int stored;
        int16_t readBack;
    } cases[] = {
        {"separator 5", &DTMFData::InterCode, 0, 5, 14, 14},
        {"separator 16", &DTMFData::InterCode, 0, 16, 14, 14},
        {"separator F", &DTMFData::InterCode, 0, 15, 15, 15},
        {"no group code", &DTMFData::GroupCode, 1, 255, 255, 255},
        {"group code 9", &DTMFData::GroupCode, 1, 9, 255, 255},
        {"group code A", &DTMFData::GroupCode, 1, 10, 10, 10},
        {"acknowledge 3", &DTMFData::UncodeAck, 2, 3, 0, 0},
        {"encode delay 251", &DTMFData::EncodeDelay, 4, 251, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        dtmf().*c.field = c.given;
        SetCommDataByDTMF(cp(), st);
        ASSERT_TRUE(st.CommDataReady) << c.what;
        EXPECT_EQ(st.CommData.byteAt(DtmfSettings + uint32_t(c.offset)), c.stored) << c.what;
        EXPECT_EQ(dtmf().*c.field, c.given) << c.what << ": the working record keeps it";
        // The encoder has already replaced a bad value, so the raw one is put into the image by
        // hand to test the decoder's own fallback. For separator 5 the encoder writes 14, the byte
        // is set back to 5, and the decoder must again give 14.
        st.CommData.setByte(DtmfSettings + uint32_t(c.offset), uint8_t(c.given));
        GetDTMFFromCommData(cp(), st);
        EXPECT_EQ(dtmf().*c.field, c.readBack) << c.what;
    }
}

TEST_F(DtmfCodecTest, OwnIdDigits) {
    const struct {
        const char* id;
        const char* stored;
    } written[] = {{"123", "01 02 03"}, {"12", "01 02 00"}, {"", "00 00 00"}};
    for (const auto& c : written) {
        SetUp();
        dtmf().DTMFID.set(QString::fromLatin1(c.id));
        SetCommDataByDTMF(cp(), st);
        EXPECT_EQ(ImageHex(st.CommData, DtmfSettings + 6, 3), QString::fromLatin1(c.stored));
    }
    const struct {
        const char* stored;
        const char* id;
    } read[] = {{"010203", "123"}, {"010A03", "000"}, {"FFFFFF", "000"}, {"000000", "000"}};
    for (const auto& c : read) {
        PutHex(st.CommData, DtmfSettings + 6, c.stored);
        GetDTMFFromCommData(cp(), st);
        EXPECT_EQ(dtmf().DTMFID.text(), QString::fromLatin1(c.id)) << c.stored;
    }
}

TEST_F(DtmfCodecTest, BadValuesFailTheEncoder) {
    // Being out of range is not always a failure: an acknowledge code of 3 falls back to 0, while
    // -1 or a tone time of 256 does not fit the byte and stops the encoder.
    const struct {
        const char* what;
        std::function<void(DTMFData&)> spoil;
    } cases[] = {
        {"a tone time of 256", [](DTMFData& d) { d.DTMF_TM = 256; }},
        {"a negative acknowledge code", [](DTMFData& d) { d.UncodeAck = -1; }},
        {"an ID digit that is not decimal", [](DTMFData& d) { d.DTMFID.set(u"1A3"_s); }},
        {"a length beyond the code", [](DTMFData& d) { d.DTMFStun = Code(u"12"_s, 3); }},
        {"a digit that is not hexadecimal", [](DTMFData& d) { d.DTMFEncInfo[15] = Code(u"1*"_s); }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.spoil(dtmf());
        ReportRecorder rec;
        SetCommDataByDTMF(cp(), st);
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByDTMFError"_s}) << c.what;
        // No line is marked even when the bad digit sits in the last of the sixteen codes, so the
        // marks must be set only after everything has been checked.
        EXPECT_EQ(MarkedLines(st.LineMapA).size(), 0u) << c.what;
    }
}

TEST_F(DtmfCodecTest, ErasedAreasReadAsEmptyCodesAndDefaults) {
    st.CommData.fill(DtmfSettings, 80, 0xFF);
    st.CommData.fill(DtmfEncodeList, 256, 0xFF);
    // A code left over from earlier must be emptied by the decode, not merely skipped because its
    // area is erased.
    dtmf().DTMFEncInfo[4] = Code(u"99"_s);
    dtmf().DTMFSpeed = 3;
    GetDTMFFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);
    const DTMFData& d = dtmf();
    EXPECT_EQ(d.InterCode, 14);
    EXPECT_EQ(d.GroupCode, 255);
    EXPECT_EQ(d.UncodeAck, 0);
    EXPECT_EQ(d.EncodeDelay, 0);
    // The tone time has no fallback: FF is a valid 255 here, while the encode delay above turns
    // the same byte into 0.
    EXPECT_EQ(d.DTMF_TM, 255);
    EXPECT_EQ(d.DTMFID.text(), u"000"_s);
    EXPECT_EQ(d.DTMFSpeed, 3) << "not in the image";
    for (const DTMFEncInfo* c : {&d.DTMFEncStart, &d.DTMFKill, &d.DTMFEncInfo[4]}) {
        EXPECT_EQ(c->Length, 0);
        EXPECT_EQ(c->Code.text(), QString());
    }
    // Digits end at the first byte of 16 or more.
    PutHex(st.CommData, DtmfEncodeAddress(7), "0E01100F");
    GetDTMFFromCommData(cp(), st);
    // The bytes are 0E 01 10 0F. The third is 16 and ends the code, so the 0F after it is ignored
    // and two digits remain.
    EXPECT_EQ(d.DTMFEncInfo[7].Code.text(), u"E1"_s);
    EXPECT_EQ(d.DTMFEncInfo[7].Length, 2);
}

TEST_F(DtmfCodecTest, EncodeThenDecodeGivesTheSettingsBack) {
    DTMFData& d = dtmf();
    d.InterCode = 11, d.GroupCode = 12, d.UncodeAck = 1, d.DTMF_TM = 200, d.EncodeDelay = 100;
    d.DTMF_DECTM = 7, d.DTMFID.set(u"907"_s), d.DTMF_Beep = 1, d.DTMF_ENDTM = 2;
    d.DTMF_LOCKOUTTM = 3, d.DTMFSpeed = 4, d.PTTID = 5, d.D_Code = 6;
    const QString digits = u"0123456789ABCDEF"_s;
    // Code j starts at digit j and has j + 1 digits, wrapping round: code 2 is "234" and code 15
    // is "F0123456789ABCDE". Every length from 1 to 16 occurs, and no two codes are alike, so a
    // mixed-up slot shows.
    for (int j = 0; j < 16; ++j)
        d.DTMFEncInfo[j] = Code((digits.mid(j) + digits.left(j)).left(j + 1));
    d.DTMFEncStart = Code(u"E12F"_s), d.DTMFEncEnd = Code(u"F"_s);
    d.DTMFKill = Code(digits), d.DTMFStun = Code({});

    // What the radio's format normalises, each with the value given and the value read back.
    const struct {
        const char* what;
        // given spoils the record before encoding, and readBack turns a copy of it into the
        // expected result. All the cases are applied to one record, so each has to use a field of
        // its own.
        std::function<void(DTMFData&)> given, readBack;
    } normalised[] = {
        {"digits past the length are dropped",
         [](DTMFData& g) { g.DTMFEncInfo[0] = Code(u"123"_s, 1); },
         [](DTMFData& r) { r.DTMFEncInfo[0] = Code(u"1"_s); }},
        {"lower-case digits read upper-case", [](DTMFData& g) { g.DTMFEncEnd = Code(u"abc"_s); },
         [](DTMFData& r) { r.DTMFEncEnd = Code(u"ABC"_s); }},
        {"an ID shorter than three digits is filled with 0",
         [](DTMFData& g) { g.DTMFID.set(u"4"_s); }, [](DTMFData& r) { r.DTMFID.set(u"400"_s); }},
        {"a separator outside A-F reads E", [](DTMFData& g) { g.InterCode = 3; },
         [](DTMFData& r) { r.InterCode = 14; }},
    };
    for (const auto& n : normalised)
        n.given(d);
    // This has to be a copy: d refers to the shared record, which is cleared before decoding so
    // that leftover values cannot pass for decoded ones.
    const DTMFData original = d;
    SetCommDataByDTMF(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    d = {};
    d.DTMFSpeed = original.DTMFSpeed; // not in the image
    GetDTMFFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);
    DTMFData expected = original;
    for (const auto& n : normalised)
        n.readBack(expected);
    // The whole record is compared, so a field that the image does not carry fails here unless it
    // is put back by hand as DTMFSpeed is.
    EXPECT_EQ(d, expected);
}

} // namespace
