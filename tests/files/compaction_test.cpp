// The count table of the counted layouts and the restore of densely loaded records.
#include "files/compaction.h"

#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <memory>

namespace hrx {
namespace {

// A codeplug with nothing in use; `counts` all 0, so a restore clears every list but the
// ones a test fills.
struct Restore {
    std::unique_ptr<Codeplug> cp = std::make_unique<Codeplug>();
    CountTable counts{};

    void channel(int slot, int16_t id, int16_t valid) {
        cp->ChannelData[slot].ID = id;
        cp->ChannelData[slot].Valid = valid;
        cp->ChannelData[slot].Power = int16_t(100 + slot); // tells the records apart
    }
};

TEST(FilesCompaction, RecordsMoveToTheSlotsTheirIdsName) {
    Restore t;
    t.channel(0, 3, 5);
    t.channel(1, 7, 6);
    t.channel(4000, 1, 9); // a stale record behind the count
    t.counts[counts::Channels] = 2;
    ASSERT_TRUE(File_Optimization_Restore(*t.cp, t.counts));
    const auto& ch = t.cp->ChannelData;
    EXPECT_EQ(ch[2].Valid, 5);
    EXPECT_EQ(ch[2].Power, 100);
    EXPECT_EQ(ch[6].Valid, 6);
    EXPECT_EQ(ch[6].Power, 101);
    for (int s : {0, 1, 3, 4, 5, 7, 4000, 4001})
        EXPECT_EQ(ch[s].Valid, 0) << s;
    for (int s : {0, 2, 6, 3999, 4000, 4001}) // the VFOs are renumbered like the others
        EXPECT_EQ(ch[s].ID, s + 1) << s;
}

TEST(FilesCompaction, IdsThatNameNoOtherSlotAndDuplicates) {
    Restore t;
    t.channel(0, 0, 4);  // ID 0: stays where it is
    t.channel(1, -3, 5); // negative: stays too
    t.channel(2, 9, 6);  // these two name slot 8; the one nearer the start moves last
    t.channel(3, 9, 7);
    t.counts[counts::Channels] = 4;
    ASSERT_TRUE(File_Optimization_Restore(*t.cp, t.counts));
    const auto& ch = t.cp->ChannelData;
    EXPECT_EQ(ch[0].Valid, 4);
    EXPECT_EQ(ch[1].Valid, 5);
    EXPECT_EQ(ch[1].ID, 2);
    EXPECT_EQ(ch[8].Valid, 6);
    EXPECT_EQ(ch[8].Power, 102);
    EXPECT_EQ(ch[2].Valid, 0);
    EXPECT_EQ(ch[3].Valid, 0);
}

TEST(FilesCompaction, DamagedTablesAreRefused) {
    struct Case {
        const char* what;
        int32_t count;
        int16_t id;
    };
    const Case cases[] = {
        {"ID beyond the list", 1, 4003},
        {"negative count", -1, 1},
        {"count beyond the list", 4003, 1},
    };
    for (const Case& c : cases) {
        Restore t;
        t.channel(0, c.id, 1);
        t.counts[counts::Channels] = c.count;
        EXPECT_FALSE(File_Optimization_Restore(*t.cp, t.counts)) << c.what;
    }
    Restore t;
    t.cp->RxContacts[0].ID = RxContactCount + 1;
    t.counts[counts::RxContacts] = 1;
    EXPECT_FALSE(File_Optimization_Restore(*t.cp, t.counts)) << "32-bit IDs are checked too";
}

TEST(FilesCompaction, TheEightByteRecordsTravelWithTheirPartners) {
    Restore t;
    t.cp->OldList52[0].ID = 5;
    t.cp->OldList52[0].Valid = 1;
    t.cp->OldList8[0].Count = 7;
    t.cp->OldList8[0].Data = {1, 2, 3, 4, 5, 6};
    t.counts[counts::OldList52] = 1;
    ASSERT_TRUE(File_Optimization_Restore(*t.cp, t.counts));
    EXPECT_EQ(t.cp->OldList52[4].Valid, 1);
    EXPECT_EQ(t.cp->OldList8[4].Count, 7);
    EXPECT_EQ(t.cp->OldList8[4].Data[5], 6);
    EXPECT_EQ(t.cp->OldList8[0].Count, 7) << "the copy left behind is not changed";
    EXPECT_EQ(t.cp->OldList52[0].Valid, 0);
}

TEST(FilesCompaction, CountsTheRecordsInUseOfEachList) {
    auto cp = std::make_unique<Codeplug>();
    EXPECT_EQ(File_Optimization_Count(*cp), CountTable{}) << "nothing in use, all zeros";
    cp->ChannelData[4001].Valid = 1;
    cp->ChannelData[5].Valid = 2;
    cp->ChannelData[6].Valid = -1; // not in use
    cp->RxContacts[499999].Valid = 1;
    cp->OldList52[3].Valid = 1;
    cp->Tone2_Decode[0].Valid = 1;
    cp->Tone2_Decode[15].Valid = 1;
    const CountTable t = File_Optimization_Count(*cp);
    EXPECT_EQ(t[counts::Channels], 2);
    EXPECT_EQ(t[counts::RxContacts], 1);
    EXPECT_EQ(t[counts::OldList52], 1);
    EXPECT_EQ(t[counts::Tone2Decode], 2);
    for (int i = 18; i < CountTableSize; ++i)
        EXPECT_EQ(t[i], 0) << i;
}

} // namespace
} // namespace hrx
