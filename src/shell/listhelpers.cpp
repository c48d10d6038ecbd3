#include "listhelpers.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

bool Inside(int row, qsizetype count) {
    return row >= 0 && row < count;
}

// The first row for which `test` holds; -1 when none does.
template <typename Test> int FirstRow(const ComboBoxState& combo, Test test) {
    for (int r = 0; r < combo.rows.size(); ++r)
        if (test(combo.rows[r])) return r;
    return -1;
}

int Choose(ComboBoxState& combo, int row) {
    combo.index = row;
    return row;
}

bool DiffersInBoth(const ComboItem& a, const ComboItem& b) {
    return a.text != b.text && a.value != b.value;
}

// What a moved item takes along: key, text and sub-items 1 to `subItems`.
ListItem MovedCopy(const ListItem& item, int subItems) {
    ListItem copy;
    copy.key = item.key;
    copy.text = item.text;
    copy.subItems = item.subItems.mid(0, subItems);
    return copy;
}

// Removes item `row`, keeping `current` on its item.
void RemoveAt(ListViewState& list, int row) {
    list.items.removeAt(row);
    if (list.current == row)
        list.current = -1;
    else if (list.current > row)
        --list.current;
}

void MakeCurrent(ListViewState& list, int row) {
    list.current = row;
    if (row >= 0) list.items[row].selected = true;
}

// The current item leaves the list: the one after it, or the first of two or more when it
// was the last, becomes current first.
void RemoveCurrent(ListViewState& list) {
    const int row = list.current;
    const auto count = list.items.size();
    if (row + 1 < count)
        MakeCurrent(list, row + 1);
    else if (count >= 2)
        MakeCurrent(list, 0);
    RemoveAt(list, row);
}

// Reorders the items as `order` gives, the current one following its item.
void Reorder(ListViewState& list, const std::vector<int>& order) {
    QList<ListItem> items;
    items.reserve(list.items.size());
    int current = -1;
    for (int i = 0; i < int(order.size()); ++i) {
        items << list.items[order[i]];
        if (order[i] == list.current) current = i;
    }
    list.items = std::move(items);
    list.current = current;
}

void MoveListItem(ListViewState& list, int column, int item, int other) {
    const auto count = list.items.size();
    if (!Inside(item - 1, count) || !Inside(other - 1, count)) return;
    for (int i = 0; i < count; ++i)
        list.items[i].setColumnText(column, u"%1"_s.arg(i + 1, 4, 10, QChar(u'0')));
    const QString mine = list.items[item - 1].columnText(column);
    list.items[item - 1].setColumnText(column, list.items[other - 1].columnText(column));
    list.items[other - 1].setColumnText(column, mine);
    SortListViewByKey(list, column);
}

// The record number an item's text names; 0 for none.
int NumberOf(const ListItem& item) {
    bool ok = false;
    const int n = item.text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void RemoveNumber(ListViewState& list, int number) {
    if (number <= 0) return;
    for (int i = 0; i < list.items.size(); ++i) {
        if (NumberOf(list.items[i]) == number) {
            RemoveAt(list, i);
            return;
        }
    }
}

} // namespace

// ---- Combo boxes ----

QStringList ComboBoxState::texts() const {
    QStringList list;
    list.reserve(rows.size());
    for (const ComboItem& row : rows)
        list << row.text;
    return list;
}

QString GetComboListText(const QStringList& texts, int row) {
    if (texts.isEmpty()) return {};
    return Inside(row, texts.size()) ? texts[row] : texts.first();
}

QString GetComboListText(const ComboBoxState& combo, int row) {
    if (combo.rows.isEmpty()) return {};
    return Inside(row, combo.rows.size()) ? combo.rows[row].text : combo.rows.first().text;
}

QString GetComboListTextOr(int row, const ComboBoxState& combo, int defaultRow) {
    if (Inside(row, combo.rows.size())) return combo.rows[row].text;
    return Inside(defaultRow, combo.rows.size()) ? combo.rows[defaultRow].text : QString();
}

