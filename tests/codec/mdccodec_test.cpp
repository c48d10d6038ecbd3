/*
 * Tests the codec that moves the MDC settings and call list between the codeplug and the radio
 * image. The encoder writes one 16-byte settings line, a bitmap of the entries in use and a
 * 64-byte record for each of those, and marks the lines it wrote; the decoder takes the bitmap as
 * the word on which entries exist. Expected bytes are spelled out in hex for each direction, and a
 * round trip then compares the whole structure after applying the changes the format makes. The
 * fixture supplies the codeplug and the codec state.
 */
#include "codec/mdccodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

class MdcCodecTest : public hrx::test::CodeplugSuite {
protected:
    // Clears the settings and the list, so an entry is in use only where a test makes it so. One
    // test also calls this between its cases.
    void SetUp() override {
        cp().mdc = {};
        CodeplugSuite::SetUp();
    }
    mdc& m() { return cp().mdc; }
    mdc_list& entry(int k) { return cp().mdc.mdc_list[std::size_t(k)]; }
    // Puts entry k in use with type 1, kind 2 and acknowledge 1, which gives the leading record
    // bytes 01 02 01 00 that the encoder test expects.
    void Use(int k, int32_t group, int32_t pri, const QString& name) {
        mdc_list& e = entry(k);
        e.ENC_Valid = 1;
        e.Enc_Type = 1;
        e.ENC_KIND = 2;
        e.ENC_MDC_ACK = 1;
        e.ENC_GROUP_ID = group;
        e.ENC_PRI_ID = pri;
        e.ENC_MDC_ENC_NAME.set(name);
    }
};

TEST_F(MdcCodecTest, EncodesSettingsLineAndUsedEntries) {
    m().DEC_Beep = 1, m().DEC_PreTm = 2, m().DEC_DECTM = 3;
    m().DEC_PRI_ID = 0x1234, m().DEC_GROUP_ID = 0xABCD;
    m().DEC_ACK_WAIT = 4, m().DEC_COUNT = 5, m().MdcKillEn = 1, m().MdcRemoteEn = 1;
    m().MdcMoniTime = 235;
    const QString name24 = u"ABCDEFGHIJKLMNOPQRSTUVWX"_s;
    Use(0, 0x0102, 0xFFEE, name24);
    Use(9, 7, 8, u"Ab"_s);
    SetCommDataByMDC(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // IDs are stored low byte first: 0x1234 gives 34 12 and 0xABCD gives CD AB. The bytes at
    // offsets 1 and 8 hold no setting and stay 00, and EB is 235.
    EXPECT_EQ(ImageHex(st.CommData, MdcDecodeSettings, 16),
              u"01 00 02 03 34 12 CD AB 00 04 05 01 01 EB 00 00"_s);
    // One bit per entry, lowest bit first: entry 0 is bit 0 of byte 0, and entry 9 is bit 1 of
    // byte 1, hence 01 02.
    EXPECT_EQ(ImageHex(st.CommData, MdcBitmap, 13), JoinHex({u"01 02"_s, RepeatHex("00", 11)}));
    // A 24-character name fills its 48 bytes with no zero unit after it.
    EXPECT_EQ(ImageHex(st.CommData, area::MdcCallList.recordAddress(0), 64),
              JoinHex({u"01 02 01 00 02 01 EE FF"_s, Utf16Hex(name24), RepeatHex("00", 8)}));
    EXPECT_EQ(ImageHex(st.CommData, area::MdcCallList.recordAddress(9), 12),
              u"01 02 01 00 07 00 08 00 41 00 62 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, area::MdcCallList.recordAddress(1), 64), RepeatHex("00", 64))
        << "an entry not in use is not written";

    // The bitmap is 13 bytes long, but marks cover whole lines, so it counts as 16.
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{area::MdcCallList.recordAddress(0), 64},
                                                       {area::MdcCallList.recordAddress(9), 64},
                                                       {MdcBitmap, 16},
                                                       {MdcDecodeSettings, 16}}));
}

TEST_F(MdcCodecTest, AutomaticTestLeavingTheBlockOutStillMarksUsedEntries) {
    st.NormalMarking = false;
    st.AutoTestOpen = true;
    // With the flag at 0 the settings line and the bitmap get no mark; the record of an entry in
    // use is marked regardless of the flag.
    st.AutoTestFlags[TestTwoTone] = 0;
    Use(3, 1, 2, u"X"_s);
    SetCommDataByMDC(cp(), st);
    EXPECT_EQ(MarkedLines(st.TestLineMap),
              LinesOfRanges({{area::MdcCallList.recordAddress(3), 64}}));
    EXPECT_TRUE(MarkedLines(st.LineMapA).empty());
}

