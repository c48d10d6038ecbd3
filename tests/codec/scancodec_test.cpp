/*
 * Encodes scan lists into their image slots and a use bitmap, decodes them again, and checks the
 * bytes, the marked lines and the values the format changes on the way. Tests fill lists through
 * Use, or write raw member entries through Put where the decoder must meet input the encoder would
 * not produce. Lists and image share the fixture, so SetUp empties both and is called again inside
 * loops to separate cases. The last test sends all 250 lists both ways and names each expected
 * difference.
 */
#include "codec/imagefields.h"
#include "codec/scancodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

#include "core/services/textcodec.h"

#include <functional>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

class ScanCodecTest : public hrx::test::CodeplugSuite {
protected:
    // The codeplug's lists outlive a single case, so they are emptied here together with the codec
    // state.
    void SetUp() override {
        cp().ScanList = {};
        st = {};
        CodeplugSuite::SetUp();
    }
    static ScanList& list(int i) { return cp().ScanList[i]; }
    static void Use(int i, const std::vector<int16_t>& members, const QString& name = u"S"_s) {
        ScanList& s = list(i);
        s.Valid = 1;
        s.Name.set(name);
        // CH_Count takes the full number of members even when it exceeds the 50 entries that can
        // be copied. That lets a test build a list whose count is too high.
        s.CH_Count = int16_t(members.size());
        for (size_t k = 0; k < members.size() && k < s.CH_Index.size(); ++k)
            s.CH_Index[k] = members[k];
    }
    // A used list straight into the image: its bit, then the member entries.
    void Put(int i, const char* members) {
        SetBitmapBit(st.CommData, ScanListBitmap, i);
        // All 50 two-byte entries are set to FF first, so the members given are followed by empty
        // entries and not by the image's zeros, which would read as channel 0.
        st.CommData.fill(area::ScanLists.recordAddress(i) + 48, 100, 0xFF);
        PutHex(st.CommData, area::ScanLists.recordAddress(i) + 48, members);
    }
};

// Slots are 0x200 bytes apart and pages 0x80000 apart. List 249 is slot 25 of page 7: 0x2100000 +
// 7 * 0x80000 + 25 * 0x200 = 0x2483200.
TEST_F(ScanCodecTest, SlotsLie32ToAPage) {
    const struct {
        int list;
        uint32_t address;
    } cases[] = {{0, 0x2100000},  {1, 0x2100200},   {31, 0x2103E00},
                 {32, 0x2180000}, {224, 0x2480000}, {249, 0x2483200}};
    for (const auto& c : cases)
        EXPECT_EQ(area::ScanLists.recordAddress(c.list), c.address) << c.list;
}

TEST_F(ScanCodecTest, EncodesAUsedListSlot) {
    Use(1, {5, 0, 3999}, u"ABCDEFGHIJKLMNOP"_s);
    ScanList& s = list(1);
    s.Scn_Mode = 1, s.Scn_PriorityCh = 2, s.Scn_PriorityCH1 = 1, s.Scn_PriorityCH2 = 5;
    s.Scn_LookBackTimeA = 3, s.Scn_LookBackTimeB = 4, s.Scn_DropoutDelay = 5;
    s.Scn_DwellTime = 6, s.Scn_RevertCh = 7, s.ScanDigiGroupHold = 8, s.ScanDigiPriHold = 9;
    s.ScanAnaHold = 10;
    s.CH_Index[3] = 44; // beyond the count
    Use(249, {1});
    list(249).Scn_PriorityCH1 = 0, list(249).Scn_PriorityCH2 = -3;
    Use(0, {1});
    list(0).Valid = 0; // not in use: nothing written

    SetCommDataByScan(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // The layout is mode and priority selection in one byte each, two priority channels and four
    // times in two bytes each, the name at 14 with its terminator, the members at 48 and four
    // single bytes at 148. Entry 3 holds 44 in the list but lies past the count, so the image
    // shows FF there.
    EXPECT_EQ(
        ImageHex(st.CommData, area::ScanLists.recordAddress(1), 152),
        JoinHex({u"01 02 00 00 04 00 03 00 04 00 05 00 06 00"_s, Utf16Hex(u"ABCDEFGHIJKLMNOP"_s),
                 u"00 00"_s, u"05 00 00 00 9F 0F"_s, RepeatHex("FF", 94), u"07 08 09 0A"_s}));
    EXPECT_EQ(ImageHex(st.CommData, area::ScanLists.recordAddress(249) + 2, 4), u"FF FF FF FF"_s);
    EXPECT_EQ(ImageHex(st.CommData, area::ScanLists.recordAddress(0), 152), RepeatHex("00", 152));
    // Bit 1 of byte 0 stands for list 1, and list 249 is bit 1 of byte 31, since 249 = 31 * 8 + 1.
    EXPECT_EQ(ImageHex(st.CommData, ScanListBitmap, 32),
              JoinHex({u"02"_s, RepeatHex("00", 30), u"02"_s}));
    // A used list marks its whole 512-byte slot although only 152 bytes carry data, and the bitmap
    // is marked in full. The unused list 0 marks nothing.
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{area::ScanLists.recordAddress(1), 512},
                                                       {area::ScanLists.recordAddress(249), 512},
                                                       {ScanListBitmap, 32}}));
}

