// A list view state written into a real widget: texts, keys, selection and the current item
// arrive, and a second state replaces the first.

#include "shell/ui/listcontrols.h"

#include <QApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

ListItem Row(const QString& key, const QString& text, const QString& id, bool selected = false) {
    return {key, text, {{id + u'C', id}}, selected};
}

TEST(ShellListControls, ListViewKeysSelectionAndCurrentItem) {
    QTreeWidget list;
    list.setColumnCount(2);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);

    ListViewState state;
    state.items = {Row(u"1M"_s, u"A"_s, u"1"_s), Row(u"2M"_s, u"B"_s, u"2"_s, true),
                   Row(u"3M"_s, u"C"_s, u"3"_s, true)};
    state.current = 0;
    ApplyListViewState(list, state);

    ASSERT_EQ(list.topLevelItemCount(), 3);
    const QTreeWidgetItem* second = list.topLevelItem(1);
    EXPECT_EQ(second->text(0), u"B"_s);
    EXPECT_EQ(second->data(0, Qt::UserRole).toString(), u"2M"_s);
    EXPECT_EQ(second->text(1), u"2"_s);
    EXPECT_EQ(second->data(1, Qt::UserRole).toString(), u"2C"_s);
    // The current item is set without selecting it: the selection is the state's alone.
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    EXPECT_FALSE(list.topLevelItem(0)->isSelected());
    EXPECT_TRUE(second->isSelected());
    EXPECT_TRUE(list.topLevelItem(2)->isSelected());

    ApplyListViewState(list, ListViewState{{Row(u"9M"_s, u"Z"_s, u"9"_s)}, -1});
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), u"Z"_s);
    EXPECT_EQ(list.currentItem(), nullptr);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

} // namespace
} // namespace hrx
