/*
 * Edits one black list entry as text: load() copies the stored ID out, the user's changes stay in
 * id_, and save() writes them back. The view number picks which of the two lists stored() refers
 * to.
 */
#include "editors/lists/blacklisteditor.h"

#include "editors/lists/contactid.h"
#include "editors/lists/listeditorframe.h"

#include "core/lists/gridheaders.h"
#include "core/services/language.h"

namespace hrx {

// Any view but RxBlackListView is treated as BlackListView. Both take their row count from
// Relay_Black_contact, so the two lists must be equally long.
BlackListEditor::BlackListEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(context.view == RxBlackListView ? RxBlackListView : BlackListView,
                               cp.Relay_Black_contact.size(), context.row)),
      cp_(cp) {}

Relay_Black_contact& BlackListEditor::stored() {
    auto& list = view() == RxBlackListView ? cp_.Relay_Black_Rxcontact : cp_.Relay_Black_contact;
    return list[frame_.index()];
}

QString BlackListEditor::title() const {
    // The row number alone, whatever page of the received contacts was shown last.
    return frame_.title(view() == RxBlackListView ? 12043 : 12042);
}

QString BlackListEditor::idCaption() const {
    return GetLanguageText("OTHER", 20510);
}

void BlackListEditor::load() {
    const Relay_Black_contact& r = stored();
    id_ = r.Valid > 0 ? QString::number(r.Code) : QString();
    idEnabled_ = !IsAllCallIdText(id_);
    shown_.keep(id_);
}

void BlackListEditor::leaveId() {
    id_ = NormalisedIdText(id_);
    if (IsAllCallIdText(id_)) id_.clear();
}

SaveResult BlackListEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, id_)) return finishSave(action, [this] { load(); });
    // Normalises again, as a save may come without the box being left. The all-call ID 16777215
    // becomes empty here and frees the entry, while 16777216 is refused below.
    leaveId();
    if (IsIdAboveAllCall(id_)) return RefuseSave(IdTooLargeKey);
    Relay_Black_contact& r = stored();
    if (id_.isEmpty()) {
        r.Valid = 0;
    } else {
        r.Code = id_.toInt();
        r.Valid = 1;
    }
    r.Call_Type = view() == BlackListView ? 1 : 0;
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
