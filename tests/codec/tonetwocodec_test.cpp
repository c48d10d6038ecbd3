/*
 * Checks the two-tone settings, the encode list of 24 entries and the decode list of 16 against
 * the radio image, both ways. Each list has a bitmap of the slots in use, and a tone is stored as
 * a 16-bit number of tenths of a hertz. The lists differ on a read: the settings and their encode
 * list are rebuilt from nothing, while an unused decode entry keeps its old tones and text. The
 * read tests therefore depend on the old record in cp() as well as on the image in st.
 */
#include "codec/imagefields.h"
#include "codec/tonetwocodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

// SetUp empties the records and also st, with its image, flags and line map. One test calls it
// again inside its loops to give each case the same start.
class TwoToneCodecTest : public hrx::test::CodeplugSuite {
protected:
    void SetUp() override {
        settings() = {};
        cp().Tone2_Decode = {};
        st = {};
        CodeplugSuite::SetUp();
    }
    static Tone2Data& settings() { return cp().CodeplugSettings.Tone2Data; }
    static Tone2_Decode& decode(int j) { return cp().Tone2_Decode[j]; }
};

TEST_F(TwoToneCodecTest, EncodesSettingsEntriesAndBitmaps) {
    Tone2Data& t = settings();
    t.Decode_FirstTone = 321.7, t.Decode_ACK = 3; // not in the image
    t.Tone1 = 1, t.Tone2 = 2, t.LongTone = 3, t.Interval = 4, t.ResetTime = 5, t.Beep = 6;
    t.DecodeType = 7;
    // The values are ID, Valid, the two tones and the shown text. The ID of 10 does not appear in
    // the expected bytes; the slot follows from the array position, 9.
    t.tone2inf[9] = {10, 1, 1750, 1234.56, {}};
    t.tone2inf[9].ToneShow.set(u"AB"_s);
    t.tone2inf[0] = {1, 0, 1000, 1000, {}}; // not in use
    decode(3) = {3, 1, 1000.25, 1000.75, 9, {}};
    decode(3).ToneShow.set(u"0123456789abcdef"_s);

    SetCommDataBy2Tone(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // The seven settings take the end of this 16-byte line, from 0x3482829 on.
    EXPECT_EQ(ImageHex(st.CommData, 0x3482820, 16),
              JoinHex({RepeatHex("00", 9), u"01 02 03 04 05 06 07"_s}));
    // 17500 and 12346 tenths of a hertz.
    EXPECT_EQ(
        ImageHex(st.CommData, area::TwoToneEncodeList.recordAddress(9), 32),
        JoinHex({u"5C 44 3A 30"_s, RepeatHex("00", 4), u"41 00 42 00"_s, RepeatHex("00", 20)}));
    EXPECT_EQ(ImageHex(st.CommData, area::TwoToneEncodeList.recordAddress(0), 32),
              RepeatHex("00", 32));
    // Halves go to the even neighbour: 10002.5 -> 10002, 10007.5 -> 10008. A text of 16
    // characters fills 32 bytes, two zero bytes before the acknowledge code.
    EXPECT_EQ(ImageHex(st.CommData, area::TwoToneDecodeList.recordAddress(3), 40),
              JoinHex({u"12 27 18 27"_s, Utf16Hex(u"0123456789abcdef"_s), u"00 00 09 00"_s}));
    // The 32 bytes show both bitmaps. In the encode half, entry 9 is bit 1 of byte 1, giving 02;
    // in the decode half, which starts at byte 16, entry 3 is bit 3 of byte 0, giving 08.
    EXPECT_EQ(ImageHex(st.CommData, TwoToneEncodeBitmap, 32),
              JoinHex({u"00 02 00"_s, RepeatHex("00", 13), u"08 00"_s, RepeatHex("00", 14)}));

    // A decode slot takes 64 bytes and an encode slot 32. The last range lies inside the second,
    // as 0x3482810 is 16 bytes into it.
    EXPECT_EQ(MarkedLines(st.LineMapA),
              LinesOfRanges({{area::TwoToneEncodeList.recordAddress(9), 32},
                             {0x3482800, 32},
                             {0x3482820, 32},
                             {area::TwoToneDecodeList.recordAddress(3), 64},
                             {0x3482810, 16}}));
}

// A tone must come to a whole number of tenths from 0 to 65535, so 6553.5 is the last that fits
// and -0.1 would be -1. Not-a-number needs its own case: comparisons such as less than or greater
// than are false for it, so a range check that rejects by them would let it through.
TEST_F(TwoToneCodecTest, ToneThatDoesNotFitFailsTheEncoder) {
    const struct {
        const char* what;
        double hz;
        bool fits;
    } cases[] = {
        {"6553.5 Hz is the largest tone", 6553.5, true},
        {"6553.6 Hz needs 65536 tenths", 6553.6, false},
        {"a negative tone", -0.1, false},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        for (const bool inDecodeList : {false, true}) {
            SetUp();
            // The value under test goes into the last slot of its list, as the second tone in the
            // decode list and the first tone in the encode list. The other tone is a plain 100 Hz.
            if (inDecodeList)
                decode(15) = {15, 1, 100, c.hz, 0, {}};
            else
                settings().tone2inf[23] = {24, 1, c.hz, 100, {}};
            ReportRecorder rec;
            SetCommDataBy2Tone(cp(), st);
            EXPECT_EQ(st.CommDataReady, c.fits) << c.what << (inDecodeList ? " (decode)" : "");
            EXPECT_EQ(rec.messages,
                      c.fits ? QStringList() : QStringList{u"SetCommDataBy2ToneError"_s})
                << c.what;
        }
    }
}

TEST_F(TwoToneCodecTest, ReadStartsTheSettingsAfreshButKeepsUnusedDecodeEntries) {
    PutHex(st.CommData, 0x3482829, "0B0C0D0E0F1011");
    SetBitmapBit(st.CommData, TwoToneEncodeBitmap, 1);
    // With the low byte first, 5C44 is 17500 and 3A30 is 12346, which read as 1750.0 and 1234.6
    // Hz. The shown text starts at offset 8.
    PutHex(st.CommData, area::TwoToneEncodeList.recordAddress(1), "5C443A3000000000410042004300");
    SetBitmapBit(st.CommData, TwoToneDecodeBitmap, 2);
    // E803 is 1000 tenths, or 100 Hz. FFFF reads as an ordinary tone of 6553.5 Hz, because the
    // slot as a whole is not erased.
    PutHex(st.CommData, area::TwoToneDecodeList.recordAddress(2), "E803FFFF5A00");
    // The acknowledge code sits at offset 38, after 4 bytes of tones, 32 of text and 2 zero bytes.
    st.CommData.setByte(area::TwoToneDecodeList.recordAddress(2) + 38, 2);

    Tone2Data& t = settings();
    t.Decode_FirstTone = 321.7, t.Decode_SecondTone = 928.1, t.Decode_ACK = 1;
    t.tone2inf[5] = {6, 1, 500, 600, {}};
    t.tone2inf[5].ToneShow.set(u"Old"_s);
    // The ID of 99 differs from the position, so the read has to replace it with 7 even though the
    // entry is not in use.
    decode(7) = {99, 1, 500, 600, 4, {}};
    decode(7).ToneShow.set(u"Kept"_s);
    const Tone2_Decode keptDecode = decode(7);

    Get2ToneFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);

    EXPECT_EQ(t.Decode_FirstTone, 0.0);
    EXPECT_EQ(t.Decode_SecondTone, 0.0);
    EXPECT_EQ(t.Decode_ACK, 0);
    EXPECT_EQ(t.Tone1, 11);
    EXPECT_EQ(t.DecodeType, 17);
    EXPECT_EQ(t.tone2inf[1].Valid, 1);
    EXPECT_EQ(t.tone2inf[1].FirstTone, 1750.0);
    EXPECT_EQ(t.tone2inf[1].SecondTone, 1234.6);
    EXPECT_EQ(t.tone2inf[1].ToneShow.text(), u"ABC"_s);
    // An entry not in use comes back empty, with its number.
    tone2inf empty{};
    empty.ID = 6;
    EXPECT_EQ(t.tone2inf[5], empty);

    EXPECT_EQ(decode(2).Valid, 1);
    EXPECT_EQ(decode(2).ID, 2);
    EXPECT_EQ(decode(2).FirstTone, 100.0);
    EXPECT_EQ(decode(2).SecondTone, 6553.5);
    EXPECT_EQ(decode(2).ToneShow.text(), u"Z"_s);
    EXPECT_EQ(decode(2).Decode_ACK, 2);
    Tone2_Decode expected = keptDecode;
    expected.Valid = 0, expected.ID = 7;
    EXPECT_EQ(decode(7), expected);
}

