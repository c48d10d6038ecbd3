#include "listcontrols.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace hrx {

ComboBoxState ComboStateOf(const QComboBox& combo) {
    ComboBoxState state;
    state.rows.reserve(combo.count());
    for (int r = 0; r < combo.count(); ++r)
        state.rows << ComboItem{combo.itemText(r), combo.itemData(r).toInt()};
    state.index = combo.currentIndex();
    return state;
}

void ApplyComboState(QComboBox& combo, const ComboBoxState& state) {
    if (ComboStateOf(combo).rows != state.rows) {
        // Refilling passes through other rows: only the final choice is the user's business.
        const QSignalBlocker quiet(combo);
        combo.clear();
        for (const ComboItem& row : state.rows)
            combo.addItem(row.text, row.value);
        combo.setCurrentIndex(-1);
    }
    combo.setCurrentIndex(state.index);
}

ListViewState ListViewStateOf(const QTreeWidget& list) {
    ListViewState state;
    const int count = list.topLevelItemCount();
    state.items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* w = list.topLevelItem(i);
        ListItem item;
        item.key = w->data(0, Qt::UserRole).toString();
        item.text = w->text(0);
        for (int c = 1; c < w->columnCount(); ++c)
            item.subItems << ListSubItem{w->data(c, Qt::UserRole).toString(), w->text(c)};
        item.selected = w->isSelected();
        if (w == list.currentItem()) state.current = i;
        state.items << item;
    }
    return state;
}

void ApplyListViewState(QTreeWidget& list, const ListViewState& state) {
    list.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(state.items.size());
    for (const ListItem& item : state.items) {
        auto* w = new QTreeWidgetItem;
        w->setText(0, item.text);
        w->setData(0, Qt::UserRole, item.key);
        for (int c = 0; c < item.subItems.size(); ++c) {
            w->setText(c + 1, item.subItems[c].text);
            w->setData(c + 1, Qt::UserRole, item.subItems[c].key);
        }
        items << w;
    }
    list.addTopLevelItems(items);
    if (state.current >= 0 && state.current < items.size())
        list.setCurrentItem(items[state.current], 0, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < items.size(); ++i)
        items[i]->setSelected(state.items[i].selected);
}

void PlaceLeftOf(QWidget& control, const QWidget& reference, int gap) {
    control.move(reference.x() - control.width() - gap, control.y());
}

QLabel* RightAlignedLabel(const QString& caption) {
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace hrx
