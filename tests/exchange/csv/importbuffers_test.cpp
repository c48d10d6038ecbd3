// The start values of the import buffers: a channel no file gives is a new channel of the
// default-channel template of its run, not in use.

#include "csvfixture.h"

#include "core/records/defaultchannel.h"
#include "exchange/csv/importbuffers.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class ImportBuffersStart : public CsvFixture {
protected:
    void SetUp() override {
        CsvFixture::SetUp();
        saved_ = DefaultChannel();
    }
    void TearDown() override { DefaultChannel() = saved_; }

private:
    ChannelData saved_;
};

TEST_F(ImportBuffersStart, ChannelsKeepTheTemplateTheirRunBeganWith) {
    // More templates than a long session of default-channel edits: runs begun under each
    // stay alive while the user edits the template again.
    constexpr int Runs = 12;
    std::vector<std::unique_ptr<ImportBuffers>> runs;
    for (int r = 0; r < Runs; ++r) {
        DefaultChannel().RX_Fre = 430.0125 + r;
        DefaultChannel().Power = int16_t(r % 3);
        DefaultChannel().Name.set(u"Tmpl %1"_s.arg(r));
        DefaultChannel().Valid = 1;
        runs.push_back(std::make_unique<ImportBuffers>());
        InitImportBuffers(*runs.back(), defaults());
    }
    DefaultChannel().RX_Fre = 145.5;
    // The first records, one in a later chunk and both VFO rows.
    for (int r = 0; r < Runs; ++r) {
        auto& channels = runs[size_t(r)]->lists.ChannelData;
        for (const int i : {0, 1, 2500, ChannelCount, ChannelCount + 1}) {
            SCOPED_TRACE(testing::Message() << "run " << r << ", channel " << i);
            const ChannelData& c = channels[size_t(i)];
            EXPECT_EQ(c.ID, i + 1);
            EXPECT_EQ(c.Valid, 0);
            EXPECT_DOUBLE_EQ(c.RX_Fre, 430.0125 + r);
            EXPECT_EQ(c.Power, r % 3);
            EXPECT_EQ(c.Name.text(), u"Tmpl %1"_s.arg(r));
            EXPECT_EQ(c.TXCC, 1);
            EXPECT_EQ(c.Call_ID_Index, -1);
            EXPECT_EQ(c.GroupID_Index, -1);
        }
    }
}

TEST_F(ImportBuffersStart, ANewRunDropsTheChannelsOfTheRunBefore) {
    ImportBuffers buffers;
    InitImportBuffers(buffers, defaults());
    ChannelData& written = buffers.lists.ChannelData[7];
    written.Valid = 1;
    written.RX_Fre = 446.00625;
    written.Name.set(u"Written"_s);
    InitImportBuffers(buffers, defaults());
    const ChannelData& again = buffers.lists.ChannelData[7];
    EXPECT_EQ(again.ID, 8);
    EXPECT_EQ(again.Valid, 0);
    EXPECT_DOUBLE_EQ(again.RX_Fre, DefaultChannel().RX_Fre);
    EXPECT_NE(again.Name.text(), u"Written"_s);
}

} // namespace
} // namespace hrx::test
