#pragma once
// The NXDN contact picker without widgets (Frm_Nxdn_Contact_Sel): every named, used contact
// of an NXDN contact list as one cell of a six-column grid, sorted by name, the caller's
// current contact selected. The picker keeps positions into the list, never copies of its
// records, so the 66,000 received contacts cost one pass and one sort when it opens.

#include "editors/lists/contactpicker.h"

#include "core/records/nxdnmdc.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace hrx {

class NxdnContactPicker {
public:
    static constexpr int Columns = 6;
    using Record = std::function<const PrivateContacts&(int position)>;

    // Over `count` records of a list, read through `record`. The preset (the pickers' shared
    // ContactPick) says whether a no-contact entry (ID -1, no call-type text) comes first and
    // names the caller's current contact, whose cell is selected (the last one that matches).
    NxdnContactPicker(int count, Record record, const ContactPick& preset);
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
    // A double click or Enter on the selected cell: its entry (picked set), or nothing for an
    // empty cell.
    std::optional<ContactPick> pick() const;
    // Entry k's name, call-type text and ID.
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