int16_t GetComboItemValue(const ComboBoxState& combo, int16_t defaultValue) {
    return Inside(combo.index, combo.rows.size()) ? int16_t(combo.rows[combo.index].value)
                                                  : defaultValue;
}

ComboItem GetComboTextAndValue(const ComboBoxState& combo) {
    return Inside(combo.index, combo.rows.size()) ? combo.rows[combo.index] : NoComboRow();
}

int SelectComboByValue(ComboBoxState& combo, const QString& text, int value) {
    if (combo.rows.isEmpty()) return Choose(combo, -1);
    const int row =
        FirstRow(combo, [&](const ComboItem& r) { return r.text == text && r.value == value; });
    return Choose(combo, std::max(row, 0));
}

int SelectComboByValue2(ComboBoxState& combo, int value) {
    if (combo.rows.isEmpty()) return Choose(combo, -1);
    const int row = FirstRow(combo, [&](const ComboItem& r) { return r.value == value; });
    return Choose(combo, std::max(row, 0));
}

int SelectComboByValueOrFirst(ComboBoxState& combo, const ComboItem& pair) {
    if (combo.rows.isEmpty()) return Choose(combo, -1);
    if (const int row = combo.rows.indexOf(pair); row >= 0) return Choose(combo, row);
    if (combo.rows.size() == 1) return Choose(combo, 0);
    const int row = FirstRow(combo, [&](const ComboItem& r) { return DiffersInBoth(r, pair); });
    return row >= 0 ? Choose(combo, row) : combo.index;
}

int SelectComboByTextAndValue(ComboBoxState& combo, const ComboItem& previous,
                              const ComboItem& other) {
    if (combo.rows.isEmpty()) return Choose(combo, -1);
    const auto differsFromOther = [&](const ComboItem& r) { return DiffersInBoth(r, other); };
    const bool otherSet = !other.text.isEmpty() && other.value != -1;
    if (otherSet && other == previous) {
        if (const int row = FirstRow(combo, differsFromOther); row >= 0) return Choose(combo, row);
    }
    if (const int row = combo.rows.indexOf(previous); row >= 0) return Choose(combo, row);
    if (combo.rows.size() == 1) return Choose(combo, 0);
    const int row = FirstRow(combo, differsFromOther);
    return row >= 0 ? Choose(combo, row) : combo.index;
}

QString FindComboListText(const QStringList& texts, const QString& text, const QString& fallback,
                          const QString& excluded) {
    if (texts.isEmpty()) return {};
    const bool avoid = !excluded.isEmpty() && text == excluded;
    for (const QString& row : texts)
        if (avoid ? row != text : row == text) return row;
    return fallback.isEmpty() ? texts.first() : fallback;
}

int SetComboTextIfListed(ComboBoxState& combo, const QString& text, const QString& fallback) {
    const QString shown = FindComboListText(combo.texts(), text, fallback);
    if (shown.isEmpty()) return Choose(combo, -1);
    return Choose(combo, FirstRow(combo, [&](const ComboItem& r) { return r.text == shown; }));
}

int GetComboIndexOfText(const ComboBoxState& combo, const QString& text, int16_t defaultRow) {
    if (combo.rows.isEmpty() || text.isEmpty()) return defaultRow;
    return std::max(FirstRow(combo, [&](const ComboItem& r) { return r.text == text; }), 0);
}

QString GetListedComboText(const QStringList& texts, const QString& text) {
    if (texts.isEmpty()) return {};
    return texts.contains(text) ? text : texts.first();
}

void CopyComboItems(const ComboBoxState& source, ComboBoxState& target) {
    target.rows = source.rows;
    target.index = -1;
}

// ---- List views ----

QString ListItem::columnText(int column) const {
    if (column == 0) return text;
    return Inside(column - 1, subItems.size()) ? subItems[column - 1].text : QString();
}

void ListItem::setColumnText(int column, const QString& value) {
    if (column == 0) {
        text = value;
        return;
    }
    if (column < 0) return;
    while (subItems.size() < column)
        subItems.push_back({});
    subItems[column - 1].text = value;
}

