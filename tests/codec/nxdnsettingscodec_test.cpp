/*
 * Checks how the NXDN settings block, the encryption codes and the status messages are written to
 * CommData and read back. The fixture empties these three tables in the codeplug; a test then
 * fills them, encodes, and compares bytes and marked lines, or puts bytes into the image and
 * decodes them. A write that fails clears CommDataReady and a read that fails clears IsCommDecode,
 * both with one message that a recorder catches. Tests that read back overwrite the codeplug
 * first, so that the result has to come from the image.
 */
#include "codec/nxdnsettingscodec.h"

#include "codeplugsuite.h"
#include "markedranges.h"

#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::LinesOfRanges;
using hrx::test::MarkedLines;
using hrx::test::PutHex;

namespace {

class NxdnSettingsCodec : public hrx::test::CodeplugSuite {
protected:
    // The tables are emptied after the base class has done its own preparation, so the tests start
    // from zeros whatever that leaves in them.
    void SetUp() override {
        CodeplugSuite::SetUp();
        cp().nxdxSetting = {};
        cp().NXDN_EMG_Codes = {};
        for (nxdnStatus& s : cp().nxdnStatus)
            s = {};
    }
    // Every transferred field a value of its own.
    static void FillSettings(nxdxSetting& s) {
        s.OwnId = 65519, s.StationId = 1234, s.StationType = 0x5A;
        s.OwnIdAbleMin = 1, s.OwnIdAbleMax = 999999, s.TxAliasEn = 1;
        s.TxAliasName2.set(u"ABCDEFGHIJKLMN"_s);
        s.TxBusyWait = 300, s.DataAckWait = 0x1234, s.TxModuDelay = 32767;
        // Fifteen one-byte fields get 0x22 to 0x30 in the order in which they stand in the block,
        // so two swapped fields would show in the dump.
        uint8_t v = 0x22;
        for (uint8_t* f : {&s.TxPreTime, &s.PriConfirmBeep, &s.PriCallBeepDelay, &s.SelCallAck,
                           &s.SelCallAckWait_nop, &s.StartState, &s.ShutState, &s.RemoteKillState,
                           &s.SoundMode, &s.NxdnMoni, &s.NxdnMoniRan, &s.NxdnMoniId,
                           &s.BeppInGroupCall, &s.GroupInPriCall, &s.ReTryTimes})
            *f = v++;
    }
};

// The block starts with OwnId and StationId as six decimal digits in three bytes, the station type
// and the two ID limits in the same form. The alias switch is byte 13 and the alias takes bytes 14
// to 27. Three 16-bit values follow, low byte first (300 is 2C 01), then the single bytes from 34
// to 48 and zeros up to 80.
TEST_F(NxdnSettingsCodec, SettingsBlockLayout) {
    FillSettings(cp().nxdxSetting);
    cp().nxdxSetting.MicEnhance = 9; // not transferred
    SetCommDataByNxdnSetting(cp(), st);

    ASSERT_TRUE(st.CommDataReady);
    // A 14-character alias fills its bytes without a terminator.
    EXPECT_EQ(ImageHex(st.CommData, NxdnSettingArea, 80),
              u"06 55 19 00 12 34 5A 00 00 01 99 99 99 01 41 42 43 44 45 46 47 48 49 4A 4B 4C "
              "4D 4E 2C 01 34 12 FF 7F 22 23 24 25 26 27 28 29 2A 2B 2C 2D 2E 2F 30 "_s +
                  u"00 "_s.repeated(30) + u"00"_s);
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOf(NxdnSettingArea, 80));
}

