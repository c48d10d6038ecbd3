// The hot-key grid of the hot-key dialog: each hot key's row, its contact in the list the
// contact-list mode names, and the editors and commit rules of its six columns.

#include "editors/lists/hotkeyeditor.h"

#include "core/lists/lookups.h"
#include "core/lists/refrepair.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The lists that put this text first keep it at position 0, which their commits store as 0.
QString NoneText() {
    return GetLanguageText("OTHER", 30350);
}

// The record at 1-based `number` of a list when it is in use.
template <class List>
const typename List::value_type* UsedNumber(const List& list, int32_t number) {
    // The range test runs before the index, so 0 and numbers past the end of the list give null,
    // as does a record whose Valid is not above 0.
    if (number < 1 || number > list.size() || !(list[number - 1].Valid > 0)) return nullptr;
    return &list[number - 1];
}

// A cell text the list no longer offers selects entry 0 instead of passing -1 on as the current
// position.
int ListedOr0(const QStringList& entries, const QString& text) {
    const qsizetype i = entries.indexOf(text);
    return i < 0 ? 0 : int(i);
}

} // namespace

// ---- The hot keys' contacts ----

bool HotKeyEditor::usesNxdn(int key) const {
    // The edited hot key reads the mode, because a pick from the NXDN list can precede the choice
    // of an NXDN call kind. The other keys go by their stored kind.
    return key == modeKey_ ? nxdnMode_ : edit_.OneKeys[key].CallKind >= 7;
}

bool HotKeyEditor::contactInUse(int key, int32_t number) const {
    return usesNxdn(key) ? UsedNumber(cp_.PrivateContacts, number) != nullptr
                         : UsedNumber(cp_.Contacts, number) != nullptr;
}

QString HotKeyEditor::contactName(int key) const {
    // CallList counts from 1 and the lookups take an index from 0, so contact 12 is looked up at
    // 11 and "no contact" at -1.
    const int i = edit_.OneKeys[key].CallList - 1;
    return usesNxdn(key) ? GetNxdnContactName(cp_, i) : GetContactName(cp_, i);
}

int32_t HotKeyEditor::contactId(int key) const {
    const int i = edit_.OneKeys[key].CallList - 1;
    return usesNxdn(key) ? GetNxdnContactId(cp_, i) : GetContactId(cp_, i);
}

QString HotKeyEditor::contactTypeText(int key) const {
    const int i = edit_.OneKeys[key].CallList - 1;
    return usesNxdn(key) ? GetNxdnContactTypeText(cp_, i) : GetContactCallTypeText(cp_, i);
}

int HotKeyEditor::contactCallCode(int key) const {
    const int32_t number = edit_.OneKeys[key].CallList;
    if (usesNxdn(key)) {
        const auto* c = UsedNumber(cp_.PrivateContacts, number);
        return c ? MapCallType(c->Attr) : -1;
    }
    const auto* c = UsedNumber(cp_.Contacts, number);
    return c ? MapCallType(c->Call_Type) : -1;
}

bool HotKeyEditor::quickCallSet(int32_t number) const {
    // The range test guards the array index; CallList may still hold a contact number such as 12
    // when this is asked.
    return number >= 1 && number <= 4 && edit_.QiuckCall[number - 1].Kind > 0;
}

QString HotKeyEditor::quickCallText(int32_t number) const {
    // commitHotKey reads the number back from behind the blank, so this format and its parsing
    // must change together.
    if (quickCallSet(number)) return u"QuickCall "_s + QString::number(number);
    return NoneText();
}

QString HotKeyEditor::contentText(const OneKeys& key) const {
    if (key.CallKind == 4)
        if (const auto* m = UsedNumber(cp_.SMSData, key.Content_ID))
            return GetOneLineText(m->Context.text());
    // State information comes from the edited copy, so a text changed in the other grid counts
    // before OK; messages come from the codeplug itself.
    if (key.CallKind == 6 && key.Content_ID >= 1 && key.Content_ID <= 32) {
        const StatusInformation& s = edit_.StatusInformation[key.Content_ID - 1];
        if (s.Valid > 0) return GetOneLineText(s.Content.text());
    }
    return NoneText();
}

QStringList HotKeyEditor::contentEntries(int callKind) const {
    // The entries are record IDs while the cell shows the record's text, so the opener finds the
    // current entry by Content_ID and not by the cell.
    QStringList out{NoneText()};
    if (callKind == 4) {
        for (const SMSData& m : cp_.SMSData)
            if (m.Valid > 0) out << QString::number(m.ID);
    } else if (callKind == 6) {
        for (const StatusInformation& s : edit_.StatusInformation)
            if (s.Valid > 0) out << QString::number(s.ID);
    }
    return out;
}

