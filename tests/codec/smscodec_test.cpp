/*
 * Checks how preset text messages travel between the codeplug and the image, where used slots form
 * a chain. A head byte names the first slot, each 16-byte header names the next, a state byte
 * tells whether a slot is used, and the texts lie in an area of their own. Encoding keeps each
 * message in its own slot, while decoding packs the chain to the front of the list and makes the
 * hot keys follow. Tests share one codeplug, which SetUp resets, but each gets its own codec
 * state.
 */
#include "codec/codecstate.h"
#include "codec/smscodec.h"

#include "codectesthelpers.h"
#include "markedranges.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/textcodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::LinesOfRanges;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;
using Lines = std::vector<uint32_t>;

namespace {

class SmsCodecTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        // The codeplug is shared by the whole suite, so messages and hot keys go back to their
        // defaults before each test.
        InitSMSData(*cp_);
        auto& keys = cp_->CodeplugSettings.OneKeyData.OneKeys;
        for (int k = 0; k < int(keys.size()); ++k)
            InitOneKey(keys[k], k);
        // A failing encoder lowers CommDataReady and a failing decoder lowers IsCommDecode. Both
        // start raised, so a test can tell success from failure.
        st_.CommDataReady = true;
        st_.IsCommDecode = true;
    }
    SMSData& sms(int i) { return cp_->SMSData[i]; }
    void Use(int i, const QString& text, int32_t code = 0, int16_t attr = 0) {
        sms(i).Valid = 1;
        sms(i).Context.set(text);
        sms(i).Code = code;
        sms(i).Attr = attr;
    }
    // A used slot straight into the image.
    void Put(int s, const char* header, const QString& text = {}) {
        // State 0 means used and FF means free. An image of zeros therefore looks full of used
        // slots, which is why tests that build a chain by hand call FreeAllSlots first.
        st_.CommData.setByte(PreSMSStates + uint32_t(s), 0);
        PutHex(st_.CommData, PreSMSHeaderAddress(s), header);
        SetUnicodeStrToCommData(st_.CommData, area::SmsTexts.recordAddress(s), text,
                                PreSMSTextBytes);
    }
    void FreeAllSlots() { st_.CommData.fill(PreSMSStates, 100, PreSMSNone); }
    int UsedCount() const {
        return int(std::count_if(cp_->SMSData.begin(), cp_->SMSData.end(),
                                 [](const SMSData& m) { return m.Valid > 0; }));
    }

    static std::unique_ptr<Codeplug> cp_;
    CodecState st_;
};
std::unique_ptr<Codeplug> SmsCodecTest::cp_;

// Twenty texts of 0x200 bytes lie on each page, and pages are 0x80000 apart. Slot 99 is the 20th
// on the fifth page: 0x3180000 + 4 * 0x80000 + 19 * 0x200 = 0x3382600.
TEST_F(SmsCodecTest, TextAddressesFillFivePages) {
    const struct {
        int slot;
        uint32_t address;
    } cases[] = {{0, 0x3180000}, {19, 0x3182600}, {20, 0x3200000}, {99, 0x3382600}};
    for (const auto& c : cases)
        EXPECT_EQ(area::SmsTexts.recordAddress(c.slot), c.address) << c.slot;
}

