/*
 * Checks the alarm codec in both directions: SetCommDataByAlarm writes the alarm record into the
 * radio image, GetAlarmFromCommData reads it back. FullAlarm and FullAlarmBlock are the same data
 * as record and as bytes, and most tests change one detail of that pair. Success is reported
 * through flags in `st`, CommDataReady for writing and IsCommDecode for reading, and failures also
 * leave one message. The contact lives in a block of its own, so a full image needs both blocks.
 */
#include "codec/alarmcodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

// Every field the image carries with a value of its own (the bytes count up from 1).
alert_Information FullAlarm() {
    alert_Information a{};
    a.AnaKind = 1, a.ToneType = 2, a.Tone_ID = 3, a.Time = 4, a.Tx_Time = 5, a.Rx_Time = 6;
    // Channels are stored low byte first: 3999 is 0x0F9F and becomes 9F 0F, while 4001 below
    // becomes A1 0F.
    a.AnaChan = 3999;
    a.Set1 = 7, a.Cycle = 8, a.DigiKind = 9, a.Digi_Time = 10, a.Digi_Tx_Time = 11;
    a.Digi_Rx_Time = 12;
    a.DigiChan = 4001;
    a.Digi_Set = 13, a.Digi_Cycle = 14, a.AloneTime = 15, a.AloneProTime = 16, a.AloneAck = 17;
    a.DigiAlarmRevEn = 1;
    // AlarmExLong1 and AlarmExLong2 are binary, low byte first, so 0x1234 becomes 34 12.
    // AlarmExLong3 is packed BCD, high digits first, so decimal 123456 becomes 12 34 56.
    a.AlarmExByte2 = 0x18, a.AlarmExLong1 = 0x1234, a.AlarmExLong2 = 0xFFFF;
    a.AlarmExByte3 = 0x1C, a.AlarmExByte4 = 0x1D, a.AlarmExLong3 = 123456;
    a.alert_Information_contact.Call_Type = 1;
    // 18 is 0x12, too wide for the four bits kept in the image, so it reads back as 2. Tests that
    // compare after a read have to allow for that.
    a.alert_Information_contact.Ring = 18;
    a.alert_Information_contact.Code = 2345678;
    return a;
}

// The alarm block FullAlarm encodes to.
const QString FullAlarmBlock =
    JoinHex({u"01 02 03 04 05 06 9F 0F 07 08 09 0A 0B 0C A1 0F"_s,
             u"0D 0E 0F 10 11 01 00 18 34 12 FF FF 1C 1D 12 34"_s, u"56"_s, RepeatHex("00", 15)});

class AlarmCodecTest : public hrx::test::CodeplugSuite {
protected:
    void SetUp() override {
        // The record belongs to the shared codeplug, so what an earlier test or loop case left in
        // it is cleared here.
        alarm() = {};
        CodeplugSuite::SetUp();
    }
    static alert_Information& alarm() { return cp().CodeplugSettings.alert_Information; }
    // A readable image: FullAlarm's bytes.
    void PutFullAlarm() {
        st.CommData.setBytes(AlarmBlock,
                             QByteArray::fromHex(FullAlarmBlock.toLatin1().replace(' ', "")));
        // Call type 1, ring 2, then the code 02345678 as eight BCD digits.
        PutHex(st.CommData, AlarmContactBlock, "01 02 02 34 56 78");
    }
};

TEST_F(AlarmCodecTest, EncodesBothBlocks) {
    alarm() = FullAlarm();
    // 0x55 must not turn up anywhere in the expected bytes.
    alarm().AlarmExByte1 = 0x55; // never written
    alarm().SMS_Str.set(u"help"_s);
    const alert_Information before = alarm();
    SetCommDataByAlarm(cp(), st);
    ASSERT_TRUE(st.CommDataReady);
    EXPECT_EQ(ImageHex(st.CommData, AlarmBlock, 48), FullAlarmBlock);
    // Ring 18 keeps its low four bits; the code is eight digits of packed BCD.
    EXPECT_EQ(ImageHex(st.CommData, AlarmContactBlock, 48),
              JoinHex({u"01 02 02 34 56 78"_s, RepeatHex("00", 42)}));
    EXPECT_TRUE(alarm() == before) << "the encoder changes no field";
    // Both blocks are marked over their full 48 bytes, the zero padding included.
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{AlarmContactBlock, 48}, {AlarmBlock, 48}}));
}

TEST_F(AlarmCodecTest, AutomaticTestLeavingTheBlockOutMarksNothing) {
    st.NormalMarking = false;
    st.AutoTestOpen = true;
    // With the block's test flag at 0 the encoder still succeeds, but no line may be marked for
    // the automatic test.
    st.AutoTestFlags[TestAlarm] = 0;
    alarm() = FullAlarm();
    SetCommDataByAlarm(cp(), st);
    EXPECT_TRUE(st.CommDataReady);
    EXPECT_TRUE(MarkedLines(st.TestLineMap).empty());
}

