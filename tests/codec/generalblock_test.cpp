/*
 * Checks the block of general settings field by field, mostly through tables of cases. The write
 * table changes one field, encodes into a small image, compares the bytes, then resets the records
 * and decodes them again. The read table starts from raw bytes, to reach values the encoder would
 * not produce. Further tests fill the whole image with one pattern to find which bytes are written
 * and which fields the decoder leaves alone. Each case starts from reset option records, because
 * the codeplug is shared and one case's value would otherwise reach the next.
 */
#include "codec/codecerror.h"
#include "codec/generalblock.h"

#include "codectesthelpers.h"
#include "optionfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace hrx;
using hrx::test::ImageHex;
using hrx::test::PutHex;

namespace {

// The images below start at this address and are 0x200 bytes long, which covers the block and some
// space behind it.
constexpr uint32_t Block = GeneralBlockAddress;

class GeneralBlock : public hrx::test::OptionFixture {
protected:
    static Optional_Ex& ex() { return cp().Optional_Ex; }
};

// A field written, its bytes, and the value read back from them into cleared records.
TEST_F(GeneralBlock, WritesAndReadsBackTheRadioForms) {
    struct Case {
        const char* what;
        // Changes a single field; the others keep the values from the reset.
        std::function<void(Codeplug&)> set;
        uint32_t address;
        // The expected image bytes in hex. Their number also decides how much of the image is
        // compared, so a case can include neighbouring bytes to show that they are not disturbed.
        const char* bytes;
        // Returns double so that integer, float and double fields fit one table; all the integers
        // used here are exact in a double.
        std::function<double(const Codeplug&)> get;
        // Not necessarily the value that was set: MsgRing 3 is stored modulo 2 and comes back as
        // 1.
        double readBack;
    };
    // Repeater and start channel numbers count from 1 in the records and from 0 in the image, with
    // FF for none, so 250 is stored as F9. Frequencies are 32-bit counts of 10 Hz, low byte first:
    // 145.5 MHz is 14550000 = 0xDE03F0, stored as F0 03 DE 00. The option flags are spread over
    // separate bytes, and the flags that are not carried read back as 0, so Ext_Opt1 0xFF returns
    // as 0x3D. The 430 MHz case expects a product because the comparison is exact and the product
    // may differ from 430.0 in its last bit.
    const std::vector<Case> cases = {
        {"VcallRpheader 0 goes up by 2", [](Codeplug& c) { c.Optional_Ex.VcallRpheader = 0; },
         0x350001B, "02", [](const Codeplug& c) { return c.Optional_Ex.VcallRpheader; }, 0},
        {"VcallRpheader 5", [](Codeplug& c) { c.Optional_Ex.VcallRpheader = 5; }, 0x350001B, "07",
         [](const Codeplug& c) { return c.Optional_Ex.VcallRpheader; }, 5},
        {"MsgRing modulo 2", [](Codeplug& c) { c.CodeplugSettings.option.MsgRing = 3; }, 0x3500029,
         "01", [](const Codeplug& c) { return c.CodeplugSettings.option.MsgRing; }, 1},
        {"CallRing modulo 2", [](Codeplug& c) { c.CodeplugSettings.option.CallRing = 2; },
         0x350002F, "00", [](const Codeplug& c) { return c.CodeplugSettings.option.CallRing; }, 0},
        {"MicInBlueTooth is always sent as 0",
         [](Codeplug& c) { c.CodeplugSettings.option.MicInBlueTooth = 9; }, 0x35000B2, "00",
         [](const Codeplug& c) { return c.CodeplugSettings.option.MicInBlueTooth; }, 0},
        {"UhfAutoRep none", [](Codeplug& c) { c.CodeplugSettings.option.UhfAutoRep = 0; },
         0x3500068, "FF", [](const Codeplug& c) { return c.CodeplugSettings.option.UhfAutoRep; },
         0},
        {"UhfAutoRep 250, the last one read",
         [](Codeplug& c) { c.CodeplugSettings.option.UhfAutoRep = 250; }, 0x3500068, "F9",
         [](const Codeplug& c) { return c.CodeplugSettings.option.UhfAutoRep; }, 250},
        {"UhfAutoRep 251 is written but reads as none",
         [](Codeplug& c) { c.CodeplugSettings.option.UhfAutoRep = 251; }, 0x3500068, "FA",
         [](const Codeplug& c) { return c.CodeplugSettings.option.UhfAutoRep; }, 0},
        {"StartCurChan1 251 beyond the write limit",
         [](Codeplug& c) { c.Optional_Ex.StartCurChan1 = 251; }, 0x35000D9, "FF",
         [](const Codeplug& c) { return c.Optional_Ex.StartCurChan1; }, 0},
        {"StartCurChan2 250", [](Codeplug& c) { c.Optional_Ex.StartCurChan2 = 250; }, 0x35000DA,
         "F9", [](const Codeplug& c) { return c.Optional_Ex.StartCurChan2; }, 250},
        {"Ext_Opt1 0xFF keeps bits 0, 2-5",
         [](Codeplug& c) { c.CodeplugSettings.option.Ext_Opt1 = 0xFF; }, 0x35000BD, "01 1B",
         [](const Codeplug& c) { return c.CodeplugSettings.option.Ext_Opt1; }, 0x3D},
        {"Ext_Opt1 bit 0 alone goes to bit 4",
         [](Codeplug& c) { c.CodeplugSettings.option.Ext_Opt1 = 0x01; }, 0x35000BD, "00 10",
         [](const Codeplug& c) { return c.CodeplugSettings.option.Ext_Opt1; }, 0x01},
        {"Ext_Opt2 0xFF keeps bits 0, 4-7",
         [](Codeplug& c) { c.CodeplugSettings.option.Ext_Opt2 = 0xFF; }, 0x35000BB,
         "0F 00 00 00 00 00 00 01",
         [](const Codeplug& c) { return c.CodeplugSettings.option.Ext_Opt2; }, 0xF1},
        {"VfoScanFreq0 145.5 MHz",
         [](Codeplug& c) { c.CodeplugSettings.option.VfoScanFreq0 = 145.5f; }, 0x3500058,
         "F0 03 DE 00", [](const Codeplug& c) { return c.CodeplugSettings.option.VfoScanFreq0; },
         145.5},
        {"VfoScanFreq3 at its place",
         [](Codeplug& c) { c.CodeplugSettings.option.VfoScanFreq3 = 145.5f; }, 0x3500064,
         "F0 03 DE 00", [](const Codeplug& c) { return c.CodeplugSettings.option.VfoScanFreq3; },
         145.5},
        {"AutoRepFreq3 438.5 MHz", [](Codeplug& c) { c.Optional_Ex.AutoRepFreq3 = 438.5; },
         0x35000D0, "10 19 9D 02", [](const Codeplug& c) { return c.Optional_Ex.AutoRepFreq3; },
         438.5},
        {"AutoRepMinFreqV2 300 MHz is written but fails the check on reading",
         [](Codeplug& c) { c.Optional_Ex.AutoRepMinFreqV2 = 300.0; }, 0x35000F4, "80 C3 C9 01",
         [](const Codeplug& c) { return c.Optional_Ex.AutoRepMinFreqV2; }, 0.0},
        {"AutoRepMinFreqU2 430 MHz passes the check",
         [](Codeplug& c) { c.Optional_Ex.AutoRepMinFreqU2 = 430.0; }, 0x35000FC, "C0 20 90 02",
         [](const Codeplug& c) { return c.Optional_Ex.AutoRepMinFreqU2; }, 43000000 * 0.00001},
        // Read where they are written: a write then a read keeps all three.
        {"BhtPttHold at 0x35000F0", [](Codeplug& c) { c.Optional_Ex.BhtPttHold = 7; }, 0x35000F0,
         "07 FF FF 00", [](const Codeplug& c) { return c.Optional_Ex.BhtPttHold; }, 7},
        {"UhfAutoRep2 at 0x35000F1", [](Codeplug& c) { c.Optional_Ex.UhfAutoRep2 = 3; }, 0x35000F0,
         "00 02 FF 00", [](const Codeplug& c) { return c.Optional_Ex.UhfAutoRep2; }, 3},
        {"VhfAutoRep2 at 0x35000F2", [](Codeplug& c) { c.Optional_Ex.VhfAutoRep2 = 5; }, 0x35000F0,
         "00 FF 04 00", [](const Codeplug& c) { return c.Optional_Ex.VhfAutoRep2; }, 5},
        {"DTMFSpeed of the DTMF settings",
         [](Codeplug& c) { c.CodeplugSettings.DTMFData.DTMFSpeed = 9; }, 0x3500023, "09",
         [](const Codeplug& c) { return c.CodeplugSettings.DTMFData.DTMFSpeed; }, 9},
        {"talker-alias form", [](Codeplug& c) { c.Talk_Alias.SctTalkAliasForm = 2; }, 0x35000ED,
         "00 02", [](const Codeplug& c) { return c.Talk_Alias.SctTalkAliasForm; }, 2},
        {"sixth key after the gap",
         [](Codeplug& c) { c.CodeplugSettings.option.option_key[5].pf = 0x2A; }, 0x3500040, "00 2A",
         [](const Codeplug& c) { return c.CodeplugSettings.option.option_key[5].pf; }, 0x2A},
        {"fifth key", [](Codeplug& c) { c.CodeplugSettings.option.option_key[4].pf = 255; },
         0x3500014, "FF",
         [](const Codeplug& c) { return c.CodeplugSettings.option.option_key[4].pf; }, 255},
        {"comVersion of the extended settings", [](Codeplug& c) { c.Optional_Ex.comVersion = 3; },
         0x3500034, "03", [](const Codeplug& c) { return c.Optional_Ex.comVersion; }, 3},
        {"the last byte", [](Codeplug& c) { c.Optional_Ex.SimpRepterSlot = 1; }, 0x350015E, "01",
         [](const Codeplug& c) { return c.Optional_Ex.SimpRepterSlot; }, 1},
    };
    for (const Case& c : cases) {
        hrx::test::OptionRecords{}.into(cp());
        c.set(cp());
        // A new image for each case, starting as zeros: the cases at 0x35000F0 expect 00 in the
        // fourth byte, which the encoder does not write.
        ByteBufferImage img(0x200, Block);
        SetCommDataByGeneralBlock(cp(), img);
        // fromHex skips the blanks, so "F0 03 DE 00" counts as 4 bytes.
        const int n = int(QByteArray::fromHex(c.bytes).size());
        EXPECT_EQ(ImageHex(img, c.address, n), QString::fromLatin1(c.bytes)) << c.what;

        // Without this second reset the value set above would still be in the records, and the
        // check would pass even if the decoder read nothing.
        hrx::test::OptionRecords{}.into(cp());
        GetGeneralBlockFromCommData(cp(), img);
        EXPECT_EQ(c.get(cp()), c.readBack) << c.what;
        // Checked after both directions, so it covers the encoder's and the decoder's accesses.
        EXPECT_EQ(img.outsideAccesses(), 0) << c.what;
    }
}

TEST_F(GeneralBlock, ReadsTheRadiosBytes) {
    struct Case {
        const char* what;
        uint32_t address;
        const char* bytes;
        std::function<double(const Codeplug&)> get;
        double value;
    };
    // These bytes test the limits applied on reading. The header count is stored 2 higher, so
    // bytes 0 and 1 would turn negative and read as 0. SteTime is held within 1 to 100. A
    // frequency is dropped once its top byte reaches 4: 0x03FFFFFF still gives 671.08863 MHz. The
    // repeater limit 0A is 10 units, or 0.0001 MHz, and reads as 0. Channel byte 249 is number
    // 250, while byte 250 already means none.
    const std::vector<Case> cases = {
        {"header byte 1 is below 2", 0x350001B, "01",
         [](const Codeplug& c) { return c.Optional_Ex.VcallRpheader; }, 0},
        {"header byte 0", 0x350001B, "00",
         [](const Codeplug& c) { return c.Optional_Ex.VcallRpheader; }, 0},
        {"SteTime 0 reads as 1", 0x3500106, "00",
         [](const Codeplug& c) { return c.Optional_Ex.SteTime; }, 1},
        {"SteTime 200 reads as 100", 0x3500106, "C8",
         [](const Codeplug& c) { return c.Optional_Ex.SteTime; }, 100},
        {"SteTime 50", 0x3500106, "32", [](const Codeplug& c) { return c.Optional_Ex.SteTime; },
         50},
        {"erased scan frequency", 0x3500058, "FF FF FF FF",
         [](const Codeplug& c) { return c.CodeplugSettings.option.VfoScanFreq0; }, 0.0},
        {"most significant byte 4", 0x3500058, "00 00 00 04",
         [](const Codeplug& c) { return c.CodeplugSettings.option.VfoScanFreq0; }, 0.0},
        {"most significant byte 3 is still read", 0x35000C4, "FF FF FF 03",
         [](const Codeplug& c) { return c.Optional_Ex.AutoRepFreq0; }, 671.08863},
        {"erased repeater limit", 0x3500100, "FF FF FF FF",
         [](const Codeplug& c) { return c.Optional_Ex.autoRepMaxFreqU2; }, 0.0},
        {"repeater limit below 0.001 MHz", 0x35000F8, "0A 00 00 00",
         [](const Codeplug& c) { return c.Optional_Ex.AutoRepMaxFreqV2; }, 0.0},
        {"MaxVol keeps bits 0-3", 0x350003B, "FF",
         [](const Codeplug& c) { return c.CodeplugSettings.option.MaxVol; }, 15},
        {"LastCallDis keeps bits 0-1", 0x350004D, "FF",
         [](const Codeplug& c) { return c.CodeplugSettings.option.LastCallDis; }, 3},
        {"Boot_Sound keeps bit 0", 0x3500039, "FE",
         [](const Codeplug& c) { return c.CodeplugSettings.option.Boot_Sound; }, 0},
        {"BookOwnId keeps bit 0", 0x35000D5, "03",
         [](const Codeplug& c) { return c.Optional_Ex.BookOwnId; }, 1},
        {"MicInBlueTooth is taken over", 0x35000B2, "07",
         [](const Codeplug& c) { return c.CodeplugSettings.option.MicInBlueTooth; }, 7},
        {"Ext_Opt1 from erased bytes", 0x35000BD, "FF FF",
         [](const Codeplug& c) { return c.CodeplugSettings.option.Ext_Opt1; }, 0x3D},
        {"Ext_Opt2 from erased bytes", 0x35000BB, "FF 00 00 00 00 00 00 FF",
         [](const Codeplug& c) { return c.CodeplugSettings.option.Ext_Opt2; }, 0xF1},
        {"UhfAutoRep2 byte 249", 0x35000F1, "F9",
         [](const Codeplug& c) { return c.Optional_Ex.UhfAutoRep2; }, 250},
        {"VhfAutoRep2 byte 250", 0x35000F2, "FA",
         [](const Codeplug& c) { return c.Optional_Ex.VhfAutoRep2; }, 0},
    };
    for (const Case& c : cases) {
        hrx::test::OptionRecords{}.into(cp());
        ByteBufferImage img(0x200, Block);
        // Only the bytes of this case are set, so the value read depends on them and not on other
        // settings.
        PutHex(img, c.address, c.bytes);
        GetGeneralBlockFromCommData(cp(), img);
        EXPECT_EQ(c.get(cp()), c.value) << c.what;
    }
}

TEST_F(GeneralBlock, ErasedBlockReadsWithoutFailing) {
    ByteBufferImage img(0x200, Block, 0xFF);
    ASSERT_NO_THROW(GetGeneralBlockFromCommData(cp(), img));
    const option& o = opt();
    // Beep has no range check on reading, so the erased byte arrives unchanged.
    EXPECT_EQ(o.Beep, 255);
    EXPECT_EQ(o.UhfAutoRep, 0);
    EXPECT_EQ(o.VfoScanFreq1, 0.0f);
    // The erased byte 255 less the 2 added on writing; there is no upper limit here.
    EXPECT_EQ(ex().VcallRpheader, 253);
    // Byte 255 is above the limit of 100 and is cut to it.
    EXPECT_EQ(ex().SteTime, 100);
    EXPECT_EQ(ex().AutoRepMinFreqU2, 0.0);
    EXPECT_EQ(cp().ToneTip.ToneTip_B[4].Time, 0);
}

TEST_F(GeneralBlock, FieldsNotHeldKeepTheirValues) {
    option& o = opt();
    // The values set here all differ from what the 0x5A pattern would give, so a field read by
    // mistake would show.
    o.PreWave = 5;
    o.Scan_Pri_Current = 6;
    o.AprsTxFreq = 144.39;
    o.Start_Char.set(QStringLiteral("Hello"));
    ex().StartTestGps = 7;
    ex().isNXDN = 1;
    cp().Talk_Alias.SctTxTalkAliasEn = 8;
    cp().CodeplugSettings.DTMFData.DTMF_Beep = 9;
    // Taken after the changes and before decoding, so that the start text can be compared with
    // what it was.
    const hrx::test::OptionRecords before = hrx::test::OptionRecords::Of(cp());

    ByteBufferImage img(0x200, Block, 0x5A);
    GetGeneralBlockFromCommData(cp(), img);
    EXPECT_EQ(o.PreWave, 5);
    EXPECT_EQ(o.Scan_Pri_Current, 6);
    EXPECT_EQ(o.AprsTxFreq, 144.39);
    EXPECT_EQ(o.Start_Char, before.settings.option.Start_Char);
    EXPECT_EQ(ex().StartTestGps, 7);
    EXPECT_EQ(ex().isNXDN, 1);
    EXPECT_EQ(cp().Talk_Alias.SctTxTalkAliasEn, 8);
    EXPECT_EQ(cp().CodeplugSettings.DTMFData.DTMF_Beep, 9);
    // Shows that the decoder did run; without it, a decoder that did nothing would pass all the
    // checks above.
    EXPECT_EQ(o.Beep, 0x5A) << "and the held ones are read";
}

// Every byte of the block is written except the few the radio leaves alone, and nothing
// past 0x350015E.
TEST_F(GeneralBlock, LeavesOnlyTheUnusedBytesUnwritten) {
    // The fill value marks bytes that were not written. This works only while no setting of the
    // fixture's records is encoded as AA, since such a byte would be listed as untouched.
    ByteBufferImage img(0x200, Block, 0xAA);
    SetCommDataByGeneralBlock(cp(), img);
    std::vector<uint32_t> untouched;
    for (uint32_t a = Block; a < Block + 0x200; ++a)
        if (img.byteAt(a) == 0xAA) untouched.push_back(a - Block);
    // Offsets from the block start: 0xF3, for example, is address 0x35000F3, right behind the
    // three bytes of the push-to-talk hold and the second repeater channels.
    std::vector<uint32_t> expected = {0xB0, 0xF3, 0x115};
    // 0x15E is the last offset written, so the remaining 161 bytes up to 0x1FF must keep the fill.
    for (uint32_t a = 0x15F; a < 0x200; ++a)
        expected.push_back(a);
    EXPECT_EQ(untouched, expected);
    // These bytes must be written as zero rather than skipped; against the AA fill the difference
    // is visible.
    EXPECT_EQ(ImageHex(img, 0x350003D, 1), QStringLiteral("00")) << "a zero byte";
    EXPECT_EQ(ImageHex(img, 0x3500054, 3), QStringLiteral("00 00 00"));
    EXPECT_EQ(ImageHex(img, 0x350006A, 4), QStringLiteral("00 00 00 00"));
}

TEST_F(GeneralBlock, ValuesThatDoNotFitFail) {
    struct Case {
        const char* what;
        std::function<void(Codeplug&)> set;
    };
    // Each value goes just past what its field holds or is negative. The header count 254 becomes
    // 256 once 2 is added, and -3 modulo 2 is -1 in C++, so the modulo does not rescue a negative
    // ring. 21474.83648 MHz is 2147483648 units, one more than a signed 32-bit number can hold.
    const std::vector<Case> cases = {
        {"16-bit setting of 256", [](Codeplug& c) { c.CodeplugSettings.option.Beep = 256; }},
        {"negative setting", [](Codeplug& c) { c.CodeplugSettings.option.TOT = -1; }},
        {"negative key code", [](Codeplug& c) { c.CodeplugSettings.option.option_key[9].pf = -5; }},
        {"negative ring, modulo 2 still negative",
         [](Codeplug& c) { c.CodeplugSettings.option.MsgRing = -3; }},
        {"DTMF speed of 300", [](Codeplug& c) { c.CodeplugSettings.DTMFData.DTMFSpeed = 300; }},
        {"header count raised past 255", [](Codeplug& c) { c.Optional_Ex.VcallRpheader = 254; }},
        {"negative frequency", [](Codeplug& c) { c.CodeplugSettings.option.VfoScanFreq2 = -1.0f; }},
        {"frequency beyond 32 bits", [](Codeplug& c) { c.Optional_Ex.AutoRepFreq1 = 21474.83648; }},
        {"tone-tip frequency beyond 16 bits",
         [](Codeplug& c) { c.ToneTip.ToneTip_B[0].Freq = 65536; }},
    };
    for (const Case& c : cases) {
        // Clears the bad value of the previous case, which would otherwise cause the exception
        // that this case is meant to cause.
        hrx::test::OptionRecords{}.into(cp());
        c.set(cp());
        ByteBufferImage img(0x200, Block);
        EXPECT_THROW(SetCommDataByGeneralBlock(cp(), img), CodecError) << c.what;
    }
    // The last case left a tone-tip frequency that does not fit; without the reset the encoder
    // would still throw.
    hrx::test::OptionRecords{}.into(cp());
    // This is 2147483647 units, or 0x7FFFFFFF, which gives the bytes FF FF FF 7F.
    ex().AutoRepFreq1 = 21474.83647;
    ByteBufferImage img(0x200, Block);
    EXPECT_NO_THROW(SetCommDataByGeneralBlock(cp(), img)) << "the largest 32-bit frequency";
    EXPECT_EQ(ImageHex(img, 0x35000C8, 4), QStringLiteral("FF FF FF 7F"));
}

} // namespace