TEST_F(NxdnSettingsCodec, SettingThatDoesNotFitFailsTheWrite) {
    struct Case {
        const char* what;
        void (*spoil)(nxdxSetting&);
    };
    // One value for each kind of storage: 256 is the first that a byte cannot hold, and neither
    // the 16-bit fields nor the decimal digits have room for a sign.
    const Case cases[] = {
        {"alias switch 256", [](nxdxSetting& s) { s.TxAliasEn = 256; }},
        {"negative 16-bit field", [](nxdxSetting& s) { s.TxBusyWait = -1; }},
        {"negative ID", [](nxdxSetting& s) { s.StationId = -5; }},
    };
    for (const Case& c : cases) {
        hrx::test::ReportRecorder recorder;
        // A new state for each case, because a failed write leaves CommDataReady false; the
        // settings are emptied too, so that one bad field alone causes the failure.
        CodecState fresh;
        fresh.CommDataReady = true;
        cp().nxdxSetting = {};
        c.spoil(cp().nxdxSetting);
        SetCommDataByNxdnSetting(cp(), fresh);
        EXPECT_FALSE(fresh.CommDataReady) << c.what;
        EXPECT_EQ(recorder.messages, QStringList{u"SetCommDataByScanError"_s}) << c.what;
    }
}

TEST_F(NxdnSettingsCodec, SettingsComeBackAndTheOthersStay) {
    FillSettings(cp().nxdxSetting);
    const nxdxSetting written = cp().nxdxSetting;
    SetCommDataByNxdnSetting(cp(), st);

    // A reference to the live record, so the decode below changes s. This is why the written
    // values were copied before and why expected is finished before the read.
    nxdxSetting& s = cp().nxdxSetting;
    s = {};
    // These fields are not carried by the block and get values of their own, which the read must
    // leave in place.
    s.MicEnhance = 9, s.ResetTime = 77, s.PriCallLed = 3, s.NxdnRemoteAck = 4;
    s.TxAliasName.set(u"old"_s);
    s.TxAliasName1.set(u"older"_s);
    nxdxSetting expected = written;
    expected.MicEnhance = 9, expected.ResetTime = 77, expected.PriCallLed = 3;
    expected.NxdnRemoteAck = 4;
    expected.TxAliasName = s.TxAliasName, expected.TxAliasName1 = s.TxAliasName1;

    GetNxdnSettingFromCommData(cp(), st);
    EXPECT_EQ(cp().nxdxSetting, expected);
    EXPECT_TRUE(reports.messages.isEmpty());
}

// Each codec state converts with the text coding it holds: two side by side, each with
// another system code page, keep their own alias bytes and read their own texts back.
TEST_F(NxdnSettingsCodec, EachStateConvertsInItsOwnCodePage) {
    // CP1251 has Ж as C6 but no ä, and CP1252 has ä as E4 but no Ж; the character that a page
    // lacks is stored as 3F, a question mark.
    auto cyrillic = std::make_unique<CodecState>();
    auto western = std::make_unique<CodecState>();
    cyrillic->Texts = {"CP1251", RadioTextCoding::SystemCodePage};
    western->Texts = {"CP1252", RadioTextCoding::SystemCodePage};
    cp().nxdxSetting.TxAliasName2.set(u"Жä"_s);
    SetCommDataByNxdnSetting(cp(), *cyrillic);
    SetCommDataByNxdnSetting(cp(), *western);
    EXPECT_EQ(ImageHex(cyrillic->CommData, NxdnSettingArea + 14, 3), u"C6 3F 00"_s);
    EXPECT_EQ(ImageHex(western->CommData, NxdnSettingArea + 14, 3), u"3F E4 00"_s);

    cyrillic->IsCommDecode = western->IsCommDecode = true;
    // Both states decode into the same codeplug field, so each result is checked before the next
    // read replaces it.
    GetNxdnSettingFromCommData(cp(), *western);
    EXPECT_EQ(cp().nxdxSetting.TxAliasName2.text(), u"?ä"_s);
    GetNxdnSettingFromCommData(cp(), *cyrillic);
    EXPECT_EQ(cp().nxdxSetting.TxAliasName2.text(), u"Ж?"_s);
}