// Whether an entry with its bit set is erased is decided over its whole 64-byte record, not
// only the tones and text: the acknowledge code past them keeps the entry in use.
TEST_F(TwoToneCodecTest, OnlyAWhollyErasedDecodeSlotIsFree) {
    // The bit is set for both slots, so only their bytes can tell a free one from a used one.
    SetBitmapBit(st.CommData, TwoToneDecodeBitmap, 0);
    st.CommData.fill(area::TwoToneDecodeList.recordAddress(0), TwoToneDecodeBytes, 0xFF);
    SetBitmapBit(st.CommData, TwoToneDecodeBitmap, 1);
    // These 16 bytes cover both tones and the first six characters. A check limited to them would
    // wrongly take entry 1 for erased.
    st.CommData.fill(area::TwoToneDecodeList.recordAddress(1), 16, 0xFF);
    st.CommData.setByte(area::TwoToneDecodeList.recordAddress(1) + 38, 3);

    Get2ToneFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);
    EXPECT_EQ(decode(0).Valid, 0);
    EXPECT_EQ(decode(1).Valid, 1);
    EXPECT_EQ(decode(1).Decode_ACK, 3);
}

// The settings and the decode list together, as the round trip compares them.
struct TwoToneLists {
    Tone2Data t{};
    std::array<Tone2_Decode, 16> d{};
    // The defaulted comparison takes tones as exact doubles, so an expected tone must be the very
    // value the reader computes; 1234.56 would not match 1234.6.
    bool operator==(const TwoToneLists&) const = default;
};

