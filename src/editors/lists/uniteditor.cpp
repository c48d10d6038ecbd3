/*
 * Edits one communication unit through a working copy: load() turns the record into two texts, the
 * dialog changes those texts, and save() checks them and writes the record back. The code decides
 * whether a record is in use, so saving an empty code retires it.
 */
#include "editors/lists/uniteditor.h"

#include "core/lists/lookups.h"

namespace hrx {

UnitEditor::UnitEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(UnitView, int(cp.CommunicationUnit.size()), context.row)), cp_(cp),
      copy_(cp.CommunicationUnit) {}

void UnitEditor::load() {
    copy_.load(frame_.index());
    const CommunicationUnit& u = copy_.record();
    // A retired record still holds its old code and name, so Valid is tested and the boxes are
    // left empty.
    if (u.Valid < 1)
        texts_ = {QString(), QString()};
    else
        texts_ = {CutNullLeft(u.CallID.raw(), u.Num), u.CBName.text()};
    // Remembers the loaded texts for the test at the top of save().
    shown_.keep(texts_);
}

void UnitEditor::editText(Box box, const QString& text) {
    texts_[box] = text.left(box == Code ? CodeChars : NameChars);
}

void UnitEditor::leaveCode() {
    texts_[Code] = DigitsOrEmpty(texts_[Code]);
}

KeyDecision UnitEditor::FilterKey(Box box, int code) {
    if (box == Name) return {true, false};
    return FilterNumberKey(code);
}

SaveResult UnitEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, texts_)) return finishSave(action, [this] { load(); });
    // Repeated here because a save can come while the code box still has the focus and its leave
    // step hasn't run.
    leaveCode();
    CommunicationUnit& u = copy_.edit();
    const QString code = CutNull(texts_[Code]);
    if (!code.isEmpty()) {
        // The code is tested first: with both taken only its message shows.
        if (!IsIdUnique(cp_, frame_.index(), UnitView, code, 0)) return RefuseSave(99001);
        const QString name = CutNull(texts_[Name]);
        if (!IsNameUnique(cp_, frame_.index(), UnitView, name)) return RefuseSave(99000);
        // Num holds the code's length, which load() needs to read it back: "1234" stores 4. Both
        // refusals come earlier, so they leave these fields unchanged.
        u.Num = int16_t(code.size());
        SetNulText(u.CallID, code);
        SetNulText(u.CBName, name);
        u.Valid = 1;
    } else {
        // Out of use; the code and name stay in the record.
        u.Valid = 0;
    }
    copy_.writeBack();

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
