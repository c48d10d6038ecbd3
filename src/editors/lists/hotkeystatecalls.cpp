// The state-information and analog quick-call grids of the hot-key dialog.

#include "editors/lists/hotkeyeditor.h"

#include "editors/lists/listeditorframe.h"

#include "core/lists/lookups.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

// ---- State information ----

void HotKeyEditor::showStateInfo(int row) {
    const StatusInformation& s = edit_.StatusInformation[row - 1];
    // The record may still hold its old text after being emptied, so Valid decides what is shown,
    // not the content.
    setCell(HotKeyGrid::StateInfo, row, 1,
            s.Valid < 1 ? QString() : GetOneLineText(s.Content.text()));
}

bool HotKeyEditor::openStateEditor(int row, int column) {
    if (column != 1) return false;
    editor_ = {};
    editor_.kind = HotKeyCellEditor::Kind::Text;
    // The box starts from the cell's one-line text, so a commit without changes writes that form
    // back to the record.
    editor_.text = cellText(HotKeyGrid::StateInfo, row, 1);
    return true;
}

// An emptied text takes the entry out of use and leaves its old text in the record.
void HotKeyEditor::commitStateInfo(int row) {
    if (editor_.kind != HotKeyCellEditor::Kind::Text) return;
    StatusInformation& s = edit_.StatusInformation[row - 1];
    // Cut first, so that the test for an empty text sees what would really be stored.
    const QString text = CutNull(editor_.text);
    if (text.isEmpty()) {
        s.Valid = 0;
        return;
    }
    // Typing into an unused entry puts it in use, and contentEntries then offers it to hot keys of
    // call kind 6.
    s.Valid = 1;
    SetNulText(s.Content, text);
}

// ---- Analog quick calls ----

void HotKeyEditor::showQuickCall(int row) {
    const QiuckCall& q = edit_.QiuckCall[row - 1];
    setCell(HotKeyGrid::QuickCalls, row, 1, listText(HotKeyList::QuickCallKind, q.Kind));
    setCell(HotKeyGrid::QuickCalls, row, 2,
            q.Call_ID < 1 ? GetLanguageText("OTHER", 30350) : QString::number(q.Call_ID));
}

// The none text, then the numbers of the set entries of the kind's encode list.
QStringList HotKeyEditor::analogCallEntries(int kind) const {
    QStringList out{GetLanguageText("OTHER", 30350)};
    // The three tone lists share one loop: a lookup that returns the number it was given marks
    // that entry as set.
    auto add = [&](int last, int (*valid)(const Codeplug&, int)) {
        for (int n = 1; n <= last; ++n)
            if (valid(cp_, n) == n) out << QString::number(n);
    };
    switch (kind) {
    case 1:
        add(16, GetValidDtmfIndex);
        break;
    case 2:
        add(24, GetValid2ToneIndex);
        break;
    case 3:
        add(100, GetValid5ToneIndex);
        break;
    case 4:
        // This list is read directly and counts from 0, so its first record is offered as 1.
        for (int i = 0; i < int(cp_.mdc.mdc_list.size()); ++i)
            if (cp_.mdc.mdc_list[i].ENC_Valid != 0) out << QString::number(i + 1);
        break;
    default:
        break;
    }
    return out;
}

bool HotKeyEditor::openQuickCallEditor(int row, int column) {
    const QString& cell = cellText(HotKeyGrid::QuickCalls, row, column);
    if (column == 1) {
        const QStringList entries = listEntries(HotKeyList::QuickCallKind);
        openList(HotKeyList::QuickCallKind, entries, std::max<qsizetype>(0, entries.indexOf(cell)));
        return true;
    }
    // A quick call of kind 0 has no encode list to choose an ID from, so its second column opens
    // nothing.
    const int kind = edit_.QiuckCall[row - 1].Kind;
    if (column != 2 || kind < 1) return false;
    const QStringList entries = analogCallEntries(kind);
    openList(HotKeyList::QuickCallId, entries, std::max<qsizetype>(0, entries.indexOf(cell)));
    return true;
}

void HotKeyEditor::commitQuickCall(int row, int column) {
    if (editor_.kind != HotKeyCellEditor::Kind::List) return;
    QiuckCall& q = edit_.QiuckCall[row - 1];
    if (column == 2) {
        // The entry's number is stored, not its position: with entries 2 and 5 set, position 2
        // stores 5.
        q.Call_ID = int16_t(ValOrDefault(editor_.entries.value(editor_.current), 0));
        return;
    }
    // The kind list is complete and unfiltered, so here the position is the value. It must be set
    // before the switch, which checks the old call ID against the new kind's list.
    q.Kind = int16_t(editor_.current);
    // The call ID stays only where the new kind's list holds it ("KTC 1200" keeps any).
    switch (q.Kind) {
    case 1:
        q.Call_ID = int16_t(GetValidDtmfIndex(cp_, q.Call_ID));
        break;
    case 2:
        q.Call_ID = int16_t(GetValid2ToneIndex(cp_, q.Call_ID));
        break;
    case 3:
        q.Call_ID = int16_t(GetValid5ToneIndex(cp_, q.Call_ID));
        break;
    case 4:
        break;
    default:
        q.Call_ID = 0;
        break;
    }
}

} // namespace hrx
