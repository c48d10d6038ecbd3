/*
 * Checks the five-tone conversion between the codeplug record and the radio's byte image, in both
 * directions. The tests reach the record through tones(), which refers into the shared codeplug,
 * and the image through st, where the encoder also leaves its ready flag and the map of written
 * lines. Expected bytes are spelled out as hex, so the layout is pinned without help from the
 * reader. Some tests call the functions for a single code, others run the full encoder or decoder.
 * Each test needs an emptied record to start from, because the decoder leaves some old fields in
 * place.
 */
#include "codec/imagefields.h"
#include "codec/tonefivecodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

#include "core/services/byteimage.h"

#include <functional>

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

// The record lives in the codeplug returned by cp(), not in the fixture object, so SetUp has to
// empty it to keep one test's values out of the next.
class FiveToneCodecTest : public hrx::test::CodeplugSuite {
protected:
    void SetUp() override {
        tones() = {};
        CodeplugSuite::SetUp();
    }
    static Tone5Data& tones() { return cp().CodeplugSettings.Tone5Data; }
    // Leaves Valid, ToneSet and ToneShow alone; a caller sets those itself. The count and the
    // digits need not agree, and several tests depend on a mismatch. The default length of 50 lies
    // within the accepted 30 to 100, so it is stored unchanged.
    static void Code(Tone5Info& c, int count, const QString& digits, uint8_t toneLong = 50) {
        c.ToneCount = uint8_t(count);
        c.Tones.set(digits);
        c.ToneLong = toneLong;
    }
};