QStringList HotKeyEditor::quickCallEntries() const {
    QStringList out{NoneText()};
    // Unset quick calls are skipped, so position and number differ: with 1 and 3 set, position 2
    // is "QuickCall 3".
    for (int n = 1; n <= 4; ++n)
        if (edit_.QiuckCall[n - 1].Kind > 0) out << u"QuickCall "_s + QString::number(n);
    return out;
}

// ---- Showing a hot-key row ----

void HotKeyEditor::showHotKey(int row) {
    // Row 0 is the header, so row 1 shows hot key 0.
    const int k = row - 1;
    OneKeys& h = edit_.OneKeys[k];
    const int g = HotKeyGrid::HotKeys;
    setCell(g, row, 1, listText(HotKeyList::KeyKind, h.Kind));
    setCell(g, row, 2, listText(HotKeyList::MenuType, h.MenuType));
    setCell(g, row, 3, listText(HotKeyList::CallAttr, h.CallAttr));
    // CallList is a contact number under call attribute 2 and a quick-call number under 1, so the
    // attribute decides how it is read.
    if (h.CallAttr == 2 && h.CallList >= 1) {
        setCell(g, row, 4, contactName(k));
        // The ID and type text are kept beside the cell because openHotKeyEditor builds the
        // contact button's tool tip from them.
        keyContactIds_[k] = contactId(k);
        keyContactTypeTexts_[k] = contactTypeText(k);
    } else {
        setCell(g, row, 4, h.CallAttr == 1 ? quickCallText(h.CallList) : NoneText());
        keyContactIds_[k] = -1;
    }
    setCell(g, row, 5, listText(HotKeyList::CallKind, h.CallKind));
    setCell(g, row, 6, contentText(h));

    // A menu key uses the menu type alone. The call columns are disabled but keep their stored
    // values.
    if (h.Kind == 1) {
        setEnabled(row, 2, 2, true);
        setEnabled(row, 3, 6, false);
        return;
    }
    if (h.Kind != 0) return;
    setEnabled(row, 2, 2, false);
    setEnabled(row, 3, 3, true);
    switch (h.CallAttr) {
    case 0:
        setEnabled(row, 4, 6, false);
        break;
    case 1:
        setEnabled(row, 4, 4, true);
        setEnabled(row, 5, 6, false);
        break;
    case 2:
        setEnabled(row, 4, 5, true);
        // Kinds 1 to 3 are the digital group, private and all calls, which carry no content.
        if (h.CallKind >= 1 && h.CallKind <= 3) {
            setEnabled(row, 6, 6, false);
            // A digital call takes its contact's call type.
            if (!usesNxdn(k)) {
                // Showing the row writes to the copy here: a private contact (code 1) makes the
                // kind 2, and a missing contact makes it 0. In NXDN mode the kind stays, since
                // these codes belong to the digital list.
                const int code = contactCallCode(k);
                h.CallKind = int16_t(code < 0 ? 0 : code + 1);
                setCell(g, row, 5, listText(HotKeyList::CallKind, h.CallKind));
            }
        } else {
            // This condition has to match the one for column 6 in openHotKeyEditor, or an enabled
            // cell would open nothing.
            setEnabled(row, 6, 6, h.CallKind == 4 || h.CallKind == 6);
        }
        break;
    default:
        break;
    }
}

