/*
 * Tests how a channel's eight scan-list slots are packed, edited in a dialog and written back.
 * Loading turns the slot bytes into a work list, the editor moves lists in and out of its own
 * copy, and accept() carries that copy and a true result to the work list, which saving turns into
 * bytes again. Work entries and bytes hold positions from 0, while the dialog shows numbers from
 * 1.
 */
#include "editors/channels/channelscanlisteditor.h"

#include "scanroamfixture.h"

namespace hrx::test {
namespace {

using M = MemberEditor;

class ChannelScanListTest : public ScanRoamFixture {
protected:
    // Makes the list with this shown number both the selected and the current row, since in() goes
    // by the current row.
    static void PickCurrent(ChannelScanListEditor& ed, M::Side side, int number) {
        const int row = ed.lists().list(side).rowOf(number);
        ed.select(side, {row}, row);
    }
    static ChannelScanWork Work(std::initializer_list<int> entries) {
        ChannelScanWork w;
        for (int e : entries)
            w.entries[w.count++] = int16_t(e);
        return w;
    }
};

// The bytes pack: repeats, lists not in use, lists without a name and gaps go. A list in use
// keeps its place whatever its name, also one named like the "none" text.
TEST_F(ChannelScanListTest, LoadingPacksTheSlots) {
    Scan(3, QStringLiteral("Three"), {0});
    Scan(7, QStringLiteral("Seven"), {0});
    Scan(9, QString(), {0}); // in use without a name
    Scan(11, Text(20089), {0});
    // The second 3 is a repeat, 255 a gap, 9 has no name and 12 is not in use, so 3, 7 and 11
    // close up and five slots become 255.
    std::array<uint8_t, ChannelScanSlots> bytes{3, 3, 255, 9, 7, 12, 11, 255};
    ChannelScanWork work;
    LoadChannelScanList(cp(), work, bytes);
    EXPECT_EQ(bytes, (std::array<uint8_t, ChannelScanSlots>{3, 7, 11, 255, 255, 255, 255, 255}));
    EXPECT_EQ(ChannelScanListNames(cp(), work),
              (QStringList{QStringLiteral("Three"), QStringLiteral("Seven"), Text(20089)}));
}

TEST_F(ChannelScanListTest, DialogMovesOneListAtATimeUpToEight) {
    for (int s = 0; s < 10; ++s)
        Scan(s, QStringLiteral("S%1").arg(s), {0});
    ChannelScanWork work = Work({4, 2});
    ChannelScanListEditor ed(cp(), work, QStringLiteral("VFO A"));
    EXPECT_EQ(ed.title(), Text(31100) + QStringLiteral("---VFO A"));
    EXPECT_EQ(Numbers(ed.lists().members()), (QList<int>{5, 3}));
    EXPECT_EQ(ed.lists().available().size(), 8);
    EXPECT_EQ(ChannelScanListEditor::ItemText(ed.lists().members().items()[0]),
              QStringLiteral("005"));

    // In takes the current available list only, even with several selected.
    ed.select(M::Available, {0, 1, 2}, 1);
    // With 5 and 3 already members, the available rows begin 1, 2, 4, so current row 1 is number
    // 2.
    ed.in();
    EXPECT_EQ(Numbers(ed.lists().members()), (QList<int>{5, 3, 2}));
    while (ed.lists().members().size() < ChannelScanSlots) {
        PickCurrent(ed, M::Available, ed.lists().available().items().first().number);
        ed.in();
    }
    PickCurrent(ed, M::Available, ed.lists().available().items().first().number);
    ed.in();
    EXPECT_EQ(ed.lists().members().size(), ChannelScanSlots);
    EXPECT_TRUE(messages().isEmpty());

    // The members start 5, 3, 2; moving 3 up gives 3, 5, 2, stored as positions 2, 4, 1.
    PickCurrent(ed, M::Members, 3);
    ed.order(M::MemberUp);
    ed.accept();
    EXPECT_TRUE(work.dialogResult);
    ASSERT_EQ(work.count, ChannelScanSlots);
    EXPECT_EQ(work.entries[0], 2);
    EXPECT_EQ(work.entries[1], 4);
}

TEST_F(ChannelScanListTest, MessagesAndCancel) {
    Scan(0, QStringLiteral("S0"), {0});
    ChannelScanWork work = Work({0});
    ChannelScanListEditor ed(cp(), work, QStringLiteral("1"));
    // The only list in use is already a member, so there is nothing to take in.
    ed.in();
    ed.select(M::Members, {}, -1);
    ed.out();
    ed.order(M::MemberDown);
    EXPECT_EQ(messages(), (QStringList{Text(99130), Text(99130), Text(99131)}));

    PickCurrent(ed, M::Members, 1);
    ed.out();
    // Dropped without accept(): the work list stays, and the result is false.
    EXPECT_FALSE(work.dialogResult);
    EXPECT_EQ(work.count, 1);
    ed.accept();
    EXPECT_EQ(work.count, 0);

    // Zeros would refer to the first scan list, so saving the empty work list has to overwrite all
    // eight slots with 255.
    std::array<uint8_t, ChannelScanSlots> bytes{0, 0, 0, 0, 0, 0, 0, 0};
    SaveChannelScanList(work, bytes);
    EXPECT_EQ(bytes,
              (std::array<uint8_t, ChannelScanSlots>{255, 255, 255, 255, 255, 255, 255, 255}));
}

} // namespace
} // namespace hrx::test
