/*
 * Offers a contact list as a sorted grid: the constructor packs the name of each used entry into a
 * sort key, finds the preset's place by counting the keys below it, and for a long list sorts just
 * the parts seen first. Names, IDs and type texts are then read through recordOf(), which sorts
 * the rest once an entry outside those parts is asked for. keys_ has no slot for the none entry,
 * so with that entry offered, entry numbers are one above key positions.
 */
#include "editors/lists/contactpicker.h"

#include "core/lists/fieldview.h"
#include "core/lists/lookups.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

namespace {

using NameKey = ContactPickerModel::NameKey;
// KeyOf() has room for four words of four characters; a longer name would write past the array.
static_assert(decltype(Contacts::Name)::Size <= 16);

NameKey KeyOf(QStringView name, int32_t record) {
    NameKey key;
    key.record = record;
    // "AB" gives 0x0041004200000000 in the first word; the fifth character starts the second word.
    for (int i = 0; i < name.size(); ++i)
        key.words[i / 4] |= uint64_t(name[i].unicode()) << (48 - 16 * (i % 4));
    return key;
}

bool KeyLess(const NameKey& a, const NameKey& b) {
    for (int w = 0; w < 4; ++w)
        if (a.words[w] != b.words[w]) return a.words[w] < b.words[w];
    // The record index breaks ties, so no two keys are equal and a partial sort puts each key
    // where the full sort would.
    return a.record < b.record;
}

// Entries put in their places when the picker opens, at the top and around the preset: more
// than a tall grid shows, so that the first scrolls stay within them.
constexpr int SettledEntries = 64 * PickerColumns;

} // namespace

ContactPickerModel::ContactPickerModel(const Contacts* records, int count,
                                       const ContactPick& preset, QObject* parent)
    : QAbstractTableModel(parent), records_(records), offerNone_(preset.offerNone),
      result_(preset) {
    result_.picked = false;
    for (int t = 0; t < 3; ++t)
        typeTexts_[t] = CallTypeToText(t);
    // The preset is looked for in the same pass over the list: the entries that match it share
    // its name, so the last of them in the order is the one of the highest record index.
    const auto matches = [&](const Contacts& c, QStringView name) {
        if (c.Code != preset.id) return false;
        const int t = c.Call_Type;
        const QString& type = t >= 0 && t <= 2 ? typeTexts_[t] : QString();
        return type == preset.typeText && name == preset.caption;
    };
    int match = -1;
    keys_.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const Contacts& c = records[i];
        if (c.Valid <= 0) continue;
        const QStringView name = CutNullView(c.Name);
        if (name.isEmpty()) continue;
        keys_.push_back(KeyOf(name, i));
        if (matches(c, name)) match = int(keys_.size()) - 1;
    }
    const int n = int(keys_.size());
    const int first = offerNone_ ? 1 : 0;
    int rank = 0;
    if (match >= 0) {
        // Copied, because sorting moves the keys. With 7 keys below it and the none entry offered,
        // the preset is entry 8: row 1, column 2.
        const NameKey key = keys_[size_t(match)];
        for (const NameKey& k : keys_)
            rank += KeyLess(k, key) ? 1 : 0;
        startEntry_ = first + rank;
    } else if (offerNone_ && preset.id == -1 && preset.typeText.isEmpty() &&
               name(0) == preset.caption) {
        startEntry_ = 0;
    }
    marked_ = startEntry_;

    // Up to 1536 entries are simply sorted; above that, at most 384 at the top and 768 around the
    // preset are.
    if (n <= 4 * SettledEntries) {
        std::sort(keys_.begin(), keys_.end(), KeyLess);
        sorted_ = true;
        return;
    }
    const int top = SettledEntries;
    // With 10000 entries and rank 5000 the second block is 4616 to 5384. Near the top it starts at
    // 384, where the first block ends, and it may be empty.
    const int from = std::max(rank - SettledEntries, top);
    const int to = std::max(std::min(rank + SettledEntries, n), from);
    settle(0, 0, top);
    settled_[0] = {0, top};
    if (from < to) {
        settle(top, from, to);
        settled_[1] = {from, to};
    }
}

void ContactPickerModel::settle(int unsettled, int from, int to) {
    const auto begin = keys_.begin();
    // The first selection moves the smaller keys before `from`, the second gathers the block's
    // keys before `to`, and only the block is then sorted. Needs from < to.
    std::nth_element(begin + unsettled, begin + from, keys_.end(), KeyLess);
    std::nth_element(begin + from, begin + (to - 1), keys_.end(), KeyLess);
    std::sort(begin + from, begin + to, KeyLess);
}

int ContactPickerModel::recordOf(int k) const {
    if (offerNone_ && k == 0) return -1;
    const int i = k - (offerNone_ ? 1 : 0);
    if (!sorted_ && !std::any_of(settled_.begin(), settled_.end(),
                                 [i](const auto& s) { return i >= s.first && i < s.second; })) {
        // The settled entries already have their final places, so this late sort leaves the shown
        // cells and the mark valid.
        std::sort(keys_.begin(), keys_.end(), KeyLess);
        sorted_ = true;
    }
    return keys_[size_t(i)].record;
}

int ContactPickerModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Rounds up for a partly filled last row: 13 entries take 3 rows.
    return (entryCount() + PickerColumns - 1) / PickerColumns;
}

int ContactPickerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : PickerColumns;
}

QVariant ContactPickerModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    const int k = entryAt(index.row(), index.column());
    if (k < 0) return QString();
    return k == marked_ ? markedText(k) : name(k);
}

int ContactPickerModel::entryAt(int row, int column) const {
    if (row < 0 || column < 0 || column >= PickerColumns) return -1;
    // Computed in 64 bits so that a large row cannot overflow; blank cells after the last entry
    // give -1.
    const qint64 k = qint64(row) * PickerColumns + column;
    return k < entryCount() ? int(k) : -1;
}

QString ContactPickerModel::name(int k) const {
    const int r = recordOf(k);
    return r < 0 ? GetLanguageText("OTHER", 30350) : CutNullView(records_[r].Name).toString();
}

int32_t ContactPickerModel::id(int k) const {
    const int r = recordOf(k);
    return r < 0 ? -1 : records_[r].Code;
}

QString ContactPickerModel::typeText(int k) const {
    const int r = recordOf(k);
    if (r < 0) return {};
    const int t = records_[r].Call_Type;
    return t >= 0 && t <= 2 ? typeTexts_[t] : QString();
}

QString ContactPickerModel::markedText(int k) const {
    return QStringLiteral("%1(%2)(%3)").arg(name(k), QString::number(id(k)), typeText(k));
}

void ContactPickerModel::emitCell(int k) {
    if (k < 0) return;
    const QModelIndex cell = index(k / PickerColumns, k % PickerColumns);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void ContactPickerModel::select(int row, int column) {
    const int old = marked_;
    marked_ = entryAt(row, column);
    if (old == marked_) return;
    // Both cells are announced after marked_ has changed, so a view that reads them again gets the
    // new texts.
    emitCell(old);
    emitCell(marked_);
}

bool ContactPickerModel::pick(int row, int column) {
    const int k = entryAt(row, column);
    // An empty cell leaves the result as it was, with the preset's values if nothing was picked
    // before.
    if (k < 0) return false;
    result_.caption = name(k);
    result_.id = id(k);
    result_.typeText = typeText(k);
    result_.picked = true;
    return true;
}

} // namespace hrx
