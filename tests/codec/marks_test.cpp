/*
 * Tests how changed bytes become marks on 16-byte lines, where a line number is the address
 * divided by 16. Normal marks go to map A, or to map B for the high addresses; while only the
 * automatic test window is open they go to a separate pair of test maps. Clearing the image data
 * and clearing the transfer maps are separate steps. High areas laid out in pages have their line
 * numbers folded before marking, because only the front of each page is used.
 */
#include "codec/codecerror.h"
#include "codec/codecstate.h"
#include "codec/linemarks.h"

#include "codectesthelpers.h"

#include <gtest/gtest.h>

using namespace hrx;
using hrx::test::LinesOf;
using hrx::test::MarkedLines;
using Lines = std::vector<uint32_t>;

namespace {

TEST(CodecMarks, MarkChangedMarksEveryTouchedLine) {
    struct Case {
        uint32_t address;
        int count;
        Lines lines;
    };
    // For example, 26 bytes from 0x4C00020 end at 0x4C00039, so the second line is marked although
    // only ten of its bytes are touched.
    for (const Case& c : {
             Case{0x4C00020, 26, {0x4C0002, 0x4C0003}}, // 26 bytes spill into the next line
             Case{0x3482C40, 32, {0x3482C4, 0x3482C5}},
             Case{0x100000F, 2, {0x100000, 0x100001}}, // two bytes astride a line edge
             Case{0x1000010, 16, {0x100001}}, Case{0x1000010, 0, {}}, // nothing for no bytes
         }) {
        CodecState st;
        MarkChanged(st, c.address, c.count);
        EXPECT_EQ(MarkedLines(st.LineMapA), c.lines) << std::hex << c.address << " " << c.count;
        EXPECT_TRUE(MarkedLines(st.TestLineMap).empty());
    }
}

TEST(CodecMarks, MarkChangedOutsideTheMapsFails) {
    CodecState st;
    EXPECT_NO_THROW(MarkChanged(st, 0x1A53FFF0, 16)) << "the last line of map A";
    // The 17th byte is 0x1A540000, one past the end of map A; a run that starts inside fails if it
    // ends outside.
    EXPECT_THROW(MarkChanged(st, 0x1A53FFF0, 17), CodecError);
    EXPECT_THROW(MarkChangedHigh(st, 0x6FFFFF0, 16), CodecError) << "below the database";
}

TEST(CodecMarks, IsMarkChangedFollowsTheTestWindow) {
    struct Case {
        bool normal, testOpen;
        int16_t flag;
        bool expected;
    };
    // With normal marking on, the block is marked even when its flag is 0. With it off, both an
    // open window and a nonzero flag are needed, and 2 counts as much as 1.
    for (const Case& c :
         {Case{true, false, 0, true}, Case{true, true, 0, true}, Case{false, true, 1, true},
          Case{false, true, 2, true}, Case{false, true, 0, false}, Case{false, false, 1, false},
          Case{false, false, 0, false}}) {
        CodecState st;
        st.NormalMarking = c.normal;
        st.AutoTestOpen = c.testOpen;
        EXPECT_EQ(IsMarkChanged(st, c.flag), c.expected)
            << c.normal << c.testOpen << " flag " << c.flag;
    }
}

TEST(CodecMarks, TestWindowMarksGoToTheTestMapsOnly) {
    CodecState st;
    st.NormalMarking = false;
    st.AutoTestOpen = true;
    MarkChanged(st, 0x3482A00, 512);
    MarkChangedHigh(st, 0x7900000, 16);
    EXPECT_TRUE(MarkedLines(st.LineMapA).empty());
    EXPECT_TRUE(MarkedLines(st.LineMapB).empty());
    EXPECT_EQ(MarkedLines(st.TestLineMap), LinesOf(0x3482A00, 512));
    EXPECT_EQ(MarkedLines(st.TestLineMapHigh), Lines{0x790000});

    // The test map covers the lines of 0 to 0x53BFFFF; the NXDN areas beyond it are not
    // recorded there, and marking them is no failure.
    EXPECT_NO_THROW(MarkChanged(st, 0x53BFFF0, 32));
    EXPECT_NO_THROW(MarkChanged(st, 0x18000000, 64));
    EXPECT_EQ(MarkedLines(st.TestLineMap).back(), 0x53BFFFu);

    ClearCommData(st);
    EXPECT_TRUE(MarkedLines(st.TestLineMap).empty()) << "cleared while the window is open";
    EXPECT_TRUE(MarkedLines(st.TestLineMapHigh).empty());
}

TEST(CodecMarks, ClearCommDataLeavesTransferMarksAndClearsEveryImage) {
    CodecState st;
    MarkChanged(st, 0x1000000, 128);
    st.CommData.setByte(0x1000000, 0x43);
    st.CommDataHigh.setByte(0x18000000, 1);
    st.CommDataContact.setByte(0x7000000, 1);
    ClearCommData(st);
    EXPECT_EQ(st.CommData.allocatedBytes() + st.CommDataHigh.allocatedBytes() +
                  st.CommDataContact.allocatedBytes(),
              0u);
    // 128 bytes make 8 lines. They outlive the image they describe, so a caller starting afresh
    // has to call ClearTransferMaps as well.
    EXPECT_EQ(MarkedLines(st.LineMapA).size(), 8u) << "the line maps are cleared apart";
    ClearTransferMaps(st);
    EXPECT_TRUE(MarkedLines(st.LineMapA).empty());
}

TEST(CodecMarks, FoldPagedLine) {
    const uint32_t page = 0x7900000 / 16; // a 32768-line page
    EXPECT_EQ(FoldPagedLine(page + 12499), page + 12499);
    EXPECT_EQ(FoldPagedLine(page + 12500), page + 32768);
    EXPECT_EQ(FoldPagedLine(page + 12501), page + 32769);
    EXPECT_EQ(FoldPagedLine(page), page);
}

TEST(CodecMarks, PagedMarkingMovesTheTailOfAPageToTheNext) {
    CodecState st;
    const uint32_t page = 0x7900000;
    // 48 bytes from the last used line of the page: lines 12499, 12500, 12501.
    MarkChangedHighPaged(st, page + 12499 * 16, 48);
    const uint32_t line = page / 16;
    EXPECT_EQ(MarkedLines(st.LineMapB), (Lines{line + 12499, line + 32768, line + 32769}));
}

} // namespace
