/*
 * Offers the named NXDN contacts in a grid, sorted by name, with one cell selected. The
 * constructor builds the entries once, but ID and call type are read through record_ each time
 * entry() is called, so record_ must stay usable as long as the picker. A grid cell is turned into
 * an entry number by entryAt(), on which both display and selection rest.
 */
#include "editors/digital/nxdncontactpicker.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

NxdnContactPicker::NxdnContactPicker(int count, Record record, const ContactPick& preset)
    : record_(std::move(record)) {
    if (preset.offerNone) entries_.push_back({-1, GetLanguageText("OTHER", 30350)});
    // Sorting starts here, so the entry for no contact, marked by position -1, stays on top.
    const auto first = std::ptrdiff_t(entries_.size());
    for (int i = 0; i < count; ++i) {
        const PrivateContacts& c = record_(i);
        if (c.Valid <= 0) continue;
        QString name = c.name.text();
        if (!name.isEmpty()) entries_.push_back({i, std::move(name)});
    }
    // By character code; contacts of one name keep their list order.
    std::stable_sort(entries_.begin() + first, entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.name < b.name; });
    // Preselects the entry that agrees with the preset in name, ID and call type; if several
    // agree, the last one wins.
    for (int k = 0; k < int(entries_.size()); ++k) {
        const ContactPick e = entry(k);
        if (e.caption == preset.caption && e.id == preset.id && e.typeText == preset.typeText)
            selected_ = k;
    }
}

// Its own key: 99131 is the channel scan-list dialog's message.
QString NxdnContactPicker::title() {
    return GetLanguageText("OTHER", 2999802);
}

ContactPick NxdnContactPicker::entry(int k) const {
    const Entry& e = entries_[k];
    if (e.position < 0) return {false, false, e.name, QString(), -1};
    const PrivateContacts& c = record_(e.position);
    return {false, false, e.name, CallTypeToText(c.Attr), c.Code};
}

int NxdnContactPicker::entryAt(int row, int column) const {
    if (row < 0 || column < 0 || column >= Columns) return -1;
    // Entries run along the rows: with Columns cells to a row, row 1 starts at entry number
    // Columns. Cells behind the last entry give -1.
    const int k = row * Columns + column;
    return k < count() ? k : -1;
}

QString NxdnContactPicker::cellText(int row, int column) const {
    const int k = entryAt(row, column);
    if (k < 0) return {};
    if (k != selected_) return entries_[k].name;
    const ContactPick p = entry(k);
    return p.caption + u'(' + QString::number(p.id) + QStringLiteral(")(") + p.typeText + u')';
}

void NxdnContactPicker::select(int row, int column) {
    // Choosing an empty cell clears the selection, and pick() then returns nothing.
    selected_ = entryAt(row, column);
}

std::optional<ContactPick> NxdnContactPicker::pick() const {
    if (selected_ < 0) return std::nullopt;
    ContactPick p = entry(selected_);
    p.picked = true;
    return p;
}

} // namespace hrx
