// The list and combo helpers on real widgets: the value column, keys, selection and current
// item survive the trip into the state and back.

#include "shell/ui/listcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class ShellListControls : public ::testing::Test {};

TEST_F(ShellListControls, ComboValueColumnAndChoice) {
    QComboBox combo;
    combo.addItem(u"VFO"_s, 0);
    combo.addItem(u"CH-5"_s, 5);
    combo.addItem(u"CH-9"_s, 9);
    ComboBoxState state = ComboStateOf(combo);
    EXPECT_EQ(state.rows, (QList<ComboItem>{{u"VFO"_s, 0}, {u"CH-5"_s, 5}, {u"CH-9"_s, 9}}));
    EXPECT_EQ(state.index, 0);

    QList<int> changed;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&](int row) { changed << row; });
    SelectComboByValue2(state, 9);
    ApplyComboState(combo, state);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(GetComboItemValue(ComboStateOf(combo), -1), 9);

    // A refill reports only the final choice.
    changed.clear();
    state.rows.removeFirst();
    SelectComboByValueOrFirst(state, {u"CH-9"_s, 9});
    ApplyComboState(combo, state);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentText(), u"CH-9"_s);
    EXPECT_EQ(changed, QList<int>{1});
}

TEST_F(ShellListControls, ListViewKeysSelectionAndCurrentItem) {
    QTreeWidget available;
    QTreeWidget members;
    available.setColumnCount(3);
    members.setColumnCount(3);
    available.setSelectionMode(QAbstractItemView::ExtendedSelection);
    ApplyListViewState(available, ListViewOf({{1, u"A"_s}, {2, u"B"_s}, {3, u"C"_s}}));
    ASSERT_EQ(available.topLevelItemCount(), 3);
    EXPECT_EQ(available.topLevelItem(1)->text(1), u"B"_s);
    EXPECT_EQ(available.topLevelItem(1)->text(2), u"0002"_s);

    available.setCurrentItem(available.topLevelItem(0));
    available.topLevelItem(2)->setSelected(true);
    ListViewState from = ListViewStateOf(available);
    ListViewState to = ListViewStateOf(members);
    EXPECT_EQ(from.current, 0);
    TransferSelectedItems(from, to, true, 10);
    ApplyListViewState(available, from);
    ApplyListViewState(members, to);

    ASSERT_EQ(available.topLevelItemCount(), 1);
    EXPECT_EQ(available.currentItem(), available.topLevelItem(0));
    EXPECT_EQ(available.currentItem()->text(0), u"2"_s);
    ASSERT_EQ(members.topLevelItemCount(), 2);
    EXPECT_EQ(members.topLevelItem(1)->text(0), u"3"_s);
    // The keys went along, so a second trip reads the same items.
    EXPECT_EQ(ListViewStateOf(members).items, to.items);
    EXPECT_EQ(to.items[1].key, u"N3"_s);
    EXPECT_EQ(to.items[1].subItems[0].key, u"C3"_s);
}

TEST_F(ShellListControls, LabelGoesLeftOfItsBox) {
    QWidget form;
    QLabel label(&form);
    QComboBox box(&form);
    box.setGeometry(200, 40, 120, 24);
    label.setGeometry(0, 44, 60, 16);
    AlignLabelToComboBox(label, box, 6);
    EXPECT_EQ(label.geometry(), QRect(134, 44, 60, 16));
}

} // namespace
} // namespace hrx
