/*
 * Shows one MDC contact as texts and list rows and writes them back on save. load() fills the
 * copy, the texts and the rows, while applyCallType() derives the open ID box and the offered
 * functions from the call type. The constructor loads nothing, so load() has to come first. shown_
 * holds the values as loaded, for save() to tell whether anything changed.
 */
#include "editors/digital/mdccontacteditor.h"

#include "editors/digital/digitalboxes.h"
#include "editors/digital/mdccalllist.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"

namespace hrx {

namespace {

constexpr int AllCall = 2;

} // namespace

MdcContactEditor::MdcContactEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(MdcContactView, int(cp.Mdc_Contacts.size()), context.row)),
      copy_(cp.Mdc_Contacts) {
    items_[CallType] = OtherTexts({23050, 23051, 23052});
    items_[Ack] = OtherTexts({23060, 23061});
}

QString MdcContactEditor::LabelText(int index) {
    return GetLanguageText("OTHER", 11401 + index);
}

void MdcContactEditor::load() {
    copy_.load(frame_.index());
    const Mdc_Contacts& c = copy_.record();
    texts_ = {};
    rows_[CallType] = RowOr0(c.Attr, 3);
    // Runs before the ID texts are set, because it clears the ID boxes the call type closes; run
    // later it would wipe a stored ID that should show.
    applyCallType();
    if (c.Valid > 0) {
        // Both IDs show, also in a box the call type closes.
        texts_[PrivateId] = HexText(uint32_t(c.PRI_ID), 4);
        texts_[GroupId] = HexText(uint32_t(c.GROUP_ID), 3);
        texts_[Name] = c.name.text();
    }
    shown_.keep(shownValues());
}

// The call type's boxes and functions; the stored function and acknowledge are chosen again.
void MdcContactEditor::applyCallType() {
    const int type = rows_[CallType];
    enabled_ = {type == 0, type == 1};
    if (type != 0) texts_[PrivateId].clear();
    if (type != 1) texts_[GroupId].clear();
    items_[Function] = MdcCallList::OfferedFunctions(type);
    const Mdc_Contacts& c = copy_.record();
    // Type counts in the full function list, the row in the list offered for this call type, so
    // the row is found by its text. A function not offered gives -1 from indexOf, which becomes
    // row 0.
    const QStringList all = MdcCallList::FunctionTexts();
    const QString stored = all.value(RowOr0(c.Type, int(all.size())));
    rows_[Function] = std::max(0, int(items_[Function].indexOf(stored)));
    rows_[Ack] = RowOr0(c.Ack, 2);
}

// Rows 2 and 6 are positions in the list offered for call type 0, not function numbers as stored
// in Type.
bool MdcContactEditor::ackEnabled() const {
    return rows_[CallType] == 0 && (rows_[Function] == 2 || rows_[Function] == 6);
}

void MdcContactEditor::chooseCallType(int row) {
    if (row < 0 || row >= items_[CallType].size()) return;
    rows_[CallType] = row;
    applyCallType();
}

void MdcContactEditor::chooseFunction(int row) {
    if (row >= 0 && row < items_[Function].size()) rows_[Function] = row;
}

void MdcContactEditor::chooseAck(int row) {
    if (row >= 0 && row < items_[Ack].size()) rows_[Ack] = row;
}

void MdcContactEditor::editText(Box box, const QString& text) {
    if (box == Name) {
        texts_[Name] = text.left(BoxChars[Name]);
        return;
    }
    texts_[box] = CleanHexText(text, BoxChars[box]);
}

void MdcContactEditor::leaveBox(Box box) {
    if (box == PrivateId) texts_[box] = LeavePrivateIdText(texts_[box]);
    if (box == GroupId) texts_[box] = LeaveGroupIdText(texts_[box]);
}

SaveResult MdcContactEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    leaveBox(PrivateId);
    leaveBox(GroupId);
    Mdc_Contacts& c = copy_.edit();
    const QString privateText = CutNull(texts_[PrivateId]);
    const QString groupText = CutNull(texts_[GroupId]);
    // An all call is addressed by neither ID: its boxes are closed and empty.
    if (privateText.isEmpty() && groupText.isEmpty() && rows_[CallType] != AllCall) {
        // Only the mark is cleared; the other fields keep their old values.
        c.Valid = 0;
    } else {
        c.Valid = 1;
        c.Attr = int16_t(rows_[CallType]);
        // An empty box leaves the stored ID alone: a contact changed from call type 0 to 1 keeps
        // its old PRI_ID, which load() shows again in the closed box.
        if (const auto v = ReadHex(privateText)) c.PRI_ID = int32_t(*v);
        if (const auto v = ReadHex(groupText)) c.GROUP_ID = int32_t(*v);
        // Reverses the lookup in applyCallType(), from offered row to text to position in the full
        // list.
        const int type =
            MdcCallList::FunctionTexts().indexOf(items_[Function].value(rows_[Function]));
        c.Type = int16_t(std::max(0, type));
        c.Ack = int16_t(rows_[Ack]);
        c.name.set(CutNull(texts_[Name]));
    }
    copy_.writeBack();
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
