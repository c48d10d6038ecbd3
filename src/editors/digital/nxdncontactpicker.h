#pragma once
// The NXDN contact picker without widgets (Frm_Nxdn_Contact_Sel): every named, used contact
// of an NXDN contact list as one cell of a six-column grid, sorted by name, the caller's
// current contact selected. The picker keeps positions into the list, never copies of its
// records, so the 66,000 received contacts cost one pass and one sort when it opens.

#include "core/records/nxdnmdc.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace hrx {

// What the caller hands a picker: whether a no-contact entry comes first, and its current
// contact (the button's caption, call-type text and ID) to select.
struct ContactPreset {
    bool offerNone = false;
    QString caption;
    QString typeText;
    int32_t id = 0;
};
// The entry the user picked; the no-contact entry has ID -1 and no call-type text.
struct ContactPick {
    QString caption;
    QString typeText;
    int32_t id = -1;
    bool operator==(const ContactPick&) const = default;
};

class NxdnContactPicker {
public:
    static constexpr int Columns = 6;
    using Record = std::function<const PrivateContacts&(int position)>;

    // Over `count` records of a list, read through `record`.
    NxdnContactPicker(int count, Record record, const ContactPreset& preset);
    static QString title();

    int count() const { return int(entries_.size()); }
    int rows() const { return (count() + Columns - 1) / Columns; }
    // The entry of a cell; -1 past the last one.
    int entryAt(int row, int column) const;
    // A cell shows its entry's name; the selected cell the long form "name(ID)(type)".
    QString cellText(int row, int column) const;
    // The selected entry; -1 none.
    int selected() const { return selected_; }
    int selectedRow() const { return selected_ < 0 ? -1 : selected_ / Columns; }
    int selectedColumn() const { return selected_ < 0 ? -1 : selected_ % Columns; }
    void select(int row, int column);
    // A double click or Enter on the selected cell: its entry, or nothing for an empty cell.
    std::optional<ContactPick> pick() const;
    ContactPick entry(int k) const;

private:
    struct Entry {
        int position; // -1 the no-contact entry
        QString name;
    };

    Record record_;
    std::vector<Entry> entries_;
    int selected_ = -1;
};

} // namespace hrx