TEST_F(AlarmCodecTest, ValueThatDoesNotFitFailsTheEncoder) {
    // Each case breaks one field of an otherwise good record, so a failure can only come from that
    // field. The limits follow the image: 255 for a byte, 65535 for two bytes, and no sign in BCD
    // digits.
    const struct {
        const char* what;
        void (*spoil)(alert_Information&);
    } cases[] = {
        {"byte field above 255", [](alert_Information& a) { a.AloneTime = 256; }},
        {"negative byte field", [](alert_Information& a) { a.Tone_ID = -1; }},
        {"channel above 65535 (as -1)", [](alert_Information& a) { a.AnaChan = -1; }},
        {"MDC1200 ID above 65535", [](alert_Information& a) { a.AlarmExLong2 = 65536; }},
        {"negative NXDN ID", [](alert_Information& a) { a.AlarmExLong3 = -1; }},
        {"negative contact ID",
         [](alert_Information& a) { a.alert_Information_contact.Code = -5; }},
    };
    for (const auto& c : cases) {
        SetUp();
        alarm() = FullAlarm();
        c.spoil(alarm());
        // Made anew for each case, so the list holds just this case's message.
        ReportRecorder rec;
        SetCommDataByAlarm(cp(), st);
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByAlarmError"_s}) << c.what;
    }
}

TEST_F(AlarmCodecTest, LongerNxdnIdKeepsItsFirstSixDigits) {
    // Seven digits do not fit three BCD bytes. The write does not fail; it keeps 123456 and drops
    // the 7. The contact code has four bytes, so its eight digits all fit.
    alarm().AlarmExLong3 = 1234567;
    alarm().alert_Information_contact.Code = 12345678;
    SetCommDataByAlarm(cp(), st);
    EXPECT_EQ(ImageHex(st.CommData, AlarmBlock + 30, 3), u"12 34 56"_s);
    EXPECT_EQ(ImageHex(st.CommData, AlarmContactBlock + 2, 4), u"12 34 56 78"_s);
}

TEST_F(AlarmCodecTest, ReadClearsWhatTheImageDoesNotCarry) {
    // Fields the image does not carry are filled first, to prove that a read replaces the whole
    // record and does not leave old texts behind.
    alarm().SMS_Str.set(u"help"_s);
    alarm().D_Stun_Str.set(u"stun"_s);
    alarm().D_Kill_Str.set(u"kill"_s);
    alarm().D_Awake_Str.set(u"awake"_s);
    alarm().AlarmExByte1 = 9;
    alarm().alert_Information_contact.Valid = 1;
    alarm().alert_Information_contact.Name.set(u"Boss"_s);
    PutFullAlarm();
    GetAlarmFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);

    alert_Information expected = FullAlarm();
    expected.alert_Information_contact.Ring = 2;
    // FF FF is above 32767 and counts as no ID.
    expected.AlarmExLong2 = 0; // FF FF
    EXPECT_TRUE(alarm() == expected);
    EXPECT_TRUE(alarm().SMS_Str.isEmpty());
    EXPECT_EQ(alarm().AlarmExByte1, 0);
    EXPECT_EQ(alarm().alert_Information_contact.Valid, 0);
    EXPECT_TRUE(alarm().alert_Information_contact.Name.isEmpty());
}

TEST_F(AlarmCodecTest, IdFieldsOnRead) {
    const struct {
        uint32_t offset;
        const char* bytes;
        // A member pointer lets one loop check different fields of the record.
        int32_t alert_Information::*field;
        int32_t value;
    } cases[] = {
        {24, "34 12", &alert_Information::AlarmExLong1, 0x1234},
        {24, "FF FF", &alert_Information::AlarmExLong1, 0},
        {26, "00 80", &alert_Information::AlarmExLong2, 0},
        {26, "FF 7F", &alert_Information::AlarmExLong2, 0x7FFF},
        {30, "12 34 56", &alert_Information::AlarmExLong3, 123456},
        {30, "FF FF FF", &alert_Information::AlarmExLong3, 0},
        {30, "12 3A 56", &alert_Information::AlarmExLong3, 0},
    };
    // 0x7FFF is the largest two-byte ID that is kept; 0x8000 already reads as 0. A three-byte ID
    // with a digit above 9, as in 3A, reads as 0 too. None of these fails the read, unlike a bad
    // channel or contact code.
    for (const auto& c : cases) {
        SetUp();
        st.CommData.clear();
        PutHex(st.CommData, AlarmBlock + c.offset, c.bytes);
        GetAlarmFromCommData(cp(), st);
        EXPECT_TRUE(st.IsCommDecode) << c.bytes;
        EXPECT_EQ(alarm().*c.field, c.value) << c.bytes << " at " << c.offset;
    }
}

