// The blocks of an update project: adding and replacing, removing, the page table, the write
// packets and the flat image.

#include "updatetestenv.h"

#include "tools/update/updateblocks.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// Lays the blocks' bytes end to end in list order, whatever their addresses, since DataOffset is
// the data size before each append. Block n counts up from 16 * n, so a test can tell whose bytes
// it sees: the second block begins with 16. The header's count and length are not filled in.
UpdateProject WithBlocks(std::initializer_list<std::pair<int32_t, int>> blocks) {
    UpdateProject p;
    int n = 0;
    for (const auto& [start, length] : blocks) {
        CdiRecord c;
        c.FileName.set(u"b%1.bin"_s.arg(n) + QChar(0));
        c.StartAddress = start;
        c.Length = length;
        c.DataOffset = int32_t(p.data.size());
        p.blocks.push_back(c);
        p.data += Counting(length, 16 * n++);
    }
    return p;
}

} // namespace

TEST(UpdateBlocks, AddReplaceAndRemoveKeepTheOtherBlocks) {
    UpdateEnv env;
    UpdateProject p;
    // A value that a refused add must leave alone; the first add that succeeds sets it to 0.
    p.header.AddressOffset = 5;
    EXPECT_FALSE(AddDataBlock(p, env.write(u"empty.bin"_s, {})));
    EXPECT_EQ(env.reports, QStringList{u"File is NULL!"_s});
    EXPECT_FALSE(AddDataBlock(p, env.path(u"absent.bin"_s)));
    EXPECT_EQ(p.header.AddressOffset, 5);

    ASSERT_TRUE(AddDataBlock(p, env.write(u"a.bin"_s, Counting(10))));
    ASSERT_TRUE(AddDataBlock(p, env.write(u"b.bin"_s, Counting(6, 200))));
    EXPECT_EQ(p.header.AddressOffset, 0);
    EXPECT_EQ(p.blocks[0].StartAddress, DefaultBlockAddress);
    EXPECT_EQ(p.blocks[0].FileName.raw().left(6), QString(u"a.bin"_s + QChar(0)));

    // A new a.bin 10 bytes longer: b.bin keeps its bytes, 10 places later.
    p.blocks[0].StartAddress = 0x100;
    // The equal file name makes this a replacement: the data grows from 16 to 26 bytes and b.bin's
    // offset goes from 10 to 20.
    ASSERT_TRUE(AddDataBlock(p, env.write(u"a.bin"_s, Counting(20, 50))));
    ASSERT_EQ(p.blocks.size(), 2u);
    EXPECT_EQ(p.blocks[0].StartAddress, 0x100) << "a replaced block keeps its address";
    EXPECT_EQ(p.blocks[1].DataOffset, 20);
    EXPECT_EQ(p.data.mid(20), Counting(6, 200));
    ASSERT_TRUE(AddDataBlock(p, env.write(u"a.bin"_s, Counting(10))));
    EXPECT_EQ(p.data, Counting(10) + Counting(6, 200));
    EXPECT_EQ(p.header.DataLength, 16);

    // Removing the middle one of three.
    ASSERT_TRUE(AddDataBlock(p, env.write(u"c.bin"_s, Counting(4, 90))));
    // The blocks hold 10, 6 and 4 bytes, so with b.bin's bytes cut out c.bin's offset falls from
    // 16 to 10.
    RemoveBlock(p, 1);
    ASSERT_EQ(p.blocks.size(), 2u);
    EXPECT_EQ(p.blocks[1].DataOffset, 10);
    EXPECT_EQ(p.data, Counting(10) + Counting(4, 90));
    RemoveBlock(p, 0);
    // The remaining block has moved down to index 0, so the same index is removed again.
    RemoveBlock(p, 0);
    EXPECT_TRUE(p.blocks.empty());
    EXPECT_TRUE(p.data.isEmpty());
}

