#include "listhelpers.h"

namespace hrx {

namespace {

void MakeCurrentListItem(ListViewState& list, int row) {
    list.current = row;
    if (row >= 0) list.items[row].selected = true;
}

} // namespace

void RemoveSelectedListItem(ListViewState& list) {
    const int row = list.current;
    const auto count = list.items.size();
    if (row < 0 || row >= count) return;
    // The one after it, or the first of two or more when it was the last, becomes current
    // before it goes.
    if (row + 1 < count)
        MakeCurrentListItem(list, row + 1);
    else if (count >= 2)
        MakeCurrentListItem(list, 0);
    list.items.removeAt(row);
    if (list.current == row)
        list.current = -1;
    else if (list.current > row)
        --list.current;
}

int MarkSelectedItemsIn(ListViewState& list, int memberCount, int limit) {
    const int room = limit - memberCount;
    int marked = 0;
    int last = 0;
    for (int i = 0; i < list.items.size() && marked < room; ++i) {
        if (!list.items[i].selected) continue;
        list.items[i].in = true;
        ++marked;
        last = i + 1;
    }
    return last;
}

} // namespace hrx
