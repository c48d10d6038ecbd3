/*
 * Checks how the one-key block is written and read: quick calls, state texts with their bitmap,
 * and one-touch keys. The encoder looks at other tables while it writes a key, since a key that
 * names a short message or a state text keeps its number only if that record is in use. Write
 * tests compare image bytes, read tests put bytes in and decode them, and the last test does both
 * and lists the values that come back changed. Numbers in the codeplug start at 1 with 0 for none,
 * while the image stores them less one with FF for none.
 */
#include "codec/imagefields.h"
#include "codec/onekeycodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

#include "core/services/textcodec.h"

#include <functional>

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

// Takes plain ints and narrows them here, so the tests can write literals; Kind and MenuType keep
// their defaults unless a test sets them.
OneKeys Key(int callKind, int content, int32_t callList = 0, int callAttr = 0) {
    OneKeys k;
    k.CallKind = int16_t(callKind);
    k.Content_ID = int16_t(content);
    k.CallList = callList;
    k.CallAttr = int16_t(callAttr);
    return k;
}

class OneKeyCodecTest : public hrx::test::CodeplugSuite {
protected:
    // Also called in the middle of a test to start a new case. st is replaced before the base
    // class runs, so nothing that the base SetUp puts there is lost.
    void SetUp() override {
        keys() = {};
        cp().SMSData = {};
        st = {};
        CodeplugSuite::SetUp();
    }
    static OneKeyData& keys() { return cp().CodeplugSettings.OneKeyData; }
    // valid is passed on as it is, so that a test can use values other than 0 and 1.
    static void Status(int k, int valid, const QString& text) {
        keys().StatusInformation[k].Valid = int16_t(valid);
        keys().StatusInformation[k].Content.set(text);
    }
};

TEST_F(OneKeyCodecTest, EncodesQuickCallsStateTextsAndKeys) {
    OneKeyData& d = keys();
    // Number 17 is stored as 0x10 and 100 as 0x63; number 0 gives FF, and so does kind 0 whatever
    // its number.
    d.QiuckCall = {{{1, 17}, {2, 0}, {3, 100}, {0, 300}}};
    Status(0, 1, u"Hi"_s);
    Status(1, 1, QString()); // in use but empty: bit set, text zero
    Status(2, 0, u"X"_s);    // not in use: no text
    Status(9, 2, u"Two"_s);  // text written, but only Valid 1 sets the bit
    // Index 2 is short message 3, the one that key 0 names.
    cp().SMSData[2].Valid = 1;
    d.OneKeys[0] = Key(4, 3, 10000, 2);
    d.OneKeys[0].Kind = 5, d.OneKeys[0].MenuType = 6;
    d.OneKeys[1] = Key(4, 4);            // short message 4 not in use
    d.OneKeys[2] = Key(6, 10);           // state text 10 in use
    d.OneKeys[3] = Key(6, 3);            // state text 3 not in use
    d.OneKeys[4] = Key(3, 50, 10001, 0); // no check for this kind
    d.OneKeys[5] = Key(6, 33);           // past the state texts

    SetCommDataByOneKey(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    EXPECT_EQ(ImageHex(st.CommData, QuickCalls, 8), u"01 10 02 FF 03 63 00 FF"_s);
    EXPECT_EQ(ImageHex(st.CommData, StatusTextAddress(0), 64),
              JoinHex({u"48 00 69 00"_s, RepeatHex("00", 60)}));
    EXPECT_EQ(ImageHex(st.CommData, StatusTextAddress(1), 64), RepeatHex("00", 64));
    EXPECT_EQ(ImageHex(st.CommData, StatusTextAddress(2), 64), RepeatHex("00", 64));
    EXPECT_EQ(ImageHex(st.CommData, StatusTextAddress(9), 6), u"54 00 77 00 6F 00"_s);
    // Here a set bit means in use, and bits 0 and 1 give 03.
    EXPECT_EQ(ImageHex(st.CommData, StatusBitmap, 4), u"03 00 00 00"_s);
    // Kind and MenuType as they are, attribute 2 as 01, call kind 4 as 03, contact 10000 as 9999
    // (0F 27 00 00, low byte first) and message 3 as 02.
    EXPECT_EQ(ImageHex(st.CommData, OneTouchKeyAddress(0), 48),
              JoinHex({u"05 06 01 03 0F 27 00 00 02"_s, RepeatHex("00", 39)}));
    EXPECT_EQ(ImageHex(st.CommData, OneTouchKeyAddress(1), 9), u"00 00 FF 03 FF FF FF FF FF"_s);
    EXPECT_EQ(d.OneKeys[1].Content_ID, 4) << "the working record keeps its value";
    // Text 10 is index 9, whose Valid is 2: that is enough for the key to keep its number although
    // the bitmap bit stays clear.
    EXPECT_EQ(ImageHex(st.CommData, OneTouchKeyAddress(2) + 8, 1), u"09"_s);
    EXPECT_EQ(ImageHex(st.CommData, OneTouchKeyAddress(3) + 8, 1), u"FF"_s);
    // Contact 10001 is past the last one and is stored as FF FF FF FF; content 50 passes unchecked
    // for this call kind and becomes 0x31.
    EXPECT_EQ(ImageHex(st.CommData, OneTouchKeyAddress(4), 9), u"00 00 FF 02 FF FF FF FF 31"_s);
    EXPECT_EQ(ImageHex(st.CommData, OneTouchKeyAddress(5) + 8, 1), u"FF"_s);

    // The whole block goes, the unwritten areas as zeros.
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{0x3700000, 0x1530}}));
}