bool HotKeyEditor::openHotKeyEditor(int key, int column) {
    // The mode follows the hot key an editor opens on, before any list is filled.
    const bool oldMode = nxdnMode_;
    const int oldKey = modeKey_;
    // Reopening an editor on the same hot key keeps the mode of its last pick; only a change of
    // key derives it from the call kind again.
    if (key != modeKey_) {
        nxdnMode_ = edit_.OneKeys[key].CallKind >= 7;
        modeKey_ = key;
    }
    const OneKeys& h = edit_.OneKeys[key];
    const QString& cell = cellText(HotKeyGrid::HotKeys, key + 1, column);
    bool opened = true;
    switch (column) {
    case 1:
        openList(HotKeyList::KeyKind, listEntries(HotKeyList::KeyKind),
                 ListedOr0(listEntries(HotKeyList::KeyKind), cell));
        break;
    case 2:
        openList(HotKeyList::MenuType, listEntries(HotKeyList::MenuType),
                 ListedOr0(listEntries(HotKeyList::MenuType), cell));
        break;
    case 3:
        openList(HotKeyList::CallAttr, listEntries(HotKeyList::CallAttr),
                 ListedOr0(listEntries(HotKeyList::CallAttr), cell));
        break;
    case 4:
        if (h.CallAttr == 2) {
            editor_ = {};
            editor_.kind = HotKeyCellEditor::Kind::ContactButton;
            editor_.caption = cell;
            // The tool tip is also the search key: commitHotKey finds the contact by this text, so
            // the ID, blank and type text must keep this form.
            editor_.toolTip = IntText(keyContactIds_[key]) + u' ' + keyContactTypeTexts_[key];
        } else if (h.CallAttr == 1) {
            const QStringList entries = quickCallEntries();
            openList(HotKeyList::KeyQuickCall, entries, ListedOr0(entries, cell));
        } else {
            opened = false;
        }
        break;
    case 5: {
        const int code = contactCallCode(key);
        // Each shown entry remembers its position in the full call-kind list. A private contact
        // (code 1) gives 0, 2, 4, 5, 6 in the digital list and 0, 8, 10 in the NXDN list; without
        // a contact the second value drops out.
        shownCallKinds_ = {0};
        if (usesNxdn(key)) {
            if (code >= 0) shownCallKinds_.push_back(code + 7);
            shownCallKinds_.push_back(10);
        } else {
            if (code >= 0) shownCallKinds_.push_back(code + 1);
            shownCallKinds_.insert(shownCallKinds_.end(), {4, 5, 6});
        }
        const QStringList all = listEntries(HotKeyList::CallKind);
        QStringList shown;
        // A stored kind that is not offered leaves the first entry current, so committing without
        // a choice stores 0.
        int current = 0;
        for (int i = 0; i < int(shownCallKinds_.size()); ++i) {
            shown << all.value(shownCallKinds_[i]);
            if (shownCallKinds_[i] == h.CallKind) current = i;
        }
        openList(HotKeyList::ShownCallKind, shown, current);
        break;
    }
    case 6:
        if (h.CallKind == 4 || h.CallKind == 6) {
            const QStringList entries = contentEntries(h.CallKind);
            openList(HotKeyList::Content, entries,
                     ListedOr0(entries, QString::number(h.Content_ID)));
        } else {
            opened = false;
        }
        break;
    default:
        opened = false;
        break;
    }
    // When nothing opened, the mode goes back to its former key, whose contact would otherwise be
    // read by its call kind again.
    if (!opened) {
        nxdnMode_ = oldMode;
        modeKey_ = oldKey;
    }
    return opened;
}

void HotKeyEditor::commitHotKey(int key, int column) {
    OneKeys& h = edit_.OneKeys[key];
    // Each column checks the editor's kind, so a commit with no list open leaves the list columns
    // as they are.
    const bool list = editor_.kind == HotKeyCellEditor::Kind::List;
    const int chosen = editor_.current;
    switch (column) {
    case 1:
        if (list) h.Kind = int16_t(chosen);
        break;
    case 2:
        if (list) h.MenuType = int16_t(chosen);
        break;
    case 3:
        if (!list) break;
        h.CallAttr = int16_t(chosen);
        // The number survives a change of attribute only if it is valid under the new one: contact
        // 3 becomes quick call 3 when that is set, while contact 12 becomes 0.
        if (h.CallAttr == 0)
            h.CallList = 0;
        else if (h.CallAttr == 1)
            h.CallList = quickCallSet(h.CallList) ? h.CallList : 0;
        else if (h.CallAttr == 2 && !contactInUse(key, h.CallList))
            h.CallList = 0;
        break;
    case 4:
        if (list) {
            if (chosen == 0) {
                h.CallList = 0;
            } else {
                const QString& entry = editor_.entries.value(chosen);
                // The number is taken from the text because the list skips unset calls: "QuickCall
                // 3" stores 3 even at position 2.
                h.CallList = entry.mid(entry.indexOf(u' ') + 1).toInt();
            }
        } else if (editor_.kind == HotKeyCellEditor::Kind::ContactButton) {
            // The search must use the list the pick came from, which usesNxdn knows from the mode.
            // The index found counts from 0, so 11 is stored as 12.
            const int found = usesNxdn(key) ? FindNxdnContactByText(cp_, editor_.toolTip)
                                            : FindContactByText(cp_, editor_.toolTip);
            h.CallList = found + 1;
        }
        break;
    case 5:
        // The position is translated through the table filled at opening: position 1 of 0, 8, 10
        // stores kind 8.
        if (list && chosen < int(shownCallKinds_.size()))
            h.CallKind = int16_t(shownCallKinds_[chosen]);
        break;
    case 6:
        if (!list) break;
        // The entry's text is stored, not its position: with messages 2 and 5 in use, position 2
        // stores 5. Kinds without content reset the number to 0.
        h.Content_ID = (h.CallKind == 4 || h.CallKind == 6)
                           ? int16_t(ValOrDefault(editor_.entries.value(chosen), 0))
                           : int16_t(0);
        break;
    default:
        break;
    }
}

} // namespace hrx