TEST(UpdateBlocks, LayoutCheck) {
    UpdateEnv env;
    struct Case {
        UpdateProject project;
        bool ok;
        int pages;
    };
    // A page holds 32 bytes, so the 33rd opens a second one. A block may start right where the one
    // before ends, as 0x8020000 + 32 = 0x8020020, but 33 bytes end at 0x8020021 and run into that
    // start. 0x8020010 is no multiple of 32.
    const std::vector<Case> cases = {
        {WithBlocks({{0x8020000, 32}}), true, 1},
        {WithBlocks({{0x8020000, 33}}), true, 2},
        {WithBlocks({{0x8020000, 32}, {0x8020020, 1}}), true, 2},
        {WithBlocks({{0x8020000, 33}, {0x8020020, 4}}), false, 0},
        {WithBlocks({{0x8020010, 4}}), false, 0},
        {UpdateProject{}, false, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto table = CheckBlockLayout(cases[i].project);
        EXPECT_EQ(table.has_value(), cases[i].ok) << i;
        if (table) {
            EXPECT_EQ(table->pageCount, cases[i].pages) << i;
        }
    }
    EXPECT_EQ(env.reports.count(u"no data!"_s), 1);
    // One text serves two refusals: the overlapping blocks and the start at 0x8020010.
    EXPECT_EQ(
        env.reports.count(u"The data block start address is not page-aligned, please check!"_s), 2);

    const auto t = CheckBlockLayout(WithBlocks({{0x8020000, 33}}));
    EXPECT_EQ(t->entries[0].EndPage, t->entries[0].StartPage + 1);
    EXPECT_EQ(t->entries[0].TailBytes, 1);
    // Falling addresses are sorted rising.
    const auto sorted = CheckBlockLayout(WithBlocks({{0x8020040, 4}, {0x8020000, 4}}));
    ASSERT_TRUE(sorted);
    EXPECT_EQ(sorted->entries[0].StartAddress, 0x8020000);
    // The lower block's 4 bytes go into packet 0. The empty page at 0x8020020 gets no packet, so
    // the block at 0x8020040 follows as packet 1.
    EXPECT_EQ(sorted->entries[1].FirstPacket, 1);
}

TEST(UpdateBlocks, PacketsAndFlatImage) {
    UpdateEnv env;
    UpdateProject p = WithBlocks({{0x20, 33}});
    p.header.AddressOffset = 0x1000;
    const auto table = CheckBlockLayout(p);
    ASSERT_TRUE(table);
    const auto packets = BuildUpdatePackets(p, *table);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0].address, 0x1020u);
    EXPECT_EQ(packets[0].data, Counting(32));
    EXPECT_EQ(packets[1].address, 0x1040u);
    // The 33rd byte has the value 32; zeros fill its page, unlike the gaps of the image below.
    EXPECT_EQ(packets[1].data, QByteArray(1, char(32)) + QByteArray(31, '\0'));

    // Image: 4 bytes at 0x8020000 and 4 at 0x8020040 give 68 bytes, the gap 0xFF; the
    // address offset plays no part.
    UpdateProject two = WithBlocks({{0x8020040, 4}, {0x8020000, 4}});
    two.header.AddressOffset = 0x55;
    const auto t2 = CheckBlockLayout(two);
    const auto image = BuildBinImage(two, *t2);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), 68);
    // The image runs by address, so the block listed second, whose bytes count from 16, comes
    // first.
    EXPECT_EQ(image->left(4), Counting(4, 16));
    EXPECT_EQ(image->mid(4, 60), QByteArray(60, '\xFF'));
    EXPECT_EQ(image->mid(64), Counting(4, 0));
    ASSERT_TRUE(WriteBinFile(env.path(u"out.bin"_s), *image));
    EXPECT_EQ(env.read(u"out.bin"_s), *image);
    EXPECT_EQ(env.reports.last(), u"Write .bin File, Success"_s);
}

TEST(UpdateBlocks, TextHelpers) {
    EXPECT_EQ(ToHexStr(0x8020000, 8), u"08020000"_s);
    // A value with more digits than asked for loses the high ones; one with fewer is filled with
    // zeros on the left.
    EXPECT_EQ(ToHexStr(0x123, 2), u"23"_s);
    EXPECT_EQ(ToHexStr(-1, 8), u"FFFFFFFF"_s);
    EXPECT_EQ(GetFileNameFromPath(u"C:\\a\\b.bin"_s), u"b.bin"_s);
    EXPECT_EQ(GetFileNameFromPath(u"/a/b.bin"_s), u"b.bin"_s);
    EXPECT_EQ(GetFileNameFromPath(u"b.bin"_s), u"b.bin"_s);
}
