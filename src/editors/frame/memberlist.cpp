/*
 * Keeps the current item and the selection as item numbers, not rows, so sorting and swapping need
 * not touch them. Rows are worked out on demand by searching items_, which relies on numbers being
 * positive and unique within a list. Moves between lists settle the new current item while the old
 * order is still there, then take the items out and append them to the other list.
 */
#include "editors/frame/memberlist.h"

#include <algorithm>

namespace hrx {

int MemberList::rowOf(int number) const {
    // Zero marks "no current item", so current() yields -1 for it without a search.
    if (number <= 0) return -1;
    for (int i = 0; i < size(); ++i)
        if (items_[i].number == number) return i;
    return -1;
}

QList<int> MemberList::selectedRows() const {
    QList<int> rows;
    // Walking the items instead of the set gives top-to-bottom order, since a QSet has none.
    for (int i = 0; i < size(); ++i)
        if (selected_.contains(items_[i].number)) rows << i;
    return rows;
}

void MemberList::setItems(QList<MemberItem> items) {
    items_ = std::move(items);
    current_ = 0;
    selected_.clear();
}

void MemberList::select(const QList<int>& rows, int current) {
    selected_.clear();
    for (int r : rows)
        if (r >= 0 && r < size()) selected_.insert(items_[r].number);
    current_ = current >= 0 && current < size() ? items_[current].number : 0;
}

void MemberList::remove(int number) {
    const int row = rowOf(number);
    if (row < 0) return;
    items_.removeAt(row);
    selected_.remove(number);
    if (current_ == number) current_ = 0;
}

void MemberList::makeCurrent(int row) {
    current_ = row >= 0 && row < size() ? items_[row].number : 0;
}

QList<MemberItem> MemberList::moveSelectedTo(MemberList& to, int limit) {
    QSet<int> moving;
    for (int r : selectedRows()) {
        // Counts the items already picked as well: with 48 in the target and a limit of 50, the
        // first two of three selected rows are taken.
        if (to.size() + int(moving.size()) >= limit) break;
        moving.insert(items_[r].number);
    }
    if (moving.isEmpty()) return {};

    // The replacement must be found before items_ is rebuilt, while the rows around the current
    // item still exist.
    if (moving.contains(current_)) {
        const int from = current();
        int next = 0;
        for (int i = from + 1; i < size() && next == 0; ++i)
            if (!moving.contains(items_[i].number)) next = items_[i].number;
        // Reached when nothing below stays: in 4, 7, 9 with 7 current and 7 and 9 moving, this
        // finds 4. If every item moves, next stays 0 and nothing is current.
        for (int i = 0; i < size() && next == 0; ++i)
            if (!moving.contains(items_[i].number)) next = items_[i].number;
        current_ = next;
    }

    QList<MemberItem> moved;
    QList<MemberItem> kept;
    for (const MemberItem& m : std::as_const(items_))
        (moving.contains(m.number) ? moved : kept) << m;
    items_ = kept;
    for (const MemberItem& m : std::as_const(moved)) {
        selected_.remove(m.number);
        to.append(m);
    }
    return moved;
}

std::optional<MemberItem> MemberList::moveCurrentTo(MemberList& to) {
    const int row = current();
    if (row < 0) return std::nullopt;
    // A copy, because removeAt would leave a reference into the list invalid before the append.
    const MemberItem item = items_[row];
    int next = -1;
    if (row + 1 < size())
        next = row; // the item below takes this place
    else if (size() >= 2)
        next = 0;
    // next already counts rows as they are after this removal, so makeCurrent has to come after
    // it.
    items_.removeAt(row);
    selected_.clear();
    makeCurrent(next);
    if (current_ != 0) selected_.insert(current_);
    to.append(item);
    return item;
}

void MemberList::sortByNumber() {
    // Only the order changes; current_ and selected_ still name the same items.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const MemberItem& a, const MemberItem& b) { return a.number < b.number; });
}

void MemberList::sortByName() {
    std::stable_sort(items_.begin(), items_.end(), [](const MemberItem& a, const MemberItem& b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
}

bool MemberList::moveCurrentUp() {
    const int row = current();
    if (row < 1) return false;
    items_.swapItemsAt(row, row - 1);
    return true;
}

bool MemberList::moveCurrentDown() {
    const int row = current();
    if (row < 0 || row + 1 >= size()) return false;
    items_.swapItemsAt(row, row + 1);
    return true;
}

} // namespace hrx
