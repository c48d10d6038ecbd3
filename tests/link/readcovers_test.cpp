// What a write sends, a read brings back: a read fetches only some lines of the radio's
// memory (pass 2's fixed ranges and bitmaps, then pass 1's records in use). Decoding just
// those lines must give what decoding everything the write sent gives; a line the read does
// not fetch would reach the radio and be lost on the next read.

#include "link/linkstate.h"
#include "link/passes.h"

#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

std::vector<uint32_t> MarkedLines(const LineMap& map) {
    std::vector<uint32_t> out;
    for (uint8_t mark = 1; mark <= 3; ++mark)
        for (auto l = map.findNext(0, mark); l; l = map.findNext(*l + 1, mark))
            out.push_back(*l);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(LinkReadCovers, EveryLineAWriteSendsIsReadBack) {
    auto cp = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*cp);
    // A few records in use in the lists whose records a read fetches by their bitmaps.
    for (int i = 0; i < 3; ++i) {
        cp->ChannelData[i].Valid = 1;
        cp->ChannelData[i].Name.set(u"Ch "_s + QString::number(i));
        cp->Contacts[i].Valid = 1;
        cp->Contacts[i].Code = 100 + i;
        cp->Contacts[i].Name.set(u"Contact "_s + QString::number(i));
    }
    cp->NXDN_EMG_Codes.EmgType = 2;

    CodecState written;
    written.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    ClearCommData(written);
    ClearTransferMaps(written);
    ASSERT_TRUE(SetAllCommData(*cp, written));

    // The read: the same memory, passes 2 and 1 marked from it.
    CodecState read;
    read.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    read.CommData = written.CommData;
    read.CommDataHigh = written.CommDataHigh;
    LinkState ls;
    ClearLineMarks(read, ls, ExchangeKind::Read);
    MarkReadMapLines(read, ExchangeKind::Read);
    MarkValidRecordLines(read);

    // The memory as the read gets it: only the fetched lines.
    read.CommData = PagedImage(written.CommData.begin(), written.CommData.end());
    read.CommDataHigh = PagedImage(written.CommDataHigh.begin(), written.CommDataHigh.end());
    for (uint32_t line : MarkedLines(read.LineMapA)) {
        const bool high = line * 16 >= written.CommDataHigh.begin();
        (high ? read.CommDataHigh : read.CommData)
            .setBytes(line * 16,
                      (high ? written.CommDataHigh : written.CommData).bytesAt(line * 16, 16));
    }

    auto all = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*all);
    auto fetched = std::make_unique<Codeplug>(*all);
    written.IsCommDecode = read.IsCommDecode = true;
    ASSERT_TRUE(DecodeCodeplug(*all, written));
    ASSERT_TRUE(DecodeCodeplug(*fetched, read));
    EXPECT_EQ(all->NXDN_EMG_Codes.EmgType, 2) << "the fill writes the NXDN encryption type";
    EXPECT_EQ(fetched->NXDN_EMG_Codes, all->NXDN_EMG_Codes);
    EXPECT_TRUE(*fetched == *all) << "a list differs after a read of what was written";
}

} // namespace
