#include "editors/lists/contactpicker.h"

#include "core/lists/fieldview.h"
#include "core/lists/lookups.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

namespace {

// A name as four 64-bit words, its first character in the highest bits, so that comparing
// the words compares the names by character code; a shorter name is padded with zeros and
// sorts before a longer one it begins.
struct NameKey {
    std::array<uint64_t, 4> words{};
    int32_t record = 0;
};
static_assert(decltype(Contacts::Name)::Size <= 16);

NameKey KeyOf(const Contacts& c, int32_t record) {
    NameKey key;
    key.record = record;
    const QStringView name = CutNullView(c.Name);
    for (int i = 0; i < name.size(); ++i)
        key.words[i / 4] |= uint64_t(name[i].unicode()) << (48 - 16 * (i % 4));
    return key;
}

} // namespace

ContactPickerModel::ContactPickerModel(const Contacts* records, int count,
                                       const ContactPick& preset, QObject* parent)
    : QAbstractTableModel(parent), records_(records), result_(preset) {
    result_.picked = false;
    for (int t = 0; t < 3; ++t)
        typeTexts_[t] = CallTypeToText(t);
    std::vector<NameKey> keys;
    keys.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const Contacts& c = records[i];
        if (c.Valid > 0 && !CutNullView(c.Name).isEmpty()) keys.push_back(KeyOf(c, i));
    }
    // Equal names keep their list order.
    std::sort(keys.begin(), keys.end(), [](const NameKey& a, const NameKey& b) {
        for (int w = 0; w < 4; ++w)
            if (a.words[w] != b.words[w]) return a.words[w] < b.words[w];
        return a.record < b.record;
    });
    const bool none = preset.offerNone;
    offered_.reserve(keys.size() + (none ? 1 : 0));
    if (none) offered_.push_back(-1);
    for (const NameKey& k : keys)
        offered_.push_back(k.record);

    for (int k = entryCount() - 1; k >= 0 && startEntry_ < 0; --k)
        if (id(k) == preset.id && typeText(k) == preset.typeText && name(k) == preset.caption)
            startEntry_ = k;
    marked_ = startEntry_;
}

int ContactPickerModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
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
    const qint64 k = qint64(row) * PickerColumns + column;
    return k < entryCount() ? int(k) : -1;
}

QString ContactPickerModel::name(int k) const {
    const int r = offered_[k];
    return r < 0 ? GetLanguageText("OTHER", 30350) : CutNullView(records_[r].Name).toString();
}

int32_t ContactPickerModel::id(int k) const {
    const int r = offered_[k];
    return r < 0 ? -1 : records_[r].Code;
}

QString ContactPickerModel::typeText(int k) const {
    const int r = offered_[k];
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
    emitCell(old);
    emitCell(marked_);
}

bool ContactPickerModel::pick(int row, int column) {
    const int k = entryAt(row, column);
    if (k < 0) return false;
    result_.caption = name(k);
    result_.id = id(k);
    result_.typeText = typeText(k);
    result_.picked = true;
    return true;
}

} // namespace hrx