// The kind sets the length of the list: 16 numbers for kind 1, 24 for kind 2 and 100 for kind 3,
// with the last good and the first bad byte tried for each. 0x17 is number 24 and 0x18 already
// reads as 0. Other kinds have no list and read no number.
TEST_F(OneKeyCodecTest, QuickCallNumbersReadWithinTheirList) {
    const struct {
        const char* stored;
        int16_t kind, callId;
    } cases[] = {
        {"0110", 1, 0}, {"010F", 1, 16}, {"0217", 2, 24}, {"0218", 2, 0}, {"0363", 3, 100},
        {"0364", 3, 0}, {"03FF", 3, 0},  {"0005", 0, 0},  {"0405", 4, 0},
    };
    for (const auto& c : cases) {
        // Each case replaces both bytes of the same quick call, so nothing carries over from the
        // case before.
        PutHex(st.CommData, QuickCallAddress(2), c.stored);
        GetOneKeyFromCommData(cp(), st);
        EXPECT_EQ(keys().QiuckCall[2].Kind, c.kind) << c.stored;
        EXPECT_EQ(keys().QiuckCall[2].Call_ID, c.callId) << c.stored;
    }
}

// Byte 2 is the attribute, byte 3 the call kind, bytes 4 to 7 the contact with its low byte first
// and byte 8 the content, each stored less one. 0F 27 is 9999 and reads as contact 10000, while 10
// 27 is one too many and reads as 0.
TEST_F(OneKeyCodecTest, OneTouchKeyBytesRead) {
    const struct {
        const char* stored; // bytes 0-8
        int16_t callAttr, callKind;
        int32_t callList;
        int16_t content;
    } cases[] = {
        {"0706000300000000 05", 1, 4, 1, 6},
        {"0000010510270000 1F", 2, 6, 0, 32},    // 10000 stored: no contact
        {"000002050F270000 64", 0, 6, 10000, 0}, // attribute 3, text 101: none
        {"000000060E270000 05", 1, 0, 9999, 77}, // kind 7: Content_ID kept
        {"00000003FFFFFFFF 63", 1, 4, 0, 100},
        {"0000000300000080 FF", 1, 4, 0, 0}, // high byte above 127
    };
    for (const auto& c : cases) {
        QByteArray hex(c.stored);
        hex.replace(' ', "");
        PutHex(st.CommData, OneTouchKeyAddress(17), hex.constData());
        // 77 is in none of the stored bytes, so it tells a Content_ID left alone from one that was
        // read as 0.
        keys().OneKeys[17].Content_ID = 77;
        GetOneKeyFromCommData(cp(), st);
        const OneKeys& k = keys().OneKeys[17];
        EXPECT_EQ(k.CallAttr, c.callAttr) << c.stored;
        EXPECT_EQ(k.CallKind, c.callKind) << c.stored;
        EXPECT_EQ(k.CallList, c.callList) << c.stored;
        EXPECT_EQ(k.Content_ID, c.content) << c.stored;
    }
}

