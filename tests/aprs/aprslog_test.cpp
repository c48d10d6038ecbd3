#include "aprs/aprslog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

TEST(AprsLogTable, EntriesNeverWrittenReadAsNewOnes) {
    AprsLog log;
    log.AprsRxRecords[3].Valid = 1;
    const AprsLog& shown = log;
    EXPECT_EQ(shown.AprsRxRecords.size(), size_t(AprsLogEntries));
    EXPECT_EQ(shown.AprsRxRecords[3].Valid, 1);
    for (const size_t i : {size_t(0), size_t(2), size_t(4), size_t(AprsLogEntries - 1)})
        EXPECT_EQ(shown.AprsRxRecords[i], AprsRxRecord{}) << i;
    EXPECT_EQ(shown.AprsRxItems[0], AprsRxItem{});
}

TEST(AprsLogTable, TablesCompareByWhatEveryEntryReads) {
    AprsLog written;
    written.AprsRxItems[400] = AprsRxItem{}; // held, and equal to one never written
    written.AprsRxRecords[10].CallSign = u"AB1"_s;
    AprsLog other;
    other.AprsRxRecords[10].CallSign = u"AB1"_s;
    EXPECT_TRUE(written == other);
    EXPECT_TRUE(other == written);
    // A difference past the entries the other table holds counts, in either order.
    written.AprsRxItems[400].SSID = 1;
    EXPECT_FALSE(written == other);
    EXPECT_FALSE(other == written);
    written.AprsRxItems[400].SSID = 0;
    other.AprsRxRecords[10].CallSign = u"AB2"_s;
    EXPECT_FALSE(written == other);
}

} // namespace
} // namespace hrx