TEST_F(NxdnSettingsCodec, ErasedSettingsKeepTheIdsAndReadZero) {
    // Erased bytes are treated by kind: an ID of FF FF FF leaves the old one, a 16-bit FF FF reads
    // as 0, and a single byte is taken as 255. An ID with a digit above 9, here 3A, also leaves
    // the old one and does not fail the read.
    st.CommData.fill(NxdnSettingArea, 80, 0xFF);
    PutHex(st.CommData, NxdnSettingArea + 3, "00 12 3A"); // not decimal either
    cp().nxdxSetting.OwnId = 42;
    cp().nxdxSetting.StationId = 43;
    cp().nxdxSetting.TxBusyWait = 5;

    GetNxdnSettingFromCommData(cp(), st);

    const nxdxSetting& s = cp().nxdxSetting;
    EXPECT_EQ(s.OwnId, 42);
    EXPECT_EQ(s.StationId, 43);
    EXPECT_EQ(s.TxBusyWait, 0);
    EXPECT_EQ(s.TxModuDelay, 0);
    EXPECT_EQ(s.StationType, 0xFF);
    EXPECT_EQ(s.TxAliasEn, 255);
    EXPECT_EQ(s.TxAliasName2.text(), u""_s) << "an FF byte ends the text";
    EXPECT_TRUE(st.IsCommDecode);
}

TEST_F(NxdnSettingsCodec, SixteenBitValueAbove32767FailsTheRead) {
    PutHex(st.CommData, NxdnSettingArea, "00 01 23");
    // 00 80 is 0x8000 = 32768, one more than a signed 16-bit field holds. It stands at offset 30 =
    // 0x1E, which is the address in the message.
    PutHex(st.CommData, NxdnSettingArea + 30, "00 80");
    cp().nxdxSetting.OwnId = 42;

    GetNxdnSettingFromCommData(cp(), st);

    EXPECT_FALSE(st.IsCommDecode);
    EXPECT_EQ(reports.messages,
              QStringList{u"GetNxdnSettingFromCommData_Error:0---4B0001E\r\n00 80"_s});
    // The stored ID 000123 is good by itself, so the old 42 shows that the fields are taken over
    // after the whole block has been read.
    EXPECT_EQ(cp().nxdxSetting.OwnId, 42) << "nothing of a failed block is taken";
}

