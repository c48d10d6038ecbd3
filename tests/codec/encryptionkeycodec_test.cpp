/*
 * Turns 256-bit keys, ARC4 keys and encryption code pairs into image bytes and back, and compares
 * the results with bytes written out by hand. The text tests call the key conversions on a small
 * bare buffer. The fixture tests fill the lists in cp(), run a SetCommData encoder and inspect
 * st.CommData and its line maps, or place bytes there and run a Get decoder. An encoder reports
 * success through st.CommDataReady; st.IsCommDecode must be on before a decoder runs and is still
 * on when it succeeded.
 */
#include "codec/codecerror.h"
#include "codec/encryptionkeycodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

#include "core/records/defaults.h"

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

const QString Key64 = u"00112233445566778899aabbccddeeff0123456789ABCDEFfedcba9876543210"_s;
const QString Key64Bytes = u"00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 01 23 45 67 89 AB "
                           u"CD EF FE DC BA 98 76 54 32 10"_s;

class EncryptionKeyCodecTest : public hrx::test::CodeplugSuite {
protected:
    // The three lists get their defaults before the base class set-up runs. Two tests call this
    // again halfway to drop edited entries, and the round trip then decodes from st.CommData, so a
    // repeated call has to leave the encoded image as it is.
    void SetUp() override {
        InitEMGCode32s(cp());
        InitARC4s(cp());
        InitEMGCodes(cp());
        CodeplugSuite::SetUp();
    }
    EMG_Code32s& key(int i) { return cp().EMG_Code32s[i]; }
    ARC4s& arc4(int i) { return cp().ARC4s[i]; }
    EMG_Codes& code(int i) { return cp().EMG_Codes[i]; }
};

// ---- Key texts and bytes ----

TEST(EncryptionKeyCodecText, HexadecimalTextToBytes) {
    // EE marks bytes the conversion leaves alone.
    const struct {
        QString text;
        const char* bytes;
    } cases[] = {
        {u"0A1b"_s, "0A 1B EE EE"}, {u"0a1B"_s, "0A 1B EE EE"},
        {u"ABC"_s, "AB 0C EE EE"}, // the odd digit alone, as 0-15
        {u"F"_s, "0F EE EE EE"},    {u""_s, "EE EE EE EE"},
    };
    for (const auto& c : cases) {
        ByteBufferImage image(8, 0, 0xEE);
        SetARC4KeyToCommData(image, 0, c.text);
        EXPECT_EQ(ImageHex(image, 0, 4), QString::fromLatin1(c.bytes)) << c.text.toStdString();
    }
}

// An ARC4 key holds at most 10 digits (5 bytes) and a 256-bit key 64 digits (32 bytes), so the
// last two cases are each one digit too long.
TEST(EncryptionKeyCodecText, TextThatIsNoKeyIsRefused) {
    const struct {
        const char* what;
        QString text;
        bool arc4;
    } cases[] = {
        {"letter beyond F", u"12G4"_s, true},
        {"blank inside", u"12 4"_s, false},
        {"sign", u"-1"_s, false},
        {"more digits than an ARC4 key holds", u"0123456789A"_s, true},
        {"more digits than a 256-bit key holds", Key64 + u"0"_s, false},
    };
    for (const auto& c : cases) {
        ByteBufferImage image(80, 0, 0xEE);
        EXPECT_THROW(c.arc4 ? SetARC4KeyToCommData(image, 0, c.text)
                            : SetEMGKeyToCommData(image, 0, c.text),
                     CodecError)
            << c.what;
        // In "12G4" the first pair is valid, so a conversion that wrote while it parsed would
        // leave 12 here. The whole text has to be checked before the first byte goes out.
        EXPECT_EQ(ImageHex(image, 0, 2), u"EE EE"_s) << c.what << ": nothing is written";
    }
}

TEST(EncryptionKeyCodecText, BytesToHexadecimalText) {
    ByteBufferImage image(40);
    PutHex(image, 0, "0A 1B FF 05");
    EXPECT_EQ(GetKeyHexFromCommData(image, 0, 6), u"0A1BFF"_s);
    EXPECT_EQ(GetKeyHexFromCommData(image, 0, 4), u"0A1B"_s);
    // An odd count adds the last byte without a leading zero.
    EXPECT_EQ(GetKeyHexFromCommData(image, 2, 3), u"FF5"_s);
    // The count is in digits, not bytes. Three digits mean one whole byte and one last byte; 1B
    // takes two digits even without a leading zero, so four characters come back although three
    // were asked for.
    EXPECT_EQ(GetKeyHexFromCommData(image, 0, 3), u"0A1B"_s);
    EXPECT_EQ(GetKeyHexFromCommData(image, 8, 64), RepeatHex("00", 32).remove(u' '));
}

