#include "codec/codecstate.h"
#include "codec/dumpblocks.h"

#include "codectesthelpers.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::PutHex;

TEST(DumpBlocksTest, MessageBreaksAfterTheDashesAndShowsEachAddress) {
    CodecState st;
    PutHex(st.CommData, 0x348281E, "0A0B0C0D");
    PutHex(st.CommData, 0x3481A40, "01");
    // The second block names one address and dumps another, as the 5Tone message does.
    EXPECT_EQ(DecodeErrorBlocks(u"X_Error:"_s, 1, st.CommData,
                                {{0x348281E, 0x348281E, 4}, {0x3481A00, 0x3481A40, 2}}),
              u"X_Error:1---\r\n348281E\r\n0A 0B\r\n0C 0D\r\n3481A00\r\n01 00"_s);
}