TEST_F(MdcCodecTest, IdThatDoesNotFitFailsTheEncoder) {
    const struct {
        const char* what;
        void (*spoil)(mdc&);
    } cases[] = {
        {"primary ID above 65535", [](mdc& x) { x.DEC_PRI_ID = 65536; }},
        {"negative group ID", [](mdc& x) { x.DEC_GROUP_ID = -1; }},
        {"entry group ID above 65535", [](mdc& x) { x.mdc_list[5].ENC_GROUP_ID = 70000; }},
    };
    for (const auto& c : cases) {
        // Wipes the value spoiled by the case before, which would otherwise make the next case
        // fail for the wrong reason.
        SetUp();
        Use(5, 1, 2, u"E"_s);
        // Has to come after Use, which would overwrite a spoiled group ID in entry 5. The entry
        // must be in use because the encoder skips the others.
        c.spoil(m());
        ReportRecorder rec;
        SetCommDataByMDC(cp(), st);
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByMDCError"_s}) << c.what;
    }
}

TEST_F(MdcCodecTest, ErasedSettingsLineReadsAsDefaults) {
    // FF is the erased state. Most fields read it as 0, but the count keeps 255, the two switches
    // become 1 and the monitor time is held to 235.
    st.CommData.fill(MdcDecodeSettings, 16, 0xFF);
    GetMDCFromCommData(cp(), st);
    EXPECT_EQ(m().DEC_Beep, 0);
    EXPECT_EQ(m().DEC_PreTm, 0);
    EXPECT_EQ(m().DEC_DECTM, 0);
    EXPECT_EQ(m().DEC_PRI_ID, 0);
    EXPECT_EQ(m().DEC_GROUP_ID, 0);
    EXPECT_EQ(m().DEC_ACK_WAIT, 0);
    EXPECT_EQ(m().DEC_COUNT, 255);
    EXPECT_EQ(m().MdcKillEn, 1);
    EXPECT_EQ(m().MdcRemoteEn, 1);
    EXPECT_EQ(m().MdcMoniTime, 235);
}

TEST_F(MdcCodecTest, SettingsLimitsOnRead) {
    // Each limit is probed just past its edge: the kill switch byte 02 reads as 1, and EC, which
    // is 236, reads as 235. FE and FFFE lie one below the erased values and are kept.
    PutHex(st.CommData, MdcDecodeSettings, "07 00 FE 01 FE FF 00 00 00 02 00 02 01 EC");
    GetMDCFromCommData(cp(), st);
    EXPECT_EQ(m().DEC_Beep, 7);
    EXPECT_EQ(m().DEC_PreTm, 0xFE) << "only FF reads as 0";
    EXPECT_EQ(m().DEC_PRI_ID, 0xFFFE);
    EXPECT_EQ(m().MdcKillEn, 1);
    EXPECT_EQ(m().MdcRemoteEn, 1);
    EXPECT_EQ(m().MdcMoniTime, 235);
}

TEST_F(MdcCodecTest, EntryWithErasedGroupIdIsDroppedButRead) {
    // 06 sets bits 1 and 2, so only entries 1 and 2 are read from the image.
    PutHex(st.CommData, MdcBitmap, "06");
    PutHex(st.CommData, area::MdcCallList.recordAddress(1), "FF 03 FF 00 FF FF 09 00 4D 00");
    PutHex(st.CommData, area::MdcCallList.recordAddress(2), "01 02 00 00 05 00 FF FF");
    // Entry 7 is in use beforehand but its bit is clear, so the decoder must withdraw it without
    // touching its name.
    entry(7).ENC_Valid = 1;
    entry(7).ENC_MDC_ENC_NAME.set(u"old"_s);
    entry(8).ENC_PRI_ID = 44;
    GetMDCFromCommData(cp(), st);

    EXPECT_EQ(entry(1).ENC_Valid, 0);
    EXPECT_EQ(entry(1).ENC_GROUP_ID, 0);
    EXPECT_EQ(entry(1).Enc_Type, 0) << "FF reads as 0";
    EXPECT_EQ(entry(1).ENC_KIND, 3);
    EXPECT_EQ(entry(1).ENC_PRI_ID, 9);
    EXPECT_EQ(entry(1).ENC_MDC_ENC_NAME.text(), u"M"_s);

    EXPECT_EQ(entry(2).ENC_Valid, 1);
    EXPECT_EQ(entry(2).ENC_GROUP_ID, 5);
    EXPECT_EQ(entry(2).ENC_PRI_ID, 0) << "FFFF reads as 0";

    EXPECT_EQ(entry(7).ENC_Valid, 0);
    EXPECT_EQ(entry(7).ENC_MDC_ENC_NAME.text(), u"old"_s) << "an entry not in use keeps its rest";
    EXPECT_EQ(entry(8).ENC_PRI_ID, 44);
}

