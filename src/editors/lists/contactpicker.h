#pragma once
// The digital contact picker without widgets: a table model of six columns over a contact
// list, offering its used, named entries sorted by name (character codes, case counted) and
// laid out row by row, with an optional first entry that stands for no contact. The model
// keeps a sort key and record index per entry and reads the texts from the records
// themselves, so a list of any size opens without being copied. A large list opens with
// only the first rows and those around the preset in their final order; the first look
// elsewhere sorts the rest, so the first view never waits for the whole sort.
//
// The caller presets a ContactPick with its current contact (whose cell is marked), shows the
// picker and, when `picked` is set afterwards, takes the caption, call-type text and ID.

#include "core/records/ids.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace hrx {

// What a caller hands the picker and gets back.
struct ContactPick {
    bool offerNone = false; // offer the none entry (ID -1, no call-type text) first
    bool picked = false;    // set by a pick
    QString caption;        // the contact's name
    QString typeText;       // its call-type text
    int32_t id = 0;         // its DMR ID
};

inline constexpr int PickerColumns = 6;

class ContactPickerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Offers the entries of records[0..count): the list must outlive the model.
    ContactPickerModel(const Contacts* records, int count, const ContactPick& preset,
                       QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The offered entries, in their order; -1 outside.
    int entryCount() const { return int(keys_.size()) + (offerNone_ ? 1 : 0); }
    int entryAt(int row, int column) const;
    // The record index of entry k; -1 for the none entry.
    int recordOf(int k) const;
    QString name(int k) const;
    int32_t id(int k) const;
    QString typeText(int k) const;
    // Name(ID)(call-type text): how the marked cell reads.
    QString markedText(int k) const;

    // The cell current when the picker opens: the preset's (the last one when several match),
    // else the first cell.
    int startRow() const { return startEntry_ < 0 ? 0 : startEntry_ / PickerColumns; }
    int startColumn() const { return startEntry_ < 0 ? 0 : startEntry_ % PickerColumns; }
    // The marked entry; -1 when none.
    int marked() const { return marked_; }

    // The selection moved: the mark moves with it; an empty cell marks nothing.
    void select(int row, int column);
    // A double click or Enter on a cell: true and the result set when it holds an entry.
    bool pick(int row, int column);
    const ContactPick& result() const { return result_; }

    // A name as four 64-bit words, its first character in the highest bits, so that comparing
    // the words compares the names by character code; a shorter name is padded with zeros
    // and sorts before a longer one it begins. Equal names keep their list order.
    struct NameKey {
        std::array<uint64_t, 4> words{};
        int32_t record = 0;
    };

private:
    void emitCell(int k);
    // Puts keys_[from, to) in their final places; those before `unsettled` are in theirs.
    void settle(int unsettled, int from, int to);

    const Contacts* records_;
    bool offerNone_ = false;
    // The entries after the none entry: in their final order where `settled_` says so, or
    // everywhere once `sorted_` is set.
    mutable std::vector<NameKey> keys_;
    mutable bool sorted_ = false;
    std::array<std::pair<int, int>, 2> settled_{};
    std::array<QString, 3> typeTexts_;
    ContactPick result_;
    int marked_ = -1;
    int startEntry_ = -1;
};

} // namespace hrx
