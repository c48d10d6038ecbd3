// The hot-key dialog's frame: its lists, the copy in and out, the cell store the grids show,
// and the opening and commit of a cell editor in any of the three grids.

#include "editors/lists/hotkeyeditor.h"

#include "editors/lists/listeditorframe.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Indexed by grid number. The counts include header row 0 and label column 0: grid 0 has 5 rows,
// of which 1 to 4 hold data.
constexpr int Columns[3] = {3, 2, 7};
constexpr int Rows[3] = {5, 33, 19};

} // namespace

HotKeyEditor::HotKeyEditor(Codeplug& cp, bool nxdn) : cp_(cp), nxdn_(nxdn) {
    for (size_t i = 0; i < lists_.size(); ++i)
        lists_[i] = makeList(HotKeyList(i));
}

QString HotKeyEditor::title() {
    return OtherText(30300);
}

QString HotKeyEditor::tabCaption(int tab) {
    return OtherText(30301 + tab);
}

int HotKeyEditor::rowCount(int grid) {
    return Rows[grid];
}

int HotKeyEditor::columnCount(int grid) {
    return Columns[grid];
}

QString HotKeyEditor::headerText(int grid, int column) {
    // Each grid owns a block of ten text keys: column 3 of grid 2 reads 30333.
    return OtherText(30310 + 10 * grid + column);
}

QString HotKeyEditor::rowLabel(int grid, int row) {
    if (grid == HotKeyGrid::HotKeys) return GetKeypadKeyText(row);
    return QString::number(row);
}

// The fixed lists' entries; the others are filled when their editor opens.
QStringList HotKeyEditor::makeList(HotKeyList list) {
    switch (list) {
    case HotKeyList::QuickCallKind:
        return OtherTexts({30350, 30351, 30352, 30353}) << u"KTC 1200"_s;
    case HotKeyList::KeyKind:
        return OtherTexts({30354, 30355});
    case HotKeyList::MenuType: {
        QStringList out{OtherText(30350)};
        // Both ends are included, which makes 13 texts, or 15 entries with the one before and the
        // one after. Key 30383 is left out here; it belongs to the CallKind list.
        for (int key = 30370; key <= 30382; ++key)
            out << OtherText(key);
        return out << OtherText(30384);
    }
    case HotKeyList::CallAttr:
        return OtherTexts({30350, 30356, 30357});
    case HotKeyList::CallKind:
        return OtherTexts(
            {30350, 30358, 30359, 30383, 30360, 30361, 30362, 30385, 30386, 30387, 30388});
    case HotKeyList::QuickCallId:
    case HotKeyList::KeyQuickCall:
    case HotKeyList::Content:
    case HotKeyList::ShownCallKind:
        break; // filled when opened
    }
    return {};
}

QStringList HotKeyEditor::listEntries(HotKeyList list) const {
    return lists_[size_t(list)];
}

QString HotKeyEditor::listText(HotKeyList list, int position) const {
    const QStringList& entries = lists_[size_t(list)];
    if (entries.isEmpty()) return {};
    // A position outside the list, negative ones included, shows the first entry.
    return entries.value(position, entries.first());
}

// ---- Load and write-back ----

void HotKeyEditor::load() {
    edit_ = cp_.CodeplugSettings.OneKeyData;
    // An editor still open is dropped, not committed: with no current grid, commit returns at once
    // until another cell is opened.
    editGrid_ = -1;
    editRow_ = {};
    editCol_ = {};
    editor_ = {};
    modeKey_ = -1;
    nxdnMode_ = false;
    keyContactIds_.fill(-1);
    keyContactTypeTexts_.fill(QString());
    for (int g = 0; g < 3; ++g) {
        // The rows must have their full size before showRow runs, since setCell and setEnabled
        // index them without a range check. Cells start out enabled.
        rows_[g].assign(Rows[g],
                        Row{std::vector<QString>(Columns[g]), std::vector<bool>(Columns[g], true)});
        for (int c = 0; c < Columns[g]; ++c)
            rows_[g][0].texts[c] = headerText(g, c);
        for (int r = 1; r < Rows[g]; ++r) {
            rows_[g][r].texts[0] = rowLabel(g, r);
            showRow(g, r);
        }
    }
}

void HotKeyEditor::ok() {
    // A cell still being edited is committed before the copy goes back to the codeplug; until then
    // the settings stay as loaded.
    commit();
    cp_.CodeplugSettings.OneKeyData = edit_;
}

const QString& HotKeyEditor::cellText(int grid, int row, int column) const {
    return rows_[grid][row].texts[column];
}

bool HotKeyEditor::cellEnabled(int grid, int row, int column) const {
    return rows_[grid][row].enabled[column];
}

void HotKeyEditor::setCell(int grid, int row, int column, const QString& text) {
    rows_[grid][row].texts[column] = text;
}

