#pragma once
// The member list views of the record editors, without the widgets: a list view is its
// items, which of them are selected and which one is current (the list's selected item).
// shell/ui/listcontrols.h writes these states into the widgets.

#include <QList>
#include <QString>

namespace hrx {

struct ListSubItem {
    QString key;
    QString text;
    bool operator==(const ListSubItem&) const = default;
};

struct ListItem {
    QString key;
    QString text;
    QList<ListSubItem> subItems; // sub-item n (column n) at position n - 1
    bool selected = false;
    bool in = false; // marked for the move that is running

    bool operator==(const ListItem&) const = default;
};

struct ListViewState {
    QList<ListItem> items;
    int current = -1; // the list's selected item; -1 none

    bool operator==(const ListViewState&) const = default;
};

// Removes the current item. The item after it becomes current and selected; when it was the
// last of two or more, the first item does.
void RemoveSelectedListItem(ListViewState& list);
// Marks selected items, in list order, while there is room below `limit` beside
// `memberCount` members. Returns the 1-based position of the last marked item, 0 for none.
int MarkSelectedItemsIn(ListViewState& list, int memberCount, int limit);

} // namespace hrx
