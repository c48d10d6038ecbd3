#pragma once
// One list view of a member editor, without the widget: its items in the order shown, the
// current item and the selected items. The current item and the selection follow their
// items through sorts and moves; an item that leaves the list leaves both.

#include "shell/fillers.h"

#include <QList>
#include <QSet>

#include <optional>

namespace hrx {

class MemberList {
public:
    const QList<MemberItem>& items() const { return items_; }
    int size() const { return int(items_.size()); }
    bool contains(int number) const { return rowOf(number) >= 0; }
    // The position of the item with that channel number; -1 when the list has none.
    int rowOf(int number) const;

    // Position of the current item; -1 when there is none.
    int current() const { return rowOf(current_); }
    // The positions of the selected items, top to bottom.
    QList<int> selectedRows() const;
    bool hasSelection() const { return !selected_.isEmpty(); }

    // New content, nothing current or selected.
    void setItems(QList<MemberItem> items);
    // The user's choice. Positions outside the list are ignored.
    void select(const QList<int>& rows, int current);

    void append(const MemberItem& item) { items_.push_back(item); }
    void remove(int number);

    // Moves the selected items, top to bottom, to the end of `to` while `to` holds fewer than
    // `limit` items; the selected items beyond the room stay selected here. When the current
    // item moves, the next item below it that stays becomes current, else the first that
    // stays. Returns the moved items in order.
    QList<MemberItem> moveSelectedTo(MemberList& to, int limit);
    // Moves the current item to the end of `to`. Before it goes, the item below it becomes
    // current (selected alone); when it was the last of two or more, the first one does.
    std::optional<MemberItem> moveCurrentTo(MemberList& to);

    // Ascending sorts; items that compare equal keep their order.
    void sortByNumber();
    void sortByName();
    // The current item moves one place; false (nothing moves) at the top or bottom or
    // without a current item.
    bool moveCurrentUp();
    bool moveCurrentDown();

private:
    void makeCurrent(int row);

    QList<MemberItem> items_;
    int current_ = 0;    // channel number of the current item; 0 none
    QSet<int> selected_; // channel numbers
};

} // namespace hrx
