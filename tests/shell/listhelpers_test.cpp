// The combo and list-view procedures of the record editors: which row is chosen when nothing
// matches, which item is current after a move, the member limit and the order numbers.

#include "shell/listhelpers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

ComboBoxState Combo(QList<ComboItem> rows, int index = -1) {
    return {std::move(rows), index};
}

// Channels 1..count named "CH n", nothing selected.
ListViewState Channels(int count, int first = 1) {
    QList<MemberItem> members;
    for (int n = first; n < first + count; ++n)
        members << MemberItem{n, u"CH %1"_s.arg(n)};
    return ListViewOf(members);
}

QList<int> Numbers(const ListViewState& list) {
    QList<int> numbers;
    for (const ListItem& item : list.items)
        numbers << item.text.toInt();
    return numbers;
}

void Select(ListViewState& list, const QList<int>& rows, int current) {
    for (int r : rows)
        list.items[r].selected = true;
    list.current = current;
}

const ComboBoxState ThreeZones = Combo({{u"A"_s, 1}, {u"B"_s, 2}, {u"C"_s, 3}}, 1);

TEST(ShellComboHelpers, ReadingRows) {
    EXPECT_EQ(GetComboListText(ThreeZones, 2), u"C"_s);
    EXPECT_EQ(GetComboListText(ThreeZones, 7), u"A"_s) << "outside the list: row 0";
    EXPECT_EQ(GetComboListText(ThreeZones, -1), u"A"_s);
    EXPECT_EQ(GetComboListText(ComboBoxState{}, 0), QString());
    EXPECT_EQ(GetComboListText(QStringList{u"x"_s, u"y"_s}, 5), u"x"_s);
    EXPECT_EQ(GetComboListText(QStringList{}, 0), QString());

    EXPECT_EQ(GetComboListTextOr(2, ThreeZones, 1), u"C"_s);
    EXPECT_EQ(GetComboListTextOr(3, ThreeZones, 1), u"B"_s);
    EXPECT_EQ(GetComboListTextOr(3, ThreeZones, 9), QString());

    EXPECT_EQ(GetComboItemValue(ThreeZones, 99), 2);
    EXPECT_EQ(GetComboItemValue(Combo({{u"A"_s, 1}}), 99), 99) << "no row chosen";
    EXPECT_EQ(GetComboTextAndValue(ThreeZones), (ComboItem{u"B"_s, 2}));
    EXPECT_EQ(GetComboTextAndValue(Combo({{u"A"_s, 1}})), NoComboRow());

    // Not listed gives row 0, not the default; only an empty text or list gives the default.
    EXPECT_EQ(GetComboIndexOfText(ThreeZones, u"C"_s, 5), 2);
    EXPECT_EQ(GetComboIndexOfText(ThreeZones, u"Z"_s, 5), 0);
    EXPECT_EQ(GetComboIndexOfText(ThreeZones, QString(), 5), 5);
    EXPECT_EQ(GetComboIndexOfText(ComboBoxState{}, u"A"_s, 5), 5);

    EXPECT_EQ(GetListedComboText({u"x"_s, u"y"_s}, u"y"_s), u"y"_s);
    EXPECT_EQ(GetListedComboText({u"x"_s, u"y"_s}, u"z"_s), u"x"_s);
    EXPECT_EQ(GetListedComboText({}, u"z"_s), QString());
}