ListItem ListItemOf(const MemberItem& member) {
    ListItem item;
    item.key = member.key();
    item.text = member.text();
    item.subItems = {{member.nameKey(), member.name}, {member.orderKey(), member.order()}};
    return item;
}

ListViewState ListViewOf(const QList<MemberItem>& members) {
    ListViewState list;
    list.items.reserve(members.size());
    for (const MemberItem& m : members)
        list.items << ListItemOf(m);
    return list;
}

int FillComboFromListView(const ListViewState& list, ComboBoxState& combo,
                          const ComboItem& previous) {
    combo = {};
    for (const ListItem& item : list.items)
        combo.rows << ComboItem{item.columnText(1), NumberOf(item)};
    return SelectComboByValueOrFirst(combo, previous);
}

int FillComboFromListViewKeep(const ListViewState& list, ComboBoxState& combo,
                              const ComboItem& previous, const ComboItem& other) {
    combo = {};
    for (const ListItem& item : list.items)
        combo.rows << ComboItem{item.columnText(1), NumberOf(item)};
    return SelectComboByTextAndValue(combo, previous, other);
}

void SortListViewByKey(ListViewState& list, int column) {
    std::vector<int> order(list.items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return QString::compare(list.items[a].columnText(column), list.items[b].columnText(column),
                                Qt::CaseInsensitive) < 0;
    });
    Reorder(list, order);
}

void MoveListItemUp(ListViewState& list, int column, int item) {
    MoveListItem(list, column, item, item - 1);
}

void MoveListItemDown(ListViewState& list, int column, int item) {
    MoveListItem(list, column, item, item + 1);
}

void RemoveSelectedListItem(ListViewState& list) {
    if (Inside(list.current, list.items.size())) RemoveCurrent(list);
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

QList<ListItem> TransferSelectedItems(ListViewState& from, ListViewState& to, bool several,
                                      int limit) {
    QList<ListItem> moved;
    if (!several) {
        if (!Inside(from.current, from.items.size())) return moved;
        moved << MovedCopy(from.items[from.current], 2);
        to.items << moved.last();
        RemoveCurrent(from);
        return moved;
    }

    if (MarkSelectedItemsIn(from, int(to.items.size()), limit) == 0) return moved;
    const int current = from.current;
    if (Inside(current, from.items.size()) && from.items[current].in) {
        int next = -1;
        for (int i = current + 1; i < from.items.size() && next < 0; ++i)
            if (!from.items[i].in) next = i;
        for (int i = 0; i < from.items.size() && next < 0; ++i)
            if (!from.items[i].in) next = i;
        if (next >= 0) MakeCurrent(from, next);
    }
    for (int i = 0; i < from.items.size();) {
        if (!from.items[i].in) {
            ++i;
            continue;
        }
        moved << MovedCopy(from.items[i], 2);
        to.items << moved.last();
        RemoveAt(from, i);
    }
    return moved;
}

void AddSelectedToMembers(const Codeplug& cp, ListViewState& available, ListViewState& members,
                          ListViewState& extra, bool several, int limit) {
    const QList<ListItem> moved = TransferSelectedItems(available, members, several, limit);
    if (!several) return;
    for (const ListItem& item : moved) {
        const int n = NumberOf(item);
        if (n < 1 || n > cp.ChannelData.size()) continue;
        const ChannelData& ch = cp.ChannelData[n - 1];
        if (ch.Valid > 0 && ch.Type == 1 && ch.Dup != 0) extra.items << item;
    }
}

void MoveSelectedToList(ListViewState& from, ListViewState& to, int subItemCount) {
    if (!Inside(from.current, from.items.size())) return;
    to.items << MovedCopy(from.items[from.current], std::max(subItemCount, 0));
    RemoveCurrent(from);
}

void RemoveSelectedFromMembers(ListViewState& members, ListViewState& available,
                               ListViewState& extra1, ListViewState& extra2) {
    if (!Inside(members.current, members.items.size())) return;
    const ListItem member = members.items[members.current];
    available.items << MovedCopy(member, 2);
    RemoveCurrent(members);
    RemoveNumber(extra1, NumberOf(member));
    RemoveNumber(extra2, NumberOf(member));
}

} // namespace hrx
