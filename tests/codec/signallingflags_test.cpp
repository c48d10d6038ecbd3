// Each signalling and list encoder marks its lines during the automatic test only when its
// own block flag is set: a wrong flag sends a block the tester left out, or drops one chosen.

#include "codec/categories.h"
#include "codec/codecstate.h"

#include "codectesthelpers.h"

#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <memory>

using namespace hrx;
using hrx::test::MarkedLines;

TEST(SignallingFlagsTest, EncodersMarkUnderTheirOwnTestFlag) {
    const struct {
        const char* name;
        void (*encode)(Codeplug&, CodecState&);
        AutoTestBlock flag;
    } cases[] = {
        {"5Tone", SetCommDataBy5Tone, TestFiveTone},
        {"2Tone", SetCommDataBy2Tone, TestTwoTone},
        {"DTMF", SetCommDataByDTMF, TestDtmf},
        {"scan lists", SetCommDataByScan, TestScanLists},
        {"one-touch keys", SetCommDataByOneKey, TestOneKey},
    };
    auto cp = std::make_unique<Codeplug>();
    for (const auto& c : cases) {
        for (const bool chosen : {false, true}) {
            CodecState st;
            st.NormalMarking = false;
            st.AutoTestOpen = true;
            st.CommDataReady = true;
            // Every other block takes the opposite choice.
            st.AutoTestFlags.fill(chosen ? 0 : 1);
            st.AutoTestFlags[c.flag] = chosen ? 1 : 0;
            c.encode(*cp, st);
            ASSERT_TRUE(st.CommDataReady) << c.name;
            EXPECT_EQ(MarkedLines(st.TestLineMap).empty(), !chosen) << c.name;
            EXPECT_TRUE(MarkedLines(st.LineMapA).empty()) << c.name;
        }
    }
}
