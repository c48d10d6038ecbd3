#pragma once
// The digital contact picker without widgets: a table model of six columns over a contact
// list, offering its used, named entries sorted by name (character codes, case counted) and
// laid out row by row, with an optional first entry that stands for no contact. The model
// keeps an index vector into the list, built once when it opens, and reads the names from
// the records themselves, so a list of any size opens without being copied.
//
// The caller presets a ContactPick with its current contact (whose cell is marked), shows the
// picker and, when `picked` is set afterwards, takes the caption, call-type text and ID.

#include "core/records/ids.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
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
    int entryCount() const { return int(offered_.size()); }
    int entryAt(int row, int column) const;
    // The record index of entry k; -1 for the none entry.
    int recordOf(int k) const { return offered_[k]; }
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

private:
    void emitCell(int k);

    const Contacts* records_;
    std::vector<int32_t> offered_;
    std::array<QString, 3> typeTexts_;
    ContactPick result_;
    int marked_ = -1;
    int startEntry_ = -1;
};

} // namespace hrx