// Acts on the hot-key grid alone, with lastColumn included. openEditor refuses a cell switched off
// here.
void HotKeyEditor::setEnabled(int row, int firstColumn, int lastColumn, bool on) {
    for (int c = firstColumn; c <= lastColumn; ++c)
        rows_[HotKeyGrid::HotKeys][row].enabled[c] = on;
}

void HotKeyEditor::showRow(int grid, int row) {
    switch (grid) {
    case HotKeyGrid::QuickCalls:
        showQuickCall(row);
        break;
    case HotKeyGrid::StateInfo:
        showStateInfo(row);
        break;
    case HotKeyGrid::HotKeys:
        showHotKey(row);
        break;
    }
}

// ---- Cell editors ----

void HotKeyEditor::openList(HotKeyList list, QStringList entries, int current) {
    editor_ = {};
    editor_.kind = HotKeyCellEditor::Kind::List;
    editor_.list = list;
    editor_.entries = std::move(entries);
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs bounds in order.
    // With 5 entries, position 9 becomes 4 and -1 becomes 0.
    editor_.current = std::clamp(current, 0, std::max(0, int(editor_.entries.size()) - 1));
}

bool HotKeyEditor::openEditor(int grid, int row, int column) {
    // The previous cell is committed even if the new one is then refused. Doing it first also
    // redraws the old row, so the enabled test below sees the state after that commit.
    if (editor_.kind != HotKeyCellEditor::Kind::None) commit();
    if (grid < 0 || grid > 2 || row < 1 || column < 1 || row >= Rows[grid] ||
        column >= Columns[grid])
        return false;
    if (!cellEnabled(grid, row, column)) return false;
    bool opened = false;
    switch (grid) {
    case HotKeyGrid::QuickCalls:
        opened = openQuickCallEditor(row, column);
        break;
    case HotKeyGrid::StateInfo:
        opened = openStateEditor(row, column);
        break;
    case HotKeyGrid::HotKeys:
        // Hot keys are counted from 0 and grid rows from 1 below the header; the other two grids
        // pass the grid row unchanged.
        opened = openHotKeyEditor(row - 1, column);
        break;
    }
    if (!opened) return false;
    // The position is recorded only once an editor has opened, because commit uses it to decide
    // which cell receives the value.
    editGrid_ = grid;
    editRow_[grid] = row;
    editCol_[grid] = column;
    return true;
}

void HotKeyEditor::choose(int position) {
    if (editor_.kind != HotKeyCellEditor::Kind::List || editor_.entries.isEmpty()) return;
    editor_.current = std::clamp(position, 0, int(editor_.entries.size()) - 1);
}

void HotKeyEditor::editText(const QString& text) {
    if (editor_.kind != HotKeyCellEditor::Kind::Text) return;
    editor_.text = LimitBoxText(text, StateTextBytes, StateTextBytes);
}

void HotKeyEditor::pickContact() {
    if (editor_.kind != HotKeyCellEditor::Kind::ContactButton || !chooser_) return;
    HotKeyContactPreset preset;
    preset.caption = editor_.caption;
    // The tool tip carries the current contact as its ID, a blank and the type text, the form
    // setParameter writes; it is split again to preset the chooser. The chooser also gets this
    // editor, through which it can hand back its choice.
    SplitContactText(editor_.toolTip, preset.id, preset.typeText);
    preset.nxdnAllowed = nxdn_;
    chooser_(*this, preset);
}

void HotKeyEditor::setParameter(const QString& caption, const QString& typeText, int32_t id,
                                int list) {
    // The target is the hot-key row opened last. Its position is 0 after a load, which gives k =
    // -1, so a call before any hot-key cell was opened changes nothing.
    const int k = editRow_[HotKeyGrid::HotKeys] - 1;
    if (k < 0) return;
    nxdnMode_ = list == NxdnList;
    // nxdnMode_ is a single flag for the whole dialog; modeKey_ records the hot key it was set
    // for.
    modeKey_ = k;
    editor_.caption = caption;
    editor_.toolTip = IntText(id) + u' ' + typeText;
    keyContactIds_[k] = id;
    keyContactTypeTexts_[k] = typeText;
}

// ---- Commit ----

void HotKeyEditor::commit() {
    // The grid position outlives a commit, so calling this again with no editor open only redraws
    // the same row.
    if (editGrid_ < 0) return;
    const int g = editGrid_;
    const int r = editRow_[g];
    const int c = editCol_[g];
    if (r < 1 || c < 1) return;
    if (editor_.kind != HotKeyCellEditor::Kind::None) {
        switch (g) {
        case HotKeyGrid::QuickCalls:
            commitQuickCall(r, c);
            break;
        case HotKeyGrid::StateInfo:
            commitStateInfo(r);
            break;
        case HotKeyGrid::HotKeys:
            commitHotKey(r - 1, c);
            break;
        }
    }
    // The editor is cleared only after the commit functions have run, and the row is redrawn last
    // so that it shows the committed state.
    editor_ = {};
    showRow(g, r);
}

} // namespace hrx