TEST_F(SmsCodecTest, NoUsedMessageWritesOnlyHeadAndStates) {
    SetCommDataByPreSMS(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    EXPECT_EQ(ImageHex(st_.CommData, PreSMSHead, 1), u"FF"_s);
    EXPECT_EQ(st_.CommData.bytesAt(PreSMSStates, 100), QByteArray(100, char(0xFF)));
    // The state block is marked as 128 bytes, but only the first 100 are written; the byte behind
    // them keeps the image's zero.
    EXPECT_EQ(ImageHex(st_.CommData, PreSMSStates + 100, 1), u"00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, PreSMSHeaderAddress(0), 4), u"00 00 00 00"_s);
    Lines expected = LinesOf(PreSMSStates, 128);
    expected.push_back(PreSMSHead / 16);
    EXPECT_EQ(MarkedLines(st_.LineMapA), expected);

    // A message in use before the read must go out of use, since the image has an empty chain.
    Use(0, u"stale"_s);
    GetPreSMSFromCommData(*cp_, st_);
    EXPECT_EQ(UsedCount(), 0);
}

TEST_F(SmsCodecTest, UsedMessagesAreChainedInListOrder) {
    Use(3, u"Hi"_s, 1234567, 0x81);
    Use(7, u"Ok"_s, 0, 2);
    SetCommDataByPreSMS(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    EXPECT_EQ(ImageHex(st_.CommData, PreSMSHead, 1), u"03"_s);
    EXPECT_EQ(ImageHex(st_.CommData, PreSMSStates + 2, 6), u"FF 00 FF FF FF 00"_s);
    // In the header, byte 2 is the next slot, byte 3 the slot itself, byte 7 the attribute, and
    // bytes 12 to 15 the code as eight decimal digits. Slot 3 points to 7, and slot 7 ends the
    // chain with FF.
    EXPECT_EQ(ImageHex(st_.CommData, 0x2980030, 16),
              u"00 00 07 03 00 00 00 81 00 00 00 00 01 23 45 67"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x2980070, 16),
              u"00 00 FF 07 00 00 00 02 00 00 00 00 00 00 00 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3180600, 6), u"48 00 69 00 00 00"_s);
    EXPECT_EQ(ImageHex(st_.CommData, 0x3180E00, 6), u"4F 00 6B 00 00 00"_s);

    EXPECT_EQ(MarkedLines(st_.LineMapA), LinesOfRanges({{0x2980030, 16},
                                                        {0x2980070, 16},
                                                        {PreSMSStates, 128},
                                                        {PreSMSHead, 1},
                                                        {0x3180600, 512},
                                                        {0x3180E00, 512}}));

    // Read back, the messages stand at the front in chain order.
    sms(3).Type = 5;
    sms(0).Type = 9;
    sms(0).NoteAdd = 42;
    GetPreSMSFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    EXPECT_EQ(UsedCount(), 2);
    EXPECT_EQ(sms(0).Context.text(), u"Hi"_s);
    EXPECT_EQ(sms(0).Code, 1234567);
    EXPECT_EQ(sms(0).Attr, 0x81);
    EXPECT_EQ(sms(1).Context.text(), u"Ok"_s);
    EXPECT_EQ(sms(1).Code, 0);
    EXPECT_EQ(sms(1).Attr, 2);
    // The message that was in slot 3 now stands at 0, and its old place is no longer in use.
    EXPECT_EQ(sms(3).Valid, 0);
    EXPECT_EQ(sms(3).Context.text(), u"Hi"_s) << "a message out of use keeps its text";
    // Only Valid, Attr, Code and Context are the image's.
    EXPECT_EQ(sms(0).Type, 9);
    EXPECT_EQ(sms(0).NoteAdd, 42);
    EXPECT_EQ(sms(3).Type, 5);
}

TEST_F(SmsCodecTest, TextIsReadFromTheSlotTheHeaderNames) {
    FreeAllSlots();
    st_.CommData.setByte(PreSMSHead, 0);
    // Byte 3 of the header in slot 0 names slot 5. The text must come from there, not from the
    // slot in which the header stands.
    Put(0, "00 00 FF 05 00 00 00 00 00 00 00 00 00 00 00 00", u"own"_s);
    SetUnicodeStrToCommData(st_.CommData, area::SmsTexts.recordAddress(5), u"named"_s,
                            PreSMSTextBytes);
    GetPreSMSFromCommData(*cp_, st_);
    EXPECT_EQ(sms(0).Context.text(), u"named"_s);
}

// A hot key stores the slot of the message it sends; the read moves the messages to the front
// in chain order, and the key follows its message there.
TEST_F(SmsCodecTest, HotKeysFollowTheirMessagesToTheFront) {
    FreeAllSlots();
    // The chain runs from slot 7 to slot 3 and ends. Slot 5 is marked used, but nothing points to
    // it, so its message is not read.
    st_.CommData.setByte(PreSMSHead, 7);
    Put(7, "00 00 03 07 00 00 00 00 00 00 00 00 00 00 00 00", u"first"_s);
    Put(3, "00 00 FF 03 00 00 00 00 00 00 00 00 00 00 00 00", u"second"_s);
    Put(5, "00 00 FF 05 00 00 00 00 00 00 00 00 00 00 00 00", u"off the chain"_s);
    // Content_ID counts slots from 1, with 0 for none: 8 means slot 7, which becomes message 1,
    // and 4 means slot 3, which becomes message 2. Keys whose slot is not on the chain drop to 0.
    // Only call kind 4 is translated, so the same number 8 stays as it is under kind 6.
    const struct {
        const char* what;
        int16_t callKind, content, expected;
    } cases[] = {
        {"the chain's head", 4, 8, 1},
        {"the second message", 4, 4, 2},
        {"a used slot the chain does not reach", 4, 6, 0},
        {"a free slot", 4, 10, 0},
        {"no message", 4, 0, 0},
        {"a state text keeps its number", 6, 8, 8},
        {"another call kind keeps its value", 3, 4, 4},
    };
    auto& keys = cp_->CodeplugSettings.OneKeyData.OneKeys;
    for (int k = 0; k < int(std::size(cases)); ++k) {
        keys[k].CallKind = cases[k].callKind;
        keys[k].Content_ID = cases[k].content;
    }
    GetPreSMSFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);
    EXPECT_EQ(sms(0).Context.text(), u"first"_s);
    EXPECT_EQ(sms(1).Context.text(), u"second"_s);
    EXPECT_EQ(UsedCount(), 2);
    for (int k = 0; k < int(std::size(cases)); ++k)
        EXPECT_EQ(keys[k].Content_ID, cases[k].expected) << cases[k].what;
}

// The walk ends at FF, at a slot that is not used, or when the list is full. In the last case slot
// 0 names itself as next, so its message is copied into all 100 places, and the limit is what ends
// the walk.
TEST_F(SmsCodecTest, ChainsThatEndEarlyOrLoop) {
    const struct {
        const char* what;
        uint8_t head;
        uint8_t next; // of slot 0, the only used slot
        int used;
    } cases[] = {
        {"head names a free slot", 4, 0xFF, 0},
        {"head is none", 0xFF, 0xFF, 0},
        {"a single message", 0, 0xFF, 1},
        {"next names a free slot", 0, 4, 1},
        {"a loop copies at most 100 messages", 0, 0, 100},
    };
    for (const auto& c : cases) {
        SetUp();
        // The image would otherwise carry the chain of the previous case. Clearing sets every
        // state to 0, which means used, so the slots must be freed right after.
        st_.CommData.clear();
        FreeAllSlots();
        st_.CommData.setByte(PreSMSHead, c.head);
        Put(0, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", u"loop"_s);
        // Put wrote 0 as the next slot, and this replaces it with the case's own value.
        st_.CommData.setByte(PreSMSHeaderAddress(0) + 2, c.next);
        GetPreSMSFromCommData(*cp_, st_);
        EXPECT_TRUE(st_.IsCommDecode) << c.what;
        EXPECT_EQ(UsedCount(), c.used) << c.what;
    }
}

// One step copies the source message to the target place, moves the target on by one and sets the
// source to the next slot. From place 99 the target becomes 100, and the following call returns
// false without changing anything.
TEST_F(SmsCodecTest, RebuildStepStopsAtTheEndOfTheList) {
    std::vector<SMSData> stored(PreSMSSlotCount);
    stored[2].Valid = 1;
    stored[2].NextIndex = 2;
    int target = 99;
    int source = 2;
    EXPECT_TRUE(GetPreSMSIndexFromCommData(*cp_, stored, target, source));
    EXPECT_EQ(sms(99).Valid, 1);
    EXPECT_EQ(target, 100);
    EXPECT_EQ(source, 2);
    EXPECT_FALSE(GetPreSMSIndexFromCommData(*cp_, stored, target, source))
        << "no message past the last";
    EXPECT_EQ(target, 100);
}

TEST_F(SmsCodecTest, NonDecimalCodeFailsWithTheSlotHeader) {
    FreeAllSlots();
    st_.CommData.setByte(PreSMSHead, 0);
    // Slot 0 is sound and points to slot 1, whose code holds the digit A. The report gives the
    // failing slot, its header address in hex and the 16 header bytes.
    Put(0, "00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 01", u"a"_s);
    Put(1, "00 00 FF 01 00 00 00 00 00 00 00 00 12 3A 00 00", u"b"_s);
    Use(50, u"before"_s);
    ReportRecorder rec;
    GetPreSMSFromCommData(*cp_, st_);
    EXPECT_FALSE(st_.IsCommDecode);
    EXPECT_EQ(rec.messages, QStringList{u"GetPreSMSFromCommData_Error:1---\r\n2980010\r\n"
                                        u"00 00 FF 01 00 00 00 00 00 00 00 00 12 3A 00 00"_s});
    // Message 50 would go out of use in a successful read, so the failure must come before the
    // list is changed.
    EXPECT_EQ(sms(50).Valid, 1) << "the list is left as it was";
}

TEST_F(SmsCodecTest, SlotNumberPastTheListFails) {
    FreeAllSlots();
    // Hex 64 is 100, one past the last slot, so the header names a text that does not exist.
    Put(0, "00 00 FF 64 00 00 00 00 00 00 00 00 00 00 00 00");
    ReportRecorder rec;
    GetPreSMSFromCommData(*cp_, st_);
    EXPECT_FALSE(st_.IsCommDecode);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].startsWith(u"GetPreSMSFromCommData_Error:0---\r\n2980000\r\n"_s));
}

// In an erased image every state reads free and the head reads none. This counts as an empty list,
// not as an error, although the FF bytes in the headers are no decimal code.
TEST_F(SmsCodecTest, ErasedImageGivesAnEmptyList) {
    st_.CommData.fill(0x2980000, 0x900, 0xFF);
    Use(0, u"x"_s);
    ReportRecorder rec;
    GetPreSMSFromCommData(*cp_, st_);
    EXPECT_TRUE(st_.IsCommDecode);
    EXPECT_TRUE(rec.messages.isEmpty());
    EXPECT_EQ(UsedCount(), 0);
}

TEST_F(SmsCodecTest, EncoderFailures) {
    const struct {
        const char* what;
        int32_t code;
        int16_t attr;
    } cases[] = {{"negative code", -1, 0}, {"attribute above 255", 1, 256}};
    // A negative code has no decimal digits to store, and the attribute has a single byte, so 256
    // is the first value that does not fit.
    for (const auto& c : cases) {
        SetUp();
        Use(0, u"m"_s, c.code, c.attr);
        ReportRecorder rec;
        SetCommDataByPreSMS(*cp_, st_);
        EXPECT_FALSE(st_.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByPreSMSError"_s}) << c.what;
    }
}

TEST_F(SmsCodecTest, DecoderDoesNothingAfterAnEarlierFailure) {
    Use(0, u"kept"_s);
    // The flag carries over from the decoders that ran before, and once it is down the list must
    // stay untouched.
    st_.IsCommDecode = false;
    GetPreSMSFromCommData(*cp_, st_);
    EXPECT_EQ(sms(0).Valid, 1);
}

TEST_F(SmsCodecTest, FullListSurvivesARoundTrip) {
    const QString latin = u"Latin text, digits 0123456789 and signs !?"_s;
    const QString chinese = u"中文短信：请回电话，谢谢。"_s;
    for (int i = 0; i < PreSMSSlotCount; ++i) {
        // The lengths run from 2 characters up to 100, with 200 for the first message, in both
        // scripts. Code 99999999 is the largest that eight digits can hold.
        QString text = (i % 2 ? chinese : latin).repeated(20).left(i == 0 ? 200 : 1 + i);
        Use(i, text, i == 1 ? 99999999 : i * 1010101, int16_t(i * 37 % 256));
    }
    // A used message without text must keep its place in the chain, so being in use does not
    // depend on the text.
    Use(98, QString());
    auto expected = cp_->SMSData;

    SetCommDataByPreSMS(*cp_, st_);
    ASSERT_TRUE(st_.CommDataReady);
    for (SMSData& m : cp_->SMSData)
        m.Valid = 0;
    GetPreSMSFromCommData(*cp_, st_);
    ASSERT_TRUE(st_.IsCommDecode);

    // Texts compare by their value (a decoded text ends with a NUL); nothing else changes.
    for (int i = 0; i < PreSMSSlotCount; ++i) {
        // All 100 messages are in use, so packing to the front moves none of them and each can be
        // compared at its own index.
        SMSData got = sms(i);
        const SMSData& want = expected[i];
        EXPECT_EQ(got.Context.text(), want.Context.text()) << "message " << i;
        got.Context = want.Context;
        EXPECT_TRUE(got == want) << "message " << i;
    }
}

// The slots 10, 20 and 99 are chained in that order, so the messages come back at 0, 1 and 2 with
// the last slot of the list included.
TEST_F(SmsCodecTest, MessagesWithGapsMoveToTheFront) {
    Use(10, u"a"_s, 1);
    Use(20, u"b"_s, 2);
    Use(99, u"c"_s, 3);
    SetCommDataByPreSMS(*cp_, st_);
    GetPreSMSFromCommData(*cp_, st_);
    EXPECT_EQ(UsedCount(), 3);
    EXPECT_EQ(sms(0).Code, 1);
    EXPECT_EQ(sms(1).Code, 2);
    EXPECT_EQ(sms(2).Code, 3);
    EXPECT_EQ(sms(2).Context.text(), u"c"_s);
}

} // namespace