TEST_F(FiveToneCodecTest, EncodesSettingsCodesAndUsedEntries) {
    Tone5Data& t = tones();
    // The numbers differ from each other, so two swapped bytes would show in the expected image.
    // The image order is not the order of assignment: EndTM, 7, follows the own ID at offset 12,
    // while EncodeDelay, 6, lands at offset 22.
    t.Ptt_ID = 1, t.UncodeAck = 2, t.UncodeToneSet = 3, t.UncodeToneCount = 4;
    t.UncodeToneLong = 5, t.UncodeTones2.set(u"1234"_s), t.EncodeDelay = 6, t.EndTM = 7;
    t.LockOutTM = 8, t.UncodeResetTime = 9, t.FirstDelay = 10, t.Beep = 11;
    t.ANI_InterChar = 12, t.StopTimeCode = 13, t.StopTime = 14, t.DecodeTime = 15;
    t.FirstDelayAfterStop = 16, t.R5toneDecUnits = 17, t.R5toneDecAnyId = 255;
    t.Tone5InfoStart.ToneSet = 2;
    // Five digits fill two and a half bytes, and the free half becomes E: 12 34 5E. The length 40
    // is stored as hex 28.
    Code(t.Tone5InfoStart, 5, u"12345"_s, 40);
    t.Tone5InfoStart.ToneShow.set(u"XY"_s); // start and end codes have no shown text
    Code(t.Tone5InfoEnd, 4, u"12"_s, 0);    // filled with E; a tone length of 0 becomes 70
    t.Tone5Infomation2[0] = {1, 2, 3, {}, {}};
    t.Tone5Infomation2[0].Tones.set(u"9A1"_s);
    t.Tone5Infomation2[0].ToneShow.set(u"Hi"_s);
    // Valid decides whether an entry reaches the image. Entry 2 gets its slot written and bit 2 of
    // the bitmap set, hence the 04; entry 0 has digits but no Valid, so its slot stays zero.
    Tone5Info& used = t.Tone5Info[2];
    used.Valid = 1, used.ToneSet = 1;
    Code(used, 4, u"1234"_s, 100);
    used.ToneShow.set(u"AB"_s);
    Code(t.Tone5Info[0], 2, u"99"_s); // not in use

    SetCommDataBy5Tone(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    EXPECT_EQ(ImageHex(st.CommData, FiveToneSettings, 32),
              JoinHex({u"01 02 03 04 05"_s, u"01 02 03 04 00 00 00"_s, u"07 08 09"_s,
                       u"0A 0B 0C 0D 0E 0F 10"_s, u"06 11 FF"_s, RepeatHex("00", 7)}));
    EXPECT_EQ(ImageHex(st.CommData, FiveToneStartCode, 32),
              JoinHex({u"00 02 05 28 12 34 5E"_s, RepeatHex("00", 25)}));
    EXPECT_EQ(ImageHex(st.CommData, FiveToneEndCode, 6), u"00 00 04 46 12 EE"_s);
    EXPECT_EQ(t.Tone5InfoEnd.ToneLong, 0) << "the working record keeps its value";
    // FiveToneInfoAddress counts from 1, so code 1 is array element 0. The digits start at offset
    // 3 and the shown text at offset 16: three leading bytes, three digits, ten zero bytes.
    EXPECT_EQ(ImageHex(st.CommData, FiveToneInfoAddress(1), 64),
              JoinHex({u"01 02 03 09 0A 01"_s, RepeatHex("00", 10), u"48 00 69 00"_s,
                       RepeatHex("00", 44)}));
    // The shown text goes with its trailing blanks.
    EXPECT_EQ(ImageHex(st.CommData, area::FiveToneEncodeList.recordAddress(2), 40),
              JoinHex({u"00 01 04 64 12 34"_s, RepeatHex("00", 18), u"41 00 42 00"_s,
                       RepeatHex("20 00", 6)}));
    EXPECT_EQ(ImageHex(st.CommData, area::FiveToneEncodeList.recordAddress(0), 64),
              RepeatHex("00", 64));
    EXPECT_EQ(ImageHex(st.CommData, FiveToneBitmap, 16), JoinHex({u"04"_s, RepeatHex("00", 15)}));

    // Of the 100 list entries, just the slot of entry 2 is marked. The information codes are
    // marked as one block of 16 slots of 64 bytes, although a single one was filled in.
    EXPECT_EQ(MarkedLines(st.LineMapA),
              LinesOfRanges({{FiveToneSettings, 32},
                             {FiveToneStartCode, 64},
                             {FiveToneInfoCodes, 1024},
                             {FiveToneBitmap, 16},
                             {area::FiveToneEncodeList.recordAddress(2), 64}}));
}

// Two digits share a byte, the first in the high half, and the count rules over the text. Count 3
// with ABCDEF keeps ABC and pads the odd half, giving AB CE; the reader uses the stored count to
// drop that half again. Count 4 with 12 is stored as 12 EE and reads 12EE, because a filler E
// looks the same as a real digit E.
TEST_F(FiveToneCodecTest, CodeDigitsTwoAByte) {
    const struct {
        int count;
        const char* tones;
        const char* stored;   // from offset 4
        const char* readBack; // Tones after a read
    } cases[] = {
        {5, "12345", "12 34 5E 00", "12345"}, {4, "1234", "12 34 00 00", "1234"},
        {4, "12", "12 EE 00 00", "12EE"},     {3, "ABCDEF", "AB CE 00 00", "ABC"},
        {1, "e", "EE 00 00 00", "E"},         {0, "123", "00 00 00 00", ""},
    };
    for (const auto& c : cases) {
        // Digits left by a longer code from an earlier pass would spoil the zero bytes expected
        // after a short one.
        st.CommData.clear();
        Tone5Info code;
        Code(code, c.count, QString::fromLatin1(c.tones));
        // The last argument is false for the start and end codes, which have no shown text. The
        // list entry read in a later test passes true and gets its text back.
        Set5ToneRecToCommData2(st.CommData, code, FiveToneStartCode, false);
        EXPECT_EQ(ImageHex(st.CommData, FiveToneStartCode + 4, 4), QString::fromLatin1(c.stored))
            << c.tones;
        Tone5Info back;
        Get5ToneRecFromCommData2(st.CommData, back, FiveToneStartCode, false);
        EXPECT_EQ(back.Tones.text(), QString::fromLatin1(c.readBack)) << c.tones;
        EXPECT_EQ(back.ToneCount, c.count) << c.tones;
    }
}

// Both ends of the range, 30 and 100, are accepted. A value outside goes to 70 and not to the
// nearer limit: 29 does not become 30, nor 101 become 100.
TEST_F(FiveToneCodecTest, ToneLengthOutsideItsRangeBecomes70) {
    const struct {
        int stored, expected;
    } cases[] = {{0, 70}, {29, 70}, {30, 30}, {100, 100}, {101, 70}, {120, 70}, {255, 70}};
    for (const auto& c : cases) {
        Tone5Info code;
        Code(code, 0, {}, uint8_t(c.stored));
        Set5ToneRecToCommData2(st.CommData, code, FiveToneEndCode, false);
        EXPECT_EQ(st.CommData.byteAt(FiveToneEndCode + 3), c.expected) << c.stored;
        // The reader applies the same rule to the image byte.
        st.CommData.setByte(FiveToneEndCode + 3, uint8_t(c.stored));
        Tone5Info back;
        // The raw byte had to be put back before this read. The writer has already turned 0 into
        // 70, so its own output would never bring the reader a value outside the range.
        Get5ToneRecFromCommData2(st.CommData, back, FiveToneEndCode, false);
        EXPECT_EQ(back.ToneLong, c.expected) << c.stored;
    }
}

// Here a digit takes a whole byte with a value from 0 to 15. With a count of 5, 9a1 is stored as
// 09 0A 01 0E 0E and reads back in upper case with its filler, as 9A1EE.
TEST_F(FiveToneCodecTest, InformationCodesOneDigitAByte) {
    Tone5Infomation2 code{0, 0, 5, {}, {}};
    code.Tones.set(u"9a1"_s); // filled with E to five digits
    Set5ToneRecToCommData(st.CommData, code, FiveToneInfoAddress(3));
    EXPECT_EQ(ImageHex(st.CommData, FiveToneInfoAddress(3), 8), u"00 00 05 09 0A 01 0E 0E"_s);

    Tone5Infomation2 back;
    Get5ToneRecFromCommData(st.CommData, back, FiveToneInfoAddress(3));
    EXPECT_EQ(back.Tones.text(), u"9A1EE"_s);

    // Erased bytes: 255 in the three leading fields reads 0, so no digits are read either.
    st.CommData.fill(FiveToneInfoAddress(4), 64, 0xFF);
    // Old digits are put in first, so the empty text expected below proves that the reader clears
    // Tones when the count reads 0.
    back.Tones.set(u"77"_s);
    Get5ToneRecFromCommData(st.CommData, back, FiveToneInfoAddress(4));
    EXPECT_EQ(back.CodeType, 0);
    EXPECT_EQ(back.UncodeAck, 0);
    EXPECT_EQ(back.ToneCount, 0);
    EXPECT_EQ(back.Tones.text(), QString());
    EXPECT_EQ(back.ToneShow.text(), QString()) << "FFFF code units are skipped";

    // A stored value of 16 or more is read as it stands, without a leading zero.
    PutHex(st.CommData, FiveToneInfoAddress(5), "000003011A05");
    // The bytes 01, 1A and 05 would join to 11A5, but the count of 3 limits the text to three
    // characters, 11A.
    Get5ToneRecFromCommData(st.CommData, back, FiveToneInfoAddress(5));
    EXPECT_EQ(back.Tones.text(), u"11A"_s);
}

// The count byte is stored as given, while the digits are limited by their field: 40 digits in 20
// bytes for a list entry, 13 digits in 13 bytes for an information code.
TEST_F(FiveToneCodecTest, DigitCountBeyondTheFieldStaysInsideTheSlot) {
    // Written as counted, the digits of the last entry would run over the bitmap and the
    // settings block, and those of information code 16 into the DTMF settings.
    Tone5Data& t = tones();
    Tone5Info& last = t.Tone5Info[99];
    last.Valid = 1;
    // At two digits a byte, a count of 255 would need 128 bytes, twice the 64-byte slot. The digit
    // field runs from offset 4 to 23, and the shown text follows at 24.
    Code(last, 255, QString(40, u'1'), 50);
    last.ToneShow.set(u"LASTSHOW"_s);
    t.Tone5Infomation2[15].ToneCount = 200;
    t.Tone5Infomation2[15].Tones.set(u"123"_s);
    t.Tone5Infomation2[15].ToneShow.set(u"S"_s);
    SetCommDataBy5Tone(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    EXPECT_EQ(ImageHex(st.CommData, area::FiveToneEncodeList.recordAddress(99), 24),
              JoinHex({u"00 00 FF 32"_s, RepeatHex("11", 20)}));
    // Entry 99 is bit 3 of byte 12, as 99 = 12 * 8 + 3, which gives the 08. Any 11 in the other
    // bytes would be a digit that ran out of the slot.
    EXPECT_EQ(ImageHex(st.CommData, FiveToneBitmap, 16),
              JoinHex({RepeatHex("00", 12), u"08"_s, RepeatHex("00", 3)}));
    EXPECT_EQ(ImageHex(st.CommData, FiveToneSettings + 22, 3), u"00 00 00"_s);
    // C8 is the count of 200. The digits end at offset 15, three given and ten filled with E, so
    // the text at offset 16 is intact.
    EXPECT_EQ(ImageHex(st.CommData, FiveToneInfoAddress(16), 18),
              JoinHex({u"00 00 C8 01 02 03"_s, RepeatHex("0E", 10), u"53 00"_s}));
    EXPECT_EQ(ImageHex(st.CommData, 0x3481E00, 16), RepeatHex("00", 16));

    // The reader keeps what the fields hold, so the entry comes back as it was.
    Tone5Info back;
    Get5ToneRecFromCommData2(st.CommData, back, area::FiveToneEncodeList.recordAddress(99), true);
    EXPECT_EQ(back.ToneCount, 255);
    EXPECT_EQ(back.Tones, last.Tones);
    EXPECT_EQ(back.ToneShow.text(), u"LASTSHOW"_s);
}

// A value that cannot be stored makes the encoder report one error, leave the ready flag false and
// mark no line. The own ID is stricter than the codes: its digits must be decimal and must reach
// the count, whereas a code takes hexadecimal digits and is filled with E when short.
TEST_F(FiveToneCodecTest, ValuesThatDoNotFitFailTheEncoder) {
    const struct {
        const char* what;
        std::function<void(Tone5Data&)> spoil;
    } cases[] = {
        {"a sixteen-bit setting of 256", [](Tone5Data& t) { t.Beep = 256; }},
        {"a negative sixteen-bit setting", [](Tone5Data& t) { t.R5toneDecAnyId = -1; }},
        {"an own-ID digit that is not decimal",
         [](Tone5Data& t) { t.UncodeToneCount = 3, t.UncodeTones2.set(u"1A3"_s); }},
        {"an own ID shorter than its count",
         [](Tone5Data& t) { t.UncodeToneCount = 4, t.UncodeTones2.set(u"12"_s); }},
        {"a code digit that is not hexadecimal",
         [](Tone5Data& t) { t.Tone5InfoEnd.ToneCount = 2, t.Tone5InfoEnd.Tones.set(u"1G"_s); }},
        {"an information digit that is not hexadecimal",
         [](Tone5Data& t) {
             t.Tone5Infomation2[7].ToneCount = 1, t.Tone5Infomation2[7].Tones.set(u"*"_s);
         }},
    };
    for (const auto& c : cases) {
        // A case spoils one field of the shared record. Without a new SetUp, the first bad value
        // would stay and make the later cases fail for the wrong reason.
        SetUp();
        st.CommData.clear();
        st.LineMapA.clear();
        c.spoil(tones());
        // A new recorder on each pass keeps the expected list at a single message.
        ReportRecorder rec;
        SetCommDataBy5Tone(cp(), st);
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataBy5ToneError"_s}) << c.what;
        EXPECT_EQ(MarkedLines(st.LineMapA).size(), 0u) << c.what;
    }
}

// The count is at offset 3 and the digits are in the 7 bytes from offset 5. A byte is turned into
// decimal text and the texts are joined, so 01 0C 03 reads 1, 12, 3. A count of 9 goes beyond the
// 7 bytes; seven times 12 makes 14 characters, of which 7 are kept.
TEST_F(FiveToneCodecTest, DecoderReadsTheOwnIdAsDecimalTexts) {
    const struct {
        const char* count;
        const char* digits;
        const char* expected;
    } cases[] = {
        {"04", "01020304000000", "1234"},
        {"03", "010C03", "1123"}, // a byte of 12 gives two characters
        {"07", "01020304050607", "1234567"},
        {"09", "0C0C0C0C0C0C0C", "1212121"},
        {"00", "09090909090909", ""},
    };
    for (const auto& c : cases) {
        st.CommData.clear();
        PutHex(st.CommData, FiveToneSettings + 3, c.count);
        PutHex(st.CommData, FiveToneSettings + 5, c.digits);
        Get5ToneFromCommData(cp(), st);
        // text() gives the digits without the NUL that follows an ID shorter than 7 digits. The
        // round trip compares the field itself and has to expect that NUL.
        EXPECT_EQ(tones().UncodeTones2.text(), QString::fromLatin1(c.expected)) << c.digits;
    }
}

// With its bit clear, an entry changes in Valid alone, and the bytes in its slot are ignored. Code
// that needs unused entries to be empty after a read has to clear the record first.
TEST_F(FiveToneCodecTest, EntryNotInUseKeepsItsFieldsOnARead) {
    Tone5Info& kept = tones().Tone5Info[4];
    kept.Valid = 1;
    Code(kept, 3, u"777"_s);
    kept.ToneShow.set(u"Old"_s);
    // This must be a copy, since kept refers into the record that the decoder is about to change.
    const Tone5Info before = kept;
    st.CommData.fill(area::FiveToneEncodeList.recordAddress(4), 64,
                     0x55); // slot bytes, but the bit is clear
    Get5ToneFromCommData(cp(), st);
    Tone5Info expected = before;
    expected.Valid = 0;
    EXPECT_EQ(kept, expected);
}

TEST_F(FiveToneCodecTest, EncodeThenDecodeGivesTheSettingsBack) {
    Tone5Data& t = tones();
    t.Ptt_ID = 3, t.UncodeAck = 1, t.UncodeToneSet = 9, t.UncodeToneCount = 7;
    t.UncodeToneLong = 200, t.UncodeTones2.set(u"9876543"_s), t.EncodeDelay = 250;
    t.EndTM = 1, t.LockOutTM = 2, t.UncodeResetTime = 3, t.FirstDelay = 255, t.Beep = 0;
    t.ANI_InterChar = 77, t.StopTimeCode = 4, t.StopTime = 5, t.DecodeTime = 6;
    t.FirstDelayAfterStop = 7, t.R5toneDecUnits = 8, t.R5toneDecAnyId = 9;
    t.UncodeTones_Reserved.set(u"OLDID"_s);
    for (int k = 0; k < 16; ++k)
        t.CurTone5DefineTS[k] = int16_t(1000 + k);
    const QString hex = u"0123456789ABCDEF0123456789ABCDEF01234567"_s;
    // Counts run from 0 to 13, the capacity of an information code. The furthest slice, 13 digits
    // from position 13, ends within the 40 characters of hex, so no code is short of digits here.
    for (int k = 0; k < 16; ++k) {
        Tone5Infomation2& info = t.Tone5Infomation2[k];
        info.CodeType = uint8_t(k), info.UncodeAck = uint8_t(k % 3);
        info.ToneCount = uint8_t(k % 14);
        info.Tones.set(hex.mid(k, info.ToneCount));
        info.ToneShow.set(k % 2 ? u"信息码"_s + QString::number(k) : u"Info code number"_s);
    }
    for (Tone5Info* c : {&t.Tone5InfoStart, &t.Tone5InfoEnd}) {
        c->ID = 7, c->Valid = 0, c->CodeType = 4, c->ToneSet = 2;
        Code(*c, c == &t.Tone5InfoStart ? 40 : 1, c == &t.Tone5InfoStart ? hex : u"F"_s, 30);
    }
    // Entries 0, 3, 6 and so on are not in use. Counts cover 0 to 40 and lengths 30 to 100, limits
    // included, so the format alters none of these values. Slices reach at most character 49 of
    // the doubled hex text.
    for (int i = 0; i < 100; ++i) {
        Tone5Info& c = t.Tone5Info[i];
        c.ID = int16_t(i + 1), c.Valid = i % 3 ? 1 : 0, c.CodeType = uint8_t(i % 7);
        c.ToneSet = uint8_t(i % 5);
        Code(c, i % 41, (hex + hex).mid(i % 10, i % 41), uint8_t(30 + i % 71));
        c.ToneShow.set(i % 2 ? u"五音"_s : u"Code "_s + QString::number(i));
    }
    t.Tone5InfoStart.Valid = 1; // not in the image: kept by the read

    // What the radio's format normalises, each with the value given and the value read
    // back; everything else comes back as it was.
    const struct {
        const char* what;
        // given changes the record before the encoding, and readBack changes the expected copy
        // after it. The list entries picked, 1, 2, 4 and 5, are in use; an unused one would not
        // pass through the image.
        std::function<void(Tone5Data&)> given, readBack;
    } normalised[] = {
        {"an own ID shorter than 7 digits is followed by a NUL",
         [](Tone5Data& g) { g.UncodeToneCount = 4, g.UncodeTones2.set(u"1234"_s); },
         [](Tone5Data& r) { r.UncodeTones2.set(u"1234"_s + QChar(u'\0')); }},
        {"a tone length outside 30-100 reads 70",
         [](Tone5Data& g) { g.Tone5Info[1].ToneLong = 20; },
         [](Tone5Data& r) { r.Tone5Info[1].ToneLong = 70; }},
        {"lower-case digits read upper-case",
         [](Tone5Data& g) { Code(g.Tone5Info[2], 3, u"abc"_s); },
         [](Tone5Data& r) { r.Tone5Info[2].Tones.set(u"ABC"_s); }},
        {"digits past the count are dropped",
         [](Tone5Data& g) { Code(g.Tone5Info[4], 2, u"12345"_s); },
         [](Tone5Data& r) { r.Tone5Info[4].Tones.set(u"12"_s); }},
        {"a code shorter than its count is filled with E",
         [](Tone5Data& g) { Code(g.Tone5Info[5], 3, u"1"_s); },
         [](Tone5Data& r) { r.Tone5Info[5].Tones.set(u"1EE"_s); }},
        {"an information field of 255 reads 0",
         [](Tone5Data& g) { g.Tone5Infomation2[3].CodeType = 255; },
         [](Tone5Data& r) { r.Tone5Infomation2[3].CodeType = 0; }},
    };
    for (const auto& n : normalised)
        n.given(t);
    // The copy is taken after the given steps, so it holds exactly what is encoded.
    const Tone5Data original = t;
    SetCommDataBy5Tone(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // Start the read from a record that differs in every field the image carries; what the
    // image does not carry must survive.
    Tone5Data stale{};
    stale.UncodeTones_Reserved = original.UncodeTones_Reserved;
    stale.CurTone5DefineTS = original.CurTone5DefineTS;
    // ID, Valid and CodeType come from the original because the read does not supply them for
    // these two codes. The other fields start empty and must be filled from the image.
    stale.Tone5InfoStart = {original.Tone5InfoStart.ID, original.Tone5InfoStart.Valid, 4};
    stale.Tone5InfoEnd = {original.Tone5InfoEnd.ID, original.Tone5InfoEnd.Valid, 4};
    for (int i = 0; i < 100; ++i) {
        const Tone5Info& o = original.Tone5Info[i];
        // A used entry keeps just its ID and CodeType and must get the rest from its slot. An
        // unused one keeps its fields, as the read leaves them alone. Valid is then set to 1
        // throughout, so the decoder has to clear it for the unused entries.
        stale.Tone5Info[i] = o.Valid ? Tone5Info{o.ID, 0, o.CodeType} : o;
        stale.Tone5Info[i].Valid = 1;
    }
    t = stale;
    Get5ToneFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);

    Tone5Data expected = original;
    for (const auto& n : normalised)
        n.readBack(expected);
    // Comparing part by part lets a failure name the entry. The last comparison also covers the
    // settings and the fields outside the image.
    EXPECT_EQ(t.Tone5InfoStart, expected.Tone5InfoStart);
    EXPECT_EQ(t.Tone5InfoEnd, expected.Tone5InfoEnd);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(t.Tone5Infomation2[k], expected.Tone5Infomation2[k]) << "information " << k;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(t.Tone5Info[i], expected.Tone5Info[i]) << "entry " << i;
    EXPECT_EQ(t, expected);
}

} // namespace
