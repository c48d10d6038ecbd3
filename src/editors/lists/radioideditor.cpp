/*
 * Edits one radio ID in a copy of its record and keeps the references to it in step. load fills
 * the texts and the colour code, the edit calls change them, and save decides by the ID text alone
 * whether the entry is in use. A save goes through a fixed order: normalise the ID, check the
 * name, fill the copy, write it back, then repair the references. A refused name ends it before
 * any field of the record is assigned.
 */
#include "editors/lists/radioideditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/lookups.h"
#include "core/lists/refrepair.h"

namespace hrx {

namespace {
constexpr int ColourCodes = 16;
}

RadioIdEditor::RadioIdEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(RadioIdView, int(cp.SelfCodeData.size()), context.row)), cp_(cp),
      copy_(cp.SelfCodeData) {}

QStringList RadioIdEditor::ColourCodeItems() {
    QStringList items;
    for (int cc = 0; cc < ColourCodes; ++cc)
        items << QString::number(cc);
    return items;
}

void RadioIdEditor::load() {
    copy_.load(frame_.index());
    const SelfCodeData& r = copy_.record();
    if (r.Valid < 1) {
        texts_ = {QString(), QString()};
        colourCode_ = 0;
    } else {
        texts_ = {IntText(r.Code), r.Name.text()};
        // A colour code without a row shows as the first row.
        colourCode_ = r.CC >= 0 && r.CC < ColourCodes ? r.CC : 0;
    }
    shown_.keep(shownValues());
}

void RadioIdEditor::editText(Box box, const QString& text) {
    texts_[box] =
        box == Id ? LimitBoxText(text, IdChars, IdChars) : LimitBoxText(text, NameChars, NameChars);
}

void RadioIdEditor::enterName() {
    if (CutNull(texts_[Name]).isEmpty()) texts_[Name] = GetNewRadioIDName(cp_, frame_.index());
}

void RadioIdEditor::leaveId() {
    texts_[Id] = ClampNumberText(texts_[Id], 1, LargestDmrId);
}

void RadioIdEditor::chooseColourCode(int row) {
    if (row >= 0 && row < ColourCodes) colourCode_ = row;
}

KeyDecision RadioIdEditor::FilterKey(Box box, int code) {
    if (box == Name) return {true, false};
    return FilterNumberKey(code);
}

SaveResult RadioIdEditor::save(SaveAction action) {
    // Cleared before the early return, so a skipped save does not report the views of the save
    // before it.
    saved_.start();
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    SelfCodeData& r = copy_.edit();
    // Taken before the write-back, because the reference repair needs to know whether the entry
    // was in use until now.
    const int oldValid = copy_.stored().Valid;
    // The box may still have the focus, so the ID is held to its range here too: 0 becomes 1 and
    // 99999999 becomes 16777215.
    leaveId();
    const QString idText = CutNull(texts_[Id]);
    if (!idText.isEmpty()) {
        QString name = CutNull(texts_[Name]);
        if (!IsNameUnique(cp_, frame_.index(), RadioIdView, name)) return RefuseSave(99000);
        if (name.isEmpty()) name = GetNewRadioIDName(cp_, frame_.index());
        r.Code = idText.toInt();
        r.CC = int16_t(colourCode_);
        SetNulText(r.Name, name);
        r.Valid = 1;
    } else {
        // Out of use; the ID, colour code and name stay in the record.
        r.Valid = 0;
    }
    copy_.writeBack();
    saved_.add(UpdateRadioIdRefs(cp_, frame_.row(), oldValid));

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