TEST_F(MdcCodecTest, DecodesEvenAfterAnEarlierDecoderFailed) {
    // A cleared flag does not stop this decoder, and it reports nothing about it.
    st.IsCommDecode = false;
    PutHex(st.CommData, MdcDecodeSettings, "03");
    ReportRecorder rec;
    GetMDCFromCommData(cp(), st);
    EXPECT_EQ(m().DEC_Beep, 3);
    EXPECT_TRUE(rec.messages.isEmpty());
}

// What the radio's format changes on the way, applied to the settings as encoded.
struct MdcNormalisation {
    const char* what;
    void (*apply)(mdc&);
};
// Each rule is applied to the copy of what was encoded, never to what was read, so any other
// difference fails the round trip.
const MdcNormalisation MdcNormalisations[] = {
    {"an ID of 65535 (FFFF, the erased form) reads as 0",
     [](mdc& x) {
         if (x.DEC_PRI_ID == 0xFFFF) x.DEC_PRI_ID = 0;
         for (mdc_list& e : x.mdc_list)
             if (e.ENC_PRI_ID == 0xFFFF) e.ENC_PRI_ID = 0;
     }},
    {"an entry whose group ID is 65535 is dropped with group ID 0",
     [](mdc& x) {
         // Only entries in use are changed, since the decoder leaves the group ID of the rest
         // alone.
         for (mdc_list& e : x.mdc_list)
             if (e.ENC_Valid == 1 && e.ENC_GROUP_ID == 0xFFFF) e.ENC_GROUP_ID = 0, e.ENC_Valid = 0;
     }},
};

TEST_F(MdcCodecTest, PopulatedListRoundTrip) {
    m().DEC_Beep = 1, m().DEC_PreTm = 9, m().DEC_DECTM = 250, m().DEC_PRI_ID = 65535;
    m().DEC_GROUP_ID = 0, m().DEC_ACK_WAIT = 12, m().DEC_COUNT = 255, m().MdcKillEn = 0;
    m().MdcRemoteEn = 1, m().MdcMoniTime = 17;
    for (int k = 0; k < MdcListCount; ++k) {
        // Group IDs climb from 0 while private IDs fall from 65534, the highest value that does
        // not read back as 0. Odd entries get names with Chinese characters.
        Use(k, k * 650, 65534 - k,
            k % 2 ? u"呼叫"_s + QString::number(k) : u"Call "_s + QString::number(k));
        entry(k).ID = int16_t(k + 1);
        entry(k).Enc_Type = uint8_t(k % 7), entry(k).ENC_KIND = uint8_t(k % 3);
        entry(k).ENC_MDC_ACK = uint8_t(k % 2);
    }
    entry(4).ENC_Valid = 0; // not written: comes back as it stands in the working copy
    entry(6).ENC_GROUP_ID = 0xFFFF;
    entry(7).ENC_PRI_ID = 0xFFFF;
    // Copied now because the working copy is cleared before the read.
    mdc encoded = m();
    SetCommDataByMDC(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    m() = {};
    for (int k = 0; k < MdcListCount; ++k)
        entry(k).ID = int16_t(k + 1); // not transferred
    // Its bitmap bit is clear, so the decoder only sets it to not in use; the other fields must
    // already be there for the comparison to hold.
    entry(4) = encoded.mdc_list[4];
    GetMDCFromCommData(cp(), st);
    for (const MdcNormalisation& n : MdcNormalisations)
        n.apply(encoded);
    EXPECT_TRUE(m() == encoded);
}

} // namespace
