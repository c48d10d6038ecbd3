/*
 * Keeps two things side by side for each row: the stored entry and the texts its cells show.
 * enterCell() opens an editor filled from the entry, the input functions change only that editor,
 * and commit() writes the result to both entry and cells. Moving to another cell commits first, so
 * at most one edit is pending. The call type decides which cells apply, and a cell can be blank
 * while its entry still holds a value.
 */
#include "editors/digital/mdccalllist.h"

#include "editors/digital/digitalboxes.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"

namespace hrx {

namespace {

// An index outside the list shows the first entry, and an empty list gives an empty text.
QString ListText(const QStringList& items, int index) {
    if (items.isEmpty()) return {};
    return index >= 0 && index < items.size() ? items[index] : items[0];
}

// An acknowledge exists only for call type 0 with function code 2 or 6; elsewhere its cell is
// blank and its editor does not open.
bool AckApplies(const mdc_list& e) {
    return e.ENC_KIND == 0 && (e.Enc_Type == 2 || e.Enc_Type == 6);
}

} // namespace

// The row numbers are written once here; clearing a row starts at CallType and leaves them alone.
// The entries are held by reference, so they must outlive this object.
MdcCallList::MdcCallList(std::array<mdc_list, MdcListCount>& entries) : entries_(entries) {
    for (int r = 1; r <= Rows; ++r)
        cells_[r - 1][Number] = QString::number(r);
}

QString MdcCallList::header(int column) {
    // The 0 only fills the place of the number column, whose header is returned without a lookup.
    static constexpr int Keys[Columns] = {0, 23010, 23013, 23014, 23011, 23012, 23015};
    return column == Number ? QStringLiteral("ID") : GetLanguageText("OTHER", Keys[column]);
}

QStringList MdcCallList::CallTypeTexts() {
    return DirectKeyTexts({23050, 23051, 23052});
}

QStringList MdcCallList::AckTexts() {
    return DirectKeyTexts({23060, 23061});
}

QStringList MdcCallList::FunctionTexts() {
    return OtherTexts({23070, 23071, 23072, 23073, 23074, 23075, 23076});
}

QStringList MdcCallList::OfferedFunctions(int callType) {
    if (callType == 0) return FunctionTexts();
    return OtherTexts({23070, 23072, 23075});
}

void MdcCallList::show() {
    // The open editor is dropped without a commit, so a pending edit is lost unless commit() ran
    // before.
    editor_ = {};
    for (int r = 1; r <= Rows; ++r)
        for (int c = CallType; c < Columns; ++c)
            cells_[r - 1][c].clear();
    for (int r = 1; r <= Rows; ++r)
        if (entries_[r - 1].ENC_Valid != 0) showRow(r);
}

void MdcCallList::showRow(int row) {
    const mdc_list& e = entries_[row - 1];
    auto& c = cells_[row - 1];
    c[CallType] = ListText(CallTypeTexts(), e.ENC_KIND);
    // Only the ID that belongs to the call type is shown; call type 2 shows neither.
    c[PrivateId] = e.ENC_KIND == 0 ? HexText(e.ENC_PRI_ID, 4) : QString();
    c[GroupId] = e.ENC_KIND == 1 ? HexText(e.ENC_GROUP_ID, 3) : QString();
    c[Function] = ListText(FunctionTexts(), e.Enc_Type);
    c[Ack] = AckApplies(e) ? ListText(AckTexts(), e.ENC_MDC_ACK) : QString();
    c[Name] = e.ENC_MDC_ENC_NAME.text();
}

bool MdcCallList::enterCell(int row, int column) {
    // Comes first because the checks below read the entry and cells that the pending edit may
    // change. It also runs when the new cell turns out not to be editable.
    commit();
    if (row < 1 || row > Rows || column < 1 || column >= Columns) return false;
    const mdc_list& e = entries_[row - 1];
    const auto& c = cells_[row - 1];
    Editor ed;
    ed.row = row;
    ed.column = column;
    switch (column) {
    case CallType:
        ed.list = true;
        ed.items = CallTypeTexts();
        ed.chosen = e.ENC_KIND < ed.items.size() ? e.ENC_KIND : 0;
        break;
    case PrivateId:
        // After a row was emptied its call type is still in the entry, so the blank cell is what
        // tells that a call type has to be chosen first.
        if (c[CallType].isEmpty() || e.ENC_KIND != 0) return false;
        // A zero ID opens as an empty box, so the user need not delete zeros before typing.
        ed.text = e.ENC_PRI_ID == 0 ? QString() : HexText(e.ENC_PRI_ID, 4);
        ed.maxLength = PrivateIdChars;
        break;
    case GroupId:
        if (e.ENC_KIND != 1) return false;
        ed.text = e.ENC_GROUP_ID == 0 ? QString() : HexText(e.ENC_GROUP_ID, 3);
        ed.maxLength = GroupIdChars;
        break;
    case Function: {
        if (c[CallType].isEmpty() && c[PrivateId].isEmpty()) return false;
        ed.list = true;
        ed.items = OfferedFunctions(e.ENC_KIND);
        // Matched by text: call types 1 and 2 offer only three of the seven codes.
        ed.chosen = std::max(0, int(ed.items.indexOf(ListText(FunctionTexts(), e.Enc_Type))));
        break;
    }
    case Ack:
        if (!AckApplies(e)) return false;
        ed.list = true;
        ed.items = AckTexts();
        ed.chosen = e.ENC_MDC_ACK < ed.items.size() ? e.ENC_MDC_ACK : 0;
        break;
    case Name:
        if (c[CallType].isEmpty() && c[PrivateId].isEmpty()) return false;
        ed.text = e.ENC_MDC_ENC_NAME.text();
        ed.maxLength = NameChars;
        break;
    default:
        return false;
    }
    editor_ = ed;
    return true;
}

void MdcCallList::chooseItem(int row) {
    if (editing() && editor_.list && row >= 0 && row < editor_.items.size()) editor_.chosen = row;
}

void MdcCallList::editText(const QString& text) {
    if (!editing() || editor_.list) return;
    // Cut to the column's length first; names are then kept as typed, while IDs also pass through
    // the hexadecimal cleaner.
    QString t = text.left(editor_.maxLength);
    if (editor_.column == Name) {
        editor_.text = t;
        return;
    }
    editor_.text = CleanHexText(t, editor_.maxLength);
}

void MdcCallList::leaveEditor() {
    // Changes only the text in the editor; the entry is written by commit().
    if (editor_.column == PrivateId) editor_.text = LeavePrivateIdText(editor_.text);
    if (editor_.column == GroupId) editor_.text = LeaveGroupIdText(editor_.text);
}

void MdcCallList::markPrivateSide(mdc_list& e) {
    // Call type 0 comes into use only with an ID other than 0, while call type 2 needs no ID.
    // Nothing is cleared here, so an entry already in use stays so.
    if ((e.ENC_KIND == 0 && e.ENC_PRI_ID >= 1) || e.ENC_KIND == 2) e.ENC_Valid = 1;
}

void MdcCallList::emptyRow(int row) {
    mdc_list& e = entries_[row - 1];
    for (int c = CallType; c < Columns; ++c)
        cells_[row - 1][c].clear();
    // The call type, function and acknowledge codes stay in the entry; only the in-use mark, both
    // IDs and the name are reset.
    e.ENC_Valid = 0;
    e.ENC_PRI_ID = 0;
    e.ENC_GROUP_ID = 0;
    e.ENC_MDC_ENC_NAME.clear();
}

void MdcCallList::commit() {
    if (!editing()) return;
    // The work goes on with a copy because the editor is closed at once; a second commit() then
    // finds nothing open and does nothing.
    const Editor ed = editor_;
    editor_ = {};
    mdc_list& e = entries_[ed.row - 1];
    auto& c = cells_[ed.row - 1];
    switch (ed.column) {
    case CallType:
        e.ENC_KIND = uint8_t(ed.chosen);
        c[CallType] = ed.items.value(ed.chosen);
        // Only the cells empty: the entry keeps its IDs and acknowledge for a later change back.
        if (e.ENC_KIND == 0) c[GroupId].clear();
        if (e.ENC_KIND == 1) c[PrivateId].clear(), c[Ack].clear();
        if (e.ENC_KIND == 2) c[PrivateId].clear(), c[GroupId].clear(), c[Ack].clear();
        // An ID kept from before can bring the entry into use again on a change back to call type
        // 0. Call type 1 is not handled here but when its group ID is committed.
        markPrivateSide(e);
        break;
    case PrivateId: {
        const auto value = ReadHex(ed.text);
        // An empty box gives no value, and that takes the whole row out of use, not just the ID.
        if (!value) {
            emptyRow(ed.row);
            break;
        }
        // The limit is applied again because commit() can run without leaveEditor(): "E000" is
        // stored as DEEE. The padding below is repeated for the same reason, so "1A" shows as
        // "001A".
        const QString text = *value > uint32_t(MdcMaxPrivateId) ? QStringLiteral("DEEE") : ed.text;
        e.ENC_PRI_ID = int32_t(*ReadHex(text));
        if (e.ENC_PRI_ID != 0)
            c[PrivateId] = QString(4 - std::min<int>(4, text.size()), u'0') + text;
        markPrivateSide(e);
        break;
    }
    case GroupId: {
        const auto value = ReadHex(ed.text);
        if (!value) {
            emptyRow(ed.row);
            break;
        }
        e.ENC_GROUP_ID = int32_t(*value);
        if (e.ENC_GROUP_ID != 0)
            c[GroupId] = QString(3 - std::min<int>(3, ed.text.size()), u'0') + ed.text;
        // Call type 1 needs a group ID other than 0 before the entry comes into use.
        if ((e.ENC_KIND == 1 && e.ENC_GROUP_ID >= 1) || e.ENC_KIND == 2) e.ENC_Valid = 1;
        break;
    }
    case Function: {
        const QString text = ed.items.value(ed.chosen);
        // The stored code is the text's position among all seven functions, not the chosen row.
        // For call type 1 the third row offered is the text of code 5, so 5 is stored.
        e.Enc_Type = uint8_t(std::max(0, int(FunctionTexts().indexOf(text))));
        // Has to follow the new function code, which AckApplies() reads. Going from code 2 to 5
        // resets the acknowledge, going from 2 to 6 under call type 0 keeps it.
        if (!AckApplies(e)) e.ENC_MDC_ACK = 0;
        c[Function] = text;
        if (!AckApplies(e)) c[Ack].clear();
        break;
    }
    case Ack:
        e.ENC_MDC_ACK = uint8_t(ed.chosen);
        c[Ack] = ed.items.value(ed.chosen);
        break;
    case Name: {
        // Entry and cell both take the text after CutNull. The name has no say in whether the
        // entry is in use.
        const QString name = CutNull(ed.text);
        e.ENC_MDC_ENC_NAME.set(name);
        c[Name] = name;
        break;
    }
    default:
        break;
    }
}

} // namespace hrx
