// The string builder: growth by whole chunks, insert, remove, find and giving back room.

#include "json/stringbuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hrx::appdata {
namespace {

// The capacity is rounded up to whole chunks of 8192: one character takes one chunk, and 8193
// characters take two, 16384. A new builder holds no room at all.
TEST(StringBuilder, GrowsByWholeChunks) {
    StringBuilder sb;
    EXPECT_EQ(sb.length(), 0);
    EXPECT_EQ(sb.capacity(), 0);
    EXPECT_EQ(sb.chunkSize(), 8192);
    EXPECT_EQ(sb.toString(), QString());
    sb.append(u"x"_s);
    EXPECT_EQ(sb.capacity(), 8192);
    StringBuilder big;
    big.append(QString(8193, u'a'));
    EXPECT_EQ(big.capacity(), 16384);
    EXPECT_EQ(big.length(), 8193);
    sb.appendNL(u"y"_s);
    EXPECT_EQ(sb.toString(), u"xy\r\n"_s);
    // A chunk size of 0 is raised to 1.
    sb.setChunkSize(0);
    EXPECT_EQ(sb.chunkSize(), 1);
}

TEST(StringBuilder, InsertsAndRemovesWithinTheUsedText) {
    StringBuilder sb;
    sb.setString(u"abc"_s);
    sb.insert(3, u"d"_s); // at the length: as an append
    sb.insert(0, u"_"_s);
    EXPECT_EQ(sb.toString(), u"_abcd"_s);
    // The text has 5 characters, so 5 would still be an append and 6 is the first position
    // refused.
    EXPECT_THROW(sb.insert(6, u"x"_s), std::out_of_range);
    sb.remove(5, 0);
    sb.remove(1, 2);
    EXPECT_EQ(sb.toString(), u"_cd"_s);
    // Position 2 and count 2 end at 4, past the length of 3; the refused call leaves the text as
    // it was.
    EXPECT_THROW(sb.remove(2, 2), std::out_of_range);
    EXPECT_THROW(sb.remove(-1, 1), std::out_of_range);
    EXPECT_EQ(sb.toString(), u"_cd"_s);
    sb.setString(QString());
    EXPECT_EQ(sb.capacity(), 0);
}

TEST(StringBuilder, FindsOnlyWithinTheUsedText) {
    StringBuilder sb;
    sb.setString(u"abcdef"_s);
    sb.remove(4, 2); // "ef" stays in the buffer beyond the used length
    // Positions count from 1 and 0 means not found: "d" at index 3 gives 4.
    EXPECT_EQ(sb.find(u"d"_s), 4);
    EXPECT_EQ(sb.find(u"e"_s), 0);
    EXPECT_EQ(sb.find(u"B"_s, 0, Qt::CaseInsensitive), 2);
    EXPECT_EQ(sb.find(u"B"_s), 0);
    EXPECT_EQ(sb.find(u"a"_s, 2), 0);
}

TEST(StringBuilder, HeapMinimizeKeepsAtMostOneSpareChunk) {
    StringBuilder sb;
    sb.setChunkSize(10);
    sb.append(QString(35, u'a'));
    EXPECT_EQ(sb.capacity(), 40);
    // Five characters are left and fit one chunk of 10, so three of the four chunks go.
    sb.remove(0, 30);
    sb.heapMinimize();
    EXPECT_EQ(sb.capacity(), 10);
    EXPECT_EQ(sb.toString(), u"aaaaa"_s);
    sb.clear();
    sb.heapMinimize();
    EXPECT_EQ(sb.capacity(), 0);
}

} // namespace
} // namespace hrx::appdata