// The bit and the text are judged together: a set bit with an empty text reads as not in use but
// keeps the old text, whereas a clear bit empties the text even if the image holds one. Index 31
// is the last state text.
TEST_F(OneKeyCodecTest, StateTexts) {
    SetBitmapBit(st.CommData, StatusBitmap, 0); // in use, empty text
    SetBitmapBit(st.CommData, StatusBitmap, 31);
    SetUnicodeStrToCommData(st.CommData, StatusTextAddress(31), u"状态信息"_s, 64);
    SetUnicodeStrToCommData(st.CommData, StatusTextAddress(4), u"Unread"_s, 64); // no bit
    Status(0, 1, u"Before"_s);
    Status(4, 1, u"Gone"_s);
    GetOneKeyFromCommData(cp(), st);
    const auto& s = keys().StatusInformation;
    EXPECT_EQ(s[0].Valid, 0);
    EXPECT_EQ(s[0].Content.text(), u"Before"_s) << "an empty text leaves the old one";
    EXPECT_EQ(s[4].Valid, 0);
    EXPECT_EQ(s[4].Content.text(), QString()) << "a clear bit empties the text";
    EXPECT_EQ(s[31].Valid, 1);
    EXPECT_EQ(s[31].Content.text(), u"状态信息"_s);
}

TEST_F(OneKeyCodecTest, ValueThatDoesNotFitFailsTheEncoder) {
    // These fields take one byte each, so 256, 300 and -1 have no place in the image.
    const struct {
        const char* what;
        std::function<void(OneKeyData&)> spoil;
    } cases[] = {
        {"a quick-call kind of 256", [](OneKeyData& d) { d.QiuckCall[3].Kind = 256; }},
        {"a negative key kind", [](OneKeyData& d) { d.OneKeys[17].Kind = -1; }},
        {"a menu type of 300", [](OneKeyData& d) { d.OneKeys[0].MenuType = 300; }},
    };
    for (const auto& c : cases) {
        // Takes away the previous case's bad value and the state its failure left behind.
        SetUp();
        c.spoil(keys());
        ReportRecorder rec;
        SetCommDataByOneKey(cp(), st);
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByOneKeyError"_s}) << c.what;
        // A failed write leaves no line marked, so no part of the block would be sent.
        EXPECT_EQ(MarkedLines(st.LineMapA).size(), 0u) << c.what;
    }
}

