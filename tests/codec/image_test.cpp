#include "codec/codecerror.h"
#include "codec/pagedimage.h"
#include "codec/sparsebytes.h"

#include "codectesthelpers.h"

#include <gtest/gtest.h>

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
    const uint32_t a = 0x18000000 + SparseBytes::PageSize - 3; // 3 bytes before a page edge
    test::PutHex(img, a, "01 02 03 04 05 06");
    EXPECT_EQ(ImageHex(img, a - 1, 8), u"00 01 02 03 04 05 06 00"_s);
    EXPECT_EQ(img.byteAt(a + 3), 4) << "single-byte reads see the bulk write";

    img.fill(a + 1, 4, 0xFF);
    EXPECT_EQ(ImageHex(img, a, 6), u"01 FF FF FF FF 06"_s);
}

TEST(CodecPagedImage, AccessOutsideTheWindowThrows) {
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
    EXPECT_EQ(m.findNext(0, 1), 0x900000u) << "a start before the map begins at its start";
    EXPECT_EQ(m.findNext(0x900001, 1), 0x11FFFFFu);
    EXPECT_EQ(m.findNext(0x1200000 - 0, 1), std::nullopt);
    EXPECT_EQ(m.findNext(0x700000, 2), 0x700010u);
    EXPECT_EQ(m.findNext(0x700011, 2), std::nullopt);
    EXPECT_EQ(m.count(1), 2u);
    EXPECT_EQ(m.count(2), 1u);
    EXPECT_EQ(m.count(0), 0u) << "zeros are not counted";
}

} // namespace
