/*
 * Shows one repeater offset as text and, on save, turns the text back into a number in MHz,
 * reports any correction and stores the result. load() has to run before save(), because it sets
 * both the text and the snapshot that save() compares it with.
 */
#include "editors/channels/autorepeatereditor.h"

#include "core/lists/refrepair.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <cmath>

namespace hrx {

OffsetValue CheckOffsetText(const QString& text) {
    double v = 0;
    if (!IsNumericText(CutNull(text), &v) || !std::isfinite(v)) return {};
    // A minus sign cannot be typed; a negative value that arrives anyway counts by its size.
    const double a = std::fabs(v);
    // A size below 0.00001 counts as zero and gives no message; 0.0005 also gives 0 but with
    // message 99023, while 0.001 itself is kept.
    if (a < 0.00001) return {};
    if (a < 0.001) return {0.0, 99023};
    if (a > 90.0) return {90.0, 99024};
    return {a, 0};
}

AutoRepeaterEditor::AutoRepeaterEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(AutoRepeaterView, cp.AutoRepFreqs.size(), context.row)), cp_(cp) {}

void AutoRepeaterEditor::load() {
    offset_ = FormatFre5Dec(cp_.AutoRepFreqs[frame_.index()]);
    shown_.keep(offset_);
}

QString AutoRepeaterEditor::caption() const {
    return GetLanguageText("OTHER", 21801);
}

SaveResult AutoRepeaterEditor::save(SaveAction action) {
    // Unchanged text skips the write and the repair, but finishSave() still closes or moves.
    if (shown_.skipsSave(action, offset_)) return finishSave(action, [this] { load(); });
    const OffsetValue value = CheckOffsetText(offset_);
    if (value.messageKey != 0) Report(GetLanguageText("OTHER", value.messageKey));
    cp_.AutoRepFreqs[frame_.index()] = value.mhz;
    FixAutoRepeaterRefs(cp_);
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