// ---- 256-bit keys ----

TEST_F(EncryptionKeyCodecTest, Encodes256BitKeysOfEveryEntry) {
    key(0).key_id = 3, key(0).EMG_Key.set(Key64), key(0).aes_key_num = 64;
    key(1).key_id = 0, key(1).EMG_Key.set(u"  ABCD"_s), key(1).aes_key_num = 4;
    key(2).key_id = 9, key(2).EMG_Key.set(u""_s), key(2).aes_key_num = 7;
    key(9).key_id = 255, key(9).EMG_Key.set(u"ff"_s), key(9).aes_key_num = 2;
    SetCommDataByEMG_Code(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // An entry is 64 bytes: the key number at 0, the key at 1 to 32, the key count at 34 (64 is 40
    // hex) and zeros elsewhere.
    EXPECT_EQ(ImageHex(st.CommData, Key256Address(0), 64),
              JoinHex({u"03"_s, Key64Bytes, u"00 40"_s, RepeatHex("00", 29)}));
    // No key number: the key is written all the same, only the bitmap leaves it out.
    EXPECT_EQ(ImageHex(st.CommData, Key256Address(1), 36),
              JoinHex({u"00 AB CD"_s, RepeatHex("00", 31), u"04 00"_s}));
    EXPECT_EQ(ImageHex(st.CommData, Key256Address(2), 36),
              JoinHex({u"09"_s, RepeatHex("00", 33), u"07 00"_s}));
    EXPECT_EQ(ImageHex(st.CommData, Key256Address(9), 3), u"FF FF 00"_s);
    // One bit per entry, lowest bit first: entries 0 and 2 give 01 + 04 = 05, and entry 9 is bit 1
    // of the second byte.
    EXPECT_EQ(ImageHex(st.CommData, KeyBitmap256, 3), u"05 02 00"_s);
}

TEST_F(EncryptionKeyCodecTest, KeyListsMarkTheirAreasEvenWhenTheTestLeavesThemOut) {
    st.NormalMarking = false;
    st.AutoTestOpen = true;
    st.AutoTestFlags.fill(0);
    SetCommDataByEMG_Code(cp(), st);
    SetCommDataByARC4(cp(), st);
    // The code pairs are encoded too, yet their areas are missing from the expected list: unlike
    // the key lists, they obey the test flags.
    SetCommDataByEMG_Code1(cp(), st);
    EXPECT_EQ(
        MarkedLines(st.TestLineMap),
        LinesOfRanges(
            {{KeyEntries256, 0x4000}, {Arc4Entries, 0xFF0}, {KeyBitmap256, 32}, {Arc4Bitmap, 32}}));
}

TEST_F(EncryptionKeyCodecTest, Decodes256BitKeys) {
    // Old values are planted so that a field the decoder skips shows up below.
    for (int i = 0; i < 3; ++i) {
        key(i).Spare = 1;
        key(i).EMG_Key.set(u"old"_s);
    }
    st.CommData.setBytes(Key256Address(0) + 1, QByteArray::fromHex(Key64.toLatin1()));
    PutHex(st.CommData, Key256Address(0), "03");
    PutHex(st.CommData, Key256Address(0) + 34, "40");
    // A key number but no key count: no key.
    PutHex(st.CommData, Key256Address(1), "05 12 34");
    PutHex(st.CommData, Key256Address(2) + 34, "01");
    GetEMG_CodeFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);

    EXPECT_EQ(key(0).key_id, 3);
    EXPECT_EQ(key(0).aes_key_num, 64);
    EXPECT_EQ(key(0).EMG_Key.text(), Key64.toUpper());
    EXPECT_EQ(key(1).key_id, 5);
    EXPECT_TRUE(key(1).EMG_Key.isEmpty());
    EXPECT_EQ(key(2).key_id, 0);
    // A count of 1 still returns all 64 digits: the count decides whether there is a key, not how
    // long it is.
    EXPECT_EQ(key(2).EMG_Key.text(), RepeatHex("00", 32).remove(u' '));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(key(i).Spare, 0);
}

// ---- ARC4 keys ----

