// Every record of the lists encoded and decoded back compares equal field by field, but for
// the values the radio's format normalises; those are listed in one table below.

#include "codec/categories.h"
#include "codec/codecstate.h"

#include "codectesthelpers.h"
#include "fullrecords.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::FullChannel;
using hrx::test::FullRadioId;

namespace {

// The values the radio's format normalises, applied to the record as it was encoded.
struct Normalisation {
    const char* field;
    std::function<void(ChannelData&)> apply;
};
const Normalisation ChannelNormalisations[] = {
    {"Call_ID_Index is set from Call_ID by the decoder",
     [](ChannelData& c) { c.Call_ID_Index = c.Call_ID; }},
    {"GroupID_Index is reset as InitChannels leaves it",
     [](ChannelData& c) { c.GroupID_Index = -1; }},
    {"set_tdma_item_en is derived from simplex and TDMA (TDMA 3 keeps it)",
     [](ChannelData& c) { c.set_tdma_item_en = test::DecodedTdmaItem(c, c.set_tdma_item_en); }},
};

class CodecRoundTripTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    static std::unique_ptr<Codeplug> cp_;
};
std::unique_ptr<Codeplug> CodecRoundTripTest::cp_;

TEST_F(CodecRoundTripTest, EveryChannelComesBack) {
    Codeplug& cp = *cp_;
    for (int i = 0; i < cp.ChannelData.size(); ++i)
        cp.ChannelData[i] = FullChannel(i);
    const auto encoded = cp.ChannelData;

    CodecState st;
    st.CommDataReady = true;
    SetCommDataByChannel(cp, st);
    ASSERT_TRUE(st.CommDataReady);

    // The working list now holds other values in every field the image carries.
    for (int i = 0; i < cp.ChannelData.size(); ++i) {
        ChannelData other = FullChannel((i + 1) % ChannelCount);
        other.ID = int16_t(i + 1);
        if (i >= ChannelCount) other.Name = encoded[i].Name; // a VFO's name stays the working one
        cp.ChannelData[i] = other;
    }
    st.IsCommDecode = true;
    GetFreFromCommData(cp, st);
    ASSERT_TRUE(st.IsCommDecode);
    ASSERT_TRUE(st.DroppedRecords.empty());

    for (int i = 0; i < cp.ChannelData.size(); ++i) {
        ChannelData expected = encoded[i];
        for (const Normalisation& n : ChannelNormalisations)
            n.apply(expected);
        ASSERT_EQ(cp.ChannelData[i], expected) << "channel index " << i;
    }
}

TEST_F(CodecRoundTripTest, EveryRadioIdComesBack) {
    Codeplug& cp = *cp_;
    for (int i = 0; i < cp.SelfCodeData.size(); ++i)
        cp.SelfCodeData[i] = FullRadioId(i);
    const auto encoded = cp.SelfCodeData;

    CodecState st;
    st.CommDataReady = true;
    SetCommDataByPerson(cp, st);
    ASSERT_TRUE(st.CommDataReady);
    for (SelfCodeData& r : cp.SelfCodeData) {
        r.Code = 1;
        r.Name.set(u"x"_s);
    }
    st.IsCommDecode = true;
    GetPersonFromCommData(cp, st);
    ASSERT_TRUE(st.IsCommDecode);

    for (int i = 0; i < cp.SelfCodeData.size(); ++i) {
        const SelfCodeData& r = cp.SelfCodeData[i];
        // The name is read with its terminating NUL: the same text, not the same characters.
        EXPECT_EQ(r.Name.text(), encoded[i].Name.text()) << i;
        SelfCodeData expected = encoded[i];
        expected.Name = r.Name;
        ASSERT_EQ(r, expected) << "radio ID " << i;
    }
}

} // namespace