TEST_F(ScanCodecTest, MemberEntries) {
    const struct {
        const char* what;
        int count;
        const char* stored; // the first entries
        int readBack;       // members read from the image
    } cases[] = {
        {"no members: all entries empty, the list comes back not in use", 0, "FF FF FF FF", 0},
        {"50 members fill every entry", 50, "00 00 01 00", 50},
        {"a count above 50 writes the first 50", 60, "00 00 01 00", 50},
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<int16_t> members(size_t(c.count));
        for (int k = 0; k < c.count; ++k)
            members[size_t(k)] = int16_t(k);
        Use(7, members);
        SetCommDataByScan(cp(), st);
        ASSERT_TRUE(st.CommDataReady) << c.what;
        // The use bit is set even for a list without members. Such a list goes out of use only in
        // the decoder, which finds no first member.
        EXPECT_EQ(st.CommData.byteAt(ScanListBitmap), 0x80) << c.what;
        EXPECT_EQ(ImageHex(st.CommData, area::ScanLists.recordAddress(7) + 48, 4),
                  QString::fromLatin1(c.stored))
            << c.what;
        // Offset 146 is the 50th and last entry. It holds channel 49 (hex 31) when the list is
        // full, also with a count of 60, and FF FF otherwise.
        EXPECT_EQ(ImageHex(st.CommData, area::ScanLists.recordAddress(7) + 146, 2),
                  c.count >= 50 ? u"31 00"_s : u"FF FF"_s)
            << c.what;
        GetScanFromCommData(cp(), st);
        EXPECT_EQ(list(7).CH_Count, c.readBack) << c.what;
        EXPECT_EQ(list(7).Valid, c.readBack > 0 ? 1 : 0) << c.what;
    }
}

// Channels run from 0 to 3999, so both FFFF and 4000 end a list. The 7 and the 5 before them
// count, while the 9 behind them is ignored even though it is a proper channel number.
TEST_F(ScanCodecTest, DecoderStopsAtTheFirstEntryThatIsNoChannel) {
    Put(0, "05000700FFFF0900");
    Put(1, "0500A00F0900"); // 4000
    Put(2, "9F0F");         // 3999, then FFFF
    list(0).CH_Index[2] = 33;
    GetScanFromCommData(cp(), st);
    EXPECT_EQ(list(0).CH_Count, 2);
    EXPECT_EQ(list(0).CH_Index[0], 5);
    EXPECT_EQ(list(0).CH_Index[1], 7);
    EXPECT_EQ(list(0).CH_Index[2], 33) << "entries past the members keep their values";
    EXPECT_EQ(list(1).CH_Count, 1);
    EXPECT_EQ(list(2).CH_Count, 1);
    EXPECT_EQ(list(2).CH_Index[0], 3999);
}

// The record counts priority channels from 1 and keeps 0 for none; the image counts from 0 and
// uses FFFF for none. So 4000 is stored as 3999 (9F 0F), and -1 comes back as 0.
TEST_F(ScanCodecTest, PriorityChannelsAreStoredOneLess) {
    const struct {
        int16_t given;
        const char* stored;
        int16_t readBack;
    } written[] = {
        {1, "00 00", 1}, {2, "01 00", 2}, {4000, "9F 0F", 4000}, {0, "FF FF", 0}, {-1, "FF FF", 0}};
    for (const auto& c : written) {
        SetUp();
        Use(3, {1});
        list(3).Scn_PriorityCH2 = c.given;
        SetCommDataByScan(cp(), st);
        EXPECT_EQ(ImageHex(st.CommData, area::ScanLists.recordAddress(3) + 4, 2),
                  QString::fromLatin1(c.stored));
        GetScanFromCommData(cp(), st);
        EXPECT_EQ(list(3).Scn_PriorityCH2, c.readBack) << c.given;
    }
    // Stored values of 4000 and more are no channel.
    for (const char* stored : {"A00F", "FFFF"}) {
        PutHex(st.CommData, area::ScanLists.recordAddress(3) + 2, stored);
        GetScanFromCommData(cp(), st);
        EXPECT_EQ(list(3).Scn_PriorityCH1, 0) << stored;
    }
}

TEST_F(ScanCodecTest, ListWhoseBitIsClearKeepsEverythingButValid) {
    Use(5, {8, 9}, u"Kept"_s);
    list(5).Scn_Mode = 3;
    ScanList expected = list(5);
    expected.Valid = 0;
    // The slot is filled with 11 so that a decoder reading it in spite of the clear bit would
    // change the list visibly.
    st.CommData.fill(area::ScanLists.recordAddress(5), 152, 0x11); // a slot, but no bit
    GetScanFromCommData(cp(), st);
    EXPECT_EQ(list(5), expected);
}