TEST(ShellComboHelpers, ChoosingByValue) {
    struct Case {
        const char* what;
        ComboBoxState combo;
        ComboItem pair;
        int byValue;  // SelectComboByValue(text, value)
        int byValue2; // SelectComboByValue2(value)
        int orFirst;  // SelectComboByValueOrFirst(pair)
    };
    const ComboBoxState repeated = Combo({{u"A"_s, 1}, {u"A"_s, 2}, {u"B"_s, 2}}, 0);
    const Case cases[] = {
        {"exact", ThreeZones, {u"C"_s, 3}, 2, 2, 2},
        {"text of one, value of another", repeated, {u"B"_s, 1}, 0, 0, 1},
        {"value only", ThreeZones, {u"Z"_s, 3}, 0, 2, 0},
        {"unlisted", ThreeZones, {u"Z"_s, 9}, 0, 0, 0},
        {"one row", Combo({{u"A"_s, 1}}), {u"Z"_s, 9}, 0, 0, 0},
        {"empty", ComboBoxState{}, {u"A"_s, 1}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        ComboBoxState a = c.combo, b = c.combo, d = c.combo;
        EXPECT_EQ(SelectComboByValue(a, c.pair.text, c.pair.value), c.byValue) << c.what;
        EXPECT_EQ(a.index, c.byValue) << c.what;
        EXPECT_EQ(SelectComboByValue2(b, c.pair.value), c.byValue2) << c.what;
        EXPECT_EQ(SelectComboByValueOrFirst(d, c.pair), c.orFirst) << c.what;
        EXPECT_EQ(d.index, c.orFirst) << c.what;
    }

    // No row differs in both text and value from the pair: the choice stays.
    ComboBoxState same = Combo({{u"A"_s, 2}, {u"B"_s, 1}}, 1);
    EXPECT_EQ(SelectComboByValueOrFirst(same, {u"A"_s, 1}), 1);
}

TEST(ShellComboHelpers, TwoCombosNeverShowTheSameRecord) {
    struct Case {
        const char* what;
        ComboBoxState combo;
        ComboItem previous;
        ComboItem other;
        int expected;
    };
    const ComboBoxState partly = Combo({{u"A"_s, 2}, {u"B"_s, 1}, {u"C"_s, 3}}, 0);
    const Case cases[] = {
        {"previous equals other: the first row unlike it", ThreeZones, {u"A"_s, 1}, {u"A"_s, 1}, 1},
        {"unlike means in text and value", partly, {u"A"_s, 1}, {u"A"_s, 1}, 2},
        {"previous kept", ThreeZones, {u"C"_s, 3}, {u"A"_s, 1}, 2},
        {"other unset: previous kept even when equal",
         Combo({{u"A"_s, -1}, {u"B"_s, 2}}),
         {u"A"_s, -1},
         {u"A"_s, -1},
         0},
        {"previous gone: first row unlike the other", ThreeZones, {u"Z"_s, 9}, {u"A"_s, 1}, 1},
        {"one row is taken whatever the other shows",
         Combo({{u"A"_s, 1}}),
         {u"Z"_s, 9},
         {u"A"_s, 1},
         0},
        {"empty", ComboBoxState{}, {u"A"_s, 1}, NoComboRow(), -1},
    };
    for (const Case& c : cases) {
        ComboBoxState combo = c.combo;
        EXPECT_EQ(SelectComboByTextAndValue(combo, c.previous, c.other), c.expected) << c.what;
        EXPECT_EQ(combo.index, c.expected) << c.what;
    }
}

TEST(ShellComboHelpers, TextShownForAWantedText) {
    const QStringList texts{u"Off"_s, u"Zone 1"_s, u"Zone 2"_s};
    EXPECT_EQ(FindComboListText(texts, u"Zone 2"_s, u"Off"_s), u"Zone 2"_s);
    EXPECT_EQ(FindComboListText(texts, u"Gone"_s, u"Zone 1"_s), u"Zone 1"_s);
    EXPECT_EQ(FindComboListText(texts, u"Gone"_s, QString()), u"Off"_s);
    // The excluded text is never the answer when it is the wanted one.
    EXPECT_EQ(FindComboListText(texts, u"Off"_s, QString(), u"Off"_s), u"Zone 1"_s);
    EXPECT_EQ(FindComboListText(texts, u"Zone 2"_s, QString(), u"Off"_s), u"Zone 2"_s);
    EXPECT_EQ(FindComboListText({}, u"Off"_s, u"Off"_s), QString());

    ComboBoxState combo = Combo({{u"Off"_s, 0}, {u"Zone 1"_s, 1}}, 0);
    EXPECT_EQ(SetComboTextIfListed(combo, u"Zone 1"_s, QString()), 1);
    EXPECT_EQ(SetComboTextIfListed(combo, u"Gone"_s, u"Elsewhere"_s), -1)
        << "a fall-back that is not listed chooses no row";
    EXPECT_EQ(combo.index, -1);
    ComboBoxState none;
    EXPECT_EQ(SetComboTextIfListed(none, u"Off"_s, u"Off"_s), -1);
}

TEST(ShellComboHelpers, FilledFromAMemberList) {
    const ListViewState members = ListViewOf({{4, u"Four"_s}, {9, u"Nine"_s}});
    ComboBoxState combo = Combo({{u"old"_s, 1}}, 0);
    EXPECT_EQ(FillComboFromListView(members, combo, {u"Nine"_s, 9}), 1);
    EXPECT_EQ(combo.rows, (QList<ComboItem>{{u"Four"_s, 4}, {u"Nine"_s, 9}}));
    EXPECT_EQ(FillComboFromListViewKeep(members, combo, {u"Nine"_s, 9}, {u"Nine"_s, 9}), 0);
    EXPECT_EQ(FillComboFromListView(ListViewState{}, combo, {u"Nine"_s, 9}), -1);
    EXPECT_TRUE(combo.rows.isEmpty());

    ComboBoxState copy = Combo({{u"x"_s, 7}}, 0);
    CopyComboItems(ThreeZones, copy);
    EXPECT_EQ(copy, Combo(ThreeZones.rows, -1));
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

TEST(ShellListHelpers, SeveralItemsMoveOnlyWhileTheMembersHaveRoom) {
    ListViewState members = Channels(248, 1001);
    ListViewState available = Channels(8);
    Select(available, {1, 3, 4, 6, 7}, 3);

    const QList<ListItem> moved = TransferSelectedItems(available, members, true, 250);
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(members.items.size(), 250);
    EXPECT_EQ(Numbers(members).mid(248), (QList<int>{2, 4}));
    EXPECT_EQ(Numbers(available), (QList<int>{1, 3, 5, 6, 7, 8}));
    // The current item moved: the first unmarked one after it is current; the three selected
    // items that found no room stay selected.
    ASSERT_GE(available.current, 0);
    EXPECT_EQ(available.items[available.current].text, u"5"_s);
    QList<int> selected;
    for (const ListItem& item : available.items) {
        EXPECT_FALSE(item.in);
        if (item.selected) selected << item.text.toInt();
    }
    EXPECT_EQ(selected, (QList<int>{5, 7, 8}));
    EXPECT_FALSE(members.items.last().selected) << "moved items arrive unselected";

    // A full member list takes nothing.
    EXPECT_TRUE(TransferSelectedItems(available, members, true, 250).isEmpty());
    EXPECT_EQ(available.items.size(), 6);
    EXPECT_EQ(MarkSelectedItemsIn(available, 250, 250), 0);
}

TEST(ShellListHelpers, CurrentItemChoiceDuringASeveralMove) {
    struct Case {
        const char* what;
        QList<int> selected;
        int current;
        int currentNumber; // afterwards; 0 none
    };
    const Case cases[] = {
        {"current stays when not moved", {0, 1}, 3, 4},
        {"first unmoved after it", {1, 2}, 1, 4},
        {"else the first unmoved from the top", {2, 3}, 3, 1},
        {"every item moves", {0, 1, 2, 3}, 2, 0},
    };
    for (const Case& c : cases) {
        ListViewState from = Channels(4);
        ListViewState to;
        Select(from, c.selected, c.current);
        TransferSelectedItems(from, to, true, 100);
        EXPECT_EQ(to.items.size(), c.selected.size()) << c.what;
        const int number = from.current >= 0 ? from.items[from.current].text.toInt() : 0;
        EXPECT_EQ(number, c.currentNumber) << c.what;
    }
}

TEST(ShellListHelpers, SingleMovesTakeTheCurrentItemAndItsColumns) {
    ListViewState from = Channels(3);
    from.items[1].subItems << ListSubItem{u"X2"_s, u"extra"_s};
    Select(from, {1}, 1);
    ListViewState to;
    // No limit applies to a single move.
    TransferSelectedItems(from, to, false, 0);
    ASSERT_EQ(to.items.size(), 1);
    EXPECT_EQ(to.items[0].key, u"N2"_s);
    EXPECT_EQ(to.items[0].subItems,
              (QList<ListSubItem>{{u"C2"_s, u"CH 2"_s}, {u"S2"_s, u"0002"_s}}));
    EXPECT_EQ(from.items[from.current].text, u"3"_s);

    ListViewState back;
    to.current = 0;
    MoveSelectedToList(to, back, 1);
    ASSERT_EQ(back.items.size(), 1);
    EXPECT_EQ(back.items[0].subItems, (QList<ListSubItem>{{u"C2"_s, u"CH 2"_s}}));
    EXPECT_TRUE(to.items.isEmpty());
    EXPECT_EQ(to.current, -1);
}

TEST(ShellListHelpers, OrderNumbersMoveOneItem) {
    constexpr int Order = 2;
    ListViewState list = Channels(5);
    list.current = 2;
    MoveListItemUp(list, Order, 3);
    EXPECT_EQ(Numbers(list), (QList<int>{1, 3, 2, 4, 5}));
    QStringList order;
    for (const ListItem& item : list.items)
        order << item.columnText(Order);
    EXPECT_EQ(order, (QStringList{u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s, u"0005"_s}));
    EXPECT_EQ(list.current, 1) << "the current item follows its item";

    // The numbers are written in the present order, so a list sorted otherwise moves as shown.
    SortListViewByKey(list, 1);
    MoveListItemDown(list, Order, 1);
    EXPECT_EQ(Numbers(list), (QList<int>{2, 1, 3, 4, 5}));
    MoveListItemUp(list, Order, 1); // nothing above the first
    EXPECT_EQ(Numbers(list), (QList<int>{2, 1, 3, 4, 5}));
}

TEST(ShellListHelpers, SortIsByColumnTextIgnoringCase) {
    ListViewState list = ListViewOf({{3, u"beta"_s}, {10, u"Alpha"_s}, {2, u"alpha"_s}});
    list.current = 0;
    SortListViewByKey(list, 1);
    EXPECT_EQ(Numbers(list), (QList<int>{10, 2, 3})) << "equal texts keep their order";
    EXPECT_EQ(list.current, 2);
    SortListViewByKey(list, 0);
    EXPECT_EQ(Numbers(list), (QList<int>{10, 2, 3})) << "item texts sort as text";
    SortListViewByKey(list, 2);
    EXPECT_EQ(Numbers(list), (QList<int>{2, 3, 10}));
}

TEST(ShellListHelpers, MemberMovesKeepTheExtraListsInStep) {
    auto cp = std::make_unique<Codeplug>();
    const auto channel = [&](int n, int16_t valid, int16_t type, int16_t dup) {
        ChannelData& ch = cp->ChannelData[n - 1];
        ch.Valid = valid;
        ch.Type = type;
        ch.Dup = dup;
    };
    channel(1, 1, 1, 1); // qualifies
    channel(2, 1, 1, 0); // no offset
    channel(3, 1, 0, 2); // other type
    channel(4, 0, 1, 1); // not in use
    channel(5, 1, 1, 2); // qualifies

    ListViewState available = Channels(5);
    ListViewState members;
    ListViewState extra;
    Select(available, {0, 1, 2, 3, 4}, 0);
    AddSelectedToMembers(*cp, available, members, extra, true, 250);
    EXPECT_EQ(Numbers(members), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Numbers(extra), (QList<int>{1, 5}));

    // A single add puts nothing into the extra list.
    ListViewState single = Channels(1);
    single.current = 0;
    ListViewState singleExtra;
    AddSelectedToMembers(*cp, single, members, singleExtra, false, 250);
    EXPECT_TRUE(singleExtra.items.isEmpty());

    ListViewState extra2 = Channels(2, 4); // 4, 5
    members.current = 4;                   // channel 5
    RemoveSelectedFromMembers(members, available, extra, extra2);
    EXPECT_EQ(Numbers(available), (QList<int>{5}));
    EXPECT_EQ(Numbers(members), (QList<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(Numbers(extra), (QList<int>{1}));
    EXPECT_EQ(Numbers(extra2), (QList<int>{4}));
}

} // namespace
} // namespace hrx
