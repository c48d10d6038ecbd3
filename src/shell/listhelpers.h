#pragma once
// What the record editors do with their combo boxes and member list views, without the
// widgets: choosing and reading combo rows that carry a value column, and moving, sorting and
// numbering the items of the available and member lists. A combo is its rows and its chosen
// row; a list view is its items, which of them are selected and which one is current (the
// list's selected item). shell/ui/listcontrols.h carries these states to and from the widgets.

#include "core/records/codeplug.h"
#include "shell/fillers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace hrx {

// ---- Combo boxes ----

// A combo box with a value column. `index` is the chosen row, -1 for none.
struct ComboBoxState {
    QList<ComboItem> rows;
    int index = -1;

    QStringList texts() const;
    bool operator==(const ComboBoxState&) const = default;
};

// The pair that stands for no row.
inline ComboItem NoComboRow() {
    return {QString(), -1};
}

// The text of `row`; of row 0 when `row` is outside the list; empty for an empty list. The
// QStringList form is the same for a combo without a value column.
QString GetComboListText(const ComboBoxState& combo, int row);
QString GetComboListText(const QStringList& texts, int row);
// The text of `row` when it is inside the list, else that of `defaultRow` (empty when that
// is outside too).
QString GetComboListTextOr(int row, const ComboBoxState& combo, int defaultRow);
// The value of the chosen row; `defaultValue` when no row is chosen.
int16_t GetComboItemValue(const ComboBoxState& combo, int16_t defaultValue);
// The chosen row; NoComboRow() when none is chosen.
ComboItem GetComboTextAndValue(const ComboBoxState& combo);

// Each chooser below sets combo.index and returns it (-1 for an empty list).
// The first row with that text and value, else row 0.
int SelectComboByValue(ComboBoxState& combo, const QString& text, int value);
// The first row with that value, else row 0.
int SelectComboByValue2(ComboBoxState& combo, int value);
// The row equal to `pair`. Without one: row 0 of a one-row list; else the first row that
// differs from `pair` in both text and value, the choice staying as it was when none does.
int SelectComboByValueOrFirst(ComboBoxState& combo, const ComboItem& pair);
// For one of two combos that must not show the same record, `other` being what the second
// one shows: when `other` is set and equals `previous`, the first row that differs from it in
// both text and value; else the row equal to `previous`; else row 0 of a one-row list or the
// first row differing from `other` in both (the choice staying when none does).
int SelectComboByTextAndValue(ComboBoxState& combo, const ComboItem& previous,
                              const ComboItem& other);
// The text to show for `text`: when `excluded` is given and `text` equals it, the first row
// that differs from `text`; else the row equal to `text`. Without such a row, `fallback`, or
// the text of row 0 when that is empty. Empty for an empty list.
QString FindComboListText(const QStringList& texts, const QString& text, const QString& fallback,
                          const QString& excluded = QString());
// Chooses the row of FindComboListText(text, fallback); -1 when that is empty or not listed.
int SetComboTextIfListed(ComboBoxState& combo, const QString& text, const QString& fallback);
// The first row with that text; `defaultRow` when the list or the text is empty; 0 when the
// text is not listed.
int GetComboIndexOfText(const ComboBoxState& combo, const QString& text, int16_t defaultRow);
// The row equal to `text`, else row 0; empty for an empty list. Chooses nothing.
QString GetListedComboText(const QStringList& texts, const QString& text);
// Clears `target` and copies the rows; nothing is chosen in it.
void CopyComboItems(const ComboBoxState& source, ComboBoxState& target);

// ---- List views ----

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

    // Column 0 is the item's text, column n sub-item n; empty beyond the sub-items.
    QString columnText(int column) const;
    void setColumnText(int column, const QString& text);
    bool operator==(const ListItem&) const = default;
};

struct ListViewState {
    QList<ListItem> items;
    int current = -1; // the list's selected item; -1 none

    bool operator==(const ListViewState&) const = default;
};

// The member-list layout of record n: text n (key "N<n>"), sub-item 1 the name (key "C<n>"),
// sub-item 2 the order "0000" (key "S<n>").
ListItem ListItemOf(const MemberItem& member);
ListViewState ListViewOf(const QList<MemberItem>& members);

// A combo row per item (text: sub-item 1, value: the item's number), then
// SelectComboByValueOrFirst(previous), or SelectComboByTextAndValue(previous, other) for the
// Keep form. Returns the chosen row.
int FillComboFromListView(const ListViewState& list, ComboBoxState& combo,
                          const ComboItem& previous);
int FillComboFromListViewKeep(const ListViewState& list, ComboBoxState& combo,
                              const ComboItem& previous, const ComboItem& other);

// One stable ascending sort by the column's text, ignoring case; later additions are not
// sorted in.
void SortListViewByKey(ListViewState& list, int column);
// Numbers the items 0001, 0002, ... in `column` in their present order, swaps the numbers of
// item `item` (1-based) and the one above (below), and sorts by the column. Nothing happens
// without an item there.
void MoveListItemUp(ListViewState& list, int column, int item);
void MoveListItemDown(ListViewState& list, int column, int item);
// Removes the current item. The item after it becomes current and selected; when it was the
// last of two or more, the first item does.
void RemoveSelectedListItem(ListViewState& list);
// Marks selected items, in list order, while there is room below `limit` beside
// `memberCount` members. Returns the 1-based position of the last marked item, 0 for none.
int MarkSelectedItemsIn(ListViewState& list, int memberCount, int limit);
// Moves the current item (`several` false, no limit) or, `several` true, the selected items
// in list order while the `to` list holds fewer than `limit`, each with sub-items 1 and 2.
// Selected items beyond the room stay behind, still selected. Returns the moved items.
QList<ListItem> TransferSelectedItems(ListViewState& from, ListViewState& to, bool several,
                                      int limit);
// TransferSelectedItems from the available channels to the members; with `several`, every
// moved channel that is in use, of type 1 and with a transmit offset also goes to `extra`.
void AddSelectedToMembers(const Codeplug& cp, ListViewState& available, ListViewState& members,
                          ListViewState& extra, bool several, int limit);
// Moves the current item with its sub-items 1 to `subItemCount`.
void MoveSelectedToList(ListViewState& from, ListViewState& to, int subItemCount);
// Moves the current member back to the available list; its number leaves both extra lists.
void RemoveSelectedFromMembers(ListViewState& members, ListViewState& available,
                               ListViewState& extra1, ListViewState& extra2);

} // namespace hrx