// The default name is the same for every list: list 4 also reads Scan List 1, without its own
// number.
TEST_F(ScanCodecTest, EmptyNameReadsTheDefaultName) {
    Put(4, "0100");
    GetScanFromCommData(cp(), st);
    EXPECT_EQ(list(4).Name.text(), u"Scan List 1"_s);
    SetUnicodeStrToCommData(st.CommData, area::ScanLists.recordAddress(4) + 14, u"扫描"_s, 34);
    GetScanFromCommData(cp(), st);
    EXPECT_EQ(list(4).Name.text(), u"扫描"_s);
}

// The -1 lies within the count and cannot be stored as a channel. Encoding stops there, but what
// was written before stays: the bits of lists 0 and 1 are set, as a list's bit goes in ahead of
// its members.
TEST_F(ScanCodecTest, MemberThatDoesNotFitFailsTheEncoder) {
    Use(0, {1});
    Use(1, {2, -1});
    Use(2, {3});
    ReportRecorder rec;
    SetCommDataByScan(cp(), st);
    EXPECT_FALSE(st.CommDataReady);
    EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByScanError"_s});
    EXPECT_EQ(ImageHex(st.CommData, ScanListBitmap, 1), u"03"_s) << "list 2 was not reached";
    EXPECT_EQ(ImageHex(st.CommData, area::ScanLists.recordAddress(2) + 48, 2), u"00 00"_s);
}

TEST_F(ScanCodecTest, EncodeThenDecodeGivesTheListsBack) {
    for (int i = 0; i < 250; ++i) {
        ScanList& s = list(i);
        s.ID = int16_t(i + 1);
        s.Valid = i % 5 ? 1 : 0;
        s.Name.set(i % 2 ? u"扫描列表"_s + QString::number(i) : u"Scan list number"_s);
        s.Reserved_Name.set(u"R"_s);
        s.Scn_Mode = uint8_t(i), s.Scn_PriorityCh = uint8_t(255 - i);
        s.Scn_PriorityCH1 = int16_t(i % 7 ? i * 16 : 0), s.Scn_PriorityCH2 = int16_t(4000 - i);
        s.Scn_RevertCh = uint8_t(i % 3), s.Scn_LookBackTimeA = uint8_t(i % 11);
        s.Scn_LookBackTimeB = uint8_t(i % 13), s.Scn_DropoutDelay = uint8_t(i % 17);
        s.Scn_DwellTime = uint8_t(i % 19), s.ScanDigiGroupHold = uint8_t(i % 2);
        s.ScanDigiPriHold = uint8_t(i % 4), s.ScanAnaHold = uint8_t(255);
        s.CH_Count = int16_t(1 + i % 50);
        for (int k = 0; k < 50; ++k) {
            // Entries past the count hold -1 here and again in the stale lists below. The decoder
            // leaves these entries alone, so the two fills must match for the lists to compare
            // equal.
            s.CH_Index[k] = int16_t(k < s.CH_Count ? (i * 50 + k) % 4000 : -1);
            s.Zone_Index[k] = int16_t(k); // not in the image
        }
    }

    // What the radio's format normalises, each with the value given and the value read back.
    const struct {
        const char* what;
        std::function<void(FixedList<ScanList, 250>&)> given, readBack;
    } normalised[] = {
        {"a list without members comes back not in use",
         [](auto& g) { g[1].CH_Count = 0, g[1].CH_Index.fill(-1); },
         [](auto& r) { r[1].Valid = 0; }},
        {"priority channels below 0 read 0", [](auto& g) { g[2].Scn_PriorityCH1 = -5; },
         [](auto& r) { r[2].Scn_PriorityCH1 = 0; }},
        {"an empty name reads the default name", [](auto& g) { g[3].Name.clear(); },
         [](auto& r) { r[3].Name.set(u"Scan List 1"_s); }},
        {"members past 50 are dropped",
         [](auto& g) {
             for (int k = 0; k < 50; ++k)
                 g[4].CH_Index[k] = int16_t(k);
             g[4].CH_Count = 60;
         },
         [](auto& r) { r[4].CH_Count = 50; }},
    };
    for (const auto& n : normalised)
        n.given(cp().ScanList);
    const auto original = cp().ScanList;
    SetCommDataByScan(cp(), st);
    ASSERT_TRUE(st.CommDataReady);

    // Stale values in every field the image carries of a used list.
    for (int i = 0; i < 250; ++i) {
        ScanList& s = list(i);
        // Lists out of use are not reset, because the decoder leaves all their fields but Valid as
        // they were.
        if (s.Valid <= 0) continue;
        const ScanList o = s;
        s = {};
        // These three fields are not in the image, so they are put back by hand; everything else
        // must come from the decoder.
        s.ID = o.ID, s.Reserved_Name = o.Reserved_Name, s.Zone_Index = o.Zone_Index;
        s.CH_Index.fill(-1);
        s.Valid = 1;
    }
    GetScanFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);

    auto expected = original;
    for (const auto& n : normalised)
        n.readBack(expected);
    for (int i = 0; i < 250; ++i)
        EXPECT_EQ(list(i), expected[i]) << "list " << i;
}

} // namespace
