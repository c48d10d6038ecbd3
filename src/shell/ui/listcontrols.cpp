/*
 * Rebuilds a tree widget's rows from a list state; the current item and the selection are set
 * last, since both need items that already belong to the tree.
 */
#include "listcontrols.h"

#include <QLabel>
#include <QTreeWidget>

namespace hrx {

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
    // NoUpdate keeps the current row apart from the selection: row 2 can be current yet
    // unselected. An index outside the rows, such as -1, sets none.
    if (state.current >= 0 && state.current < items.size())
        list.setCurrentItem(items[state.current], 0, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < items.size(); ++i)
        items[i]->setSelected(state.items[i].selected);
}

QLabel* RightAlignedLabel(const QString& caption) {
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace hrx
