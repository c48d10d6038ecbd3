/*
 * Edits one status message on a copy of its record. load shows the name and gives each list its
 * stored value; edits change only the editor's members; save writes the name, the three values and
 * the in-use mark into the copy and puts it back. Both ways out of save hand load to finishSave,
 * so that a record can be shown again.
 */
#include "editors/digital/nxdnstatuseditor.h"

#include "editors/lists/listeditorframe.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"

namespace hrx {

NxdnStatusEditor::NxdnStatusEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(NxdnStatusView, int(cp.nxdnStatus.size()), context.row)),
      copy_(cp.nxdnStatus) {}

QString NxdnStatusEditor::nameLabel() {
    return GetLanguageText("OTHER", 21104);
}

QString NxdnStatusEditor::listLabel(List list) {
    return GetLanguageText("OTHER", 21101 + list);
}

QStringList NxdnStatusEditor::items(List list) {
    switch (list) {
    case StateNumber:
        return QStringList{GetLanguageText("OTHER", 201048)} + NumberTexts(1, 207);
    case TxForbid:
        return OtherTexts({39006, 39007});
    case Beep:
        // Ten entries: a text on row 0, the numbers 1 to 8 on the rows of the same number, and a
        // last text on row 9.
        return QStringList{GetLanguageText("OTHER", 39006)} + NumberTexts(1, 8) +
               QStringList{GetLanguageText("OTHER", 302023)};
    }
    return {};
}

void NxdnStatusEditor::load() {
    copy_.load(frame_.index());
    const nxdnStatus& s = copy_.record();
    name_ = s.name.text();
    // In List order, since the loop uses the position as the list.
    const int values[3] = {s.StateNum, s.TxForbid, s.Beep};
    for (int i = 0; i < 3; ++i)
        choices_[i].reset(values[i], int(items(List(i)).size()));
    // shownValues takes the choices' values, not their rows, so a stored value without an entry
    // still compares as unchanged.
    shown_.keep(shownValues());
}

void NxdnStatusEditor::editName(const QString& text) {
    name_ = LimitBoxText(text, NameChars, NameChars);
}

SaveResult NxdnStatusEditor::save(SaveAction action) {
    // Paging through the list does not put every message passed in use.
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    nxdnStatus& s = copy_.edit();
    s.name.set(CutNull(name_));
    s.StateNum = uint8_t(choices_[StateNumber].value());
    s.TxForbid = uint8_t(choices_[TxForbid].value());
    s.Beep = uint8_t(choices_[Beep].value());
    s.Valid = 1;
    copy_.writeBack();
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
