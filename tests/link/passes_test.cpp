// Transfer marks of each pass and the progress count.

#include "link/passes.h"

#include "codec/codecstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace hrx;

namespace {

std::vector<uint32_t> Lines(const LineMap& map, uint8_t mark) {
    std::vector<uint32_t> out;
    for (auto l = map.findNext(0, mark); l; l = map.findNext(*l + 1, mark))
        out.push_back(*l);
    return out;
}

void SetBit(PagedImage& img, uint32_t bitmap, int i) {
    img.setByte(bitmap + uint32_t(i / 8),
                uint8_t(img.peek(bitmap + uint32_t(i / 8)) | 1 << (i % 8)));
}

class LinkPassesTest : public ::testing::Test {
protected:
    CodecState st;
    LinkState ls;
};

TEST_F(LinkPassesTest, FirstLinesByKindAndChoice) {
    ClearLineMarks(st, ls, ExchangeKind::Write);
    EXPECT_EQ(Lines(st.LineMapA, 3), std::vector<uint32_t>{0x4F8002});
    st.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
    ClearLineMarks(st, ls, ExchangeKind::Read);
    EXPECT_EQ(Lines(st.LineMapA, 3), std::vector<uint32_t>{0x4F8002}) << "only the database chosen";
    st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    ClearLineMarks(st, ls, ExchangeKind::Read);
    // 1250 bytes of the contact bitmap: 79 lines; 125 of the NXDN one: 8.
    EXPECT_EQ(st.LineMapA.count(3), 1u + 79u + 8u);
    EXPECT_EQ(ls.CurPhase, 3);
    EXPECT_EQ(ls.CommAddr, -16);
}

TEST_F(LinkPassesTest, PassTwoReadsFixedRangesAndUsedIndexEntries) {
    st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    // Contacts 0-4 used (clear bits), every later one free; NXDN contacts all free.
    for (int i = 5; i < 10000; ++i)
        SetBit(st.CommData, 0x3980000, i);
    for (int i = 0; i < 1000; ++i)
        SetBit(st.CommDataHigh, 0x18080000, i);
    MarkReadMapLines(st, ExchangeKind::Read);
    EXPECT_EQ(st.LineMapA.at(0x3900000 / 16), 2); // index entries 0-3
    EXPECT_EQ(st.LineMapA.at(0x3900010 / 16), 2); // entry 4
    EXPECT_EQ(st.LineMapA.at(0x3900020 / 16), 0);
    EXPECT_EQ(st.LineMapA.at(0x18000000 / 16), 0);
    EXPECT_EQ(st.LineMapA.at(0x3482A00 / 16 + 31), 2) << "the channel bitmap's 32 lines";
    EXPECT_EQ(st.LineMapA.at(0x3402060 / 16), 0) << "past the FM bitmap's line";
    EXPECT_EQ(st.LineMapA.at(0x1F81000 / 16), 2) << "the VFO channels";

    CodecState info;
    MarkReadMapLines(info, ExchangeKind::RadioInfo);
    EXPECT_EQ(info.LineMapA.count(1), 16u);
    EXPECT_EQ(info.LineMapA.count(2), 0u);
}

TEST_F(LinkPassesTest, PassOneMarksTheRecordsInUse) {
    st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    PagedImage& img = st.CommData;
    // Channel 130 in use: page 1, slot 2.
    SetBit(img, 0x3482A00, 130);
    // Zone 1: three ranges, the last 26 bytes at 0x4C00020 cover two lines.
    SetBit(img, 0x3482C00, 1);
    // Contacts: 0 and 1 used, 2 free (the walk ends), 3 "used" again but never reached.
    SetBit(img, 0x3980000, 2);
    img.setBytes(0x3900000, QByteArray::fromHex("E9030000")); // record 1001
    img.setBytes(0x3900004, QByteArray::fromHex("00000080")); // skipped: last byte >= 0x80
    img.setBytes(0x390000C, QByteArray::fromHex("05000000"));
    // Every other list free.
    for (uint32_t i = 0; i < 100; ++i)
        img.setByte(0x2980800 + i, 1);
    for (uint32_t i = 0; i < 128; ++i)
        img.setByte(0x3800100 + i, 1);
    for (uint32_t i = 0; i < 128; ++i)
        img.setByte(0x4980000 + i, 0xFF);
    SetBit(st.CommDataHigh, 0x18080000, 0);

    MarkValidRecordLines(st);
    const std::vector<uint32_t> expected = {
        0x1080100 / 16,
        0x1080100 / 16 + 7, // channel 130: 128 bytes
        0x2000200 / 16,
        0x2000200 / 16 + 31, // zone 1 members
        0x3600040 / 16,
        0x3600040 / 16 + 3, // zone 1 name
        0x3A80000 / 16 + 200 / 16,
        0x3A80000 / 16 + 399 / 16, // contact record 1001
        0x4C00020 / 16,
        0x4C00030 / 16, // zone 1 extras
    };
    const std::vector<uint32_t> lines = Lines(st.LineMapA, 1);
    for (uint32_t l : expected)
        EXPECT_TRUE(st.LineMapA.at(l) == 1) << std::hex << l * 16;
    EXPECT_EQ(st.LineMapA.at(0x3A00000 / 16 + 5 * 200 / 16), 0) << "contact 3 is past the walk";
    EXPECT_EQ(lines.size(), 8u + 32u + 4u + 13u + 2u);
}

TEST_F(LinkPassesTest, DatabasePagesUpToTheLastAddress) {
    st.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
    // Last used address inside the second page.
    st.CommDataContact.setBytes(0x7000004, QByteArray::fromHex("0F009807")); // 0x798000F
    MarkRxContactLines(st);
    EXPECT_EQ(st.LineMapB.count(1), 12500u + 1u);
    st.CommDataContact.setByte(0x7000007, 0x80);
    st.LineMapB.clear();
    MarkRxContactLines(st);
    EXPECT_EQ(st.LineMapB.count(1), 0u);
}

// Index entries and the database header come from the radio; garbage in them must not mark
// lines outside the maps (which would end the program) nor stop the walk.
TEST_F(LinkPassesTest, RadioValuesNamingRecordsOutsideTheMapsAreKeptInside) {
    // Contacts 0-2 and NXDN contact 0 in use, with these index entries (the third is fixed).
    const auto marked = [](const char* digital0, const char* digital1, const char* nxdn0) {
        auto s = std::make_unique<CodecState>();
        s->CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        SetBit(s->CommData, 0x3980000, 3);
        s->CommData.setBytes(0x3900000, QByteArray::fromHex(digital0));
        s->CommData.setBytes(0x3900004, QByteArray::fromHex(digital1));
        s->CommData.setBytes(0x3900008, QByteArray::fromHex("02000000")); // record 2
        SetBit(s->CommDataHigh, 0x18080000, 1);
        s->CommDataHigh.setBytes(0x18000000, QByteArray::fromHex(nxdn0));
        MarkValidRecordLines(*s);
        return Lines(s->LineMapA, 1);
    };
    const std::vector<uint32_t> erased = marked("FFFFFFFF", "FFFFFFFF", "FFFFFFFF");
    EXPECT_NE(std::find(erased.begin(), erased.end(), (0x3A00000 + 2 * 200) / 16), erased.end());
    std::vector<uint32_t> garbage;
    // Record 0x100000 (far past the address space), record 0x7FFFFFFF (its page offset
    // overflows 32 bits), NXDN record 80000 (page 80, past 0x1A53FFFF).
    ASSERT_NO_THROW(garbage = marked("00001000", "FFFFFF7F", "80380100"));
    EXPECT_EQ(garbage, erased) << "skipped like erased entries, the walk going on";

    // A database header whose last address lies past the database area.
    st.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
    st.CommDataContact.setBytes(0x7000004, QByteArray::fromHex("FFFFFF7F"));
    ASSERT_NO_THROW(MarkRxContactLines(st));
    EXPECT_EQ(st.LineMapB.at(0x11F80000 / 16), 1) << "the last page of the area";
    EXPECT_EQ(st.LineMapB.count(1), ((0x11F80000u - 0x7900000u) / 0x80000u + 1u) * 12500u);
}

TEST_F(LinkPassesTest, NxdnReceivedContactsRunFromZero) {
    st.CommObj = {.RxContacts = 0, .OtherData = 0, .NxdnRx = 1};
    SetBit(st.CommDataHigh, 0x18280000, 3);
    MarkNxdnRxContactLines(st);
    // Records 0-2: 600 bytes from 0x18300000.
    EXPECT_EQ(st.LineMapA.count(1), 600u / 16 + 1);
}

TEST_F(LinkPassesTest, WalkOfAPassAndItsEnd) {
    st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    ClearLineMarks(st, ls, ExchangeKind::RadioInfo);
    EXPECT_EQ(FindNextMarkedLine(st, ls, ls.CommAddr + 16), 0x4F80020);
    EXPECT_EQ(FindNextMarkedLine(st, ls, 0x4F80030), -16);
    EXPECT_TRUE(StartMarkPhase(st, ls, ExchangeKind::RadioInfo)); // pass 2: nothing
    EXPECT_EQ(FindNextMarkedLine(st, ls, 0), -16);
    EXPECT_TRUE(StartMarkPhase(st, ls, ExchangeKind::RadioInfo)); // pass 1: the 256 bytes
    EXPECT_EQ(FindNextMarkedLine(st, ls, 0), 0x4F80000);
    EXPECT_FALSE(StartMarkPhase(st, ls, ExchangeKind::RadioInfo));
}

TEST_F(LinkPassesTest, ProgressRoundsHalfToEvenAndEndsAt100) {
    ls.LinesTotal = 12500;
    std::vector<int> shown;
    for (int i = 0; i < 12500; ++i)
        if (auto p = ShowLineProgress(ls)) shown.push_back(*p);
    ASSERT_EQ(shown.size(), 100u);
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(shown.back(), 100);

    LinkState few;
    few.LinesTotal = 8; // 1/8 = 12.5 -> 12, 3/8 = 37.5 -> 38, 5/8 = 62.5 -> 62
    std::vector<int> steps;
    for (int i = 0; i < 8; ++i)
        steps.push_back(ShowLineProgress(few).value_or(-1));
    EXPECT_EQ(steps, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
}

} // namespace
