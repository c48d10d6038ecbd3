// The edit state of the optional settings dialog: row lookups and selection changes.

#include "optionitem.h"
#include "optionitems.h"

#include "core/services/language.h"

namespace hrx {

// Finds rows by text, position or value and keeps the selection of each option item. A changed
// selection is recorded first, then stored, and then its effects run. Replacing an item's rows
// clears its selection, so a row must be selected again afterwards.
OptionRows NumberedRows(const QStringList& texts) {
    OptionRows rows;
    rows.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        rows.append({texts.at(i), i});
    return rows;
}

OptionRows SwitchRows() {
    return NumberedRows({GetLanguageText("OTHER", 39006), GetLanguageText("OTHER", 39007)});
}

std::array<std::span<const OptionItem>, 5> AllOptionItemTables() {
    return {BasicOptionItems(), KeyOptionItems(), PromptOptionItems(), StartupOptionItems(),
            DisplayOptionItems()};
}

// Only the address of `data` is kept, so it must outlive the edit state.
OptionEdit::OptionEdit(const Codeplug& data, const EditorContext& context, bool defaultEdition)
    : data_(&data), context_(context), defaultEdition_(defaultEdition) {}

QString OptionEdit::selectedText(int i) const {
    const OptionItemView& v = item(i);
    return v.selected >= 0 && v.selected < v.rows.size() ? v.rows.at(v.selected).text : QString();
}

int OptionEdit::rowValue(int i, int row, int fallback) const {
    const OptionItemView& v = item(i);
    if (row < 0) row = v.selected;
    return row >= 0 && row < v.rows.size() ? v.rows.at(row).value : fallback;
}

int OptionEdit::rowOfText(int i, const QString& text) const {
    const OptionRows& r = rows(i);
    if (r.isEmpty()) return -1;
    for (int n = 0; n < r.size(); ++n)
        if (r.at(n).text == text) return n;
    // No match gives row 0, so the shown row may differ from the stored value.
    return 0;
}

int OptionEdit::rowOfIndex(int i, int n) const {
    const OptionRows& r = rows(i);
    if (r.isEmpty()) return -1;
    // Going through the text turns a repeated name into its first row: with rows A, B, A, position
    // 2 gives row 0.
    return n >= 0 && n < r.size() ? rowOfText(i, r.at(n).text) : 0;
}

int OptionEdit::rowOfValue(int i, int value) const {
    const OptionRows& r = rows(i);
    if (r.isEmpty()) return -1;
    for (int n = 0; n < r.size(); ++n)
        if (r.at(n).value == value) return n;
    return 0;
}

void OptionEdit::select(int i, int row) {
    OptionItemView& v = items_.at(size_t(i));
    if (row < -1 || row >= v.rows.size()) row = -1;
    // An unchanged row ends here, so neither store nor effects run again.
    if (row == v.selected) return;
    v.selected = row;
    if (row < 0) return;
    if (const OptionItem* it = table_.at(size_t(i))) {
        // Store goes first because effects may read the stored value, as `KeyFunctionEffects`
        // does.
        if (it->store) it->store(*this, i, row);
        if (it->effects) it->effects(*this, i, row);
    }
}

void OptionEdit::setRows(int i, OptionRows rows) {
    OptionItemView& v = items_.at(size_t(i));
    v.rows = std::move(rows);
    // After this, even the former row number counts as a change in `select`.
    v.selected = -1;
}

void OptionEdit::setEnabled(int i, bool enabled) {
    items_.at(size_t(i)).enabled = enabled;
}

void OptionEdit::setGroupEnabled(OptionGroup g, bool enabled) {
    groupEnabled_[size_t(g)] = enabled;
}

} // namespace hrx