TEST_F(TwoToneCodecTest, EncodeThenDecodeGivesTheListsBack) {
    TwoToneLists original;
    Tone2Data& t = original.t;
    t.Tone1 = 255, t.Tone2 = 1, t.LongTone = 2, t.Interval = 3, t.ResetTime = 4, t.Beep = 5;
    t.DecodeType = 6;
    // Entries 0, 4, 8 and so on are not in use. First tones rise by 111.1 Hz an entry, from 300.0
    // to 2855.3 Hz, well within the range.
    for (int k = 0; k < 24; ++k) {
        tone2inf& e = t.tone2inf[k];
        // Whole tenths divided by 10, as the reader builds them.
        e = {int16_t(k + 1), int16_t(k % 4 ? 1 : 0), (3000 + k * 1111) / 10.0, 6553.5 - k, {}};
        e.ToneShow.set(k % 2 ? u"双音"_s + QString::number(k) : u"Tone ABC"_s);
    }
    // Entries 0, 3, 6 and so on are not in use but are filled all the same, since a read must
    // leave their tones and text alone. The acknowledge code reaches 15 * 16 = 240, which still
    // fits a byte.
    for (int j = 0; j < 16; ++j) {
        Tone2_Decode& d = original.d[j];
        d = {int16_t(j), int16_t(j % 3 ? 1 : 0), j / 10.0, 2000.0 + j, uint8_t(j * 16), {}};
        d.ToneShow.set(j % 2 ? u"解码"_s : u"Sixteen chars ok"_s);
    }

    // What the radio's format normalises, each with the value given and the value read back.
    const struct {
        const char* what;
        // given acts on the lists before the encoding, readBack on the expected copy after the
        // decoding. Encode entry 1 and decode entry 5 are both in use, so their changed values do
        // reach the image or the reader.
        std::function<void(TwoToneLists&)> given, readBack;
    } normalised[] = {
        {"tones are kept to 0.1 Hz", [](TwoToneLists& g) { g.t.tone2inf[1].FirstTone = 1234.56; },
         [](TwoToneLists& r) { r.t.tone2inf[1].FirstTone = 1234.6; }},
        {"the decode tones and acknowledge code are not in the image",
         [](TwoToneLists& g) {
             g.t.Decode_FirstTone = 321.7, g.t.Decode_SecondTone = 928.1, g.t.Decode_ACK = 2;
         },
         [](TwoToneLists& r) {
             r.t.Decode_FirstTone = 0, r.t.Decode_SecondTone = 0, r.t.Decode_ACK = 0;
         }},
        {"an encode entry not in use loses its tones and text", [](TwoToneLists&) {},
         [](TwoToneLists& r) {
             for (tone2inf& e : r.t.tone2inf)
                 if (e.Valid == 0) e = {e.ID, 0, 0, 0, {}};
         }},
        {"a decode entry's number is its position", [](TwoToneLists& g) { g.d[5].ID = 77; },
         [](TwoToneLists& r) { r.d[5].ID = 5; }},
    };
    for (const auto& n : normalised)
        n.given(original);
    // The codeplug is filled only after the given steps, so it and original agree when the encoder
    // runs.
    settings() = original.t;
    for (int j = 0; j < 16; ++j)
        decode(j) = original.d[j];
    SetCommDataBy2Tone(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // Stale values in every field the image carries; unused decode entries keep theirs.
    settings() = {};
    // Only used entries are overwritten. The image holds nothing to restore an unused one from, so
    // stale values there would remain and fail the comparison.
    for (int j = 0; j < 16; ++j)
        if (decode(j).Valid) decode(j) = {0, 0, 1, 1, 1, {}};
    Get2ToneFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);

    TwoToneLists expected = original;
    for (const auto& n : normalised)
        n.readBack(expected);
    TwoToneLists decoded{settings(), {}};
    for (int j = 0; j < 16; ++j)
        decoded.d[j] = decode(j);
    // The entries are compared one by one first, so that a failure names its position; the full
    // comparison after them adds the settings.
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(decoded.t.tone2inf[k], expected.t.tone2inf[k]) << "encode entry " << k;
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(decoded.d[j], expected.d[j]) << "decode entry " << j;
    EXPECT_EQ(decoded, expected);
}

} // namespace