TEST_F(OneKeyCodecTest, EncodeThenDecodeGivesTheTablesBack) {
    OneKeyData& d = keys();
    // The numbers 5, 10 and 15 lie inside the lists of kinds 1 to 3, so they come back unchanged.
    for (int k = 0; k < 4; ++k)
        d.QiuckCall[k] = {int16_t(k), int16_t(k == 0 ? 0 : k * 5)};
    for (int k = 0; k < 32; ++k) {
        d.StatusInformation[k].Valid = int16_t(k % 3 ? 1 : 0);
        d.StatusInformation[k].ID = int16_t(k + 1);
        // The Latin text fills the 64 bytes of its slot exactly, which leaves no room for a
        // terminator.
        d.StatusInformation[k].Content.set(k % 2 ? u"状态 "_s + QString::number(k)
                                                 : u"Thirty-two characters of state.."_s);
    }
    // Odd indexes are in use, which are the even message numbers.
    for (int k = 0; k < 100; ++k)
        cp().SMSData[k].Valid = int16_t(k % 2);
    for (int k = 0; k < 18; ++k) {
        OneKeys& key = d.OneKeys[k];
        // k * 555 reaches 9435 at most, so together with the 10000 of key 0 the contacts stay in
        // range.
        key = Key(k % 7, 0, k == 0 ? 10000 : k * 555, 1 + k % 2);
        key.Kind = int16_t(k), key.MenuType = int16_t(255 - k);
        // 2 * k is an even number and so names a message in use (key 4 names message 8, index 7).
        // State text 2 is index 1 and in use.
        key.Content_ID = key.CallKind == 4 ? int16_t(2 * k) : key.CallKind == 6 ? 2 : 0;
        key.Call_ID_Index = int16_t(k), key.Content_Index = int16_t(-k); // not in the image
    }

    // What the radio's format normalises, each with the value given and the value read back.
    const struct {
        const char* what;
        std::function<void(OneKeyData&)> given, readBack;
    } normalised[] = {
        {"a quick call past its list reads none",
         [](OneKeyData& g) { g.QiuckCall[1].Call_ID = 17; },
         [](OneKeyData& r) { r.QiuckCall[1].Call_ID = 0; }},
        {"a quick call of no kind reads no number",
         [](OneKeyData& g) { g.QiuckCall[0].Call_ID = 3; },
         [](OneKeyData& r) { r.QiuckCall[0].Call_ID = 0; }},
        {"an empty state text in use reads not in use",
         [](OneKeyData& g) { g.StatusInformation[1].Content.clear(); },
         [](OneKeyData& r) { r.StatusInformation[1].Valid = 0; }},
        {"a state text not in use reads empty", [](OneKeyData&) {},
         [](OneKeyData& r) {
             for (StatusInformation& s : r.StatusInformation)
                 if (s.Valid == 0) s.Content.clear();
         }},
        {"a contact number past 10000 reads none",
         [](OneKeyData& g) { g.OneKeys[1].CallList = 10001; },
         [](OneKeyData& r) { r.OneKeys[1].CallList = 0; }},
        {"a short message not in use reads none",
         [](OneKeyData& g) { g.OneKeys[11].Content_ID = 3; }, // index 2 is not in use
         [](OneKeyData& r) { r.OneKeys[11].Content_ID = 0; }},
    };
    // Applied before the copy below, so that original holds the values which were really written.
    for (const auto& n : normalised)
        n.given(d);
    const OneKeyData original = d;
    SetCommDataByOneKey(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // The read starts from a record of zeros, apart from what the image does not carry or the
    // decoder leaves alone. Contents are filled in because an empty stored text does not replace
    // the old one.
    OneKeyData stale{};
    for (int k = 0; k < 32; ++k) {
        stale.StatusInformation[k].ID = original.StatusInformation[k].ID;
        stale.StatusInformation[k].Content = original.StatusInformation[k].Content;
    }
    for (int k = 0; k < 18; ++k) {
        const OneKeys& o = original.OneKeys[k];
        // These two indexes are not in the image, so they must be there before the read for the
        // keys to compare equal.
        stale.OneKeys[k].Call_ID_Index = o.Call_ID_Index;
        stale.OneKeys[k].Content_Index = o.Content_Index;
        // Content_ID is only read for the kinds that name a record.
        stale.OneKeys[k].Content_ID = o.CallKind == 4 || o.CallKind == 6 ? 99 : o.Content_ID;
    }
    d = stale;
    GetOneKeyFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);

    OneKeyData expected = original;
    // Turns the written values into the expected ones. The order matters for the state texts: text
    // 1 is set to not in use first, and the later step empties all texts not in use.
    for (const auto& n : normalised)
        n.readBack(expected);
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(d.StatusInformation[k], expected.StatusInformation[k]) << "state text " << k;
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(d.OneKeys[k], expected.OneKeys[k]) << "key " << k;
    // The loops before this name the entry that differs; this comparison also covers the quick
    // calls.
    EXPECT_EQ(d, expected);
}

} // namespace