TEST_F(AlarmCodecTest, ErasedContactIdReadsAsNone) {
    PutFullAlarm();
    // All FF means an erased code and is accepted as 0, whereas a single bad digit such as 3A
    // makes the read fail. The old value 77 shows that 0 is really written.
    PutHex(st.CommData, AlarmContactBlock + 2, "FF FF FF FF");
    alarm().alert_Information_contact.Code = 77;
    ReportRecorder rec;
    GetAlarmFromCommData(cp(), st);
    EXPECT_TRUE(st.IsCommDecode);
    EXPECT_TRUE(rec.messages.isEmpty());
    EXPECT_EQ(alarm().alert_Information_contact.Code, 0);
    EXPECT_EQ(alarm().DigiChan, 4001) << "the rest is read";
}

TEST_F(AlarmCodecTest, BadBytesFailTheDecoderAndKeepTheWorkingRecord) {
    // A channel has to fit a signed 16-bit number: 00 80 is 0x8000 = 32768, the first value that
    // does not.
    const struct {
        const char* what;
        uint32_t address;
        const char* bytes;
    } cases[] = {
        {"analog channel above 32767", AlarmBlock + 6, "00 80"},
        {"digital channel above 32767", AlarmBlock + 14, "FF FF"},
        {"contact ID digits not decimal", AlarmContactBlock + 2, "12 3A 56 78"},
    };
    for (const auto& c : cases) {
        // A failed read leaves IsCommDecode false, and with that flag off the decoder does
        // nothing. Without a new SetUp the second case would produce no message.
        SetUp();
        alarm().SMS_Str.set(u"kept"_s);
        alarm().AnaKind = 3;
        st.CommData.clear();
        PutFullAlarm();
        // Has to follow PutFullAlarm, which would overwrite the bad bytes.
        PutHex(st.CommData, c.address, c.bytes);
        ReportRecorder rec;
        GetAlarmFromCommData(cp(), st);
        EXPECT_FALSE(st.IsCommDecode) << c.what;
        ASSERT_EQ(rec.messages.size(), 1) << c.what;
        EXPECT_TRUE(rec.messages[0].startsWith(u"GetAlarmFromCommData_Error:---\r\n3483000\r\n"_s))
            << c.what;
        // The image holds 1 for AnaKind, so a 3 here shows that a failed read copies nothing into
        // the record, even when the bad bytes are in the contact block.
        EXPECT_EQ(alarm().SMS_Str.text(), u"kept"_s) << c.what;
        EXPECT_EQ(alarm().AnaKind, 3) << c.what;
    }
}

TEST_F(AlarmCodecTest, FailureMessageDumpsTheAlarmBlock) {
    PutHex(st.CommData, AlarmBlock, "01 02 03 04 05 06 00 80");
    ReportRecorder rec;
    GetAlarmFromCommData(cp(), st);
    // The dump is the 48 bytes of the alarm block in three rows of 16, with a line break between
    // rows and none after the last.
    EXPECT_EQ(rec.messages, QStringList{u"GetAlarmFromCommData_Error:---\r\n3483000\r\n"
                                        u"01 02 03 04 05 06 00 80 00 00 00 00 00 00 00 00\r\n"_s +
                                        RepeatHex("00", 16) + u"\r\n"_s + RepeatHex("00", 16)});
}

TEST_F(AlarmCodecTest, NothingHappensWhileDecodingIsOff) {
    // The image is readable, so only the flag can be what keeps AnaKind at 42.
    st.IsCommDecode = false;
    PutFullAlarm();
    alarm().AnaKind = 42;
    GetAlarmFromCommData(cp(), st);
    EXPECT_EQ(alarm().AnaKind, 42);
}

TEST_F(AlarmCodecTest, RoundTrip) {
    // The normalisations: Ring keeps its low four bits; the texts, AlarmExByte1 and the
    // contact's other fields are not carried and come back empty; an MDC1200 ID above 32767
    // reads as 0.
    alarm() = FullAlarm();
    // These are the largest values that survive: four bits for the ring, 32767 for the MDC1200 ID,
    // six and eight decimal digits for the two BCD codes. FullAlarm's own 18 and 0xFFFF would come
    // back as 2 and 0.
    alarm().alert_Information_contact.Ring = 15;
    alarm().AlarmExLong2 = 0x7FFF;
    alarm().AlarmExLong3 = 999999;
    alarm().alert_Information_contact.Code = 99999999;
    const alert_Information encoded = alarm();
    SetCommDataByAlarm(cp(), st);
    ASSERT_TRUE(st.CommDataReady);
    // Cleared so that a match can only come from the image.
    alarm() = {};
    GetAlarmFromCommData(cp(), st);
    EXPECT_TRUE(alarm() == encoded);
}

} // namespace
