// The member list procedures of the record editors: which item is current after a removal,
// and how many selected items find room among the members.

#include "shell/listhelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Channels 1..count, nothing selected.
ListViewState Channels(int count) {
    ListViewState list;
    for (int n = 1; n <= count; ++n)
        list.items << ListItem{u"N%1"_s.arg(n), QString::number(n), {}};
    return list;
}

void Select(ListViewState& list, const QList<int>& rows, int current) {
    for (int r : rows)
        list.items[r].selected = true;
    list.current = current;
}

TEST(ShellListHelpers, RemovalMakesTheNextItemCurrent) {
    struct Case {
        int count;
        int removed;
        int current;       // afterwards
        int currentNumber; // its channel, 0 for none
    };
    const Case cases[] = {
        {4, 1, 1, 3}, // the item after it
        {4, 3, 0, 1}, // the last of several: the first
        {2, 1, 0, 1}, // the last of two
        {1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        ListViewState list = Channels(c.count);
        Select(list, {c.removed}, c.removed);
        RemoveSelectedListItem(list);
        ASSERT_EQ(list.items.size(), c.count - 1);
        EXPECT_EQ(list.current, c.current) << c.count << "/" << c.removed;
        if (c.current >= 0) {
            EXPECT_EQ(list.items[c.current].text.toInt(), c.currentNumber);
            EXPECT_TRUE(list.items[c.current].selected);
        }
    }
    ListViewState nothing = Channels(3);
    RemoveSelectedListItem(nothing);
    EXPECT_EQ(nothing.items.size(), 3) << "without a current item nothing is removed";
}

TEST(ShellListHelpers, SelectedItemsAreMarkedWhileThereIsRoom) {
    struct Case {
        const char* what;
        QList<int> selected;
        int memberCount;
        QList<int> marked; // rows
        int last;          // the returned position
    };
    const Case cases[] = {
        {"room for all", {1, 3, 4}, 0, {1, 3, 4}, 5},
        {"room for two, in list order", {1, 3, 4, 6}, 8, {1, 3}, 4},
        {"no room", {1, 3}, 10, {}, 0},
        {"more members than the limit", {1}, 12, {}, 0},
        {"nothing selected", {}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        ListViewState list = Channels(8);
        Select(list, c.selected, -1);
        EXPECT_EQ(MarkSelectedItemsIn(list, c.memberCount, 10), c.last) << c.what;
        QList<int> marked;
        for (int r = 0; r < list.items.size(); ++r) {
            if (list.items[r].in) marked << r;
            EXPECT_EQ(list.items[r].selected, c.selected.contains(r)) << c.what;
        }
        EXPECT_EQ(marked, c.marked) << c.what;
    }
}

} // namespace
} // namespace hrx
