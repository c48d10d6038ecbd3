/*
 * Holds the rules that record editors share when saving and typing. A save first runs the name and
 * ID tests, which report a clash themselves and return true; finish() then steps the row. The key
 * filter judges one character before it enters a box, while the name limit works on the whole text
 * afterwards.
 */
#include "editors/frame/editorframe.h"

#include "core/lists/gridheaders.h"
#include "core/lists/lookups.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

namespace hrx {

NavigationState NavigationFor(int n, int last) {
    NavigationState s;
    // In a list of one record both tests fail, so neither button is enabled.
    s.previousEnabled = n > 1;
    s.nextEnabled = n < last;
    return s;
}

int RowAfterSave(int n, SaveAction action) {
    switch (action) {
    case SaveAction::Previous:
        return n - 1;
    case SaveAction::Next:
        return n + 1;
    case SaveAction::Close:
        break;
    }
    return n;
}

QString RecordFrame::title(int titleKey) const {
    return GetLanguageText("OTHER", titleKey) + QStringLiteral("---") +
           GetViewRowNoText(view_, row_, 0);
}

SaveResult RecordFrame::finish(SaveAction action) {
    if (action == SaveAction::Close) return SaveResult::Closed;
    // The clamp holds the row at an end: Previous on row 1 gives 0, which becomes 1 again, and the
    // result is still Moved.
    row_ = std::clamp(RowAfterSave(row_, action), 1, last_);
    return SaveResult::Moved;
}

bool RefuseTakenName(const Codeplug& cp, int kind, int index, const QString& name) {
    if (IsNameUnique(cp, index, kind, name)) return false;
    Report(GetLanguageText("OTHER", 99000));
    return true;
}

bool RefuseTakenId(const Codeplug& cp, int kind, int index, const QString& idText, int callType,
                   int messageKey) {
    if (IsIdUnique(cp, index, kind, idText, callType)) return false;
    Report(GetLanguageText("OTHER", messageKey));
    return true;
}

KeyDecision FilterKey(KeyFilter filter, int code) {
    // Name is decided before the control codes, so Enter, copy and paste are accepted there and
    // Enter does not move the focus.
    if (filter == KeyFilter::Name) return {code != '|', false};
    // These codes must be tested before the general pass for codes below 32, which would accept
    // them.
    if (code == 3 || code == 22 || code == 24) return {false, false};
    if (code == 13) return {false, true};
    if (code < 0 || code > 127) return {false, false};
    if (code < 32 || code == 127) return {true, false}; // Backspace and the other control codes
    const bool digit = code >= '0' && code <= '9';
    if (filter == KeyFilter::Digits) return {digit, false};
    // A typed "," passes: the box's DecimalBox turns it into ".".
    if (filter == KeyFilter::Frequency) return {digit || DecimalPointCode(code) == '.', false};
    return {digit || code == '-', false};
}

QString LimitNameText(const QString& text, int bytes) {
    // The trimmed text is only measured: a name that fits comes back with its blanks, so a space
    // typed between two words survives.
    const QString t = text.trimmed();
    if (IsStrOverBytes(t, bytes)) return CutStrToBytes(t, bytes);
    return text;
}

bool IsBlankName(const QString& text) {
    for (QChar c : text)
        if (c != u' ') return false;
    return true;
}

} // namespace hrx
