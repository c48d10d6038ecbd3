/*
 * Edits one NXDN encryption code, held as text while it is typed, and its key number. load() fills
 * both from a copy of the entry, and save() turns the code back into a number, sets the in-use
 * mark from it and writes the copy back.
 */
#include "editors/digital/nxdncodeeditor.h"

#include "editors/lists/listeditorframe.h"

#include "core/services/language.h"

#include <algorithm>

namespace hrx {

NxdnCodeEditor::NxdnCodeEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(NxdnCodeView, NxdnEmgCodeCount, context.row)),
      copy_(cp.NXDN_EMG_Codes.Codes) {}

QString NxdnCodeEditor::label(int index) {
    return GetLanguageText("OTHER", 21610 + index);
}

void NxdnCodeEditor::load() {
    copy_.load(frame_.index());
    const NXDN_EMG_Code_List& e = copy_.record();
    code_ = QString::number(e.EMGCode);
    key_.reset(e.KeyId, Keys);
    shown_.keep(shownValues());
}

void NxdnCodeEditor::editCode(const QString& text) {
    code_ = LimitBoxText(text, CodeChars, CodeChars);
}

void NxdnCodeEditor::leaveCode() {
    // Only the upper bound: the key filter lets no sign in.
    if (const auto v = ReadClampedNumber(code_, 0, HighestCode)) code_ = QString::number(*v);
}

// An empty box counts as 0, so a step up gives 1 and a step down stays at 0; at 32767 a step up
// changes nothing.
void NxdnCodeEditor::stepCode(int step) {
    const int32_t value = ReadClampedNumber(code_, 0, HighestCode).value_or(0);
    code_ = QString::number(std::clamp<int32_t>(value + step, 0, HighestCode));
}

SaveResult NxdnCodeEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    leaveCode();
    const auto code = ReadClampedNumber(code_, 0, HighestCode);
    // Refuses before edit() is called, so the copy stays as loaded.
    if (!code) return RefuseSave(21612);
    NXDN_EMG_Code_List& e = copy_.edit();
    e.EMGCode = *code;
    e.KeyId = key_.value();
    // With code 0 the key number is still stored, and load() shows it again because it does not
    // look at Valid.
    e.Valid = e.EMGCode > 0 ? 1 : 0;
    copy_.writeBack();
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