TEST_F(EncryptionKeyCodecTest, EncodesAndDecodesArc4Keys) {
    arc4(0).key_id = 1, arc4(0).emg_key.set(u"a1b2c3d4e5"_s);
    arc4(4).key_id = 0, arc4(4).emg_key.set(u"A1B2C3D4E5"_s);
    // Three digits pack as 12 03 with zeros after them, so decoding gives ten digits, 1203000000,
    // and not the text that went in.
    arc4(8).key_id = 7, arc4(8).emg_key.set(u"123"_s);
    SetCommDataByARC4(cp(), st);
    ASSERT_TRUE(st.CommDataReady);
    EXPECT_EQ(ImageHex(st.CommData, Arc4KeyAddress(0), 16),
              JoinHex({u"01 A1 B2 C3 D4 E5"_s, RepeatHex("00", 10)}));
    EXPECT_EQ(ImageHex(st.CommData, Arc4KeyAddress(4), 6), u"00 A1 B2 C3 D4 E5"_s);
    EXPECT_EQ(ImageHex(st.CommData, Arc4KeyAddress(8), 6), u"07 12 03 00 00 00"_s);
    // Entries 0 and 8 set bit 0 of the first two bytes; entry 4 has key number 0 and stays out
    // although its key bytes are written.
    EXPECT_EQ(ImageHex(st.CommData, Arc4Bitmap, 2), u"01 01"_s);

    for (int i = 0; i < 9; ++i)
        arc4(i).isshowdata = 1;
    GetARC4FromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);
    EXPECT_EQ(arc4(0).emg_key.text(), u"A1B2C3D4E5"_s);
    EXPECT_EQ(arc4(4).emg_key.text(), u"A1B2C3D4E5"_s);
    EXPECT_EQ(arc4(4).key_id, 0);
    EXPECT_EQ(arc4(8).emg_key.text(), u"1203000000"_s);
    EXPECT_EQ(arc4(1).emg_key.text(), u"0000000000"_s) << "an all-zero entry";
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(arc4(i).isshowdata, 0);
}

// Entry 3 keeps its default key number 0 in the two key cases, so even a key that the bitmap would
// leave out has to be valid.
TEST_F(EncryptionKeyCodecTest, KeyThatCannotBeEncodedFailsTheWrite) {
    const struct {
        const char* what;
        void (*spoil)(Codeplug&);
        void (*encode)(Codeplug&, CodecState&);
    } cases[] = {
        {"256-bit key with a non-hex digit",
         [](Codeplug& c) { c.EMG_Code32s[3].EMG_Key.set(u"12X4"_s); }, SetCommDataByEMG_Code},
        {"ARC4 key with a non-hex digit", [](Codeplug& c) { c.ARC4s[3].emg_key.set(u"ZZ"_s); },
         SetCommDataByARC4},
        {"negative normal code", [](Codeplug& c) { c.EMG_Codes[3].Code_N = -1; },
         SetCommDataByEMG_Code1},
        {"negative enhanced code", [](Codeplug& c) { c.EMG_Codes[3].Code_E = -2; },
         SetCommDataByEMG_Code1},
    };
    for (const auto& c : cases) {
        // Without fresh lists the entry spoiled by an earlier case would remain, and its failure
        // could pass for the failure of this one.
        SetUp();
        c.spoil(cp());
        ReportRecorder rec;
        c.encode(cp(), st);
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByEMG_CodeError"_s}) << c.what;
    }
}

// ---- Encryption codes ----

TEST_F(EncryptionKeyCodecTest, CodesAreBigEndianPairs) {
    code(0) = {0x0102, 0x0A0B};
    code(1) = {65535, 65535};
    // A value above 65535 is cut to its low 16 bits (0x12345 gives 23 45) and not refused, unlike
    // a negative one.
    code(31) = {0x12345, 0};
    SetCommDataByEMG_Code1(cp(), st);
    ASSERT_TRUE(st.CommDataReady);
    EXPECT_EQ(ImageHex(st.CommData, EncryptionCodesN, 4), u"01 02 FF FF"_s);
    EXPECT_EQ(ImageHex(st.CommData, EncryptionCodesN + 62, 2), u"23 45"_s) << "the low 16 bits";
    // Enhanced codes sit apart from the normal ones, two bytes at offset 16 of a 40-byte record;
    // 32 such records make the 0x500 bytes marked below.
    EXPECT_EQ(ImageHex(st.CommData, EncryptionCodeRecords, 18),
              JoinHex({RepeatHex("00", 16), u"0A 0B"_s}));
    EXPECT_EQ(ImageHex(st.CommData, 0x3585110 + 40, 2), u"FF FF"_s);
    EXPECT_EQ(MarkedLines(st.LineMapA),
              LinesOfRanges({{EncryptionCodesN, 64}, {EncryptionCodeRecords, 0x500}}));

    GetEMG_Code1FromCommData(cp(), st);
    EXPECT_EQ(code(0).Code_N, 0x0102);
    EXPECT_EQ(code(0).Code_E, 0x0A0B);
    EXPECT_EQ(code(1).Code_N, 65535);
    EXPECT_EQ(code(31).Code_N, 0x2345);
}

