#include "editors/channels/bulksetters.h"

#include "scanroamfixture.h"

namespace hrx::test {
namespace {

class BulkSetterTest : public ScanRoamFixture {};

// Every record in use takes the flag, whatever value above 0 marks it used; the others keep
// theirs.
TEST_F(BulkSetterTest, ZoneHideTouchesEveryZoneInUseOnly) {
    cp().zones[0].Valid = 1;
    cp().zones[1].Valid = 2;
    cp().zones[2].Valid = 0;
    cp().zones[2].hide = 1;
    cp().zones[3].Valid = -1;
    cp().zones[3].hide = 0;

    BulkFlagSetter setter(BulkFlag::ZoneHide);
    EXPECT_FALSE(setter.allChecked()); // "All UNChecked" is chosen on opening
    setter.setAllChecked(true);
    setter.apply(cp());
    EXPECT_EQ(cp().zones[0].hide, 1);
    EXPECT_EQ(cp().zones[1].hide, 1);
    EXPECT_EQ(cp().zones[2].hide, 1);
    EXPECT_EQ(cp().zones[3].hide, 0);

    BulkFlagSetter(BulkFlag::ZoneHide).apply(cp());
    EXPECT_EQ(cp().zones[0].hide, 0);
    EXPECT_EQ(cp().zones[1].hide, 0);
    EXPECT_EQ(cp().zones[2].hide, 1);
    EXPECT_EQ(cp().zones[3].hide, 0);
}

TEST_F(BulkSetterTest, TalkerAliasReachesTheVfosAndSkipsUnusedChannels) {
    Channel(0);
    cp().ChannelData[1].Valid = 3;
    cp().ChannelData[2].SctTxTalkAliasEn = 1; // not in use
    cp().ChannelData[4000].Valid = 1;         // VFO A
    cp().ChannelData[4001].Valid = 1;         // VFO B

    BulkFlagSetter setter(BulkFlag::ChannelTalkerAlias);
    setter.setAllChecked(true);
    setter.apply(cp());
    for (int p : {0, 1, 4000, 4001})
        EXPECT_EQ(cp().ChannelData[p].SctTxTalkAliasEn, 1) << p;
    EXPECT_EQ(cp().ChannelData[3].SctTxTalkAliasEn, 0);

    SetAllChannelsTalkerAlias(cp(), false);
    for (int p : {0, 1, 4000, 4001})
        EXPECT_EQ(cp().ChannelData[p].SctTxTalkAliasEn, 0) << p;
    EXPECT_EQ(cp().ChannelData[2].SctTxTalkAliasEn, 1);
}

} // namespace
} // namespace hrx::test
