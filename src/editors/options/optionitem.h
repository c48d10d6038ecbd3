#pragma once
// One numbered item of the optional settings dialog, and the edit state its rules work on.
//
// Every drop-down item (0-202) is one `OptionItem` row of a table (optionitems.h). The engine
// (optionengine.h) fills every item once, shows them in a fixed order and, whenever an item's
// selection changes (the user, a show rule or another item's rule changed it), runs its
// `store` and then its `effects`. Rules are plain functions over `OptionEdit`: no widgets.
//
// How the rules split:
// - fill:    the item's rows, built once when the dialog opens.
// - show:    the row that represents the stored value (-1: none, e.g. an empty list). It may
//            rebuild the item's own rows first (setRows) when they depend on another item.
// - store:   writes the selected row into the item's own field(s) of the edit copies, nothing
//            else. The engine relies on this: while the dialog opens it undoes what stores
//            write, so that a stored value no row represents is kept until the user changes
//            that item (opening and OK never rewrite the codeplug).
// - effects: what the choice does to other items: select a row of another item (which runs
//            that item's rules in turn), rebuild its rows, enable or disable it or a group,
//            set the quick-help text. Skip an effect while `loading()` where the item's rules
//            say so.
//
// A row carries a value (the list's second column); plain lists number their rows 0, 1, ...
// so that the value of a row is its position. Items that store something else (offset entry,
// start-up channel member) set the values themselves.
//
// Example, an item with a value column and an enable rule on other items:
//
//   OptionItem{.number = 117, .tab = 8, .captionKey = 39137,
//              .helpTopic = "DefaultStartupChannel",
//              .fill = [](const OptionEdit&) { return SwitchRows(); },
//              .show = ShowValue(&Optional_Ex::StartChUse),
//              .store = StoreValue(&Optional_Ex::StartChUse),
//              .effects = [](OptionEdit& e, int, int) {
//                  for (int i = 118; i <= 121; ++i) e.setEnabled(i, e.ex.StartChUse != 0);
//              }}
//
// optionrules.h holds the common mapping rules (direct, plus one, value column, bit).
//
// (tests/editors/options/optionitem_test.cpp runs this and a value-column row.)

#include "core/records/codeplug.h"
#include "editors/frame/editorcontext.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace hrx {

inline constexpr int OptionItemCount = 203;
inline constexpr int OptionTabCount = 18;
// `OptionItem::tab` of the items that stand on no page (never visible).
inline constexpr int OptionNoTab = -1;

// One row of an item's list: the text shown and the value of the second column.
struct OptionRow {
    QString text;
    int value = 0;

    bool operator==(const OptionRow&) const = default;
};
using OptionRows = QList<OptionRow>;

// Rows numbered by position: value = row number.
OptionRows NumberedRows(const QStringList& texts);
// The switch pair: key 39006, key 39007 (values 0, 1).
OptionRows SwitchRows();

// The frames that group some items; the engine enables and shows a whole group.
enum class OptionGroup : uint8_t {
    None,
    Bluetooth, // the Bluetooth frame on tab 1: shown only with extended-function flag 6
    Fm,        // the FM receiver frame on tab 3
    Am,        // the AM receiver frame on tab 3
};
inline constexpr int OptionGroupCount = 4;

class OptionEdit;

struct OptionItem {
    int number = 0;
    int tab = OptionNoTab; // page 0-17; OptionNoTab: on no page, never visible
    int captionKey = 0;    // language key (section OTHER) of the caption
    const char* helpTopic = "";
    OptionGroup group = OptionGroup::None;

    // Visibility: shown only while extended-function flag `flag` is set (0: no flag), or,
    // with `whenFlagClear`, only while it is clear. `hidden` items are never shown but keep
    // their rules.
    int flag = 0;
    bool whenFlagClear = false;
    bool hidden = false;

    // Every rule gets the item's own number, so that shared rules need not repeat it.
    std::function<OptionRows(const OptionEdit&)> fill{};
    std::function<int(OptionEdit&, int item)> show{};              // null: shows nothing
    std::function<void(OptionEdit&, int item, int row)> store{};   // null: stores nothing
    std::function<void(OptionEdit&, int item, int row)> effects{}; // null: none
};

// The shown state of one item.
struct OptionItemView {
    OptionRows rows;
    int selected = -1; // -1: no row selected
    bool enabled = true;
    bool visible = true;
};

// The state the rules work on: the edit copies, the data the lists are built from, the
// program's flags, and the shown state of every item.
class OptionEdit {
public:
    OptionEdit(const Codeplug& data, const EditorContext& context, bool defaultEdition);

    // The edit copies (the program's EditOption, EditOptionalEx, EditToneTip) and the APRS
    // fixed-position choice that item 184 sets with `SateLocalKind`.
    option opt{};
    Optional_Ex ex{};
    ToneTip tones{};
    int16_t aprsFixPosition = 0;

    // Read only: zones, channels, FM channels, AM zones, roaming zones, offsets.
    const Codeplug& data() const { return *data_; }
    const EditorContext& context() const { return context_; }
    bool nxdn() const { return context_.nxdn; }
    bool extendedFlag(int k) const { return context_.extendedFlag(k); }
    bool defaultEdition() const { return defaultEdition_; }
    // True while the dialog shows the stored values (from the first fill to the last show).
    bool loading() const { return loading_; }

    // Items.
    const OptionItemView& item(int i) const { return items_.at(size_t(i)); }
    const OptionRows& rows(int i) const { return item(i).rows; }
    int rowCount(int i) const { return int(rows(i).size()); }
    int selected(int i) const { return item(i).selected; }
    // The selected row's text; empty with no selection.
    QString selectedText(int i) const;
    // The value of `row` (of the selected row with -1); `fallback` when there is no such row.
    int rowValue(int i, int row = -1, int fallback = 0) const;
    // Row lookups for show rules. Each gives -1 for an empty list.
    // The first row whose text is `text`, else row 0.
    int rowOfText(int i, const QString& text) const;
    // The first row with the text of row `n`; row 0 when n is outside the list ("direct").
    int rowOfIndex(int i, int n) const;
    // The first row whose value is `value`, else row 0.
    int rowOfValue(int i, int value) const;

    // Selects `row` of item i (-1: none). When the selection changes, the item's store and
    // effects run, as for a user's choice.
    void select(int i, int row);
    // Replaces the rows of item i; it is left with no row selected and nothing is stored.
    void setRows(int i, OptionRows rows);
    void setEnabled(int i, bool enabled);
    void setGroupEnabled(OptionGroup g, bool enabled);
    bool groupEnabled(OptionGroup g) const { return groupEnabled_[size_t(g)]; }

    // The text for the main window's quick-help box (the key items set it); empty: unchanged.
    QString quickHelp;

private:
    friend class OptionEngine;

    const Codeplug* data_;
    EditorContext context_;
    bool defaultEdition_;
    bool loading_ = false;
    std::array<OptionItemView, OptionItemCount> items_{};
    std::array<bool, OptionGroupCount> groupEnabled_{true, true, true, true};
    // The table rows by item number (null where no table has the item); set by the engine.
    std::array<const OptionItem*, OptionItemCount> table_{};
};

} // namespace hrx
