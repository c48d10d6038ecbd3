// The member editing every list editor shares: In up to the bound, Out of the current member,
// the order buttons, their messages and the write-back in the order shown.

#include "editors/frame/membereditor.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>

namespace hrx {
namespace {

// Builds items named after their numbers, such as CH-7, in the order given, which lets a test
// start from an unsorted list.
QList<MemberItem> Items(std::initializer_list<int> numbers) {
    QList<MemberItem> items;
    for (int n : numbers)
        items.push_back({n, QStringLiteral("CH-%1").arg(n)});
    return items;
}

// Reduces a list to its numbers in the order shown, so a comparison checks both content and order.
QList<int> Numbers(const MemberList& list) {
    QList<int> n;
    for (const MemberItem& m : list.items())
        n << m.number;
    return n;
}

class MemberEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previous_ = SetReportSink([this](const QString& t) { messages_ << t; });
    }
    void TearDown() override { SetReportSink(previous_); }

    static QString Text(int key) { return GetLanguageText("OTHER", key); }

    QStringList messages_;
    ReportSink previous_;
};

TEST_F(MemberEditorTest, InMovesTheFirstSelectedItemsThatFit) {
    // 48 members and five chosen: the first two (top to bottom) move, three stay chosen.
    QList<MemberItem> members;
    for (int n = 1; n <= 48; ++n)
        members.push_back({n, {}});
    MemberEditor ed({.limit = 50});
    ed.fill(Items({60, 61, 62, 63, 64, 65}), members);
    // These are rows, not numbers: they stand for 60, 61, 63, 64 and 65. The item 62 in row 2 is
    // left out on purpose, to show that the selection keeps its gap.
    ed.select(MemberEditor::Available, {0, 1, 3, 4, 5}, 0);
    const QList<MemberItem> moved = ed.in();
    // The bound of 50 leaves two places beside the 48 members, so in() returns the two items that
    // moved.
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(Numbers(ed.members()).mid(48), (QList<int>{60, 61}));
    EXPECT_EQ(Numbers(ed.available()), (QList<int>{62, 63, 64, 65}));
    // With 60 and 61 gone, 62 is row 0, and the three still chosen have moved up to rows 1 to 3.
    EXPECT_EQ(ed.available().selectedRows(), (QList<int>{1, 2, 3}));
    // The current item moved: the next one below that stayed is current now.
    EXPECT_EQ(ed.available().current(), 0);

    // Full: nothing moves and nothing is said.
    EXPECT_TRUE(ed.in().isEmpty());
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(MemberEditorTest, MessagesWithoutAChosenItem) {
    struct Case {
        const char* what;
        MemberRules rules;
        // A plain function pointer is enough here, because the lambdas in the table capture
        // nothing.
        void (*act)(MemberEditor&);
        int key;
    } cases[] = {
        {"in", {}, [](MemberEditor& e) { e.in(); }, 99002},
        {"out", {}, [](MemberEditor& e) { e.out(); }, 99003},
        {"up", {}, [](MemberEditor& e) { e.order(MemberEditor::MemberUp); }, 99002},
        {"down", {}, [](MemberEditor& e) { e.order(MemberEditor::MemberDown); }, 99002},
        {"one-item in",
         {.limit = 8,
          .noAvailableKey = 99130,
          .noMemberKey = 99130,
          .noOrderKey = 99131,
          .inMovesCurrentOnly = true},
         [](MemberEditor& e) { e.in(); },
         99130},
        {"one-item up",
         {.limit = 8,
          .noAvailableKey = 99130,
          .noMemberKey = 99130,
          .noOrderKey = 99131,
          .inMovesCurrentOnly = true},
         [](MemberEditor& e) { e.order(MemberEditor::MemberUp); },
         99131},
    };
    // fill() leaves nothing chosen, so each action must report exactly one message and change
    // neither list. With default rules the order buttons share key 99002 with in(); the one-item
    // rules give ordering its own key, 99131.
    for (const Case& c : cases) {
        messages_.clear();
        MemberEditor ed(c.rules);
        ed.fill(Items({1, 2}), Items({3, 4}));
        c.act(ed);
        EXPECT_EQ(messages_, QStringList{Text(c.key)}) << c.what;
        EXPECT_EQ(Numbers(ed.available()), (QList<int>{1, 2})) << c.what;
        EXPECT_EQ(Numbers(ed.members()), (QList<int>{3, 4})) << c.what;
    }
}

TEST_F(MemberEditorTest, InOfTheCurrentItemOnly) {
    MemberEditor ed({.limit = 2, .inMovesCurrentOnly = true});
    ed.fill(Items({1, 2, 3}), {});
    // Three rows are chosen but row 1 is current, so only number 2 moves.
    ed.select(MemberEditor::Available, {0, 1, 2}, 1);
    EXPECT_EQ(ed.in().size(), 1);
    EXPECT_EQ(Numbers(ed.members()), QList<int>{2});
    // Number 2 has left, so row 0 is number 1. After it moves, row 0 is number 3, which the bound
    // of 2 then keeps out.
    ed.select(MemberEditor::Available, {0}, 0);
    ed.in();
    ed.select(MemberEditor::Available, {0}, 0);
    EXPECT_TRUE(ed.in().isEmpty()); // the bound of 2
    EXPECT_EQ(Numbers(ed.members()), (QList<int>{2, 1}));
}

TEST_F(MemberEditorTest, OutMovesTheCurrentMemberToTheEndOfTheAvailableList) {
    MemberEditor ed;
    ed.fill(Items({1, 5, 9}), Items({7, 3}));
    // The last of two: the first member becomes current.
    ed.select(MemberEditor::Members, {1}, 1);
    ASSERT_TRUE(ed.out());
    // Number 3 is appended after 9 rather than put in its place; sorting is left to the separate
    // order command below.
    EXPECT_EQ(Numbers(ed.available()), (QList<int>{1, 5, 9, 3}));
    EXPECT_EQ(ed.members().current(), 0);
    // "&ID" on the available list puts it back in order.
    ed.order(MemberEditor::AvailableByNumber);
    EXPECT_EQ(Numbers(ed.available()), (QList<int>{1, 3, 5, 9}));
}

TEST_F(MemberEditorTest, OrderButtons) {
    MemberEditor ed;
    // Numbers and names sort differently on purpose. By number the order is 7, 999, 1000, where a
    // comparison as text would put 1000 first; by name it is a, b, c, which is 7, 1000, 999.
    QList<MemberItem> members{
        {1000, QStringLiteral("b")}, {999, QStringLiteral("c")}, {7, QStringLiteral("a")}};
    ed.fill({}, members);
    ed.order(MemberEditor::MembersByNumber);
    EXPECT_EQ(Numbers(ed.members()), (QList<int>{7, 999, 1000}));
    ed.order(MemberEditor::MembersByName);
    EXPECT_EQ(Numbers(ed.members()), (QList<int>{7, 1000, 999}));
    // Up keeps the moved member current, so a second click moves it again.
    ed.select(MemberEditor::Members, {2}, 2);
    ed.order(MemberEditor::MemberUp);
    ed.order(MemberEditor::MemberUp);
    EXPECT_EQ(Numbers(ed.members()), (QList<int>{999, 7, 1000}));
    // A move past either end is ignored without a message, unlike an order click with no member
    // chosen.
    ed.order(MemberEditor::MemberUp); // at the top: nothing
    ed.select(MemberEditor::Members, {2}, 2);
    ed.order(MemberEditor::MemberDown); // at the bottom: nothing
    EXPECT_EQ(Numbers(ed.members()), (QList<int>{999, 7, 1000}));
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(MemberEditorTest, FillTakesNoMoreMembersThanTheBound) {
    MemberEditor ed({.limit = 2});
    // The first two items are kept in the order given, and the third is dropped.
    ed.fill({}, Items({4, 5, 6}));
    EXPECT_EQ(Numbers(ed.members()), (QList<int>{4, 5}));
}

TEST_F(MemberEditorTest, WriteMembersInTheOrderShown) {
    MemberEditor ed;
    ed.fill({}, Items({9, 2, 40}));
    std::array<int16_t, 5> entries{};
    // Each member is stored as its number minus one, so 9, 2, 40 become 8, 1, 39. The places left
    // over get the fill value -1, and the result is the count of members written.
    EXPECT_EQ(WriteMembers(ed.members(), std::span<int16_t>(entries), int16_t(-1)), 3);
    EXPECT_EQ(entries, (std::array<int16_t, 5>{8, 1, 39, -1, -1}));
    std::array<uint8_t, 2> bytes{};
    // The span is shorter than the member list: writing stops at its end, the result is 2, and no
    // place is left for the fill value.
    EXPECT_EQ(WriteMembers(ed.members(), std::span<uint8_t>(bytes), uint8_t(255)), 2);
    EXPECT_EQ(bytes, (std::array<uint8_t, 2>{8, 1}));
    // positions() gives the same zero-based values without a target size to cut them short.
    EXPECT_EQ(ed.positions(), (QList<int>{8, 1, 39}));
}

} // namespace
} // namespace hrx