TEST_F(EncryptionKeyCodecTest, CodesAreNotMarkedWhenTheTestLeavesThemOut) {
    st.NormalMarking = false;
    st.AutoTestOpen = true;
    st.AutoTestFlags[TestEncryption] = 0;
    SetCommDataByEMG_Code1(cp(), st);
    EXPECT_TRUE(st.CommDataReady);
    EXPECT_TRUE(MarkedLines(st.TestLineMap).empty());
}

TEST_F(EncryptionKeyCodecTest, ErasedCodesReadAsEmpty) {
    // FF FF reads as 65535, which is also the default of a normal code, so an erased area looks
    // like an untouched list.
    st.CommData.fill(EncryptionCodesN, 64, 0xFF);
    st.CommData.fill(EncryptionCodeRecords, 0x500, 0xFF);
    GetEMG_Code1FromCommData(cp(), st);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(code(i).Code_N, 65535);
        EXPECT_EQ(code(i).Code_E, 65535);
    }
}

TEST_F(EncryptionKeyCodecTest, NothingHappensWhileDecodingIsOff) {
    st.IsCommDecode = false;
    // Each area gets bytes that differ from the defaults checked below, so a decoder that ignored
    // the switch would be noticed.
    PutHex(st.CommData, Key256Address(0), "05");
    PutHex(st.CommData, Arc4KeyAddress(0), "06");
    PutHex(st.CommData, EncryptionCodesN, "00 01");
    GetEMG_CodeFromCommData(cp(), st);
    GetARC4FromCommData(cp(), st);
    GetEMG_Code1FromCommData(cp(), st);
    EXPECT_EQ(key(0).key_id, 0);
    EXPECT_EQ(arc4(0).key_id, 0);
    EXPECT_EQ(code(0).Code_N, 65535);
}

TEST_F(EncryptionKeyCodecTest, PopulatedListsRoundTrip) {
    // The normalisations on the way: key digits come back in upper case; a 256-bit key with
    // key count 0 comes back empty; the show marks read as 0.
    for (int i = 0; i < cp().EMG_Code32s.size(); ++i) {
        key(i).key_id = uint8_t(i % 256);
        key(i).aes_key_num = uint8_t(i % 5 ? 64 : 0);
        QString digits;
        // Steps of 7 through 16 digits reach every digit before repeating, and i moves the start:
        // entry 0 begins 07e5.
        for (int k = 0; k < 64; ++k)
            digits += QChar(u"0123456789abcdef"[(i + k * 7) % 16]);
        key(i).EMG_Key.set(digits);
    }
    for (int i = 0; i < cp().ARC4s.size(); ++i) {
        arc4(i).key_id = uint8_t(255 - i);
        arc4(i).isshowdata = 1;
        // Starting from 0x1000000000 keeps each number at ten digits, the full five bytes, so no
        // padding changes the text.
        arc4(i).emg_key.set(QString::number(0x1000000000LL + i * 0x3579BDLL, 16));
    }
    for (int i = 0; i < cp().EMG_Codes.size(); ++i)
        code(i) = {i * 2047, 65535 - i * 3};
    const Codeplug& plug = cp();
    const auto keys = plug.EMG_Code32s;
    const auto arc4s = plug.ARC4s;
    const auto codes = plug.EMG_Codes;

    SetCommDataByEMG_Code(cp(), st);
    SetCommDataByARC4(cp(), st);
    SetCommDataByEMG_Code1(cp(), st);
    ASSERT_TRUE(st.CommDataReady);
    SetUp(); // the defaults again in the working lists
    GetEMG_CodeFromCommData(cp(), st);
    GetARC4FromCommData(cp(), st);
    GetEMG_Code1FromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);

    for (int i = 0; i < plug.EMG_Code32s.size(); ++i) {
        EMG_Code32s expected = keys[i];
        expected.EMG_Key.set(expected.aes_key_num ? expected.EMG_Key.text().toUpper() : QString());
        EXPECT_TRUE(key(i) == expected) << "256-bit key " << i;
    }
    for (int i = 0; i < plug.ARC4s.size(); ++i) {
        ARC4s expected = arc4s[i];
        expected.isshowdata = 0;
        expected.emg_key.set(expected.emg_key.text().toUpper());
        EXPECT_TRUE(arc4(i) == expected) << "ARC4 key " << i;
    }
    EXPECT_TRUE(plug.EMG_Codes == codes);
}

} // namespace