// A code takes two bytes, high byte first, so 258 is 01 02 and entry 31 lies at 31 * 2 = 62. The
// last value of an entry goes to a separate area with one byte per entry.
TEST_F(NxdnSettingsCodec, EncryptionCodesBigEndianWithTheirTypeBesideThem) {
    NXDN_EMG_Codes& codes = cp().NXDN_EMG_Codes;
    codes.Codes[0] = {1, 258, 7};
    codes.Codes[1] = {0, 999, 8}; // not in use: not written
    codes.Codes[31] = {1, 32767, 255};
    codes.EmgType = 2;

    SetCommDataByNxdnEMG_Code(cp(), st);

    ASSERT_TRUE(st.CommDataReady);
    EXPECT_EQ(ImageHex(st.CommData, NxdnEmgCodeArea, 4), u"01 02 00 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, NxdnEmgCodeArea + 62, 2), u"7F FF"_s);
    EXPECT_EQ(ImageHex(st.CommData, NxdnEmgKeyIds, 2), u"07 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, NxdnEmgKeyIds + 31, 1), u"FF"_s);
    EXPECT_EQ(ImageHex(st.CommData, NxdnEmgTypeAddress, 1), u"02"_s);
    // The type's line is sent with the area, so that the radio gets it.
    EXPECT_EQ(MarkedLines(st.LineMapA),
              LinesOfRanges({{NxdnEmgCodeArea, 112}, {NxdnEmgTypeAddress, 1}}));

    // Other values in all entries before the read; entry 1 must then come back as zeros
    // throughout, not just with its code gone.
    for (NXDN_EMG_Code_List& c : codes.Codes)
        c = {1, 5, 5};
    codes.EmgType = 0;
    GetNxdnEMG_CodeFromCommData(cp(), st);
    EXPECT_EQ(codes.Codes[0], (NXDN_EMG_Code_List{1, 258, 7}));
    EXPECT_EQ(codes.Codes[1], (NXDN_EMG_Code_List{0, 0, 0})) << "code 0 is not in use";
    EXPECT_EQ(codes.Codes[31], (NXDN_EMG_Code_List{1, 32767, 255}));
    EXPECT_EQ(codes.EmgType, 2) << "read where it is written";
}

TEST_F(NxdnSettingsCodec, EncryptionCodeThatDoesNotFitFailsTheWrite) {
    struct Case {
        int32_t code;
        int32_t key;
    };
    // The second value must fit a byte and the code 16 bits: 256 and 65536 are the first values
    // too large, and negative ones are refused as well.
    for (const Case c : {Case{1, 256}, Case{1, -1}, Case{65536, 1}, Case{-3, 1}}) {
        hrx::test::ReportRecorder recorder;
        CodecState fresh;
        fresh.CommDataReady = true;
        cp().NXDN_EMG_Codes.Codes[4] = {1, c.code, c.key};
        SetCommDataByNxdnEMG_Code(cp(), fresh);
        EXPECT_FALSE(fresh.CommDataReady) << c.code << " key " << c.key;
        EXPECT_EQ(recorder.messages, QStringList{u"SetCommDataByEMG_CodeError"_s});
    }
}

// A slot is 64 bytes: the number, TxForbid, the name from offset 2 in 16-bit characters and Beep
// at offset 36. All 50 slots are sent, 50 * 64 = 3200 bytes, whether in use or not.
TEST_F(NxdnSettingsCodec, StatusSlotsAllWrittenAndInUseByNumber) {
    nxdnStatus& first = cp().nxdnStatus[0];
    first.StateNum = 1, first.TxForbid = 1, first.Beep = 2;
    first.name.set(u"On duty"_s);
    cp().nxdnStatus[49].StateNum = 208; // written though not in use
    cp().nxdnStatus[49].Valid = 0;

    SetCommDataByNxdnStatus(cp(), st);

    ASSERT_TRUE(st.CommDataReady);
    EXPECT_EQ(ImageHex(st.CommData, NxdnStatusArea, 38),
              u"01 01 4F 00 6E 00 20 00 64 00 75 00 74 00 79 00 "_s + u"00 "_s.repeated(20) +
                  u"02 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, NxdnStatusArea + 49 * 64, 1), u"D0"_s);
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOf(NxdnStatusArea, 3200));

    struct Case {
        const char* number;
        uint8_t valid;
    };
    // Numbers 1 to 207 (CF) mean in use; 0 and everything tried from 208 (D0) up do not. Valid is
    // worked out from the number, so slot 0 comes back valid though the test did not set that
    // field.
    const Case cases[] = {{"00", 0}, {"01", 1}, {"CF", 1}, {"D0", 0}, {"FF", 0}};
    // The cases go to slots 1 to 5, which leaves slot 0 with what the encoder wrote.
    for (int i = 0; i < int(std::size(cases)); ++i)
        PutHex(st.CommData, NxdnStatusArea + 64 * uint32_t(i + 1), cases[i].number);
    GetNxdnStatusFromCommData(cp(), st);
    EXPECT_EQ(cp().nxdnStatus[0].name.text(), u"On duty"_s);
    EXPECT_EQ(cp().nxdnStatus[0].Beep, 2);
    EXPECT_EQ(cp().nxdnStatus[0].Valid, 1);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(cp().nxdnStatus[i + 1].Valid, cases[i].valid) << cases[i].number;
    EXPECT_EQ(cp().nxdnStatus[49].Valid, 0);
}

TEST_F(NxdnSettingsCodec, EveryStatusMessageComesBack) {
    for (int i = 0; i < cp().nxdnStatus.size(); ++i) {
        nxdnStatus& s = cp().nxdnStatus[i];
        s.ID = uint8_t(i + 1);
        // Runs from 1 to 197, inside the range that reads as in use, so that Valid can come back
        // as 1.
        s.StateNum = uint8_t(1 + i * 4);
        s.Valid = 1;
        s.TxForbid = uint8_t(i % 2);
        s.Beep = uint8_t(i % 3);
        // The Latin text has 17 characters, 34 bytes, and so reaches right up to Beep with no
        // terminator between them.
        s.name.set(i % 2 ? u"状态消息"_s + QString::number(i) : u"Status 0123456789"_s);
    }
    const auto written = cp().nxdnStatus;
    SetCommDataByNxdnStatus(cp(), st);
    // The ID is kept because the read does not restore it; the other fields are overwritten so
    // that equality has to come from the image.
    for (nxdnStatus& s : cp().nxdnStatus)
        s = nxdnStatus{s.ID, 0, 0, 9, {}, 9};
    GetNxdnStatusFromCommData(cp(), st);
    EXPECT_EQ(cp().nxdnStatus, written);
}

} // namespace
