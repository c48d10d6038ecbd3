/*
 * Tests byte storage that spends memory only on pages holding something written. SparseBytes
 * covers an address range and can search and count values; PagedImage adds bounds-checked access,
 * bulk runs and range copies, with its memory counted in SparseBytes pages; RecordBytes answers
 * reads for one record of an image. Ranges are half-open, and a byte never written reads as zero.
 * Each test builds its own stores, placing data across page edges and at window ends, where a run
 * has to be split or refused.
 */
#include "codec/codecerror.h"
#include "codec/pagedimage.h"
#include "codec/recordbytes.h"
#include "codec/sparsebytes.h"

#include "codectesthelpers.h"

#include <gtest/gtest.h>

#include <array>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;

namespace {

TEST(CodecPagedImage, MemoryFollowsWhatIsWritten) {
    PagedImage img(0, 0x53C0000);
    EXPECT_EQ(img.byteAt(0), 0);
    EXPECT_EQ(img.byteAt(0x53BFFFF), 0);
    EXPECT_EQ(img.allocatedBytes(), 0u) << "reading allocates nothing";

    img.setByte(0x1000000, 0);
    img.fill(0x2000000, 100000, 0);
    img.setBytes(0x3000000, QByteArray(5000, '\0'));
    EXPECT_EQ(img.allocatedBytes(), 0u) << "zeros into pages never written allocate nothing";

    // The first nonzero byte costs one whole page, and its untouched neighbours on that page must
    // read as zero.
    img.setByte(0x3482A00, 0x81);
    EXPECT_EQ(img.allocatedBytes(), SparseBytes::PageSize);
    EXPECT_EQ(img.byteAt(0x3482A00), 0x81);
    EXPECT_EQ(img.byteAt(0x3482A01), 0);

    img.clear();
    EXPECT_EQ(img.byteAt(0x3482A00), 0);
    EXPECT_EQ(img.allocatedBytes(), 0u);
}

TEST(CodecPagedImage, RunsAcrossPageBoundaries) {
    PagedImage img(0x18000000, 0x1A540000);
    // The six bytes put here fall three on each side of the edge, so a + 3 is the first byte of
    // the second page and holds 04.
    const uint32_t a = 0x18000000 + SparseBytes::PageSize - 3; // 3 bytes before a page edge
    test::PutHex(img, a, "01 02 03 04 05 06");
    EXPECT_EQ(ImageHex(img, a - 1, 8), u"00 01 02 03 04 05 06 00"_s);
    EXPECT_EQ(img.byteAt(a + 3), 4) << "single-byte reads see the bulk write";

    // Covers a + 1 to a + 4, two bytes on each side of the edge; the 01 before and the 06 after
    // must survive.
    img.fill(a + 1, 4, 0xFF);
    EXPECT_EQ(ImageHex(img, a, 6), u"01 FF FF FF FF 06"_s);
}

TEST(CodecPagedImage, AccessOutsideTheWindowThrows) {
    // The end address is exclusive: 0x12000000 is the last valid byte and 0x12000001 the first
    // invalid one. A three-byte run from 0x11FFFFFF therefore fails on its third byte alone.
    PagedImage img(0x7000000, 0x12000001);
    EXPECT_THROW(img.byteAt(0x6FFFFFF), CodecError);
    EXPECT_THROW(img.setByte(0x12000001, 1), CodecError);
    EXPECT_THROW(img.bytesAt(0x11FFFFFF, 3), CodecError) << "a run reaching past the end";
    EXPECT_NO_THROW(img.setByte(0x12000000, 1)) << "the last address is inside";
    EXPECT_EQ(img.peek(0x6FFFFFF), 0) << "peek never throws";
}

TEST(CodecPagedImage, CopiesAreIndependent) {
    SparseBytes a(0, 100000);
    a.set(5, 7);
    // The page already exists when the copy is made, so a copy sharing it would let the write to b
    // show through in a.
    SparseBytes b = a;
    b.set(5, 8);
    EXPECT_EQ(a.at(5), 7);
    EXPECT_EQ(b.at(5), 8);
}

TEST(CodecSparseBytes, FindNextAndCountStepOverUnwrittenPages) {
    SparseBytes m(0x700000, 0x1200000);
    m.set(0x700010, 2);
    m.set(0x900000, 1);
    m.set(0x11FFFFF, 1);
    // The search also has to pass 0x700010, a written byte whose value is 2 and not 1.
    EXPECT_EQ(m.findNext(0, 1), 0x900000u) << "a start before the map begins at its start";
    EXPECT_EQ(m.findNext(0x900001, 1), 0x11FFFFFu);
    // The end of the range is a valid place to start and finds nothing, so a caller may resume one
    // past a hit on the last byte.
    EXPECT_EQ(m.findNext(0x1200000 - 0, 1), std::nullopt);
    EXPECT_EQ(m.findNext(0x700000, 2), 0x700010u);
    EXPECT_EQ(m.findNext(0x700011, 2), std::nullopt);
    EXPECT_EQ(m.count(1), 2u);
    EXPECT_EQ(m.count(2), 1u);
    EXPECT_EQ(m.count(0), 0u) << "zeros are not counted";
}

TEST(CodecSparseBytes, FindNextTakesTheNearestWrittenPage) {
    // Pages written far before near: the next mark is the nearest, not the first written.
    SparseBytes few(0, 0x1A54000);
    few.set(0x1000000, 3);
    few.set(0x20000, 3);
    few.set(0x20000 + SparseBytes::PageSize, 3);
    EXPECT_EQ(few.findNext(0, 3), 0x20000u);
    EXPECT_EQ(few.findNext(0x20001, 3), 0x20000u + SparseBytes::PageSize);
    EXPECT_EQ(few.findNext(0x20000 + SparseBytes::PageSize + 1, 3), 0x1000000u);

    // Many written pages, in descending order, each with the mark at its last byte.
    SparseBytes many(0, 0x1A54000);
    // Marks go on odd pages only, from page 399 down to page 1, so every written page has an
    // unwritten one before it.
    for (uint32_t p = 200; p-- > 0;)
        many.set((2 * p + 1) * SparseBytes::PageSize + SparseBytes::PageSize - 1, 1);
    uint32_t from = 0;
    for (uint32_t p = 0; p < 200; ++p) {
        const uint32_t mark = (2 * p + 1) * SparseBytes::PageSize + SparseBytes::PageSize - 1;
        ASSERT_EQ(many.findNext(from, 1), mark) << "page " << p;
        // One past the mark is the first byte of an unwritten even page, so each search after the
        // first crosses a whole empty page before it reaches the next mark.
        from = mark + 1;
    }
    EXPECT_EQ(many.findNext(from, 1), std::nullopt);
}

TEST(CodecPagedImage, CopyFromTakesTheRangeAsTheSourceHoldsIt) {
    const uint32_t page = SparseBytes::PageSize;
    PagedImage from(0, 0x53C0000);
    PagedImage to(0, 0x53C0000);
    test::PutHex(from, 2 * page - 2, "11 22 33 44"); // across the end of page 1
    test::PutHex(to, 3 * page + 10, "AA BB");        // page 3, which `from` never wrote
    test::PutHex(to, 2 * page - 4, "CC DD EE FF");   // in the range and just before it
    test::PutHex(to, 5 * page, "99");                // past the range
    // The arguments are start and byte count: 3 * page bytes from 2 * page - 3 end just before 5 *
    // page - 3, so page 5 is untouched.
    to.copyFrom(from, 2 * page - 3, 3 * page);       // pages 1 to 4; neither image wrote page 4
    // CC lies one byte before the range and stays. DD becomes 00 because the source holds nothing
    // there, and EE FF give way to 11 22.
    EXPECT_EQ(ImageHex(to, 2 * page - 4, 6), u"CC 00 11 22 33 44"_s);
    EXPECT_EQ(ImageHex(to, 3 * page + 10, 2), u"00 00"_s) << "a page the source never wrote";
    EXPECT_EQ(to.byteAt(5 * page), 0x99) << "bytes past the range keep what they hold";
    // Page 3 still counts although the copy turned its bytes to zero, while page 4 is not
    // allocated just to hold zeros.
    EXPECT_EQ(to.allocatedBytes(), 4 * page) << "pages 1, 3 and 5, and 2 for the bytes copied";
    EXPECT_THROW(to.copyFrom(from, 0x53C0000 - 2, 3), CodecError);
}

TEST(CodecPagedImage, BulkReadsGiveWhatByteReadsGive) {
    PagedImage img(0x7000000, 0x12000001);
    const uint32_t a = 0x7000000 + SparseBytes::PageSize - 2;
    test::PutHex(img, a, "01 02 03 04");
    std::array<uint8_t, 5> out{};
    img.read(a - 1, out.data(), 5);
    EXPECT_EQ(out, (std::array<uint8_t, 5>{0, 1, 2, 3, 4}));
    EXPECT_THROW(img.read(0x11FFFFFF, out.data(), 3), CodecError) << "a run past the end";
    EXPECT_NO_THROW(img.read(0x13000000, out.data(), 0)) << "an empty run reads nothing";

    // A record's copy answers as the image does, inside the record and around it.
    const RecordBytes record(img, a, 3);
    EXPECT_EQ(record.byteAt(a + 1), 2);
    EXPECT_EQ(record.byteAt(a + 3), 4) << "past the record: the image's byte";
    EXPECT_EQ(record.byteAt(a - 1), 0) << "before the record";
    // The record covers a to a + 2, so this run takes two bytes from inside it and the third, at a
    // + 3, from the image.
    record.read(a + 1, out.data(), 3);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[2], 4) << "a run leaving the record";

    // A record reaching past the image's end is not copied: its last byte inside still reads,
    // the first outside throws as the image does.
    img.setByte(0x12000000, 7);
    const RecordBytes last(img, 0x12000000, 4);
    EXPECT_EQ(last.byteAt(0x12000000), 7);
    EXPECT_THROW(last.byteAt(0x12000001), CodecError);
}

} // namespace
